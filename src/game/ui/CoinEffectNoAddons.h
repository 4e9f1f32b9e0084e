#pragma once
// A burst of coins from a button to a target on screen: each coin springs out round the start, then
// flies to the target, which gives a little pop as the coin lands. It runs on the game's time, so a
// paused game holds its coins. CoinButtonTrigger starts a burst from its button's place on a click.

#include "game/ui/RewardAnimationMobileManager.h"
#include "platform/core/Task.h"
#include "platform/scene/Component.h"

#include <functional>
#include <vector>

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace Game {

class CoinEffectNoAddons : public platform::Component {
public:
    // Makes one coin under the pool's object.
    std::function<platform::GameObject&(platform::GameObject& parent)> coinPrefab;
    platform::Handle<platform::GameObject> coinPool;
    platform::Handle<platform::RectTransform> target;
    int coinsAmount = 12;
    float delayBetweenCoins = 0.05f;
    float spreadRadius = 120;
    float flyDuration = 0.7f;
    RewardCurve moveCurve = EaseInOutCurve;
    RewardCurve scaleCurve = [](float t) { return t; };

    void SpawnCoins(glm::vec3 spawnPosition);
    const std::vector<platform::Handle<platform::GameObject>>& PooledCoins() const { return pooledCoins; }

private:
    static constexpr float BurstSeconds = 0.25f;
    platform::Task<void> Burst(glm::vec3 start);
    platform::Task<void> FlyCoin(platform::Handle<platform::GameObject> coin, glm::vec3 start, glm::vec3 mid);
    platform::Task<void> PopTarget();
    platform::GameObject& TakeCoin();

    std::vector<platform::Handle<platform::GameObject>> pooledCoins;
};

class CoinButtonTrigger : public ButtonClickComponent {
public:
    platform::Handle<CoinEffectNoAddons> effectManager;
    void TriggerEffect();

protected:
    void OnButtonClick() override { TriggerEffect(); }
};

}  // namespace Game
