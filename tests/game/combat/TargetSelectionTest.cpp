/*
 * Asks a unit's controller whom to aim at, which cells to walk and which kind of skill to use,
 * without letting the combat run. Units are placed on the board, a controller is bound to one of
 * them, and a spell record states the targeting mode and reach. The answer also depends on state
 * kept by the units, namely the remembered target, stealth, low priority, lost health and mana, so
 * the tests change that state between calls and ask the same controller again. A successful choice
 * of an enemy is written back to the unit as its current target.
 */
#include "CombatFixture.h"

#include "game/combat/ai/UnitController.h"
#include "game/combat/passives/UnitPassives.h"
#include "game/combat/skills/AbstractSkill.h"
#include "game/config/SpellRecords.h"

namespace {

using namespace Game;
using combat_test::CombatFixture;
using combat_test::UnitSpec;

class TargetSelectionTest : public CombatFixture {
protected:
    // Init binds the controller to the unit and has to come before any selection.
    std::shared_ptr<UnitController> Controller(Unit& unit) {
        auto controller = std::make_shared<UnitController>();
        controller->Init(unit);
        return controller;
    }
    // A spell record kept by the fixture: records are not copied.
    const VOCombatPlayerSpell& Spell(VOSpellTargeting targeting, int distance) {
        // Each call adds a new record, so a later call never changes one that was handed out
        // earlier.
        auto& spell = *spells.emplace_back(std::make_unique<VOCombatPlayerSpell>());
        spell.Targeting = targeting;
        spell.Distance = distance;
        return spell;
    }
    // Held through pointers, so the records stay at their addresses when the vector grows and
    // references from Spell remain valid for the whole test.
    std::vector<std::unique_ptr<VOCombatPlayerSpell>> spells;
};

TEST_F(TargetSelectionTest, KeepsARememberedEnemyUntilItHidesThenTakesTheNearest) {
    auto& unit = AddUnit({.cell = {3, 3}});
    auto& near = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 5}});
    auto& remembered = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 9}});
    // The remembered enemy is six cells away and the other only two, so without the memory the
    // nearer one would win.
    unit.ForceCurrentTarget(remembered.ObjectIndex());
    auto controller = Controller(unit);
    auto result = controller->SelectTarget(Spell(VOSpellTargeting::Enemy, 1), nullptr);
    ASSERT_TRUE(result.Result);
    EXPECT_EQ(result.Target, &remembered);
    // With a reach of 1, the enemy six cells off gives a path of four cells, while the one two
    // cells off gives an empty path further down.
    EXPECT_EQ(result.Path.size(), 4u);

    // Stealth makes the remembered enemy unavailable. The choice falls back to the nearest one,
    // and the unit's memory is overwritten with it.
    remembered.AddCombatEffect(Effect("stealth"), false, false);
    result = controller->SelectTarget(Spell(VOSpellTargeting::Enemy, 1), nullptr);
    EXPECT_EQ(result.Target, &near);
    EXPECT_EQ(unit.CurrentTargetIndex(), near.ObjectIndex());
    EXPECT_TRUE(result.Path.empty());
}

TEST_F(TargetSelectionTest, ARememberedAllyIsNeverAttacked) {
    auto& unit = AddUnit({.cell = {3, 3}});
    auto& ally = AddUnit({.cell = {3, 4}});
    auto& enemy = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 8}});
    // The ally is both remembered and adjacent, so it would win on either ground if the team were
    // not checked. The enemy five cells away has to replace it in the memory.
    unit.ForceCurrentTarget(ally.ObjectIndex());
    auto controller = Controller(unit);
    auto result = controller->SelectEnemy(1, false);
    EXPECT_EQ(result.Target, &enemy);
    EXPECT_EQ(unit.CurrentTargetIndex(), enemy.ObjectIndex());
}

TEST_F(TargetSelectionTest, LowPriorityAndTheBackLineOrdering) {
    auto& unit = AddUnit({.cell = {3, 3}});
    auto& a = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 5}});
    auto& b = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {6, 10}});
    auto& c = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {2, 10}});
    auto controller = Controller(unit);
    // The back line: the largest row difference, then the smallest column difference.
    EXPECT_EQ(*controller->SortTargets({&a, &b, &c}, false), (std::vector<Unit*>{&c, &b, &a}));
    // Nearest first: a at 2 cells, c at 7, b at 8.
    EXPECT_EQ(*controller->SortTargets({&b, &c, &a}, true), (std::vector<Unit*>{&a, &c, &b}));
    // Low-priority units drop out of the list completely as long as one other candidate remains,
    // so only a is left.
    b.AddCombatEffect(Effect("low_priority_target"), false, false);
    c.AddCombatEffect(Effect("low_priority_target"), false, false);
    EXPECT_EQ(*controller->SortTargets({&b, &c, &a}, false), (std::vector<Unit*>{&a}));
    // Now all three have low priority. Nobody is dropped, since that would leave no target, and
    // the usual nearest-first order applies.
    a.AddCombatEffect(Effect("low_priority_target"), false, false);
    EXPECT_EQ(*controller->SortTargets({&b, &a, &c}, true), (std::vector<Unit*>{&a, &c, &b}));
    // An empty list gives no value at all, not an empty order, so callers must check before they
    // dereference the result.
    EXPECT_FALSE(controller->SortTargets({}, true).has_value());

    // A stealthed chooser goes for the back line.
    a.RemoveStealth();
    unit.AddCombatEffect(Effect("stealth"), false, false);
    auto result = controller->SelectTestClosestTarget(1, false);
    EXPECT_EQ(result.Target, &c);
}

TEST_F(TargetSelectionTest, WoundedAllyWithTheMostMissingHealthAndTheUnitItself) {
    auto& unit = AddUnit({.cell = {3, 3}, .health = 1000});
    auto& lightly = AddUnit({.cell = {3, 4}, .health = 1000});
    auto& badly = AddUnit({.cell = {0, 2}, .health = 1000});
    auto& enemy = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 9}});
    auto controller = Controller(unit);
    // Nobody has lost health yet, so there is no wounded ally to choose and the result is
    // negative.
    EXPECT_FALSE(controller->SelectWoundedAlly(3).Result);
    // The damage comes from the enemy so that it goes through the normal path. The tests need only
    // the order of the losses: 10, then 300, then 500.
    auto hit = [&](Unit& target, int damage) {
        auto data =
            UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, false, false, true, false, damage);
        enemy.ApplyDamage(&target, data);
    };
    hit(lightly, 10);
    hit(badly, 300);
    auto result = controller->SelectTarget(Spell(VOSpellTargeting::WoundedAlly, 3), nullptr);
    EXPECT_EQ(result.Target, &badly);
    EXPECT_TRUE(result.ChosenByThreat);
    // The chooser counts among its own wounded allies: with the largest loss it selects itself.
    hit(unit, 500);
    EXPECT_EQ(controller->SelectWoundedAlly(3).Target, &unit);
}

TEST_F(TargetSelectionTest, ClosestEnemyWithinReachAndSelf) {
    auto& unit = AddUnit({.cell = {3, 3}});
    auto& enemy = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 6}});
    auto controller = Controller(unit);
    // The enemy is three cells away. This mode does not offer a walk toward it: a reach of 2 finds
    // nobody, and a reach of 3 finds it.
    EXPECT_FALSE(controller->SelectTarget(Spell(VOSpellTargeting::ClosestEnemy, 2), nullptr).Result);
    auto result = controller->SelectTarget(Spell(VOSpellTargeting::ClosestEnemy, 3), nullptr);
    EXPECT_EQ(result.Target, &enemy);
    EXPECT_EQ(controller->SelectTarget(Spell(VOSpellTargeting::Self, 0), nullptr).Target, &unit);
    // The value 9 is no known targeting mode and must raise an error, not fall back to some
    // default.
    EXPECT_THROW(controller->SelectTarget(Spell(static_cast<VOSpellTargeting>(9), 0), nullptr), std::out_of_range);
}

TEST_F(TargetSelectionTest, AnAreaAnchoredOnTheCasterCutsThePathWhereItCoversTheTarget) {
    auto& unit = AddUnit({.cell = {3, 3}});
    auto& enemy = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 6}});
    AreaSkill line;
    line.rootIsCaster = true;
    // The offsets count from the caster's cell. From {3, 3} they cover {3, 4} and {3, 5} and miss
    // the enemy on {3, 6}; from {3, 4} they cover {3, 5} and {3, 6}. One step is therefore enough,
    // and the path ends there although the reach of 3 was already met.
    line.hexGrid.selectedHexes = {{0, 1}, {0, 2}};
    auto controller = Controller(unit);
    auto result = controller->SelectTarget(Spell(VOSpellTargeting::Enemy, 3), &line);
    ASSERT_TRUE(result.Result);
    EXPECT_EQ(result.Path, (std::vector<CellPosition>{{3, 4}}));
    EXPECT_TRUE(UnitController::TemplateHitsTargetAtPosition(line, {3, 4}, enemy.OccupiedPosition()));

    // The third offset covers {3, 6} from the starting cell, so no step is needed. Success with an
    // empty path means cast from here.
    line.hexGrid.selectedHexes = {{0, 1}, {0, 2}, {0, 3}};
    result = controller->SelectTarget(Spell(VOSpellTargeting::Enemy, 3), &line);
    ASSERT_TRUE(result.Result);
    EXPECT_TRUE(result.Path.empty());
}

TEST_F(TargetSelectionTest, SkillChoiceFollowsPassivesThenFullMana) {
    auto passive = std::make_shared<OnAttackCountActive>("pa_count", 1);
    UnitSource source;
    // The index comes from the fixture's counter, so this hand-built unit cannot clash with one
    // added through AddUnit.
    source.ObjectIndex = nextIndex++;
    source.Passive1 = passive;
    source.AttackSkillTemplate = std::make_shared<TargetSkill>();
    source.UltimateSkillTemplate = std::make_shared<TargetSkill>();
    source.ActiveSkillTemplate = std::make_shared<TargetSkill>();
    source.Data = std::make_shared<UnitData>("hr_p", UnitTeam::TeamPlayer, 100, 10, 10, 0, 100, 1, 0.0f, 0.0f,
                                             std::vector<EffectPtr>{}, std::vector<EffectPtr>{},
                                             std::vector<VOSpellHitType>{}, std::vector<VOSpellHitType>{});
    auto& unit = units->AddUnit(source, false, false);
    auto controller = Controller(unit);
    EXPECT_EQ(controller->SelectSkill(), SkillType::Attack);
    // The bar is full at 100: 99 still gives the basic attack, and one more point gives the
    // ultimate.
    unit.ChangeMana(99);
    EXPECT_EQ(controller->SelectSkill(), SkillType::Attack);
    unit.ChangeMana(1);
    EXPECT_EQ(controller->SelectSkill(), SkillType::Ultimate);
    // The passive is set to a count of 1, so a single completed attack makes it ask for the active
    // skill. That request goes ahead of the full mana bar.
    passive->OnSkillCompleted(SkillType::Attack, *controller, nullptr);
    EXPECT_EQ(controller->SelectSkill(), SkillType::Active);
    // The locks peel the order away from the top: active, then ultimate, then attack. The
    // passive's request and the mana are both still there, so only the locks change the answer.
    controller->activeLocked = true;
    EXPECT_EQ(controller->SelectSkill(), SkillType::Ultimate);
    controller->ultimateLocked = true;
    EXPECT_EQ(controller->SelectSkill(), SkillType::Attack);
}

}  // namespace
