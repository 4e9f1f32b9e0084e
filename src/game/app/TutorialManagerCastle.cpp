// The two castle tutorials: their steps, the hint of each, the steps a restarted tutorial finds done or
// out of the player's reach, and the funnel stage of each finished step.

#include "game/app/StatisticsManager.h"
#include "game/app/TutorialManager.h"
#include "game/combat/units/Unit.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/Conf.h"
#include "game/config/EquipmentRecords.h"
#include "game/config/HeroRecords.h"
#include "game/config/References.h"
#include "game/screens/castle/Castle.h"
#include "game/screens/castle/CastleManager.h"
#include "game/screens/castle/CastleUI.h"
#include "game/screens/castle/MainBottomMenu.h"
#include "game/screens/region_map/EnterLevel.h"
#include "game/screens/region_map/RegionMap.h"
#include "game/state/BarracksEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/Equipment.h"
#include "game/state/Hero.h"
#include "game/state/UserEnv.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"

#include <array>
#include <stdexcept>

namespace Game {

using platform::Handle;
using platform::RectTransform;

namespace {

// These ids are the keys into the roster, the resources and the hero table, and the late migration
// in TutorialManager.cpp grants cards under the same two.
constexpr const char* FirstHero = "hr_mage_forest";
constexpr const char* SecondHero = "hr_paladin";
// The squad cells the two tutorials fill, counted from 0.
constexpr std::size_t FirstHeroSlot = 3;
// Counted from 0, so index 3 is the cell HasSlot4 reports on and index 4 the one HasSlot5 reports
// on.
constexpr std::size_t SecondHeroSlot = 4;
// The battle button's hand stands this far above it, clear of the screen's lower edge.
constexpr glm::vec3 BattleButtonOffset{0, 250, 0};

// Finds the successor by position in the array, not by the enum's number. The loop stops one short
// of the end, so the last entry has no successor and throws, as does a step missing from the
// array.
template <typename Step, std::size_t N>
Step NextStep(Step step, const std::array<Step, N>& order) {
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (order[i] == step) return order[i + 1];
    throw ArgumentOutOfRangeError("step", "");
}

// Completed is part of both arrays and counts as a known step here, so callers that cannot accept
// it test for it separately.
template <typename Step, std::size_t N>
bool IsStepOf(Step step, const std::array<Step, N>& order) {
    for (auto known : order)
        if (known == step) return true;
    return false;
}

// This array decides the flow; the enum's numbers have gaps (300 is followed by 500) and play no
// part in it. A new step needs a place here, a stage in CastleStage and a hint in BeginCastleHint,
// and a case in IsCastleStepSettled if it can be found done already. Completed must stay last,
// because NextStep gives the last entry no successor.
constexpr std::array CastleOrder{
    CastleTutorialStep::SelectMageForest, CastleTutorialStep::OpenUpgradeHint, CastleTutorialStep::UpgradeHero,
    CastleTutorialStep::EnterArmors,      CastleTutorialStep::EquipArmor,      CastleTutorialStep::EnterUpgrade,
    CastleTutorialStep::UpgradeArmor,     CastleTutorialStep::ToLobby,         CastleTutorialStep::SetFirstHero,
    CastleTutorialStep::ToBattle,         CastleTutorialStep::ToMap2,          CastleTutorialStep::EnterBattle,
    CastleTutorialStep::Completed};
constexpr std::array Castle2Order{Castle2TutorialStep::SelectPaladin, Castle2TutorialStep::OpenUpgradeHint,
                                  Castle2TutorialStep::UpgradeHero,   Castle2TutorialStep::ToLobby,
                                  Castle2TutorialStep::SetSecondHero, Castle2TutorialStep::Completed};

// Completed has no funnel stage and falls through to the throw. Without a default case, a compiler
// that warns about unhandled enumerators can point out a step added without a stage.
StatisticsStage CastleStage(CastleTutorialStep step) {
    switch (step) {
        case CastleTutorialStep::SelectMageForest: return StatisticsStage::CastleTutorialSelectMageForest;
        case CastleTutorialStep::OpenUpgradeHint: return StatisticsStage::CastleTutorialOpenUpgradeHint;
        case CastleTutorialStep::UpgradeHero: return StatisticsStage::CastleTutorialUpgradeHero;
        case CastleTutorialStep::EnterArmors: return StatisticsStage::CastleTutorialEnterArmors;
        case CastleTutorialStep::EquipArmor: return StatisticsStage::CastleTutorialEquipArmor;
        case CastleTutorialStep::EnterUpgrade: return StatisticsStage::CastleTutorialEnterUpgrade;
        case CastleTutorialStep::UpgradeArmor: return StatisticsStage::CastleTutorialUpgradeArmor;
        case CastleTutorialStep::ToLobby: return StatisticsStage::CastleTutorialToLobby;
        case CastleTutorialStep::SetFirstHero: return StatisticsStage::CastleTutorialSetFirstHero;
        case CastleTutorialStep::ToBattle: return StatisticsStage::CastleTutorialToBattle;
        case CastleTutorialStep::ToMap2: return StatisticsStage::CastleTutorialToMap2;
        case CastleTutorialStep::EnterBattle: return StatisticsStage::CastleTutorialEnterBattle;
        case CastleTutorialStep::Completed: break;
    }
    throw ArgumentOutOfRangeError("step", "");
}

// Follows the same pattern as CastleStage. The two step enums share names such as UpgradeHero and
// ToLobby, but their stages are distinct, so the funnel can tell the tutorials apart.
StatisticsStage Castle2Stage(Castle2TutorialStep step) {
    switch (step) {
        case Castle2TutorialStep::SelectPaladin: return StatisticsStage::Castle2TutorialSelectPaladin;
        case Castle2TutorialStep::OpenUpgradeHint: return StatisticsStage::Castle2TutorialOpenUpgradeHint;
        case Castle2TutorialStep::UpgradeHero: return StatisticsStage::Castle2TutorialUpgradeHero;
        case Castle2TutorialStep::ToLobby: return StatisticsStage::Castle2TutorialToLobby;
        case Castle2TutorialStep::SetSecondHero: return StatisticsStage::Castle2TutorialSetSecondHero;
        case Castle2TutorialStep::Completed: break;
    }
    throw ArgumentOutOfRangeError("step", "");
}

// Without a statistics instance the stage is dropped silently, and the tutorial still moves on.
void SendStage(StatisticsStage stage) {
    if (StatisticsManager::HasInstance()) StatisticsManager::Instance().TrySendStatisticsStage(stage);
}

// Whether the hero's next level (its unlock for a hero not yet unlocked) exists and its cards are owned.
bool CanUpgradeHero(const std::string& kind) {
    if (!BarracksEnv::HasInstance() || !UserEnv::HasInstance()) return false;
    const auto& barracks = BarracksEnv::Instance();
    const auto* hero = barracks.Heroes.TryGet(kind);
    // Two checks, because the roster may have no entry for the kind, or an entry whose pointer is
    // empty.
    if (hero == nullptr || !*hero) return false;
    // An unlocked hero at level 4 is checked against row 5, while a locked one is checked against
    // row 1 whatever level its entry holds. At the last level there is no next row, so the answer
    // is false.
    const std::int32_t next = barracks.IsUnlockedHero(kind) ? (*hero)->Level + 1 : 1;
    const auto row = Conf::GetHero(kind, next);
    return row && UserEnv::Instance().Resources().GetCount(kind) >= row->Cards;
}

// Folds a missing barracks, a missing entry and an empty entry into one null. The pointer is
// borrowed from the roster and must not be deleted or kept.
const Hero* RosterHero(const std::string& kind) {
    if (!BarracksEnv::HasInstance()) return nullptr;
    const auto* hero = BarracksEnv::Instance().Heroes.TryGet(kind);
    return hero != nullptr ? hero->get() : nullptr;
}

// Null means either no such hero or nothing in the armour slot; callers treat both as not wearing
// any. The raw pointer does not keep the item alive, so it is for immediate use.
const Equipment* WornArmor(const std::string& kind) {
    const auto* hero = RosterHero(kind);
    return hero != nullptr ? hero->GetEquipmentByType(EquipmentType::Armor).get() : nullptr;
}

bool WearsArmor(const std::string& kind) { return WornArmor(kind) != nullptr; }

// Whether the armour the hero wears is still to be raised and the player can pay its next level: an
// armour raised once already, at its last level or beyond the player's purse leaves nothing to ask.
bool CanRaiseWornArmor(const std::string& kind) {
    const auto* armor = WornArmor(kind);
    // Armour at level 1 passes the first test, while at level 2 it counts as raised already and
    // the player is not asked again. The null test has to come first, since the later ones read
    // through the pointer.
    if (armor == nullptr || armor->Level > 1 || armor->Level >= References::MaxEquipmentLevel ||
        !armor->EquipmentData || !UserEnv::HasInstance())
        return false;
    // The row is looked up by the current level, unlike the hero table above, which is asked for
    // the next one: armour at level 1 uses the row of level 1 to find the cost of its raise.
    const auto upturn = Conf::GetUpturn(armor->EquipmentData->Rarity, armor->Level);
    if (!upturn || !upturn->Cost) return false;
    // IsEnoughAll requires this list as an argument; its contents are not used here.
    CostList grouped;
    return UserEnv::Instance().Resources().IsEnoughAll(*upturn->Cost, grouped);
}

// A missing armour category and an empty one both count as owning none.
bool OwnsArmor() {
    if (!BarracksEnv::HasInstance()) return false;
    const auto* items = BarracksEnv::Instance().Equipments.TryGet(EquipmentType::Armor);
    return items != nullptr && !items->empty();
}

// Whether the hero stands in its squad cell already, or can never get there: the cell is still locked
// or the hero is not unlocked, so there is no drag to ask for.
bool SquadStepSettled(const std::string& kind, std::size_t slot) {
    if (!CastleEnv::HasInstance()) return false;
    const auto& castle = CastleEnv::Instance();
    const auto& squad = castle.SelectedUnits();
    // The size is tested before the index, so a squad list shorter than the slot is not read past
    // its end.
    if (slot < squad.size() && squad[slot] == kind) return true;
    // Any slot other than the first hero's is taken to be the fifth cell, so the function fits
    // just the two slot constants above.
    const bool open = slot == FirstHeroSlot ? castle.HasSlot4() : castle.HasSlot5();
    const bool unlocked = BarracksEnv::HasInstance() && BarracksEnv::Instance().IsUnlockedHero(kind);
    // An open cell and an unlocked hero that is not standing in it give false, which is the one
    // case where the drag hint is shown.
    return !open || !unlocked;
}

// Turns the roster to the page that shows the hero, when it stands on another one.
void ShowHeroPage(const std::string& kind) {
    if (!CastleManager::HasInstance()) return;
    auto& manager = CastleManager::Instance();
    // Nothing is turned when the hero is already among the manager's selected figures.
    for (const auto& figure : manager.SelectedUnits())
        if (auto* unit = figure.TryGet(); unit != nullptr && CastleManager::KindOf(*unit) == kind) return;
    // Cells per page, held to at least 1 so that an empty grid size cannot cause a division by
    // zero below.
    const int perPage = std::max(1, manager.unitsSize.x * manager.unitsSize.y);
    const auto& roster = manager.Units();
    for (std::size_t i = 0; i < roster.size(); ++i)
        if (auto* unit = roster[i].TryGet(); unit != nullptr && CastleManager::KindOf(*unit) == kind) {
            // Pages count from 0: with a 3 by 2 grid there are 6 figures a page, so the hero at
            // index 7 is on page 7 / 6 = 1.
            const int page = static_cast<int>(i) / perPage;
            if (page != manager.PageIndex()) manager.ChangePage(page);
            return;
        }
}

// Gives the first open dialog of type T, or null when there is none, so a hint for a dialog that
// is not open can be left out.
template <typename T>
T* OpenDialog() {
    for (const auto& handle : BaseDialog::List())
        if (auto* dialog = dynamic_cast<T*>(handle.TryGet())) return dialog;
    return nullptr;
}

Handle<RectTransform> RectOf(const platform::UIBehaviour* widget) {
    return Handle<RectTransform>(widget != nullptr ? &widget->GetRectTransform() : nullptr);
}

}  // namespace

// Hides the current hint, reports the step and then moves on. The successor and the stage are both
// worked out before anything is sent or changed, so a step missing from either table throws
// without being reported and the tutorial stays where it was.
bool TutorialManager::TryCompleteCastleStep(Game::CastleTutorialStep step) {
    if (step != _castleCurrentStep) return false;
    Reset();
    // Reached when the tutorial is already finished and the caller passes Completed, which then
    // equals the current step. Any other step has returned false by now.
    if (step == Game::CastleTutorialStep::Completed)
        throw std::logic_error("TryCompleteStep: tried to complete last step");
    const auto next = NextStep(step, CastleOrder);
    SendStage(CastleStage(step));
    _castleCurrentStep = next;
    return true;
}

// Works like the first tutorial's version on its own step field. Reset acts on the overlay both
// tutorials share, so completing a step here also hides a hint the other one put up.
bool TutorialManager::TryCompleteCastle2Step(Game::Castle2TutorialStep step) {
    if (step != _castle2CurrentStep) return false;
    Reset();
    if (step == Game::Castle2TutorialStep::Completed)
        throw std::logic_error("TryCompleteStep: tried to complete last step");
    const auto next = NextStep(step, Castle2Order);
    SendStage(Castle2Stage(step));
    _castle2CurrentStep = next;
    return true;
}

// Either puts up the step's hint or, when the step is settled, completes it and tries the next
// one. The range check comes after the comparison, so asking for Completed is ignored while the
// tutorial runs and throws once it is finished.
void TutorialManager::TryShowCastleStep(Game::CastleTutorialStep step) {
    if (step != _castleCurrentStep) return;
    if (!IsStepOf(step, CastleOrder) || step == Game::CastleTutorialStep::Completed)
        throw ArgumentOutOfRangeError("step", "");
    Reset();
    if (IsCastleStepSettled(step)) {
        TryCompleteCastleStep(step);
        // The recursion ends because each round has moved one entry along CastleOrder. For a hero
        // without armour, when the player owns none, EnterArmors, EquipArmor, EnterUpgrade and
        // UpgradeArmor are passed in one call, and it stops at ToLobby, which is not settled by
        // itself. The skipped steps go through TryCompleteCastleStep too, so their stages are
        // reported like those the player did.
        if (_castleCurrentStep != Game::CastleTutorialStep::Completed) TryShowCastleStep(_castleCurrentStep);
        return;
    }
    BeginCastleHint(step);
}

// Same course as TryShowCastleStep. If the second hero cannot be upgraded, a call for
// OpenUpgradeHint also passes UpgradeHero and ends with the hint for ToLobby.
void TutorialManager::TryShowCastle2Step(Game::Castle2TutorialStep step) {
    if (step != _castle2CurrentStep) return;
    if (!IsStepOf(step, Castle2Order) || step == Game::Castle2TutorialStep::Completed)
        throw ArgumentOutOfRangeError("step", "");
    Reset();
    if (IsCastle2StepSettled(step)) {
        TryCompleteCastle2Step(step);
        if (_castle2CurrentStep != Game::Castle2TutorialStep::Completed) TryShowCastle2Step(_castle2CurrentStep);
        return;
    }
    BeginCastle2Hint(step);
}

bool TutorialManager::IsCastleStepSettled(Game::CastleTutorialStep step) const {
    switch (step) {
        case Game::CastleTutorialStep::OpenUpgradeHint:
        case Game::CastleTutorialStep::UpgradeHero: return !CanUpgradeHero(FirstHero);
        // The storage opens from the armour slot also for an armour worn already that is still to be
        // raised: its upgrade button is inside.
        case Game::CastleTutorialStep::EnterArmors:
            // With affordable armour worn at level 1 this step is shown, EquipArmor is then
            // skipped and EnterUpgrade follows. With that armour at level 2, the four armour steps
            // are skipped together.
            return !OwnsArmor() || (WearsArmor(FirstHero) && !CanRaiseWornArmor(FirstHero));
        case Game::CastleTutorialStep::EquipArmor: return WearsArmor(FirstHero) || !OwnsArmor();
        case Game::CastleTutorialStep::EnterUpgrade:
        case Game::CastleTutorialStep::UpgradeArmor: return !CanRaiseWornArmor(FirstHero);
        case Game::CastleTutorialStep::SetFirstHero: return SquadStepSettled(FirstHero, FirstHeroSlot);
        // The remaining steps are moves between screens or selections, which this check has no
        // saved state to judge by, so they wait for the player.
        default: return false;
    }
}

// The second tutorial has no armour steps, so just the upgrade and the squad cell can be found
// settled.
bool TutorialManager::IsCastle2StepSettled(Game::Castle2TutorialStep step) const {
    switch (step) {
        case Game::Castle2TutorialStep::OpenUpgradeHint:
        case Game::Castle2TutorialStep::UpgradeHero: return !CanUpgradeHero(SecondHero);
        case Game::Castle2TutorialStep::SetSecondHero: return SquadStepSettled(SecondHero, SecondHeroSlot);
        default: return false;
    }
}

namespace {

// Null while there is no castle screen. The menu belongs to the castle's UI and the pointer is
// borrowed, so it is fetched again for each hint.
MainBottomMenu* BottomMenu() {
    if (!Castle::HasInstance()) return nullptr;
    return &Castle::Instance().CastleUI().MainMenu();
}

}  // namespace

// Expects a step that is current and not settled, as TryShowCastleStep has checked. Where the
// castle, its menu or the dialog is missing, the case returns without a hint and the step stays
// current, so a later call can try again. The barracks steps pass on whatever BarracksTarget
// finds, which may be an empty handle.
void TutorialManager::BeginCastleHint(Game::CastleTutorialStep step) {
    switch (step) {
        case Game::CastleTutorialStep::SelectMageForest:
            if (!CastleManager::HasInstance()) return;
            // The page is turned before the hero's position is asked for, so the position is read
            // with the hero's page chosen.
            ShowHeroPage(FirstHero);
            SetTapTarget(CastleManager::Instance().GetTutorialHeroPosition(), {}, true, "tutorial_castle_select_hero");
            return;
        case Game::CastleTutorialStep::OpenUpgradeHint:
            SetTapTarget(BarracksTarget(BarracksTutorialTarget::HeroCard), {}, true, "tutorial_castle_open_card");
            return;
        case Game::CastleTutorialStep::UpgradeHero:
            SetTapTarget(BarracksTarget(BarracksTutorialTarget::HeroUpgradeButton), {}, true,
                         "tutorial_castle_upgrade_hero");
            return;
        case Game::CastleTutorialStep::EnterArmors:
            SetTapTarget(BarracksTarget(BarracksTutorialTarget::ArmorSlot), {}, true, "tutorial_castle_armor_slot");
            return;
        case Game::CastleTutorialStep::EquipArmor:
            SetTapTarget(BarracksTarget(BarracksTutorialTarget::EquipButton), {}, true, "tutorial_castle_equip");
            return;
        case Game::CastleTutorialStep::EnterUpgrade:
            SetTapTarget(BarracksTarget(BarracksTutorialTarget::StorageUpgradeButton), {}, true,
                         "tutorial_castle_enter_upgrade");
            return;
        case Game::CastleTutorialStep::UpgradeArmor:
            SetTapTarget(BarracksTarget(BarracksTutorialTarget::ItemUpgradeButton), {}, true,
                         "tutorial_castle_upgrade_armor");
            return;
        case Game::CastleTutorialStep::ToLobby:
            if (auto* menu = BottomMenu()) {
                // The menu's own blocker is cleared before the hand is set on its battle button.
                menu->ClearBlocker();
                SetTapTarget(RectOf(menu->battleButton.TryGet()), BattleButtonOffset, true, "tutorial_castle_to_lobby");
            }
            return;
        case Game::CastleTutorialStep::SetFirstHero:
            if (CastleManager::HasInstance())
                DragWorld(CastleManager::Instance().GetTutorialDragPositions(), "tutorial_castle_set_hero");
            return;
        case Game::CastleTutorialStep::ToBattle:
            if (Castle::HasInstance())
                SetTapTarget(RectOf(Castle::Instance().CastleUI().playButton.TryGet()), {}, true,
                             "tutorial_castle_to_battle");
            return;
        case Game::CastleTutorialStep::ToMap2:
            // The dialog, its region and the point are tested one after another, as any of them
            // may be absent. Index 1 is the second level point, hence the need for more than one.
            if (auto* map = OpenDialog<RegionMapDialog>())
                if (auto* content = map->RegionContent(); content != nullptr && content->m_LevelPoints.size() > 1)
                    if (auto* point = content->m_LevelPoints[1].TryGet())
                        SetTapTarget(RectOf(point->Button()), {}, true, "tutorial_castle_to_map2");
            return;
        case Game::CastleTutorialStep::EnterBattle:
            if (auto* entry = OpenDialog<EnterLevelDialog>())
                SetTapTarget(RectOf(entry->EnterButton()), {}, true, "tutorial_castle_enter_battle");
            return;
        case Game::CastleTutorialStep::Completed: break;
    }
    // Completed has no hint and ends here; TryShowCastleStep rejects it before calling.
    throw ArgumentOutOfRangeError("step", "");
}

// Uses the second tutorial's own hero and drag positions, but reaches the barracks controls
// through the same BarracksTarget lookups as the first.
void TutorialManager::BeginCastle2Hint(Game::Castle2TutorialStep step) {
    switch (step) {
        case Game::Castle2TutorialStep::SelectPaladin:
            if (!CastleManager::HasInstance()) return;
            ShowHeroPage(SecondHero);
            SetTapTarget(CastleManager::Instance().GetTutorial2HeroPosition(), {}, true,
                         "tutorial_castle2_select_hero");
            return;
        case Game::Castle2TutorialStep::OpenUpgradeHint:
            SetTapTarget(BarracksTarget(BarracksTutorialTarget::HeroCard), {}, true, "tutorial_castle2_open_card");
            return;
        case Game::Castle2TutorialStep::UpgradeHero:
            SetTapTarget(BarracksTarget(BarracksTutorialTarget::HeroUpgradeButton), {}, true,
                         "tutorial_castle2_upgrade_hero");
            return;
        case Game::Castle2TutorialStep::ToLobby:
            if (auto* menu = BottomMenu()) {
                // Same preparation as in the first tutorial's ToLobby, and the same text key and
                // button offset, so a change to that text shows in both.
                menu->ClearBlocker();
                SetTapTarget(RectOf(menu->battleButton.TryGet()), BattleButtonOffset, true, "tutorial_castle_to_lobby");
            }
            return;
        case Game::Castle2TutorialStep::SetSecondHero:
            if (CastleManager::HasInstance())
                DragWorld(CastleManager::Instance().GetTutorial2DragPositions(), "tutorial_castle2_set_hero");
            return;
        case Game::Castle2TutorialStep::Completed: break;
    }
    // Reached by Completed, which TryShowCastle2Step has already turned away.
    throw ArgumentOutOfRangeError("step", "");
}

}  // namespace Game
