// A level's board and the parts of a round around the fight itself: the enemies' items, the places filled
// before a round, and the time-out that hurries a long round along.
#include "RunFixture.h"

#include "game/combat/effects/AbstractEffect.h"
#include "platform/core/Cancellation.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;

int CountNamed(const platform::GameObject& root, const std::string& name) {
    int count = root.Name() == name && !root.IsDestroyed() ? 1 : 0;
    for (const auto& child : root.Children()) count += CountNamed(*child, name);
    return count;
}

bool HasTimeoutEffect(const Unit& unit) {
    for (const auto& [order, list] : unit.Effects())
        for (const auto& effect : list)
            if (effect->DescKind() == "combat_timeout_effect") return true;
    return false;
}

class LevelRoundTest : public run_test::RunTest {
protected:
    Unit& AddPlayer(CellPosition cell, int stars) {
        auto source = combat->GetUnitSource("hr_knight", stars);
        source->Position = cell;
        combat->AddSourceObject(source);
        return manager->AddUnit(*source, false, false);
    }
};

TEST_F(LevelRoundTest, AnEnemyCarriesTheItemsOfItsLayoutAndTheyFlyInBeforeTheBoardIsReady) {
    // Map 1, level 2: "[2;1;en_wolf][4;1;en_wolf;armor]".
    StartRun(0);
    combat->NextLevel();
    if (!platform::SceneManager::IsRegistered(CombatScene::Name)) CombatScene::Register();
    auto load = platform::SceneManager::LoadSceneAsync(CombatScene::Name);
    RunUntil([&] { return load.IsCompleted(); });
    scene = &Combat::Instance();
    manager = &CombatManager::Instance();
    auto init = scene->Init(nullptr);
    RunUntil([&] { return init.IsCompleted(); });
    auto play = scene->Play(nullptr);
    const auto& arenaObject = ArenaManager::Instance().GetGameObject();
    EXPECT_EQ(CountNamed(arenaObject, "EnemyBuffFlight"), 1);
    EXPECT_FALSE(play.IsCompleted());
    RunUntil([&] { return play.IsCompleted(); });
    play.Result();
    RunFrames(1, 0.05);
    EXPECT_EQ(CountNamed(arenaObject, "EnemyBuffFlight"), 0);

    ASSERT_EQ(manager->EnemyBuffs().size(), 1u);
    const auto& item = manager->EnemyBuffs()[0];
    EXPECT_EQ(item->Data->GetBuffType(), BuffType::Armor);
    EXPECT_EQ(item->Data->GetBuffRarity(), BuffRarity::Common);
    EXPECT_EQ(item->Position, (CellPosition{4, 6}));
    auto* carrier = dynamic_cast<Unit*>(UnitManager::Instance().GetObject({4, 6}));
    ASSERT_NE(carrier, nullptr);
    ASSERT_EQ(carrier->Data()->Buffs().size(), 1u);
    EXPECT_EQ(carrier->Data()->Buffs()[0], item->Data);
    // Enemies are rebuilt from the layout each time; the run store keeps only the player's board.
    EXPECT_TRUE(combat->SourceObjects().empty());
}

TEST_F(LevelRoundTest, FreePlacesAreFilledFromTheBenchStrongestFirstOnTheBoardOnly) {
    StartRun(0);
    LoadScene();
    AddPlayer({0, 2}, 1);
    auto& one = AddPlayer({0, 0}, 1);
    auto& three = AddPlayer({0, 1}, 3);
    auto& two = AddPlayer({1, 0}, 2);
    manager->FillPlacementUnits();
    const auto& arena = ArenaManager::Instance();
    EXPECT_TRUE(arena.IsPlacementPosition(three.OccupiedPosition()));
    EXPECT_TRUE(arena.IsPlacementPosition(two.OccupiedPosition()));
    EXPECT_TRUE(arena.IsSpawnPosition(one.OccupiedPosition()));
    // The saved board keeps them on the bench, where the next build puts them again.
    EXPECT_EQ(manager->GetUnitsInPlacementCount(), 1);

    // With the limit reached by the saved board nothing moves and nothing is drawn.
    AddPlayer({2, 2}, 1);
    AddPlayer({3, 2}, 1);
    platform::Random copy = manager->Random;
    manager->FillPlacementUnits();
    EXPECT_TRUE(arena.IsSpawnPosition(one.OccupiedPosition()));
    EXPECT_EQ(manager->Random.NextUInt64(), copy.NextUInt64());
}

TEST_F(LevelRoundTest, TheTimeOutStrengthensEveryUnitOfTheRoundOnceAfterTwoMinutes) {
    StartRun(0);
    LoadScene();
    std::vector<Unit*> units = UnitManager::Instance().GetUnits();
    ASSERT_FALSE(units.empty());

    // A round that ends early never adds the effect.
    platform::CancellationTokenSource early;
    auto stopped = manager->RunTimeoutHandler(early.Token());
    RunFrames(50, 0.05);
    early.Cancel();
    RunFrames(2, 0.05);
    EXPECT_TRUE(stopped.IsCompleted());
    for (Unit* unit : units) EXPECT_FALSE(HasTimeoutEffect(*unit));

    platform::CancellationTokenSource round;
    const auto start = scene->GameTickCounter();
    auto running = manager->RunTimeoutHandler(round.Token());
    RunUntil([&] { return running.IsCompleted(); });
    const auto ticks = scene->GameTickCounter() - start;
    EXPECT_GE(ticks, 1199u);
    EXPECT_LE(ticks, 1201u);
    for (Unit* unit : units) EXPECT_TRUE(HasTimeoutEffect(*unit));
    int lines = 0;
    for (const auto& line : testing_support::LogGuard::Instance().Lines(platform::LogLevel::Info))
        if (line.find("RunTimeoutHandler: combat timeout, applying timeout effects") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

}  // namespace
