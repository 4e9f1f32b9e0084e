/*
 * Spins objects, picks variants, places random decorations and draws a spark trail under the
 * pointer. The first three work on their own object or its children and keep no state between
 * calls. Blade does the most: its builder places it in front of the main camera, Awake lays a
 * plane through that spot, and Update turns the first touch or the left mouse button into a press,
 * a drag or a release. Its positions come from where the pointer's ray meets the plane.
 */
#include "game/ui/SceneDecoration.h"

#include "game/app/StatisticsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

#include <glm/gtc/quaternion.hpp>

namespace Game {

using platform::GameObject;

void SimpleRotator::Update() {
    auto& transform = GetTransform();
    // Scaling by the frame time keeps the speed independent of the frame rate: 50 degrees a second
    // over a 0.02 s frame adds 1 degree.
    transform.SetLocalEulerAngles(transform.LocalEulerAngles() + rotationSpeed * platform::Time::DeltaTime());
}

void RandomModelSelector::Start() {
    if (selectOnStart) ShowRandomModel();
}

void RandomModelSelector::ShowRandomModel() {
    const auto count = GetGameObject().ChildCount();
    if (count == 0) {
        platform::Log::Warning("RandomModelSelector: '{}' has no models to choose from", GetGameObject().Name());
        return;
    }
    ShowSpecificModel(platform::Random::Global().Next(0, static_cast<std::int32_t>(count)));
}

void RandomModelSelector::ShowSpecificModel(int index) {
    auto& object = GetGameObject();
    // An index outside the children changes nothing, so the model shown before stays.
    if (index < 0 || static_cast<std::size_t>(index) >= object.ChildCount()) return;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        object.Child(i).SetActive(i == static_cast<std::size_t>(index));
}

GameObject* HexDecorationSpawner::Spawn() {
    if (templates.empty()) return nullptr;
    auto& random = platform::Random::Global();
    // The draw is a percentage: with a chance of 50, a draw of 70 places nothing and a draw of 30
    // goes on.
    if (random.Range(0.0f, 100.0f) > static_cast<float>(_spawnChance)) return nullptr;
    const auto& make = templates[static_cast<std::size_t>(random.Next(0, static_cast<std::int32_t>(templates.size())))];
    // An empty entry can be drawn too; the call then ends with no decoration instead of trying
    // another.
    if (!make) return nullptr;
    auto& decoration = make(GetGameObject());
    auto& transform = decoration.GetTransform();
    transform.SetLocalPosition(glm::vec3(0.0f));
    if (_randomRotation) transform.SetLocalEulerAngles({0.0f, random.Range(0.0f, 360.0f), 0.0f});
    if (_randomFlipX && random.Range(0.0f, 1.0f) > 0.5f) {
        // Negating x keeps the size the template gave: a scale of (2, 2, 2) turns into (-2, 2, 2).
        glm::vec3 scale = transform.LocalScale();
        scale.x = -scale.x;
        transform.SetLocalScale(scale);
    }
    return &decoration;
}

namespace {

constexpr glm::vec4 EmberGold{1.0f, 0.78f, 0.35f, 1.0f};

// Sparks that fade from gold to a dim ember as they shrink.
platform::ParticleSettings EmberSparks() {
    platform::ParticleSettings sparks;
    sparks.startColour = EmberGold;
    sparks.colourOverLife.keys = {{0.0f, {1, 1, 1, 1}}, {1.0f, {1.0f, 0.45f, 0.2f, 0.0f}}};
    sparks.sizeOverLife.keys = {{0.0f, 1.0f}, {1.0f, 0.2f}};
    sparks.blend = platform::ParticleBlend::Additive;
    sparks.worldSpace = true;
    return sparks;
}

std::shared_ptr<const platform::ParticleEffect> TrailEffect() {
    // Built on the first call and then shared by all trails.
    static const auto effect = [] {
        auto trail = EmberSparks();
        trail.looping = true;
        trail.rateOverTime = 90.0f;
        trail.lifetime = {0.18f, 0.3f};
        trail.speed = {0.0f, 0.2f};
        trail.size = {0.3f, 0.45f};
        return std::make_shared<const platform::ParticleEffect>("TouchTrail", trail);
    }();
    return effect;
}

std::shared_ptr<const platform::ParticleEffect> TapEffect() {
    static const auto effect = [] {
        auto tap = EmberSparks();
        tap.duration = 0.4f;
        tap.bursts = {{0.0f, 14, 1, 0.5f}};
        tap.lifetime = {0.25f, 0.4f};
        tap.speed = {2.0f, 4.5f};
        tap.size = {0.15f, 0.3f};
        tap.drag = 3.0f;
        tap.shape = platform::EmitterShape::Circle;
        tap.look = platform::ParticleLook::Stretched;
        tap.stretch = 0.06f;
        return std::make_shared<const platform::ParticleEffect>("TouchTap", tap);
    }();
    return effect;
}

}  // namespace

Blade& Blade::Build(const std::string& name) {
    auto& object = GameObject::Create(name);
    // The blade moves on the plane through where it stands, so it stands just before the camera.
    if (const auto* main = platform::Camera::Main()) {
        // Awake reads this position for its plane, so the object has to be placed before the Blade
        // component is added. With a near clip of 0.3 it stands 1.3 units ahead.
        const auto& view = main->GetTransform();
        object.GetTransform().SetPosition(view.Position() + view.Forward() * (main->nearClip + 1.0f));
    }
    auto& trail = GameObject::Create("Trail", object);
    // The stream runs whenever the blade shows it.
    auto& stream = trail.AddComponent<platform::ParticleSystem>();
    stream.SetEffect(TrailEffect());
    stream.Play();
    auto& tap = GameObject::Create("Tap", object).AddComponent<platform::ParticleSystem>();
    tap.SetEffect(TapEffect());
    auto& blade = object.AddComponent<Blade>();
    blade.visual = platform::Handle<GameObject>(&trail);
    blade.tapVFX = platform::Handle<platform::ParticleSystem>(&tap);
    return blade;
}

void Blade::Awake() {
    if (!camera) camera = platform::Handle<platform::Camera>(platform::Camera::Main());
    glm::vec3 normal{0.0f};
    if (auto* cam = camera.TryGet()) {
        const glm::vec3 forward = cam->GetTransform().Forward();
        // A forward vector of almost no length can't be normalised, so the normal then stays zero.
        if (glm::length(forward) >= 0.00001f) normal = -glm::normalize(forward);
    }
    movementPlane = platform::Plane::Through(normal, GetTransform().Position());
    if (auto* shown = visual.TryGet()) shown->SetActive(false);
}

void Blade::Update() {
    bool pressed = false;
    glm::vec2 pointer{0.0f};
    if (platform::Input::TouchCount() > 0) {
        const auto touch = platform::Input::GetTouch(0);
        if (touch.phase != platform::TouchPhase::Ended && touch.phase != platform::TouchPhase::Canceled) {
            pressed = true;
            pointer = touch.position;
        }
    }
    // Read after the touch, so the mouse position wins when both are down.
    if (platform::Input::GetMouseButton(platform::PointerButton::Left)) {
        pressed = true;
        pointer = platform::Input::MousePosition();
    }
    // Comparing with the last frame's state makes Activate and Deactivate run once per press; the
    // frames between only move the blade.
    if (pressed && !isPressed) Activate(pointer);
    else if (!pressed && isPressed)
        Deactivate();
    else if (pressed)
        MoveTo(pointer);
    isPressed = pressed;
}

void Blade::Activate(glm::vec2 pointer) {
    if (auto* shown = visual.TryGet()) shown->SetActive(true);
    MoveTo(pointer);
    if (auto* effect = tapVFX.TryGet()) {
        // Stopping first lets a quick second tap start the burst afresh.
        effect->Stop(true);
        effect->Play();
    }
    // HasInstance is asked first so that Instance is not called when there is no statistics
    // manager.
    if (StatisticsManager::HasInstance() && StatisticsManager::Instance().IsWaitingForTouch()) {
        auto& statistics = StatisticsManager::Instance();
        statistics.Touch();
        statistics.TrySendStatisticsStage(StatisticsStage::PlayerTouch);
    }
}

void Blade::Deactivate() {
    if (auto* shown = visual.TryGet()) shown->SetActive(false);
    if (auto* effect = tapVFX.TryGet()) effect->Stop();
}

void Blade::MoveTo(glm::vec2 pointer) {
    auto* cam = camera.TryGet();
    if (cam == nullptr) return;
    const platform::Ray ray = cam->ScreenPointToRay(pointer);
    // A ray that misses the plane, or meets it behind its origin, leaves the blade where it was.
    if (const auto distance = movementPlane.Raycast(ray); distance && *distance > 0.0f)
        GetTransform().SetPosition(ray.GetPoint(*distance));
}

}  // namespace Game
