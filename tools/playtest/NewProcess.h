#pragma once
// Runs a piece of play in a process of its own, as a player who closes the game and opens it again gets a
// fresh one: nothing the first launch left in memory reaches the next, only what it wrote to disk. The
// caller's process never starts the game itself, so each launch begins from a clean start.

#include <functional>
#include <string>

namespace playtest {

struct ProcessOutcome {
    int exitCode = 0;  // what the body returned, or 1 when it threw
    int signal = 0;    // the signal that ended the process, 0 when it exited
    bool Succeeded() const { return signal == 0 && exitCode == 0; }
    std::string Describe() const;
};

// The body runs in a child process and its result is the child's exit code; the call waits for it.
ProcessOutcome RunInNewProcess(const std::function<int()>& body);

}  // namespace playtest
