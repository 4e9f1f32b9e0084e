/*
 * Writes the rotation captured on the first apply, multiplied by a partial turn: To scales one
 * axis-angle delta, By scales the Euler angles themselves.
 */
#include "platform/animation/RotationTweener.h"

#include <cmath>

namespace platform {

RotationTweener::RotationTweener(Getter getter, Setter setter, glm::vec3 eulerDegrees, Mode mode, float duration)
    : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _euler(eulerDegrees), _mode(mode) {}

void RotationTweener::ApplyRoundTime(float, float eased) {
    if (!_captured) {
        _start = _getter();
        _captured = true;
        if (_mode == Mode::By) {
            _angle = 0.0f;  // By keeps the Euler angles and scales them directly
        } else {
            glm::quat delta = glm::inverse(_start) * glm::quat(glm::radians(_euler));
            if (delta.w < 0.0f) delta = -delta;  // the short way round
            _angle = glm::angle(delta);
            _axis = _angle > 1e-6f ? glm::axis(delta) : glm::vec3(0, 0, 1);
        }
    }
    if (_mode == Mode::By) {
        // Two full turns, 720 degrees about one axis, are no turn at all as a quaternion; scaling
        // the angles first gives 180 degrees at an eased value of 0.25.
        _setter(glm::normalize(_start * glm::quat(glm::radians(_euler * eased))));
    } else {
        _setter(glm::normalize(_start * glm::angleAxis(_angle * eased, _axis)));
    }
}

}  // namespace platform
