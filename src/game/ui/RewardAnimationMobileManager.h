#pragma once
// Reward icons that burst out round the icon the player won and fly to their counter. A reward button
// (UniversalRewardButton) copies the icons of its reward groups and hands each batch to the one runner
// of the process, which pools the icon objects and moves every flying icon in one pass a frame, on real
// time, so that a paused game still shows its rewards arrive. Nothing here touches the player's state.

#include "platform/scene/Component.h"
#include "platform/ui/Picture.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
class RectTransform;
struct Sprite;
class Transform;
}  // namespace platform

namespace Game {

class UIButton;
class UIText;

// A curve over 0 to 1; an absent one is the straight line.
using RewardCurve = std::function<float(float)>;

// Slow at both ends, from (0, 0) to (1, 1).
float EaseInOutCurve(float t);

// Where a copied icon springs to before it flies: the start moved in a random direction on the
// screen's plane by a random distance between the two bounds.
glm::vec3 BurstMidPoint(glm::vec3 start, float minDistance, float maxDistance);

// A component that acts on the click of the button on its own object: it finds the button when it
// wakes and lets go of it when it is destroyed. Without a button, or while switched off, it does nothing.
class ButtonClickComponent : public platform::Component {
protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnButtonClick() = 0;

private:
    platform::Handle<UIButton> _button;
    std::uint64_t _clickSubscription = 0;
};

class RewardAnimationMobileManager : public platform::Component {
public:
    static constexpr const char* RunnerName = "[RewardAnimationMobileManager]";
    static constexpr const char* LayerName = "RewardAnimationLayer";

    struct RewardIcon {
        platform::Handle<platform::GameObject> object;
        platform::Handle<platform::RectTransform> rect;
        platform::Handle<platform::Picture> image;
        bool isFlying = false;
        bool hasStarted = false;
        float delayRemaining = 0;
        float elapsed = 0;
        float duration = 0;
        float additionalScale = 1;
        glm::vec3 startPosition{0.0f};
        glm::vec3 midPoint{0.0f};
        glm::vec3 fallbackTargetPosition{0.0f};
        platform::Handle<platform::RectTransform> target;
        RewardCurve moveCurve;
        RewardCurve scaleCurve;
    };

    struct Batch {
        platform::Transform* animationParent = nullptr;
        std::shared_ptr<const platform::Sprite> sprite;
        bool preserveAspect = false;
        platform::Picture::Type imageType = platform::Picture::Type::Simple;
        platform::RectTransform* target = nullptr;
        int clonesCount = 0;
        glm::vec4 color{1.0f};
        glm::vec2 size{0.0f};
        glm::vec3 startPosition{0.0f};
        float additionalScale = 1;
        float delayBetweenIcons = 0.05f;
        float explodeDuration = 0.2f;
        float flyDuration = 0.6f;
        float spreadRadius = 100;
        float maxRandomRotation = 30;
        RewardCurve moveCurve;
        RewardCurve scaleCurve;
        std::string resourceName;
    };

    static RewardAnimationMobileManager& Instance();
    static bool HasInstance();

    void Configure(int requestedPrewarmCount, int requestedMaxGlobalIcons);
    void PlayBatch(const Batch& batch);

    int MaxGlobalIcons() const { return maxGlobalIcons; }
    std::size_t PooledCount() const { return pool.size(); }
    std::size_t ActiveCount() const { return activeIcons.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    RewardIcon MakeIcon();
    bool TakeIcon(RewardIcon& icon);
    void ReturnToPool(RewardIcon& icon);
    static bool IsAlive(const RewardIcon& icon);
    void Move(RewardIcon& icon, float dt);

    std::vector<RewardIcon> pool;
    std::vector<RewardIcon> activeIcons;
    int maxGlobalIcons = 0;
};

class UniversalRewardButton : public ButtonClickComponent {
public:
    struct RewardResourceGroup {
        std::string resourceName;
        platform::Handle<platform::Picture> iconToDuplicate;
        platform::Handle<UIText> rewardText;
        platform::Handle<platform::RectTransform> targetPosition;
        float additionalScale = 1;
    };

    std::vector<RewardResourceGroup> rewardsList;
    platform::Handle<platform::Transform> animationFolder;
    int maxClonesLimit = 20;
    int defaultClonesCount = 8;
    int prewarmPoolSize = 40;
    int maxGlobalRewardIcons = 96;
    float delayBetweenCoins = 0.05f;
    float explodeDuration = 0.2f;
    float flyDuration = 0.6f;
    float spreadRadius = 100;
    float maxRandomRotation = 30;
    RewardCurve moveCurve = EaseInOutCurve;
    RewardCurve scaleCurve = [](float t) { return t; };

    void TriggerRewardEffect();
    // How many icons a reward text asks for: its number without "+", "x" or "X", within the limits.
    int CloneCount(const UIText* text) const;
    // Where the icons fly: the folder when it lies directly on the root canvas, else that canvas's
    // reward layer, made when missing. Null without a canvas.
    platform::Transform* ResolveAnimationParent();

protected:
    void Awake() override;
    void OnButtonClick() override { TriggerRewardEffect(); }
};

}  // namespace Game
