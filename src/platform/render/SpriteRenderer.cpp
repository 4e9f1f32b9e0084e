/*
 * Draws one sprite as a quad laid out around its pivot in object space, leaving the placement in
 * the world to the object's transform. WorldBounds and Submit compute the same corners, so a
 * change to one must be made in both.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/scene/Transform.h"

namespace platform {

glm::vec2 SpriteRenderer::WorldSize() const {
    return sprite.pixelsPerUnit > 0.0f ? sprite.size / sprite.pixelsPerUnit : glm::vec2(0.0f);
}

Bounds SpriteRenderer::WorldBounds() const {
    const glm::vec2 size = WorldSize();
    Bounds b;
    b.Encapsulate(glm::vec3(-sprite.pivot * size, 0.0f));
    b.Encapsulate(glm::vec3((glm::vec2(1.0f) - sprite.pivot) * size, 0.0f));
    return b.Transformed(GetTransform().LocalToWorld());
}

void SpriteRenderer::Submit(DrawList& list, const Camera&) {
    batch_.Clear();
    const glm::vec2 size = WorldSize();
    const Rect rect{-sprite.pivot * size, (glm::vec2(1.0f) - sprite.pivot) * size};
    // Flipping swaps texture edges on a copy, so the quad and its bounds stay put.
    Sprite s = sprite;
    if (flipX) std::swap(s.uv.x, s.uv.z);
    if (flipY) std::swap(s.uv.y, s.uv.w);
    batch_.DrawSimple(s, rect, colour, SharedMaterial().get());
    list.AddSprites(batch_, GetTransform().LocalToWorld(), queue);
}

}  // namespace platform
