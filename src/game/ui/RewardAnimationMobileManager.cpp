/*
 * Flies copies of reward icons from where they are shown to a target such as a resource counter.
 * UniversalRewardButton turns each reward group into a batch; the single runner takes an icon for
 * each copy from its pool, or makes one, and queues it in activeIcons. Update counts down each
 * icon's delay, moves it along a blended path and returns it to the pool on arrival. All buttons
 * share the runner, its pool and its limit on icons in flight, so one large batch can leave less
 * room for the next.
 */
#include "game/ui/RewardAnimationMobileManager.h"

#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/RectTransform.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Game {

using platform::GameObject;
using platform::Handle;
using platform::RectTransform;

namespace {

// Returns a reference to the static pointer, so Awake and OnDestroy register and unregister by
// assigning through it.
RewardAnimationMobileManager*& Registered() {
    static RewardAnimationMobileManager* runner = nullptr;
    return runner;
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// `without` is the result when no curve is set: callers pass 1 for scale and the time itself for
// movement.
float Evaluate(const RewardCurve& curve, float t, float without) { return curve ? curve(t) : without; }

// A random direction on the screen's plane: a point inside the unit circle, made a unit vector.
glm::vec2 RandomDirection() {
    auto& random = platform::Random::Global();
    glm::vec2 point;
    // Points outside the circle are drawn again. Normalising points from the whole square would
    // favour the diagonals.
    do {
        point = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    } while (glm::dot(point, point) > 1.0f);
    // A point almost at the centre has no reliable direction, and a zero vector cannot be
    // normalised, so a fixed one is used.
    if (glm::dot(point, point) < 0.0001f) return {1.0f, 0.0f};
    return glm::normalize(point);
}

}  // namespace

// Smooth step with no slope at either end: 0.25 gives about 0.156, 0.5 gives 0.5, and input
// outside 0 to 1 is clamped first.
float EaseInOutCurve(float t) {
    const float x = Clamp01(t);
    return x * x * (3.0f - 2.0f * x);
}

glm::vec3 BurstMidPoint(glm::vec3 start, float minDistance, float maxDistance) {
    const glm::vec2 direction = RandomDirection();
    const float distance = platform::Random::Global().Range(minDistance, maxDistance);
    return start + glm::vec3(direction * distance, 0.0f);
}

void ButtonClickComponent::Awake() {
    auto* button = GetComponent<UIButton>();
    // On an object without a UIButton the component stays idle, and OnDestroy has nothing to
    // remove.
    if (button == nullptr) return;
    _button = Handle<UIButton>(button);
    _clickSubscription = button->Clicked().Add(*this, [this] {
        // Tested at click time, so disabling the component silences it without touching the
        // subscription.
        if (Enabled()) OnButtonClick();
    });
}

void ButtonClickComponent::OnDestroy() {
    if (auto* button = _button.TryGet(); button != nullptr && _clickSubscription != 0)
        button->Clicked().Remove(_clickSubscription);
    _clickSubscription = 0;
}

// --- the runner -----------------------------------------------------------------------------------

RewardAnimationMobileManager& RewardAnimationMobileManager::Instance() {
    // Registration itself happens in Awake, so a runner already placed in a scene is found here
    // once it has awoken.
    if (auto* runner = Registered()) return *runner;
    auto& object = GameObject::Create(RunnerName);
    auto& runner = object.AddComponent<RewardAnimationMobileManager>();
    GameObject::DontDestroyOnLoad(object);
    return runner;
}

bool RewardAnimationMobileManager::HasInstance() { return Registered() != nullptr; }

void RewardAnimationMobileManager::Awake() {
    // A second runner destroys its own object and leaves the first one registered.
    if (Registered() != nullptr && Registered() != this) {
        Destroy(GetGameObject());
        return;
    }
    Registered() = this;
    GameObject::DontDestroyOnLoad(GetGameObject());
    // Reserves capacity only; the icons are made by Configure or on demand.
    pool.reserve(64);
    activeIcons.reserve(96);
}

void RewardAnimationMobileManager::OnDestroy() {
    // A duplicate on its way out must not unregister the runner in use.
    if (Registered() == this) Registered() = nullptr;
}

// May be called by many buttons. The limit only grows: a request for 500 is cut to 256, and a
// later one for 32 leaves it there. Icons in flight count towards the prewarm number, so with 5
// pooled and 10 flying a request for 20 makes 5 more.
void RewardAnimationMobileManager::Configure(int requestedPrewarmCount, int requestedMaxGlobalIcons) {
    const int requested = std::clamp(requestedMaxGlobalIcons, 16, 256);
    maxGlobalIcons = std::max(maxGlobalIcons, requested);
    const int prewarm = std::clamp(requestedPrewarmCount, 0, maxGlobalIcons);
    while (static_cast<int>(pool.size() + activeIcons.size()) < prewarm) pool.push_back(MakeIcon());
}

RewardAnimationMobileManager::RewardIcon RewardAnimationMobileManager::MakeIcon() {
    auto& object = GameObject::Create<RectTransform>("RewardIcon_Pooled", GetGameObject());
    object.AddComponent<platform::CanvasRenderer>();
    auto& image = object.AddComponent<platform::Picture>();
    image.SetRaycastTarget(false);
    // Keeps the masks of the panels it flies across from cutting the icon off.
    image.SetMaskable(false);
    object.SetActive(false);
    RewardIcon icon;
    icon.object = Handle<GameObject>(&object);
    icon.rect = Handle<RectTransform>(&static_cast<RectTransform&>(object.GetTransform()));
    icon.image = Handle<platform::Picture>(&image);
    return icon;
}

// An icon in flight is a child of a canvas layer and is destroyed along with it, so its handles
// can die while the runner still lists it.
bool RewardAnimationMobileManager::IsAlive(const RewardIcon& icon) {
    return icon.object.IsAlive() && icon.rect.IsAlive() && icon.image.IsAlive();
}

// Dead icons met on the way are dropped from the pool. The limit is tested here only when a new
// icon would have to be made.
bool RewardAnimationMobileManager::TakeIcon(RewardIcon& icon) {
    while (!pool.empty()) {
        RewardIcon last = std::move(pool.back());
        pool.pop_back();
        if (IsAlive(last)) {
            icon = std::move(last);
            return true;
        }
    }
    if (static_cast<int>(activeIcons.size()) >= maxGlobalIcons) return false;
    icon = MakeIcon();
    return true;
}

void RewardAnimationMobileManager::PlayBatch(const Batch& batch) {
    if (batch.animationParent == nullptr || !batch.sprite || batch.clonesCount <= 0) return;
    // The target's position now, kept for icons whose target disappears during the flight; without
    // a target they return to their start.
    const glm::vec3 fallback = batch.target != nullptr ? batch.target->Position() : batch.startPosition;
    const float delayStep = std::max(0.0f, batch.delayBetweenIcons);
    // Both phases form one duration: 0.3 and 0.7 give 1.0. The floor of 0.01 keeps Update from
    // dividing by zero.
    const float duration = std::max(0.01f, std::max(0.0f, batch.explodeDuration) + std::max(0.0f, batch.flyDuration));
    auto& random = platform::Random::Global();
    auto& parentObject = batch.animationParent->GetGameObject();
    // Copies beyond the shared limit are dropped, not queued: with a limit of 64 and 60 in flight,
    // a batch of 10 adds 4.
    for (int i = 0; static_cast<int>(activeIcons.size()) < maxGlobalIcons && i < batch.clonesCount; ++i) {
        RewardIcon icon;
        if (!TakeIcon(icon)) break;
        auto& object = *icon.object;
        auto& rect = *icon.rect;
        auto& image = *icon.image;
        object.SetName("RewardIcon_" + batch.resourceName);
        object.SetParent(&parentObject, false);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta(batch.size);
        // The world position comes after parent, anchors, pivot and size, since changing those
        // later could move the icon off its start.
        rect.SetPosition(batch.startPosition);
        rect.SetLocalScale(glm::vec3(1.0f));
        const float angle = random.Range(-batch.maxRandomRotation, batch.maxRandomRotation);
        rect.SetLocalRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
        glm::vec3 local = rect.LocalPosition();
        local.z = 0.0f;
        // Puts the icon back on its parent's plane, whatever depth the world position brought with
        // it.
        rect.SetLocalPosition(local);
        image.SetSprite(batch.sprite);
        image.SetColor(batch.color);
        image.SetPreserveAspect(batch.preserveAspect);
        image.SetType(batch.imageType);
        image.SetRaycastTarget(false);
        image.SetMaskable(false);

        // Each copy gets its own burst point: a radius of 100 places it 40 to 100 away from the
        // start.
        icon.midPoint = BurstMidPoint(batch.startPosition, 0.4f * batch.spreadRadius, batch.spreadRadius);
        icon.isFlying = true;
        icon.hasStarted = false;
        icon.elapsed = 0.0f;
        icon.duration = duration;
        icon.additionalScale = batch.additionalScale;
        // Staggers the copies: with a step of 0.05 the first starts at once and the third waits
        // 0.1.
        icon.delayRemaining = delayStep * static_cast<float>(i);
        icon.startPosition = batch.startPosition;
        icon.target = Handle<RectTransform>(batch.target);
        icon.fallbackTargetPosition = fallback;
        icon.moveCurve = batch.moveCurve;
        icon.scaleCurve = batch.scaleCurve;
        // Stays hidden until its delay has passed; Update then switches it on.
        object.SetActive(false);
        activeIcons.push_back(std::move(icon));
    }
}

void RewardAnimationMobileManager::Update() {
    if (activeIcons.empty()) return;
    // A long frame must not teleport the icons.
    const float dt = std::min(platform::Time::UnscaledDeltaTime(), 0.1f);
    // Runs backwards so that erasing an entry does not shift the ones still to be visited.
    for (std::size_t at = activeIcons.size(); at-- > 0;) {
        RewardIcon& icon = activeIcons[at];
        // Dropped rather than pooled, since its object no longer exists.
        if (!IsAlive(icon)) {
            activeIcons.erase(activeIcons.begin() + static_cast<std::ptrdiff_t>(at));
            continue;
        }
        if (!icon.isFlying) {
            ReturnToPool(icon);
            activeIcons.erase(activeIcons.begin() + static_cast<std::ptrdiff_t>(at));
            continue;
        }
        if (!icon.hasStarted) {
            icon.delayRemaining -= dt;
            // Once the delay is over the code falls through, so the icon appears and makes its
            // first move in the same frame.
            if (icon.delayRemaining > 0.0f) continue;
            icon.hasStarted = true;
            icon.elapsed = 0.0f;
            icon.object->SetActive(true);
            icon.rect->SetPosition(icon.startPosition);
            glm::vec3 local = icon.rect->LocalPosition();
            local.z = 0.0f;
            icon.rect->SetLocalPosition(local);
            icon.rect->SetLocalScale(
                glm::vec3(std::max(0.0f, Evaluate(icon.scaleCurve, 0.0f, 1.0f) * icon.additionalScale)));
            // Puts the icon in front of its siblings, so later copies are drawn over earlier ones.
            icon.object->SetAsLastSibling();
        }
        Move(icon, dt);
        if (icon.elapsed / icon.duration >= 1.0f) {
            // Moves the icon's contents into the pool, so the emptied entry must be erased
            // straight away.
            ReturnToPool(icon);
            activeIcons.erase(activeIcons.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
}

void RewardAnimationMobileManager::Move(RewardIcon& icon, float dt) {
    icon.elapsed += dt;
    const float t = Clamp01(icon.elapsed / icon.duration);
    // Read again each frame, so a moving target is followed; if it is gone, the position saved at
    // the start is used.
    const glm::vec3 target = icon.target ? icon.target->Position() : icon.fallbackTargetPosition;
    // Quarter of a sine wave, fast at first and slowing down: halfway through the time it is
    // already at about 0.71.
    const float burst = Clamp01(std::sin(t * std::numbers::pi_v<float> / 2.0f));
    const float flight = Clamp01(Evaluate(icon.moveCurve, t, t));
    // Two paths blended by the time: the burst out round the icon, then the flight to the counter.
    const glm::vec3 burstPoint = glm::mix(icon.startPosition, icon.midPoint, burst);
    const glm::vec3 flightPoint = glm::mix(icon.midPoint, target, flight);
    // Example on one axis without a curve, with start 0, burst point 10, target 100 and t = 0.5:
    // the burst gives about 7.07, the flight 55, and the blend about 31. At t = 0 the icon is on
    // its start; at t = 1 it is on the target if the move curve ends at 1.
    icon.rect->SetPosition(glm::mix(burstPoint, flightPoint, t));
    glm::vec3 local = icon.rect->LocalPosition();
    local.z = 0.0f;
    icon.rect->SetLocalPosition(local);
    // The floor at zero keeps a curve that dips below it from mirroring the icon.
    icon.rect->SetLocalScale(glm::vec3(std::max(0.0f, Evaluate(icon.scaleCurve, t, 1.0f) * icon.additionalScale)));
}

// The icon is moved from at the end, so the caller must not use it again.
void RewardAnimationMobileManager::ReturnToPool(RewardIcon& icon) {
    icon.isFlying = false;
    icon.hasStarted = false;
    icon.target = nullptr;
    // Clearing the curves and the sprite keeps a waiting icon from holding on to resources of a
    // finished batch.
    icon.moveCurve = nullptr;
    icon.scaleCurve = nullptr;
    if (auto* image = icon.image.TryGet()) image->SetSprite(nullptr);
    if (auto* object = icon.object.TryGet()) {
        object->SetActive(false);
        // Back under the runner, which outlives scene changes, so the pooled icon is not destroyed
        // with the canvas it flew on.
        object->SetParent(&GetGameObject(), false);
    }
    pool.push_back(std::move(icon));
}

// --- the reward button ----------------------------------------------------------------------------

void UniversalRewardButton::Awake() {
    ButtonClickComponent::Awake();
    // Creates the runner and fills the pool ahead of the first click, so that click does not pay
    // for making the icons.
    RewardAnimationMobileManager::Instance().Configure(prewarmPoolSize, maxGlobalRewardIcons);
}

// Reads the number of copies from the label: "x25" gives 25, cut to maxClonesLimit. Text that is
// not a whole number, such as "1.5k", gives the default. Zero or a negative number gives 1, so a
// reward still shows one icon.
int UniversalRewardButton::CloneCount(const UIText* text) const {
    int count = defaultClonesCount;
    if (text != nullptr) {
        std::string digits;
        for (const char c : text->GetText())
            if (c != '+' && c != 'x' && c != 'X') digits.push_back(c);
        const auto first = digits.find_first_not_of(" \t\r\n");
        const auto last = digits.find_last_not_of(" \t\r\n");
        digits = first == std::string::npos ? std::string() : digits.substr(first, last - first + 1);
        // At most nine characters keep the value within int, and a lone minus sign is refused, so
        // std::stoi cannot throw here.
        const bool whole = !digits.empty() && digits.size() <= 9 &&
                           std::all_of(digits.begin() + (digits[0] == '-' ? 1 : 0), digits.end(),
                                       [](char c) { return c >= '0' && c <= '9'; }) &&
                           digits != "-";
        if (whole) count = std::stoi(digits);
    }
    if (count <= 0) return 1;
    return std::min(count, maxClonesLimit);
}

// Finds an object for the icons to fly under. The given folder is used if it is active and sits
// directly under the root canvas; otherwise a shared layer there is found or made. Without any
// canvas an active folder will do, and failing that the result is null.
platform::Transform* UniversalRewardButton::ResolveAnimationParent() {
    auto* folder = animationFolder.TryGet();
    const bool folderActive = folder != nullptr && folder->GetGameObject().ActiveInHierarchy();
    auto* canvas = GetComponentInParent<platform::Canvas>(true);
    if (canvas == nullptr) return folderActive ? folder : nullptr;
    auto& root = canvas->RootCanvas();
    auto& rootObject = root.GetGameObject();
    if (folderActive && folder->GetGameObject().Parent() == &rootObject) return folder;
    GameObject* layer = nullptr;
    // Found by name, so buttons under the same root canvas share one layer.
    for (const auto& child : rootObject.Children())
        if (child->Name() == RewardAnimationMobileManager::LayerName) {
            layer = child.get();
            break;
        }
    if (layer == nullptr) {
        layer = &GameObject::Create<RectTransform>(RewardAnimationMobileManager::LayerName, rootObject);
        auto& rect = static_cast<RectTransform&>(layer->GetTransform());
        rect.Stretch();
        rect.SetLocalScale(glm::vec3(1.0f));
        rect.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        auto& layerCanvas = layer->AddComponent<platform::Canvas>();
        // A nested canvas follows its parent's sorting unless it overrides it, so the order below
        // needs this switch.
        layerCanvas.SetOverrideSorting(true);
        // Lies 100 above the root canvas, capped at 32000: a root order of 5 gives 105, and 31950
        // gives 32000.
        layerCanvas.SetSortOrder(std::min(root.SortOrder() + 100, 32000));
    }
    // A reused layer may have fallen behind siblings added since, so it moves to the end each
    // time.
    layer->SetAsLastSibling();
    return &layer->GetTransform();
}

void UniversalRewardButton::TriggerRewardEffect() {
    if (rewardsList.empty()) {
        platform::Log::Warning("[{}] UniversalRewardButton: the Rewards List is empty", GetGameObject().Name());
        return;
    }
    auto* parent = ResolveAnimationParent();
    if (parent == nullptr) {
        platform::Log::Warning("[{}] UniversalRewardButton: no root Canvas found for the reward icons",
                               GetGameObject().Name());
        return;
    }
    auto& runner = RewardAnimationMobileManager::Instance();
    for (const auto& group : rewardsList) {
        auto* icon = group.iconToDuplicate.TryGet();
        auto* target = group.targetPosition.TryGet();
        // A group whose icon, target or sprite is missing is skipped, and the other groups still
        // fly.
        if (icon == nullptr || target == nullptr || !icon->GetSprite()) continue;
        const auto& rect = icon->GetRectTransform();
        glm::vec2 size = rect.Size();
        // A size that is nearly zero on either axis would make the copies invisible, so the size
        // delta is used instead.
        if (size.x <= 0.01f || size.y <= 0.01f) size = rect.SizeDelta();
        RewardAnimationMobileManager::Batch batch;
        batch.animationParent = parent;
        batch.sprite = icon->GetSprite();
        batch.preserveAspect = icon->PreserveAspect();
        batch.imageType = icon->GetType();
        batch.target = target;
        batch.clonesCount = CloneCount(group.rewardText.TryGet());
        batch.color = icon->Color();
        batch.size = size;
        batch.startPosition = rect.Position();
        batch.additionalScale = group.additionalScale;
        batch.delayBetweenIcons = delayBetweenCoins;
        batch.explodeDuration = explodeDuration;
        batch.flyDuration = flyDuration;
        batch.spreadRadius = spreadRadius;
        batch.maxRandomRotation = maxRandomRotation;
        batch.moveCurve = moveCurve;
        batch.scaleCurve = scaleCurve;
        batch.resourceName = group.resourceName;
        // Groups start in list order and draw on the same limit, so when it runs short the later
        // ones lose copies first.
        runner.PlayBatch(batch);
    }
}

}  // namespace Game
