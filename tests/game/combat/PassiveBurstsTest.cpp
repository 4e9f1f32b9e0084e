/*
 * Checks area skills that a passive sets off when its unit dies or kills. Each test builds a unit
 * carrying the passive and a burst template, calls the passive's hook directly and reads the
 * health of nearby enemies straight afterwards. The burst's damage comes from a spell in a shared
 * configuration list, matched to the template by kind, so tests clear that list where leftovers
 * would matter.
 */
#include "CombatFixture.h"

#include "game/combat/passives/UnitPassives.h"
#include "game/combat/skills/AbstractSkill.h"
#include "game/combat/skills/SkillActions.h"
#include "game/config/SpellRecords.h"

namespace {

using namespace Game;
using combat_test::CombatFixture;

class PassiveBurstsTest : public CombatFixture {
protected:
    Unit& Bomber(std::shared_ptr<AbstractUnitPassive> passive, bool withSpell) {
        auto burst = std::make_shared<AreaSkill>();
        burst->kind = "burst";
        burst->skillAnimation = UnitSkillAnimation::None;
        // The cell in front of the anchor as well as the anchor itself.
        burst->hexGrid.selectedHexes = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, -1}, {-1, 1}};
        if (withSpell) {
            auto spell = std::make_shared<VOCombatPlayerSpell>();
            // The kind has to equal the template's kind above, since that name links the burst to
            // its actions and damage.
            spell->Kind = "burst";
            spell->Level = 1;
            auto action = std::make_shared<VOCombatSpellAction>();
            action->Action = SpellAction::TargetPhysicalDamage;
            action->ActionValue = std::make_shared<DamageSkillData>(100);
            spell->Actions.push_back(action);
            Conf::CombatEnemySpells.push_back(spell);
        }
        UnitSource source;
        source.ObjectIndex = nextIndex++;
        source.Position = {3, 4};
        source.Passive1 = std::move(passive);
        source.ActiveSkillTemplate = burst;
        source.Data = std::make_shared<UnitData>("hr_test", UnitTeam::TeamPlayer, 1000, 100, 100, 0, 100, 1, 0.0f, 0.0f,
                                                 std::vector<EffectPtr>{}, std::vector<EffectPtr>{},
                                                 std::vector<VOSpellHitType>{}, std::vector<VOSpellHitType>{});
        return units->AddUnit(source, false, false);
    }
};

TEST_F(PassiveBurstsTest, DeathBurstNeedsAFullManaBarAndHitsAroundTheUnit) {
    // 99 is one short of the bar of 100 and must do nothing, while 100 must burst. The board and
    // the spell list are rebuilt for each value, so the second run cannot profit from the first.
    for (int mana : {99, 100}) {
        SCOPED_TRACE(mana);
        Conf::CombatEnemySpells.clear();
        units->Clear();
        RunFrames(1, 0.0);
        auto& bomber = Bomber(std::make_shared<OnDeathFullManaActive>("on_death_full_mana_active"), true);
        auto& enemy = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 5}, .health = 10000});
        bomber.ChangeMana(mana);
        bomber.Passive1()->OnDeathCastActive(bomber, bomber.AreaActiveTemplate());
        // One comparison covers both runs: the enemy must have lost health exactly when the mana
        // was 100.
        EXPECT_EQ(enemy.Balance().Health() < 10000, mana == 100);
        RunFrames(2, 0.1);
    }
}

TEST_F(PassiveBurstsTest, KillBurstHitsAroundTheKilledUnit) {
    auto& bomber = Bomber(std::make_shared<OnKillActive>("on_kill_active"), true);
    auto& killed = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {0, 9}});
    auto& near = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {0, 10}, .health = 10000});
    // This unit stands next to the bomber at {3, 4} but five steps from the killed unit at {0, 9}.
    // It would be hit if the burst were centred on the bomber, so its full health proves the
    // anchor.
    auto& far = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 5}, .health = 10000});
    bomber.Passive1()->OnKillCastActive(bomber, killed, bomber.AreaActiveTemplate());
    EXPECT_LT(near.Balance().Health(), 10000);
    EXPECT_EQ(far.Balance().Health(), 10000);
}

TEST_F(PassiveBurstsTest, ABurstWithoutItsSpellIsLoggedAndSkipped) {
    Conf::CombatEnemySpells.clear();  // the spells of the bursts before
    auto& bomber = Bomber(std::make_shared<OnKillActive>("on_kill_active"), false);
    auto& killed = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 5}});
    // The expected message is registered before the call that logs it, and it names both the unit
    // and the burst kind.
    testing_support::ExpectLoggedError("OnKillActive.OnKillCastActive: Skill Config not found for hr_test burst");
    EXPECT_NO_THROW(bomber.Passive1()->OnKillCastActive(bomber, killed, bomber.AreaActiveTemplate()));
}

}  // namespace
