#pragma once
// Small pieces that dress a scene and run on their own: a constant spin, one random variant among the
// models below an object, a random decoration on a hex tile, and the touch trail that follows the
// finger (which also tells the statistics when the player first touches the screen).

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
class ParticleSystem;
}  // namespace platform

namespace Game {

class SimpleRotator : public platform::Component {
public:
    // Degrees a second about each local axis.
    glm::vec3 rotationSpeed{0.0f, 50.0f, 0.0f};

protected:
    void Update() override;
};

// Its variants are its children; exactly one is shown.
class RandomModelSelector : public platform::Component {
public:
    bool selectOnStart = true;
    void ShowRandomModel();
    void ShowSpecificModel(int index);

protected:
    void Start() override;
};

class HexDecorationSpawner : public platform::Component {
public:
    using Template = std::function<platform::GameObject&(platform::GameObject& parent)>;
    std::vector<Template> templates;
    // Percent.
    int _spawnChance = 50;
    bool _randomFlipX = true;
    bool _randomRotation = false;

    // Places at most one decoration under the spawner; returns it, or null when the draw said none.
    platform::GameObject* Spawn();

protected:
    void Start() override { Spawn(); }
};

class Blade : public platform::Component {
public:
    // The game's trail: a stream of ember sparks behind the finger and a small burst where it lands,
    // just in front of the main camera so that nothing in the scene hides it.
    static Blade& Build(const std::string& name);

    platform::Handle<platform::Camera> camera;
    platform::Handle<platform::ParticleSystem> tapVFX;
    platform::Handle<platform::GameObject> visual;
    bool IsPressed() const { return isPressed; }
    const platform::Plane& MovementPlane() const { return movementPlane; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Activate(glm::vec2 pointer);
    void Deactivate();
    void MoveTo(glm::vec2 pointer);

    platform::Plane movementPlane;
    bool isPressed = false;
};

}  // namespace Game
