/*
 * Pins the hexagonal board mathematics, the path search, its heap and the table of move
 * reservations to fixed expected values. Cells are column and row pairs in which odd columns sit
 * half a cell further along z, while directions, turns and distances use the axial or cube form of
 * the same cell. The path tests share a fixture that builds real cells and hands them to the
 * search through a lookup callback, so a test can occupy or block cells before it searches.
 */
#include "game/combat/board/Hexagonal.h"

#include "game/combat/board/HexAStar.h"
#include "game/combat/board/HexagonalCell.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

#include <map>
#include <optional>
#include <vector>

namespace {

using Game::CellPosition;
using Game::CubePosition;
using Game::Hexagonal;
using Cells = std::vector<CellPosition>;

TEST(Hexagonal, PlacesCellsInLocalSpace) {
    // A column adds 1.5 to x and a row adds the square root of 3 to z, with half a row more in odd
    // columns: {3, 2} gives x = 3 * 1.5 = 4.5 and z = 2.5 * 1.7320508 = 4.330127.
    const std::pair<CellPosition, glm::vec3> cases[] = {
        {{1, 0}, {1.5f, 0.0f, 0.8660254f}}, {{2, 3}, {3.0f, 0.0f, 5.196152f}}, {{3, 2}, {4.5f, 0.0f, 4.330127f}}};
    for (const auto& [cell, expected] : cases) {
        const glm::vec3 local = Hexagonal::ConvertToLocalPosition(cell);
        EXPECT_FLOAT_EQ(local.x, expected.x);
        EXPECT_FLOAT_EQ(local.z, expected.z);
    }
}

TEST(Hexagonal, FindsTheCellUnderAPointAndRoundsHalvesToEven) {
    EXPECT_EQ(Hexagonal::WorldToLocal({0.75f, 0.0f, 0.0f}), CellPosition(0, 0));
    // The round trip includes a ring one cell wide outside the 7 by 12 board, so negative columns
    // and rows must convert back as well.
    for (int x = -1; x < 8; ++x)
        for (int y = -1; y < 13; ++y)
            EXPECT_EQ(Hexagonal::WorldToLocal(Hexagonal::ConvertToLocalPosition({x, y})), CellPosition(x, y))
                << x << "," << y;
}

TEST(Hexagonal, NeighboursFollowTheColumnParityTables) {
    // Only the side columns depend on parity: an even column touches rows y - 1 and y beside it,
    // an odd one rows y and y + 1. The order counts too, since the vectors are compared element by
    // element.
    const Cells even{{2, 3}, {3, 2}, {3, 1}, {2, 1}, {1, 1}, {1, 2}};
    const Cells odd{{3, 3}, {4, 3}, {4, 2}, {3, 1}, {2, 2}, {2, 3}};
    EXPECT_EQ(Game::HexAStar::GetNeighbors({2, 2}, {7, 12}), even);
    EXPECT_EQ(Game::HexAStar::GetNeighbors({3, 2}, {7, 12}), odd);
    for (const auto& n : even) EXPECT_EQ(Hexagonal::HexDistance({2, 2}, n), 1);
    for (const auto& n : odd) EXPECT_EQ(Hexagonal::HexDistance({3, 2}, n), 1);
    EXPECT_EQ(Game::HexAStar::GetNeighbors({0, 0}, {7, 12}), (Cells{{0, 1}, {1, 0}}));
}

TEST(Hexagonal, DistancesAndDirections) {
    // In axial form {2, 3} is (2, 3 - 1) = (2, 2), and the distance is the largest of 2, 2 and 2 +
    // 2, which is 4.
    EXPECT_EQ(Hexagonal::HexDistance({0, 0}, {2, 3}), 4);
    EXPECT_EQ(Hexagonal::HexDistance({0, 0}, {6, 11}), 14);
    EXPECT_EQ(Hexagonal::HexDistance({4, 4}, {4, 4}), 0);
    EXPECT_FLOAT_EQ(Hexagonal::HeuristicDistance({0, 0}, {2, 3}), 4.0f);
    const auto axial = [](CellPosition c) { return Hexagonal::OddQ_ToAxial(c); };
    EXPECT_EQ(Hexagonal::GetDirectionIndexAxialQ(axial({3, 2}), axial({3, 6})), 0);
    EXPECT_EQ(Hexagonal::GetDirectionIndexAxialQ(axial({3, 5}), axial({3, 2})), 3);
    // The axial step is (2, -1), midway between direction 4, (1, -1), and direction 5, (1, 0), so
    // this pins how a tie is settled.
    EXPECT_EQ(Hexagonal::GetDirectionIndexAxialQ(axial({3, 2}), axial({5, 2})), 4);
    EXPECT_EQ(Hexagonal::GetDirectionIndexAxialQ(axial({3, 2}), axial({3, 2})), 0);
    // Negative columns shift towards minus infinity.
    EXPECT_EQ(Hexagonal::OddQ_ToAxial({-1, 0}), CellPosition(-1, 1));
    EXPECT_EQ(Hexagonal::Axial_ToOddQ(Hexagonal::OddQ_ToAxial({-3, 4})), CellPosition(-3, 4));
}

TEST(Hexagonal, TurnsCubesAndFootprints) {
    // One step turns (x, y, z) into (-y, -z, -x). Six steps are a full turn, which is why -1 and 5
    // agree below.
    EXPECT_EQ(Hexagonal::RotateCubeCW({1, 2, -3}, 1), CubePosition(-2, 3, -1));
    EXPECT_EQ(Hexagonal::RotateCubeCW({1, 2, -3}, 3), CubePosition(-1, -2, 3));
    EXPECT_EQ(Hexagonal::RotateCubeCW({1, 2, -3}, -1), CubePosition(3, -1, -2));
    EXPECT_EQ(Hexagonal::RotateCubeCW({1, 2, -3}, 5), CubePosition(3, -1, -2));
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Hexagonal::RotateCubeCW(Hexagonal::CubeDirs[0], k), Hexagonal::CubeDirs[k]);

    // The offsets are axial and written for direction 0. After turning, they are placed on the
    // first cell when the last argument is true and on the target when it is false.
    EXPECT_EQ(Hexagonal::RotateOffsetsTowardTarget({{0, 0}, {0, 1}}, {3, 2}, {3, 6}, true), (Cells{{3, 2}, {3, 3}}));
    EXPECT_EQ(Hexagonal::RotateOffsetsTowardTarget({{0, 0}, {0, 1}}, {3, 5}, {3, 2}, true), (Cells{{3, 5}, {3, 4}}));
    // Direction 4 turns (0, 1) into (1, -1). Added to the target, axial (5, 0), that gives (6,
    // -1), which is cell {6, 2}.
    EXPECT_EQ(Hexagonal::RotateOffsetsTowardTarget({{0, 0}, {0, 1}, {1, 0}, {-1, 1}}, {3, 2}, {5, 2}, false),
              (Cells{{5, 2}, {6, 2}, {5, 1}, {6, 3}}));
}

// A 7 by 12 board of cells with some of them blocked.
class HexAStarTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& root = platform::GameObject::Create("Board");
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 7; ++x) {
                auto& cell = platform::GameObject::Create("cell", root).AddComponent<Game::HexagonalCell>();
                cell.Init({x, y});
                cells[{x, y}] = &cell;
            }
    }
    // An empty optional means that no path exists, while a present but empty list means that there
    // is nothing to walk. Cells missing from the map reach the search as null.
    std::optional<Cells> Find(CellPosition start, CellPosition goal, int reach) {
        return Game::HexAStar::FindPath(start, goal, reach,
                                        [this](CellPosition c) -> Game::HexagonalCell* {
                                            auto it = cells.find({c.x, c.y});
                                            return it == cells.end() ? nullptr : it->second;
                                        },
                                        {7, 12});
    }
    std::map<std::pair<int, int>, Game::HexagonalCell*> cells;
};

struct PathCase {
    CellPosition start;
    CellPosition goal;
    int reach;
    Cells path;
};

TEST_F(HexAStarTest, ChoosesTheSamePathsOnAnEmptyBoard) {
    // The path leaves out the start and also the cell that comes within reach: for goal {3, 9} and
    // reach 1 that cell is {3, 8}, so the list ends at {3, 7}. The exact lists also fix the choice
    // among equally short paths.
    const PathCase cases[] = {
        {{3, 2}, {3, 9}, 1, {{3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}}},
        {{3, 2}, {3, 9}, 0, {{3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}, {3, 8}}},
        {{3, 2}, {3, 9}, 3, {{3, 3}, {3, 4}, {3, 5}}},
        {{0, 2}, {6, 11}, 1, {{0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {1, 8}, {2, 9}, {3, 9}, {4, 10}}},
        {{3, 2}, {3, 3}, 1, {}},
        {{3, 2}, {3, 4}, 1, {}},
        {{3, 2}, {3, 2}, 0, {}},
    };
    for (const auto& c : cases) {
        auto path = Find(c.start, c.goal, c.reach);
        ASSERT_TRUE(path.has_value()) << c.goal.x << "," << c.goal.y << " reach " << c.reach;
        EXPECT_EQ(*path, c.path) << c.start.x << "," << c.start.y << " to " << c.goal.x << "," << c.goal.y;
    }
}

TEST_F(HexAStarTest, EntersAnOccupiedGoalButNotOtherBlockedCells) {
    cells[{3, 9}]->SetOccupied(true);
    EXPECT_EQ(*Find({3, 2}, {3, 9}, 0), (Cells{{3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}, {3, 8}}));
    // A wall across column 3 makes the search go round it.
    cells[{3, 5}]->SetBlocked(true);
    auto around = Find({3, 2}, {3, 9}, 1);
    ASSERT_TRUE(around.has_value());
    for (const auto& cell : *around) EXPECT_FALSE(cell == CellPosition(3, 5));

    // With reach 1 the search has to enter a neighbour of the goal, so blocking all six leaves no
    // path, although a returned list would have ended before them.
    for (const auto& n : Game::HexAStar::GetNeighbors({3, 9}, {7, 12})) cells[{n.x, n.y}]->SetBlocked(true);
    EXPECT_FALSE(Find({3, 2}, {3, 9}, 1).has_value());
}

TEST_F(HexAStarTest, RefusesCellsOffTheBoard) {
    EXPECT_FALSE(Find({-1, 0}, {3, 3}, 0).has_value());
    EXPECT_FALSE(Find({3, 3}, {7, 0}, 0).has_value());
}

TEST(HexAStarHeap, OrdersByCostThenNearnessAndKeepsEqualItemsInPlace) {
    Game::HexAStar::MinHeap heap;
    // The first number is the cost and the second breaks ties. {2, 0} and {3, 0} match in both, so
    // they must leave in the order they entered.
    heap.Enqueue({0, 0}, 5.0f, 1.0f);
    heap.Enqueue({1, 0}, 4.0f, 3.0f);
    heap.Enqueue({2, 0}, 4.0f, 2.0f);
    heap.Enqueue({3, 0}, 4.0f, 2.0f);
    Cells order;
    while (heap.Count() > 0) order.push_back(heap.Dequeue());
    EXPECT_EQ(order, (Cells{{2, 0}, {3, 0}, {1, 0}, {0, 0}}));
}

}  // namespace

#include "game/combat/board/ReservationTable.h"

namespace {

TEST(ReservationTable, ClaimsCellsAndStepsForTheNextTickAndForgetsThemEachFrame) {
    auto& table = Game::ReservationTable::Instance();
    // The table is a shared instance, so the tick is compared with its value at the start and not
    // with zero.
    const int tick = table.CurrentTick();
    EXPECT_TRUE(table.TryReserveMove(1, {3, 3}, {3, 4}));
    EXPECT_FALSE(table.TryReserveMove(2, {2, 4}, {3, 4}));  // the cell is taken
    // No agent has claimed {3, 3} as a destination, so this refusal comes from the reversed step
    // alone: two agents may not swap cells in one tick.
    EXPECT_FALSE(table.TryReserveMove(2, {3, 4}, {3, 3}));  // the opposite step is taken
    EXPECT_TRUE(table.TryReserveMove(1, {3, 3}, {3, 4}));   // an agent may renew its own claim
    table.AdvanceTick(0.016f);
    EXPECT_EQ(table.CurrentTick(), tick + 1);
    EXPECT_TRUE(table.TryReserveMove(2, {2, 4}, {3, 4}));
}

}  // namespace
