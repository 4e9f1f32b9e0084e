/*
 * Casts skills on a small combat board and checks in which tick they hit, when they report
 * completion and what they leave on the caster. A normal cast takes one path: a prototype is
 * configured, Instance copies it onto a new game object, Init hands the copy its caster, spell,
 * actions and target, and Execute starts it. RunTicks then moves the combat forward, ten ticks to
 * the second, so the order of RunTicks calls and health checks is what pins down the timing. The
 * animation and the whole skill have separate completion waits, and both have to finish even when
 * a cast is cancelled or destroyed.
 */
#include "CombatFixture.h"

#include "game/combat/skills/AbstractSkill.h"
#include "game/combat/skills/SkillActions.h"
#include "game/config/SpellRecords.h"

namespace {

using namespace Game;
using combat_test::CombatFixture;

class SkillCastTest : public CombatFixture {
protected:
    // Builds the action list that Init takes, keeping the order of the pairs. Every action goes
    // through AbstractSkillAction::Create with the Physical hit type, so a test chooses only the
    // kind and its data, and the data type has to suit the kind.
    static AbstractSkill::ActionList
    Actions(std::vector<std::pair<SpellAction, std::shared_ptr<const ISkillActionData>>> list) {
        AbstractSkill::ActionList actions;
        for (auto& [kind, value] : list) {
            VOCombatSpellAction configured;
            configured.Action = kind;
            configured.ActionValue = value;
            actions.push_back(AbstractSkillAction::Create(configured, VOSpellHitType::Physical));
        }
        return actions;
    }
    static AbstractSkill::ActionList Damage(int percent) {
        return Actions({{SpellAction::TargetPhysicalDamage, std::make_shared<DamageSkillData>(percent)}});
    }
    std::shared_ptr<VOCombatPlayerSpell> Spell(int mana = 0) {
        auto spell = std::make_shared<VOCombatPlayerSpell>();
        spell->Mana = mana;
        return spell;
    }
    // The cast is unchecked: it relies on Instantiate giving back the same type as the prototype.
    // The prototype itself is never executed, so one prototype can serve several casts in a test.
    template <typename T>
    T& Instance(const T& prototype) {
        return static_cast<T&>(prototype.Instantiate(platform::GameObject::Create("Skill")));
    }
};

TEST_F(SkillCastTest, CastTicksFollowActionSpeed) {
    // One second is ten ticks at speed 100. At 150 it is 10 / 1.5 = 6.67, which becomes 7, and at
    // 20 it stretches to 50. Speed 0 must not divide: it yields one tick.
    const std::pair<float, int> cases[] = {{100.0f, 10}, {150.0f, 7}, {500.0f, 2}, {20.0f, 50}, {0.0f, 1}};
    for (auto [speed, ticks] : cases) EXPECT_EQ(AbstractSkill::CastTicks(1.0f, speed), ticks) << speed;
}

TEST_F(SkillCastTest, TargetSkillHitsOnceMidwayAndSetsTheGlobalCooldown) {
    auto& caster = AddUnit({.cell = {3, 3}});
    auto& target = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 4}, .health = 1000, .defence = 0});
    TargetSkill prototype;
    prototype.kind = "strike";
    auto& skill = Instance(prototype);
    skill.Init(SkillType::Attack, caster, Spell(10), Damage(100), target);
    skill.Execute({});
    // The cooldown is an absolute tick, the current counter plus the ten ticks of the swing, not a
    // remaining duration. It is already set when Execute returns.
    EXPECT_EQ(caster.GlobalCooldown(), static_cast<double>(combat->GameTickCounter() + 10));
    // The hit belongs to the fifth of ten ticks, so four ticks must leave the health untouched and
    // one more must lower it.
    RunTicks(4);
    EXPECT_EQ(target.Balance().Health(), 1000);
    RunTicks(1);
    const int afterHit = target.Balance().Health();
    EXPECT_LT(afterHit, 1000);
    EXPECT_GT(caster.Balance().Mana(), 0);
    // The handle is taken while the swing still runs and is asked again later, so it has to follow
    // the skill's progress and not freeze the state it was created in.
    auto animation = skill.WaitForAnimationComplete();
    EXPECT_FALSE(animation.IsCompleted());
    // Five ticks plus six make eleven, one past the swing's end. Comparing with afterHit at the
    // bottom shows that the second half of the swing adds no further hit.
    RunTicks(6);
    EXPECT_TRUE(animation.IsCompleted());
    EXPECT_TRUE(skill.WaitForSkillComplete().IsCompleted());
    EXPECT_EQ(target.Balance().Health(), afterHit);
}

TEST_F(SkillCastTest, ACancelledCastDoesNotHitButStillCompletes) {
    auto& caster = AddUnit({.cell = {3, 3}});
    auto& target = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 4}});
    TargetSkill prototype;
    auto& skill = Instance(prototype);
    skill.Init(SkillType::Attack, caster, Spell(), Damage(100), target);
    platform::CancellationTokenSource cast;
    skill.Execute(cast.Token());
    // Cancelling after two ticks comes before the hit on the fifth. The ten ticks that follow
    // would carry an uncancelled cast past both its hit and its end.
    RunTicks(2);
    cast.Cancel();
    RunTicks(10);
    EXPECT_EQ(target.Balance().Health(), 1000);
    EXPECT_FALSE(skill.IsHitTriggered());
    EXPECT_TRUE(skill.WaitForAnimationComplete().IsCompleted());
    EXPECT_TRUE(skill.WaitForSkillComplete().IsCompleted());
}

TEST_F(SkillCastTest, AnimationNoneHitsAtOnceAndLeavesTheCooldown) {
    auto& caster = AddUnit({.cell = {3, 3}});
    auto& target = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 4}});
    TargetSkill prototype;
    // Without an animation there is no swing to wait for: the damage lands inside Execute, so no
    // ticks are run before the checks, and the global cooldown stays at zero.
    prototype.skillAnimation = UnitSkillAnimation::None;
    auto& skill = Instance(prototype);
    skill.Init(SkillType::Active, caster, Spell(), Damage(100), target);
    skill.Execute({});
    EXPECT_LT(target.Balance().Health(), 1000);
    EXPECT_EQ(caster.GlobalCooldown(), 0.0);
    EXPECT_TRUE(skill.WaitForAnimationComplete().IsCompleted());
    EXPECT_TRUE(skill.WaitForSkillComplete().IsCompleted());
}

TEST_F(SkillCastTest, ExecuteWithoutCasterThrows) {
    TargetSkill prototype;
    // Init is left out on purpose, so the copy has no caster when Execute is called.
    auto& skill = Instance(prototype);
    EXPECT_THROW(skill.Execute({}), std::runtime_error);
}

TEST_F(SkillCastTest, ChainStrikesBackAndForthAndWaitsAfterItsLastStrike) {
    using W = std::vector<std::string>;
    auto& caster = AddUnit({.cell = {3, 3}});
    auto& a = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 5}, .health = 10000});
    auto& b = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 6}, .health = 10000});
    TargetChainSkill prototype;
    prototype.skillAnimation = UnitSkillAnimation::None;
    // A delay of 0.25 seconds is 2.5 ticks, so a strike is due by the third tick after the one
    // before. The expected course is a at once, b by tick 3, a again by tick 6 and completion by
    // tick 9.
    prototype.chainDelay = 0.25f;
    auto& skill = Instance(prototype);
    skill.Init(SkillType::Attack, caster, Spell(),
               Actions({{SpellAction::TargetPhysicalChain,
                         std::make_shared<ChainDamageSkillData>(W{"100", "3", "2", "100"})}}),
               a);
    skill.Execute({});
    EXPECT_LT(a.Balance().Health(), 10000);
    EXPECT_EQ(b.Balance().Health(), 10000);
    const int aFirst = a.Balance().Health();
    RunTicks(3);
    EXPECT_LT(b.Balance().Health(), 10000);
    EXPECT_EQ(a.Balance().Health(), aFirst);
    RunTicks(3);
    EXPECT_LT(a.Balance().Health(), aFirst);
    EXPECT_FALSE(skill.WaitForSkillComplete().IsCompleted());
    RunTicks(3);
    EXPECT_TRUE(skill.WaitForSkillComplete().IsCompleted());
}

TEST_F(SkillCastTest, ChainWithoutChainActionLogsAndStillCompletes) {
    auto& caster = AddUnit({.cell = {3, 3}});
    auto& a = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 5}});
    TargetChainSkill prototype;
    prototype.skillAnimation = UnitSkillAnimation::None;
    auto& skill = Instance(prototype);
    skill.Init(SkillType::Attack, caster, Spell(), Damage(100), a);
    // The expected error has to be announced before Execute, because with no animation the chain
    // looks for its action during that call. Damage(100) holds only a plain damage action, which
    // the chain does not apply.
    testing_support::ExpectLoggedError("no chain damage");
    skill.Execute({});
    EXPECT_EQ(a.Balance().Health(), 1000);
    EXPECT_TRUE(skill.WaitForSkillComplete().IsCompleted());
}

TEST_F(SkillCastTest, AreaHitsTheUnitsOnItsCellsOfEitherTeamAndOverTimeAppliesEachTick) {
    using W = std::vector<std::string>;
    auto& caster = AddUnit({.cell = {3, 3}});
    auto& inside = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 5}, .health = 10000});
    auto& outside = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {0, 9}, .health = 10000});
    AreaSkill prototype;
    prototype.skillAnimation = UnitSkillAnimation::None;
    auto& instant = Instance(prototype);
    instant.Init(SkillType::Attack, caster, Spell(), Damage(100), {3, 5}, {{3, 5}, {3, 6}});
    instant.Execute({});
    EXPECT_LT(inside.Balance().Health(), 10000);
    EXPECT_EQ(outside.Balance().Health(), 10000);
    EXPECT_TRUE(instant.WaitForSkillComplete().IsCompleted());

    // The instant cast has already hurt this unit, so the second half measures against its present
    // health and not against 10000.
    const int before = inside.Balance().Health();
    auto& overTime = Instance(prototype);
    overTime.Init(
        SkillType::Attack, caster, Spell(),
        Actions({{SpellAction::AreaPhysicalDamageOverTime, std::make_shared<DamageOverTimeSkillData>(W{"100", "1"})}}),
        {3, 5}, {{3, 5}});
    overTime.Execute({});
    // The effect is still running after five ticks and over by the eleventh, while damage has
    // already arrived within the first five.
    RunTicks(5);
    EXPECT_LT(inside.Balance().Health(), before);
    EXPECT_FALSE(overTime.WaitForSkillComplete().IsCompleted());
    RunTicks(6);
    EXPECT_TRUE(overTime.WaitForSkillComplete().IsCompleted());
}

TEST_F(SkillCastTest, DestroyingASkillCompletesBoth) {
    auto& caster = AddUnit({.cell = {3, 3}});
    auto& target = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 4}});
    TargetProjectileSkill prototype;
    auto& skill = Instance(prototype);
    skill.Init(SkillType::Attack, caster, Spell(), Damage(100), target);
    skill.Execute({});
    // Both handles are taken before the destruction, since the skill must not be touched
    // afterwards. Code that waits on them would hang if destroying the object left them open.
    auto animation = skill.WaitForAnimationComplete();
    auto whole = skill.WaitForSkillComplete();
    platform::Object::Destroy(skill.GetGameObject());
    RunTicks(1);
    EXPECT_TRUE(animation.IsCompleted());
    EXPECT_TRUE(whole.IsCompleted());
    // Twelve ticks go past the middle of the swing, so a hit that outlived the skill would show up
    // here.
    RunTicks(12);
    EXPECT_EQ(target.Balance().Health(), 1000);
}

}  // namespace
