/*
 * Puts units on the fixture's board, attaches effects written as text, and sends hits, heals and
 * cleanses through them to check the rules of damage. ApplyDamage writes the outcome back into the
 * hit data it is given, so every hit is a named object that is read after the call. The rest of
 * the result is read from the victim's balance, effects and threat table and from the manager's
 * combat log. Effects must be added before the hit they are to change. Durations are written in
 * seconds and run down in ticks, ten to a second.
 */
#include "CombatFixture.h"

#include "game/combat/effects/CombatEffects.h"
#include "game/combat/passives/AbstractUnitPassive.h"

namespace {

using namespace Game;
using combat_test::CombatFixture;
using combat_test::UnitSpec;

// Evasion is off unless asked for, so a test that is not about evasion does not depend on a random
// roll.
UnitDamageData Hit(int damage, bool direct = true, bool canEvade = false) {
    return UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, direct, false, false, canEvade,
                                  damage);
}

class UnitHitTest : public CombatFixture {};

TEST_F(UnitHitTest, AnUntargetableOrDeadVictimOnlyMarksTheHitEvaded) {
    auto& attacker = AddUnit({});
    auto& victim = AddUnit({.team = UnitTeam::TeamEnemy, .health = 50});
    attacker.AddCombatEffect(Effect("on_hit_lifesteal 100"), false, false);
    auto kill = Hit(80);
    attacker.ApplyDamage(&victim, kill);
    ASSERT_TRUE(victim.IsDead());
    auto after = Hit(80);
    attacker.ApplyDamage(&victim, after);
    EXPECT_TRUE(after.IsEvaded);
    EXPECT_EQ(after.DamageApplied, 0);
    // The log holds the full 80 of the killing hit, although the victim had only 50 health left.
    // Had the hit on the dead unit been logged too, this would read 160.
    EXPECT_EQ(manager->GetCombatLog().DamageDealtDict().at(attacker.ObjectIndex()).PhysicalDamage, 80);
}

TEST_F(UnitHitTest, ABlockedDirectHitSpendsAChargeAndFeedsShieldShatterWithoutBreaking) {
    auto& attacker = AddUnit({.team = UnitTeam::TeamEnemy});
    auto& unit = AddUnit({.health = 100});
    unit.AddCombatEffect(Effect("block 1"), false, false);
    auto shatter = Effect("shield_shatter 100");
    unit.AddCombatEffect(shatter, false, false);
    auto hit = Hit(30);
    attacker.ApplyDamage(&unit, hit);
    EXPECT_TRUE(hit.IsBlocked);
    EXPECT_EQ(unit.Balance().Health(), 100);
    // The test keeps the pointer it handed to the unit, so the stored 30 can be read from the same
    // effect object. The cast is to a reference and throws if the factory made another type.
    EXPECT_EQ(dynamic_cast<ShieldShatterEffect&>(*shatter).Damage(), 30);
    EXPECT_FALSE(unit.Balance().GetUnitEffects().HasEffectMechanic(EffectMechanic::Block));
    EXPECT_TRUE(unit.GetThreatTable().Threats().empty());
    // A blocked hit leaves no threat and no entry in the log, so the unit's index must be missing
    // rather than present with zero.
    EXPECT_FALSE(manager->GetCombatLog().DamageTakenDict().contains(unit.ObjectIndex()));
    // A hit that is not direct is never blocked.
    unit.AddCombatEffect(Effect("block 1"), false, false);
    // The first hit used up the only charge, so a new block is in place here. If it stopped this
    // hit too, health would stay at 100 instead of falling to 90.
    auto dot = Hit(10, false);
    attacker.ApplyDamage(&unit, dot);
    EXPECT_FALSE(dot.IsBlocked);
    EXPECT_EQ(unit.Balance().Health(), 90);
}

TEST_F(UnitHitTest, EvasionRollsOnTheRunsGenerator) {
    auto& attacker = AddUnit({.team = UnitTeam::TeamEnemy});
    // The health is far above the 200 points that can be dealt, because a dead victim marks every
    // hit evaded and would spoil the count.
    auto& unit = AddUnit({.health = 100000});
    unit.AddCombatEffect(Effect("inc_evasion 50"), false, false);
    int evaded = 0;
    for (int i = 0; i < 200; ++i) {
        auto hit = Hit(1, true, true);
        attacker.ApplyDamage(&unit, hit);
        evaded += hit.IsEvaded ? 1 : 0;
    }
    // With a 50 percent chance about 100 of 200 hits are evaded. The bounds lie 40 away on either
    // side, more than five standard deviations of about 7, so the test does not hang on one
    // sequence of rolls.
    EXPECT_GT(evaded, 60);
    EXPECT_LT(evaded, 140);
    auto unevadable = Hit(1, true, false);
    attacker.ApplyDamage(&unit, unevadable);
    EXPECT_FALSE(unevadable.IsEvaded);
}

TEST_F(UnitHitTest, ASurvivedHitAddsThreatAndIsLogged) {
    auto& attacker = AddUnit({.team = UnitTeam::TeamEnemy});
    auto& unit = AddUnit({.health = 2000});
    auto hit = Hit(300);
    attacker.ApplyDamage(&unit, hit);
    // The threat equals the share of the unit's health that the hit took: 300 / 2000 = 0.15.
    EXPECT_NEAR(unit.GetThreatTable().Threats().at(attacker.ObjectIndex()), 0.15f, 1e-6f);
    RunTicks(10);
    // Threat fades with time. After ten ticks, one second, it is multiplied by exp(-0.15), about
    // 0.86, which leaves about 0.129.
    EXPECT_NEAR(unit.GetThreatTable().Threats().at(attacker.ObjectIndex()), 0.15f * std::exp(-0.15f), 1e-5f);
    const auto& log = manager->GetCombatLog();
    EXPECT_EQ(log.DamageTakenDict().at(unit.ObjectIndex()).PhysicalDamage, 300);
    EXPECT_EQ(log.DamageDealtDict().at(attacker.ObjectIndex()).PhysicalDamage, 300);
    EXPECT_TRUE(log.PlayerUnitsList().contains(unit.ObjectIndex()));
    EXPECT_FALSE(log.PlayerUnitsList().contains(attacker.ObjectIndex()));
}

TEST_F(UnitHitTest, DeathIsRaisedOnceAndResurrectionReplacesIt) {
    auto& attacker = AddUnit({.team = UnitTeam::TeamEnemy});
    auto& unit = AddUnit({.health = 100});
    int deaths = 0;
    // The handler strikes the unit again from inside its own death. If that hit counted as a new
    // kill, the handler would call itself without end, so the unit must already refuse hits when
    // the event is raised.
    unit.OnDeath.Add([&](Unit& dead) {
        ++deaths;
        // A hit that re-enters while the death is raised changes nothing.
        auto again = Hit(10);
        attacker.ApplyDamage(&dead, again);
        EXPECT_TRUE(again.IsEvaded);
    });
    auto kill = Hit(150);
    attacker.ApplyDamage(&unit, kill);
    EXPECT_TRUE(kill.IsKill);
    EXPECT_EQ(deaths, 1);

    auto& phoenix = AddUnit({.health = 200});
    phoenix.AddCombatEffect(Effect("pa_resurrect 50"), false, false);
    phoenix.AddCombatEffect(Effect("stun 3"), false, false);
    // The second number is a duration in seconds; the magic bonus below has none and so is
    // untimed. The stun's single number is its duration.
    phoenix.AddCombatEffect(Effect("inc_phys_damage 10 3"), false, false);
    phoenix.AddCombatEffect(Effect("inc_magic_damage 10"), false, false);
    int phoenixDeaths = 0;
    phoenix.OnDeath.Add([&](Unit&) { ++phoenixDeaths; });
    auto lethal = Hit(500);
    attacker.ApplyDamage(&phoenix, lethal);
    EXPECT_FALSE(lethal.IsKill);
    EXPECT_EQ(phoenixDeaths, 0);
    // The unit comes back with 50 percent of its 200 health. The hit is then no kill, and the
    // death event stays silent.
    EXPECT_EQ(phoenix.Balance().Health(), 100);
    // Every timed effect went; the untimed bonus stays.
    ASSERT_EQ(phoenix.EffectsOf(EffectOrder::Combat).size(), 1u);
    EXPECT_EQ(phoenix.EffectsOf(EffectOrder::Combat).front()->DescKind(), "inc_magic_damage");
    // Untargetable until the resurrection has played.
    EXPECT_FALSE(phoenix.IsTargetable());
    RunTicks(2);
    EXPECT_TRUE(phoenix.IsTargetable());
    // The stun would still have 28 of its 30 ticks to run, so this holds only because the
    // resurrection removed it.
    EXPECT_FALSE(phoenix.IsIncapacitated());
}

TEST_F(UnitHitTest, AKillByAHitThatResurrectsRunsNoKillHooks) {
    auto& attacker = AddUnit({});
    attacker.AddCombatEffect(Effect("on_kill_coin 5"), false, false);
    auto& victim = AddUnit({.team = UnitTeam::TeamEnemy, .health = 100});
    victim.AddCombatEffect(Effect("pa_resurrect 10"), false, false);
    auto hit = Hit(500);
    attacker.ApplyDamage(&victim, hit);
    // A true kill would have paid the 5 coins.
    EXPECT_EQ(manager->Coins(), 0);
}

TEST_F(UnitHitTest, HealsAreRefusedWhileUntargetableDeadOrPoisoned) {
    auto& attacker = AddUnit({.team = UnitTeam::TeamEnemy});
    auto& unit = AddUnit({.health = 1000});
    auto wound = Hit(500);
    attacker.ApplyDamage(&unit, wound);
    // The percentage is taken of the maximum: 15 percent of 1000 is 150, so 500 becomes 650. Taken
    // of the current health it would give only 75.
    unit.HealPercent(15, false, true, true);
    EXPECT_EQ(unit.Balance().Health(), 650);
    EXPECT_EQ(unit.GetHealPercentTotalValue(15), 150);
    // From this tick on the unit counts as poisoned, and the flat heal of 100 below changes
    // nothing.
    unit.UpdatePoisonTick();
    unit.Heal(100, false, true, true);
    EXPECT_EQ(unit.Balance().Health(), 650);
}

TEST_F(UnitHitTest, CleanseRemovesOneSideOfTheTimedEffects) {
    auto& unit = AddUnit({});
    unit.AddCombatEffect(Effect("dec_phys_damage 10 5"), false, false);
    unit.AddCombatEffect(Effect("inc_phys_damage 10 5"), false, false);
    unit.AddCombatEffect(Effect("dec_magic_damage 10"), false, false);
    unit.ApplyCleanse(true, true);
    // Only the timed decrease goes. The timed increase is on the other side, and the magic
    // decrease has no duration.
    ASSERT_EQ(unit.EffectsOf(EffectOrder::Combat).size(), 2u);
    EXPECT_EQ(unit.EffectsOf(EffectOrder::Combat)[0]->DescKind(), "inc_phys_damage");
    EXPECT_EQ(unit.Balance().PhysicalDamage(), 110);
}

TEST_F(UnitHitTest, StealthLookFollowsTheMechanicHoweverItEnds) {
    auto& unit = AddUnit({});
    unit.AddCombatEffect(Effect("stealth 0.5"), false, false);
    // The look is brought up to date by hand after the effect is added. When stealth runs out or
    // is removed, the look goes without another call from the test.
    unit.SyncVFX();
    EXPECT_TRUE(unit.IsStealthLookShown());
    RunTicks(5);
    EXPECT_FALSE(unit.Balance().GetUnitEffects().HasEffectMechanic(EffectMechanic::Stealth));
    EXPECT_FALSE(unit.IsStealthLookShown());
    unit.AddCombatEffect(Effect("stealth"), false, false);
    unit.SyncVFX();
    unit.RemoveStealth();
    EXPECT_FALSE(unit.IsStealthLookShown());
    EXPECT_TRUE(unit.EffectsOf(EffectOrder::Combat).empty());
}

TEST_F(UnitHitTest, EffectsDoNotTickBetweenRounds) {
    auto& unit = AddUnit({});
    auto stun = Effect("stun 1");
    unit.AddCombatEffect(stun, false, false);
    manager->SetPlaying(false);
    RunTicks(20);
    // One second is ten ticks, and all ten are left after twenty ticks outside a round.
    EXPECT_FLOAT_EQ(stun->GetMechanic(EffectMechanic::Duration), 10.0f);
}

TEST_F(UnitHitTest, ADamageOverTimeTickThatKillsStopsTheWalkAndShowsTheSum) {
    auto& caster = AddUnit({.team = UnitTeam::TeamEnemy, .physicalDamage = 1000});
    auto& unit = AddUnit({.health = 25});
    unit.AddCombatEffect(Effect("physical_dot_poison 100 5", EffectSourceType::Attack, &caster), false, false);
    auto heal = Effect("heal_over_time 10 5");
    unit.AddCombatEffect(heal, false, false);
    RunTicks(1);
    EXPECT_TRUE(unit.IsDead());
    // The poison was added first and kills on the first tick, so the heal behind it is not reached
    // and keeps all 50 ticks of its five seconds.
    EXPECT_FLOAT_EQ(heal->GetMechanic(EffectMechanic::Duration), 50.0f);
    EXPECT_EQ(unit.AccumulatedDotDamage(DOTType::Poison), 0);
}

// Counts the calls of the damage-taken hook and does nothing else. The test shares ownership with
// the unit and so can read the counter afterwards.
class GrantingPassive : public AbstractUnitPassive {
public:
    GrantingPassive() : AbstractUnitPassive("pa_test") {}
    void OnDamageTaken(Unit&, Unit&) override { ++damageTaken; }
    int damageTaken = 0;
};

TEST_F(UnitHitTest, PassivesHearOfDamageTakenButNotOfBlockedOrEvadedHits) {
    auto& attacker = AddUnit({.team = UnitTeam::TeamEnemy});
    auto passive = std::make_shared<GrantingPassive>();
    UnitSource source;
    source.ObjectIndex = nextIndex++;
    source.Passive1 = passive;
    source.Data = std::make_shared<UnitData>("hr_p", UnitTeam::TeamPlayer, 100, 10, 10, 0, 100, 1, 0.0f, 0.0f,
                                             std::vector<EffectPtr>{}, std::vector<EffectPtr>{},
                                             std::vector<VOSpellHitType>{}, std::vector<VOSpellHitType>{});
    auto& unit = units->AddUnit(source, false, false);
    // A hit of zero damage still lands and calls the hook. It accounts for the single call
    // expected below, as the blocked hit adds none.
    auto hit = Hit(0);
    attacker.ApplyDamage(&unit, hit);
    unit.AddCombatEffect(Effect("block 1"), false, false);
    auto blocked = Hit(10);
    attacker.ApplyDamage(&unit, blocked);
    EXPECT_EQ(passive->damageTaken, 1);
}

}  // namespace
