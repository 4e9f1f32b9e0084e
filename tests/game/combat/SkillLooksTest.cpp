// What a cast shows and when its actions land: projectiles that take their flight's ticks, the caster's,
// target's, beam's and area's sequences at the moments they belong to, the over-time looks that follow
// the units inside an area, the detonation and shatter bursts, and the play rate of a sped-up swing.

#include "CombatFixture.h"

#include "game/combat/board/HexagonalCell.h"
#include "game/combat/effects/CombatEffects.h"
#include "game/combat/skills/AbstractSkill.h"
#include "game/combat/skills/SkillActions.h"
#include "game/combat/units/UnitAnimator.h"
#include "game/combat/vfx/UnitVFXPrefabs.h"
#include "game/combat/vfx/VFXPresets.h"
#include "game/config/SpellRecords.h"

namespace {

using namespace Game;
using combat_test::CombatFixture;
using VFX::VFXElementTemplate;
using VFX::VFXSequenceTemplate;

// A short effect: it emits for 0.1 seconds and its particles live 0.3, so a copy that does not
// loop has run out after about four ticks. A looping one goes on until it is stopped, which the
// tests of lasting looks depend on.
std::shared_ptr<const platform::ParticleEffect> Puff(bool looping = false) {
    platform::ParticleSettings s;
    s.duration = 0.1f;
    s.looping = looping;
    s.bursts = {{0.0f, 4, 1, 0.1f}};
    s.lifetime = {0.3f, 0.3f};
    return std::make_shared<platform::ParticleEffect>("Puff", s);
}

// A one-element sequence whose element carries the name, so that a test can see where it plays.
AbstractSkill::VFXTemplate Look(const std::string& name,
                                VFXElementTemplate::Kind kind = VFXElementTemplate::Kind::Group, bool looping = false) {
    VFXElementTemplate element;
    element.kind = kind;
    // Showing searches for this element name. The sequence gets the suffix only so that the two
    // names differ.
    element.name = name;
    element.settings.unitAnchor = VFX::UnitAnchor::Body;
    element.effects = {Puff(looping)};
    return std::make_shared<const VFXSequenceTemplate>(VFXSequenceTemplate{name + "Sequence", {element}});
}

// How many copies of the named element play under the object right now.
int Showing(const platform::GameObject& holder, const std::string& element) {
    int count = 0;
    // Only effects below the holder are counted, so the result tells where a look is attached as
    // well as how many copies there are. A look playing under another unit or cell counts as zero.
    for (auto* vfx : holder.GetComponentsInChildren<VFX::AbstractVFX>())
        if (vfx->GetGameObject().Name() == element) ++count;
    return count;
}

// Casts skills as the fixture for their looks: a test gives each sequence its own element name
// through Look, runs the cast, and asks Showing for that name under a unit or a cell.
class SkillLooksTest : public CombatFixture {
protected:
    // Wraps each pair in a configured action of the Physical hit type and keeps the order of the
    // list. The data object must be of the type that the action kind reads.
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
    static AbstractSkill::ActionList Damage() {
        return Actions({{SpellAction::TargetPhysicalDamage, std::make_shared<DamageSkillData>(100)}});
    }
    // Puts a copy of the prototype on a fresh game object. The sequences must be set on the
    // prototype beforehand, as the copy is made here; the downcast is unchecked and relies on the
    // copy having the prototype's type.
    template <typename T>
    T& Instance(const T& prototype) {
        return static_cast<T&>(prototype.Instantiate(platform::GameObject::Create("Skill")));
    }
    // The cell is dereferenced without a check, so the position has to exist in the arena. Bench
    // cells such as {3, 1} can be asked for too.
    platform::GameObject& CellObject(CellPosition cell) { return arena->GetCellAt(cell)->GetGameObject(); }
    // One default spell record serves all casts of a test, since these tests do not depend on its
    // contents.
    std::shared_ptr<VOCombatPlayerSpell> spell = std::make_shared<VOCombatPlayerSpell>();
};

TEST_F(SkillLooksTest, AProjectilesActionsLandWhenItArrivesAfterItsFlightTicks) {
    struct Case {
        CellPosition target;
        int ticks;
    };
    // One cell of distance takes two ticks, three cells take six and six cells take eleven. The
    // animation is switched off below, so these ticks are flight alone with no swing before them.
    const Case cases[] = {{{3, 4}, 2}, {{3, 6}, 6}, {{3, 9}, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        auto& caster = AddUnit({.cell = {3, 3}});
        auto& target = AddUnit({.team = UnitTeam::TeamEnemy, .cell = c.target});
        TargetProjectileSkill prototype;
        prototype.skillAnimation = UnitSkillAnimation::None;
        prototype.projectileVFXSequence = Look("Bolt", VFXElementTemplate::Kind::Projectile);
        auto& skill = Instance(prototype);
        skill.Init(SkillType::Attack, caster, spell, Damage(), target);
        skill.Execute({});
        // Stopping one tick short and then running a single tick fixes the arrival exactly: too
        // early fails the first pair of checks, too late the second. The skill completes in the
        // same tick as the hit.
        RunTicks(c.ticks - 1);
        EXPECT_EQ(target.Balance().Health(), 1000);
        EXPECT_FALSE(skill.WaitForSkillComplete().IsCompleted());
        RunTicks(1);
        EXPECT_LT(target.Balance().Health(), 1000);
        EXPECT_TRUE(skill.WaitForSkillComplete().IsCompleted());
        // The next case places a caster on {3, 3} again, so the old units have to go first; one
        // frame is run before new ones are added.
        units->Clear();
        RunFrames(1, 0.0);
    }
    // An area thrown three cells away is hit on the sixth tick as well.
    auto& caster = AddUnit({.cell = {3, 3}});
    auto& inside = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 6}});
    AreaProjectileSkill prototype;
    prototype.skillAnimation = UnitSkillAnimation::None;
    prototype.projectileVFXSequence = Look("Bolt", VFXElementTemplate::Kind::Projectile);
    auto& skill = Instance(prototype);
    // An area skill is given an anchor cell and the list of cells it covers in place of a target
    // unit. Here both are the enemy's own cell.
    skill.Init(SkillType::Attack, caster, spell, Damage(), {3, 6}, {{3, 6}});
    skill.Execute({});
    RunTicks(5);
    EXPECT_EQ(inside.Balance().Health(), 1000);
    RunTicks(1);
    EXPECT_LT(inside.Balance().Health(), 1000);
}

TEST_F(SkillLooksTest, AProjectileSkillWithoutItsProjectileSaysSoAndHitsNothing) {
    auto& caster = AddUnit({.cell = {3, 3}});
    auto& target = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 5}});
    TargetProjectileSkill shot;
    shot.kind = "sp_bolt";
    shot.skillAnimation = UnitSkillAnimation::None;
    AreaProjectileSkill thrown;
    thrown.kind = "sp_flask";
    thrown.skillAnimation = UnitSkillAnimation::None;
    // Both expectations are registered before either cast. The area variant reports under the same
    // TargetProjectileSkill prefix, so the kind at the end of the message is what tells the two
    // apart.
    testing_support::ExpectLoggedError(
        "TargetProjectileSkill.HandleProjectile: projectileVFXSequence == null for sp_bolt");
    testing_support::ExpectLoggedError(
        "TargetProjectileSkill.HandleProjectile: projectileVFXSequence == null for sp_flask");
    auto& one = Instance(shot);
    one.Init(SkillType::Attack, caster, spell, Damage(), target);
    one.Execute({});
    auto& two = Instance(thrown);
    two.Init(SkillType::Attack, caster, spell, Damage(), {3, 5}, {{3, 5}});
    two.Execute({});
    // A three-cell flight takes six ticks and this one is only two cells long, so twelve ticks
    // would be enough for any hit to arrive. Both skills must still complete, or whoever waits for
    // them would be stuck.
    RunTicks(12);
    EXPECT_EQ(target.Balance().Health(), 1000);
    EXPECT_TRUE(one.WaitForSkillComplete().IsCompleted());
    EXPECT_TRUE(two.WaitForSkillComplete().IsCompleted());
}

TEST_F(SkillLooksTest, ADirectHitShowsTheWindUpOnTheCasterAndTheBurstOnTheTargetAtTheHit) {
    auto& caster = AddUnit({.cell = {3, 3}});
    auto& target = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 4}});
    TargetSkill prototype;
    prototype.unitSkillVFXSequence = Look("WindUp");
    prototype.targetHitVFXSequence = Look("Burst");
    auto& skill = Instance(prototype);
    skill.Init(SkillType::Attack, caster, spell, Damage(), target);
    skill.Execute({});
    // The wind-up starts with the cast itself, before any tick has run, while the burst has to
    // wait for the hit.
    EXPECT_EQ(Showing(caster.GetGameObject(), "WindUp"), 1);
    EXPECT_EQ(Showing(target.GetGameObject(), "Burst"), 0);
    RunTicks(5);  // a figureless caster lands its swing half way through its ten ticks
    ASSERT_LT(target.Balance().Health(), 1000);
    EXPECT_EQ(Showing(target.GetGameObject(), "Burst"), 1);
    // The copies go once their particles are gone.
    RunTicks(10);
    EXPECT_EQ(Showing(target.GetGameObject(), "Burst"), 0);
}

TEST_F(SkillLooksTest, AChainDrawsItsBeamFromTheUnitItLeavesToTheUnitItStrikes) {
    using W = std::vector<std::string>;
    auto& caster = AddUnit({.cell = {3, 3}});
    auto& a = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 5}, .health = 10000});
    auto& b = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 6}, .health = 10000});
    // The delay between strikes keeps its default here; the second strike is expected within three
    // ticks.
    TargetChainSkill prototype;
    prototype.skillAnimation = UnitSkillAnimation::None;
    prototype.chainVFXSequence = Look("Beam", VFXElementTemplate::Kind::Chain);
    prototype.targetHitVFXSequence = Look("Burst");
    auto& skill = Instance(prototype);
    skill.Init(SkillType::Attack, caster, spell,
               Actions({{SpellAction::TargetPhysicalChain,
                         std::make_shared<ChainDamageSkillData>(W{"100", "2", "2", "100"})}}),
               a);
    skill.Execute({});
    // A beam hangs under the unit it starts from, so the first one is found on the caster and not
    // on a. The burst sits on the unit that was struck.
    EXPECT_EQ(Showing(caster.GetGameObject(), "Beam"), 1);
    EXPECT_EQ(Showing(a.GetGameObject(), "Burst"), 1);
    RunTicks(3);
    ASSERT_LT(b.Balance().Health(), 10000);
    // The second beam starts at a, the unit struck before, and not at the caster.
    EXPECT_EQ(Showing(a.GetGameObject(), "Beam"), 1);
    EXPECT_EQ(Showing(b.GetGameObject(), "Burst"), 1);
}

TEST_F(SkillLooksTest, AnAreaHighlightsItsBoardCellsAndBurstsOnEveryCellAndOnTheUnitsItReached) {
    auto& caster = AddUnit({.cell = {3, 3}});
    auto& enemy = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 2}});
    auto& ally = AddUnit({.cell = {4, 2}});
    // The animation stays on, which leaves five ticks between Execute and the hit. The highlight
    // must show in that gap, before any damage is done.
    AreaSkill prototype;
    prototype.areaHighlightVFXSequence = Look("Ring");
    prototype.isSpawnVFXPerHex = true;
    prototype.areaHitVFXSequence = Look("Blast");
    prototype.targetHitVFXSequence = Look("Burst");
    auto& skill = Instance(prototype);
    // Two cells on the board and one on the bench.
    const std::vector<CellPosition> cells{{3, 2}, {4, 2}, {3, 1}};
    skill.Init(SkillType::Attack, caster, spell, Damage(), {3, 2}, cells);
    skill.Execute({});
    // The ring is shown while the cast winds up and leaves out the bench cell. The blast after the
    // hit is not filtered that way and plays on all three cells.
    EXPECT_EQ(Showing(CellObject({3, 2}), "Ring"), 1);
    EXPECT_EQ(Showing(CellObject({4, 2}), "Ring"), 1);
    EXPECT_EQ(Showing(CellObject({3, 1}), "Ring"), 0);
    RunTicks(5);
    ASSERT_LT(enemy.Balance().Health(), 1000);
    for (const auto& cell : cells) EXPECT_EQ(Showing(CellObject(cell), "Blast"), 1) << cell.x << "," << cell.y;
    // The damage reached only the enemy, so only the enemy bursts.
    EXPECT_EQ(Showing(enemy.GetGameObject(), "Burst"), 1);
    EXPECT_EQ(Showing(ally.GetGameObject(), "Burst"), 0);

    // Without per-cell bursts, one plays on the anchor, turned toward the main target.
    AreaSkill single;
    // With no animation the wave is there as soon as Execute returns. It has a name of its own, so
    // blasts left from the first cast cannot be counted with it.
    single.skillAnimation = UnitSkillAnimation::None;
    single.areaHitVFXSequence = Look("Wave");
    auto& wave = Instance(single);
    wave.Init(SkillType::Attack, caster, spell, Damage(), {3, 2}, cells);
    wave.Execute({});
    EXPECT_EQ(Showing(CellObject({3, 2}), "Wave"), 1);
    EXPECT_EQ(Showing(CellObject({4, 2}), "Wave"), 0);
}

TEST_F(SkillLooksTest, AnAreaOverTimeKeepsItsLooksForItsDurationAndOnTheUnitsWhileTheyStayInside) {
    using W = std::vector<std::string>;
    auto& caster = AddUnit({.cell = {3, 3}});
    auto& enemy = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 5}, .health = 10000});
    AreaSkill prototype;
    prototype.skillAnimation = UnitSkillAnimation::None;
    prototype.isSpawnVFXPerHex = true;
    // Both looks loop, so they end only when they are stopped. With a puff that runs out after
    // about four ticks, the later counts of zero would prove nothing.
    prototype.areaHitVFXSequence = Look("Pool", VFXElementTemplate::Kind::Group, true);
    prototype.targetHitVFXSequence = Look("Sting", VFXElementTemplate::Kind::Group, true);
    auto& skill = Instance(prototype);
    skill.Init(
        SkillType::Attack, caster, spell,
        Actions({{SpellAction::AreaPhysicalDamageOverTime, std::make_shared<DamageOverTimeSkillData>(W{"100", "2"})}}),
        {3, 5}, {{3, 5}});
    skill.Execute({});
    EXPECT_EQ(Showing(CellObject({3, 5}), "Pool"), 1);
    RunTicks(2);
    EXPECT_EQ(Showing(enemy.GetGameObject(), "Sting"), 1);
    RunTicks(3);
    EXPECT_EQ(Showing(enemy.GetGameObject(), "Sting"), 1) << "one look per unit, however often it is hit";
    // Leaving the area stops its look; the particles die out and the copy goes.
    enemy.SetPosition({0, 9});
    // Once stopped, the last particles live another 0.3 seconds, or three ticks, so eight ticks
    // are enough for the copy to vanish. The cell's look does not depend on the unit and plays on.
    RunTicks(8);
    EXPECT_EQ(Showing(enemy.GetGameObject(), "Sting"), 0);
    EXPECT_EQ(Showing(CellObject({3, 5}), "Pool"), 1);
    // This brings the total to 33 ticks, by which time the effect is over and its look on the cell
    // has died out as well.
    RunTicks(20);
    EXPECT_TRUE(skill.WaitForSkillComplete().IsCompleted());
    EXPECT_EQ(Showing(CellObject({3, 5}), "Pool"), 0);
}

TEST_F(SkillLooksTest, HolyDetonationsAndShieldShattersBurstOnTheirCentreCell) {
    // The registry supplies the burst looks and has to be filled with UseDefaults before one is
    // requested from it.
    auto& registry = platform::GameObject::Create("UnitVFX").AddComponent<UnitVFXPrefabs>();
    registry.UseDefaults();
    auto& caster = AddUnit({.cell = {3, 3}});
    auto& near = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 6}});
    // The element name is read from the preset, so renaming it there does not break the test.
    const std::string detonation = VFX::VFXPresets::HolyStackDetonate().elements.front().name;
    AbstractSkillAction::CastAreaDamage(caster, {3, 5}, 50, DamageScaling::Holy, VOSpellHitType::Holy,
                                        registry.GetHolyStackDetonateVFXInstance());
    // The enemy stands one cell from the centre at {3, 5} and loses the full 50: 1000 - 50 = 950.
    // The burst belongs to the centre cell and not to the unit that was hit.
    EXPECT_EQ(near.Balance().Health(), 950);
    EXPECT_EQ(Showing(CellObject({3, 5}), detonation), 1);

    // A shield that breaks under a hit sends its stored damage round its bearer, with the shatter look.
    auto& bearer = AddUnit({.cell = {5, 7}, .health = 1000});
    auto& attacker = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {5, 8}});
    bearer.AddCombatEffect(Effect("shield_shatter 100"), false, false);
    // The shield holds 40 and the hit below brings 100, so it is sure to break. The attacker
    // stands on the next cell, within reach of the damage that is sent out.
    bearer.AddShield(40);
    auto hit = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, true, false, false, false, 100);
    attacker.ApplyDamage(&bearer, hit);
    EXPECT_LT(attacker.Balance().Health(), 1000);
    EXPECT_EQ(Showing(CellObject({5, 7}), VFX::VFXPresets::ShieldShatter().elements.front().name), 1);
}

TEST_F(SkillLooksTest, ASwingSpedUpToFitTheCastPlaysItsEffectsAsFastAndAStunStaggersAtItsOwnPace) {
    auto& caster = AddUnit({.cell = {3, 3}});
    auto& target = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 4}});
    // The animator has to be on the caster before Execute, because the play rate follows from the
    // swing length it lists. A caster without one swings for ten ticks at the default cooldown.
    auto& animator = caster.GetGameObject().AddComponent<UnitAnimator>();
    animator.tagDurations.items = {{"Attack1", 1.2f, 0.45f, 0.0f, 0.0f}, {"Interrupt", 0.4f, 0.0f, 0.0f, 0.0f}};
    TargetSkill prototype;
    prototype.skillCooldown = 0.8f;  // eight ticks for a twelve-tick swing
    auto& skill = Instance(prototype);
    skill.Init(SkillType::Attack, caster, spell, Damage(), target);
    skill.Execute({});
    // The swing lasts 1.2 seconds and the cast allows 0.8, so 1.2 / 0.8 = 1.5. The skill and the
    // animator must agree, or effects and movement would drift apart.
    EXPECT_FLOAT_EQ(skill.PlayRate(), 1.5f);
    EXPECT_FLOAT_EQ(animator.PlayRate(), 1.5f);
    // The stun interrupts the swing while it is sped up. The rate has to go back to 1, otherwise
    // the stagger would play at the speed of the attack it replaced.
    caster.Incapacitate();
    EXPECT_FLOAT_EQ(animator.PlayRate(), 1.0f);
    EXPECT_TRUE(caster.IsIncapacitated());
}

}  // namespace
