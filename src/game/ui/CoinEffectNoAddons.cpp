/*
 * Launches coins one by one as overlapping fire-and-forget tasks over a shared pool. A burst
 * activates a coin and hands it to its own flight, which springs it out, steers it to the target,
 * and deactivates it. Being inactive is what marks a pooled coin as free, so the flight's end is
 * also its return to the pool.
 */
#include "game/ui/CoinEffectNoAddons.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

float Curve(const RewardCurve& curve, float t) { return curve ? curve(t) : t; }

}  // namespace

void CoinEffectNoAddons::SpawnCoins(glm::vec3 spawnPosition) { Burst(spawnPosition).Forget(); }

// Reuses the first inactive coin and makes a new one only when none is free. With the defaults a
// flight lasts about 0.95 s while the last of 12 coins leaves after about 0.55 s, so a first burst
// makes 12 coins and a later one can reuse them.
GameObject& CoinEffectNoAddons::TakeCoin() {
    for (const auto& handle : pooledCoins)
        if (auto* coin = handle.TryGet(); coin != nullptr && !coin->ActiveInHierarchy()) return *coin;
    auto* pool = coinPool.TryGet();
    if (!coinPrefab || pool == nullptr) throw std::logic_error("CoinEffectNoAddons: no coin template or pool");
    auto& coin = coinPrefab(*pool);
    pooledCoins.emplace_back(&coin);
    return coin;
}

platform::Task<void> CoinEffectNoAddons::Burst(glm::vec3 start) {
    for (int i = 0; i < coinsAmount; ++i) {
        if (IsDestroyed()) co_return;
        auto& coin = TakeCoin();
        coin.GetTransform().SetPosition(start);
        // Activation must come before the next TakeCoin, which would otherwise hand out this same
        // coin again.
        coin.SetActive(true);
        const glm::vec3 mid = BurstMidPoint(start, 0.5f * spreadRadius, spreadRadius);
        FlyCoin(Handle<GameObject>(&coin), start, mid).Forget();
        co_await platform::Delay(delayBetweenCoins, platform::TimeKind::Scaled, LifetimeToken());
    }
}

platform::Task<void> CoinEffectNoAddons::FlyCoin(Handle<GameObject> coin, glm::vec3 start, glm::vec3 mid) {
    const auto token = LifetimeToken();
    float elapsed = 0.0f;
    while (elapsed < BurstSeconds) {
        co_await platform::NextFrame(token);
        // The coin may be destroyed during a wait, so its handle is resolved again after each
        // frame.
        auto* live = coin.TryGet();
        if (live == nullptr) co_return;
        elapsed += platform::Time::DeltaTime();
        const float t = elapsed / BurstSeconds;
        const float burst = std::clamp(std::sin(t * std::numbers::pi_v<float> / 2.0f), 0.0f, 1.0f);
        live->GetTransform().SetPosition(glm::mix(start, mid, burst));
        live->GetTransform().SetLocalScale(glm::vec3(Curve(scaleCurve, t)));
    }
    auto* flying = coin.TryGet();
    if (flying == nullptr) co_return;
    // The second leg starts from where the coin really is, since the last frame of the first
    // rarely lands exactly on t = 1.
    const glm::vec3 from = flying->GetTransform().Position();
    elapsed = 0.0f;
    while (elapsed < flyDuration) {
        co_await platform::NextFrame(token);
        auto* live = coin.TryGet();
        if (live == nullptr) co_return;
        elapsed += platform::Time::DeltaTime();
        const float t = elapsed / flyDuration;
        // The target is read each frame, so a moving one is followed; without a target the coin
        // stays in place.
        const glm::vec3 to = target ? target->Position() : from;
        live->GetTransform().SetPosition(glm::mix(from, to, std::clamp(Curve(moveCurve, t), 0.0f, 1.0f)));
        // Shrinks over the last 30% of the flight: at t = 0.85 the scale is 0.15 / 0.3 = 0.5.
        if (t > 0.7f) live->GetTransform().SetLocalScale(glm::vec3((1.0f - t) / 0.3f));
    }
    if (auto* live = coin.TryGet()) live->SetActive(false);
    co_await PopTarget();
}

platform::Task<void> CoinEffectNoAddons::PopTarget() {
    // The copied handle makes sure that the rectangle enlarged here is the one restored, even if
    // target is reassigned during the delay.
    const Handle<platform::RectTransform> popped = target;
    if (auto* rect = popped.TryGet()) rect->SetLocalScale(glm::vec3(1.15f));
    co_await platform::Delay(0.05, platform::TimeKind::Scaled, LifetimeToken());
    if (auto* rect = popped.TryGet()) rect->SetLocalScale(glm::vec3(1.0f));
}

void CoinButtonTrigger::TriggerEffect() {
    if (auto* effect = effectManager.TryGet()) effect->SpawnCoins(GetTransform().Position());
}

}  // namespace Game
