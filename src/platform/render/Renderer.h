#pragma once
// The base of components that draw: their materials slot by slot, their bounds and how they add
// themselves to a camera's draw list. A renderer draws for the cameras whose culling mask holds its
// object's layer.
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace platform {

class Camera;

class Renderer : public Component {
public:
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { materials_ = std::move(materials); }
    std::shared_ptr<Material> SharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // World-space bounds of what it draws now.
    virtual Bounds WorldBounds() const = 0;
    // Adds what it draws for this camera.
    virtual void Submit(DrawList& list, const Camera& camera) = 0;

    // Enabled renderers in the order they were enabled.
    static const std::vector<Renderer*>& EnabledRenderers();

protected:
    // Subclasses overriding these call the base.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace platform
