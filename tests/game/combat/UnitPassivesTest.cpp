/*
 * Checks unit passives one by one, calling their hooks directly instead of letting a whole fight
 * run. Passives that grant something do so in OnStart or OnStartEffect. Those that trigger the
 * active skill are asked through ActiveSkillTrigger and are told through OnSkillCompleted that a
 * skill was used, which also starts their count or cooldown anew. Each unit gets its passive
 * through its source, and the test keeps a pointer to the same object where it needs to call it
 * later.
 */
#include "game/combat/passives/UnitPassives.h"

#include "CombatFixture.h"

#include "game/combat/ai/UnitController.h"
#include "game/combat/units/IBuffData.h"

namespace {

using namespace Game;
using combat_test::CombatFixture;

class UnitPassivesTest : public CombatFixture {
protected:
    // Only cell, team, health and defence are taken from the spec; the other stats are fixed here,
    // so setting the physical damage in a spec has no effect.
    Unit& WithPassive(std::shared_ptr<AbstractUnitPassive> passive, combat_test::UnitSpec spec = {}) {
        UnitSource source;
        source.ObjectIndex = nextIndex++;
        source.Position = spec.cell;
        source.Passive1 = std::move(passive);
        source.Data = std::make_shared<UnitData>("hr_p", spec.team, spec.health, 10, 10, spec.defence, 100, 1, 0.0f,
                                                 0.0f, std::vector<EffectPtr>{}, std::vector<EffectPtr>{},
                                                 std::vector<VOSpellHitType>{}, std::vector<VOSpellHitType>{});
        return units->AddUnit(source, false, false);
    }
    // The caller has to keep the returned pointer for as long as it uses a reference to the
    // controller.
    std::shared_ptr<UnitController> ControllerOf(Unit& unit) {
        auto controller = std::make_shared<UnitController>();
        controller->Init(unit);
        return controller;
    }
};

TEST_F(UnitPassivesTest, StartPassivesGiveManaAndShield) {
    auto& mana = WithPassive(std::make_shared<OnStartManaPassive>("pa_mana", 30));
    mana.Passive1()->OnStart(mana);
    EXPECT_EQ(mana.Balance().Mana(), 30);
    auto& shield = WithPassive(std::make_shared<OnStartShieldPassive>("pa_shield", 50), {.defence = 45});
    shield.Passive1()->OnStart(shield);
    // The unit has a shield of 45 from its defence, and the passive adds 50 percent of that: 22.5,
    // which becomes 22.
    EXPECT_EQ(shield.Balance().Shield(), 45 + 22);
}

TEST_F(UnitPassivesTest, AttackCountTriggersAfterEveryNthAttackOnce) {
    auto passive = std::make_shared<OnAttackCountActive>("pa_count", 3);
    auto& unit = WithPassive(passive);
    auto controllerPtr = ControllerOf(unit);
    auto& controller = *controllerPtr;
    std::vector<int> triggeredAfter;
    for (int attack = 1; attack <= 9; ++attack) {
        // Attacks are reported by hand, and no target is needed for the count.
        passive->OnSkillCompleted(SkillType::Attack, controller, nullptr);
        if (passive->ActiveSkillTrigger(unit)) {
            triggeredAfter.push_back(attack);
            // Using the active skill clears the trigger, and counting starts again from zero. That
            // gives attacks 3, 6 and 9; without the report the trigger would not be tied to one
            // use for every three attacks.
            passive->OnSkillCompleted(SkillType::Active, controller, nullptr);
            EXPECT_FALSE(passive->ActiveSkillTrigger(unit));
        }
    }
    EXPECT_EQ(triggeredAfter, (std::vector<int>{3, 6, 9}));
}

TEST_F(UnitPassivesTest, CooldownTriggersOneCooldownAfterTheStartAndAfterEachCast) {
    auto passive = std::make_shared<OnCooldownActive>("pa_cd", 4.0f);
    auto& unit = WithPassive(passive);
    auto controllerPtr = ControllerOf(unit);
    auto& controller = *controllerPtr;
    passive->OnStart(unit);
    // Four seconds are 40 ticks. The test looks at 39 and at 41 and so does not depend on which
    // side the exact tick falls.
    RunTicks(39);
    EXPECT_FALSE(passive->ActiveSkillTrigger(unit));
    RunTicks(2);
    EXPECT_TRUE(passive->ActiveSkillTrigger(unit));
    passive->OnSkillCompleted(SkillType::Active, controller, nullptr);
    EXPECT_FALSE(passive->ActiveSkillTrigger(unit));
    // The cooldown runs again in full from the cast, not from the start of the fight.
    RunTicks(41);
    EXPECT_TRUE(passive->ActiveSkillTrigger(unit));
}

TEST_F(UnitPassivesTest, DistanceIgnoresHiddenAndFarEnemiesAndTakesTheTarget) {
    auto passive = std::make_shared<OnDistanceActive>("pa_dist", std::vector<std::string>{"2", "3"});
    auto& unit = WithPassive(passive, {.cell = {3, 3}});
    // Three cells away, beyond the reach of two given as the first parameter. The next enemy
    // stands at exactly two.
    auto& far = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 6}});
    EXPECT_FALSE(passive->ActiveSkillTrigger(unit));
    auto& near = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 5}});
    // The enemy is now within reach, so only stealth can hold the trigger back, and removing it is
    // enough to set it off.
    near.AddCombatEffect(Effect("stealth"), false, false);
    EXPECT_FALSE(passive->ActiveSkillTrigger(unit));
    near.RemoveStealth();
    EXPECT_TRUE(passive->ActiveSkillTrigger(unit));
    auto controllerPtr = ControllerOf(unit);
    auto& controller = *controllerPtr;
    // The target handed over with the finished skill becomes the unit's current target.
    passive->OnSkillCompleted(SkillType::Active, controller, &near);
    EXPECT_EQ(unit.CurrentTargetIndex(), near.ObjectIndex());
    EXPECT_FALSE(passive->ActiveSkillTrigger(unit));
    (void)far;
}

TEST_F(UnitPassivesTest, MeleeDamageTriggersOnlyFromNeighboursOutsideTheCooldown) {
    auto passive = std::make_shared<OnMeleeDamageTakenActive>("pa_melee", 5);
    auto& unit = WithPassive(passive, {.cell = {3, 3}});
    // Two cells away and so no neighbour, unlike the next enemy at distance one. Both deal the
    // same direct hit, which leaves distance as the only difference.
    auto& ranged = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 5}});
    auto& melee = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 4}});
    auto hit = [&](Unit& attacker) {
        auto data = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, true, false, false, false, 1);
        attacker.ApplyDamage(&unit, data);
    };
    hit(ranged);
    EXPECT_FALSE(passive->ActiveSkillTrigger(unit));
    hit(melee);
    EXPECT_TRUE(passive->ActiveSkillTrigger(unit));
    auto controllerPtr = ControllerOf(unit);
    auto& controller = *controllerPtr;
    passive->OnSkillCompleted(SkillType::Active, controller, nullptr);
    // The cooldown of five seconds has just begun, so this hit does not set the trigger.
    hit(melee);
    EXPECT_FALSE(passive->ActiveSkillTrigger(unit));
    // 51 ticks are just over the 50 of the cooldown. A new hit is then needed for the check below.
    RunTicks(51);
    hit(melee);
    EXPECT_TRUE(passive->ActiveSkillTrigger(unit));
}

TEST_F(UnitPassivesTest, ApplyEffectGivesAFreshEffectForEveryStart) {
    auto passive = std::make_shared<ApplyEffectPassive>("pa_stealth", "stealth");
    EXPECT_EQ(passive->EffectKind(), "stealth");
    auto& unit = WithPassive(passive);
    auto first = passive->OnStartEffect(unit);
    auto second = passive->OnStartEffect(unit);
    // The pointers must differ: an effect carries its own state, such as its remaining duration,
    // which two starts must not share.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Source().Type, EffectSourceType::Active);
    EXPECT_EQ(first->SourceUnitIndex(), unit.ObjectIndex());
}

// A carried item that changes no stats: its base effect adds 0 health and it has no further
// effects. The type is free, so the class also serves as a bow, and it never merges.
class Sword : public IBuffData {
public:
    explicit Sword(BuffType type)
        : _type(type), _base(EffectFactory::Create(EffectDesc::Parse("inc_health 0"), EffectSourceType::Buff)) {}
    BuffType GetBuffType() const override { return _type; }
    BuffRarity GetBuffRarity() const override { return BuffRarity::Common; }
    const EffectPtr& BaseEffect() const override { return _base; }
    const std::vector<EffectPtr>& Effects() const override { return _none; }
    bool CanMerge(const IBuffData&) const override { return false; }
    void Upgrade(const IBuffData&) override {}
    int GetBookBuffLimit() const override { return 0; }

private:
    BuffType _type;
    EffectPtr _base;
    // Effects() returns a reference, so the empty list has to live as long as the item.
    std::vector<EffectPtr> _none;
};

TEST_F(UnitPassivesTest, BuffExtraEffectCountsOncePerCarriedItemOfItsType) {
    auto passive =
        std::make_shared<BuffExtraEffectPassive>("pa_swords", std::vector<std::string>{"sword", "inc_phys_damage 10"});
    auto& unit = WithPassive(passive);
    unit.Data()->ApplyBuff(std::make_shared<Sword>(BuffType::Sword));
    unit.Data()->ApplyBuff(std::make_shared<Sword>(BuffType::Sword));
    unit.Data()->ApplyBuff(std::make_shared<Sword>(BuffType::Bow));
    // The stats are worked out anew after the items were added. Two swords give 2 x 10 = 20; the
    // bow is of another type and adds nothing.
    unit.UpdateStats(false, false);
    EXPECT_EQ(unit.Balance().GetUnitEffects().GetMechanicValue(EffectMechanic::ModifyPhysicalDamage), 20.0f);
    // The passive is refused when it is built, either because the item type is unknown or because
    // the effect text is missing.
    EXPECT_THROW(BuffExtraEffectPassive("pa_x", std::vector<std::string>{"spear", "stun 1"}), std::invalid_argument);
    EXPECT_THROW(BuffExtraEffectPassive("pa_x", std::vector<std::string>{"sword"}), std::invalid_argument);
}

}  // namespace
