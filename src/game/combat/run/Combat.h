#pragma once
// The combat scene's root component and its game clock. The clock turns scaled frame time into ticks of
// 0.1 s, at most ten a frame, and raises the tick phases for each: early, movement, projectiles, buffs and
// animations in the frame pass, skills and late in the late pass. Every rule that counts time in a fight
// hangs on these events or waits on WaitTicks.

#include "game/app/Singleton.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>

namespace Game {

class CombatUI;

class Combat : public Singleton<Combat> {
public:
    // Set when the scene is built.
    platform::Handle<Game::CombatUI> combatUI;

    // The play button: one round, not awaited.
    void OnPlay();
    // The HUD's board buttons.
    void OnPullHero();
    void OnBuyPlacementLimit();
    void OnSortSpawn();
    void OnMergeSpawnHeroes();
    void OnMergeSpawnItems();

    Game::CombatUI* CombatUI() const { return combatUI.TryGet(); }
    // The offset the scene object is moved by when the scene plays; board drags take it off.
    glm::vec3 SceneOffset() const { return _sceneOffset; }

    static inline platform::Event<float> UpdateTick;
    static inline platform::Event<float> GameEarlyTick;
    static inline platform::Event<float> GameMovementTick;
    static inline platform::Event<float> GameProjectileTick;
    static inline platform::Event<float> GameAnimationsTick;
    static inline platform::Event<float> GameSkillsTick;
    static inline platform::Event<float> GameBuffsTick;
    static inline platform::Event<float> GameLateTick;
    static inline platform::Event<float> FixedUpdateTick;

    static constexpr std::uint64_t TicksPerSecond = 10;
    static constexpr float GameTickDelay = 0.1f;

    // Game ticks completed since this object was made; changes only in the late pass.
    std::uint64_t GameTickCounter() const { return _gameTickCounter; }
    // The tick counter of the scene's combat, 0 when there is none.
    static std::uint64_t CurrentTickCounter();
    platform::CancellationToken GameplayToken() const;
    bool IsGameplayActive() const { return _gameplayActive; }
    // Whether the board is being set up (placement) rather than fought on.
    bool IsPlacementMode() const { return _isPlacementMode; }
    void SetPlacementMode(bool value) { _isPlacementMode = value; }

    // Completes after that many further early-phase raises, inside the early phase. A cancelled token is
    // noticed at the next early phase. When the combat scene goes, every pending wait ends cancelled.
    static platform::Task<void> WaitTicks(int ticks, platform::CancellationToken token = {});
    static std::size_t PendingWaitCount();

    void StartGameplayLoop();
    void StopGameplayLoop();
    // The engine time scale, rounded to tenths with halves to even.
    static void SetTimeScale(float value);

    void RunFrameTicks();
    void RunLateTicks();
    void RunFixedStep();

protected:
    void Update() override { RunFrameTicks(); }
    void LateUpdate() override { RunLateTicks(); }
    void FixedUpdate() override { RunFixedStep(); }
    void OnAwake() override { _registered = true; }
    void ReleaseInstance() override;

private:
    struct PendingWait;
    static void DropPendingWaits();

    std::optional<platform::CancellationTokenSource> _cts;
    bool _gameplayActive = false;
    float _gameTickAccumulator = 0.0f;
    std::uint64_t _gameTickCounter = 0;
    int _runTicks = 0;
    bool _isPlacementMode = true;
    bool _registered = false;
    glm::vec3 _sceneOffset{0.0f};
};

}  // namespace Game
