#pragma once
// What the UI and the pointer dispatcher need of a camera: turning world points into screen points and
// screen points into rays. The renderer's cameras implement it; a canvas that lies in the world before a
// camera uses it to place itself and to test pointer hits. Screen points are pixels from the bottom-left.

#include "platform/core/Object.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace platform {

struct ScreenRay {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

class IScreenCamera {
public:
    virtual ~IScreenCamera() = default;
    // x and y in pixels; z is the distance in front of the camera along its view direction.
    virtual glm::vec3 WorldToScreenPoint(const glm::vec3& world) const = 0;
    // The world point at pixel (x, y) and distance z in front of the camera.
    virtual glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const = 0;
    virtual ScreenRay ScreenPointToRay(const glm::vec2& screen) const = 0;
    // The camera's world rotation; a canvas before it faces the same way.
    virtual glm::quat ViewRotation() const = 0;
};

// A weak reference to an object seen through one of its interfaces: empty once the object is destroyed.
// Cameras, raycasters and handlers are kept this way across frames.
template <typename I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(I* target) {  // NOLINT(google-explicit-constructor): stands in for a pointer
        if (target == nullptr) return;
        if (auto* object = dynamic_cast<Object*>(target)) _weak = object->weak_from_this();
        _raw = target;
        _hasOwner = !_weak.expired();
    }
    I* Get() const {
        if (_raw == nullptr) return nullptr;
        if (_hasOwner) {
            auto locked = _weak.lock();
            if (!locked || locked->IsDestroyed()) return nullptr;
        }
        return _raw;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const InterfaceRef& other) const { return _raw == other._raw; }

private:
    std::weak_ptr<Object> _weak;
    I* _raw = nullptr;
    bool _hasOwner = false;
};

}  // namespace platform
