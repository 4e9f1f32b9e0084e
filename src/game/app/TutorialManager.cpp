#include "game/app/TutorialManager.h"

#include "game/app/StatisticsManager.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/Conf.h"
#include "game/state/BarracksEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/UserEnv.h"
#include "platform/device/Preferences.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace Game {

namespace {
// The administrator option that skips every tutorial.
constexpr const char* DISABLE_TUTORIAL_KEY = "AdminDisableTutorial";
}  // namespace

bool TutorialManager::IsAnyTutorialActive() {
    if (!HasInstance()) return false;
    const auto& self = Instance();
    return self._combatCurrentStep != Game::CombatTutorialStep::Completed ||
           self._castleCurrentStep != Game::CastleTutorialStep::Completed ||
           self._castle2CurrentStep != Game::Castle2TutorialStep::Completed;
}

void TutorialManager::SetSteps(Game::CombatTutorialStep combat, Game::CastleTutorialStep castle,
                               Game::Castle2TutorialStep castle2) {
    _combatCurrentStep = combat;
    _castleCurrentStep = castle;
    _castle2CurrentStep = castle2;
}

namespace {

constexpr Game::CombatTutorialStep CombatSteps[] = {
    Game::CombatTutorialStep::PullFirstHero,     Game::CombatTutorialStep::DragHero,
    Game::CombatTutorialStep::StartCombat,       Game::CombatTutorialStep::EquipBuff,
    Game::CombatTutorialStep::PullSecondHero,    Game::CombatTutorialStep::MergeHeroes,
    Game::CombatTutorialStep::StartSecondCombat, Game::CombatTutorialStep::Completed,
};

StatisticsStage CombatStepStage(Game::CombatTutorialStep step) {
    switch (step) {
        case Game::CombatTutorialStep::PullFirstHero: return StatisticsStage::CombatTutorialPullFirstHero;
        case Game::CombatTutorialStep::DragHero: return StatisticsStage::CombatTutorialDragHero;
        case Game::CombatTutorialStep::StartCombat: return StatisticsStage::CombatTutorialStartCombat;
        case Game::CombatTutorialStep::EquipBuff: return StatisticsStage::CombatTutorialEquipBuff;
        case Game::CombatTutorialStep::PullSecondHero: return StatisticsStage::CombatTutorialPullSecondHero;
        case Game::CombatTutorialStep::MergeHeroes: return StatisticsStage::CombatTutorialMergeHeroes;
        case Game::CombatTutorialStep::StartSecondCombat: return StatisticsStage::CombatTutorialFinish;
        default: throw ArgumentOutOfRangeError("step", "");
    }
}

}  // namespace

bool TutorialManager::TryCompleteCombatStep(Game::CombatTutorialStep step) {
    if (step != _combatCurrentStep) return false;
    const auto* current = std::find(std::begin(CombatSteps), std::end(CombatSteps), _combatCurrentStep);
    if (current == std::end(CombatSteps) || *current == Game::CombatTutorialStep::Completed)
        throw std::logic_error("TryCompleteStep: tried to complete last step");
    if (StatisticsManager::HasInstance()) StatisticsManager::Instance().TrySendStatisticsStage(CombatStepStage(step));
    _combatCurrentStep = *(current + 1);
    return true;
}

void TutorialManager::CompleteAllIfDisabled() {
    if (platform::Preferences::GetInt(DISABLE_TUTORIAL_KEY, 0) != 0)
        SetSteps(Game::CombatTutorialStep::Completed, Game::CastleTutorialStep::Completed,
                 Game::Castle2TutorialStep::Completed);
}

void TutorialManager::ResetContent() {
    SetSteps(Game::CombatTutorialStep::PullFirstHero, Game::CastleTutorialStep::SelectMageForest,
             Game::Castle2TutorialStep::SelectPaladin);
}

void TutorialManager::InitContent() { CompleteAllIfDisabled(); }

void TutorialManager::SaveContent(TutorialSave& record) {
    record.IsCombatTutorialComplete = _combatCurrentStep == Game::CombatTutorialStep::Completed;
    record.IsCastleTutorialComplete = _castleCurrentStep == Game::CastleTutorialStep::Completed;
    record.IsCastle2TutorialComplete = _castle2CurrentStep == Game::Castle2TutorialStep::Completed;
}

void TutorialManager::LoadContent(TutorialSave& record) {
    SetSteps(record.IsCombatTutorialComplete ? Game::CombatTutorialStep::Completed
                                             : Game::CombatTutorialStep::PullFirstHero,
             record.IsCastleTutorialComplete ? Game::CastleTutorialStep::Completed
                                             : Game::CastleTutorialStep::SelectMageForest,
             record.IsCastle2TutorialComplete ? Game::Castle2TutorialStep::Completed
                                              : Game::Castle2TutorialStep::SelectPaladin);
    CompleteAllIfDisabled();
}

void TutorialManager::MigrateSave(TutorialSave& record) {
    if (record.ContentVersion < 1) throw ArgumentOutOfRangeError("ContentVersion", "");
    _needsLateMigrateVersion1 = true;
}

void TutorialManager::LateMigrateTutorial() {
    if (!_needsLateMigrateVersion1) return;
    _needsLateMigrateVersion1 = false;
    LateMigrateVersion1();
}

void TutorialManager::LateMigrateVersion1() {
    auto& barracks = BarracksEnv::Instance();
    auto& castle = CastleEnv::Instance();
    const auto addCards = [](const std::string& hero) {
        if (auto record = Conf::GetHero(hero, 1)) UserEnv::Instance().Resources().Add(hero, record->Cards);
    };
    if (_castle2CurrentStep == Game::Castle2TutorialStep::Completed) {
        barracks.UnlockTutorialHeroes(true, true);
        castle.UnlockTutorialHeroes(true, true, true, true);
    } else if (castle.MaxMapCompletedNumber() >= 2) {
        barracks.UnlockTutorialHeroes(true, false);
        castle.UnlockTutorialHeroes(true, true, false, true);
        addCards("hr_paladin");
    } else if (_castleCurrentStep == Game::CastleTutorialStep::Completed) {
        barracks.UnlockTutorialHeroes(true, false);
        castle.UnlockTutorialHeroes(true, true, false, false);
    } else if (_combatCurrentStep == Game::CombatTutorialStep::Completed) {
        castle.UnlockTutorialHeroes(false, true, false, false);
        addCards("hr_mage_forest");
    }
}

}  // namespace Game
