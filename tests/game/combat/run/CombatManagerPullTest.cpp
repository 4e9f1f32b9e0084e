// Pulling heroes onto the bench, buying board places, selling heroes back and sorting the bench.
#include "BoardFixture.h"

#include "game/config/References.h"

#include <set>

namespace {

using namespace Game;
using board_test::BoardFixture;

// Drives the bench and the purse: pulling heroes for coins, buying board places, selling, sorting,
// and clearing away a dead enemy. Heroes fill the two bench rows from column 0 upwards and items
// from column 6 downwards, so both compete for the same fourteen cells. Coins, the run store, the
// registry and the cells' occupancy change together, and the tests check that a refused action
// leaves them alone.
class PullTest : public BoardFixture {};

TEST_F(PullTest, APullOnAFullBenchFailsWithoutPaying) {
    for (int column = 0; column < 7; ++column)
        for (int row = 0; row < 2; ++row) Item(BuffType::Sword, BuffRarity::Common, {column, row});
    SetCoins(10);
    const auto sources = combat->SourceObjects().size();
    // Ten coins cover the price of three, so only the full bench can stop this pull; items block
    // it just as heroes would. The exception is caught by hand because its message is checked too.
    try {
        manager->AddPlayerUnit();
        ADD_FAILURE() << "a pull on a full bench went through";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "No position for unit");
    }
    EXPECT_EQ(combat->Coins(), 10);
    EXPECT_EQ(combat->SourceObjects().size(), sources);
    EXPECT_TRUE(registry->GetPlayerUnits().empty());
}

TEST_F(PullTest, PullsPayThreeEachAndFillTheBenchFromTheLeftWhileCoinsLast) {
    SetCoins(10);
    manager->AddPlayerUnit();
    // The first hero of an empty board is a front-line one: the squad's warrior or paladin.
    ASSERT_EQ(registry->GetPlayerUnits().size(), 1u);
    const std::string first = registry->GetPlayerUnits()[0]->Data()->Kind();
    EXPECT_TRUE(first == "hr_knight" || first == "hr_knight_holy") << first;
    manager->AddPlayerUnit();
    manager->AddPlayerUnit();
    // Three pulls cost 9 of the 10 coins. The one left cannot pay for a fourth, which returns
    // quietly, unlike the pull on a full bench, which throws.
    EXPECT_EQ(combat->Coins(), 1);
    manager->AddPlayerUnit();  // too few coins: nothing happens
    EXPECT_EQ(combat->Coins(), 1);

    std::vector<CellPosition> cells;
    for (Unit* unit : registry->GetPlayerUnits()) {
        cells.push_back(unit->Position());
        EXPECT_EQ(unit->Data()->Stars(), 1);
        EXPECT_TRUE(arena->GetCellAt(unit->Position())->Occupied());
        ASSERT_NE(SourceAt(unit->Position()), nullptr);
        EXPECT_EQ(SourceAt(unit->Position())->ObjectIndex, unit->ObjectIndex());
    }
    // Both rows of a column fill before the next column starts.
    EXPECT_EQ(cells, (std::vector<CellPosition>{{0, 0}, {0, 1}, {1, 0}}));
}

TEST_F(PullTest, LaterPullsDrawFromTheWholeSquad) {
    SetCoins(300);
    std::set<std::string> kinds;
    // Fourteen pulls exactly fill the bench; one more would throw.
    for (int i = 0; i < 14; ++i) manager->AddPlayerUnit();
    for (Unit* unit : registry->GetPlayerUnits()) kinds.insert(unit->Data()->Kind());
    // The set drops repeats, so equality means that each of the three kinds came up at least once
    // and no other kind did.
    EXPECT_EQ(kinds, (std::set<std::string>{"hr_knight", "hr_nerida", "hr_knight_holy"}));
    EXPECT_FALSE(arena->HasFreeSpawnPosition());
}

TEST_F(PullTest, ItemsTakeTheBenchFromTheRightAndUnitsFromTheLeft) {
    CellPosition cell;
    ASSERT_TRUE(manager->SelectSpawnPosition(false, cell));
    EXPECT_EQ(cell, CellPosition(6, 0));
    Item(BuffType::Bow, BuffRarity::Common, {6, 0});
    ASSERT_TRUE(manager->SelectSpawnPosition(false, cell));
    EXPECT_EQ(cell, CellPosition(6, 1));
    Hero("hr_knight", {0, 0});
    ASSERT_TRUE(manager->SelectSpawnPosition(true, cell));
    EXPECT_EQ(cell, CellPosition(0, 1));
}

TEST_F(PullTest, ABoardPlaceCostsItsPriceAndCountsAgainstThePlacedHeroes) {
    SetCoins(20);
    Hero("hr_knight", {1, 2});
    Hero("hr_nerida", {2, 2});
    Hero("hr_knight", {0, 0});
    // The knight on (0, 0) is on the bench and does not count.
    EXPECT_EQ(manager->GetUnitsInPlacementCount(), 2);
    Hero("hr_nerida", {3, 3});
    EXPECT_FALSE(manager->CanAddUnitToPlacement());
    // Three heroes are placed and no fourth fits. The purchase raises the limit to 4 and takes 20
    // - 15 = 5 coins.
    manager->BuyPlacementLimit();
    EXPECT_EQ(combat->PlacementLimit(), 4);
    EXPECT_EQ(combat->Coins(), 15);
    EXPECT_TRUE(manager->CanAddUnitToPlacement());
}

TEST_F(PullTest, SaleAloneAndSaleOfTheKindPayTwoToThePowerOfTheStars) {
    auto& placed = Hero("hr_knight", {1, 2}, 2);
    auto& otherPlaced = Hero("hr_knight", {2, 2}, 3);
    Hero("hr_knight", {0, 0}, 1);
    Hero("hr_knight", {0, 1}, 2);
    auto& mage = Hero("hr_nerida", {1, 0}, 3);
    EXPECT_EQ(manager->CalcSellCost(mage, false), 8);
    // The hero itself brings 2^2 = 4, and the bench knights of one and two stars bring 2 and 4.
    // The other placed knight, worth 8, is left out, since a sale of the kind takes only bench
    // heroes along.
    EXPECT_EQ(manager->CalcSellCost(placed, true), 4 + 2 + 4);

    SetCoins(0);
    // Kept to show later that the knight on (2, 2) is still the same object, not one rebuilt in
    // its place.
    const int otherIndex = otherPlaced.ObjectIndex();
    manager->SellUnit(placed, true);
    EXPECT_EQ(combat->Coins(), 10);
    // Only the other placed knight and the mage are left, on the board and in the run store.
    std::vector<CellPosition> left;
    for (const auto& source : combat->SourceObjects()) left.push_back(source->Position);
    EXPECT_EQ(left, (std::vector<CellPosition>{{2, 2}, {1, 0}}));
    EXPECT_EQ(registry->GetPlayerUnits().size(), 2u);
    EXPECT_EQ(ObjectAt<Unit>({2, 2})->ObjectIndex(), otherIndex);
    EXPECT_FALSE(arena->GetCellAt({1, 2})->Occupied());
    EXPECT_FALSE(arena->GetCellAt({0, 0})->Occupied());
}

TEST_F(PullTest, ASoldHeroPutsItsItemsOnTheBenchAndTheOverflowIntoTheDropBuffer) {
    // The bench has room for two items only.
    for (int column = 0; column < 6; ++column)
        for (int row = 0; row < 2; ++row) Hero("hr_nerida", {column, row});
    auto& knight = Hero("hr_knight", {3, 3}, 3);
    for (auto type : {BuffType::Sword, BuffType::Armor, BuffType::Bow}) {
        Item(type, BuffRarity::Common, {6, 0});
        manager->EquipSourceObject({3, 3}, {6, 0});
        // Frees (6, 0) for the next item of the loop, and in the end for the items that come back
        // from the sale.
        manager->RemoveBuff(*ObjectAt<Buff>({6, 0}));
    }
    ASSERT_EQ(knight.Data()->Buffs().size(), 3u);
    SetCoins(0);
    // The items return in the order they were worn: the sword to (6, 0), the armor to (6, 1), and
    // the bow, with no cell left, to the drop buffer. The three stars still pay 2^3 = 8.
    manager->SellUnit(knight, false);
    EXPECT_EQ(combat->Coins(), 8);
    ASSERT_NE(ObjectAt<Buff>({6, 0}), nullptr);
    ASSERT_NE(ObjectAt<Buff>({6, 1}), nullptr);
    EXPECT_EQ(ObjectAt<Buff>({6, 0})->Data()->GetBuffType(), BuffType::Sword);
    EXPECT_EQ(ObjectAt<Buff>({6, 1})->Data()->GetBuffType(), BuffType::Armor);
    ASSERT_EQ(combat->DropBuffer().size(), 1u);
    EXPECT_EQ(combat->DropBuffer()[0]->Data->GetBuffType(), BuffType::Bow);
    EXPECT_EQ(SourceAt({3, 3}), nullptr);
}

TEST_F(PullTest, SortingLaysHeroesOutFromTheLeftByStarsAndItemsFromTheRightByRarity) {
    auto& one = Hero("hr_knight", {4, 0}, 1);
    auto& three = Hero("hr_knight", {2, 1}, 3);
    auto& two = Hero("hr_nerida", {0, 0}, 2);
    auto& common = Item(BuffType::Sword, BuffRarity::Common, {1, 1});
    auto& epic = Item(BuffType::Bow, BuffRarity::Epic, {3, 0});
    auto& rare = Item(BuffType::Staff, BuffRarity::Rare, {5, 1});
    auto& placed = Hero("hr_nerida", {3, 3});
    manager->SortSpawn();
    auto cellOf = [&](const IDragableObject& object) { return object.Position(); };
    EXPECT_EQ(cellOf(three), CellPosition(0, 0));
    EXPECT_EQ(cellOf(two), CellPosition(0, 1));
    EXPECT_EQ(cellOf(one), CellPosition(1, 0));
    EXPECT_EQ(cellOf(epic), CellPosition(6, 0));
    EXPECT_EQ(cellOf(rare), CellPosition(6, 1));
    EXPECT_EQ(cellOf(common), CellPosition(5, 0));
    EXPECT_EQ(cellOf(placed), CellPosition(3, 3));
    // The run store follows the board, and the cells' occupancy too.
    for (const IDragableObject* object :
         std::initializer_list<const IDragableObject*>{&one, &two, &three, &common, &epic, &rare}) {
        ASSERT_NE(SourceAt(object->Position()), nullptr);
        EXPECT_TRUE(arena->GetCellAt(object->Position())->Occupied());
    }
    // This cell belonged to the hero of two stars before the sort, so the index tells a moved
    // entry from a stale one.
    EXPECT_EQ(SourceAt({0, 0})->ObjectIndex, three.ObjectIndex());
    EXPECT_FALSE(arena->GetCellAt({4, 0})->Occupied());
    EXPECT_FALSE(arena->GetCellAt({2, 1})->Occupied());
}

TEST_F(PullTest, SortingAFullBenchSharesTheMiddleColumnRowsSwapped) {
    for (int i = 0; i < 3; ++i) Hero("hr_knight", {i, 0});
    std::vector<Buff*> items;
    const CellPosition itemCells[] = {{0, 1}, {1, 1}, {2, 1}, {3, 0}, {3, 1}, {4, 0},
                                      {4, 1}, {5, 0}, {5, 1}, {6, 0}, {6, 1}};
    for (CellPosition cell : itemCells) items.push_back(&Item(BuffType::Shield, BuffRarity::Common, cell));
    // Three heroes and eleven items leave no gap. Ten items fill columns 6 to 2, so the eleventh
    // comes to (1, 0), the cell the third hero would take as well; the hero goes to row 1 instead.
    // The shields are equal in rarity, and the one added last gets the last cell.
    manager->SortSpawn();
    EXPECT_EQ(ObjectAt<Unit>({1, 1}) != nullptr, true);  // the third hero, row 1 of the shared column
    EXPECT_EQ(items.back()->Position(), CellPosition(1, 0));
    EXPECT_EQ(combat->SourceObjects().size(), 14u);
    for (int column = 0; column < 7; ++column)
        for (int row = 0; row < 2; ++row) EXPECT_NE(SourceAt({column, row}), nullptr) << column << "," << row;
}

TEST_F(PullTest, AnEnemyThatDiesIsDetachedAtOnceAndRemovedAfterItsDeath) {
    auto source = combat->GetUnitSource(Conf::CombatEnemies.front()->Kind, 1);
    source->Position = {3, 8};
    auto& enemy = manager->AddUnit(*source, false, false);
    // Read now, because the enemy's object is gone by the final check and only its number can
    // still be looked up.
    const int index = enemy.ObjectIndex();
    EXPECT_TRUE(arena->GetCellAt({3, 8})->Occupied());
    manager->OnDeathUnit(enemy);
    EXPECT_FALSE(arena->GetCellAt({3, 8})->Occupied());
    EXPECT_TRUE(registry->Objects().contains(index));
    // Up to ten seconds of game time for the death to play out. Until then the object stays
    // registered, though its cell is already free for others.
    RunFrames(100, 0.1);
    EXPECT_FALSE(registry->Objects().contains(index));
}

}  // namespace
