// The run in progress: new runs, coins and board places, object indexes, and a run that survives a restart.
#include "../config/ConfFixture.h"
#include "StateFixture.h"

#include "game/combat/passives/AbstractUnitPassive.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/BuffData.h"
#include "game/combat/units/UnitData.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/QuestRecords.h"
#include "game/state/Equipment.h"
#include "game/state/Hero.h"

#include <gtest/gtest.h>

using namespace Game;
using namespace state_tests;

namespace {

class CombatEnvTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        StartGame();
    }
    // The whole message has to match, so changing the wording of an error breaks these tests. An
    // action that returns normally is a failure too.
    void ExpectError(const std::function<void()>& action, const std::string& message) {
        try {
            action();
            ADD_FAILURE() << "expected: " << message;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
};

TEST_F(CombatEnvTest, ANewRunStartsWithItsCoinsTriesPlacesAndAFreshSeed) {
    // A new player has no seed until a run is initialised, and asking for it throws instead of
    // giving a default value.
    EXPECT_FALSE(combat->HasSeed());
    ExpectError([&] { (void)combat->Seed(); }, "Seed is not ready");
    combat->InitMap(2);
    EXPECT_EQ(combat->CurrentMap(), 2);
    EXPECT_EQ(combat->Coins(), 6);
    EXPECT_EQ(combat->Tries(), 3);
    EXPECT_EQ(combat->PlacementLimit(), 3);
    EXPECT_FALSE(combat->InDungeon());
    EXPECT_TRUE(combat->HasSeed());
    combat->InitDungeon();
    // The dungeon has no map, which is shown by the index -1, and InitDungeon starts at level 0.
    EXPECT_EQ(combat->CurrentMap(), -1);
    EXPECT_TRUE(combat->InDungeon());
    EXPECT_EQ(combat->CurrentLevel(), 0);
}

TEST_F(CombatEnvTest, BoardPlacesCostMoreEachTimeUntilTheBoardIsFull) {
    combat->InitMap(0);
    // 6 starting coins and 200 more make 206, while the five places cost 5 + 10 + 20 + 40 + 60 =
    // 135. The last purchase therefore fails on the full board and not for lack of coins.
    combat->ChangeCoins(200);
    const std::int32_t prices[] = {5, 10, 20, 40, 60};
    for (std::int32_t price : prices) {
        EXPECT_EQ(combat->GetBuyPlacementLimitCost(), price);
        combat->BuyPlacementLimit();
    }
    EXPECT_EQ(combat->PlacementLimit(), 8);
    // A price of 0 means that nothing is left to buy, not that the place is free;
    // BuyPlacementLimit refuses it.
    EXPECT_EQ(combat->GetBuyPlacementLimitCost(), 0);
    ExpectError([&] { combat->BuyPlacementLimit(); }, "BuyPlacementLimit: cost = 0 for limit 8+1");

    // A new run puts the coins back to 6 and the limit to 3. Taking 2 leaves 4, one short of the
    // first price of 5.
    combat->InitMap(0);
    combat->ChangeCoins(-2);
    ExpectError([&] { combat->BuyPlacementLimit(); }, "BuyPlacementLimit: cant pay cost 5");
    // 4 - 5 would be -1, so the change is refused as a whole and the 4 coins stay.
    ExpectError([&] { combat->ChangeCoins(-5); }, "Coins cannot be negative");
    EXPECT_EQ(combat->Coins(), 4);
    EXPECT_EQ(combat->PlacementLimit(), 3);
}

TEST_F(CombatEnvTest, ObjectIndexesOnlyMoveForward) {
    const auto first = combat->HandleIndex();
    EXPECT_EQ(combat->HandleIndex(), first + 1);
    // Passing an index claims that number and moves the counter up to it, so the next free index
    // lies beyond it. A number already passed is refused, which keeps indexes unique.
    EXPECT_EQ(combat->HandleIndex(first + 10), first + 10);
    EXPECT_GT(combat->HandleIndex(), first + 10);
    ExpectError([&] { combat->HandleIndex(first); }, "UnitManager index must be greater than global index");
}

TEST_F(CombatEnvTest, ARunFlagWithoutARunStartsTheFirstMapInsteadOfFailing) {
    // Clears the run but not the castle's flag, leaving the two stores in disagreement. EnsureRun
    // settles it by starting map 0.
    combat->Clear();
    EXPECT_TRUE(castle->InCombat());
    combat->EnsureRun();
    EXPECT_TRUE(combat->HasSeed());
    EXPECT_EQ(combat->CurrentMap(), 0);
    // A restarted run would draw a fresh seed, so an unchanged seed shows that the second
    // EnsureRun did nothing.
    const auto seed = combat->Seed();
    combat->EnsureRun();  // a run in progress is left alone
    EXPECT_EQ(combat->Seed(), seed);
}

TEST_F(CombatEnvTest, APlayerInARunIsWrittenReadBackAndWrittenAgainUnchanged) {
    FinishTutorials();
    // The values expected after the restart follow from these steps: coins 6 + 14 - 5 = 15, tries
    // 3 - 1 = 2, places 3 + 1 = 4 and level 0 + 1 = 1.
    combat->InitMap(3);
    combat->NextLevel();
    combat->ChangeCoins(14);
    combat->ChangeTries(-1);
    combat->BuyPlacementLimit();
    combat->Resurrect();
    user->Resources().Add("crystal", 40);
    castle->TryCompleteMap(2);
    saves->Save(true);
    const std::string combatText = fs->Text("combat");
    // A run without masteries still writes the key, with an empty array.
    EXPECT_NE(combatText.find(R"("masteryBonuses":[])"), std::string::npos);

    Restart();
    EXPECT_TRUE(castle->InCombat());
    EXPECT_EQ(combat->CurrentMap(), 3);
    EXPECT_EQ(combat->CurrentLevel(), 1);
    EXPECT_EQ(combat->Coins(), 15);
    EXPECT_EQ(combat->Tries(), 2);
    EXPECT_EQ(combat->PlacementLimit(), 4);
    EXPECT_TRUE(combat->WasResurrection());
    const std::string users = fs->Text("user");
    const std::string castles = fs->Text("castle");
    saves->Save(true);
    // Saving straight after loading must give the same text, so loading may not add, drop or
    // reorder anything that gets written.
    EXPECT_EQ(fs->Text("combat"), combatText);
    EXPECT_EQ(fs->Text("user"), users);
    EXPECT_EQ(fs->Text("castle"), castles);
}

TEST_F(CombatEnvTest, AMasteryTheTablesNoLongerHaveIsReportedAndSkipped) {
    DestroyStores();
    fs->Put("combat", R"({"ContentVersion":1,"Seed":77,"Coins":3,"Tries":1,"PlacementLimit":3,"CurrentMap":1,)"
                      R"("CurrentLevel":2,"masteryBonuses":[{"Item1":"gone","Item2":2}],"InDungeon":false})");
    // One unknown mastery costs only its own entry: the error is logged, while the seed and the
    // rest of the run are still loaded.
    testing_support::ExpectLoggedError("unknown mastery 'gone' of rarity 2");
    StartGame();
    EXPECT_TRUE(combat->SaveLoaded());
    EXPECT_EQ(combat->Seed(), 77);
    EXPECT_TRUE(combat->SelectedMasteryItems().empty());
}

// The board of a run: every store of the game over the small tables, with templates for a knight, a
// goblin and the common and rare swords.
class CombatBoardTest : public CombatEnvTest {
protected:
    void SetUp() override {
        // Skips the plain run's start: this game starts only once every table and template is in place.
        StateTest::SetUp();  // NOLINT(bugprone-parent-virtual-call)
        LoadAllTables();
        allStores = true;
        // The kinds cover different paths: en_ghost has a template but no enemy row, and npc_dummy
        // has a template but a kind that GetUnitSource refuses.
        for (const char* kind : {"hr_knight", "hr_nerida", "en_goblin", "en_ghost", "npc_dummy"})
            templates.unitSettingsItems.push_back({kind, std::make_shared<UnitTemplate>(), nullptr, nullptr, nullptr});
        for (const char* kind : {"sword_common", "sword_rare", "armor_common"})
            templates.buffSettingsItems.push_back({kind, std::make_shared<BuffTemplate>()});
        StartGame();
        FinishTutorials();
        // Puts every board test on map 0 at level 0, the point from which enemy health and damage
        // are scaled.
        combat->InitMap(0);
    }
    // The position is set before the piece joins the board, because the board is searched by
    // position.
    std::shared_ptr<BuffSource> Item(BuffType type, BuffRarity rarity, CellPosition cell) {
        auto item = combat->GetBuffSource(type, rarity);
        item->Position = cell;
        combat->AddSourceObject(item);
        return item;
    }
    // Use only kinds that have a template: GetUnitSource returns null for others, and the result
    // is used here without a check.
    std::shared_ptr<UnitSource> Unit(const std::string& kind, CellPosition cell, std::int32_t stars = 1) {
        auto unit = combat->GetUnitSource(kind, stars);
        unit->Position = cell;
        combat->AddSourceObject(unit);
        return unit;
    }
    // Gives null for an empty cell, so tests can check that a piece has left as well as where it
    // went.
    CombatEnv::SourcePtr At(CellPosition cell) {
        for (const auto& source : combat->SourceObjects())
            if (source->Position == cell) return source;
        return nullptr;
    }
};

TEST_F(CombatBoardTest, PiecesMoveSwapLeaveAndWaitInTheDropBuffer) {
    auto knight = Unit("hr_knight", {1, 0});
    auto sword = Item(BuffType::Sword, BuffRarity::Common, {2, 0});
    EXPECT_NE(knight->ObjectIndex, sword->ObjectIndex);

    // Moving onto a taken cell swaps the two pieces; moving onto a free one, as in the next move,
    // leaves the old cell empty.
    combat->MoveSourceObject({1, 0}, {2, 0});
    EXPECT_EQ(At({2, 0}), knight);
    EXPECT_EQ(At({1, 0}), sword);
    combat->MoveSourceObject({2, 0}, {4, 3});
    EXPECT_EQ(At({4, 3}), knight);
    EXPECT_EQ(At({2, 0}), nullptr);
    ExpectError([&] { combat->MoveSourceObject({2, 0}, {1, 0}); }, "MoveSourceObject: no source at (2, 0)");

    // Removal by cell throws when the cell is empty, whereas removal by pointer tolerates a piece
    // that has already left.
    combat->RemoveSourceObject({1, 0});
    ExpectError([&] { combat->RemoveSourceObject({1, 0}); }, "RemoveSourceObject: no source at (1, 0)");
    combat->RemoveSourceObject(CombatEnv::SourcePtr(sword));  // already gone: nothing happens
    combat->RemoveSourceObject(CombatEnv::SourcePtr(knight));
    EXPECT_TRUE(combat->SourceObjects().empty());

    auto first = combat->GetBuffSource(BuffType::Sword, BuffRarity::Rare);
    auto second = combat->GetBuffSource(BuffType::Armor, BuffRarity::Common);
    combat->AddDropBuffer(first);
    combat->AddDropBuffer(second);
    // The buffer gives pieces back in the order they were added. The pulled piece takes the given
    // cell as its position and joins the board in the same call.
    EXPECT_EQ(combat->PullFromDropBuffer({0, 1}), first);
    EXPECT_EQ(first->Position, CellPosition(0, 1));
    EXPECT_EQ(At({0, 1}), first);
    ASSERT_EQ(combat->DropBuffer().size(), 1u);
    EXPECT_EQ(combat->DropBuffer()[0], second);
    combat->PullFromDropBuffer({1, 1});
    ExpectError([&] { combat->PullFromDropBuffer({2, 1}); }, "PullFromDropBuffer: the drop buffer is empty");
}

TEST_F(CombatBoardTest, AnItemEquippedOnAUnitLeavesTheBoardUnlessItCannotBeTaken) {
    auto knight = Unit("hr_knight", {1, 0});
    auto sword = Item(BuffType::Sword, BuffRarity::Common, {2, 0});
    // The unit's cell comes first and the item's second.
    combat->EquipSourceObject({1, 0}, {2, 0});
    EXPECT_EQ(At({2, 0}), nullptr);
    ASSERT_EQ(knight->Data->Buffs().size(), 1u);
    // The unit holds the sword's own data object, not a copy, even though the sword's piece has
    // left the board.
    EXPECT_EQ(knight->Data->Buffs()[0], sword->Data);

    auto goblin = Unit("en_goblin", {3, 4});
    // The message leaves blank the side that holds the wrong sort of piece. Here the item cell
    // holds a goblin; in the next case the unit cell holds armor.
    ExpectError([&] { combat->EquipSourceObject({1, 0}, {3, 4}); },
                "EquipSourceObject: equipPosition= and unitPosition=hr_knight at (1, 0)");
    Item(BuffType::Armor, BuffRarity::Common, {0, 0});
    ExpectError([&] { combat->EquipSourceObject({0, 0}, {0, 0}); },
                "EquipSourceObject: equipPosition=armor_common at (0, 0) and unitPosition=");
    ExpectError([&] { combat->EquipSourceObject({1, 0}, {5, 5}); }, "EquipSourceObject: no source at (5, 5)");

    // A common book raises only units of up to two stars.
    auto veteran = Unit("hr_nerida", {0, 1}, 3);
    auto book = Item(BuffType::Book, BuffRarity::Common, {2, 0});
    // Three stars are above the book's limit. The refusal comes before the item is taken off the
    // board, so the book stays where it was.
    ExpectError([&] { combat->EquipSourceObject({0, 1}, {2, 0}); }, "EquipSourceObject: cant equip buff");
    EXPECT_EQ(At({2, 0}), book);
    EXPECT_EQ(veteran->Data->Stars(), 3);
    (void)goblin;
}

TEST_F(CombatBoardTest, HeroesWearTheirRosterItemsAndEnemiesGrowWithTheMapAndLevel) {
    auto& roster = *barracks->Heroes.at("hr_knight");
    roster.EquipItem(barracks->AddEquipment(EquipmentType::Weapon, "wp_sword", 1, 0), false);
    roster.EquipItem(barracks->AddEquipment(EquipmentType::Armor, "ar_robe", 1, 0), false);
    roster.UpdateSpecialEffects();

    auto knight = combat->GetUnitSource("hr_knight", 2);
    ASSERT_TRUE(knight);
    // GetUnitSource only builds the piece. It keeps the default cell until a caller places it and
    // adds it to the board.
    EXPECT_EQ(knight->Position, CellPosition(0, 0));
    EXPECT_EQ(knight->Data->Team(), UnitTeam::TeamPlayer);
    EXPECT_EQ(knight->Data->Stars(), 2);
    EXPECT_EQ(knight->Data->Health(), 320);
    EXPECT_EQ(knight->Data->PhysicalDamage(), 26);
    EXPECT_EQ(knight->Data->Defence(), 13);
    EXPECT_FLOAT_EQ(knight->Data->CriticalChance(), 5.0f);
    ASSERT_TRUE(knight->Passive1);
    EXPECT_EQ(knight->Passive1->PassiveKind, "pa_knight_guard");
    EXPECT_FALSE(knight->Passive2);
    EXPECT_TRUE(knight->Data->ArenaEffectsList().empty());

    // Goblin: 120 health and 10 damage; the first map adds a tenth of both per level.
    struct Case {
        std::int32_t map, level, health, damage;
    };
    // On map 0 two levels add 20 percent: 120 becomes 144 and 10 becomes 12. Map 1 scales the two
    // values apart: health by 1.5 to 180, damage by 1.4 to 14.
    for (const Case& c : {Case{0, 0, 120, 10}, Case{0, 2, 144, 12}, Case{1, 0, 180, 14}}) {
        // InitMap goes back to level 0, so each case climbs from the bottom whatever the case
        // before it did.
        combat->InitMap(c.map);
        for (std::int32_t i = 0; i < c.level; ++i) combat->NextLevel();
        auto goblin = combat->GetUnitSource("en_goblin", 1);
        EXPECT_EQ(goblin->Data->Team(), UnitTeam::TeamEnemy);
        EXPECT_EQ(goblin->Data->Health(), c.health) << c.map << "/" << c.level;
        EXPECT_EQ(goblin->Data->PhysicalDamage(), c.damage) << c.map << "/" << c.level;
        // Starting another run does not rewind the index counter, so later pieces still get higher
        // numbers.
        EXPECT_GT(goblin->ObjectIndex, knight->ObjectIndex);
    }

    // A kind without a template gives null, while npc_dummy, which has one, throws because of its
    // kind. Callers have to handle both.
    EXPECT_EQ(combat->GetUnitSource("en_troll_boss", 1), nullptr);  // no template
    ExpectError([&] { combat->GetUnitSource("npc_dummy", 1); }, "GetUnitSource: kind is incorrect");
}

TEST_F(CombatBoardTest, InTheDungeonTheDayEffectsJoinTheSideTheyAim) {
    combat->InitDungeon();
    const auto& day = dungeon->Effects();
    ASSERT_TRUE(day);
    // Builds the expected list from the day's own data, so the test does not depend on which
    // effects were drawn. The upside comes before the downside, and the comparison relies on that
    // order when both aim at one side.
    const auto kindsFor = [&](UnitTeam team) {
        std::vector<std::string> kinds;
        if (day->UpsideTarget == team) kinds.push_back(day->UpsideEffect->Kind);
        if (day->DownsideTarget == team) kinds.push_back(day->DownsideEffect->Kind);
        return kinds;
    };
    const auto arenaKinds = [](const UnitSource& unit) {
        std::vector<std::string> kinds;
        for (const auto& effect : unit.Data->ArenaEffectsList()) kinds.push_back(effect->DescKind());
        return kinds;
    };
    EXPECT_EQ(arenaKinds(*combat->GetUnitSource("hr_knight", 1)), kindsFor(UnitTeam::TeamPlayer));
    auto goblin = combat->GetUnitSource("en_goblin", 1);
    EXPECT_EQ(arenaKinds(*goblin), kindsFor(UnitTeam::TeamEnemy));
    const auto balance = Conf::GetBalance(CombatDifficulty::Normal, dungeon->BalanceId() + 1);
    // The goblin's base health of 120 is multiplied by the balance row's factor, and the cast
    // drops the fraction.
    EXPECT_EQ(goblin->Data->Health(), static_cast<std::int32_t>(balance->BaseHealth * 120.0f));
}

TEST_F(CombatBoardTest, ASavedBoardComesBackItemsFirstWithItsCarriedItemsAndDropBuffer) {
    auto knight = Unit("hr_knight", {1, 0}, 2);
    // Applied straight to the unit's data, so this sword is carried without ever having been a
    // piece on the board.
    knight->Data->ApplyBuff(std::make_shared<BuffData>(BuffType::Sword, BuffRarity::Common));
    Item(BuffType::Armor, BuffRarity::Common, {2, 0});
    Item(BuffType::Sword, BuffRarity::Rare, {3, 0});
    combat->AddDropBuffer(combat->GetBuffSource(BuffType::Book, BuffRarity::Common));
    saves->Save(true);
    const std::string text = fs->Text("combat");

    Restart();
    const auto& board = combat->SourceObjects();
    ASSERT_EQ(board.size(), 3u);
    // The knight was added first but comes back last: items are restored before units, in the
    // order they had among themselves.
    auto armor = std::dynamic_pointer_cast<BuffSource>(board[0]);
    auto sword = std::dynamic_pointer_cast<BuffSource>(board[1]);
    auto unit = std::dynamic_pointer_cast<UnitSource>(board[2]);
    ASSERT_TRUE(armor && sword && unit);
    EXPECT_EQ(armor->Position, CellPosition(2, 0));
    EXPECT_EQ(armor->Data->GetBuffType(), BuffType::Armor);
    EXPECT_TRUE(armor->BuffTemplate);
    EXPECT_EQ(sword->Data->GetBuffRarity(), BuffRarity::Rare);
    EXPECT_EQ(unit->Position, CellPosition(1, 0));
    EXPECT_EQ(unit->Data->Kind(), "hr_knight");
    EXPECT_EQ(unit->Data->Stars(), 2);
    ASSERT_EQ(unit->Data->Buffs().size(), 1u);
    EXPECT_EQ(unit->Data->Buffs()[0]->GetBuffType(), BuffType::Sword);
    ASSERT_EQ(combat->DropBuffer().size(), 1u);
    EXPECT_EQ(combat->DropBuffer()[0]->Data->GetBuffType(), BuffType::Book);
    std::vector<int> indexes;
    for (const auto& source : board) indexes.push_back(source->ObjectIndex);
    // The waiting piece is included because board and buffer share one index sequence. Sorting
    // comes first, since adjacent_find only compares neighbours.
    indexes.push_back(combat->DropBuffer()[0]->ObjectIndex);
    std::sort(indexes.begin(), indexes.end());
    EXPECT_EQ(std::adjacent_find(indexes.begin(), indexes.end()), indexes.end()) << "indexes repeat";

    saves->Save(true);
    // The board's order changed on loading, yet the saved text may not.
    EXPECT_EQ(fs->Text("combat"), text);
}

TEST_F(CombatBoardTest, SavedUnitsTheTablesNoLongerHaveAreReportedAndLeftOut) {
    DestroyStores();
    const std::string unit = R"({"Position":{"x":1,"y":0},"Kind":"KIND","Stars":1,"EquippedBuffs":[]})";
    auto unitOf = [&](const std::string& kind) {
        std::string text = unit;
        // The search is case sensitive, so it finds the placeholder value and not the key "Kind"
        // before it.
        return text.replace(text.find("KIND"), 4, kind);
    };
    fs->Put("combat", R"({"ContentVersion":1,"Seed":5,"Coins":6,"Tries":3,"PlacementLimit":3,"UnitSourceSaves":[)" +
                          unitOf("hr_gone") + "," + unitOf("en_ghost") + "," + unitOf("hr_knight") + "]}");
    testing_support::ExpectLoggedError("no template of unit 'hr_gone'");
    testing_support::ExpectLoggedError("no enemy row of en_ghost");
    StartGame();
    EXPECT_TRUE(combat->SaveLoaded());
    ASSERT_EQ(combat->SourceObjects().size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<UnitSource>(combat->SourceObjects()[0])->Data->Kind(), "hr_knight");
}

TEST_F(CombatBoardTest, ASavedItemTheUnitCannotCarryRefusesTheDocument) {
    // Type 5 with rarity 0 is the common book, as the message below names it, and a unit of three
    // stars is above its limit.
    const std::string book = R"({"BuffType":5,"BuffRarity":0,"BaseEffectDesc":null,"EffectDescs":[]})";
    const std::string text = R"({"ContentVersion":1,"Seed":5,"UnitSourceSaves":[{"Position":{"x":1,"y":0},)"
                             R"("Kind":"hr_knight","Stars":3,"EquippedBuffs":[)" +
                             book + "]}]}";
    // Unlike an unknown unit, which is skipped, an item that cannot be applied rejects the whole
    // document, and no half built board may remain.
    ExpectError([&] { combat->LoadBytes(platform::ToBytes(text)); },
                "Can't apply saved buff book/common to unit hr_knight");
    EXPECT_FALSE(combat->SaveLoaded());
    EXPECT_TRUE(combat->SourceObjects().empty());
}

TEST_F(CombatBoardTest, AdministratorsStepThroughLevelsAndMapsWithinTheirBounds) {
    combat->InitMap(1);
    // Without administrator rights the call is ignored quietly instead of throwing.
    combat->DebugChangeLevel(-1);
    EXPECT_EQ(combat->CurrentMap(), 1) << "only for administrators";
    Hollowgate::Hollowgate::SetIsAdmin(true);
    // The first map has three levels, the second two, and there is no third.
    struct Step {
        std::int32_t delta, map, level;
    };
    // From map 1, level 0, a step back lands on the last level of map 0, index 2. Steps forward
    // then reach map 1 at levels 0 and 1, where another step changes nothing.
    for (const Step& step : {Step{-1, 0, 2}, Step{1, 1, 0}, Step{1, 1, 1}, Step{1, 1, 1}, Step{-1, 1, 0}}) {
        combat->DebugChangeLevel(step.delta);
        EXPECT_EQ(combat->CurrentMap(), step.map);
        EXPECT_EQ(combat->CurrentLevel(), step.level);
    }
    combat->InitMap(0);
    combat->DebugChangeLevel(-1);
    EXPECT_EQ(combat->CurrentMap(), 0);
    EXPECT_EQ(combat->CurrentLevel(), 0);

    combat->InitDungeon();
    ASSERT_EQ(dungeon->LevelsCount(), 2);
    // The dungeon's two levels are bounded in the same way, at 0 and 1, and stepping never leaves
    // it for a map.
    for (const Step& step : {Step{-1, -1, 0}, Step{1, -1, 1}, Step{1, -1, 1}}) {
        combat->DebugChangeLevel(step.delta);
        EXPECT_EQ(combat->CurrentMap(), -1);
        EXPECT_EQ(combat->CurrentLevel(), step.level);
    }
    // Jumps straight to 8, the limit at which buying places ends.
    combat->DebugPlacementLimit();
    EXPECT_EQ(combat->PlacementLimit(), 8);
}

TEST_F(CombatBoardTest, AStoreLeftWithoutTemplatesRebuildsItsBoardFromTheShippedSet) {
    Unit("hr_knight", {1, 0});
    saves->Save(true);
    DestroyStores();
    // The templates are emptied after the save, so the knight in the document can return only if
    // the store finds another set before it rebuilds the board.
    templates = CombatTemplates{};
    // These small tables come without the board's looks; the units and items are what matters here.
    testing_support::ExpectLoggedError("no board look is made for the region");
    StartGame();
    ASSERT_NE(combat->CombatTemplates().GetUnitTemplates("hr_knight"), nullptr);
    ASSERT_EQ(combat->SourceObjects().size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<UnitSource>(combat->SourceObjects()[0])->Data->Kind(), "hr_knight");
}

}  // namespace
