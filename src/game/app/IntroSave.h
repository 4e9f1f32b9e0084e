#pragma once
// The first-run marker of this device: the start-up keeps the loading screen up a little longer the very
// first time the game runs, and this remembers that it has.

#include <string_view>

namespace Game {

class IntroSave {
public:
    static constexpr std::string_view VersionKey = "Game.Intro.LastSeenVersion";
    static constexpr int IntroVersion = 1;

    // True once per device: marks the intro as seen and writes the preferences at once.
    static bool TryNew();
};

}  // namespace Game
