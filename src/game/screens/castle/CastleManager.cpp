/*
 * Keeps the heroes' figures in two lists, the roster in units and the squad in selectedUnits, and
 * lays them out on two sets of cells. Init builds the cells and the figures and sorts each figure
 * into one of the lists. SyncUnits empties the cells and refills them from the lists, the page
 * offset and the barracks' unlocks, so it has to follow a change to any of these. A drag looks for
 * a squad cell in OnDrag, and OnEndDrag moves the figure between the lists and records the choice
 * in CastleEnv. A click opens the lobby for that hero.
 */
#include "game/screens/castle/CastleManager.h"

#include "game/app/TutorialManager.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/Conf.h"
#include "game/config/HeroRecords.h"
#include "game/screens/castle/Castle.h"
#include "game/screens/castle/CastleUI.h"
#include "game/state/BarracksEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/SmallWidgets.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Game {

using platform::Handle;

namespace {

// White marks a cell at rest, green a squad cell that would take the dragged figure, gold the one
// it would land on now.
constexpr glm::vec4 White{1, 1, 1, 1};
constexpr glm::vec4 Gold{1, 0.8431373f, 0, 1};
constexpr glm::vec4 Green{0, 1, 0, 1};
// How near a squad cell a dropped figure must be: along the row and across it.
constexpr float DropReachX = 1.0f;
constexpr float DropReachZ = 2.0f;

TutorialManager* Tutorial() { return TutorialManager::HasInstance() ? &TutorialManager::Instance() : nullptr; }

// Without a tutorial manager the tutorial counts as done. A false result therefore also means that
// Tutorial() is not null, which OnClick relies on.
bool FirstTutorialDone() {
    auto* tutorial = Tutorial();
    return tutorial == nullptr || tutorial->CastleTutorialStep() == CastleTutorialStep::Completed;
}

bool SecondTutorialDone() {
    auto* tutorial = Tutorial();
    return tutorial == nullptr || tutorial->Castle2TutorialStep() == Castle2TutorialStep::Completed;
}

// A kind that is not in the list gets the list's size, and so ranks after the known ones.
std::size_t KindIndex(const std::string& kind) {
    const auto& list = Conf::HeroKindList;
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), kind) - list.begin());
}

// Looks at the hero's level 1 row; a hero without one does not count as coming soon.
bool IsSoonInGame(const std::string& kind) {
    const auto row = Conf::GetHero(kind, 1);
    return row && row->SoonInGame;
}

// Without a barracks store each hero counts as locked.
bool IsUnlocked(const std::string& kind) {
    return BarracksEnv::HasInstance() && BarracksEnv::Instance().IsUnlockedHero(kind);
}

}  // namespace

const std::string& CastleManager::KindOf(const Game::Unit& unit) { return unit.Data()->Kind(); }

int CastleManager::PagesCount() const {
    // Rounds up, so a part-filled page counts: with 8 cells a page, 17 heroes give (17 + 7) / 8 =
    // 3 pages. The lower bound of 1 avoids a division by zero, and an empty roster still has one
    // page.
    const int perPage = std::max(1, unitsSize.x * unitsSize.y);
    const int pages = (static_cast<int>(units.size()) + perPage - 1) / perPage;
    return pages < 2 ? 1 : pages;
}

void CastleManager::Init() {
    // Set first, because the slot locks and MakeFigure below read from it.
    castleEnv = Handle<CastleEnv>(&CastleEnv::Instance());
    // The y loop is the inner one, so cells are stored column by column, and SyncUnits fills them
    // in that order: with two rows, cell (1, 0) has index 2.
    for (int x = 0; x < unitsSize.x; ++x)
        for (int y = 0; y < unitsSize.y; ++y) {
            CastleCell cell;
            cell.Cell = Handle<HexagonalCell>(&MakeCell({x, y}, *unitsRoot));
            unitCells.push_back(cell);
        }
    for (int i = 0; i < SquadSize; ++i) {
        CastleCell cell;
        cell.Cell = Handle<HexagonalCell>(&MakeCell({i, 0}, *selectedRoot));
        // The slots with index 3 and 4 start locked unless CastleEnv has them; the others are
        // open. SyncUnits does not renew this flag for squad cells.
        cell.Locked = (i == 3 && !castleEnv->HasSlot4()) || (i == 4 && !castleEnv->HasSlot5());
        selectedCells.push_back(cell);
    }
    // Sized before the figures are made, since MakeFigure writes into it by slot index.
    selectedUnits.assign(SquadSize, nullptr);
    for (const auto& kind : Conf::HeroKindList) MakeFigure(kind);

    if (Castle::HasInstance())
        _pagerSubscription = Castle::Instance().CastleUI().ArrowPanel().OnChanged().Subscribe(*this, [this](int page) {
            // ChangePage leads through SyncUnits to setting the pager's index again; this check
            // stops an event for the current page from starting another change.
            if (page != pageIndex) ChangePage(page);
        });
    // A dialog that opens over the courtyard ends a running drag.
    _subscriptions.push_back(CanvasManager::OnDialogCountChanged().Subscribe(*this, [this](int count) {
        if (count > 0) CancelDrag();
    }));
    pageIndex = 0;
    unitOffset = 0;
    SyncUnits();
    RefreshPager();
}

HexagonalCell& CastleManager::MakeCell(glm::ivec2 position, platform::Transform& parent) {
    auto& cell = cellTemplate(parent.GetGameObject());
    cell.Init({position.x, position.y}, nullptr);
    // The castle lays its cells out on a plain grid, not on the board's hex offsets.
    const auto& settings = CanvasManager::Instance().UISettings();
    // Set after Init, so this placement has the last word.
    cell.GetTransform().SetLocalPosition({settings.CellOffsetX * static_cast<float>(position.x), 0.0f,
                                          settings.CellOffsetY * static_cast<float>(position.y)});
    return cell;
}

void CastleManager::MakeFigure(const std::string& kind) {
    auto source = CombatEnv::Instance().GetUnitSource(kind, 1);
    // A kind without a unit source or template gets no figure and appears in neither list.
    if (!source || !source->Template) return;
    auto& unit = figureTemplate(*source->Template, unitsRoot->GetGameObject());
    unit.GetGameObject().SetActive(false);
    unit.Init(*source, true, false, false);
    unit.SetPlacementMode(true);
    unit.SyncUnit(true);
    // A slot from 0 to SquadSize - 1 puts the figure into the squad, any other value into the
    // roster, so it stands in exactly one list.
    const int slot = castleEnv->GetSelectedIndex(kind);
    if (slot >= 0 && slot < SquadSize) selectedUnits[static_cast<std::size_t>(slot)] = Handle<Game::Unit>(&unit);
    else
        units.emplace_back(&unit);
    // These handlers last as long as the manager, so a figure that moves between roster and squad
    // keeps them.
    _subscriptions.push_back(unit.OnBeginDragEvent.Subscribe(*this, [this](Game::Unit& u) { OnBeginDrag(u); }));
    _subscriptions.push_back(unit.OnDragEvent.Subscribe(*this, [this](Game::Unit& u) { OnDrag(u); }));
    _subscriptions.push_back(
        unit.OnEndDragEvent.Subscribe(*this, [this](Game::Unit& u, DragResult& r) { OnEndDrag(u, r); }));
    _subscriptions.push_back(unit.OnPointerClickEvent.Subscribe(*this, [this](Game::Unit& u) { OnClick(u); }));
}

void CastleManager::ReleaseInstance() {
    // The handlers capture this and go before the instance is released.
    _pagerSubscription.Reset();
    _subscriptions.clear();
    Singleton<CastleManager>::ReleaseInstance();
}

void CastleManager::Play() {
    SyncUnits();
    ResetHighlights();
    for (auto& cell : unitCells)
        if (auto* hex = cell.Cell.TryGet()) hex->SetHighlight(true, false, White);
    if (auto* tutorial = Tutorial()) {
        tutorial->TryShowCastleStep(CastleTutorialStep::SelectMageForest);
        // Same threshold as in Castle::ChangeCastleMode: the second tutorial starts once two maps
        // are completed.
        if (castleEnv->MaxMapCompletedNumber() >= 2 && !SecondTutorialDone())
            tutorial->TryShowCastle2Step(Castle2TutorialStep::SelectPaladin);
    }
    // The size check covers the index 4 used below, the fifth roster cell; the other end is the
    // third squad cell.
    if (Castle::HasInstance() && unitCells.size() > 4)
        Castle::Instance().CastleUI().Play(unitCells[4].Cell->GetTransform(), selectedCells[2].Cell->GetTransform());
}

// Unlocked heroes come first, then locked ones that are in the game, then those coming soon;
// within a group the config order decides. The same kind compared with itself gives false, as
// std::sort requires.
bool CastleManager::RosterBefore(const Game::Unit& x, const Game::Unit& y) const {
    const auto& a = KindOf(x);
    const auto& b = KindOf(y);
    const bool unlockedA = IsUnlocked(a);
    if (unlockedA != IsUnlocked(b)) return unlockedA;
    const bool soonA = IsSoonInGame(a);
    if (soonA != IsSoonInGame(b)) return !soonA;
    return KindIndex(a) < KindIndex(b);
}

// Hides the figure and empties the cell, but leaves the figure in its list, from which SyncUnits
// can place it again.
void CastleManager::ClearCell(CastleCell& cell) {
    if (auto* figure = cell.Unit.TryGet()) figure->GetGameObject().SetActive(false);
    cell.Unit = nullptr;
    cell.UnitLevelData.reset();
}

void CastleManager::AssignCell(CastleCell& cell, Game::Unit& unit) {
    cell.Unit = Handle<Game::Unit>(&unit);
    // The parent is changed first; a local position of zero then means the middle of the new cell.
    unit.GetGameObject().SetParent(&cell.Cell->GetGameObject());
    unit.GetTransform().SetLocalPosition({0, 0, 0});
    unit.GetGameObject().SetActive(true);
}

void CastleManager::SyncUnits() {
    // Dead handles go first, because the sort below dereferences each entry.
    std::erase_if(units, [](const auto& unit) { return !unit; });
    // Two heroes never rank equal (their kinds differ), so the order is the same whatever the sort.
    std::sort(units.begin(), units.end(), [this](const auto& x, const auto& y) { return RosterBefore(*x, *y); });
    for (auto& cell : unitCells) {
        ClearCell(cell);
        // Cells start as locked, so those left empty on the last page stay locked; filled ones get
        // their real state below.
        cell.Locked = true;
    }
    for (auto& cell : selectedCells) ClearCell(cell);
    // Figures off the page stand nowhere: detached and hidden.
    for (const auto& unit : units)
        if (auto* figure = unit.TryGet()) {
            figure->GetGameObject().SetParent(&unitsRoot->GetGameObject());
            figure->GetGameObject().SetActive(false);
        }
    const auto* barracks = BarracksEnv::HasInstance() ? &BarracksEnv::Instance() : nullptr;
    for (std::size_t i = 0; i < selectedUnits.size() && i < selectedCells.size(); ++i) {
        auto* figure = selectedUnits[i].TryGet();
        if (figure == nullptr) continue;
        // A squad figure cannot be dragged; it leaves its slot when another hero is dropped there.
        figure->SetDragable(false);
        AssignCell(selectedCells[i], *figure);
        if (barracks != nullptr) selectedCells[i].UnitLevelData = barracks->CreateLevelHeroData(KindOf(*figure));
    }
    for (std::size_t i = 0; i < unitCells.size(); ++i) {
        // With 8 cells a page, page 1 starts at units[8], and its cell 3 shows units[11].
        const std::size_t at = static_cast<std::size_t>(unitOffset) + i;
        if (at >= units.size()) break;
        auto& figure = *units[at];
        const bool unlocked = IsUnlocked(KindOf(figure));
        // A locked hero still stands on its cell but cannot be dragged.
        figure.SetDragable(unlocked);
        AssignCell(unitCells[i], figure);
        if (barracks != nullptr) unitCells[i].UnitLevelData = barracks->CreateLevelHeroData(KindOf(figure));
        unitCells[i].Locked = !unlocked;
    }
    // Comes after both sets of cells are filled, since the icons are drawn from their state.
    if (Castle::HasInstance()) Castle::Instance().CastleUI().SyncLockIcons(unitCells, selectedCells);
    RefreshPager();
}

// The squad comes first in slot order, then the whole roster, including hidden figures from other
// pages.
std::vector<Game::Unit*> CastleManager::SortedUnits() const {
    std::vector<Game::Unit*> sorted;
    for (const auto& unit : selectedUnits)
        if (auto* figure = unit.TryGet()) sorted.push_back(figure);
    for (const auto& unit : units)
        if (auto* figure = unit.TryGet()) sorted.push_back(figure);
    return sorted;
}

glm::vec3 CastleManager::HeroPosition(const std::string& kind) const {
    // The hero is looked for wherever it stands: a tutorial started again after a restart may find it in
    // the squad already.
    for (const auto* list : {&unitCells, &selectedCells})
        for (const auto& cell : *list)
            if (auto* figure = cell.Unit.TryGet(); figure != nullptr && KindOf(*figure) == kind)
                return cell.Cell->GetTransform().Position();
    // Also reached when the hero is in the roster but off the current page, since only cells are
    // searched.
    throw platform::MissingObjectError("No castle cell holds " + kind);
}

glm::vec3 CastleManager::GetTutorialHeroPosition() const { return HeroPosition("hr_mage_forest"); }
glm::vec3 CastleManager::GetTutorial2HeroPosition() const { return HeroPosition("hr_paladin"); }

std::pair<glm::vec3, glm::vec3> CastleManager::GetTutorialDragPositions() const {
    // Index 3 is the one slot AcceptsDrop allows during the first tutorial; at() throws if there
    // is no such cell.
    return {GetTutorialHeroPosition(), selectedCells.at(3).Cell->GetTransform().Position()};
}

std::pair<glm::vec3, glm::vec3> CastleManager::GetTutorial2DragPositions() const {
    // Index 4 matches the slot that AcceptsDrop allows until the second tutorial is completed.
    return {GetTutorial2HeroPosition(), selectedCells.at(4).Cell->GetTransform().Position()};
}

void CastleManager::RefreshPager() {
    if (!Castle::HasInstance()) return;
    auto& pager = Castle::Instance().CastleUI().ArrowPanel();
    // The page count is given before the index, so the index refers to the new number of pages.
    pager.Assign(PagesCount());
    pager.SetIndex(pageIndex);
}

void CastleManager::ChangePage(int page) {
    // A page turn during a drag ends it as a drop on nothing.
    CancelDrag();
    const int perPage = unitsSize.x * unitsSize.y;
    // With 3 pages a request for page 5 ends on page 2, and -1 on page 0.
    page = std::clamp(page, 0, PagesCount() - 1);
    unitOffset = page * perPage;
    pageIndex = page;
    SyncUnits();
}

// Pulls the page back after the roster has shrunk: with 8 cells a page, 9 heroes and page 1 open,
// moving one to the squad leaves one page, so the index falls to 0. The cells are not refilled
// here; the caller runs SyncUnits next.
void CastleManager::ClampPage() {
    pageIndex = std::clamp(pageIndex, 0, PagesCount() - 1);
    unitOffset = pageIndex * unitsSize.x * unitsSize.y;
    RefreshPager();
}

bool CastleManager::AcceptsDrop(int squadIndex) const {
    if (squadIndex < 0 || squadIndex >= static_cast<int>(selectedCells.size())) return false;
    // Checked before the tutorial rules, so a tutorial does not open a locked slot.
    if (selectedCells[static_cast<std::size_t>(squadIndex)].Locked) return false;
    if (!FirstTutorialDone()) return squadIndex == 3;
    if (!SecondTutorialDone()) return squadIndex == 4;
    return true;
}

void CastleManager::ResetHighlights() {
    for (auto& cell : selectedCells)
        if (auto* hex = cell.Cell.TryGet()) hex->SetHighlight(true, false, White);
}

CastleCell* CastleManager::RosterCellOf(const Game::Unit& unit) {
    for (auto& cell : unitCells)
        if (cell.Unit == &unit) return &cell;
    // Null for a figure that stands on no roster cell, such as one in the squad.
    return nullptr;
}

void CastleManager::OnBeginDrag(Game::Unit& unit) {
    unit.SetTop3DLayer(true);
    _dragged = Handle<Game::Unit>(&unit);
    dragCell.reset();
    for (std::size_t i = 0; i < unitCells.size(); ++i)
        if (unitCells[i].Unit == &unit) dragCell = i;
    // Cleared so that a drop before the first OnDrag has no target left from an earlier drag.
    targetCell.reset();
}

void CastleManager::OnDrag(Game::Unit& unit) {
    const glm::vec3 at = unit.GetTransform().Position();
    std::optional<std::size_t> target;
    float best = 0.0f;
    for (std::size_t i = 0; i < selectedCells.size(); ++i) {
        if (!AcceptsDrop(static_cast<int>(i))) continue;
        const glm::vec3 cell = selectedCells[i].Cell->GetTransform().Position();
        const float dx = std::abs(cell.x - at.x);
        const float dz = std::abs(cell.z - at.z);
        // Both distances must be within reach, but only the one along the row picks the winner: of
        // two cells at 0.4 and 0.7 the first is taken. On a tie the lower index stays.
        if (dz > DropReachZ || dx > DropReachX) continue;
        if (!target || dx < best) {
            target = i;
            best = dx;
        }
    }
    for (std::size_t i = 0; i < selectedCells.size(); ++i) {
        auto* hex = selectedCells[i].Cell.TryGet();
        if (hex == nullptr) continue;
        // An empty target equals no index, so without a cell in reach the accepting cells are all
        // green.
        if (AcceptsDrop(static_cast<int>(i))) hex->SetHighlight(true, true, target == i ? Gold : Green);
        else
            hex->SetHighlight(true, false, White);
    }
    targetCell = target;
}

void CastleManager::OnEndDrag(Game::Unit& unit, DragResult& result) {
    // The castle always puts the figure where it belongs itself.
    result.Result = true;
    unit.SetTop3DLayer(false);
    // Copied before the drag state is cleared below, because the rest of the method still needs
    // it.
    const auto target = targetCell;
    dragCell.reset();
    targetCell.reset();
    _dragged = nullptr;
    ResetHighlights();
    // No target means that the lists stay unchanged and the figure returns to its roster cell.
    if (!target) {
        if (auto* cell = RosterCellOf(unit)) AssignCell(*cell, unit);
        return;
    }
    if (auto* tutorial = Tutorial()) {
        if (tutorial->TryCompleteCastleStep(CastleTutorialStep::SetFirstHero))
            tutorial->TryShowCastleStep(CastleTutorialStep::ToBattle);
        // Placing the second hero has to finish the second tutorial. The check throws before the
        // lists and the saved squad are touched.
        if (tutorial->TryCompleteCastle2Step(Castle2TutorialStep::SetSecondHero) &&
            tutorial->Castle2TutorialStep() != Castle2TutorialStep::Completed)
            throw std::logic_error("TutorialStep.Completed is expected");
    }
    const std::size_t index = *target;
    // The replaced hero joins the roster and the dropped one leaves it: with A and B in the roster
    // and C in the slot, dropping A leaves B and C in the roster and A in the slot.
    if (auto* previous = selectedUnits[index].TryGet()) units.emplace_back(previous);
    std::erase_if(units, [&unit](const auto& entry) { return entry == &unit; });
    selectedUnits[index] = Handle<Game::Unit>(&unit);
    castleEnv->SelectUnit(static_cast<std::int32_t>(index), KindOf(unit));
    // Must come before SyncUnits, which fills the cells from the offset set here.
    ClampPage();
    SyncUnits();
}

void CastleManager::CancelDrag() {
    auto* unit = _dragged.TryGet();
    // Without a running drag nothing happens, so callers need not check first.
    if (unit == nullptr) return;
    // Ended as a drop on nothing: the figure goes back to its roster cell and no squad cell stays lit.
    _dragged = nullptr;
    // The drag state is emptied before the unit is told, so a nested call to CancelDrag returns at
    // once.
    dragCell.reset();
    targetCell.reset();
    unit->CancelDrag();
    unit->SetTop3DLayer(false);
    ResetHighlights();
    if (auto* cell = RosterCellOf(*unit)) AssignCell(*cell, *unit);
}

void CastleManager::OnClick(Game::Unit& unit) {
    const auto& kind = KindOf(unit);
    auto* tutorial = Tutorial();
    // During the first tutorial only hr_mage_forest reacts, and only while its step is the current
    // one.
    if (!FirstTutorialDone()) {
        if (kind != "hr_mage_forest" || tutorial->CastleTutorialStep() != CastleTutorialStep::SelectMageForest) return;
    } else if (castleEnv->MaxMapCompletedNumber() >= 2 && !SecondTutorialDone()) {
        // The same rule for the second tutorial and hr_paladin; before two maps are completed it
        // does not apply.
        if (kind != "hr_paladin" || tutorial->Castle2TutorialStep() != Castle2TutorialStep::SelectPaladin) return;
    }
    Castle::Instance().ChangeCastleMode(CastleSceneVariant::Lobby, kind);
}

}  // namespace Game
