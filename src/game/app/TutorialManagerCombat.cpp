// The combat tutorial's steps: which step is current, moving past it and the funnel stage of each.

#include "game/app/StatisticsManager.h"
#include "game/app/TutorialManager.h"
#include "game/config/ArgumentOutOfRangeError.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

namespace {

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

bool IsCombatStep(CombatTutorialStep step) {
    for (auto known : CombatOrder)
        if (known == step) return true;
    return false;
}

}  // namespace

void TutorialManager::TryShowCombatStep(Game::CombatTutorialStep step) {
    if (step != _combatCurrentStep) return;
    if (!IsCombatStep(step) || step == Game::CombatTutorialStep::Completed) throw ArgumentOutOfRangeError("step", "");
}

bool TutorialManager::TryCompleteCombatStep(Game::CombatTutorialStep step) {
    if (step != _combatCurrentStep) return false;
    const auto* current = std::find(std::begin(CombatOrder), std::end(CombatOrder), step);
    if (current == std::end(CombatOrder)) throw ArgumentOutOfRangeError("step", "");
    if (step == Game::CombatTutorialStep::Completed)
        throw std::logic_error("TryCompleteStep: tried to complete last step");
    const auto stage = CombatStage(step);
    if (StatisticsManager::HasInstance()) StatisticsManager::Instance().TrySendStatisticsStage(stage);
    _combatCurrentStep = *(current + 1);
    return true;
}

}  // namespace Game
