// The castle's squad screen played by finger: paging the roster, dragging heroes into the squad (and the
// squad surviving a restart), the drop rules of the tutorials, interrupted drags, the bottom menu's
// disabled button and the HUD's labels.

#include "CastleFixture.h"

#include "game/screens/castle/MainBottomMenu.h"
#include "game/screens/region_map/RegionMap.h"
#include "game/ui/Hints.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"

#include <algorithm>

namespace castle_test {
namespace {

using Game::CastleSceneVariant;

const std::string& KindOf(const Game::Unit& unit) { return Game::CastleManager::KindOf(unit); }

Game::Unit* RosterFigure(const Game::CastleManager& manager, const std::string& kind) {
    for (const auto& cell : manager.UnitCells())
        if (auto* unit = cell.Unit.TryGet(); unit != nullptr && KindOf(*unit) == kind) return unit;
    return nullptr;
}

TEST_F(CastleTest, TheRosterPagesByThePagerAndShowsTheRestOnTheLastPage) {
    StartStores();
    OpenCastle();
    // A new player's three heroes stand in the squad; the other thirteen fill two roster pages.
    const int roster = static_cast<int>(Game::Conf::HeroKindList.size()) - 3;
    ASSERT_EQ(roster, 13);
    EXPECT_EQ(manager->PagesCount(), 2);
    EXPECT_EQ(hud->ArrowPanel().Count(), 2);
    const std::string tenth = KindOf(*manager->Units()[9]);
    const std::string eleventh = KindOf(*manager->Units()[10]);
    EXPECT_EQ(KindOf(*manager->UnitCells()[9].Unit), tenth);

    Tap(*hud->ArrowPanel().nextButton);
    EXPECT_EQ(manager->PageIndex(), 1);
    EXPECT_EQ(hud->ArrowPanel().Index(), 1);
    // The second page fills column by column: its three heroes stand in (0,0), (0,1) and (1,0).
    ASSERT_TRUE(manager->UnitCells()[0].Unit);
    EXPECT_EQ(KindOf(*manager->UnitCells()[0].Unit), eleventh);
    EXPECT_TRUE(manager->UnitCells()[2].Unit);
    for (std::size_t i = 3; i < manager->UnitCells().size(); ++i) {
        EXPECT_FALSE(manager->UnitCells()[i].Unit) << i;
        EXPECT_TRUE(manager->UnitCells()[i].Locked) << i;
    }
    // Every figure on the page has its label over it; the figures of the first page are hidden.
    const auto& labels = hud->LockIcons();
    EXPECT_TRUE(labels[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(labels[3]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(manager->Units()[0]->GetGameObject().ActiveSelf());

    Tap(*hud->ArrowPanel().previousButton);
    EXPECT_EQ(manager->PageIndex(), 0);
    EXPECT_EQ(KindOf(*manager->UnitCells()[9].Unit), tenth);
}

TEST_F(CastleTest, ADraggedHeroJoinsTheSquadAndTheSquadSurvivesARestart) {
    StartStores();
    castle->TryCompleteMap(1);  // two maps: all five squad cells are open
    Unlock("hr_pyromancer");
    OpenCastle();
    auto* hero = RosterFigure(*manager, "hr_pyromancer");
    ASSERT_NE(hero, nullptr);
    // Unlocked heroes come first in the roster.
    EXPECT_EQ(manager->UnitCells()[0].Unit, hero);
    EXPECT_TRUE(hero->IsDraggable());

    DragFigure(*hero, SquadCell(1));
    // The knight it replaced goes back to the roster, which keeps its order.
    EXPECT_EQ(KindOf(*manager->SelectedUnits()[1]), "hr_pyromancer");
    EXPECT_EQ(castle->SelectedUnits()[1], std::optional<std::string>("hr_pyromancer"));
    EXPECT_EQ(manager->SelectedCells()[1].Unit, hero);
    EXPECT_FALSE(hero->IsDraggable());
    EXPECT_EQ(KindOf(*manager->UnitCells()[0].Unit), "hr_nerida");
    EXPECT_FALSE(Game::BaseDragableObject::IsDragging);

    saves->Save(true);
    platform::Object::Destroy(Game::Castle::Instance().GetGameObject());
    Restart();
    EXPECT_EQ(castle->SelectedUnits()[1], std::optional<std::string>("hr_pyromancer"));
}

// How near a squad cell the figure must be let go: within one unit along the row.
struct Reach {
    int cell;
    float offsetX;
    bool lands;
};
class SquadDropReach : public CastleTest, public ::testing::WithParamInterface<Reach> {};

TEST_P(SquadDropReach, AFigureLandsOnlyCloseEnoughToASquadCell) {
    const auto [index, offsetX, lands] = GetParam();
    StartStores();
    castle->TryCompleteMap(1);
    Unlock("hr_pyromancer");
    OpenCastle();
    auto* hero = RosterFigure(*manager, "hr_pyromancer");
    ASSERT_NE(hero, nullptr);
    DragFigure(*hero, SquadCell(index) + glm::vec3(offsetX, 0, 0));
    EXPECT_EQ(manager->SelectedUnits()[static_cast<std::size_t>(index)] == hero, lands);
    // Put back, it stands on its roster cell again.
    if (!lands) {
        EXPECT_EQ(hero->GetTransform().Parent(), &manager->UnitCells()[0].Cell->GetTransform());
        EXPECT_EQ(hero->GetTransform().LocalPosition(), glm::vec3(0.0f));
    }
}

INSTANTIATE_TEST_SUITE_P(Castle, SquadDropReach,
                         ::testing::Values(Reach{4, 1.2f, false}, Reach{4, 0.8f, true}, Reach{0, -0.8f, true},
                                           Reach{0, -1.2f, false}));

TEST_F(CastleTest, DuringTheFirstTutorialOnlyTheFourthSquadCellTakesTheHero) {
    StartStores(false);
    tutorial->SetSteps(Game::CombatTutorialStep::Completed, Game::CastleTutorialStep::SetFirstHero,
                       Game::Castle2TutorialStep::SelectPaladin);
    castle->TryCompleteMap(0);  // the first map: the fourth cell is open
    Unlock("hr_mage_forest");
    OpenCastle();
    EXPECT_TRUE(manager->AcceptsDrop(3));
    EXPECT_FALSE(manager->AcceptsDrop(0));
    EXPECT_FALSE(manager->AcceptsDrop(4));

    auto* mage = RosterFigure(*manager, "hr_mage_forest");
    ASSERT_NE(mage, nullptr);
    DragFigure(*mage, SquadCell(0));
    EXPECT_EQ(KindOf(*manager->SelectedUnits()[0]), "hr_knight");
    EXPECT_EQ(tutorial->CastleTutorialStep(), Game::CastleTutorialStep::SetFirstHero);

    DragFigure(*mage, SquadCell(3));
    EXPECT_EQ(manager->SelectedUnits()[3], mage);
    EXPECT_EQ(tutorial->CastleTutorialStep(), Game::CastleTutorialStep::ToBattle);
}

// A dialog or a mode change in the middle of a drag ends it as a drop on nothing.
enum class Interruption { Dialog, ModeChange };
class InterruptedDrag : public CastleTest, public ::testing::WithParamInterface<Interruption> {};

TEST_P(InterruptedDrag, EndsWithNoTarget) {
    StartStores();
    castle->TryCompleteMap(1);
    Unlock("hr_pyromancer");
    OpenCastle();
    auto* hero = RosterFigure(*manager, "hr_pyromancer");
    ASSERT_NE(hero, nullptr);
    const glm::vec2 from = GrabPoint(*hero);
    const glm::vec2 to = ScreenOf(SquadCell(1));
    Press(from);
    MoveTo(from, to);
    ASSERT_TRUE(Game::BaseDragableObject::IsDragging);
    if (GetParam() == Interruption::Dialog) Game::CanvasManager::Instance().ShowSettingsDialog();
    else
        Game::Castle::Instance().ChangeCastleMode(CastleSceneVariant::Library, "");
    EXPECT_FALSE(Game::BaseDragableObject::IsDragging);
    Release(to);
    EXPECT_EQ(KindOf(*manager->SelectedUnits()[1]), "hr_nerida");
    EXPECT_EQ(castle->SelectedUnits()[1], std::optional<std::string>("hr_nerida"));
    // A later drag works as before.
    Game::CanvasManager::CloseAllDialogs();
    Game::Castle::Instance().ChangeCastleMode(CastleSceneVariant::Battle, "");
    RunFrames(120);
    DragFigure(*RosterFigure(*manager, "hr_pyromancer"), SquadCell(1));
    EXPECT_EQ(KindOf(*manager->SelectedUnits()[1]), "hr_pyromancer");
}

INSTANTIATE_TEST_SUITE_P(Castle, InterruptedDrag, ::testing::Values(Interruption::Dialog, Interruption::ModeChange));

TEST_F(CastleTest, ALockedHeroCannotBeDraggedButItsTapAsksForTheBarracks) {
    StartStores();
    OpenCastle();
    auto* locked = manager->UnitCells()[0].Unit.TryGet();
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(manager->UnitCells()[0].Locked);
    EXPECT_FALSE(locked->IsDraggable());
    DragFigure(*locked, SquadCell(0));
    EXPECT_EQ(KindOf(*manager->SelectedUnits()[0]), "hr_knight");
    Tap(GrabPoint(*manager->UnitCells()[0].Unit));
    EXPECT_EQ(Game::Castle::Instance().CastleSceneVariant(), CastleSceneVariant::Lobby);
}

TEST_F(CastleTest, TheLibraryButtonTakesNoTapAndTheShopWaitsForTwoMaps) {
    StartStores();
    OpenCastle();
    auto& menu = hud->MainMenu();
    EXPECT_EQ(menu.libraryButton->State(), Game::MainBottomButtonState::Disabled);
    EXPECT_EQ(menu.shopButton->State(), Game::MainBottomButtonState::Disabled);
    EXPECT_EQ(menu.battleButton->State(), Game::MainBottomButtonState::Current);
    Tap(*menu.libraryButton->disabled);
    Tap(*menu.shopButton->disabled);
    EXPECT_EQ(Game::Castle::Instance().CastleSceneVariant(), CastleSceneVariant::Battle);
    EXPECT_TRUE(Game::Castle::Instance().castleContent->ActiveSelf());

    castle->TryCompleteMap(1);
    Tap(*menu.lobbyButton->normal);
    EXPECT_EQ(Game::Castle::Instance().CastleSceneVariant(), CastleSceneVariant::Lobby);
    EXPECT_FALSE(Game::Castle::Instance().castleContent->ActiveSelf());
    EXPECT_EQ(menu.shopButton->State(), Game::MainBottomButtonState::Normal);
    Tap(*menu.battleButton->normal);
    EXPECT_EQ(Game::Castle::Instance().CastleSceneVariant(), CastleSceneVariant::Battle);
    EXPECT_TRUE(Game::Castle::Instance().castleContent->ActiveSelf());
}

TEST_F(CastleTest, LabelsShowTheHeroesAndTheLockedSquadCells) {
    StartStores();
    user->Resources().Change("hr_pyromancer", 3);
    OpenCastle();
    // No map done: the fourth and fifth squad cells are locked and say so.
    const auto& squad = hud->SelectionIcons();
    ASSERT_EQ(squad.size(), 5u);
    EXPECT_EQ(squad[3]->Kind(), "sel_locked");
    EXPECT_EQ(squad[0]->Kind(), "hr_knight");
    EXPECT_EQ(squad[0]->nameText->GetText(), Hollowgate::Lang::Instance().GetString("hr_knight"));
    // A locked hero shows its lock and its cards towards the unlock.
    auto* pyromancer = RosterFigure(*manager, "hr_pyromancer");
    ASSERT_NE(pyromancer, nullptr);
    for (const auto& label : hud->LockIcons())
        if (label->GetGameObject().ActiveSelf() && label->Kind() == "hr_pyromancer") {
            EXPECT_TRUE(label->lockIcon->ActiveSelf());
            const auto cards = Game::Conf::GetHero("hr_pyromancer", 1)->Cards;
            EXPECT_EQ(label->levelHeroPanel->progressLabel->GetText(), fmt::format("3/{}", cards));
            EXPECT_FALSE(label->levelHeroPanel->IsReady());
        }
}

}  // namespace
}  // namespace castle_test
