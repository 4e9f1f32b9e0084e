#pragma once
// What the benchmarks share: the game started in a process of its own on a prepared data folder, a fight
// set up on the board, frames drawn with the driver's share of the work timed apart, and the figures a
// child process hands back to the runner.

#include "PlaytestDriver.h"

#include "game/app/MainScene.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Named figures measured in a child process.
using Figures = std::map<std::string, double>;

// Runs the body in a fresh process (the game starts once per process) and returns what it measured;
// throws when the child fails.
Figures InChild(const std::function<void(Figures&)>& body);

// Everything the benchmarks write; removed when the program ends.
const std::filesystem::path& WorkDir();
// A data folder of a player past the tutorials, standing in the castle with 500 items in the barracks
// store, every map up to the last but one finished and a hero of every kind; made once.
const std::filesystem::path& VeteranDataDir();

playtest::DriverOptions VeteranOptions(const std::filesystem::path& dataDir);

// Runs frames until the condition holds; throws after that many.
void RunUntil(playtest::Driver& driver, const std::function<bool()>& condition, const std::string& what,
              int frames = 60 * 60);
void WaitForScene(playtest::Driver& driver, Game::SceneVariance scene);

// From the castle: a run on the given map, with the board cleared and filled with this many heroes on the
// player's rows and this many enemies on theirs, the round started by tapping the fight button.
void StartFight(playtest::Driver& driver, int heroes, int enemies, int mapIndex);
// One frame of this many seconds on the game's virtual clock, for runs that need no 60 frames a second.
void RunFrame(double seconds);
// Whether the round in play has been decided (or the game left the combat scene).
bool FightDecided();
// Units of both teams still standing.
int UnitsAlive();

struct FrameCost {
    double gameMs = 0.0;    // the game's update and the renderer's list building
    double driverMs = 0.0;  // issuing the GL commands and presenting
    std::uint32_t drawCalls = 0;
    std::uint64_t triangles = 0;
};
// One frame of the game, then one drawn frame of every camera, timed apart.
FrameCost DrawnFrame(playtest::Driver& driver);

// The most resident memory this process has held, in MiB.
double PeakResidentMiB();
// The value below which that share of the samples lie (0.5 is the median).
double Percentile(std::vector<double> samples, double share);

// Whether the data folder's disk syncs are skipped (they are timed apart from the work of a save).
void SkipDiskSync(bool skip);

}  // namespace bench
