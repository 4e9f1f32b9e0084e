#pragma once
// Journeys play the whole game the way a player does: the real game off screen on a virtual clock,
// touched only where a finger would land. Each launch of the game runs in a process of its own on the
// journey's data folder, so what one launch leaves behind reaches the next only through what it saved.
//
//   TEST_F(JourneyTest, Something) {
//       Play([](Player& player) { player.TapWhenShown("PlayButton"); ... });
//       Play([](Player& player) { ... a second launch on the same data folder ... });
//   }
//
// Steps run inside the launch's process: read the stores there (they are the game's own singletons),
// and expect an error there too, or name it to Play. Values that a later launch compares against go
// through Note and Noted.

#include "PlaytestDriver.h"

#include "game/app/MainScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace journey {

// The game as one player holds it during one launch.
class Player {
public:
    explicit Player(playtest::Driver& driver) : _driver(driver) {}

    playtest::Driver& Driver() { return _driver; }

    // Finger actions; each fails when its target is hidden or covered.
    void Tap(const std::string& target) { _driver.Tap(target); }
    void Hold(const std::string& target) { _driver.Hold(target); }
    void Drag(const std::string& from, const std::string& to) { _driver.Drag(from, to); }
    // Drags the scroll view that holds the target until it can be touched.
    void ScrollTo(const std::string& target) { _driver.ScrollTo(target); }
    // Waits, with the game running, until the target can be touched; then taps it.
    void TapWhenShown(const std::string& target, double seconds = 30.0);
    void Wait(const std::string& target, double seconds = 30.0) { _driver.Wait(target, seconds); }
    // Waits with the game running, as a player who does nothing.
    void Advance(double seconds) { _driver.Advance(seconds); }
    // Closes the game the way its window's close button does; the launch ends after this.
    void Quit() { _driver.Quit(); }

    // Runs the game until the condition holds; fails with the description after the given game time.
    void WaitUntil(const std::function<bool()>& condition, const std::string& description, double seconds = 30.0);
    // Until this main scene plays with the loading screen gone.
    void WaitForScene(Game::SceneVariance scene, double seconds = 60.0);
    // Whether a widget of this name can be touched right now.
    bool Shown(const std::string& target) const { return _driver.Locate(target, nullptr).has_value(); }

    // The visible widgets, for a failure message.
    std::string Tree();

private:
    playtest::Driver& _driver;
};

class JourneyTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One launch of the game in a new process, on the journey's data folder. Returns whether it played
    // through without a failure. Errors the launch is expected to log, even while starting, are named by
    // a fragment of their text.
    bool Play(const std::function<void(Player&)>& steps, const std::vector<std::string>& expectedErrors = {});

    // A value handed from one launch to a later one.
    void Note(const std::string& key, const std::string& value) const;
    std::string Noted(const std::string& key) const;

    // A copy of the game's assets whose tables (conf) may be edited; launches use it from now on.
    std::filesystem::path UseCopyOfAssets();

    std::filesystem::path root;  // everything the journey writes, removed at its end
    std::filesystem::path dataDir;
    playtest::DriverOptions options;
};

}  // namespace journey
