#pragma once
// Draws a figure: its one mesh posed by a palette of bone matrices, in one call for the body and
// one for the outline. The animator writes the pose; anchors follow it.
#include "platform/render/Model.h"
#include "platform/render/Renderer.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class SkinnedMeshRenderer : public Renderer {
public:
    // Shows a figure in its rest pose. Without materials of its own it gets a toon material coloured
    // from the figure's palette.
    void SetModel(std::shared_ptr<const Model> model);
    const std::shared_ptr<const Model>& GetModel() const { return model_; }

    void SetPose(const Pose& pose);
    const std::vector<glm::mat4>& BoneMatrices() const { return bones_; }
    // An anchor's position in the world for the current pose.
    glm::vec3 AnchorWorldPosition(const std::string& anchor) const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list, const Camera& camera) override;

private:
    std::shared_ptr<const Model> model_;
    std::vector<glm::mat4> bones_;
};

}  // namespace platform
