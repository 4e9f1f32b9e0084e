/*
 * Stores placement relative to the parent and derives world values by walking up the hierarchy.
 * Setters go through Invalidate, which marks the whole subtree stale, and LocalToWorld rebuilds a
 * matrix when it is next read. Code that changes a local field must therefore call Invalidate too.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {

void Transform::SetLocalPosition(const glm::vec3& position) {
    _localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    _localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    _localScale = scale;
    Invalidate();
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(glm::quat(glm::radians(degrees))); }

// Worked out from the quaternion, so the angles can differ from those last set while describing
// the same rotation.
glm::vec3 Transform::LocalEulerAngles() const { return glm::degrees(glm::eulerAngles(_localRotation)); }

Transform* Transform::Parent() const {
    if (!HasGameObject()) return nullptr;
    GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

const glm::mat4& Transform::LocalToWorld() const {
    if (_dirty) {
        // Scale applies first, then rotation, then translation: with scale 2 and position (1,0,0),
        // the local point (1,0,0) maps to (3,0,0).
        glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                          glm::scale(glm::mat4(1.0f), _localScale);
        const Transform* parent = Parent();
        _localToWorld = parent != nullptr ? parent->LocalToWorld() * local : local;
        _dirty = false;
    }
    return _localToWorld;
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Transform::SetPosition(const glm::vec3& worldPosition) {
    const Transform* parent = Parent();
    // With an unrotated parent at (10,0,0) and scale 2, world (14,0,0) is stored as local (2,0,0).
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(worldPosition) : worldPosition);
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& worldRotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent != nullptr ? glm::inverse(parent->Rotation()) * worldRotation : worldRotation);
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->LossyScale() * _localScale : _localScale;
}

void Transform::Invalidate() {
    ++_version;
    _dirty = true;
    OnInvalidated();
    if (!HasGameObject()) return;
    // Recurses even when already stale, so that every descendant's version still counts each
    // change.
    for (const auto& child : GetGameObject().Children()) child->GetTransform().Invalidate();
}

}  // namespace platform
