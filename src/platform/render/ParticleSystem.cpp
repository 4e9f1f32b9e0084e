/*
 * Turns the particles of one emitter into world-space quads and hands them to the draw list. Each
 * frame Update moves the emitter to the object's transform and advances it; later Submit runs once
 * per camera, refills the shared batch and picks the beam or the billboard builder by the effect's
 * look. SetEffect must have given an effect before anything is drawn, and it also builds the
 * material that both builders read their texture from. The builders dereference the effect without
 * a check, because Submit has already returned when there is none.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderPipeline.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace platform {

// Swaps the asset and gives the renderer a new material made from its blend mode and texture. With
// a null effect the material from before stays in place, and Submit draws nothing.
void ParticleSystem::SetEffect(std::shared_ptr<const ParticleEffect> effect) {
    emitter_.SetEffect(std::move(effect));
    if (!emitter_.Effect()) return;
    const auto& s = emitter_.Effect()->Settings();
    auto material = std::make_shared<Material>(s.blend == ParticleBlend::Additive ? "Ember/ParticleAdditive"
                                                                                  : "Ember/ParticleAlpha",
                                               emitter_.Effect()->Name());
    material->SetTexture(Material::PropertyToID("_MainTex"), s.texture ? s.texture : RenderPipeline::SoftDot());
    SetSharedMaterial(std::move(material));
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

// Play, Simulate and Update call this before they touch the emitter, so that births use the
// object's present position and up axis. Without a game object the emitter keeps its last origin.
void ParticleSystem::Place() {
    if (!HasGameObject()) return;
    const auto& t = GetTransform();
    emitter_.SetOrigin(t.Position(), t.Up());
}

void ParticleSystem::Update() {
    Place();
    emitter_.Update(Time::DeltaTime());
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds b;
    // World-space particles already hold world positions; the others are stored relative to the
    // object and need its matrix.
    const bool world = !emitter_.Effect() || emitter_.Effect()->Settings().worldSpace;
    const glm::mat4& m = GetTransform().LocalToWorld();
    for (const auto& p : emitter_.Particles()) {
        const glm::vec3 at = world ? p.position : glm::vec3(m * glm::vec4(p.position, 1.0f));
        // Quads reach half their size from the centre, so a full size leaves room for rotation: a
        // 0.2 billboard has its corners 0.141 away and the box allows 0.2.
        const float r = p.startSize;
        b.Encapsulate(at - glm::vec3(r));
        b.Encapsulate(at + glm::vec3(r));
    }
    // With no particles the box is the object's own position, not an empty one.
    if (b.empty) b.Encapsulate(GetTransform().Position());
    return b;
}

void ParticleSystem::BuildBillboards(const Camera& camera) {
    const auto& s = emitter_.Effect()->Settings();
    const auto& ct = camera.GetTransform();
    const glm::vec3 right = ct.Right();
    const glm::vec3 up = ct.Up();
    const glm::mat4& m = GetTransform().LocalToWorld();
    const Texture* texture =
        SharedMaterial() ? SharedMaterial()->GetTexture(Material::PropertyToID("_MainTex")).get() : nullptr;
    for (const auto& p : emitter_.Particles()) {
        const glm::vec3 at = s.worldSpace ? p.position : glm::vec3(m * glm::vec4(p.position, 1.0f));
        const float half = p.Size(s) * 0.5f;
        const glm::vec4 colour = p.Colour(s);
        // Half-edge vectors of the quad: a runs along its width and b along its height, and the
        // corners are the four sums of plus or minus each.
        glm::vec3 a;
        glm::vec3 b;
        // A particle that hardly moves has no direction to stretch along, so it falls through to
        // the plain billboard branch.
        if (s.look == ParticleLook::Stretched && glm::length(p.velocity) > 1e-4f) {
            // Long along the motion as seen on screen, narrow across it.
            glm::vec3 v = p.velocity - ct.Forward() * glm::dot(p.velocity, ct.Forward());
            const float len = glm::length(v);
            // Motion straight at or away from the camera leaves nothing on screen to normalise;
            // the camera's up axis avoids a division by zero.
            v = len > 1e-5f ? v / len : up;
            a = glm::normalize(glm::cross(v, ct.Forward())) * half;
            // Size 0.2, speed 5 and stretch 0.1 give a half length of 0.1 + 0.25 = 0.35, so a
            // strip 0.7 long and 0.2 wide.
            b = v * (half + glm::length(p.velocity) * s.stretch * 0.5f);
        } else if (s.look == ParticleLook::Flat) {
            const float c = std::cos(glm::radians(p.rotation));
            const float sn = std::sin(glm::radians(p.rotation));
            // Flat quads lie in the world's XZ plane and turn about Y, whatever the camera does.
            a = glm::vec3(c, 0.0f, sn) * half;
            b = glm::vec3(-sn, 0.0f, c) * half;
        } else {
            const float c = std::cos(glm::radians(p.rotation));
            const float sn = std::sin(glm::radians(p.rotation));
            a = (right * c + up * sn) * half;
            b = (-right * sn + up * c) * half;
        }
        const SpriteVertex q[4] = {
            SpriteVertex::Make(at - a - b, {0.0f, 0.0f}, colour),
            SpriteVertex::Make(at + a - b, {1.0f, 0.0f}, colour),
            SpriteVertex::Make(at + a + b, {1.0f, 1.0f}, colour),
            SpriteVertex::Make(at - a + b, {0.0f, 1.0f}, colour),
        };
        batch_.DrawQuad(texture, SharedMaterial().get(), q);
    }
}

void ParticleSystem::BuildBeams(const Camera& camera) {
    const auto& s = emitter_.Effect()->Settings();
    const glm::vec3 from = emitter_.BeamFrom();
    const glm::vec3 to = emitter_.BeamTo();
    const glm::vec3 dir = to - from;
    // Ends that coincide give no direction to lay a strip along, so nothing is drawn.
    if (glm::dot(dir, dir) < 1e-10f) return;
    const glm::vec3 forward = camera.GetTransform().Forward();
    glm::vec3 side = glm::cross(dir, forward);
    // A beam seen end-on has a cross product near zero, which could not be normalised; the
    // camera's right axis stands in.
    side = glm::dot(side, side) > 1e-10f ? glm::normalize(side) : camera.GetTransform().Right();
    const int segments = std::max(1, s.beamSegments);
    // Keeping only the fraction in double precision before the cast stops the scroll from growing
    // coarse as the clock runs on.
    const float scroll = static_cast<float>(std::fmod(Time::Now() * s.beamScroll, 1.0));
    const Texture* texture =
        SharedMaterial() ? SharedMaterial()->GetTexture(Material::PropertyToID("_MainTex")).get() : nullptr;
    for (const auto& p : emitter_.Particles()) {
        const float half = p.Size(s) * 0.5f;
        const glm::vec4 colour = p.Colour(s);
        auto point = [&](int i) {
            const float t = static_cast<float>(i) / static_cast<float>(segments);
            // Jitter fades to nothing at the ends so that the beam stays pinned to both anchors.
            const float pin = std::sin(t * 3.14159265f);
            const float wobble = std::sin(t * 37.0f + p.seed * 61.0f + static_cast<float>(Time::Now()) * 23.0f);
            return from + dir * t + side * (wobble * s.beamJitter * pin);
        };
        for (int i = 0; i < segments; ++i) {
            const glm::vec3 a = point(i);
            const glm::vec3 b = point(i + 1);
            // With 12 segments and a scroll of 0.25, segment 3 runs from u = 0 to about 0.083.
            const float u0 = static_cast<float>(i) / static_cast<float>(segments) - scroll;
            const float u1 = static_cast<float>(i + 1) / static_cast<float>(segments) - scroll;
            const SpriteVertex q[4] = {
                SpriteVertex::Make(a - side * half, {u0, 0.0f}, colour),
                SpriteVertex::Make(b - side * half, {u1, 0.0f}, colour),
                SpriteVertex::Make(b + side * half, {u1, 1.0f}, colour),
                SpriteVertex::Make(a + side * half, {u0, 1.0f}, colour),
            };
            batch_.DrawQuad(texture, SharedMaterial().get(), q);
        }
    }
}

void ParticleSystem::Submit(DrawList& list, const Camera& camera) {
    // Cleared before the early return, so quads built for another camera or an earlier frame never
    // linger. The quads face one camera, so each Submit rebuilds them.
    batch_.Clear();
    if (!emitter_.Effect() || emitter_.ParticleCount() == 0) return;
    if (emitter_.Effect()->Settings().look == ParticleLook::Beam) BuildBeams(camera);
    else
        BuildBillboards(camera);
    const int queue = SharedMaterial() ? SharedMaterial()->GetRenderQueue() : 3000;
    // Vertices are already in world space.
    const glm::vec3 at = GetTransform().Position();
    list.AddSprites(batch_, glm::mat4(1.0f), queue, &at);
}

}  // namespace platform
