#pragma once
// Collects textured quads (simple, nine-slice, filled linear or radial, tinted, and glyph quads)
// into as few draw calls as the order allows: consecutive quads with the same material and texture
// share a batch. Every quad may carry a rectangular clip, applied by cutting its geometry, so nested
// masks need no stencil and cost nothing per mask. Works with rendering off; only drawing needs a
// device.
#include "platform/render/Sprite.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class Material;

struct SpriteVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    std::uint8_t colour[4] = {255, 255, 255, 255};

    static SpriteVertex Make(glm::vec3 position, glm::vec2 uv, glm::vec4 colour);
    glm::vec4 Colour() const;
};

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    static Rect FromSize(glm::vec2 position, glm::vec2 size) { return {position, position + size}; }
    glm::vec2 Size() const { return max - min; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // The overlap of two rectangles; empty (max below min) when they do not meet.
    Rect Intersect(const Rect& other) const;
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct FillSettings {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1.0f;  // 0 to 1
    int origin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
    bool clockwise = true;  // radial only
};

class SpriteBatch {
public:
    struct Batch {
        const Material* material = nullptr;  // null: the plain sprite material
        const Texture* texture = nullptr;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear();

    // Draws into rect (units of the batch's space, y up). clip, when given, cuts away what lies outside it.
    void DrawSimple(const Sprite& sprite, const Rect& rect, glm::vec4 colour, const Material* material = nullptr,
                    const Rect* clip = nullptr, float z = 0.0f);
    // Nine-slice: corners keep their size (border pixels times borderScale), edges and centre stretch.
    void DrawSliced(const Sprite& sprite, const Rect& rect, glm::vec4 colour, float borderScale = 1.0f,
                    const Material* material = nullptr, const Rect* clip = nullptr, bool fillCentre = true,
                    float z = 0.0f);
    void DrawFilled(const Sprite& sprite, const Rect& rect, const FillSettings& fill, glm::vec4 colour,
                    const Material* material = nullptr, const Rect* clip = nullptr, float z = 0.0f);
    // A quad given corner by corner (bottom left, bottom right, top right, top left): glyphs and free quads.
    void DrawQuad(const Texture* texture, const Material* material, const SpriteVertex (&corners)[4],
                  const Rect* clip = nullptr);
    // A convex polygon, fanned from its first vertex.
    void DrawConvex(const Texture* texture, const Material* material, std::span<const SpriteVertex> polygon,
                    const Rect* clip = nullptr);

    const std::vector<Batch>& Batches() const { return batches_; }
    const std::vector<SpriteVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    std::size_t TriangleCount() const { return indices_.size() / 3; }
    bool Empty() const { return indices_.empty(); }

private:
    void Append(const Texture* texture, const Material* material, std::span<const SpriteVertex> polygon);
    std::vector<SpriteVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
};

}  // namespace platform
