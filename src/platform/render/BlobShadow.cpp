#include "platform/render/BlobShadow.h"

#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {
namespace {

const std::shared_ptr<Material>& ShadowMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<Material>("Ember/BlobShadow", "BlobShadow");
        // The board's deepest shade rather than black keeps shadows in the dusk palette.
        m->SetColor(Material::PropertyToID("_BaseColor"), glm::vec4(0x1B / 255.0f, 0x17 / 255.0f, 0x30 / 255.0f, 1.0f));
        return m;
    }();
    return material;
}

}  // namespace

Bounds BlobShadow::WorldBounds() const {
    const glm::vec3 p = GetTransform().Position();
    Bounds b;
    b.Encapsulate(glm::vec3(p.x - radius.x, groundHeight, p.z - radius.y));
    b.Encapsulate(glm::vec3(p.x + radius.x, groundHeight, p.z + radius.y));
    return b;
}

void BlobShadow::Submit(DrawList& list, const Camera&) {
    batch_.Clear();
    const glm::vec3 p = GetTransform().Position();
    // A figure high above the ground casts a smaller, fainter shadow.
    const float lift = glm::clamp(1.0f - (p.y - groundHeight) * 0.5f, 0.35f, 1.0f);
    const glm::vec2 r = radius * (0.6f + 0.4f * lift);
    const Material* material = SharedMaterial() ? SharedMaterial().get() : ShadowMaterial().get();
    batch_.DrawSimple(Sprite{}, Rect{-r, r}, glm::vec4(1.0f, 1.0f, 1.0f, opacity * lift), material);
    // The quad is built in XY and laid flat on the ground, a hair above it.
    const glm::mat4 model = glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(p.x, groundHeight + 0.01f, p.z)),
                                        glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    list.AddSprites(batch_, model, material->GetRenderQueue());
}

}  // namespace platform
