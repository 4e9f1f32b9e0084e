/*
 * Drives the fight's clock and the tick-based waits that hang on it. RunFrameTicks turns frame
 * time into whole ticks and raises the first phases, RunLateTicks raises the rest for the same
 * number of ticks, and _runTicks carries that number between them. WaitTicks counts raises of the
 * early phase through a handler of its own, with the pending waits held in one static list.
 * Releasing the registered combat stops the loop first and then cancels those waits.
 */
#include "game/combat/run/Combat.h"

#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/UnitSource.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <vector>

namespace Game {

// One outstanding WaitTicks: its early-tick handler, its remaining count and its completion.
struct Combat::PendingWait {
    platform::TaskCompletionSource<void> completion;
    platform::CancellationToken token;
    int remaining = 0;
    std::uint64_t handlerId = 0;
};

namespace {
// The entries are shared_ptr<void> because PendingWait is private to Combat and cannot be named
// here.
std::vector<std::shared_ptr<void>>& PendingWaits() {
    static std::vector<std::shared_ptr<void>> waits;
    return waits;
}
}  // namespace

std::uint64_t Combat::CurrentTickCounter() { return HasInstance() ? Instance().GameTickCounter() : 0; }

platform::CancellationToken Combat::GameplayToken() const {
    return _cts ? _cts->Token() : platform::CancellationToken{};
}

platform::Task<void> Combat::WaitTicks(int ticks, platform::CancellationToken token) {
    if (ticks <= 0) return platform::Task<void>::CompletedTask();
    auto wait = std::make_shared<PendingWait>();
    wait->token = token;
    wait->remaining = ticks;
    // The handlers hold weak references, so once this call returns the list is what keeps the wait
    // alive.
    std::weak_ptr<PendingWait> weak = wait;
    auto finish = [weak](bool cancelled) {
        auto self = weak.lock();
        if (!self) return;
        // The handler and the list entry go before the completion is set, so code resumed by it
        // finds this wait gone. self keeps the object alive through the erase.
        GameEarlyTick.Remove(self->handlerId);
        auto& waits = PendingWaits();
        std::erase_if(waits, [&](const std::shared_ptr<void>& entry) { return entry.get() == self.get(); });
        if (cancelled) self->completion.TrySetCanceled();
        else
            self->completion.TrySetResult();
    };
    wait->handlerId = GameEarlyTick.Add([weak, finish](float) {
        auto self = weak.lock();
        if (!self) return;
        if (self->token.IsCancellationRequested()) {
            finish(true);
            return;
        }
        // With 3 ticks, before is 3, 2 and then 1, so the wait ends on the third raise.
        const int before = self->remaining--;
        if (before <= 1) finish(false);
    });
    PendingWaits().push_back(wait);
    return wait->completion.GetTask();
}

std::size_t Combat::PendingWaitCount() { return PendingWaits().size(); }

void Combat::DropPendingWaits() {
    // Emptying the list first means a wait added while these are cancelled does not change the
    // vector being walked.
    auto waits = std::exchange(PendingWaits(), {});
    for (auto& entry : waits) {
        auto wait = std::static_pointer_cast<PendingWait>(entry);
        GameEarlyTick.Remove(wait->handlerId);
    }
    for (auto& entry : waits) std::static_pointer_cast<PendingWait>(entry)->completion.TrySetCanceled();
}

void Combat::StartGameplayLoop() {
    // A restart cancels the previous loop's token, so work still bound to it ends.
    if (_cts) {
        _cts->Cancel();
        _cts->Dispose();
    }
    _cts = platform::CancellationTokenSource::CreateLinked({LifetimeToken()});
    _gameTickAccumulator = 0.0f;
    _gameplayActive = true;
}

void Combat::StopGameplayLoop() {
    if (_cts) {
        if (!_cts->IsCancellationRequested()) _cts->Cancel();
        _cts->Dispose();
        _cts.reset();
    }
    _gameplayActive = false;
}

void Combat::SetTimeScale(float value) {
    // 1.26 becomes 1.3, while 1.25 gives 12.5, which rounds to the even 12 and so to 1.2.
    platform::Time::SetTimeScale(platform::Numbers::RoundHalfEven(value * 10.0f) / 10.0f);
}

void Combat::RunFrameTicks() {
    const float dt = platform::Time::DeltaTime();
    UpdateTick.Raise(dt);
    if (!_gameplayActive) return;
    float acc = _gameTickAccumulator + dt;
    // With 0.05 left over and a frame of 0.22, two ticks run and about 0.07 is carried on.
    while (acc >= GameTickDelay) {
        _runTicks += 1;
        acc -= GameTickDelay;
    }
    _gameTickAccumulator = acc;
    // Ticks above the cap are dropped, not postponed: their time has already left the accumulator.
    if (_runTicks > 10) {
        platform::Log::Error("_runTicks too high: {}, capping to 10", _runTicks);
        _runTicks = 10;
    }
    if (_runTicks <= 0) return;
    // In a frame of two ticks these phases run twice before any skill or late phase, and the tick
    // counter stands still meanwhile.
    for (int i = 0; i < _runTicks; ++i) {
        GameEarlyTick.Raise(GameTickDelay);
        GameMovementTick.Raise(GameTickDelay);
        GameProjectileTick.Raise(GameTickDelay);
        GameBuffsTick.Raise(GameTickDelay);
        GameAnimationsTick.Raise(GameTickDelay);
    }
}

void Combat::RunLateTicks() {
    // This looks at _runTicks and not at _gameplayActive, so a loop stopped between the passes
    // still finishes its ticks.
    if (_runTicks <= 0) return;
    for (int i = 0; i < _runTicks; ++i) {
        GameSkillsTick.Raise(GameTickDelay);
        GameLateTick.Raise(GameTickDelay);
        _gameTickCounter += 1;
    }
    _runTicks = 0;
}

void Combat::RunFixedStep() { FixedUpdateTick.Raise(platform::Time::FixedDeltaTime()); }

void Combat::ReleaseInstance() {
    StopGameplayLoop();
    // Only the scene's own combat ends the waits; a second copy that removes itself leaves them.
    if (_registered) DropPendingWaits();
    Singleton<Combat>::ReleaseInstance();
}

}  // namespace Game
