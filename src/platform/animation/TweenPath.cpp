/*
 * Measures a path once at construction by summing the straight distances between samples, then
 * answers a fraction of the length by searching that table and interpolating within one sample
 * step. PathTweener builds its path on the first apply, from the current position followed by its
 * waypoints, and feeds it the eased progress.
 */
#include "platform/animation/TweenPath.h"

#include <algorithm>

namespace platform {

TweenPath::TweenPath(std::vector<glm::vec3> points, PathType type) : _points(std::move(points)), _type(type) {
    // Points that repeat the one before add nothing and would make a zero-length segment.
    _points.erase(std::unique(_points.begin(), _points.end()), _points.end());
    if (_points.size() < 2) return;
    // On a straight segment length grows evenly with t, so one sample is enough; a curve needs
    // more. Three distinct points on a curve give 2 * 16 + 1 = 33 table entries.
    _samplesPerSegment = _type == PathType::Linear ? 1 : 16;
    const std::size_t segments = _points.size() - 1;
    _sampleLength.reserve(segments * static_cast<std::size_t>(_samplesPerSegment) + 1);
    _sampleLength.push_back(0.0f);
    glm::vec3 previous = _points.front();
    for (std::size_t s = 0; s < segments; ++s) {
        for (int i = 1; i <= _samplesPerSegment; ++i) {
            const glm::vec3 point = SegmentPoint(s, static_cast<float>(i) / static_cast<float>(_samplesPerSegment));
            _length += glm::length(point - previous);
            _sampleLength.push_back(_length);
            previous = point;
        }
    }
}

glm::vec3 TweenPath::SegmentPoint(std::size_t segment, float t) const {
    const glm::vec3& p1 = _points[segment];
    const glm::vec3& p2 = _points[segment + 1];
    if (_type == PathType::Linear) return p1 + (p2 - p1) * t;
    // The curve's ends continue straight: the missing neighbours mirror the end points.
    const glm::vec3 p0 = segment == 0 ? p1 + (p1 - p2) : _points[segment - 1];
    const glm::vec3 p3 = segment + 2 < _points.size() ? _points[segment + 2] : p2 + (p2 - p1);
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the curve in between.
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

glm::vec3 TweenPath::Evaluate(float fraction) const {
    if (_points.empty()) return glm::vec3(0.0f);
    if (_points.size() == 1 || _length <= 0.0f) return _points.front();
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // At the full length upper_bound would return the end of the table and index would run past
    // it. The clamp above also means that an overshooting ease stops at the path's ends.
    if (fraction >= 1.0f) return _points.back();
    const float distance = fraction * _length;
    const auto it = std::upper_bound(_sampleLength.begin(), _sampleLength.end(), distance);
    const auto index = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - _sampleLength.begin()));
    const float before = _sampleLength[index - 1];
    const float span = _sampleLength[index] - before;
    const float within = span > 0.0f ? (distance - before) / span : 0.0f;
    const std::size_t sample = index - 1;
    // With 16 samples per segment, sample 20 is step 4 of segment 1; halfway through it, t is 4.5
    // / 16 = 0.28.
    const std::size_t segment = sample / static_cast<std::size_t>(_samplesPerSegment);
    const float step = 1.0f / static_cast<float>(_samplesPerSegment);
    const float t = (static_cast<float>(sample % static_cast<std::size_t>(_samplesPerSegment)) + within) * step;
    return SegmentPoint(segment, t);
}

PathTweener::PathTweener(Getter getter, Setter setter, std::vector<glm::vec3> points, PathType type, float duration)
    : Tween(duration),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _waypoints(std::move(points)),
      _type(type) {}

void PathTweener::ApplyRoundTime(float, float eased) {
    if (!_captured) {
        std::vector<glm::vec3> points;
        points.reserve(_waypoints.size() + 1);
        // If the current position equals the first waypoint, TweenPath collapses the two.
        points.push_back(_getter());
        points.insert(points.end(), _waypoints.begin(), _waypoints.end());
        _path = TweenPath(std::move(points), _type);
        _captured = true;
    }
    _setter(_path.Evaluate(eased));
}

}  // namespace platform
