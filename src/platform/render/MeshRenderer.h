#pragma once
// Draws a fixed mesh (tiles, obstacles, scenery, proxies) with its materials, one draw per material.
#include "platform/render/Renderer.h"

#include <memory>

namespace platform {

class MeshRenderer : public Renderer {
public:
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list, const Camera& camera) override;

private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace platform
