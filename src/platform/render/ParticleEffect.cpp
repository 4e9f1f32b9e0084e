/*
 * Runs a particle effect on the CPU: shared, read-only settings drive an emitter that owns its
 * live particles, clock and random state. Update and Simulate both feed Step, which ages and moves
 * the particles, drops the expired ones, then works out how many are due by rate and by burst and
 * has Emit create them. Newborns are pre-aged to the moment they were due, so the stream stays
 * even at low frame rates. SetEffect leaves the emitter stopped, and Play starts it.
 */
#include "platform/render/ParticleEffect.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

std::atomic<int> g_nextEffectId{1};

// Any vector perpendicular to n, for building a frame around the emitter's up axis.
glm::vec3 Perpendicular(const glm::vec3& n) {
    // Crossing with an axis nearly parallel to n would give a near-zero vector that cannot be
    // normalised, so steep normals use X instead of Y.
    const glm::vec3 other = std::fabs(n.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(n, other));
}

}  // namespace

// Linear between keys, which must be sorted by x; outside them the end values hold. Keys (0, 0),
// (0.5, 1), (1, 0) at t = 0.75 give f = 0.5 and a result of 0.5. Two keys at the same x make a
// jump.
float LifeCurve::Evaluate(float t) const {
    if (keys.empty()) return 1.0f;
    if (t <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].x) {
            const float span = keys[i].x - keys[i - 1].x;
            const float f = span > 0.0f ? (t - keys[i - 1].x) / span : 1.0f;
            return keys[i - 1].y + (keys[i].y - keys[i - 1].y) * f;
        }
    }
    return keys.back().y;
}

glm::vec4 LifeGradient::Evaluate(float t) const {
    if (keys.empty()) return glm::vec4(1.0f);
    if (t <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            const float span = keys[i].first - keys[i - 1].first;
            const float f = span > 0.0f ? (t - keys[i - 1].first) / span : 1.0f;
            return keys[i - 1].second + (keys[i].second - keys[i - 1].second) * f;
        }
    }
    return keys.back().second;
}

ParticleEffect::ParticleEffect(std::string name, ParticleSettings settings)
    : name_(std::move(name)), settings_(std::move(settings)), id_(g_nextEffectId++) {}

ParticleEmitter::ParticleEmitter(std::shared_ptr<const ParticleEffect> effect) { SetEffect(std::move(effect)); }

void ParticleEmitter::SetEffect(std::shared_ptr<const ParticleEffect> effect) {
    effect_ = std::move(effect);
    playing_ = false;
    paused_ = false;
    Reinitialise();
}

void ParticleEmitter::Reinitialise() {
    particles_.clear();
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    // Step indexes this by burst, so its size has to follow the effect's burst list.
    burstCycles_.assign(effect_ ? effect_->Settings().bursts.size() : 0, 0);
    // The low bit is forced on because the xorshift in Next would stay at zero forever from a zero
    // state.
    rng_ = effect_ ? (effect_->Settings().seed * 2654435761u) | 1u : 1u;
}

// Resumes a paused run where it was, otherwise restarts the clock. Living particles and the random
// state are kept, so a second run differs from the first.
void ParticleEmitter::Play() {
    if (!effect_) return;
    if (paused_) {
        paused_ = false;
        if (playing_) return;
    }
    if (playing_) return;
    // A finished emitter starts over; one that was stopped early also restarts its clock.
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    burstCycles_.assign(effect_->Settings().bursts.size(), 0);
    playing_ = true;
}

// Without clear, the living particles play out, since Step ages them before it checks playing_.
void ParticleEmitter::Stop(bool clear) {
    playing_ = false;
    paused_ = false;
    if (clear) particles_.clear();
}

void ParticleEmitter::Pause() { paused_ = true; }

void ParticleEmitter::Clear() { particles_.clear(); }

void ParticleEmitter::Update(float dt) {
    // Written as a negation so that a NaN dt is turned away too.
    if (paused_ || !effect_ || !(dt > 0.0f)) return;
    Step(dt * playRate_);
}

void ParticleEmitter::Simulate(float seconds, int steps) {
    if (!effect_ || !(seconds > 0.0f) || steps <= 0) return;
    // Only an untouched emitter is started here; one that has already run and stopped merely ages.
    // Pause and play rate have no effect on this path.
    if (!playing_ && particles_.empty() && time_ == 0.0f) playing_ = true;
    const float dt = seconds / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) Step(dt);
}

void ParticleEmitter::SetOrigin(const glm::vec3& position, const glm::vec3& up) {
    origin_ = position;
    const float len = glm::length(up);
    up_ = len > 1e-6f ? up / len : glm::vec3(0, 1, 0);
}

void ParticleEmitter::SetBeamEnds(const glm::vec3& from, const glm::vec3& to) {
    beamFrom_ = from;
    beamTo_ = to;
}

float ParticleEmitter::Next() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleEmitter::Step(float dt) {
    const auto& s = effect_->Settings();
    // Age and move what is alive, then drop what has lived out its time.
    const float dragFactor = std::max(0.0f, 1.0f - s.drag * dt);
    // Velocity changes before position, so each move uses the new speed. The drag factor stops at
    // 0: drag 3 with dt 0.5 would otherwise give -0.5 and reverse the motion.
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + s.gravity * dt) * dragFactor;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    // Done before emission, to free room under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    const float before = time_ - s.startDelay;
    time_ += dt;
    if (!playing_) return;
    const float now = time_ - s.startDelay;
    if (now < 0.0f) return;
    const float duration = std::max(s.duration, 0.0001f);

    // Emission by rate over the part of this step that lies inside the emitter's play time.
    const float from = std::max(before, 0.0f);
    const float to = s.looping ? now : std::min(now, duration);
    if (to > from && s.rateOverTime > 0.0f) {
        // The fraction is carried over: 25 a second at dt 0.1 owes 2.5, emits 2 and keeps 0.5, so
        // the next step emits 3.
        emitDebt_ += s.rateOverTime * (to - from);
        const int whole = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(whole);
        Emit(whole, now - from, to - from);
    }

    // Bursts, counted per loop of the emitter.
    const int loopBefore = before < 0.0f ? 0 : static_cast<int>(std::floor(before / duration));
    const int loopNow = static_cast<int>(std::floor(now / duration));
    // A long step may cross several loops. With duration 1, going from 0.9 to 2.3 visits loops 0,
    // 1 and 2 with local ends 1, 1 and 0.3.
    for (int loop = loopBefore; loop <= loopNow; ++loop) {
        if (!s.looping && loop > 0) break;
        if (loop != loopBefore) std::fill(burstCycles_.begin(), burstCycles_.end(), 0);
        const float local = loop == loopNow ? now - static_cast<float>(loop) * duration : duration;
        for (std::size_t i = 0; i < s.bursts.size(); ++i) {
            const auto& b = s.bursts[i];
            for (;;) {
                // The minimum interval keeps this time advancing. Zero cycles means repeating
                // until the loop ends, up to 1000 times.
                const float at = b.time + static_cast<float>(burstCycles_[i]) * std::max(b.interval, 0.001f);
                const bool more = (b.cycles == 0 && burstCycles_[i] < 1000) || burstCycles_[i] < b.cycles;
                if (!more || at > local) break;
                Emit(b.count, now - (static_cast<float>(loop) * duration + at), 0.0f);
                ++burstCycles_[i];
            }
        }
    }
    // Comes after the bursts, so those due in the final step still fire.
    if (!s.looping && now >= duration) playing_ = false;
}

void ParticleEmitter::Emit(int count, float oldest, float span) {
    const auto& s = effect_->Settings();
    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
    const glm::vec3 side = Perpendicular(up_);
    const glm::vec3 front = glm::cross(side, up_);
    // Particles over the limit are dropped, not owed to a later step.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < s.maxParticles; ++i) {
        Particle p;
        glm::vec3 offset(0.0f);
        glm::vec3 dir(0.0f);
        const float a = Next() * kTwoPi;
        switch (s.shape) {
            case EmitterShape::Point:
            case EmitterShape::Sphere:
            case EmitterShape::Hemisphere: {
                // A uniform height on a unit sphere gives directions spread evenly over its
                // surface.
                const float z = s.shape == EmitterShape::Hemisphere ? Next() : Next() * 2.0f - 1.0f;
                const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
                dir = side * (r * std::cos(a)) + front * (r * std::sin(a)) + up_ * z;
                // The cube root fills the volume evenly; without it particles would crowd the
                // centre.
                if (s.shape != EmitterShape::Point) offset = dir * (s.shapeRadius * std::cbrt(Next()));
                break;
            }
            case EmitterShape::Cone: {
                // The square root spreads directions evenly over the cone's cross-section, and the
                // clamp keeps clear of the tangent's pole at 90 degrees.
                const float spread = std::tan(glm::radians(std::clamp(s.coneAngle, 0.0f, 89.0f))) * std::sqrt(Next());
                dir = glm::normalize(up_ + (side * std::cos(a) + front * std::sin(a)) * spread);
                offset = (side * std::cos(a) + front * std::sin(a)) * (s.shapeRadius * std::sqrt(Next()));
                break;
            }
            case EmitterShape::Circle: {
                const glm::vec3 radial = side * std::cos(a) + front * std::sin(a);
                offset = radial * s.shapeRadius;
                dir = radial;
                break;
            }
        }
        p.position = (s.worldSpace ? origin_ : glm::vec3(0.0f)) + offset;
        p.velocity = dir * Range(s.speed);
        p.lifetime = std::max(Range(s.lifetime), 0.001f);
        p.startSize = Range(s.size);
        p.rotation = Range(s.rotation);
        p.angularVelocity = Range(s.angularVelocity);
        p.seed = Next();
        p.colour = s.startColour;
        // Age the newborn to where it would be at the end of this step.
        p.age = std::max(0.0f, oldest - span * (static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        if (p.age >= p.lifetime) continue;
        // Position must use the launch velocity, so gravity is added to the velocity afterwards.
        p.position += p.velocity * p.age + s.gravity * (0.5f * p.age * p.age);
        p.velocity += s.gravity * p.age;
        particles_.push_back(p);
    }
}

}  // namespace platform
