#pragma once
// The combat scene's main component: it brings up the scene's services, builds the board of the run's
// current level, switches the placement mode, plays a round when the player presses play and acts on its
// result (the next level, a result dialog, the run's rewards or the way back to the castle).
//
// It also owns the game clock. The clock turns scaled frame time into ticks of 0.1 s, at most ten a
// frame, and raises the tick phases for each: early, movement, projectiles, buffs and animations in the
// frame pass, skills and late in the late pass. Every rule that counts time in a fight hangs on these
// events or waits on WaitTicks.

#include "game/app/MainScene.h"
#include "game/app/Singleton.h"
#include "game/config/VOCost.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {
class Transform;
}

namespace Game {

class CombatUI;
struct CombatStartInfo;

class Combat : public Singleton<Combat>, public IMainSceneComponent {
public:
    // Set when the scene is built.
    platform::Handle<platform::Transform> combatRoot;
    platform::Handle<Game::CombatUI> combatUI;

    platform::Task<void> Init(std::shared_ptr<ISceneArgs> args) override;
    platform::Task<void> Play(std::shared_ptr<ISceneArgs> args) override;

    // The play button: one round, not awaited.
    void OnPlay();
    platform::Task<void> PlayAsync();
    platform::Task<void> PlayNext();
    // Clears the board's objects, for the next level or the exit.
    void Dispose();
    void ExitCombatWithArgs(std::shared_ptr<CastleSceneArgs> args);
    void ExitCombat() { ExitCombatWithArgs(nullptr); }
    // The map's rewards for the levels completed (and the map, on a victory), given to the player.
    CostList CalcAndSaveRewards(bool victory, const CombatStartInfo& start);

    // The HUD's board buttons.
    void OnPullHero();
    void OnBuyPlacementLimit();
    void OnSortSpawn();
    void OnMergeSpawnHeroes();
    void OnMergeSpawnItems();
    // Administrators' tools.
    void DebugAddBuff();
    void DebugAddBook();
    void DebugChangeLevel(int delta);

    Game::CombatUI* CombatUI() const { return combatUI.TryGet(); }
    const platform::Handle<Game::CombatUI>& CombatUIHandle() const { return combatUI; }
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
    void SetPlacementMode(bool value);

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

    platform::Task<void> ActOnResult(int result, CombatStartInfo start, bool justResurrected);
    void RestartFirstMap();
    // The restarted run's first board, built as a load of the scene builds it.
    platform::Task<void> PlayRestarted();
    void SetCanvasActive(bool active) const;

    std::optional<platform::CancellationTokenSource> _cts;
    glm::vec3 _sceneOffset{0.0f};
    bool _gameplayActive = false;
    float _gameTickAccumulator = 0.0f;
    std::uint64_t _gameTickCounter = 0;
    int _runTicks = 0;
    bool _isPlacementMode = true;
    bool _registered = false;
};

}  // namespace Game
