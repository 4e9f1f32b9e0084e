#pragma once
// What the castle's journeys share: a player who has come through the tutorials, with a few maps behind
// them, standing in the castle at the next start of the game.

#include "journeys/JourneyFixture.h"

#include <functional>
#include <string>

namespace journey {

// For the first launch of a journey, on a fresh game: marks the tutorials done and the first maps
// completed, lets `more` add what the journey needs (resources, items, progress), leaves the tutorial's
// run, saves and quits. The next launch starts in the castle.
void StartPastTheTutorials(Player& player, int mapsCompleted, const std::function<void()>& more = {});
// Waits for the castle with its HUD ready to be touched.
void WaitForCastle(Player& player);
// The count of a resource the player holds, as text, for a later launch to compare.
std::string Holding(const std::string& kind);

}  // namespace journey
