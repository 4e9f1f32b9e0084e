#include "game/app/TutorialManager.h"

#include "game/config/ArgumentOutOfRangeError.h"
#include "platform/device/Preferences.h"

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

}  // namespace Game
