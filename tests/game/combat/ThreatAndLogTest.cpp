/*
 * Checks the arithmetic of the threat table on its own and the bookkeeping of the combat log with
 * real units. Threat entries are raised by taunts, flat amounts and damage, and shrink with time.
 * The log files each damage record under the unit's index and notes the unit's name, stars and
 * side along the way.
 */
#include "CombatFixture.h"

#include "game/combat/run/CombatLog.h"
#include "game/combat/units/ThreatTable.h"
#include "game/config/ArgumentOutOfRangeError.h"

#include <cmath>

namespace {

using namespace Game;
using combat_test::CombatFixture;

TEST(ThreatTable, TauntRaisesJustAboveTheHighestEntry) {
    ThreatTable empty;
    empty.Taunt(7);
    EXPECT_FLOAT_EQ(empty.Threats().at(7), 0.01f);

    ThreatTable table;
    table.AddFlatThreat(1, 0.4f);
    table.AddFlatThreat(2, 0.1f);
    // A taunt sets the entry to the highest one plus 0.01, so 0.4 becomes 0.41 whatever unit 2 had
    // before. Unit 3 has no entry yet and goes to 0.42, and taunting again while on top still adds
    // 0.01.
    table.Taunt(2);
    EXPECT_FLOAT_EQ(table.Threats().at(2), 0.41f);
    table.Taunt(3);
    EXPECT_FLOAT_EQ(table.Threats().at(3), 0.42f);
    table.Taunt(3);
    EXPECT_FLOAT_EQ(table.Threats().at(3), 0.43f);
    // Taunting changes only the threat values; the current target stays unset.
    EXPECT_EQ(table.CurrentTarget, -1);
}

TEST(ThreatTable, DecaysExponentiallyAndIgnoresNegativeTicks) {
    ThreatTable table;
    table.AddDamageThreat(4, 300.0f, 2000.0f);
    // Damage counts as a share of the second number: 300 / 2000 = 0.15.
    EXPECT_FLOAT_EQ(table.Threats().at(4), 0.15f);
    table.TickDecay(-0.1f);
    EXPECT_FLOAT_EQ(table.Threats().at(4), 0.15f);
    for (int i = 0; i < 10; ++i) table.TickDecay(0.1f);
    // Ten steps of 0.1 make one second, and 0.15 * e^-0.15 is about 0.1291. The decay is a factor,
    // so the entry nears zero without reaching it.
    EXPECT_NEAR(table.Threats().at(4), 0.1291f, 1e-4f);
    EXPECT_GT(table.Threats().at(4), 0.0f);
}

class CombatLogTest : public CombatFixture {};

TEST_F(CombatLogTest, SplitsDamageIntoPhysicalAndMagicalColumns) {
    auto& hero = AddUnit({.stars = 2});
    auto& enemy = AddUnit({.team = UnitTeam::TeamEnemy});
    CombatLog log;
    auto holy = UnitDamageData::Create(DamageScaling::Holy, VOSpellHitType::Holy, true, false, false, false, 12);
    log.AddDamageDealt(hero, holy);
    auto none = UnitDamageData::Create(DamageScaling::None, VOSpellHitType::None, true, false, false, false, 5);
    log.AddDamageDealt(hero, none);
    auto taken = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, true, false, false, false, 30);
    // Only 20 of the 30 points were applied, and the log must count the applied amount.
    taken.DamageApplied = 20;
    log.AddDamageTaken(enemy, taken);

    // Holy damage is counted in the physical column, and damage without a scaling in the magical
    // one.
    EXPECT_EQ(log.DamageDealtDict().at(hero.ObjectIndex()).PhysicalDamage, 12);
    EXPECT_EQ(log.DamageDealtDict().at(hero.ObjectIndex()).MagicalDamage, 5);
    EXPECT_EQ(log.DamageTakenDict().at(enemy.ObjectIndex()).PhysicalDamage, 20);
    EXPECT_EQ(log.UnitsDict().at(hero.ObjectIndex()), "hr_test");
    EXPECT_EQ(log.UnitStarsDict().at(hero.ObjectIndex()), 2);
    EXPECT_TRUE(log.PlayerUnitsList().contains(hero.ObjectIndex()));
    EXPECT_FALSE(log.PlayerUnitsList().contains(enemy.ObjectIndex()));
    EXPECT_TRUE(log.UnitsDict().contains(enemy.ObjectIndex()));

    CombatLogRecord record;
    // A scaling outside the known values throws, so it cannot slip into either column unnoticed.
    EXPECT_THROW(CombatLog::UpdateRecord(record, static_cast<DamageScaling>(9), 1), ArgumentOutOfRangeError);

    log.Clear();
    EXPECT_TRUE(log.UnitsDict().empty());
    EXPECT_TRUE(log.UnitStarsDict().empty());
    EXPECT_TRUE(log.PlayerUnitsList().empty());
    EXPECT_TRUE(log.DamageDealtDict().empty());
    EXPECT_TRUE(log.DamageTakenDict().empty());
}

}  // namespace
