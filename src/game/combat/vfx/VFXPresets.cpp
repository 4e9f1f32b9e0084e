/*
 * Builds the particle effects of combat in code, down to the pictures their particles use. For an
 * element, a palette and a bit picture feed small builders that fill in ParticleSettings; Make
 * turns those into shared read-only assets, and Group ties assets to an anchor, a delay and an
 * offset within a sequence. Sequences and pictures are built on first request and kept for the
 * life of the program, so callers get references to shared templates. The unit events and the
 * effect loops reuse the same builders, partly with palettes of their own.
 */
#include "game/combat/vfx/VFXPresets.h"

#include "platform/render/Image.h"
#include "platform/render/ModelData.h"
#include "platform/render/Texture.h"

#include <glm/glm.hpp>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace Game::VFX {

using platform::EmitterShape;
using platform::ParticleBlend;
using platform::ParticleEffect;
using platform::ParticleLook;
using platform::ParticleSettings;
using Asset = std::shared_ptr<const ParticleEffect>;

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

glm::vec4 Hex(const char* text) { return platform::ParseHexColour(text); }

// A white picture whose alpha is the shape; particles tint it with their colour.
std::shared_ptr<platform::Texture> ShapeTexture(const std::string& name, int size,
                                                const std::function<float(float, float)>& alpha) {
    platform::Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples pixel centres on a scale from -1 to 1: with 64 pixels, column 0 gives -0.984
            // and column 63 gives 0.984. The shape is therefore symmetric, and no sample falls
            // exactly on the centre or the border.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            // Several shapes add a glow on top of a solid part and pass 1, which the clamp cuts
            // off before it could spill out of the alpha byte.
            const float a = std::clamp(alpha(u, v), 0.0f, 1.0f);
            // Alpha sits in the lowest byte below white red, green and blue; a value of 0.5
            // becomes 128.
            image.Set(x, y, 0xFFFFFF00u | static_cast<std::uint32_t>(std::lround(a * 255.0f)));
        }
    }
    return std::make_shared<platform::Texture>(image, name);
}

float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

std::shared_ptr<platform::Texture> StarTexture() {
    static auto texture = ShapeTexture("VFX_Star", 64, [](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        const float a = std::atan2(v, u);
        // Folds the angle into five sectors of 72 degrees and measures from the middle of each, so
        // k is 1 at a tip and about 0.81 at a notch. Adding 2.5 Pi keeps the argument of fmod
        // positive, since atan2 starts at -Pi and fmod would keep the sign.
        const float k = std::cos(std::fmod(a + Pi * 2.5f, Pi * 0.4f) - Pi * 0.2f);
        // Maps k to the outline's radius: 0.45 + 0.42 = 0.87 at the tips and about 0.45 at the
        // notches. The next line softens that outline by 0.04 to either side and adds a glow in
        // the middle.
        const float edge = 0.45f + 0.42f * (k - 0.81f) / 0.19f;
        return Smooth(edge + 0.04f, edge - 0.04f, r) + 0.35f * Smooth(0.25f, 0.0f, r);
    });
    return texture;
}

std::shared_ptr<platform::Texture> FlakeTexture() {
    static auto texture = ShapeTexture("VFX_Flake", 64, [](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        const float a = std::atan2(v, u);
        // Six thin arms with a bright middle.
        const float arm = std::fabs(std::sin(a * 3.0f));
        // sin(3a) is zero in six directions, which become the arms. They narrow from 0.22 at the
        // centre to 0.10 at radius 1, and the second factor below fades them out before the
        // picture's border.
        const float width = 0.10f + 0.12f * (1.0f - r);
        return Smooth(width, width * 0.4f, arm * r) * Smooth(0.95f, 0.8f, r) + Smooth(0.3f, 0.1f, r);
    });
    return texture;
}

std::shared_ptr<platform::Texture> ShardTexture() {
    static auto texture = ShapeTexture("VFX_Shard", 64, [](float u, float v) {
        // A long diamond.
        const float d = std::fabs(u) / 0.35f + std::fabs(v);
        return Smooth(1.0f, 0.85f, d);
    });
    return texture;
}

std::shared_ptr<platform::Texture> BubbleTexture() {
    static auto texture = ShapeTexture("VFX_Bubble", 64, [](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        // Two opposed steps multiplied make a rim: it rises from 0.62 to 0.82, is full up to 0.86
        // and is gone at 0.98. Body and shine are added on top.
        const float rim = Smooth(0.62f, 0.82f, r) * Smooth(0.98f, 0.86f, r);
        const float body = 0.35f * Smooth(0.9f, 0.3f, r);
        const float shine = Smooth(0.22f, 0.05f, std::sqrt((u + 0.32f) * (u + 0.32f) + (v - 0.32f) * (v - 0.32f)));
        return rim + body + shine;
    });
    return texture;
}

std::shared_ptr<platform::Texture> FlameTexture() {
    static auto texture = ShapeTexture("VFX_Flame", 64, [](float u, float v) {
        // A teardrop pointing up (image rows grow downward, so the point is at negative v).
        const float y = (v + 1.0f) * 0.5f;  // 0 top, 1 bottom
        // Half the width at this height: zero at the tip, widest at about 0.47 some 60% of the way
        // down, and back to 0.34 at the base. Pixel centres keep y above zero, so the two edges
        // given to Smooth never coincide.
        const float width = 0.75f * std::sqrt(std::max(0.0f, y)) * (1.0f - 0.55f * y * y);
        return Smooth(width, width * 0.35f, std::fabs(u)) * Smooth(1.0f, 0.85f, y);
    });
    return texture;
}

std::shared_ptr<platform::Texture> RingTexture() {
    static auto texture = ShapeTexture("VFX_Ring", 64, [](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        // The same rim as the bubble's, with a faint fill of 0.15 so that the inside is not quite
        // empty.
        return Smooth(0.62f, 0.8f, r) * Smooth(0.98f, 0.86f, r) + 0.15f * Smooth(0.8f, 0.2f, r);
    });
    return texture;
}

std::shared_ptr<platform::Texture> BeamTexture() {
    static auto texture = [] {
        platform::Image image(8, 32);
        for (int y = 0; y < 32; ++y) {
            const float v = std::fabs((static_cast<float>(y) + 0.5f) / 32.0f * 2.0f - 1.0f);
            // Squared when written, so the beam has a narrow bright middle: halfway to the edge
            // alpha is a quarter. Every column is alike, so the picture repeats along x without a
            // seam.
            const float a = std::clamp(1.0f - v, 0.0f, 1.0f);
            for (int x = 0; x < 8; ++x) image.Set(x, y, 0xFFFFFF00u | static_cast<std::uint32_t>(a * a * 255.0f));
        }
        // Repeat wrapping lets the beam's scrolling texture run past the picture's end.
        return std::make_shared<platform::Texture>(image, "VFX_Beam", platform::TextureFilter::Linear,
                                                   platform::TextureWrap::Repeat);
    }();
    return texture;
}

Asset Make(const std::string& name, ParticleSettings settings) {
    return std::make_shared<ParticleEffect>(name, std::move(settings));
}

// Colour over life from a bright core to the element's colour to nothing.
platform::LifeGradient Fade(glm::vec4 core, glm::vec4 colour, float endAlpha = 0.0f) {
    // Keeps the colour's red, green and blue and changes only alpha, so a particle fades out
    // instead of darkening.
    glm::vec4 end = colour;
    end.a = endAlpha;
    // Starts at 70% core and 30% colour, and reaches the pure colour after a fifth of the life.
    return {{{0.0f, glm::mix(core, colour, 0.3f)}, {0.2f, colour}, {1.0f, end}}};
}

// How one element looks: its colours and the shape of its bits.
struct Palette {
    std::string name;
    glm::vec4 core;    // the bright middle
    glm::vec4 colour;  // the element's own colour
    glm::vec4 deep;    // a darker shade for smoke and rings
};

// The name doubles as the prefix of every asset and sequence name built for the element, so Fire
// yields FireHitSparks.
Palette PaletteOf(VFXElement element) {
    switch (element) {
        case VFXElement::Fire: return {"Fire", Hex("#FFF2B0"), Hex("#FF7A1A"), Hex("#C2341B")};
        case VFXElement::Cold: return {"Cold", Hex("#FFFFFF"), Hex("#7FDBFF"), Hex("#3A7BD5")};
        case VFXElement::Poison: return {"Poison", Hex("#E6FFB0"), Hex("#7ED321"), Hex("#3D7A1C")};
        case VFXElement::Physical: return {"Physical", Hex("#FFFFFF"), Hex("#FFD27A"), Hex("#A8876A")};
        case VFXElement::Magical: return {"Magical", Hex("#F6E6FF"), Hex("#C77DFF"), Hex("#6A2FB8")};
        case VFXElement::Holy: return {"Holy", Hex("#FFFFF0"), Hex("#FFC94D"), Hex("#FF9F1C")};
    }
    // Reached only by a value outside the cases above; the result is a palette without a name.
    return {};
}

// The bits an element throws about: fire flames, cold shards and flakes, poison bubbles, physical sparks,
// magical motes, holy stars.
std::shared_ptr<platform::Texture> BitTexture(VFXElement element) {
    switch (element) {
        case VFXElement::Fire: return FlameTexture();
        case VFXElement::Cold: return FlakeTexture();
        case VFXElement::Poison: return BubbleTexture();
        // Null leaves the particle without a picture of its own; ProjectileBits gives the magical
        // head a ring instead.
        case VFXElement::Physical: return nullptr;
        case VFXElement::Magical: return nullptr;
        case VFXElement::Holy: return StarTexture();
    }
    return nullptr;
}

// Quick streaks that fly out in all directions, slow down and fall. Speeds are spread between half
// and the full value, so 5 gives 2.5 to 5 and the sparks do not form a shell.
Asset Sparks(const Palette& p, int count, float speed, const std::string& name) {
    ParticleSettings s;
    s.duration = 0.5f;
    s.bursts = {{0.0f, count, 1, 0.1f}};
    s.lifetime = {0.25f, 0.55f};
    s.speed = {speed * 0.5f, speed};
    s.size = {0.07f, 0.13f};
    s.gravity = {0.0f, -7.0f, 0.0f};
    s.drag = 2.0f;
    s.shape = EmitterShape::Sphere;
    s.shapeRadius = 0.05f;
    s.look = ParticleLook::Stretched;
    s.stretch = 0.05f;
    s.startColour = glm::vec4(1.0f);
    s.colourOverLife = Fade(p.core, p.colour);
    s.sizeOverLife.keys = {{0.0f, 1.0f}, {1.0f, 0.3f}};
    // A fixed seed, as in the other random bursts, makes the scatter repeatable.
    s.seed = 11;
    return Make(p.name + name, s);
}

Asset Flash(const Palette& p, float size, const std::string& name) {
    ParticleSettings s;
    s.duration = 0.3f;
    s.bursts = {{0.0f, 3, 1, 0.1f}};
    s.lifetime = {0.18f, 0.26f};
    s.speed = {0.0f, 0.1f};
    // The size is varied by a fifth, then scaled over life: a flash of 1.3 grows from at most 0.65
    // to 1.82 while it fades.
    s.size = {size * 0.8f, size};
    // A soft flash: at full strength it washes every element out to white.
    s.startColour = glm::vec4(1.0f, 1.0f, 1.0f, 0.55f);
    s.colourOverLife = Fade(p.core, p.colour);
    s.sizeOverLife.keys = {{0.0f, 0.5f}, {0.3f, 1.2f}, {1.0f, 1.4f}};
    s.seed = 3;
    return Make(p.name + name, s);
}

Asset FlatRing(const Palette& p, float size, float lifetime, const std::string& name, bool grow = true) {
    ParticleSettings s;
    s.duration = lifetime;
    s.bursts = {{0.0f, 1, 1, 0.1f}};
    // Lifetime equals duration and both ends of each range are the same, so the ring is fully
    // determined and needs no seed.
    s.lifetime = {lifetime, lifetime};
    s.speed = {0.0f, 0.0f};
    s.size = {size, size};
    s.look = ParticleLook::Flat;
    s.texture = RingTexture();
    s.startColour = glm::vec4(1.0f);
    s.colourOverLife = Fade(p.core, p.colour);
    // A growing ring of size 1.6 opens from 0.48 to 2.08 like a shock wave. The other form swells
    // from 80% to full size in the first fifth of its life and then holds, which suits marking a
    // place.
    s.sizeOverLife.keys = grow ? std::vector<glm::vec2>{{0.0f, 0.3f}, {1.0f, 1.3f}}
                               : std::vector<glm::vec2>{{0.0f, 0.8f}, {0.2f, 1.0f}, {1.0f, 1.0f}};
    return Make(p.name + name, s);
}

// The element's own burst: what hits look like.
Asset Burst(VFXElement element, const Palette& p, int count, const std::string& name) {
    // The settings up to the switch are shared defaults; each case then overrides what sets its
    // element apart. The switch must stay last, since cases replace the texture, shape and colours
    // set before it.
    ParticleSettings s;
    s.duration = 0.6f;
    s.bursts = {{0.0f, count, 1, 0.1f}};
    s.startColour = glm::vec4(1.0f);
    s.colourOverLife = Fade(p.core, p.colour);
    s.shape = EmitterShape::Sphere;
    s.shapeRadius = 0.1f;
    s.texture = BitTexture(element);
    // Offset by the element, so that bursts of different elements do not scatter in the same
    // pattern.
    s.seed = 5 + static_cast<std::uint32_t>(element);
    switch (element) {
        case VFXElement::Fire:  // flames that leap and rise
            s.lifetime = {0.35f, 0.7f};
            s.speed = {1.2f, 2.6f};
            s.size = {0.35f, 0.6f};
            s.gravity = {0.0f, 3.0f, 0.0f};
            s.drag = 3.0f;
            s.sizeOverLife.keys = {{0.0f, 1.0f}, {1.0f, 0.2f}};
            // Unlike Fade, this passes through the pure colour to the deep shade, so flames redden
            // as they die. The zero alpha is written out because deep is used here only for its
            // red, green and blue.
            s.colourOverLife = {{{0.0f, p.core}, {0.3f, p.colour}, {1.0f, glm::vec4(p.deep.r, p.deep.g, p.deep.b, 0)}}};
            break;
        case VFXElement::Cold:  // shards flung out that fall
            // Hits throw shards, while the cold element's trail, linger and gathering glow keep
            // the flakes from BitTexture.
            s.texture = ShardTexture();
            s.look = ParticleLook::Stretched;
            s.stretch = 0.08f;
            s.lifetime = {0.4f, 0.7f};
            s.speed = {2.0f, 3.5f};
            s.size = {0.2f, 0.32f};
            s.gravity = {0.0f, -6.0f, 0.0f};
            s.drag = 1.0f;
            break;
        case VFXElement::Poison:  // a splash of bubbles
            // Alpha blending lets the darker end colour cover what lies behind it, which added
            // light could not do.
            s.blend = ParticleBlend::Alpha;
            s.lifetime = {0.45f, 0.8f};
            s.speed = {1.0f, 2.2f};
            s.size = {0.2f, 0.38f};
            s.gravity = {0.0f, -3.0f, 0.0f};
            s.drag = 1.5f;
            // Only half a sphere, so that the splash is thrown to one side instead of all around.
            s.shape = EmitterShape::Hemisphere;
            s.colourOverLife = {{{0.0f, p.core}, {0.4f, p.colour}, {1.0f, glm::vec4(p.deep.r, p.deep.g, p.deep.b, 0)}}};
            break;
        case VFXElement::Physical:  // dust knocked out of the target
            s.blend = ParticleBlend::Alpha;
            s.lifetime = {0.35f, 0.6f};
            s.speed = {0.6f, 1.4f};
            s.size = {0.3f, 0.5f};
            s.drag = 3.0f;
            // Dust spreads as it thins: a puff of 0.5 grows from 0.3 to 0.7 while its alpha runs
            // out.
            s.sizeOverLife.keys = {{0.0f, 0.6f}, {1.0f, 1.4f}};
            s.colourOverLife = {{{0.0f, Hex("#FFF4DC")}, {1.0f, glm::vec4(p.deep.r, p.deep.g, p.deep.b, 0)}}};
            break;
        case VFXElement::Magical:  // motes that swirl outward
            s.lifetime = {0.4f, 0.75f};
            s.speed = {1.5f, 2.8f};
            s.size = {0.16f, 0.28f};
            s.angularVelocity = {-360.0f, 360.0f};
            s.drag = 2.5f;
            s.sizeOverLife.keys = {{0.0f, 1.0f}, {0.5f, 1.3f}, {1.0f, 0.0f}};
            break;
        case VFXElement::Holy:  // stars that drift up
            s.lifetime = {0.5f, 0.9f};
            s.speed = {1.0f, 2.0f};
            s.size = {0.26f, 0.42f};
            s.gravity = {0.0f, 1.5f, 0.0f};
            s.drag = 2.0f;
            // The star repeats every 72 degrees, so this range already covers every orientation
            // that looks different.
            s.rotation = {0.0f, 72.0f};
            s.angularVelocity = {-90.0f, 90.0f};
            s.sizeOverLife.keys = {{0.0f, 0.6f}, {0.3f, 1.2f}, {1.0f, 0.0f}};
            break;
    }
    return Make(p.name + name, s);
}

// What flies: a fireball with a trail of flames, an ice shard, a poison glob, an arrow streak, a violet
// orb and a golden star.
std::vector<Asset> ProjectileBits(VFXElement element, const Palette& p) {
    // Returns the head first and the trail second, an order that BuildElement relies on. The head
    // is one short-lived bit that is renewed for as long as the projectile flies.
    ParticleSettings head;
    head.duration = 2.0f;
    head.looping = true;
    head.rateOverTime = 0.0f;
    head.bursts = {{0.0f, 1, 0, 0.15f}};
    head.lifetime = {0.2f, 0.2f};
    head.speed = {0.0f, 0.0f};
    head.size = {0.55f, 0.55f};
    // The head lives in the projectile's own space and is carried along with it, instead of being
    // left behind where it was emitted.
    head.worldSpace = false;
    head.startColour = glm::vec4(1.0f);
    // No fade to nothing here: the head stays opaque through its life, as fading it would make the
    // projectile flicker with each renewal.
    head.colourOverLife = {{{0.0f, glm::mix(p.core, p.colour, 0.5f)}, {1.0f, p.colour}}};
    head.texture = BitTexture(element);
    ParticleSettings trail;
    trail.duration = 2.0f;
    trail.looping = true;
    // At 60 a second and lives of 0.2 to 0.4 s, about 18 bits are in the air at once; this product
    // sets how dense the trail looks.
    trail.rateOverTime = 60.0f;
    trail.lifetime = {0.2f, 0.4f};
    trail.speed = {0.0f, 0.3f};
    trail.size = {0.2f, 0.34f};
    trail.shape = EmitterShape::Sphere;
    trail.shapeRadius = 0.06f;
    trail.startColour = glm::vec4(1.0f);
    trail.colourOverLife = Fade(p.core, p.colour);
    trail.sizeOverLife.keys = {{0.0f, 1.0f}, {1.0f, 0.1f}};
    trail.texture = BitTexture(element);
    switch (element) {
        case VFXElement::Fire:
            head.size = {0.7f, 0.7f};
            head.texture = nullptr;
            trail.rateOverTime = 70.0f;
            trail.gravity = {0.0f, 2.0f, 0.0f};
            break;
        case VFXElement::Cold:
            head.texture = ShardTexture();
            head.size = {0.6f, 0.6f};
            trail.rateOverTime = 45.0f;
            trail.gravity = {0.0f, -2.0f, 0.0f};
            break;
        case VFXElement::Poison:
            head.texture = BubbleTexture();
            head.blend = ParticleBlend::Alpha;
            trail.blend = ParticleBlend::Alpha;
            trail.gravity = {0.0f, -3.0f, 0.0f};
            break;
        case VFXElement::Physical:
            head.look = ParticleLook::Stretched;
            head.texture = nullptr;
            head.size = {0.1f, 0.1f};
            // A stretched particle takes its direction from its velocity, so the arrow gets a
            // token speed where the other heads stand still. The stretch of 40, against at most
            // 0.12 in the other effects, makes up for that tiny speed.
            head.speed = {0.01f, 0.01f};
            head.stretch = 40.0f;
            trail.rateOverTime = 20.0f;
            trail.size = {0.05f, 0.08f};
            break;
        case VFXElement::Magical:
            head.texture = RingTexture();
            trail.angularVelocity = {-360.0f, 360.0f};
            break;
        case VFXElement::Holy:
            head.angularVelocity = {180.0f, 180.0f};
            head.size = {0.6f, 0.6f};
            break;
    }
    return {Make(p.name + "ProjectileHead", head), Make(p.name + "ProjectileTrail", trail)};
}

Asset Linger(VFXElement element, const Palette& p) {
    ParticleSettings s;
    s.duration = 2.0f;
    s.looping = true;
    s.rateOverTime = 18.0f;
    s.startColour = glm::vec4(1.0f);
    // Each bit starts transparent and is fully visible after a fifth of its life, so a loop that
    // keeps emitting shows no popping.
    s.colourOverLife = {{{0.0f, glm::vec4(p.colour.r, p.colour.g, p.colour.b, 0)},
                         {0.2f, p.colour},
                         {1.0f, glm::vec4(p.deep.r, p.deep.g, p.deep.b, 0)}}};
    s.shape = EmitterShape::Circle;
    s.shapeRadius = 0.3f;
    s.texture = BitTexture(element);
    s.lifetime = {0.6f, 1.0f};
    s.speed = {0.2f, 0.5f};
    s.size = {0.2f, 0.3f};
    switch (element) {
        case VFXElement::Fire:  // little flames licking up the body
            s.rateOverTime = 24.0f;
            s.gravity = {0.0f, 1.5f, 0.0f};
            s.size = {0.25f, 0.4f};
            s.sizeOverLife.keys = {{0.0f, 1.0f}, {1.0f, 0.2f}};
            break;
        case VFXElement::Cold:  // flakes drifting down
            s.gravity = {0.0f, -0.6f, 0.0f};
            s.angularVelocity = {-60.0f, 60.0f};
            break;
        case VFXElement::Poison:  // bubbles rising and growing
            s.blend = ParticleBlend::Alpha;
            s.gravity = {0.0f, 0.6f, 0.0f};
            s.sizeOverLife.keys = {{0.0f, 0.5f}, {1.0f, 1.3f}};
            break;
        case VFXElement::Physical:  // dust about the feet
            s.blend = ParticleBlend::Alpha;
            s.size = {0.18f, 0.3f};
            s.speed = {0.05f, 0.2f};
            break;
        case VFXElement::Magical:  // motes circling up
            s.angularVelocity = {-180.0f, 180.0f};
            s.gravity = {0.0f, 0.8f, 0.0f};
            s.size = {0.06f, 0.12f};
            s.rateOverTime = 18.0f;
            break;
        case VFXElement::Holy:  // stars rising
            s.gravity = {0.0f, 1.0f, 0.0f};
            s.rotation = {0.0f, 72.0f};
            break;
    }
    return Make(p.name + "Linger", s);
}

// The delay counts from the start of the sequence, and the offset is added to the anchor for all
// effects of the group alike.
VFXElementTemplate Group(std::string name, UnitAnchor anchor, float delay, std::vector<Asset> effects,
                         glm::vec3 offset = glm::vec3(0.0f)) {
    VFXElementTemplate element;
    element.kind = VFXElementTemplate::Kind::Group;
    element.name = std::move(name);
    element.settings = {anchor, delay};
    element.effects = std::move(effects);
    element.offset = offset;
    return element;
}

// Assembles the whole set for one element: wind-up, projectile, hit, chain, area marker, area hit
// and lingering loop. All of it comes from one palette, so a change of colour there reaches every
// stage.
ElementVFX BuildElement(VFXElement element) {
    const Palette p = PaletteOf(element);
    ElementVFX vfx;
    // A gathering glow in the weapon hand as the caster winds up.
    ParticleSettings gather;
    gather.duration = 0.4f;
    gather.rateOverTime = 70.0f;
    gather.lifetime = {0.25f, 0.4f};
    // Negative speed draws the bits inward. From the rim at 0.6 the farthest any can travel is 1.4
    // x 0.4 = 0.56, so they gather at the hand without shooting through it. Raising speed or
    // lifetime alone would break this.
    gather.speed = {-1.4f, -0.8f};
    gather.shape = EmitterShape::Sphere;
    gather.shapeRadius = 0.6f;
    gather.size = {0.1f, 0.18f};
    gather.startColour = glm::vec4(1.0f);
    // The reverse of Fade: transparent at the rim, the element's colour half way, and brightest on
    // reaching the hand.
    gather.colourOverLife = {
        {{0.0f, glm::vec4(p.colour.r, p.colour.g, p.colour.b, 0)}, {0.5f, p.colour}, {1.0f, p.core}}};
    gather.texture = BitTexture(element);
    vfx.caster = {p.name + "Caster",
                  {Group("Gather", UnitAnchor::WeaponHand, 0.0f,
                         {Make(p.name + "Gather", gather), Flash(p, 0.8f, "CastFlash")})}};

    VFXElementTemplate projectile;
    projectile.kind = VFXElementTemplate::Kind::Projectile;
    projectile.name = "Projectile";
    projectile.settings = {UnitAnchor::WeaponHand, 0.0f};
    projectile.effects = ProjectileBits(element, p);
    vfx.projectile = {p.name + "Projectile", {projectile}};
    // Chains and projectiles play one player; the trail rides in a second group element.
    vfx.projectile.elements.front().effects.resize(1);
    // Copied so that the trail has the same kind, anchor and delay as the head and flies along
    // with it. The index 1 below picks the trail out of ProjectileBits.
    VFXElementTemplate projectileTrail = projectile;
    projectileTrail.name = "ProjectileTrail";
    projectileTrail.effects = {ProjectileBits(element, p)[1]};
    vfx.projectile.elements.push_back(projectileTrail);

    vfx.hit = {
        p.name + "Hit",
        {Group("Burst", UnitAnchor::Body, 0.0f,
               {Flash(p, 1.3f, "HitFlash"), Sparks(p, 28, 5.0f, "HitSparks"), Burst(element, p, 26, "HitBurst")})}};

    VFXElementTemplate chain;
    chain.kind = VFXElementTemplate::Kind::Chain;
    chain.name = "Beam";
    chain.settings = {UnitAnchor::WeaponHand, 0.0f};
    ParticleSettings beam;
    beam.duration = 0.6f;
    beam.bursts = {{0.0f, 2, 1, 0.1f}};
    // Lives nearly as long as the effect's 0.6 s, so the beam stays until the end and fades by its
    // gradient.
    beam.lifetime = {0.55f, 0.6f};
    beam.size = {0.3f, 0.45f};
    beam.speed = {0.0f, 0.0f};
    beam.look = ParticleLook::Beam;
    beam.beamSegments = 16;
    // The magical beam is bent more than twice as much as the others, which makes it look like
    // lightning.
    beam.beamJitter = element == VFXElement::Magical ? 0.18f : 0.08f;
    beam.beamScroll = 2.0f;
    beam.startColour = p.colour;
    beam.colourOverLife = {
        {{0.0f, p.core}, {0.5f, p.colour}, {1.0f, glm::vec4(p.colour.r, p.colour.g, p.colour.b, 0)}}};
    beam.texture = BeamTexture();
    chain.effects = {Make(p.name + "Beam", beam)};
    vfx.chain = {p.name + "Chain", {chain}};

    // The marker uses the ring that does not grow, so its size stays readable. The 0.08 offset
    // lifts it off the ground, where a flat picture in the same plane would flicker.
    vfx.areaHighlight = {p.name + "AreaHighlight",
                         {Group("Highlight", UnitAnchor::Root, 0.0f, {FlatRing(p, 1.3f, 0.6f, "AreaRing", false)},
                                glm::vec3(0.0f, 0.08f, 0.0f))}};
    // About half the particles of a single hit, 14 and 12 instead of 26 and 28, with a growing
    // ring to carry the spread.
    vfx.areaHit = {p.name + "AreaHit",
                   {Group("AreaBurst", UnitAnchor::Root, 0.0f,
                          {FlatRing(p, 1.6f, 0.45f, "AreaHitRing"), Burst(element, p, 14, "AreaHitBurst"),
                           Sparks(p, 12, 4.0f, "AreaHitSparks")},
                          glm::vec3(0.0f, 0.15f, 0.0f))}};
    vfx.linger = {p.name + "Linger",
                  {Group("Linger", UnitAnchor::Root, 0.0f, {Linger(element, p)}, glm::vec3(0.0f, 0.1f, 0.0f))}};
    return vfx;
}

// Bits rising from a circle around the unit. Rate times duration gives their number: the upgrade's
// 60 a second over 0.6 s makes 36.
Asset Column(const std::string& name, glm::vec4 core, glm::vec4 colour, float rate, float duration,
             std::shared_ptr<platform::Texture> texture) {
    ParticleSettings s;
    s.duration = duration;
    s.rateOverTime = rate;
    s.lifetime = {0.5f, 0.9f};
    s.speed = {1.2f, 2.4f};
    s.shape = EmitterShape::Circle;
    s.shapeRadius = 0.35f;
    s.size = {0.1f, 0.2f};
    s.drag = 1.0f;
    // Without a picture the bits become streaks, with one they face the camera. This must be read
    // before the texture is moved out two lines below.
    s.look = texture ? ParticleLook::Billboard : ParticleLook::Stretched;
    s.stretch = 0.06f;
    s.texture = std::move(texture);
    s.startColour = glm::vec4(1.0f);
    s.colourOverLife = Fade(core, colour);
    s.sizeOverLife.keys = {{0.0f, 1.0f}, {1.0f, 0.2f}};
    return Make(name, s);
}

}  // namespace

const std::vector<VFXElement>& VFXPresets::Elements() {
    static const std::vector<VFXElement> all{VFXElement::Fire,     VFXElement::Cold,    VFXElement::Poison,
                                             VFXElement::Physical, VFXElement::Magical, VFXElement::Holy};
    return all;
}

// The views point at string literals, so they stay valid for good. These lower-case names are
// separate from the capitalised palette names.
std::string_view VFXPresets::ElementName(VFXElement element) {
    switch (element) {
        case VFXElement::Fire: return "fire";
        case VFXElement::Cold: return "cold";
        case VFXElement::Poison: return "poison";
        case VFXElement::Physical: return "physical";
        case VFXElement::Magical: return "magical";
        case VFXElement::Holy: return "holy";
    }
    return "";
}

// Builds an element on its first request. References already handed out stay valid as others are
// added, because a std::map never moves its nodes. There is no lock around the map, so calls
// belong on one thread.
const ElementVFX& VFXPresets::ForElement(VFXElement element) {
    static std::map<VFXElement, ElementVFX> built;
    auto found = built.find(element);
    if (found == built.end()) found = built.emplace(element, BuildElement(element)).first;
    return found->second;
}

// A golden ring at the feet with a puff of dust in the physical element's colours. The sequence is
// built once, inside the static's initialiser, as are the ones below.
const VFXSequenceTemplate& VFXPresets::Spawn() {
    static const VFXSequenceTemplate sequence = [] {
        const Palette p = PaletteOf(VFXElement::Holy);
        return VFXSequenceTemplate{
            "Spawn",
            {Group("Ring", UnitAnchor::Root, 0.0f, {FlatRing(p, 1.4f, 0.5f, "SpawnRing")}, glm::vec3(0, 0.05f, 0)),
             Group("Puff", UnitAnchor::Body, 0.0f,
                   {Flash(p, 1.0f, "SpawnFlash"),
                    Burst(VFXElement::Physical, PaletteOf(VFXElement::Physical), 14, "SpawnDust")})}};
    }();
    return sequence;
}

// The stars rise for 0.6 s and the flash is delayed by 0.3 s, so it goes off midway through the
// column, while the ring is still spreading.
const VFXSequenceTemplate& VFXPresets::Upgrade() {
    static const VFXSequenceTemplate sequence = [] {
        const Palette p = PaletteOf(VFXElement::Holy);
        return VFXSequenceTemplate{
            "Upgrade",
            {Group("Column", UnitAnchor::Root, 0.0f,
                   {Column("UpgradeColumn", p.core, p.colour, 60.0f, 0.6f, StarTexture())}),
             Group("Ring", UnitAnchor::Root, 0.0f, {FlatRing(p, 1.6f, 0.7f, "UpgradeRing")}, glm::vec3(0, 0.05f, 0)),
             Group("Flash", UnitAnchor::Body, 0.3f,
                   {Flash(p, 1.3f, "UpgradeFlash"), Sparks(p, 30, 4.0f, "UpgradeSparks")})}};
    }();
    return sequence;
}

// The flash waits 1.0 s, which is exactly as long as the rays keep emitting, so the stars burst as
// the rays run out. The halo lasts 1.2 s and covers that moment. Change these three times
// together.
const VFXSequenceTemplate& VFXPresets::Resurrect() {
    static const VFXSequenceTemplate sequence = [] {
        const Palette p = PaletteOf(VFXElement::Holy);
        // A cream core in place of the holy palette's own, used for the rays alone.
        const glm::vec4 soft = Hex("#FFF4DC");
        return VFXSequenceTemplate{
            "Resurrect",
            {Group("Halo", UnitAnchor::Root, 0.0f, {FlatRing(p, 1.5f, 1.2f, "ResurrectHalo", false)},
                   glm::vec3(0, 0.05f, 0)),
             Group("Rays", UnitAnchor::Root, 0.0f, {Column("ResurrectRays", soft, p.colour, 45.0f, 1.0f, nullptr)}),
             Group("Flash", UnitAnchor::Body, 1.0f,
                   {Flash(p, 1.2f, "ResurrectFlash"), Burst(VFXElement::Holy, p, 20, "ResurrectStars")})}};
    }();
    return sequence;
}

const VFXSequenceTemplate& VFXPresets::Death() {
    static const VFXSequenceTemplate sequence = [] {
        // Embers and dark smoke rising as the figure burns away.
        ParticleSettings embers;
        embers.duration = 1.0f;
        embers.rateOverTime = 40.0f;
        embers.lifetime = {0.6f, 1.1f};
        embers.speed = {0.3f, 0.9f};
        embers.gravity = {0.0f, 1.2f, 0.0f};
        embers.shape = EmitterShape::Circle;
        embers.shapeRadius = 0.35f;
        embers.size = {0.05f, 0.1f};
        embers.startColour = glm::vec4(1.0f);
        embers.colourOverLife = Fade(Hex("#FFE3A0"), Hex("#FF9A3C"));
        // Copied after the embers are complete, so the smoke shares their rise, circle and
        // duration. Only what differs is set below, and any later change to the embers carries
        // over.
        ParticleSettings smoke = embers;
        smoke.blend = ParticleBlend::Alpha;
        smoke.rateOverTime = 14.0f;
        smoke.size = {0.3f, 0.5f};
        smoke.sizeOverLife.keys = {{0.0f, 0.5f}, {1.0f, 1.4f}};
        // The smoke swells into view up to an alpha of 0.55 and thins out again, so no puff
        // appears or ends abruptly.
        smoke.colourOverLife = {{{0.0f, glm::vec4(0.2f, 0.16f, 0.3f, 0.0f)},
                                 {0.3f, glm::vec4(0.2f, 0.16f, 0.3f, 0.55f)},
                                 {1.0f, glm::vec4(0.1f, 0.08f, 0.18f, 0.0f)}}};
        return VFXSequenceTemplate{
            "Death",
            {Group("Burn", UnitAnchor::Root, 0.2f, {Make("DeathSmoke", smoke), Make("DeathEmbers", embers)},
                   glm::vec3(0, 0.2f, 0))}};
    }();
    return sequence;
}

// One group without delay. Its offset of 0.4 raises even the flat ring to body height, where the
// spawn and upgrade rings lie just above the ground at 0.05.
const VFXSequenceTemplate& VFXPresets::HolyStackDetonate() {
    static const VFXSequenceTemplate sequence = [] {
        const Palette p = PaletteOf(VFXElement::Holy);
        return VFXSequenceTemplate{"HolyStackDetonate",
                                   {Group("Blast", UnitAnchor::Root, 0.0f,
                                          {FlatRing(p, 1.8f, 0.5f, "HolyBlastRing"), Flash(p, 1.4f, "HolyBlastFlash"),
                                           Column("HolyBlastRays", p.core, p.colour, 0.0f, 0.3f, nullptr),
                                           Burst(VFXElement::Holy, p, 24, "HolyBlastStars")},
                                          glm::vec3(0, 0.4f, 0))}};
    }();
    return sequence;
}

const VFXSequenceTemplate& VFXPresets::ShieldShatter() {
    static const VFXSequenceTemplate sequence = [] {
        // A shield is not one of the elements, so it brings its own palette. The name in it does
        // not reach the shards, whose asset is named directly, but it does prefix the ring and the
        // flash.
        const Palette p{"Shield", Hex("#FFFFFF"), Hex("#4FB3FF"), Hex("#2B5FA8")};
        ParticleSettings shards;
        shards.duration = 0.6f;
        shards.bursts = {{0.0f, 28, 1, 0.1f}};
        shards.lifetime = {0.4f, 0.8f};
        shards.speed = {2.5f, 4.5f};
        shards.size = {0.12f, 0.22f};
        shards.gravity = {0.0f, -8.0f, 0.0f};
        shards.shape = EmitterShape::Sphere;
        // The pieces start spread over a sphere of 0.4 around the unit, as if the shell itself
        // broke, then fly outward and are pulled down.
        shards.shapeRadius = 0.4f;
        shards.texture = ShardTexture();
        shards.angularVelocity = {-400.0f, 400.0f};
        shards.startColour = glm::vec4(1.0f);
        shards.colourOverLife = Fade(p.core, p.colour);
        return VFXSequenceTemplate{
            "ShieldShatter",
            {Group("Shatter", UnitAnchor::Root, 0.0f,
                   {Make("ShieldShards", shards), FlatRing(p, 1.6f, 0.4f, "ShieldRing"), Flash(p, 1.2f, "ShieldFlash")},
                   glm::vec3(0, 0.45f, 0))}};
    }();
    return sequence;
}

// Pairs each effect kind with the loop shown while a unit carries it. The kinds are matched as
// exact strings in UnitVFXPrefabs, so a misspelt one raises no error and simply shows nothing.
const std::vector<std::pair<std::string, VFXSequenceTemplate>>& VFXPresets::EffectLoops() {
    static const std::vector<std::pair<std::string, VFXSequenceTemplate>> loops = [] {
        std::vector<std::pair<std::string, VFXSequenceTemplate>> list;
        // This reference stays valid while the poison set is built on the next line. Each
        // emplace_back copies the sequence, but the copies point to the same particle assets.
        const auto& fire = ForElement(VFXElement::Fire).linger;
        const auto& poison = ForElement(VFXElement::Poison).linger;
        list.emplace_back("physical_dot_ignite", fire);
        list.emplace_back("magical_dot_ignite", fire);
        list.emplace_back("physical_dot_poison", poison);
        list.emplace_back("magical_dot_poison", poison);
        list.emplace_back("dec_action_speed", ForElement(VFXElement::Cold).linger);
        list.emplace_back("holy_stack", ForElement(VFXElement::Holy).linger);
        list.emplace_back("heal_over_time", [] {
            const Palette p{"Heal", Hex("#F4FFE8"), Hex("#5FCB5A"), Hex("#2F8A3A")};
            return VFXSequenceTemplate{"HealLoop",
                                       {Group("Heal", UnitAnchor::Root, 0.0f,
                                              {Column("HealPlus", p.core, p.colour, 14.0f, 2.0f, StarTexture())})}};
        }());
        // Stunned: stars circling over the head.
        list.emplace_back("stun", [] {
            ParticleSettings s;
            s.duration = 2.0f;
            s.looping = true;
            // Six stars a second living 0.8 s each keep about five in view.
            s.rateOverTime = 6.0f;
            s.lifetime = {0.8f, 0.8f};
            s.speed = {0.0f, 0.05f};
            s.shape = EmitterShape::Circle;
            s.shapeRadius = 0.25f;
            s.size = {0.16f, 0.2f};
            s.angularVelocity = {200.0f, 200.0f};
            s.texture = StarTexture();
            // The tint sits in the start colour, and the gradient below is white and changes only
            // alpha, so recolouring the stars takes this one value.
            s.startColour = Hex("#FFE066");
            s.colourOverLife = {{{0.0f, glm::vec4(1, 1, 1, 0)},
                                 {0.2f, glm::vec4(1)},
                                 {0.8f, glm::vec4(1)},
                                 {1.0f, glm::vec4(1, 1, 1, 0)}}};
            VFXElementTemplate e =
                Group("Stars", UnitAnchor::Body, 0.0f, {Make("StunStars", s)}, glm::vec3(0, 0.9f, 0));
            return VFXSequenceTemplate{"StunLoop", {e}};
        }());
        // Shielded: a slow blue ring at the feet.
        list.emplace_back("inc_shield", [] {
            const Palette p{"ShieldLoop", Hex("#E8F6FF"), Hex("#4FB3FF"), Hex("#2B5FA8")};
            ParticleSettings s;
            s.duration = 1.2f;
            s.looping = true;
            s.bursts = {{0.0f, 1, 0, 0.6f}};
            s.lifetime = {1.2f, 1.2f};
            s.speed = {0.0f, 0.0f};
            s.size = {1.2f, 1.2f};
            s.look = ParticleLook::Flat;
            s.texture = RingTexture();
            s.startColour = glm::vec4(1.0f);
            // A ring is invisible at birth, clearest after 0.36 s and gone at 1.2 s, while its
            // width goes from 0.96 to 1.32. Successive rings therefore blend into a slow pulse.
            s.colourOverLife = {{{0.0f, glm::vec4(p.colour.r, p.colour.g, p.colour.b, 0)},
                                 {0.3f, p.colour},
                                 {1.0f, glm::vec4(p.colour.r, p.colour.g, p.colour.b, 0)}}};
            s.sizeOverLife.keys = {{0.0f, 0.8f}, {1.0f, 1.1f}};
            return VFXSequenceTemplate{
                "ShieldLoop",
                {Group("Ring", UnitAnchor::Root, 0.0f, {Make("ShieldLoopRing", s)}, glm::vec3(0, 0.06f, 0))}};
        }());
        // Hidden: faint grey wisps.
        list.emplace_back("stealth", [] {
            ParticleSettings s;
            s.duration = 2.0f;
            s.looping = true;
            s.rateOverTime = 8.0f;
            s.blend = ParticleBlend::Alpha;
            s.lifetime = {0.8f, 1.2f};
            s.speed = {0.1f, 0.3f};
            s.gravity = {0.0f, 0.4f, 0.0f};
            s.shape = EmitterShape::Circle;
            s.shapeRadius = 0.3f;
            s.size = {0.3f, 0.45f};
            s.startColour = Hex("#B9AFD9");
            // Alpha peaks at 0.35, which keeps the wisps fainter than the other loops.
            s.colourOverLife = {
                {{0.0f, glm::vec4(1, 1, 1, 0)}, {0.4f, glm::vec4(1, 1, 1, 0.35f)}, {1.0f, glm::vec4(1, 1, 1, 0)}}};
            return VFXSequenceTemplate{"StealthLoop",
                                       {Group("Wisps", UnitAnchor::Root, 0.0f, {Make("StealthWisps", s)})}};
        }());
        // Raised and lowered stats: gold motes rise, dark violet ones sink.
        const auto buff = [] {
            const Palette p = PaletteOf(VFXElement::Holy);
            ParticleSettings s;
            s.duration = 2.0f;
            s.looping = true;
            s.rateOverTime = 14.0f;
            s.lifetime = {0.7f, 1.0f};
            s.speed = {0.6f, 0.9f};
            s.shape = EmitterShape::Circle;
            s.shapeRadius = 0.32f;
            s.size = {0.09f, 0.15f};
            s.look = ParticleLook::Stretched;
            s.stretch = 0.12f;
            s.startColour = glm::vec4(1.0f);
            s.colourOverLife = Fade(p.core, p.colour);
            return VFXSequenceTemplate{"BuffLoop", {Group("Rise", UnitAnchor::Root, 0.0f, {Make("BuffRise", s)})}};
        }();
        const auto debuff = [] {
            ParticleSettings s;
            s.duration = 2.0f;
            s.looping = true;
            s.rateOverTime = 14.0f;
            s.lifetime = {0.7f, 1.0f};
            s.speed = {0.5f, 0.8f};
            s.coneAngle = 5.0f;
            s.shape = EmitterShape::Circle;
            s.shapeRadius = 0.32f;
            s.size = {0.09f, 0.15f};
            // The motes set out upward at 0.5 to 0.8 and this pull turns them after 0.25 to 0.4 s,
            // so within their life of up to a second they hover briefly and then sink. The group
            // starts 0.6 above the body anchor to leave them room to fall.
            s.gravity = {0.0f, -2.0f, 0.0f};
            s.look = ParticleLook::Stretched;
            s.stretch = 0.12f;
            s.startColour = glm::vec4(1.0f);
            s.colourOverLife = Fade(Hex("#E6CCFF"), Hex("#7B3FC4"));
            VFXElementTemplate e =
                Group("Sink", UnitAnchor::Body, 0.0f, {Make("DebuffSink", s)}, glm::vec3(0, 0.6f, 0));
            return VFXSequenceTemplate{"DebuffLoop", {e}};
        }();
        // A new stat effect needs its kind added to one of these two lists to be shown with the
        // shared loop.
        for (const char* kind : {"inc_phys_damage", "inc_magic_damage", "inc_all_damage", "inc_action_speed",
                                 "inc_defence", "inc_evasion", "inc_crit_chance", "inc_crit_damage"})
            list.emplace_back(kind, buff);
        for (const char* kind : {"dec_phys_damage", "dec_magic_damage", "dec_all_damage", "dec_health", "disable_crit"})
            list.emplace_back(kind, debuff);
        return list;
    }();
    return loops;
}

}  // namespace Game::VFX
