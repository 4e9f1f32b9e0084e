#pragma once
// The visual-effect player of a scene object: it plays a particle effect asset where its object
// is, advancing on the scaled frame clock, and draws billboards, stretched sparks, flat rings or
// beams. Play, stop, pause, reinitialise, simulate, play rate and the live count work with
// rendering off.
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"

#include <memory>

namespace platform {

class ParticleSystem : public Renderer {
public:
    bool playOnAwake = false;

    void SetEffect(std::shared_ptr<const ParticleEffect> effect);
    const std::shared_ptr<const ParticleEffect>& Effect() const { return emitter_.Effect(); }

    void Play() {
        Place();
        emitter_.Play();
    }
    void Stop(bool clear = false) { emitter_.Stop(clear); }
    void Pause() { emitter_.Pause(); }
    void Clear() { emitter_.Clear(); }
    void Reinitialise() { emitter_.Reinitialise(); }
    void Simulate(float seconds, int steps = 1) {
        Place();
        emitter_.Simulate(seconds, steps);
    }

    bool IsPlaying() const { return emitter_.IsPlaying(); }
    bool IsPaused() const { return emitter_.IsPaused(); }
    bool IsAlive() const { return emitter_.IsAlive(); }
    std::size_t ParticleCount() const { return emitter_.ParticleCount(); }
    float PlayRate() const { return emitter_.PlayRate(); }
    void SetPlayRate(float rate) { emitter_.SetPlayRate(rate); }

    // Beams stretch between these two world points; the players of stretched effects set them each frame.
    void SetBeamEnds(const glm::vec3& from, const glm::vec3& to) { emitter_.SetBeamEnds(from, to); }

    ParticleEmitter& Emitter() { return emitter_; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list, const Camera& camera) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Place();
    void BuildBillboards(const Camera& camera);
    void BuildBeams(const Camera& camera);
    ParticleEmitter emitter_;
    SpriteBatch batch_;
};

}  // namespace platform
