#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/scene/Transform.h"

namespace platform {

void SkinnedMeshRenderer::SetModel(std::shared_ptr<const Model> model) {
    model_ = std::move(model);
    bones_.clear();
    if (!model_) return;
    model_->ComputeMatrices(model_->RestPose(), bones_);
    if (SharedMaterials().empty()) SetSharedMaterial(model_->CreateMaterial());
}

void SkinnedMeshRenderer::SetPose(const Pose& pose) {
    if (model_) model_->ComputeMatrices(pose, bones_);
}

glm::vec3 SkinnedMeshRenderer::AnchorWorldPosition(const std::string& anchor) const {
    if (!model_) throw std::logic_error("AnchorWorldPosition: no figure is shown");
    return GetTransform().TransformPoint(model_->AnchorPosition(anchor, bones_));
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!model_) return {};
    // Poses swing parts about; a margin of a fifth of the figure keeps them inside.
    Bounds b = model_->RestBounds();
    const glm::vec3 margin = b.Size() * 0.2f;
    b.min -= margin;
    b.max += margin;
    return b.Transformed(GetTransform().LocalToWorld());
}

void SkinnedMeshRenderer::Submit(DrawList& list, const Camera&) {
    if (!model_) return;
    const glm::mat4& m = GetTransform().LocalToWorld();
    for (const auto& material : SharedMaterials()) {
        if (material) list.AddMesh(model_->GetMesh(), *material, m, bones_);
    }
}

}  // namespace platform
