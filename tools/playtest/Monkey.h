#pragma once
// The monkey: a player who touches anything. Step by step it taps, double-taps, drags and holds what is
// on screen (widgets by name, board cells, castle heroes, any point), waits, sends the game to the
// background and back, jumps the clock and now and then closes the game or has it killed and opens it
// again. It plays from a new save and from a late-game one. After every step it checks that the game is
// sound: it logged no error, no count the player holds is below zero, and the screen is one the player
// can leave. A crash ends the game process; the monkey reports it with the step that caused it.
//
// Every launch of the game runs in a process of its own, so a restart is a real one. A seed and a step
// count replay the same play.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace playtest {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    std::int64_t steps = 1000;
    // Which saves to play from: "new", "late", or "both" (the first half of the steps from a new save,
    // the rest from a late-game one).
    std::string from = "both";
    int width = 540;
    int height = 960;
    std::string language;
    // Steps with the same screen before the monkey tries every way out of it.
    int patience = 60;
    // One step in this many, on average, closes or kills the game and starts it again.
    int restartEvery = 500;
    // Where the monkey keeps its data folders and its journal; empty: a temporary folder, removed after.
    std::filesystem::path workDir;
};

struct MonkeyFinding {
    std::int64_t step = 0;  // counted from 1 over the whole play
    std::string kind;       // "crash", "error", "negative", "stuck" or "setup"
    std::string text;
    std::vector<std::string> lastSteps;  // what the monkey did just before, oldest first
};

struct MonkeySummary {
    std::int64_t steps = 0;
    int launches = 0;
    int restarts = 0;
    std::vector<MonkeyFinding> findings;
};

// Plays the whole monkey run, printing progress and the findings to `out`.
MonkeySummary RunMonkey(const MonkeyOptions& options, std::ostream& out);

// The counts in a save document that must never fall below zero, each as "path = value".
std::vector<std::string> NegativeCounts(const std::string& document, const std::string& store);

}  // namespace playtest
