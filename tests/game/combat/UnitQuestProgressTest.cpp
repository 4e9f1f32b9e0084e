// What the fight reports to the daily quests: hits by kind, kills with the killed kind, stuns on
// enemies, heals that ask to count, and nothing for the other side.
#include "../state/StateFixture.h"

#include "game/combat/board/ArenaManager.h"
#include "game/combat/effects/EffectFactory.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/QuestRecords.h"
#include "platform/assets/AssetCatalogue.h"

namespace {

using namespace Game;

class UnitQuestProgressTest : public state_tests::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        LoadAllTables();
        allStores = true;
        StartGame();
        FinishTutorials();
        castle->SetCombat(false, false);
        for (const std::string kind : {"stun", "physical_dot_poison"}) {
            auto row = std::make_shared<VOCombatEffect>();
            row->Kind = kind;
            row->Category = EffectCategory::Negative;
            Conf::CombatEffects.push_back(row);
        }
        auto& root = platform::GameObject::Create("Combat");
        run = &root.AddComponent<Combat>();
        manager = &root.AddComponent<CombatManager>();
        platform::AssetCatalogue::SetRoot(EV_SOURCE_ASSETS);
        auto& arena = platform::GameObject::Create("Arena").AddComponent<ArenaManager>();
        arena.Init();
        arena.InitArena(RegionBiome::ForestAdventures);
        units = &platform::GameObject::Create("Units").AddComponent<UnitManager>();
        units->Init();
        run->StartGameplayLoop();
        run->SetPlacementMode(false);
        manager->SetPlaying(true);
    }

    Unit& AddUnit(const std::string& kind, UnitTeam team, int health, CellPosition cell) {
        UnitSource source;
        source.ObjectIndex = nextIndex++;
        source.Position = cell;
        source.Data = std::make_shared<UnitData>(kind, team, health, 100, 100, 0, 100, 1, 0.0f, 0.0f,
                                                 std::vector<EffectPtr>{}, std::vector<EffectPtr>{},
                                                 std::vector<VOSpellHitType>{}, std::vector<VOSpellHitType>{});
        return units->AddUnit(source, false, false);
    }
    int Weekly(DailyQuestTask task, const std::optional<std::string>& kind = std::nullopt) {
        for (const auto& quest : quests->WeeklyQuests())
            if (quest.QuestData->Task == task && quest.QuestData->Kind == kind) return quest.TaskCount;
        throw std::logic_error("no weekly quest of that task");
    }
    static UnitDamageData Hit(DamageScaling scaling, int damage, bool critical = false) {
        return UnitDamageData::Create(scaling, VOSpellHitType::None, true, critical, false, false, damage);
    }

    Combat* run = nullptr;
    CombatManager* manager = nullptr;
    UnitManager* units = nullptr;
    int nextIndex = 1;
};

TEST_F(UnitQuestProgressTest, HitsOnEnemiesCountByKindAndAKillCountsItsKind) {
    auto& hero = AddUnit("hr_knight", UnitTeam::TeamPlayer, 1000, {3, 3});
    auto& goblin = AddUnit("en_goblin", UnitTeam::TeamEnemy, 3, {3, 6});
    auto& wolf = AddUnit("en_wolf", UnitTeam::TeamEnemy, 1000, {4, 6});
    auto magic = Hit(DamageScaling::Magical, 2);
    hero.ApplyDamage(&wolf, magic);
    EXPECT_EQ(Weekly(DailyQuestTask::CombatPhysicalDamage), 0);
    auto physical = Hit(DamageScaling::Physical, 2);
    hero.ApplyDamage(&wolf, physical);
    EXPECT_EQ(Weekly(DailyQuestTask::CombatPhysicalDamage), 2);
    auto poison = Hit(DamageScaling::Physical, 1);
    poison.IsDot = true;
    poison.DotType = DOTType::Poison;
    poison.IsDirectHit = false;
    hero.ApplyDamage(&wolf, poison);
    EXPECT_EQ(Weekly(DailyQuestTask::CombatPhysicalDamage), 2);  // damage over time is not a plain hit

    auto kill = Hit(DamageScaling::Physical, 50);
    hero.ApplyDamage(&goblin, kill);
    ASSERT_TRUE(kill.IsKill);
    EXPECT_EQ(Weekly(DailyQuestTask::CombatEnemiesKilled), 1);
    EXPECT_EQ(Weekly(DailyQuestTask::CombatKill, "en_goblin"), 1);
    EXPECT_EQ(Weekly(DailyQuestTask::CombatKill, "en_troll_boss"), 0);

    EXPECT_EQ(Weekly(DailyQuestTask::CombatPhysicalDamage), 2 + 3);  // the killing hit's damage applied
    // The enemy's hits on the player's heroes count nothing of these.
    auto back = Hit(DamageScaling::Physical, 2);
    wolf.ApplyDamage(&hero, back);
    EXPECT_EQ(Weekly(DailyQuestTask::CombatPhysicalDamage), 5);
}

TEST_F(UnitQuestProgressTest, CountedHealsOnHeroesProgress) {
    auto& hero = AddUnit("hr_knight", UnitTeam::TeamPlayer, 1000, {3, 3});
    auto& wolf = AddUnit("en_wolf", UnitTeam::TeamEnemy, 1000, {4, 6});
    auto wound = Hit(DamageScaling::Physical, 300);
    wolf.ApplyDamage(&hero, wound);
    hero.Heal(100, false, false, false);
    EXPECT_EQ(Weekly(DailyQuestTask::CombatHeal), 0);
    hero.Heal(120, false, true, false);
    EXPECT_EQ(Weekly(DailyQuestTask::CombatHeal), 120);
    hero.Heal(400, false, true, false);  // only the missing health counts
    EXPECT_EQ(Weekly(DailyQuestTask::CombatHeal), 200);
    wolf.Heal(50, false, true, false);
    EXPECT_EQ(Weekly(DailyQuestTask::CombatHeal), 200);
}

}  // namespace
