#pragma once
// Turns a rotation: to an orientation the short way round, or by Euler angles (degrees) relative to
// where it starts, which may be more than half a turn and always turns the way the angles say.

#include "platform/animation/Tween.h"

#include <glm/gtc/quaternion.hpp>

namespace platform {

class RotationTweener final : public Tween {
public:
    using Getter = std::function<glm::quat()>;
    using Setter = std::function<void(const glm::quat&)>;
    enum class Mode : std::uint8_t { To, By };

    RotationTweener(Getter getter, Setter setter, glm::vec3 eulerDegrees, Mode mode, float duration);

protected:
    void ApplyRoundTime(float roundTime, float eased) override;
    void ResetCapture() override { _captured = false; }

private:
    Getter _getter;
    Setter _setter;
    glm::vec3 _euler;
    Mode _mode;
    glm::quat _start{1, 0, 0, 0};
    glm::vec3 _axis{0, 0, 1};
    float _angle = 0.0f;
    bool _captured = false;
};

}  // namespace platform
