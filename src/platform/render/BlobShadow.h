#pragma once
// A soft dark ellipse on the ground under a figure, which seats it on the board.
#include "platform/render/Renderer.h"

namespace platform {

class BlobShadow : public Renderer {
public:
    glm::vec2 radius{0.35f, 0.3f};  // world units across x and z
    float opacity = 0.45f;
    float groundHeight = 0.0f;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list, const Camera& camera) override;

private:
    SpriteBatch batch_;
};

}  // namespace platform
