#pragma once
// The one model through which every combat visual effect plays. A sequence is a list of elements, each
// one piece of effect (a group of particle players, a beam stretched between two units, or a projectile
// flying from one board object to another) with its own anchor on a unit and start delay. A caller makes
// a fresh copy of a template, fills in the play properties and plays the copy once: the elements run
// together, and the copy destroys itself when the last one is over. Delays and flights count game ticks,
// so they stay in step with the fight; waiting for particles to die out counts frame time.
//
// Nothing here throws to the caller of a play: cancellations are silent and other failures are logged.

#include "game/combat/board/PositionObject.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Object.h"
#include "platform/core/Task.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

namespace Game {
class Unit;
}

namespace Game::VFX {

// Where on a unit an element attaches: the unit's root, its body or its weapon hand.
enum class UnitAnchor : std::int32_t { Root = 0, Body = 1, WeaponHand = 2 };

struct VFXSequenceSettings {
    UnitAnchor unitAnchor = UnitAnchor::Root;
    // Seconds before the element shows, at play rate 1.
    float vfxDelay = 0.0f;
};

struct VFXSequenceProperties {
    platform::Handle<PositionObject> root;
    platform::Handle<PositionObject> target;
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float playRate = 1.0f;

    static VFXSequenceProperties Create(PositionObject& root, float playRate);
    static VFXSequenceProperties Create(PositionObject& root, PositionObject* target, float playRate);
    static VFXSequenceProperties Create(PositionObject& root, glm::quat rotation, float playRate);
    static VFXSequenceProperties Create(PositionObject& root, PositionObject* target, glm::quat rotation,
                                        float playRate);
};

class AbstractVFX : public platform::Component {
public:
    virtual platform::Transform* GetVFXRoot(const VFXSequenceProperties& properties,
                                            const VFXSequenceSettings& settings);
    virtual platform::Task<void> ExecuteVFX(VFXSequenceProperties properties, VFXSequenceSettings settings,
                                            platform::CancellationToken ct) = 0;
    virtual void StopVFX() = 0;

    // Places, delays, shows, executes and puts back one element; never throws to its caller.
    platform::Task<void> PlayVFX(VFXSequenceProperties properties, VFXSequenceSettings settings);

    // A unit's anchor, or the object's own transform for anything else (a board cell).
    static platform::Transform& GetRootTransform(PositionObject& object, UnitAnchor anchor);
    // The unit's child object "Root", "Body" or "WeaponHand"; the unit's own transform stands in for a
    // missing one. A value outside the three throws.
    static platform::Transform& GetVFXAnchor(Unit& unit, UnitAnchor anchor);
    // Moves a transform under a new parent at local position zero; answers the previous parent.
    static platform::Transform* ApplyRoot(platform::Transform* transform, platform::Transform* newParent);
    void FixScale(glm::vec3 parentWorldScale);
    // Plays one particle player until its particles are gone (or appear or finish time-outs pass).
    platform::Task<void> PlayEffect(platform::Handle<platform::ParticleSystem> player, float playRate,
                                    platform::CancellationToken ct);

    static constexpr double AppearTimeoutSeconds = 5.0;
    static constexpr double FinishTimeoutSeconds = 50.0;

protected:
    platform::Task<void> ApplySettingsAndProperties(VFXSequenceProperties properties, VFXSequenceSettings settings,
                                                    platform::CancellationToken ct);
};

class VFXGroup : public AbstractVFX {
public:
    std::vector<platform::Handle<platform::ParticleSystem>> effectsList;

    platform::Task<void> ExecuteVFX(VFXSequenceProperties properties, VFXSequenceSettings settings,
                                    platform::CancellationToken ct) override;
    void StopVFX() override;
};

// A beam between the root's anchor and the target's body; its two binds follow the units.
class VFXChain : public AbstractVFX {
public:
    platform::Handle<platform::ParticleSystem> effect;
    platform::Handle<platform::GameObject> fromBind;
    platform::Handle<platform::GameObject> toBind;

    platform::Task<void> ExecuteVFX(VFXSequenceProperties properties, VFXSequenceSettings settings,
                                    platform::CancellationToken ct) override;
    void StopVFX() override;

protected:
    void LateUpdate() override;
};

class VFXProjectile : public AbstractVFX {
public:
    platform::Handle<platform::ParticleSystem> effect;

    platform::Transform* GetVFXRoot(const VFXSequenceProperties& properties,
                                    const VFXSequenceSettings& settings) override;
    platform::Task<void> ExecuteVFX(VFXSequenceProperties properties, VFXSequenceSettings settings,
                                    platform::CancellationToken ct) override;
    void StopVFX() override;
    // Game ticks of a flight over a hex distance: ceil(distance x sqrt 3) in single precision.
    static int FlightTicks(int distance);
    // The flight's moving object while one is under way.
    platform::GameObject* ProjectileRoot() const { return _projectileRoot.TryGet(); }

private:
    platform::Task<void> MoveProjectile(VFXSequenceProperties properties, VFXSequenceSettings settings,
                                        platform::CancellationToken ct);
    void UpdateRotation(const glm::vec3& destination);

    platform::Handle<platform::GameObject> _projectileRoot;
};

struct VFXSequenceElement {
    platform::Handle<AbstractVFX> vfx;
    VFXSequenceSettings settings;

    platform::Task<void> PlaySequenceElement(const VFXSequenceProperties& properties) const;
    void StopSequenceElement() const;
};

class VFXSequence : public platform::Component {
public:
    std::vector<VFXSequenceElement> sequenceElements;

    // Shows the sequence, plays every element together and destroys the sequence when all are over.
    platform::Task<void> PlaySequence(VFXSequenceProperties properties);
    // Stops every element in list order; chains and projectiles cannot be stopped and throw.
    void StopSequence();

protected:
    void Awake() override;
};

// What one element of a template is made of; a template is plain data that copies are built from.
struct VFXElementTemplate {
    enum class Kind : std::uint8_t { Group, Chain, Projectile };
    Kind kind = Kind::Group;
    std::string name;
    VFXSequenceSettings settings;
    // Offset from the anchor, in the element's space.
    glm::vec3 offset{0.0f};
    glm::vec3 scale{1.0f};
    // Group: every player; chain and projectile: the first.
    std::vector<std::shared_ptr<const platform::ParticleEffect>> effects;
};

struct VFXSequenceTemplate {
    std::string name;
    std::vector<VFXElementTemplate> elements;

    // A fresh copy, hidden until played, under the parent (or at the scene root).
    VFXSequence& Instantiate(platform::GameObject* parent = nullptr) const;
    // Every particle asset of the template, in element order.
    std::vector<std::shared_ptr<const platform::ParticleEffect>> Assets() const;
};

}  // namespace Game::VFX
