// The combat tutorial's steps: which step is current, its hint, moving past it and the funnel stage of each.

#include "game/app/StatisticsManager.h"
#include "game/app/TutorialManager.h"
#include "game/combat/run/Combat.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/screens/combat/CombatUI.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/scene/FrameLoop.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

namespace {

// Gives the funnel stage to report when a step is completed. StartSecondCombat reports
// CombatTutorialFinish because it is the last step that can be played. Completed has no stage, so
// it leaves the switch and throws, as does a value outside the enum.
StatisticsStage CombatStage(CombatTutorialStep step) {
    switch (step) {
        case CombatTutorialStep::PullFirstHero: return StatisticsStage::CombatTutorialPullFirstHero;
        case CombatTutorialStep::DragHero: return StatisticsStage::CombatTutorialDragHero;
        case CombatTutorialStep::StartCombat: return StatisticsStage::CombatTutorialStartCombat;
        case CombatTutorialStep::EquipBuff: return StatisticsStage::CombatTutorialEquipBuff;
        case CombatTutorialStep::PullSecondHero: return StatisticsStage::CombatTutorialPullSecondHero;
        case CombatTutorialStep::MergeHeroes: return StatisticsStage::CombatTutorialMergeHeroes;
        case CombatTutorialStep::StartSecondCombat: return StatisticsStage::CombatTutorialFinish;
        case CombatTutorialStep::Completed: break;
    }
    throw ArgumentOutOfRangeError("step", "");
}

// The steps in the order they are played.
constexpr CombatTutorialStep CombatOrder[] = {CombatTutorialStep::PullFirstHero,     CombatTutorialStep::DragHero,
                                              CombatTutorialStep::StartCombat,       CombatTutorialStep::EquipBuff,
                                              CombatTutorialStep::PullSecondHero,    CombatTutorialStep::MergeHeroes,
                                              CombatTutorialStep::StartSecondCombat, CombatTutorialStep::Completed};

// Completed is in CombatOrder too, so it passes this test. A caller that needs a step with a hint
// has to exclude it separately, as TryShowCombatStep does.
bool IsCombatStep(CombatTutorialStep step) {
    for (auto known : CombatOrder)
        if (known == step) return true;
    return false;
}

// The last play-button hint waits this long in game time, so that the player may look at the merge first.
constexpr double LastHintDelay = 5.0;

// Null while no combat exists. The hint code then shows nothing instead of failing.
CombatUI* Hud() { return Combat::HasInstance() ? Combat::Instance().CombatUI() : nullptr; }

// A button that is gone gives an empty handle, which TapElementAsync answers by resetting the
// overlay.
platform::Handle<platform::RectTransform> RectOf(const platform::Handle<UIButton>& button) {
    auto* held = button.TryGet();
    return platform::Handle<platform::RectTransform>(held != nullptr ? &held->GetRectTransform() : nullptr);
}

}  // namespace

// Asking for a step that is not the current one is ignored before any validation, so callers may
// ask for a step without knowing how far the player has come.
void TutorialManager::TryShowCombatStep(Game::CombatTutorialStep step) {
    if (step != _combatCurrentStep) return;
    if (!IsCombatStep(step) || step == Game::CombatTutorialStep::Completed) throw ArgumentOutOfRangeError("step", "");
    // Reset has to come first: it raises _hintVersion, and the new hint takes the raised value
    // along. In the reverse order the new hint would find its version outdated after its first
    // wait and drop itself.
    Reset();
    BeginCombatHint(step);
}

// Tap steps point at a button of the combat screen and drag steps at the two tutorial cells of the
// board. The cases return, so reaching the end of the switch means that the step has no hint.
void TutorialManager::BeginCombatHint(Game::CombatTutorialStep step) {
    auto* hud = Hud();
    switch (step) {
        case Game::CombatTutorialStep::PullFirstHero:
            if (hud != nullptr) SetTapTarget(RectOf(hud->pullHeroButton), {}, true, "tutorial_combat_pull_first");
            return;
        case Game::CombatTutorialStep::DragHero: DragBoardCells("tutorial_combat_drag_hero"); return;
        case Game::CombatTutorialStep::StartCombat:
            if (hud != nullptr) SetTapTarget(RectOf(hud->playDemoButton), {}, true, "tutorial_combat_start");
            return;
        case Game::CombatTutorialStep::EquipBuff: DragBoardCells("tutorial_combat_equip"); return;
        case Game::CombatTutorialStep::PullSecondHero:
            if (hud != nullptr) SetTapTarget(RectOf(hud->pullHeroButton), {}, true, "tutorial_combat_pull_second");
            return;
        case Game::CombatTutorialStep::MergeHeroes: DragBoardCells("tutorial_combat_merge"); return;
        // The version is read here, after the caller's Reset, so a later Reset during the delay
        // cancels this hint.
        case Game::CombatTutorialStep::StartSecondCombat: DelayedPlayHintAsync(_hintVersion).Forget(); return;
        case Game::CombatTutorialStep::Completed: break;
    }
    throw ArgumentOutOfRangeError("step", "");
}

platform::Task<void> TutorialManager::DelayedPlayHintAsync(unsigned version) {
    co_await platform::Delay(LastHintDelay, platform::TimeKind::Scaled);
    // The player may have started the round already, or something else took the overlay.
    if (version != _hintVersion || _combatCurrentStep != Game::CombatTutorialStep::StartSecondCombat) co_return;
    // The screen is looked up only after the delay, since it may have changed meanwhile. This hint
    // passes false for blockContent, so unlike the other tap steps it leaves the blocker component
    // disabled.
    if (auto* hud = Hud()) SetTapTarget(RectOf(hud->playDemoButton), {}, false, "tutorial_combat_start_again");
}

// Returns true only if the tutorial moved on. A step that is not current changes nothing, so
// reporting the same step twice advances and counts it once.
bool TutorialManager::TryCompleteCombatStep(Game::CombatTutorialStep step) {
    if (step != _combatCurrentStep) return false;
    Reset();
    const auto* current = std::find(std::begin(CombatOrder), std::end(CombatOrder), step);
    if (current == std::end(CombatOrder)) throw ArgumentOutOfRangeError("step", "");
    // Completed is the last entry of CombatOrder, so refusing it keeps current + 1 inside the
    // array. For example, MergeHeroes at index 5 leads to StartSecondCombat at index 6, and that
    // one to Completed at index 7.
    if (step == Game::CombatTutorialStep::Completed)
        throw std::logic_error("TryCompleteStep: tried to complete last step");
    const auto stage = CombatStage(step);
    // Statistics are optional: the step advances below whether or not a manager exists, and the
    // result of sending is not looked at.
    if (StatisticsManager::HasInstance()) StatisticsManager::Instance().TrySendStatisticsStage(stage);
    _combatCurrentStep = *(current + 1);
    return true;
}

}  // namespace Game
