// Merging heroes and items on the board, equipping and taking items off, and the administrators' items.
#include "BoardFixture.h"

#include "hollowgate/core/Hollowgate.h"

namespace {

using namespace Game;
using board_test::BoardFixture;

// Lays out small boards by hand, then checks how equal heroes and equal items fold into stronger
// ones, how items pass between heroes and the bench, and when bench items may be conjured up. A
// cell is column, then row; rows 0 and 1 are the bench. One operation touches the registry's
// objects, the run store's entries and the arena cells' occupancy, so the tests compare several of
// them afterwards.
class MergeTest : public BoardFixture {
protected:
    // An item of the type and rarity worn by the hero on the cell.
    void Equip(CellPosition unitCell, BuffType type, BuffRarity rarity) {
        CellPosition cell;
        ASSERT_TRUE(manager->SelectSpawnPosition(false, cell));
        Item(type, rarity, cell);
        manager->EquipSourceObject(unitCell, cell);
        // Equipping leaves the item's object on its bench cell. Removing it frees the cell for the
        // next call, and lets tests expect (6, 0) as the first cell for a returned item.
        manager->RemoveBuff(*ObjectAt<Buff>(cell));
    }
    std::vector<Unit*> Knights() const {
        std::vector<Unit*> knights;
        for (Unit* unit : registry->GetPlayerUnits())
            if (unit->Data()->Kind() == "hr_knight") knights.push_back(unit);
        return knights;
    }
};

TEST_F(MergeTest, TheMergeButtonFoldsFourKnightsIntoOneOfThreeStars) {
    for (int column = 0; column < 4; ++column) Hero("hr_knight", {column, 0});
    Hero("hr_nerida", {5, 0});
    // Merging goes on while pairs remain: four heroes of one star make two of two stars, and those
    // make one of three. The hr_nerida has no partner and stays.
    manager->MergeSpawn<UnitSource>();
    ASSERT_EQ(Knights().size(), 1u);
    EXPECT_EQ(Knights()[0]->Data()->Stars(), 3);
    // Among bench heroes the one earlier in the run store survives.
    EXPECT_EQ(Knights()[0]->Position(), CellPosition(0, 0));
    EXPECT_EQ(registry->GetPlayerUnits().size(), 2u);
    EXPECT_EQ(combat->SourceObjects().size(), 2u);
    EXPECT_FALSE(arena->GetCellAt({1, 0})->Occupied());
}

TEST_F(MergeTest, PlacedHeroesOnlyAbsorbBenchHeroes) {
    Hero("hr_knight", {1, 2});
    Hero("hr_knight", {2, 3});
    manager->MergeSpawn<UnitSource>();
    EXPECT_EQ(Knights().size(), 2u);

    Hero("hr_knight", {0, 0});
    manager->MergeSpawn<UnitSource>();
    ASSERT_EQ(Knights().size(), 2u);
    EXPECT_EQ(ObjectAt<Unit>({0, 0}), nullptr);
    // The sum holds whichever placed knight absorbed the bench one: 2 + 1.
    EXPECT_EQ(ObjectAt<Unit>({1, 2})->Data()->Stars() + ObjectAt<Unit>({2, 3})->Data()->Stars(), 3);
}

TEST_F(MergeTest, TheItemButtonTurnsFourCommonBowsIntoOneEpicBow) {
    for (int column = 3; column < 7; ++column) Item(BuffType::Bow, BuffRarity::Common, {column, 0});
    manager->MergeSpawn<BuffSource>();
    const auto items = registry->GetBuffs();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->Data()->GetBuffRarity(), BuffRarity::Epic);
    EXPECT_EQ(items[0]->Data()->Effects().size(), 1u);
    ASSERT_EQ(combat->SourceObjects().size(), 1u);
    EXPECT_EQ(combat->SourceObjects()[0]->ObjectIndex, items[0]->ObjectIndex());
    EXPECT_TRUE(arena->GetCellAt(items[0]->Position())->Occupied());
}

TEST_F(MergeTest, AMergedHeroTakesOverWhatItCanCarryAndReturnsTheRest) {
    auto& target = Hero("hr_knight", {2, 2}, 2);
    auto& dragged = Hero("hr_knight", {0, 0}, 2);
    Equip({2, 2}, BuffType::Sword, BuffRarity::Rare);
    Equip({2, 2}, BuffType::Armor, BuffRarity::Common);
    Equip({2, 2}, BuffType::Shield, BuffRarity::Common);
    Equip({0, 0}, BuffType::Sword, BuffRarity::Rare);
    Equip({0, 0}, BuffType::Staff, BuffRarity::Epic);

    // The two rare swords fuse into an epic one in the same slot, so the target still carries
    // three items. The staff matches none of them and finds no free slot, so it goes to the bench.
    manager->MergeSourceObject(dragged.Position(), target.Position());
    EXPECT_EQ(target.Data()->Stars(), 3);
    ASSERT_EQ(target.Data()->Buffs().size(), 3u);
    EXPECT_EQ(target.Data()->Buffs()[0]->GetBuffType(), BuffType::Sword);
    EXPECT_EQ(target.Data()->Buffs()[0]->GetBuffRarity(), BuffRarity::Epic);
    auto* staff = ObjectAt<Buff>({6, 0});
    ASSERT_NE(staff, nullptr);
    EXPECT_EQ(staff->Data()->GetBuffType(), BuffType::Staff);
    EXPECT_EQ(SourceAt({0, 0}), nullptr);

    // The staff on (6, 0) is an item, and merging an item into a hero throws instead of equipping
    // it.
    EXPECT_THROW(manager->MergeSourceObject({6, 0}, {2, 2}), std::logic_error);
}

TEST_F(MergeTest, TakingItemsOffInTheHeroDialogPutsThemOnTheBenchOnlyBetweenFights) {
    auto& knight = Hero("hr_knight", {3, 3});
    Equip({3, 3}, BuffType::Sword, BuffRarity::Common);
    Equip({3, 3}, BuffType::Bow, BuffRarity::Rare);

    knight.SetPlacementMode(false);
    // With nullopt no single item is picked out, so the call is for all of them. Outside placement
    // mode it leaves both worn.
    manager->RemoveBuffs(knight, std::nullopt, true);
    EXPECT_EQ(knight.Data()->Buffs().size(), 2u);

    knight.SetPlacementMode(true);
    manager->RemoveBuffs(knight, std::nullopt, true);
    EXPECT_TRUE(knight.Data()->Buffs().empty());
    ASSERT_NE(ObjectAt<Buff>({6, 0}), nullptr);
    ASSERT_NE(ObjectAt<Buff>({6, 1}), nullptr);
    EXPECT_EQ(ObjectAt<Buff>({6, 0})->Data()->GetBuffType(), BuffType::Sword);
    EXPECT_EQ(ObjectAt<Buff>({6, 1})->Data()->GetBuffType(), BuffType::Bow);
    EXPECT_NE(SourceAt({6, 1}), nullptr);
}

TEST_F(MergeTest, TheItemCheatsNeedTheAdministratorRight) {
    Hollowgate::Hollowgate::SetIsAdmin(false);
    manager->AddBuff();
    manager->AddBook();
    EXPECT_TRUE(registry->GetBuffs().empty());
    EXPECT_TRUE(combat->SourceObjects().empty());

    Hollowgate::Hollowgate::SetIsAdmin(true);
    manager->AddBuff();
    manager->AddBook();
    const auto items = registry->GetBuffs();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->Position(), CellPosition(6, 0));
    EXPECT_NE(items[0]->Data()->GetBuffType(), BuffType::Book);
    EXPECT_EQ(items[0]->Data()->GetBuffRarity(), BuffRarity::Common);
    EXPECT_EQ(items[1]->Position(), CellPosition(6, 1));
    EXPECT_EQ(items[1]->Data()->GetBuffType(), BuffType::Book);
    EXPECT_NE(items[1]->Data()->GetBuffRarity(), BuffRarity::Epic);
}

TEST_F(MergeTest, AFullBenchRefusesTheAdministratorsItems) {
    Hollowgate::Hollowgate::SetIsAdmin(true);
    for (int column = 0; column < 7; ++column)
        for (int row = 0; row < 2; ++row) Hero("hr_nerida", {column, row});
    const auto sources = combat->SourceObjects().size();
    // The heroes hold all 7 * 2 = 14 bench cells. The refusal must come without a store entry that
    // has no object on the board.
    EXPECT_THROW(manager->AddBook(), std::runtime_error);
    EXPECT_EQ(combat->SourceObjects().size(), sources);
}

TEST_F(MergeTest, ADraggedObjectFadesWhatItCannotJoin) {
    auto& knight = Hero("hr_knight", {0, 0});
    auto& twin = Hero("hr_knight", {1, 0});
    auto& mage = Hero("hr_nerida", {2, 0});
    auto& sword = Item(BuffType::Sword, BuffRarity::Common, {6, 0});
    auto& sword2 = Item(BuffType::Sword, BuffRarity::Common, {6, 1});
    auto& bow = Item(BuffType::Bow, BuffRarity::Common, {5, 0});
    // The twin is missing from the list because it matches in kind and stars and could merge. A
    // hero dragged onto an item joins nothing, so all three items fade; a dragged sword can join
    // the other sword or be worn by any hero here.
    EXPECT_EQ(manager->GetInvalidUnitsFor(knight), (std::vector<Unit*>{&mage}));
    EXPECT_EQ(manager->GetInvalidBuffsFor(knight), (std::vector<Buff*>{&sword, &sword2, &bow}));
    EXPECT_EQ(manager->GetInvalidBuffsFor(sword), (std::vector<Buff*>{&bow}));
    EXPECT_TRUE(manager->GetInvalidUnitsFor(sword).empty());
    (void)twin;
}

}  // namespace
