#pragma once
// A particle effect asset and its CPU simulation. The asset describes one emitter (rate, bursts,
// lifetime, speed, size and colour over life, gravity, shape, look); ParticleEmitter plays it:
// play, stop, pause, simulate in steps, play rate and the count of live particles all work with
// rendering off, so effect timing in tests matches the game. A beam emitter draws each particle as
// a textured strip between two points instead of a billboard.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Texture;

struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

// Piecewise-linear values over a particle's life (0 to 1); empty means constant 1.
struct LifeCurve {
    std::vector<glm::vec2> keys;  // (time, value)
    float Evaluate(float t) const;
};

struct LifeGradient {
    std::vector<std::pair<float, glm::vec4>> keys;  // (time, colour)
    glm::vec4 Evaluate(float t) const;
};

struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
    int cycles = 1;  // 0: every interval while the emitter plays
    float interval = 0.5f;
};

enum class EmitterShape { Point, Sphere, Hemisphere, Cone, Circle };
enum class ParticleLook { Billboard, Stretched, Flat, Beam };
enum class ParticleBlend { Additive, Alpha };

struct ParticleSettings {
    float duration = 1.0f;
    bool looping = false;
    float startDelay = 0.0f;
    FloatRange lifetime{0.6f, 1.0f};
    FloatRange speed{1.0f, 2.0f};
    FloatRange size{0.1f, 0.2f};
    FloatRange rotation{0.0f, 0.0f};         // degrees at birth
    FloatRange angularVelocity{0.0f, 0.0f};  // degrees a second
    glm::vec4 startColour{1.0f};
    LifeGradient colourOverLife;
    LifeCurve sizeOverLife;
    glm::vec3 gravity{0.0f};    // added to velocity every second
    float drag = 0.0f;          // fraction of velocity lost a second
    float rateOverTime = 0.0f;  // particles a second while playing
    std::vector<ParticleBurst> bursts;
    int maxParticles = 256;
    EmitterShape shape = EmitterShape::Point;
    float shapeRadius = 0.0f;
    float coneAngle = 25.0f;  // degrees from the emitter's up axis
    bool worldSpace = true;   // born particles stay where they were born when the emitter moves
    ParticleLook look = ParticleLook::Billboard;
    float stretch = 0.1f;  // length per unit of speed for stretched particles
    ParticleBlend blend = ParticleBlend::Additive;
    std::shared_ptr<Texture> texture;  // none: a soft round dot
    // Beams only: subdivisions along the strip, sideways jitter and texture scroll speed.
    int beamSegments = 12;
    float beamJitter = 0.0f;
    float beamScroll = 0.0f;
    std::uint32_t seed = 1;
};

// Many players may share one asset; its id tells assets apart, for warm-up caches.
class ParticleEffect {
public:
    ParticleEffect(std::string name, ParticleSettings settings);
    const std::string& Name() const { return name_; }
    const ParticleSettings& Settings() const { return settings_; }
    int Id() const { return id_; }

private:
    std::string name_;
    ParticleSettings settings_;
    int id_;
};

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 0.1f;
    float rotation = 0.0f;
    float angularVelocity = 0.0f;
    float seed = 0.0f;  // 0-1, for per-particle variation in looks
    glm::vec4 colour{1.0f};
    float Life() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
    float Size(const ParticleSettings& s) const { return startSize * s.sizeOverLife.Evaluate(Life()); }
    glm::vec4 Colour(const ParticleSettings& s) const { return colour * s.colourOverLife.Evaluate(Life()); }
};

class ParticleEmitter {
public:
    ParticleEmitter() = default;
    explicit ParticleEmitter(std::shared_ptr<const ParticleEffect> effect);

    const std::shared_ptr<const ParticleEffect>& Effect() const { return effect_; }
    // A new asset; the emitter stops and clears.
    void SetEffect(std::shared_ptr<const ParticleEffect> effect);

    void Play();
    // Stops emitting; live particles play out unless clear is true.
    void Stop(bool clear = false);
    void Pause();
    void Clear();
    // Back to the state before the first play: no particles, time 0, bursts unspent.
    void Reinitialise();
    // Advances by dt seconds (times the play rate) unless paused.
    void Update(float dt);
    // Advances by dt seconds in whole steps even while paused; what warm-up and tests use.
    void Simulate(float seconds, int steps = 1);

    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    bool IsEmitting() const { return playing_; }
    // Still emitting or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    float PlaybackTime() const { return time_; }

    float PlayRate() const { return playRate_; }
    void SetPlayRate(float rate) { playRate_ = rate > 0.0f ? rate : 0.0f; }

    // Where the emitter is in the world, and its orientation's up axis; particles are born there.
    void SetOrigin(const glm::vec3& position, const glm::vec3& up = {0.0f, 1.0f, 0.0f});
    // Beam ends, in world space; a beam emitter's particles stretch from one to the other.
    void SetBeamEnds(const glm::vec3& from, const glm::vec3& to);
    const glm::vec3& BeamFrom() const { return beamFrom_; }
    const glm::vec3& BeamTo() const { return beamTo_; }

private:
    void Step(float dt);
    // Births count particles that came into being spread over the last `span` seconds, the oldest
    // `oldest` seconds ago, so that a long step places them as short steps would.
    void Emit(int count, float oldest = 0.0f, float span = 0.0f);
    float Next();  // 0-1
    float Range(const FloatRange& r) { return r.min + (r.max - r.min) * Next(); }

    std::shared_ptr<const ParticleEffect> effect_;
    std::vector<Particle> particles_;
    std::vector<int> burstCycles_;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
    float playRate_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    std::uint32_t rng_ = 1;
    glm::vec3 origin_{0.0f};
    glm::vec3 up_{0.0f, 1.0f, 0.0f};
    glm::vec3 beamFrom_{0.0f};
    glm::vec3 beamTo_{0.0f, 0.0f, 1.0f};
};

}  // namespace platform
