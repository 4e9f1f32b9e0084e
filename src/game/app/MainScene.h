#pragma once
// What the game's two main scenes offer the scene switch: the castle and the combat scene each have one main
// component that prepares the scene behind the loading screen and then starts it once it is visible.
// Arguments of a switch travel as scene arguments; a switch may pass none.

#include "platform/core/Task.h"

#include <cstdint>
#include <memory>

namespace Game {

enum class SceneVariance : std::int32_t { None = 0, Castle = 1, Combat = 2 };

// Marker for the arguments of a scene switch.
class ISceneArgs {
public:
    virtual ~ISceneArgs() = default;
};

// The castle's arguments: what to open on arrival.
class CastleSceneArgs final : public ISceneArgs {
public:
    bool ShowEnterDungeon = false;
    bool ShowRateApp = false;
};

class IMainSceneComponent {
public:
    virtual ~IMainSceneComponent() = default;
    // Prepares the scene; completes when it is ready to be shown.
    virtual platform::Task<void> Init(std::shared_ptr<ISceneArgs> args) = 0;
    // Starts the scene once it is visible.
    virtual platform::Task<void> Play(std::shared_ptr<ISceneArgs> args) = 0;
};

}  // namespace Game
