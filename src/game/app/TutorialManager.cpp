/*
 * Keeps the three current steps in memory and turns them into completion flags and back as the
 * save is written and read. SetSteps is the common way in for reset, load and the administrator
 * option, which is applied last so that it overrides what was loaded. An old save is migrated in
 * two parts: MigrateSave raises a flag while the record is being handled, and LateMigrateTutorial
 * later does the work that needs the barracks, castle and user stores.
 */
#include "game/app/TutorialManager.h"

#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/Conf.h"
#include "game/state/BarracksEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/UserEnv.h"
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

// Changes the steps in memory, and SaveContent reads those same steps, so a save written
// afterwards records the three tutorials as complete.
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

// A castle tutorial at ToBattle (1100) is written as false, and LoadContent turns that into
// SelectMageForest (100).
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

// The record's fields are left as they are. A version below 1 is rejected, since there is no such
// format to migrate from.
void TutorialManager::MigrateSave(TutorialSave& record) {
    if (record.ContentVersion < 1) throw ArgumentOutOfRangeError("ContentVersion", "");
    _needsLateMigrateVersion1 = true;
}

void TutorialManager::LateMigrateTutorial() {
    if (!_needsLateMigrateVersion1) return;
    // Cleared before the work starts, so a second call returns at once.
    _needsLateMigrateVersion1 = false;
    LateMigrateVersion1();
}

void TutorialManager::LateMigrateVersion1() {
    auto& barracks = BarracksEnv::Instance();
    auto& castle = CastleEnv::Instance();
    // Gives the card count of the hero's level 1 row, the same amount CanUpgradeHero asks for a
    // hero not yet unlocked. A hero without that row gets nothing.
    const auto addCards = [](const std::string& hero) {
        if (auto record = Conf::GetHero(hero, 1)) UserEnv::Instance().Resources().Add(hero, record->Cards);
    };
    // The branches run from the furthest progress to the least and the first match wins. A player
    // with the castle tutorial complete and map 2 finished takes the second branch, not the third;
    // one who has not finished the combat tutorial and matches no earlier branch gets nothing.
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
