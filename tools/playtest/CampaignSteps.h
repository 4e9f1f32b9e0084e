#pragma once
// What a player does, by touch only, in the parts of the game every long play goes through: waiting for a
// scene, fighting a round and answering what follows it, the combat tutorial's two guided fights and the
// moves the castle tutorials' hints ask for. The campaign player and the journey tests share these.

#include "PlaytestDriver.h"

#include "game/app/MainScene.h"
#include "game/app/TutorialManager.h"
#include "game/combat/board/CellPosition.h"

#include <functional>
#include <string>

namespace playtest {

// Runs the game until the condition holds; fails with the description after that much game time.
void WaitUntil(Driver& driver, const std::function<bool()>& condition, const std::string& description,
               double seconds = 30.0);
// Until this main scene plays with the loading screen gone.
void WaitForScene(Driver& driver, Game::SceneVariance scene, double seconds = 60.0);
// Waits until the target can be touched, then taps it.
void TapWhenShown(Driver& driver, const std::string& target, double seconds = 30.0);
// Whether a widget of this name can be touched right now.
bool Shown(const Driver& driver, const std::string& target);

// Whether the combat scene plays, with its board.
bool InCombatScene();
// Whether the board takes placement with no dialog over it.
bool ReadyForRound();
// Whether an item has landed on this board cell and lies there still.
bool ItemLiesOn(Game::CellPosition cell);
// The name of the dialog on top, empty when none is open.
std::string TopDialog();

// Taps Fight! and waits, with the game running, until the round is decided.
void FightRound(Driver& driver, double seconds = 180.0);
// Answers the dialogs that follow a round as a player in a hurry would: continue, take the first mastery,
// leave the shop. Stops once the board is ready for the next round, the game has left the combat scene or
// the resurrection offer is up (that one is only ever answered on purpose).
void ContinueAfterRound(Driver& driver, double seconds = 60.0);
// A new player's two guided fights of the combat tutorial, from the first pull to the third level's board.
// Fails when the tutorial does not move on as its hints promise.
void PlayCombatTutorial(Driver& driver);

// What a castle tutorial step's hint asks of the finger, and a control in plain sight that its dim must
// hold back.
struct HintMove {
    std::string target;
    std::string dropOn;  // set for a drag
    std::string heldBack;
};
HintMove CastleHintMove(Game::CastleTutorialStep step);
HintMove Castle2HintMove(Game::Castle2TutorialStep step);
// Whether a tutorial hint is up over the screen.
bool TutorialHintUp();
// Does what the hint shows: a tap, or a drag onto its drop target.
void DoHintMove(Driver& driver, const HintMove& move);

}  // namespace playtest
