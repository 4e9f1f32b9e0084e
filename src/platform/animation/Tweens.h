#pragma once
// Where tweens are made and found. Every tween made here plays from the next frame on, advanced after the
// frame's updates. The transform helpers target their transform, so its destruction kills them and
// Kill(transform) stops them; getter/setter tweens should be given a target or a link (SetTarget,
// SetLink) when what they change can be destroyed.

#include "platform/animation/RotationTweener.h"
#include "platform/animation/Sequence.h"
#include "platform/animation/Tween.h"
#include "platform/animation/TweenPath.h"

#include <memory>
#include <vector>

namespace platform {

class Transform;

class Tweens {
public:
    static std::shared_ptr<FloatTweener> To(std::function<float()> getter, std::function<void(const float&)> setter,
                                            float end, float duration);
    static std::shared_ptr<Vec2Tweener> To(std::function<glm::vec2()> getter,
                                           std::function<void(const glm::vec2&)> setter, glm::vec2 end, float duration);
    static std::shared_ptr<Vec3Tweener> To(std::function<glm::vec3()> getter,
                                           std::function<void(const glm::vec3&)> setter, glm::vec3 end, float duration);
    // Colours are RGBA.
    static std::shared_ptr<ColourTweener>
    To(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter, glm::vec4 end, float duration);
    // Fades an alpha (a canvas group's, a material's).
    static std::shared_ptr<FloatTweener> Fade(std::function<float()> getAlpha,
                                              std::function<void(const float&)> setAlpha, float end, float duration);
    // Fades only the alpha of a colour, leaving its RGB as they are at each step.
    static std::shared_ptr<FloatTweener> FadeColour(std::function<glm::vec4()> getColour,
                                                    std::function<void(const glm::vec4&)> setColour, float endAlpha,
                                                    float duration);

    static std::shared_ptr<Vec3Tweener> Move(Transform& transform, glm::vec3 end, float duration);
    static std::shared_ptr<Vec3Tweener> LocalMove(Transform& transform, glm::vec3 end, float duration);
    static std::shared_ptr<Vec3Tweener> Scale(Transform& transform, glm::vec3 end, float duration);
    static std::shared_ptr<Vec3Tweener> Scale(Transform& transform, float end, float duration);
    // Local rotation to these Euler angles (degrees), the short way round.
    static std::shared_ptr<RotationTweener> Rotate(Transform& transform, glm::vec3 eulerDegrees, float duration);
    // Local rotation by these Euler angles (degrees) from where it starts.
    static std::shared_ptr<RotationTweener> RotateBy(Transform& transform, glm::vec3 eulerDegrees, float duration);
    // World (Path) or local (LocalPath) position from where it starts through the points.
    static std::shared_ptr<PathTweener> Path(Transform& transform, std::vector<glm::vec3> points, float duration,
                                             PathType type = PathType::Linear);
    static std::shared_ptr<PathTweener> LocalPath(Transform& transform, std::vector<glm::vec3> points, float duration,
                                                  PathType type = PathType::Linear);

    static std::shared_ptr<Sequence> CreateSequence();

    // Kills every top-level tween whose target is this object; returns how many.
    static int Kill(const Object& target, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const Object& target);
    // Top-level tweens that are alive (playing or paused).
    static std::size_t ActiveCount();

    // Takes a tween made by hand into the engine, so that it plays.
    static void Play(const std::shared_ptr<Tween>& tween);
};

}  // namespace platform
