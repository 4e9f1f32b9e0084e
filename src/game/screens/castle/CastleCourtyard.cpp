/*
 * Builds the courtyard's objects at run time, some from computed shapes and some from model files.
 * Solid turns a shape into a rendered child object; Build uses it for the yard and MakeCell for
 * the three layers of a flagstone. Figures and props take their models from one shared library. A
 * model that cannot be loaded is logged and left undrawn, and the work goes on. Apart from that
 * library no state is kept here: each new object hangs under the parent the caller gives.
 */
#include "game/screens/castle/CastleCourtyard.h"

#include "game/combat/board/CombatTemplates.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/units/Unit.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Log.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/BoardLook.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

constexpr float TileRadius = 0.86f;
// Height of a flagstone's upper face. The highlight layers and the figures' shadows are placed
// from it, so they move with it.
constexpr float TileTop = 0.07f;

std::filesystem::path ModelsRoot() { return platform::AssetCatalogue::Root() / "Models"; }

platform::ModelLibrary& Models() {
    // Created on the first call and then kept, so all figures and props share one library.
    static platform::ModelLibrary library(ModelsRoot().string());
    return library;
}

std::shared_ptr<platform::Texture> OneColour(glm::vec4 colour, const char* name) {
    platform::Image image(1, 1);
    // Adding 0.5 makes the later cast round to the nearest step: a channel of 0.5 becomes 127.5 +
    // 0.5 = 128. The colour's own alpha is dropped, as the last byte is fixed at 0xFF.
    const auto c = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
    image.Set(0, 0,
              (static_cast<std::uint32_t>(c.r) << 24) | (static_cast<std::uint32_t>(c.g) << 16) |
                  (static_cast<std::uint32_t>(c.b) << 8) | 0xFFu);
    return std::make_shared<platform::Texture>(image, name, platform::TextureFilter::Nearest);
}

// Each call makes its own mesh and material, so changing the colour of one cell's ring leaves the
// other cells alone. The texture is plain white and the colour goes into _BaseColor.
platform::MeshRenderer& Solid(const std::string& name, GameObject& parent, const platform::PartData& part,
                              glm::vec4 colour, float outline) {
    platform::MeshBuilder builder;
    builder.AddPart(part, {0.5f, 0.5f});
    auto& object = GameObject::Create(name, parent);
    auto& renderer = object.AddComponent<platform::MeshRenderer>();
    // The vertices and indices are moved out, so the builder is spent after this.
    renderer.SetMesh(
        std::make_shared<platform::Mesh>(std::move(builder.Vertices()), std::move(builder.Indices()), name));
    auto material = std::make_shared<platform::Material>("Ember/Toon", name);
    material->SetTexture(platform::Material::PropertyToID("_MainTex"), OneColour({1, 1, 1, 1}, "White"));
    material->SetColor(platform::Material::PropertyToID("_BaseColor"), colour);
    material->SetFloat(platform::Material::PropertyToID("_OutlineWidth"), outline);
    renderer.SetSharedMaterial(material);
    return renderer;
}

// The outline lists pairs of radius and height, and six segments turn it into a hexagonal solid.
platform::PartData Lathe(std::vector<glm::vec2> outline) {
    platform::PartData part;
    part.shape = platform::PartShape::Lathe;
    part.segments = 6;
    part.flat = true;
    part.outline = std::move(outline);
    return part;
}

// A hex flagstone with a ring and a disc that light up as drop targets.
}  // namespace

HexagonalCell& CastleCourtyard::MakeCell(GameObject& parent, glm::vec4 stone) {
    auto& object = GameObject::Create("CastleCell", parent);
    auto& cell = object.AddComponent<HexagonalCell>();
    // The profile runs from the underside at -0.2 to the top at 0.07. Its edge is bevelled: the
    // radius shrinks from 0.86 at height 0.02 to about 0.757 at 0.07.
    Solid("Tile", object,
          Lathe({{0.0f, -0.2f},
                 {TileRadius, -0.2f},
                 {TileRadius, TileTop - 0.05f},
                 {TileRadius * 0.88f, TileTop},
                 {0.0f, TileTop}}),
          stone, 0.02f);
    // The last point repeats the first to close the ring's profile. It starts 0.005 above the
    // stone, so the two surfaces do not coincide.
    auto& ring = Solid("Outline", object,
                       Lathe({{TileRadius * 0.78f, TileTop + 0.005f},
                              {TileRadius * 0.9f, TileTop + 0.005f},
                              {TileRadius * 0.9f, TileTop + 0.03f},
                              {TileRadius * 0.78f, TileTop + 0.03f},
                              {TileRadius * 0.78f, TileTop + 0.005f}}),
                       {1, 1, 1, 1}, 0.0f);
    // Reaches out to the ring's inner radius, 0.86 * 0.78 = about 0.67, and its top at 0.082 stays
    // below the ring's at 0.1.
    auto& fill = Solid("Fill", object,
                       Lathe({{0.0f, TileTop + 0.002f},
                              {TileRadius * 0.78f, TileTop + 0.002f},
                              {TileRadius * 0.78f, TileTop + 0.012f},
                              {0.0f, TileTop + 0.012f}}),
                       {0, 1, 0, 1}, 0.0f);
    cell.highlightOutline = Handle<platform::Renderer>(&ring);
    cell.highlightFill = Handle<platform::Renderer>(&fill);
    // Comes after both handles are set. A new cell starts with both flags off until CastleManager
    // lights it.
    cell.SetHighlight(false, false, {1, 1, 1, 1});
    return cell;
}

// A hero's figure: its model from the models folder, its shadow and the unit that carries it.
Unit& CastleCourtyard::MakeFigure(const UnitTemplate& unitTemplate, GameObject& parent) {
    auto& object = GameObject::Create(unitTemplate.Name, parent);
    // A failure in here costs only the picture: the warning is logged, and the unit is still added
    // below, so the caller gets a usable reference.
    try {
        auto model = Models().Figure(unitTemplate.Name);
        auto& renderer = object.AddComponent<platform::SkinnedMeshRenderer>();
        renderer.SetModel(model);
        auto pose = model->RestPose();
        // The first moment of the Idle clip is laid over the rest pose; a model without that clip
        // keeps the rest pose.
        if (const auto* idle = model->FindClip("Idle")) idle->Sample(0.0f, model->Plan().Bones(), pose);
        renderer.SetPose(pose);
        auto& shadow = GameObject::Create("Shadow", object).AddComponent<platform::BlobShadow>();
        // The shadow follows the wider of the model's width and depth: 1.2 gives 0.54, while 2.0
        // gives 0.9 and is cut to 0.8. Very thin models still get 0.3.
        const float r =
            std::clamp(0.45f * std::max(model->RestBounds().Size().x, model->RestBounds().Size().z), 0.3f, 0.8f);
        shadow.radius = {r, r * 0.85f};
        shadow.groundHeight = TileTop;
    } catch (const std::exception& e) {
        platform::Log::Warning("The figure of {} is not drawn: {}", unitTemplate.Name, e.what());
    }
    return object.AddComponent<Unit>();
}

// Lays a wide ground and a smaller paving placed 0.08 higher, both coloured by the look, then adds
// the scenery.
void CastleCourtyard::Build(GameObject& content, const platform::BoardLook& look) {
    platform::PartData ground;
    ground.shape = platform::PartShape::Box;
    ground.size = {60.0f, 0.2f, 60.0f};
    ground.segments = 0;
    ground.position = {4.0f, -0.12f, 8.0f};
    Solid("Ground", content, ground, look.ground, 0.0f);
    platform::PartData paving;
    paving.shape = platform::PartShape::Box;
    paving.size = {11.4f, 0.1f, 11.6f};
    paving.segments = 0;
    paving.position = {4.0f, -0.04f, 7.6f};
    Solid("Paving", content, paving, look.rim, 0.02f);
    for (const auto& placement : look.scenery) {
        std::shared_ptr<const platform::Model> model;
        try {
            // A prop named barrel is read from Props/barrel.json. Loading comes before the object
            // is created, so a prop that fails leaves no empty object behind.
            model = Models().LoadFigureFile((ModelsRoot() / "Props" / (placement.prop + ".json")).string());
        } catch (const std::exception& e) {
            platform::Log::Warning("The courtyard's {} is not drawn: {}", placement.prop, e.what());
            continue;
        }
        auto& prop = GameObject::Create(placement.prop, content);
        prop.GetTransform().SetLocalPosition(placement.position);
        prop.GetTransform().SetLocalEulerAngles({0.0f, placement.yaw, 0.0f});
        prop.GetTransform().SetLocalScale(glm::vec3(placement.scale));
        auto& renderer = prop.AddComponent<platform::SkinnedMeshRenderer>();
        renderer.SetModel(model);
        renderer.SetPose(model->RestPose());
    }
}

}  // namespace Game
