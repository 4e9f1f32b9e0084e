#pragma once
// A figure ready to draw: the triangles of all its parts in one mesh, the palette they are
// coloured from, its bones (the body plan with the figure's own rest changes), anchors and the
// plan's clips. Many units share one Model; each poses it with its own bone matrices.
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ModelData.h"
#include "platform/render/Texture.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Model {
public:
    Model(const FigureData& figure, const BodyPlan& plan);

    const std::string& Name() const { return name_; }
    const BodyPlan& Plan() const { return plan_; }
    const Mesh& GetMesh() const { return mesh_; }
    float Scale() const { return scale_; }
    const std::vector<glm::vec4>& Palette() const { return palette_; }
    // Bounds of the figure in its rest pose, in model space (scale applied).
    const Bounds& RestBounds() const { return restBounds_; }
    const std::vector<Anchor>& Anchors() const { return anchors_; }
    const Anchor* FindAnchor(const std::string& name) const;
    const AnimationClip* FindClip(const std::string& name) const { return plan_.FindClip(name); }

    Pose RestPose() const { return plan_.RestPose(); }
    // Bone matrices for a pose, the figure's scale folded in.
    void ComputeMatrices(const Pose& pose, std::vector<glm::mat4>& out) const;
    // Where an anchor is in model space for posed bone matrices; throws std::out_of_range for an unknown name.
    glm::vec3 AnchorPosition(const std::string& name, const std::vector<glm::mat4>& matrices) const;

    // The palette as a texture (one texel a colour), made on first use.
    const std::shared_ptr<Texture>& PaletteTexture() const;
    // A new material of a shader with this figure's palette as its main texture.
    std::shared_ptr<Material> CreateMaterial(const std::string& shader = "Ember/Toon") const;

private:
    std::string name_;
    BodyPlan plan_;
    float scale_ = 1.0f;
    std::vector<glm::vec4> palette_;
    std::vector<Anchor> anchors_;
    Mesh mesh_;
    Bounds restBounds_;
    mutable std::shared_ptr<Texture> paletteTexture_;
};

// Loads body plans and figures from a models folder (BodyPlans/NAME.json, Figures/NAME.json) and
// keeps each once.
class ModelLibrary {
public:
    explicit ModelLibrary(std::string root);

    const BodyPlan& Plan(const std::string& name);
    std::shared_ptr<const Model> Figure(const std::string& name);
    // A figure file anywhere; its plan still comes from the library. Each file is read once: a board's
    // dozens of stones share one model, one mesh and one palette.
    std::shared_ptr<const Model> LoadFigureFile(const std::string& path);

private:
    std::string root_;
    std::map<std::string, std::unique_ptr<BodyPlan>> plans_;
    std::map<std::string, std::shared_ptr<const Model>> figures_;
    std::map<std::string, std::shared_ptr<const Model>> files_;
};

}  // namespace platform
