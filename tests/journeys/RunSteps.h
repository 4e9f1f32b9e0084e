#pragma once
// What a player does in a run, by touch only: fight a round and deal with what comes after it (the round's
// result, a mastery to choose, the in-run shop), until the board is back in placement or the run is over.
// The steps themselves are the playtest tool's own (CampaignSteps.h); these take the journey's player.

#include "journeys/JourneyFixture.h"

#include "game/combat/board/CellPosition.h"

#include <string>

namespace journey {

// Taps Fight! and waits, with the game running, until the round is decided.
void FightRound(Player& player, double seconds = 180.0);
// Answers the dialogs that follow a round as a player in a hurry would: continue, take the first mastery,
// leave the shop. Stops once the board is ready for the next round or the game has left the combat scene.
void ContinueAfterRound(Player& player, double seconds = 60.0);
// Whether the board takes placement with no dialog over it.
bool ReadyForRound();
// A new player's two guided fights of the combat tutorial, from the first pull to the third level's board.
void PlayCombatTutorial(Player& player);
// The whole first map as a new player wins it: the combat tutorial, then the last level with every coin
// spent on heroes, merged, and fought, until the castle opens after the map's rewards.
void WinFirstMap(Player& player);
// Makes the game that of a player past every tutorial who has won the first map and is out of combat, and
// saves it, so that the next start of the game opens the castle.
void SetUpPastTheTutorialsWithTheFirstMapWon();
// The figures and items on the board, with their kinds, stars and cells, sorted.
std::string BoardAsSeen();
// Whether an item has landed on this board cell and lies there still.
bool ItemLiesOn(Game::CellPosition cell);

}  // namespace journey
