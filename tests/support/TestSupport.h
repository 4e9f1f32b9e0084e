#pragma once
// What every test program shares: a log guard that fails a test on any error it did not expect, and an
// engine fixture that runs on a virtual clock with no display.

#include "platform/core/Environment.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// Every error logged during a test fails it, unless the test said it expects an error containing a text.
class LogGuard {
public:
    static LogGuard& Instance();
    void Begin();
    void End();
    void Expect(std::string fragment);
    std::vector<std::string> Lines(platform::LogLevel atLeast = platform::LogLevel::Warning) const;

private:
    struct Entry {
        platform::LogLevel level;
        std::string text;
    };
    std::vector<Entry> _lines;
    std::vector<std::string> _expected;
    std::vector<bool> _seen;
    std::uint64_t _subscription = 0;
};

// Marks an error containing the fragment as expected for the rest of the test; the test fails if it
// never comes.
inline void ExpectLoggedError(std::string fragment) { LogGuard::Instance().Expect(std::move(fragment)); }
// Whether any line at this level or above contains the fragment.
bool Logged(const std::string& fragment, platform::LogLevel atLeast = platform::LogLevel::Warning);

// A quiet tone as a plain PCM file, which the mixer reads as it reads the game's Ogg files.
void WriteTone(const std::filesystem::path& path, float seconds);

// A clean engine on a virtual clock: no scenes, no hooks, nothing waiting.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs frames of dt seconds each, advancing the virtual clock.
    void RunFrames(int count, double dt = 1.0 / 60.0);

    std::shared_ptr<platform::VirtualEnvironment> clock;
};

}  // namespace testing_support
