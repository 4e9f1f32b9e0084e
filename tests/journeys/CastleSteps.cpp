/*
 * Writes progress straight into the game's state singletons and saves it, so later launches can
 * start from the castle and compare counts.
 */
#include "journeys/CastleSteps.h"

#include "game/app/TutorialManager.h"
#include "game/state/CastleEnv.h"
#include "game/state/SaveManager.h"
#include "game/state/UserEnv.h"

namespace journey {

void StartPastTheTutorials(Player& player, int mapsCompleted, const std::function<void()>& more) {
    player.WaitForScene(Game::SceneVariance::Combat);
    Game::TutorialManager::Instance().SetSteps(Game::CombatTutorialStep::Completed, Game::CastleTutorialStep::Completed,
                                               Game::Castle2TutorialStep::Completed);
    auto& castle = Game::CastleEnv::Instance();
    // Maps count from zero: 3 completes maps 0, 1 and 2.
    for (int map = 0; map < mapsCompleted; ++map) castle.TryCompleteMap(map);
    // Out of the tutorial's run first: progress made in the castle counts for the quests.
    castle.SetCombat(false, true);
    // An empty function would throw if called; running it before the save keeps its changes.
    if (more) more();
    Game::SaveManager::Instance().Save(true);
    player.Quit();
}

void WaitForCastle(Player& player) {
    // Combat shows a PlayButton too, so the scene must be settled first.
    player.WaitForScene(Game::SceneVariance::Castle);
    player.Wait("PlayButton");
}

std::string Holding(const std::string& kind) { return std::to_string(Game::UserEnv::Instance().GetCostCount(kind)); }

}  // namespace journey
