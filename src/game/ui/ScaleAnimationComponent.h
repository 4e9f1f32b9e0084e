#pragma once
// A scale pop that draws the eye to a button, and an optional endless pulse while the button wants
// attention. Both start from the scale the object had when it started.

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

#include <memory>

namespace platform {
class Tween;
}

namespace Game {

class ScaleAnimationComponent : public platform::Component {
public:
    glm::vec3 TargetScale{1.25f};
    float Duration = 0.25f;
    glm::vec3 LoopTargetScale{1.25f};
    float LoopDuration = 0.25f;

    // One pop out and back within Duration; the pulse resumes afterwards when it is on.
    void PlayScale();
    void ChangeLoop(bool value);
    bool IsLooping() const { return _isLooping; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StartPulse();
    void KillTween();
    void EnsureBaseScale();

    std::shared_ptr<platform::Tween> _tween;
    bool _isLooping = false;
    bool _hasBaseScale = false;
    glm::vec3 _baseScale{1.0f};
};

}  // namespace Game
