#pragma once
// A sprite standing in the world in its object's XY plane: board decorations, markers, flat props.
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    glm::vec4 colour{1.0f};
    bool flipX = false;
    bool flipY = false;
    int queue = 3000;

    // Size in world units: the sprite's pixels over its pixels per unit.
    glm::vec2 WorldSize() const;
    Bounds WorldBounds() const override;
    void Submit(DrawList& list, const Camera& camera) override;

private:
    SpriteBatch batch_;
};

}  // namespace platform
