/*
 * Turns parsed figure data into a Model and caches models and plans in ModelLibrary. The Model
 * constructor applies the figure's changes to its own copy of the plan, builds one mesh from the
 * parts and measures it in the rest pose. The library reads a figure's plan name first, gets that
 * plan, and then parses the figure against it. A load that throws stores nothing for the failed
 * item, so a later call tries again.
 */
#include "platform/render/Model.h"

#include "platform/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace platform {
namespace {

// Names become file names, so they are kept to plain words.
void CheckName(const std::string& name, const char* what) {
    // With neither dots nor slashes allowed, a name cannot lead out of the folder it is looked up
    // in.
    bool ok = !name.empty() && name.size() <= 64;
    for (char c : name) {
        ok = ok && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-');
    }
    if (!ok) throw ModelError(std::string("Not a valid ") + what + " name: \"" + name + "\"");
}

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ModelError(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw ModelError(path + ": not valid JSON: " + e.what());
    }
}

}  // namespace

Model::Model(const FigureData& figure, const BodyPlan& plan)
    : name_(figure.name), plan_(plan), scale_(figure.scale), palette_(figure.palette) {
    // These changes go into the model's copy of the plan, so other figures on the same plan keep
    // its rest pose. They must come before the bounds are measured below.
    for (const auto& change : figure.boneChanges) {
        const int bone = plan_.FindBone(change.bone);
        if (bone >= 0) plan_.MutableBones()[static_cast<std::size_t>(bone)].rest = change.rest;
    }
    anchors_ = plan_.Anchors();
    // A figure's anchor replaces the plan's anchor of the same name; a new name is added at the
    // end.
    for (const auto& anchor : figure.anchors) {
        bool replaced = false;
        for (auto& existing : anchors_) {
            if (existing.name == anchor.name) {
                existing = anchor;
                replaced = true;
            }
        }
        if (!replaced) anchors_.push_back(anchor);
    }

    MeshBuilder builder;
    const float texels = static_cast<float>(palette_.size());
    for (const auto& part : figure.parts) {
        // Half a texel is added to hit the middle of the colour: with 4 colours, colour 1 gives
        // 0.375. The palette must not be empty, which FigureData::Parse checks.
        const glm::vec2 uv{(static_cast<float>(part.colour) + 0.5f) / texels, 0.5f};
        try {
            builder.AddPart(part, uv);
        } catch (const std::invalid_argument& e) {
            throw ModelError("figure " + name_ + ": a part cannot be built: " + e.what());
        }
    }
    mesh_ = Mesh(std::move(builder.Vertices()), std::move(builder.Indices()), name_);

    std::vector<glm::mat4> rest;
    ComputeMatrices(RestPose(), rest);
    for (const auto& v : mesh_.Vertices()) {
        // Vertices are stored in the space of their bone, so each needs its bone's matrix before
        // it can be measured.
        restBounds_.Encapsulate(glm::vec3(rest[static_cast<std::size_t>(v.bone)] * glm::vec4(v.position, 1.0f)));
    }
}

const Anchor* Model::FindAnchor(const std::string& name) const {
    for (const auto& anchor : anchors_) {
        if (anchor.name == name) return &anchor;
    }
    return nullptr;
}

void Model::ComputeMatrices(const Pose& pose, std::vector<glm::mat4>& out) const {
    plan_.ComputeMatrices(pose, out);
    const glm::mat4 s = glm::scale(glm::mat4(1.0f), glm::vec3(scale_));
    // Scaling on the left also stretches the distances between bones: at scale 2, a bone at height
    // 1 ends up at height 2.
    for (auto& m : out) m = s * m;
}

glm::vec3 Model::AnchorPosition(const std::string& name, const std::vector<glm::mat4>& matrices) const {
    const Anchor* anchor = FindAnchor(name);
    if (!anchor) throw std::out_of_range("Figure " + name_ + " has no anchor " + name);
    // The matrices should come from ComputeMatrices of this model, which has the scale in them.
    // Too short a list also throws std::out_of_range, from at().
    return glm::vec3(matrices.at(static_cast<std::size_t>(anchor->bone)) * glm::vec4(anchor->position, 1.0f));
}

const std::shared_ptr<Texture>& Model::PaletteTexture() const {
    if (!paletteTexture_) {
        Image image(static_cast<int>(palette_.size()), 1);
        for (std::size_t i = 0; i < palette_.size(); ++i) {
            // Adding 0.5 rounds to the nearest byte when the cast cuts off the fraction: 0.5
            // becomes 128 and 1.0 becomes 255. Red goes into the highest byte and alpha into the
            // lowest.
            const auto c = glm::clamp(palette_[i], 0.0f, 1.0f) * 255.0f + 0.5f;
            image.Set(static_cast<int>(i), 0,
                      (static_cast<std::uint32_t>(c.r) << 24) | (static_cast<std::uint32_t>(c.g) << 16) |
                          (static_cast<std::uint32_t>(c.b) << 8) | static_cast<std::uint32_t>(c.a));
        }
        // Nearest filtering keeps neighbouring colours from blending into each other.
        paletteTexture_ = std::make_shared<Texture>(image, name_ + " palette", TextureFilter::Nearest);
    }
    return paletteTexture_;
}

std::shared_ptr<Material> Model::CreateMaterial(const std::string& shader) const {
    auto material = std::make_shared<Material>(shader, name_);
    static const int mainTex = Material::PropertyToID("_MainTex");
    material->SetTexture(mainTex, PaletteTexture());
    return material;
}

ModelLibrary::ModelLibrary(std::string root) : root_(std::move(root)) {}

const BodyPlan& ModelLibrary::Plan(const std::string& name) {
    auto it = plans_.find(name);
    if (it != plans_.end()) return *it->second;
    CheckName(name, "body plan");
    auto plan = std::make_unique<BodyPlan>(BodyPlan::LoadFile(root_ + "/BodyPlans/" + name + ".json"));
    // The name inside the file must match the one asked for, since the plan is cached under that
    // name.
    if (plan->Name() != name)
        throw ModelError(root_ + "/BodyPlans/" + name + ".json: names the plan \"" + plan->Name() + "\"");
    return *plans_.emplace(name, std::move(plan)).first->second;
}

std::shared_ptr<const Model> ModelLibrary::Figure(const std::string& name) {
    auto it = figures_.find(name);
    if (it != figures_.end()) return it->second;
    CheckName(name, "figure");
    auto model = LoadFigureFile(root_ + "/Figures/" + name + ".json");
    figures_.emplace(name, model);
    return model;
}

std::shared_ptr<const Model> ModelLibrary::LoadFigureFile(const std::string& path) {
    // The key is the path as written, so two spellings of one path are read separately. Figure
    // comes through here too and shares the entry.
    auto it = files_.find(path);
    if (it != files_.end()) return it->second;
    const auto document = ReadJson(path);
    // The plan name is text from the file; Plan puts it through CheckName on its first use, before
    // it becomes part of a path.
    const BodyPlan& plan = Plan(FigureData::PeekBodyPlan(document, path));
    auto model = std::make_shared<const Model>(FigureData::Parse(document, plan, path), plan);
    files_.emplace(path, model);
    return model;
}

}  // namespace platform
