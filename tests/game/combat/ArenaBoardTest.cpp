/*
 * Checks the combat board: which cell lies where and who may stand on it, what a drop would do as
 * shown by the highlights, and how fight and placement mode change the ways across it. The tests
 * put units and items on the fixture's arena and then either ask for a single cell's highlight or
 * let the arena colour its cells. Colouring works only while highlights are switched on, and the
 * idle refresh waits for the next tick. Where chance plays a part, a second generator with the
 * same seed replays the draws, so the number of draws is checked along with the result.
 */
#include "CombatFixture.h"

#include "game/combat/board/HexagonalCell.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/BuffData.h"
#include "game/config/CombatRecords.h"

#include <unordered_set>

namespace {

using namespace Game;
using combat_test::CombatFixture;

// Works on the board as CombatFixture builds it, 7 columns by 12 rows.
class ArenaBoardTest : public CombatFixture {};

TEST_F(ArenaBoardTest, RowRolesAndBounds) {
    struct Case {
        CellPosition cell;
        bool spawn, placement, enemy;
    };
    // Rows 0 and 1 are the bench, 2 to 4 the placement area and 5 to 11 the enemy's. The last
    // three cells lie off the board and have no role, even {7,3}, whose row would be a placement
    // row.
    const Case cases[] = {
        {{0, 0}, true, false, false},  {{6, 1}, true, false, false},   {{3, 2}, false, true, false},
        {{3, 4}, false, true, false},  {{3, 5}, false, false, true},   {{6, 11}, false, false, true},
        {{7, 3}, false, false, false}, {{3, 12}, false, false, false}, {{-1, 0}, false, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(arena->IsSpawnPosition(c.cell), c.spawn) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(arena->IsPlacementPosition(c.cell), c.placement) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(arena->IsEnemyPosition(c.cell), c.enemy) << c.cell.x << "," << c.cell.y;
        // A cell exists exactly where one of the roles applies.
        EXPECT_EQ(arena->GetCellAt(c.cell) != nullptr, c.spawn || c.placement || c.enemy);
    }
    // The static forms look at the row alone: column 9 is off the board, and a negative row still
    // counts as bench. They do not replace a bounds check.
    EXPECT_TRUE(ArenaManager::IsSpawnPos({9, -3}));
    EXPECT_TRUE(ArenaManager::IsPlacementPos({9, 4}));
}

TEST_F(ArenaBoardTest, EveryCellIsFoundAtItsOwnPositionAndNothingOffTheBoard) {
    ASSERT_EQ(arena->ArenaCells().size(), 84U);
    for (HexagonalCell* cell : arena->ArenaCells()) EXPECT_EQ(arena->GetCellAt(cell->Position()), cell);
    // Cells are stored row by row, so an unchecked {7,0} would give index 7 and return cell {0,1}.
    // {0,12} gives 84, one past the end, and {0,-1} a negative index.
    for (CellPosition off : {CellPosition{-1, 0}, CellPosition{7, 0}, CellPosition{0, 12}, CellPosition{0, -1}})
        EXPECT_EQ(arena->GetCellAt(off), nullptr) << off.x << "," << off.y;
    // Index 3 * 7 + 2 = 23: the row times the width, plus the column.
    EXPECT_EQ(arena->GetCellAt({2, 3}), arena->ArenaCells()[3 * 7 + 2]);
}

// A scene may build a board of another size; its cells are found by their positions all the same.
TEST_F(ArenaBoardTest, ABoardOfAnotherSizeFindsItsCells) {
    // The size takes effect when the board is built, so it is set before InitArena.
    arena->SetArenaSize({5, 4});
    arena->InitArena(RegionBiome::ForestAdventures);
    ASSERT_EQ(arena->ArenaCells().size(), 20U);
    for (HexagonalCell* cell : arena->ArenaCells()) EXPECT_EQ(arena->GetCellAt(cell->Position()), cell);
    // With a width of 5, {5,0} would fall on index 5, the cell {0,1}. {6,11} exists on the usual
    // board but not on this one.
    for (CellPosition off : {CellPosition{5, 0}, CellPosition{0, 4}, CellPosition{6, 11}})
        EXPECT_EQ(arena->GetCellAt(off), nullptr) << off.x << "," << off.y;
}

TEST_F(ArenaBoardTest, FreeCellsAreFoundAndAFullPlacementAreaDrawsNothing) {
    EXPECT_TRUE(arena->HasFreeSpawnPosition());
    manager->Random.Reseed(7);
    // Has the same seed as the run's generator and so foretells its next draw.
    platform::Random replay(7);
    CellPosition cell;
    ASSERT_TRUE(arena->TryGetFreePlacementPosition(cell));
    // There are 21 free placement cells, three rows of seven starting at row 2. A draw of 9, for
    // example, means column 9 % 7 = 2 and row 2 + 9 / 7 = 3.
    const int expected = replay.Next(0, 21);
    EXPECT_EQ(cell, (CellPosition{expected % 7, 2 + expected / 7}));
    for (HexagonalCell* each : arena->ArenaCells()) each->SetOccupied(true);
    EXPECT_FALSE(arena->HasFreeSpawnPosition());
    manager->Random.Reseed(7);
    replay.Reseed(7);
    EXPECT_FALSE(arena->TryGetFreePlacementPosition(cell));
    // A failed search still writes to the out parameter and does not leave the cell found earlier.
    EXPECT_EQ(cell, (CellPosition{0, 0}));
    // Both generators are still in step, so the failed search drew no number. A draw here would
    // shift the later random results of the run.
    EXPECT_EQ(manager->Random.Next(), replay.Next());
}

}  // namespace

namespace {

using namespace Game;
using combat_test::CombatFixture;

// Adds helpers that put a hero or an item on a cell in one call, with defaults under which two
// heroes can merge.
class ArenaHighlightTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // Replaces the item table with one row for each pair of four types and four rarities, so
        // the items built here find their row whatever the shipped table holds.
        Conf::CombatItems.clear();
        for (auto type : {BuffType::Sword, BuffType::Bow, BuffType::Staff, BuffType::Armor})
            for (int rarity = 0; rarity < 4; ++rarity) {
                auto row = std::make_shared<VOCombatItem>();
                row->Type = type;
                row->Rarity = static_cast<BuffRarity>(rarity);
                row->Effect = EffectDesc::Parse("inc_phys_damage 10");
                Conf::CombatItems.push_back(row);
            }
    }
    // Makes the unit and then enters it on its cell, as the highlights depend on what stands
    // where. Two heroes made with the defaults have the same kind, stars and team and are merge
    // partners.
    Unit& Hero(CellPosition cell, int stars = 1, UnitTeam team = UnitTeam::TeamPlayer,
               const std::string& kind = "hr_test") {
        UnitSource source;
        source.ObjectIndex = nextIndex++;
        source.Position = cell;
        source.Data = std::make_shared<UnitData>(kind, team, 100, 10, 10, 0, 100, stars, 0.0f, 0.0f,
                                                 std::vector<EffectPtr>{}, std::vector<EffectPtr>{},
                                                 std::vector<VOSpellHitType>{}, std::vector<VOSpellHitType>{});
        Unit& unit = units->AddUnit(source, false, false);
        arena->AddObjectPosition(unit, cell, true);
        return unit;
    }
    Buff& Item(CellPosition cell, BuffType type, BuffRarity rarity) {
        BuffSource source;
        source.ObjectIndex = nextIndex++;
        source.Position = cell;
        source.Data = std::make_shared<BuffData>(type, rarity);
        Buff& buff = units->AddBuff(source);
        arena->AddObjectPosition(buff, cell, true);
        return buff;
    }
};

TEST_F(ArenaHighlightTest, ADraggedUnitSeesEachCellForWhatADropThereWouldDo) {
    // The two dragged heroes differ in where they start: row 0 is the bench, row 3 the field. The
    // others are what they may be dropped on.
    Unit& benchHero = Hero({0, 0});
    Unit& placedHero = Hero({1, 3});
    Hero({2, 2});  // a partner of the same kind and stars
    Hero({4, 2}, 2);
    Item({3, 1}, BuffType::Sword, BuffRarity::Common);
    Hero({3, 7}, 1, UnitTeam::TeamEnemy);
    struct Case {
        const Unit* unit;
        CellPosition cell;
        // Tells whether the pointer is over the cell, whether the unit already stands on the
        // field, and whether the field can take one more unit.
        bool pointed, onPlacement, room;
        HighlightType expected;
    };
    // A pointed cell shows what a drop would do, an unpointed one just gives a hint. So the
    // partner at {2,2} is filled from afar and becomes Merge when pointed at. Room matters to a
    // hero coming from the bench; the placed hero may still move to {5,3} without it, because the
    // number on the field stays the same.
    const Case cases[] = {
        {&benchHero, {3, 1}, true, false, true, HighlightType::Swap},  // a bench hero swaps with an item
        {&benchHero, {3, 1}, false, false, true, HighlightType::None},
        {&placedHero, {3, 1}, true, true, true, HighlightType::Locked},  // but not from the field
        {&benchHero, {2, 2}, false, false, true, HighlightType::AvailableFill},
        {&benchHero, {2, 2}, true, false, true, HighlightType::Merge},
        {&benchHero, {4, 2}, true, false, true, HighlightType::Swap},  // other stars: no merge
        {&benchHero, {4, 2}, false, false, true, HighlightType::None},
        {&benchHero, {0, 0}, false, false, true, HighlightType::None},  // its own cell
        {&benchHero, {0, 0}, true, false, true, HighlightType::Available},
        {&placedHero, {1, 3}, false, true, true, HighlightType::Available},
        {&benchHero, {5, 3}, false, false, true, HighlightType::Available},  // free placement cell with room
        {&benchHero, {5, 3}, false, false, false, HighlightType::None},      // no room left
        {&benchHero, {5, 3}, true, false, false, HighlightType::Locked},
        {&placedHero, {5, 3}, false, true, false, HighlightType::Available},
        {&benchHero, {6, 1}, true, false, true, HighlightType::Available},
        {&benchHero, {6, 1}, false, false, true, HighlightType::None},
        {&benchHero, {3, 7}, true, false, true, HighlightType::Locked},  // the enemy's half
        {&benchHero, {5, 9}, false, false, true, HighlightType::None},
    };
    // GetHighlightType is asked directly, so highlights need not be switched on and nothing is
    // coloured.
    for (const auto& c : cases)
        EXPECT_EQ(arena->GetHighlightType(c.cell, *c.unit, c.pointed, c.onPlacement, c.room), c.expected)
            << c.cell.x << "," << c.cell.y << (c.pointed ? " pointed" : "");
}

TEST_F(ArenaHighlightTest, ADraggedItemLightsTheUnitsThatTakeItAndTheItemsItMergesWith) {
    Buff& sword = Item({0, 0}, BuffType::Sword, BuffRarity::Common);
    Item({1, 0}, BuffType::Sword, BuffRarity::Common);
    Item({2, 0}, BuffType::Bow, BuffRarity::Common);
    Hero({3, 3});
    Unit& full = Hero({4, 3});
    // Three items fill a hero up, so the sword cannot be equipped on this one.
    for (auto type : {BuffType::Bow, BuffType::Staff, BuffType::Armor})
        full.Data()->ApplyBuff(std::make_shared<BuffData>(type, BuffRarity::Common));
    Hero({5, 1});
    Unit& fullOnBench = Hero({6, 1});
    for (auto type : {BuffType::Bow, BuffType::Staff, BuffType::Armor})
        fullOnBench.Data()->ApplyBuff(std::make_shared<BuffData>(type, BuffRarity::Common));
    arena->ChangeHighlightsActive(true);

    // Colours the whole board for a sword held over {3,3}: the pointed cell for the drop, the
    // others for the hints.
    arena->SetActiveHighlights(sword, {3, 3});
    auto* pointed = arena->GetCellAt({3, 3});
    EXPECT_TRUE(pointed->IsHighlightShown());
    EXPECT_TRUE(pointed->IsFillShown());
    EXPECT_EQ(pointed->HighlightColor(), (glm::vec4{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(arena->GetCellAt({1, 0})->IsFillShown());  // the merge partner, filled while not pointed
    EXPECT_FALSE(arena->GetCellAt({2, 0})->IsHighlightShown());
    // An empty placement cell gives no hint, as an item cannot be laid there.
    EXPECT_FALSE(arena->GetCellAt({0, 2})->IsHighlightShown());

    // All are asked as pointed cells. A full hero refuses the sword on the field but swaps places
    // with it on the bench. Another item merges if type and rarity match and is swapped otherwise.
    // A free cell takes the item on the bench, not on the field.
    const struct {
        CellPosition cell;
        HighlightType expected;
    } cases[] = {
        {{3, 3}, HighlightType::Equiup}, {{4, 3}, HighlightType::Locked},    {{6, 1}, HighlightType::Swap},
        {{1, 0}, HighlightType::Merge},  {{2, 0}, HighlightType::Swap},      {{0, 0}, HighlightType::Available},
        {{3, 4}, HighlightType::Locked}, {{3, 1}, HighlightType::Available}, {{3, 9}, HighlightType::Locked}};
    for (const auto& c : cases)
        EXPECT_EQ(arena->GetHighlightType(c.cell, sword, true), c.expected) << c.cell.x << "," << c.cell.y;

    // Gold for a merge, from its gamma value into the shader's linear space.
    arena->SetActiveHighlights(sword, {1, 0});
    // Red 1 and blue 0 are the same in both spaces, so green alone shows the conversion: a gamma
    // value of about 0.843 becomes 0.6795.
    const glm::vec4 gold = arena->GetCellAt({1, 0})->HighlightColor();
    EXPECT_NEAR(gold.r, 1.0f, 1e-5f);
    EXPECT_NEAR(gold.g, 0.6795425f, 1e-4f);
    EXPECT_NEAR(gold.b, 0.0f, 1e-5f);
    // A value that is none of the known highlight types is refused instead of leaving the cell as
    // it was.
    EXPECT_THROW(arena->SetCellHighlight(*pointed, static_cast<HighlightType>(7), true), std::out_of_range);

    // Switching off clears what is shown at once, and later calls to SetActiveHighlights light
    // nothing until it is switched on again.
    arena->ChangeHighlightsActive(false);
    EXPECT_FALSE(pointed->IsHighlightShown());
    arena->SetActiveHighlights(sword, {3, 3});
    EXPECT_FALSE(pointed->IsHighlightShown());
}

TEST_F(ArenaHighlightTest, TheIdleRefreshShowsMergeablePairsOnTheNextEarlyTickAndNeverEnemies) {
    Hero({0, 0});
    Hero({1, 3});
    Hero({3, 6}, 1, UnitTeam::TeamEnemy);
    Hero({4, 6}, 1, UnitTeam::TeamEnemy);
    Item({2, 0}, BuffType::Sword, BuffRarity::Rare);
    Item({3, 0}, BuffType::Sword, BuffRarity::Rare);
    Item({4, 0}, BuffType::Bow, BuffRarity::Rare);
    // A bench hero and a placed one count as a pair. The bow has no partner, and the two enemies
    // are left out although they match each other.
    EXPECT_EQ(arena->GetMergeablePositions(), (std::unordered_set<CellPosition>{{0, 0}, {1, 3}, {2, 0}, {3, 0}}));

    arena->SyncInactiveHighlights();  // not allowed yet: no refresh is asked for
    RunTicks(1);
    EXPECT_FALSE(arena->GetCellAt({0, 0})->IsHighlightShown());

    arena->ChangeHighlightsActive(true);
    // Asking only notes that a refresh is due, so a second request before the tick does no harm
    // and no cell changes until RunTicks.
    arena->SyncInactiveHighlights();
    arena->SyncInactiveHighlights();
    EXPECT_FALSE(arena->GetCellAt({0, 0})->IsHighlightShown());
    RunTicks(1);
    for (CellPosition cell : {CellPosition{0, 0}, CellPosition{1, 3}, CellPosition{2, 0}, CellPosition{3, 0}}) {
        EXPECT_TRUE(arena->GetCellAt(cell)->IsFillShown()) << cell.x << "," << cell.y;
        EXPECT_EQ(arena->GetCellAt(cell)->FillColor(), (glm::vec4{0.0f, 1.0f, 0.0f, 1.0f}));
    }
    // The unpaired bow stays dark like the enemies.
    for (CellPosition cell : {CellPosition{3, 6}, CellPosition{4, 6}, CellPosition{4, 0}})
        EXPECT_FALSE(arena->GetCellAt(cell)->IsHighlightShown()) << cell.x << "," << cell.y;
}

TEST_F(ArenaHighlightTest, DuringAFightTheBenchIsWalledOffAndItsMarkersHidden) {
    arena->SetPlacementMode(true);
    EXPECT_TRUE(arena->GetCellAt({2, 1})->Passable());
    EXPECT_TRUE(arena->GetCellAt({2, 1})->spawn->ActiveSelf());
    EXPECT_TRUE(arena->GetCellAt({2, 3})->placement->ActiveSelf());
    // An enemy cell shows no bench marker in either mode.
    EXPECT_FALSE(arena->GetCellAt({2, 6})->spawn->ActiveSelf());
    // The bench can be reached in placement mode; this is the contrast to the check after the
    // switch.
    EXPECT_TRUE(arena->FindPath({3, 4}, {3, 0}, 0).has_value());
    // A wall across the placement rows: the way from one side to the other runs round it.
    for (int column = 2; column <= 4; ++column)
        for (int row = 2; row <= 4; ++row) arena->GetCellAt({column, row})->SetBlocked(true);

    // From here on the fight's rules hold: bench cells cannot be passed and the markers of bench
    // and placement cells go out.
    arena->SetPlacementMode(false);
    EXPECT_FALSE(arena->GetCellAt({2, 1})->spawn->ActiveSelf());
    EXPECT_FALSE(arena->GetCellAt({2, 3})->placement->ActiveSelf());
    for (HexagonalCell* cell : arena->ArenaCells())
        if (arena->IsSpawnPosition(cell->Position())) EXPECT_FALSE(cell->Passable());
    EXPECT_FALSE(arena->FindPath({3, 5}, {3, 0}, 0).has_value());
    // The blocked cells fill columns 2 to 4 of rows 2 to 4 and the bench closes rows 0 and 1, so
    // the way from column 0 to column 6 has to lead through row 5 or beyond.
    const auto path = arena->FindPath({0, 3}, {6, 3}, 0);
    ASSERT_TRUE(path.has_value());
    for (const CellPosition& step : *path) EXPECT_FALSE(arena->IsSpawnPosition(step)) << step.x << "," << step.y;
}

TEST_F(ArenaHighlightTest, BuildingTheBoardDrawsOnceACellFromTheRunsGenerator) {
    ASSERT_EQ(arena->ArenaCells().size(), 84u);
    EXPECT_EQ(arena->ArenaCells()[0]->Position(), (CellPosition{0, 0}));
    // Index 7 is the first cell of the second row, so the board is filled row by row; 11 * 7 + 6 =
    // 83 is the last.
    EXPECT_EQ(arena->ArenaCells()[7]->Position(), (CellPosition{0, 1}));
    EXPECT_EQ(arena->ArenaCells()[83]->Position(), (CellPosition{6, 11}));
    // Index 20 is column 6 of row 2, as 2 * 7 + 6 = 20. The cell hangs under the root object of
    // its own position.
    EXPECT_EQ(arena->ArenaCells()[20]->GetGameObject().Parent(), &arena->GetObjectRoot({6, 2}));
    manager->Random.Reseed(42);
    arena->InitArena(RegionBiome::IceAdventures);
    platform::Random fresh(42);
    // One draw for each of the 84 cells. One draw more or fewer in the build would put the
    // generators out of step, and the comparison of their next numbers is there to notice it.
    for (int draw = 0; draw < 84; ++draw) (void)fresh.Next(0, 6);
    EXPECT_EQ(manager->Random.Next(0, 6), fresh.Next(0, 6));
    // Building again replaces the cells; had they been added, there would be 168.
    EXPECT_EQ(arena->ArenaCells().size(), 84u);
    EXPECT_EQ(arena->Biome(), RegionBiome::IceAdventures);
}

}  // namespace
