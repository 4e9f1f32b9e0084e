#include "CombatFixture.h"

#include "game/combat/board/HexagonalCell.h"

namespace {

using namespace Game;
using combat_test::CombatFixture;

class ArenaBoardTest : public CombatFixture {};

TEST_F(ArenaBoardTest, RowRolesAndBounds) {
    struct Case {
        CellPosition cell;
        bool spawn, placement, enemy;
    };
    const Case cases[] = {
        {{0, 0}, true, false, false},  {{6, 1}, true, false, false},   {{3, 2}, false, true, false},
        {{3, 4}, false, true, false},  {{3, 5}, false, false, true},   {{6, 11}, false, false, true},
        {{7, 3}, false, false, false}, {{3, 12}, false, false, false}, {{-1, 0}, false, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(arena->IsSpawnPosition(c.cell), c.spawn) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(arena->IsPlacementPosition(c.cell), c.placement) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(arena->IsEnemyPosition(c.cell), c.enemy) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(arena->GetCellAt(c.cell) != nullptr, c.spawn || c.placement || c.enemy);
    }
    EXPECT_TRUE(ArenaManager::IsSpawnPos({9, -3}));
    EXPECT_TRUE(ArenaManager::IsPlacementPos({9, 4}));
}

TEST_F(ArenaBoardTest, FreeCellsAreFoundAndAFullPlacementAreaDrawsNothing) {
    EXPECT_TRUE(arena->HasFreeSpawnPosition());
    manager->Random.Reseed(7);
    platform::Random replay(7);
    CellPosition cell;
    ASSERT_TRUE(arena->TryGetFreePlacementPosition(cell));
    const int expected = replay.Next(0, 21);
    EXPECT_EQ(cell, (CellPosition{expected % 7, 2 + expected / 7}));
    for (HexagonalCell* each : arena->ArenaCells()) each->SetOccupied(true);
    EXPECT_FALSE(arena->HasFreeSpawnPosition());
    manager->Random.Reseed(7);
    replay.Reseed(7);
    EXPECT_FALSE(arena->TryGetFreePlacementPosition(cell));
    EXPECT_EQ(cell, (CellPosition{0, 0}));
    EXPECT_EQ(manager->Random.Next(), replay.Next());
}

}  // namespace
