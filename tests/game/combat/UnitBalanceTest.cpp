/*
 * Checks how a unit's stats are computed from its record and effects, and how damage, healing and
 * mana then change them. The first tests build a bare stat block through Balance and call it
 * directly; the others put a unit on the board, add effects written as text, and read the
 * recalculated stats through the unit. Star scaling comes from the shared Conf::HeroMergeList,
 * which some tests alter, so its contents matter to any test that creates a player unit. The last
 * test covers the text breakdown of effects that administrators can read.
 */
#include "game/combat/effects/UnitBalance.h"

#include "CombatFixture.h"

namespace {

using namespace Game;
using combat_test::CombatFixture;
using combat_test::UnitSpec;

// The stat block on its own, with a record and effect lists made by hand.
class UnitBalanceTest : public CombatFixture {
protected:
    // One number serves as both physical and magical damage. The stats are computed here without
    // any effect lists, and the block starts at full health, which the damage cases rely on.
    UnitBalance Balance(int health, int physical, std::vector<VOSpellHitType> resist = {},
                        std::vector<VOSpellHitType> weak = {}, int defence = 0) {
        UnitData data("hr_test", UnitTeam::TeamPlayer, health, physical, physical, defence, 100, 1, 0.0f, 0.0f, {}, {},
                      std::move(resist), std::move(weak));
        UnitBalance balance;
        balance.Assign(data);
        balance.UpdateStats(nullptr, nullptr, nullptr, true, true);
        return balance;
    }
};

TEST_F(UnitBalanceTest, ResistanceAndWeaknessRoundDownAndUp) {
    auto balance =
        Balance(100, 10, {VOSpellHitType::Fire, VOSpellHitType::Holy}, {VOSpellHitType::Cold, VOSpellHitType::Holy});
    EXPECT_EQ(balance.ApplyResistanceWeakness(10, VOSpellHitType::Fire), 7);
    // Rounding down lets a resisted hit of a single point vanish entirely, so zero damage is a
    // valid result.
    EXPECT_EQ(balance.ApplyResistanceWeakness(1, VOSpellHitType::Fire), 0);
    EXPECT_EQ(balance.ApplyResistanceWeakness(10, VOSpellHitType::Cold), 13);
    EXPECT_EQ(balance.ApplyResistanceWeakness(10, VOSpellHitType::Holy), 7);  // resistance wins
    EXPECT_EQ(balance.ApplyResistanceWeakness(10, VOSpellHitType::Poison), 10);
}

// The first four fields set up the block and the hit; the rest are expected results. The applied
// amounts count what was really taken, so overkill is left out: 50 damage against 5 shield and 10
// health applies 15.
struct HitCase {
    int shield;
    int health;
    int damage;
    bool ignoreShield;
    int shieldAfter, healthAfter, shieldApplied, healthApplied, applied;
};

TEST_F(UnitBalanceTest, ShieldTakesDamageBeforeHealth) {
    const HitCase cases[] = {
        {5, 100, 12, false, 0, 93, 5, 7, 12},
        {5, 100, 12, true, 5, 88, 0, 12, 12},
        {5, 10, 50, false, 0, 0, 5, 10, 15},
        {20, 100, 12, false, 8, 100, 12, 0, 12},
    };
    for (const auto& c : cases) {
        auto balance = Balance(c.health, 10);
        balance.AddShield(c.shield);
        auto hit = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, true, false, c.ignoreShield,
                                          false, c.damage);
        // TakeDamage writes the applied amounts back into the record it is given, so each hit
        // needs a fresh one.
        balance.TakeDamage(hit);
        EXPECT_EQ(balance.Shield(), c.shieldAfter);
        EXPECT_EQ(balance.Health(), c.healthAfter);
        EXPECT_EQ(hit.ShieldDamageApplied, c.shieldApplied);
        EXPECT_EQ(hit.HealthDamageApplied, c.healthApplied);
        EXPECT_EQ(hit.DamageApplied, c.applied);
    }
    // A dead stat block takes nothing and leaves the record as it was.
    auto dead = Balance(10, 10);
    auto kill = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, true, false, false, false, 10);
    dead.TakeDamage(kill);
    auto again = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, true, false, false, false, 10);
    dead.TakeDamage(again);
    EXPECT_EQ(again.DamageApplied, 0);
}

TEST_F(UnitBalanceTest, HealManaAndResurrection) {
    auto balance = Balance(100, 10);
    auto hit = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, true, false, false, false, 10);
    balance.TakeDamage(hit);
    // Heal answers the health really restored: only 10 points were missing, so 10 of the 50 count.
    // Resurrect refuses a living unit by throwing.
    EXPECT_EQ(balance.Heal(50), 10);
    EXPECT_EQ(balance.Health(), 100);
    EXPECT_THROW(balance.Resurrect(10), std::logic_error);

    balance.ChangeMana(150);
    EXPECT_EQ(balance.Mana(), 100);
    balance.ChangeMana(-300);
    EXPECT_EQ(balance.Mana(), 0);

    auto dying = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, true, false, false, false, 500);
    balance.TakeDamage(dying);
    // Healing cannot bring back the dead; only Resurrect does, and its amount is capped at the
    // maximum health.
    EXPECT_EQ(balance.Heal(50), 0);
    balance.Resurrect(500);
    EXPECT_EQ(balance.Health(), 100);
}

TEST_F(UnitBalanceTest, ManaForAnAttackFollowsManaOnHit) {
    auto& unit = AddUnit({});
    unit.AddCombatEffect(Effect("inc_mana_on_hit 50"), false, false);
    ASSERT_EQ(unit.Balance().ManaOnHit(), 150);
    // The stat is a percentage: 25 x 150 / 100 = 37.5, cut to 37. The next attack would add 300,
    // and mana stops at 100.
    unit.OnAttackHit(25);
    EXPECT_EQ(unit.Balance().Mana(), 37);
    unit.OnAttackHit(200);
    EXPECT_EQ(unit.Balance().Mana(), 100);
}

// Each case: effects in the Base and Combat lists of a unit with 100 of each stat, then the stat read.
struct StatCase {
    const char* name;
    UnitTeam team;
    int stars;
    // Written into the merge row of the case's star count before the unit is made.
    float physicalScale;
    std::vector<std::string> baseEffects;
    std::vector<std::string> combatEffects;
    int physical;
    int maxHealth;
};

TEST_F(UnitBalanceTest, RecalculationCompoundsLayersAroundTheStarPass) {
    // Layers multiply in order: 100 becomes 110 with the base effect, 165 with the star scale, and
    // 181.5, rounded up to 182, with the combat effect; adding the two percentages would give 180.
    // Within one layer they add up: two decreases of 80 reach the floor of zero, where compounding
    // would leave 4. A decrease is itself cut to a whole number: 10 percent of 105 is 10.5, so 10
    // comes off and 95 remains.
    const StatCase cases[] = {
        {"base, stars, combat",
         UnitTeam::TeamPlayer,
         2,
         1.5f,
         {"inc_phys_damage 10"},
         {"inc_phys_damage 10"},
         182,
         100},
        {"enemies skip stars", UnitTeam::TeamEnemy, 3, 1.5f, {"inc_phys_damage 10"}, {}, 110, 100},
        {"decrease rounds towards zero",
         UnitTeam::TeamPlayer,
         1,
         1.0f,
         {"inc_phys_damage 5"},
         {"dec_phys_damage 10"},
         95,
         100},
        {"damage stops at zero",
         UnitTeam::TeamPlayer,
         1,
         1.0f,
         {},
         {"dec_phys_damage 80", "dec_all_damage 80"},
         0,
         100},
        {"health stops at one", UnitTeam::TeamPlayer, 1, 1.0f, {}, {"dec_health 200"}, 100, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row for a star count sits at that count less one. The table is shared, so the scale
        // is set back at the end of the loop body; an ASSERT in between would return early and
        // skip that.
        Conf::HeroMergeList[static_cast<std::size_t>(c.stars - 1)]->PhysicalDamageScale = c.physicalScale;
        std::vector<EffectPtr> base;
        for (const auto& text : c.baseEffects) base.push_back(Effect(text));
        UnitSource source;
        source.ObjectIndex = nextIndex++;
        source.Data = std::make_shared<UnitData>("u", c.team, 100, 100, 100, 100, 100, c.stars, 0.0f, 0.0f, base,
                                                 std::vector<EffectPtr>{}, std::vector<VOSpellHitType>{},
                                                 std::vector<VOSpellHitType>{});
        auto& unit = units->AddUnit(source, false, false);
        for (const auto& text : c.combatEffects) {
            // Each from a different source, so that two of one kind both count.
            unit.AddCombatEffect(Effect(text), false, false);
        }
        EXPECT_EQ(unit.Balance().PhysicalDamage(), c.physical);
        EXPECT_EQ(unit.Balance().MaxHealth(), c.maxHealth);
        EXPECT_GE(unit.Balance().MagicalDamage(), 0);
        Conf::HeroMergeList[static_cast<std::size_t>(c.stars - 1)]->PhysicalDamageScale = 1.0f;
    }
}

TEST_F(UnitBalanceTest, PointsMultipliersAndClamps) {
    auto& unit = AddUnit({});
    EXPECT_EQ(unit.Balance().BuffEfficacy(), 100);
    EXPECT_EQ(unit.Balance().MovementSpeed(), 100);
    EXPECT_TRUE(unit.Balance().GetUnitEffects().GetEffectMechanics(EffectMechanic::Duration).empty());

    unit.AddCombatEffect(Effect("inc_evasion 40"), false, false);
    unit.AddCombatEffect(Effect("mult_evasion 100"), false, false);
    // The two evasion effects combine to 70, neither the plain sum of 140 nor a doubling to 80.
    EXPECT_FLOAT_EQ(unit.Balance().Evasion(), 70.0f);
    unit.AddCombatEffect(Effect("inc_action_speed 500"), false, false);
    // Raising 100 by 500 percent would give 600, so the cap of 500 applies. Movement speed does
    // not follow the increase; it rises only with stealth.
    EXPECT_EQ(unit.Balance().ActionSpeed(), 500);
    EXPECT_EQ(unit.Balance().MovementSpeed(), 100);
    unit.AddCombatEffect(Effect("stealth"), false, false);
    EXPECT_EQ(unit.Balance().MovementSpeed(), 200);
    unit.AddCombatEffect(Effect("inc_crit_chance 30"), false, false);
    EXPECT_FLOAT_EQ(unit.Balance().CriticalChance(), 30.0f);
    unit.AddCombatEffect(Effect("disable_crit"), false, false);
    EXPECT_FLOAT_EQ(unit.Balance().CriticalChance(), 0.0f);

    auto& slow = AddUnit({});
    // A new unit is needed because the first still carries its speed increase. A 95 percent cut
    // would leave 5, but the floor is 20, and a slowdown does pull movement speed down too.
    slow.AddCombatEffect(Effect("dec_action_speed 95"), false, false);
    EXPECT_EQ(slow.Balance().ActionSpeed(), 20);
    EXPECT_EQ(slow.Balance().MovementSpeed(), 20);
}

TEST_F(UnitBalanceTest, BaseEvasionCountsOnceInTheCombatPass) {
    UnitSource source;
    source.ObjectIndex = nextIndex++;
    source.Data = std::make_shared<UnitData>("u", UnitTeam::TeamPlayer, 100, 100, 100, 0, 100, 1, 0.0f, 0.0f,
                                             std::vector<EffectPtr>{Effect("inc_evasion 20")}, std::vector<EffectPtr>{},
                                             std::vector<VOSpellHitType>{}, std::vector<VOSpellHitType>{});
    auto& unit = units->AddUnit(source, false, false);
    EXPECT_FLOAT_EQ(unit.Balance().Evasion(), 20.0f);
}

TEST_F(UnitBalanceTest, HealthFollowsALoweredMaximumButNotARaisedOne) {
    auto& unit = AddUnit({.health = 100});
    auto lower = Effect("dec_health 50");
    unit.AddCombatEffect(lower, false, false);
    EXPECT_EQ(unit.Balance().Health(), 50);
    unit.RemoveEffect(lower->EffectIndex());
    // Recalculating with a false first flag raises the maximum back to 100 but leaves health at
    // 50; passing true refills it. Otherwise the end of any health decrease would act as a heal.
    unit.UpdateStats(false, false);
    EXPECT_EQ(unit.Balance().MaxHealth(), 100);
    EXPECT_EQ(unit.Balance().Health(), 50);
    unit.UpdateStats(true, false);
    EXPECT_EQ(unit.Balance().Health(), 100);
}

TEST_F(UnitBalanceTest, MissingStarRowEndsTheRecalculation) {
    // With the last row gone, a five-star unit has no scale to read, and creating it must throw
    // instead of reading past the end of the list.
    Conf::HeroMergeList.pop_back();
    EXPECT_THROW(AddUnit({.stars = 5}), std::logic_error);
}

}  // namespace

#include "hollowgate/core/Hollowgate.h"

namespace {

class UnitBalanceBreakdownTest : public combat_test::CombatFixture {};

TEST_F(UnitBalanceBreakdownTest, OnlyAdministratorsGetTheBreakdown) {
    auto& unit = AddUnit({});
    unit.AddCombatEffect(Effect("inc_phys_damage 10"), false, false);
    EXPECT_FALSE(unit.Balance().GetUnitEffects().GetDebugString().has_value());
    // The flag is static and outlives the test. It goes on before the stats are recalculated, and
    // off again before the ASSERT, which would leave the test on failure with the flag still set.
    Hollowgate::Hollowgate::SetIsAdmin(true);
    unit.UpdateStats(false, false);
    const auto text = unit.Balance().GetUnitEffects().GetDebugString();
    Hollowgate::Hollowgate::SetIsAdmin(false);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("Mechanic: ModifyPhysicalDamage\nValue: 10 from inc_phys_damage from Combat"),
              std::string::npos);
}

}  // namespace
