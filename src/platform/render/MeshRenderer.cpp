/*
 * Hands a shared mesh to the draw list once for each material that is set; without a mesh it draws
 * nothing and reports default bounds.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/scene/Transform.h"

namespace platform {

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh_) return {};
    return mesh_->LocalBounds().Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list, const Camera&) {
    if (!mesh_) return;
    const glm::mat4& model = GetTransform().LocalToWorld();
    for (const auto& material : SharedMaterials()) {
        if (material) list.AddMesh(*mesh_, *material, model);
    }
}

}  // namespace platform
