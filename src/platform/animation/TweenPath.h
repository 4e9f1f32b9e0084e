#pragma once
// A path through points, walked at an even speed: a polyline, or a Catmull-Rom curve that passes through
// every point. PathTweener moves a position along one (an item flying in on an arc, a hand that follows
// a drag hint).

#include "platform/animation/Tween.h"

#include <glm/glm.hpp>

#include <vector>

namespace platform {

enum class PathType : std::uint8_t { Linear, CatmullRom };

class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<glm::vec3> points, PathType type);

    // The point at a fraction of the path's length (clamped to 0..1). An empty path gives the origin.
    glm::vec3 Evaluate(float fraction) const;
    float Length() const { return _length; }
    const std::vector<glm::vec3>& Points() const { return _points; }

private:
    glm::vec3 SegmentPoint(std::size_t segment, float t) const;

    std::vector<glm::vec3> _points;
    PathType _type = PathType::Linear;
    // Cumulative length at evenly spaced samples of each segment, to walk at an even speed.
    std::vector<float> _sampleLength;
    int _samplesPerSegment = 1;
    float _length = 0.0f;
};

// Moves a position from where it is at the start through the given points.
class PathTweener final : public Tween {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    PathTweener(Getter getter, Setter setter, std::vector<glm::vec3> points, PathType type, float duration);

protected:
    void ApplyRoundTime(float roundTime, float eased) override;
    void ResetCapture() override { _captured = false; }

private:
    Getter _getter;
    Setter _setter;
    std::vector<glm::vec3> _waypoints;
    PathType _type;
    TweenPath _path;
    bool _captured = false;
};

}  // namespace platform
