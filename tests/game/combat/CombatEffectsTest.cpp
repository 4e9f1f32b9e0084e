/*
 * Runs combat effects on real units and checks the numbers they leave on health, shield and stats.
 * A test adds units through the fixture, builds effects from short texts such as "stun 0.5", hands
 * them to AddCombatEffect and then either runs ticks of 0.1 s or applies damage. Effects that last
 * are driven by the ticks, while reactions to being hit, to hitting and to killing run inside
 * ApplyDamage, so no tick is needed before checking those. Expected values follow from the round
 * numbers in the unit specs. The last part covers carried items, TickRunner, the damage
 * accumulator and units that share one record.
 */
#include "game/combat/effects/CombatEffects.h"

#include "CombatFixture.h"

#include "game/combat/effects/TickRunner.h"
#include "game/combat/units/IBuffData.h"
#include "platform/core/Time.h"

namespace {

using namespace Game;
using combat_test::CombatFixture;
using combat_test::UnitSpec;

class CombatEffectsTest : public CombatFixture {
protected:
    // Counts only effects of the Combat order. The cast keeps comparisons with plain int literals
    // free of signed and unsigned mixing.
    int CombatCount(const Unit& unit) const { return static_cast<int>(unit.EffectsOf(EffectOrder::Combat).size()); }
};

TEST_F(CombatEffectsTest, AStunLastsItsTicksAndTheUnitRecoversOnlyWhenNoStunRemains) {
    auto& caster = AddUnit({.team = UnitTeam::TeamEnemy});
    auto& other = AddUnit({.team = UnitTeam::TeamEnemy});
    auto& unit = AddUnit({});
    // The two stuns come from different casters, so they are held side by side instead of one
    // refreshing the other. They last 2 and 5 ticks: after 2 ticks one is left and the unit is
    // still held, and after 3 more it is free.
    unit.AddCombatEffect(Effect("stun 0.2", EffectSourceType::Attack, &caster), false, false);
    unit.AddCombatEffect(Effect("stun 0.5", EffectSourceType::Attack, &other), false, false);
    EXPECT_TRUE(unit.IsIncapacitated());
    RunTicks(2);
    EXPECT_EQ(CombatCount(unit), 1);
    EXPECT_TRUE(unit.IsIncapacitated());
    RunTicks(3);
    EXPECT_EQ(CombatCount(unit), 0);
    EXPECT_FALSE(unit.IsIncapacitated());
}

// An effect from the same unit and source type meets the one already held. With the same value,
// the held object stays and its duration goes back to full, here from 5 ticks to 10. With another
// value, the new object takes its place and the old one becomes inactive, while the unit stays
// stunned throughout.
TEST_F(CombatEffectsTest, ReapplyingRefreshesEqualValuesAndReplacesOthers) {
    auto& caster = AddUnit({.team = UnitTeam::TeamEnemy});
    auto& unit = AddUnit({});
    auto first = Effect("stun 1", EffectSourceType::Attack, &caster);
    unit.AddCombatEffect(first, false, false);
    RunTicks(5);
    EXPECT_FLOAT_EQ(first->GetMechanic(EffectMechanic::Duration), 5.0f);
    unit.AddCombatEffect(Effect("stun 1", EffectSourceType::Attack, &caster), false, false);
    ASSERT_EQ(CombatCount(unit), 1);
    // Compares pointers: the object first added is still the one held, and the second was used
    // only to refresh it.
    EXPECT_EQ(unit.EffectsOf(EffectOrder::Combat).front(), first);
    EXPECT_FLOAT_EQ(first->GetMechanic(EffectMechanic::Duration), 10.0f);

    auto longer = Effect("stun 2", EffectSourceType::Attack, &caster);
    unit.AddCombatEffect(longer, false, false);
    ASSERT_EQ(CombatCount(unit), 1);
    EXPECT_EQ(unit.EffectsOf(EffectOrder::Combat).front(), longer);
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(longer->IsActive());
    EXPECT_TRUE(unit.IsIncapacitated());
}

// Equal blocks from one source add their charges, 2 + 2 = 4, on the object already held. A block
// of another size replaces it, so the result is 3 and not 7.
TEST_F(CombatEffectsTest, BlockChargesAddUpAndStopStuns) {
    auto& caster = AddUnit({.team = UnitTeam::TeamEnemy});
    auto& unit = AddUnit({});
    auto block = Effect("block 2", EffectSourceType::Active, &unit);
    unit.AddCombatEffect(block, false, false);
    unit.AddCombatEffect(Effect("block 2", EffectSourceType::Active, &unit), false, false);
    EXPECT_FLOAT_EQ(block->GetMechanic(EffectMechanic::Block), 4.0f);
    unit.AddCombatEffect(Effect("block 3", EffectSourceType::Active, &unit), false, false);
    EXPECT_FLOAT_EQ(unit.EffectsOf(EffectOrder::Combat).front()->GetMechanic(EffectMechanic::Block), 3.0f);
    unit.AddCombatEffect(Effect("stun 1", EffectSourceType::Attack, &caster), false, false);
    EXPECT_FALSE(unit.IsIncapacitated());
    // The one effect left is the block. The stun was turned away when it was added, not merely
    // made harmless.
    EXPECT_EQ(CombatCount(unit), 1);
}

TEST_F(CombatEffectsTest, DamageOverTimeDealsItsSumAndIsRefusedWhileShielded) {
    auto& caster = AddUnit({.team = UnitTeam::TeamEnemy, .physicalDamage = 10});
    auto& target = AddUnit({.health = 1000});
    // The caster's 10 physical damage at 100 percent makes 10 a second, so 3 seconds take 30 from
    // 1000. Running 40 ticks for an effect of 30 also shows that it stops by itself and leaves the
    // list.
    target.AddCombatEffect(Effect("physical_dot_ignite 100 3", EffectSourceType::Attack, &caster), false, false);
    RunTicks(40);
    EXPECT_EQ(target.Balance().Health(), 970);
    EXPECT_EQ(CombatCount(target), 0);

    auto& weak = AddUnit({.health = 1000, .weaknesses = {VOSpellHitType::Poison}});
    weak.AddCombatEffect(Effect("physical_dot_poison 100 1", EffectSourceType::Attack, &caster), false, false);
    RunTicks(10);
    EXPECT_EQ(weak.Balance().Health(), 987);  // 13 a second after the weakness

    // The shield has to be there before the effect is added, because the refusal happens on
    // adding.
    auto& shielded = AddUnit({});
    shielded.AddShield(5);
    shielded.AddCombatEffect(Effect("physical_dot_ignite 100 3", EffectSourceType::Attack, &caster), false, false);
    EXPECT_EQ(CombatCount(shielded), 0);
}

// The damage must not depend on the caster still being registered: 10 a second for 2 seconds still
// takes 20 after the removal. The caster is not touched again after RemoveUnit.
TEST_F(CombatEffectsTest, ADeadCastersDamageOverTimeStillHurts) {
    auto* caster = &AddUnit({.team = UnitTeam::TeamEnemy, .physicalDamage = 10});
    auto& target = AddUnit({.health = 1000});
    target.AddCombatEffect(Effect("physical_dot_ignite 100 2", EffectSourceType::Attack, caster), false, false);
    units->RemoveUnit(caster->ObjectIndex());
    RunTicks(25);
    EXPECT_EQ(target.Balance().Health(), 980);
}

// The heal is added before the poison, so being first in line does not let it through. Poison
// takes 10 over the second and the unit ends at 490, with nothing healed. The second unit has the
// same wound and heal but no poison, and gains 10 percent of its 1000 health.
TEST_F(CombatEffectsTest, PoisonStopsHealsOfTheSameTick) {
    auto& caster = AddUnit({.team = UnitTeam::TeamEnemy, .physicalDamage = 10});
    auto& unit = AddUnit({.health = 1000});
    // The units start at full health, so a wound of 500 comes first to leave room for a heal to
    // show.
    auto hit = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, false, false, true, false, 500);
    caster.ApplyDamage(&unit, hit);
    unit.AddCombatEffect(Effect("heal_over_time 10 1"), false, false);
    unit.AddCombatEffect(Effect("physical_dot_poison 100 1", EffectSourceType::Attack, &caster), false, false);
    RunTicks(10);
    EXPECT_EQ(unit.Balance().Health(), 490);

    auto& healed = AddUnit({.health = 1000});
    auto wound = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, false, false, true, false, 500);
    caster.ApplyDamage(&healed, wound);
    healed.AddCombatEffect(Effect("heal_over_time 10 1"), false, false);
    RunTicks(10);
    EXPECT_EQ(healed.Balance().Health(), 600);
}

// Stacks are counted for each source unit. The amount returned is the stacks so far times a
// quarter of the value passed in: 40 gives 10, 20, 30, 40, and the fifth stack detonates with 50.
// The single stack from b with 8 gives 2 and is not pushed along by those from a.
TEST_F(CombatEffectsTest, HolyStacksWeakenThenDetonatePerSource) {
    auto& a = AddUnit({.team = UnitTeam::TeamEnemy});
    auto& b = AddUnit({.team = UnitTeam::TeamEnemy});
    auto& unit = AddUnit({.physicalDamage = 100, .defence = 100});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(unit.ApplyHolyStack(a, 1, 40), std::make_pair(false, (i + 1) * 10));
    // Each stack takes 5 percent, so four of them bring both 100s down to 80.
    EXPECT_EQ(unit.Balance().PhysicalDamage(), 80);
    EXPECT_EQ(unit.Balance().Defence(), 80);
    EXPECT_EQ(unit.ApplyHolyStack(b, 1, 8), std::make_pair(false, 2));
    EXPECT_EQ(CombatCount(unit), 2);
    EXPECT_EQ(unit.ApplyHolyStack(a, 1, 40), std::make_pair(true, 50));
    ASSERT_EQ(CombatCount(unit), 1);
    // Detonating removes only the stacks of the unit that set them off. The one from b remains and
    // still costs 5 percent, hence 95.
    EXPECT_EQ(unit.EffectsOf(EffectOrder::Combat).front()->SourceUnitIndex(), b.ObjectIndex());
    EXPECT_EQ(unit.Balance().PhysicalDamage(), 95);
}

TEST_F(CombatEffectsTest, TimeoutRaisesDamageEveryFiftyTicksAndNeverExpires) {
    auto& unit = AddUnit({.physicalDamage = 100});
    unit.AddCombatEffect(Effect("combat_timeout_effect", EffectSourceType::Buff, &unit), false, true);
    // The first raise of 15 comes with adding the effect, before any tick has run.
    EXPECT_EQ(unit.Balance().PhysicalDamage(), 115);
    RunTicks(49);
    EXPECT_EQ(unit.Balance().PhysicalDamage(), 115);
    // The 49 ticks above stop just short of the next raise. Two more make 51 and cross the mark at
    // 50.
    RunTicks(2);
    EXPECT_EQ(unit.Balance().PhysicalDamage(), 130);
    RunTicks(200);
    EXPECT_EQ(CombatCount(unit), 1);
    // After 251 ticks there have been five raises at 50, 100, 150, 200 and 250, and with the first
    // one that makes six. The effect is still held although its kind carries a duration of only 10
    // ticks.
    EXPECT_EQ(unit.Balance().PhysicalDamage(), 100 + 15 * 6);
}

// Reactions are asked in the order they were added, and the search ends at the first one whose
// threshold is met, even if that one cannot act. At 25 of 100 health both thresholds, 50 and 30,
// are met, and only the shield answers.
TEST_F(CombatEffectsTest, LowHealthReactionsAskOnlyTheFirstWhoseThresholdIsMet) {
    auto& attacker = AddUnit({.team = UnitTeam::TeamEnemy});
    auto& unit = AddUnit({.health = 100, .defence = 40});
    unit.AddCombatEffect(Effect("pa_emergency_shield 50 50 5"), false, false);
    unit.AddCombatEffect(Effect("pa_emergency_heal 30"), false, false);
    // The shield's cooldown counts from the start of engine time.
    RunTicks(60);
    // The 60 ticks above are 6 seconds, more than the 5 of the cooldown. This hit takes its full
    // 75 from health and leaves the shield alone, which is why the shield can be checked as a
    // plain sum below.
    auto hit = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, false, false, true, false, 75);
    attacker.ApplyDamage(&unit, hit);
    EXPECT_EQ(unit.Balance().Shield(), 40 + 20);  // the shield reaction answered; the heal was not asked
    EXPECT_EQ(unit.Balance().Health(), 25);
    // A hit of 1 leaves health at 24, under both thresholds. The shield reaction is chosen again
    // but is cooling down, and the heal behind it still gets no turn, so both effects stay held.
    auto again = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, false, false, true, false, 1);
    attacker.ApplyDamage(&unit, again);
    EXPECT_EQ(unit.Balance().Shield(), 60);  // still cooling down
    EXPECT_EQ(CombatCount(unit), 2);

    auto& lone = AddUnit({.health = 100});
    lone.AddCombatEffect(Effect("pa_emergency_heal 30"), false, false);
    // 71 leaves 29, just under the threshold of 30. The heal fills the unit up to 100 and is then
    // used up, unlike the shield, which stays for another time.
    auto big = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, false, false, true, false, 71);
    attacker.ApplyDamage(&lone, big);
    EXPECT_EQ(lone.Balance().Health(), 100);
    EXPECT_EQ(CombatCount(lone), 0);
}

TEST_F(CombatEffectsTest, OnHitAndOnKillEffectsRunForTheAttacker) {
    auto& attacker = AddUnit({.health = 1000});
    auto& target = AddUnit({.team = UnitTeam::TeamEnemy, .health = 100});
    auto wound = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, false, false, true, false, 500);
    target.ApplyDamage(&attacker, wound);
    // The attacker was brought down to 500 first, so that what it steals and heals can be seen.
    attacker.AddCombatEffect(Effect("on_hit_lifesteal 50"), false, false);
    attacker.AddCombatEffect(Effect("on_hit_apply_effect 100 'stun 1'"), false, false);
    attacker.AddCombatEffect(Effect("on_kill_coin 3"), false, false);
    attacker.AddCombatEffect(Effect("pa_on_kill_heal 10"), false, false);
    auto hit = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, true, false, false, false, 60);
    attacker.ApplyDamage(&target, hit);
    // Half of the 60 dealt is 30, which lifts 500 to 530.
    EXPECT_EQ(attacker.Balance().Health(), 530);
    EXPECT_TRUE(target.IsIncapacitated());
    auto kill = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, true, false, false, false, 60);
    attacker.ApplyDamage(&target, kill);
    // ApplyDamage writes its outcome into the damage data, so the flag is read from the object
    // passed in.
    EXPECT_TRUE(kill.IsKill);
    EXPECT_EQ(manager->Coins(), 3);
    // The target had only 40 health left, so the steal is half of 40, not half of 60. The kill
    // then heals 10 percent of 1000.
    EXPECT_EQ(attacker.Balance().Health(), 530 + 20 + 100);
}

// The first hit of 60 leaves 40 of the shield and hurts nobody else. The second breaks it, and
// that sets off the effect: the enemy in the next cell loses 50, while the one four cells away
// loses nothing.
TEST_F(CombatEffectsTest, ShieldShatterHitsEnemiesAroundWhenTheShieldBreaks) {
    auto& attacker = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 4}, .health = 1000});
    auto& far = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 7}, .health = 1000});
    auto& unit = AddUnit({.cell = {3, 3}, .health = 1000});
    unit.AddCombatEffect(Effect("shield_shatter 50"), false, false);
    unit.AddShield(100);
    auto first = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, false, false, false, false, 60);
    attacker.ApplyDamage(&unit, first);
    EXPECT_EQ(attacker.Balance().Health(), 1000);
    auto second = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, false, false, false, false, 60);
    attacker.ApplyDamage(&unit, second);
    EXPECT_EQ(unit.Balance().Shield(), 0);
    EXPECT_EQ(attacker.Balance().Health(), 950);
    EXPECT_EQ(far.Balance().Health(), 1000);
}

// A carried item: a base effect and bonus effects.
class TestItem : public IBuffData {
public:
    // The item shares ownership of its effects, and the accessors return references into it, so
    // those are good only while the item lives. The base may be null, which the carried item test
    // uses.
    TestItem(EffectPtr base, std::vector<EffectPtr> bonus) : _base(std::move(base)), _bonus(std::move(bonus)) {}
    BuffType GetBuffType() const override { return BuffType::Sword; }
    BuffRarity GetBuffRarity() const override { return BuffRarity::Common; }
    const EffectPtr& BaseEffect() const override { return _base; }
    const std::vector<EffectPtr>& Effects() const override { return _bonus; }
    // Refuses to merge, so Upgrade has nothing to do.
    bool CanMerge(const IBuffData&) const override { return false; }
    void Upgrade(const IBuffData&) override {}
    int GetBookBuffLimit() const override { return 0; }

private:
    EffectPtr _base;
    std::vector<EffectPtr> _bonus;
};

TEST_F(CombatEffectsTest, CarriedItemsScaleTheirBaseEffectByTheUnitsEfficacy) {
    auto& unit = AddUnit({.physicalDamage = 100});
    unit.AddCombatEffect(Effect("inc_buff_efficacy 50"), false, false);
    unit.Data()->ApplyBuff(std::make_shared<TestItem>(Effect("inc_phys_damage 15"),
                                                      std::vector<EffectPtr>{Effect("inc_magic_damage 10")}));
    // The item was given to the unit's data, not to the unit, so the stats are worked out again
    // before they are read.
    unit.UpdateStats(false, false);
    // 15 x 150 / 100 = 22.5, up to 23: the efficacy shown is the one the item used.
    EXPECT_EQ(unit.Balance().BuffEfficacy(), 150);
    // Rounding to even would make 22 of 22.5, so 123 also pins down that this half goes up.
    EXPECT_EQ(unit.Balance().PhysicalDamage(), 123);
    // Bonus effects are not scaled by the efficacy: 10 percent stays 10 and does not become 15.
    EXPECT_EQ(unit.Balance().MagicalDamage(), 110);
    // An item without a base effect is accepted when it is applied and fails only when the stats
    // are worked out.
    unit.Data()->ApplyBuff(std::make_shared<TestItem>(nullptr, std::vector<EffectPtr>{}));
    EXPECT_THROW(unit.UpdateStats(false, false), std::logic_error);
}

TEST_F(CombatEffectsTest, TickRunnerAppliesOncePerTickForItsDuration) {
    // A duration shorter than a tick still applies once. The 15 ticks run past the longer case
    // too, so the count of 10 shows that the runner stops.
    const std::pair<float, int> cases[] = {{0.05f, 1}, {1.0f, 10}};
    for (const auto& [seconds, applications] : cases) {
        int applied = 0;
        auto runner = std::make_shared<TickRunner>(seconds, [&] { ++applied; }, platform::CancellationToken{});
        auto task = runner->Start();
        RunTicks(15);
        EXPECT_EQ(applied, applications);
        EXPECT_TRUE(task.IsSucceeded());
    }
    platform::CancellationTokenSource source;
    int applied = 0;
    auto runner = std::make_shared<TickRunner>(1.0f, [&] { ++applied; }, source.Token());
    auto task = runner->Start();
    // Cancelled before its first tick, the runner applies nothing, and its task still ends as
    // succeeded. A cancelled Combat::WaitTicks ends as cancelled instead, so callers cannot treat
    // the two alike.
    source.Cancel();
    RunTicks(1);
    EXPECT_EQ(applied, 0);
    EXPECT_TRUE(task.IsSucceeded());
}

// An amount for each second is split over ten ticks in whole numbers, with the fraction carried
// on. 15 is 1.5 a tick, so ticks give 1 or 2 and ten of them sum to exactly 15. 5 is half a point
// a tick, so the first gives 0 and the second 1.
TEST(DamageOverTimeAccumulator, HandsOutWholeAmountsPerTick) {
    DamageOverTimeAccumulator fifteen(15);
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        const int amount = fifteen.Tick();
        EXPECT_TRUE(amount == 1 || amount == 2);
        sum += amount;
    }
    EXPECT_EQ(sum, 15);
    DamageOverTimeAccumulator five(5);
    EXPECT_EQ(five.Tick(), 0);
    EXPECT_EQ(five.Tick(), 1);
}

}  // namespace

namespace {

using namespace Game;

// Uses the fixture as it is; the name only groups the test.
class UnitOwnEffectsTest : public combat_test::CombatFixture {};

TEST_F(UnitOwnEffectsTest, EachUnitSpendsItsOwnCopyOfItsRecordsEffects) {
    // One block special shared by the record, as the configuration shares its special effects.
    auto special = Effect("block 1");
    auto record = std::make_shared<UnitData>("hr_test", UnitTeam::TeamPlayer, 100, 10, 10, 0, 100, 1, 0.0f, 0.0f,
                                             std::vector<EffectPtr>{special}, std::vector<EffectPtr>{},
                                             std::vector<VOSpellHitType>{}, std::vector<VOSpellHitType>{});
    auto& attacker = AddUnit({.team = UnitTeam::TeamEnemy});
    for (int level = 0; level < 2; ++level) {
        UnitSource source;
        source.ObjectIndex = nextIndex++;
        // Both units point at the same record, unlike those from AddUnit, which get a record each.
        // If a unit spent the record's own effect, the second one would have no charge left to
        // block with.
        source.Data = record;
        auto& unit = units->AddUnit(source, false, false);
        auto hit = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, true, false, false, false, 10);
        attacker.ApplyDamage(&unit, hit);
        EXPECT_TRUE(hit.IsBlocked) << "level " << level;
        // The shared original keeps its single charge after each blocked hit.
        EXPECT_FLOAT_EQ(special->GetMechanic(EffectMechanic::Block), 1.0f);
    }
}

}  // namespace
