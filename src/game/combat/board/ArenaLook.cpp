#include "game/combat/board/ArenaLook.h"

#include "game/combat/board/HexagonalCell.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/BoardLook.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Model.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Game {

namespace {

using platform::PartData;
using platform::PartShape;

// The names the level tables give the biomes, as the look files list them under "regions".
const char* RegionWord(RegionBiome biome) {
    switch (biome) {
        case RegionBiome::ForestAdventures: return "forest_adventures";
        case RegionBiome::IceAdventures: return "ice_adventures";
        case RegionBiome::DesertAdventures: return "desert_adventures";
        case RegionBiome::FireAdventures: return "fire_adventures";
        case RegionBiome::ForestExile: return "forest_exile";
        case RegionBiome::IceExile: return "ice_exile";
        case RegionBiome::DesertExile: return "desert_exile";
        case RegionBiome::FireExile: return "fire_exile";
        case RegionBiome::Dungeon: return "dungeon";
    }
    throw std::out_of_range("ArenaLook: unknown biome " + std::to_string(static_cast<int>(biome)));
}

std::filesystem::path ModelsRoot() { return platform::AssetCatalogue::Root() / "Models"; }

constexpr float TileRadius = 0.94f;  // a little short of the corner, so the tiles read apart
constexpr float BenchDrop = 0.05f;   // the bench sits lower than the field
constexpr float OverlayHeight = 0.015f;

// The tile of one row role: a bevelled top in the role's colour over a band of earth.
std::shared_ptr<const platform::Mesh> TileMesh(float top, glm::vec2 topUv, glm::vec2 rimUv, const char* name) {
    platform::MeshBuilder builder;
    PartData tile;
    tile.shape = PartShape::Lathe;
    tile.segments = 6;
    tile.flat = true;
    tile.outline = {
        {0.0f, -0.33f}, {TileRadius, -0.33f}, {TileRadius, top - 0.09f}, {TileRadius * 0.86f, top}, {0.0f, top}};
    builder.AddPart(tile, topUv);
    PartData soil = tile;
    soil.outline = {{0.0f, -0.53f}, {0.99f, -0.53f}, {0.99f, -0.11f}, {0.0f, -0.11f}};
    builder.AddPart(soil, rimUv);
    return std::make_shared<platform::Mesh>(std::move(builder.Vertices()), std::move(builder.Indices()), name);
}

// A flat hexagonal band between two radii just above the tile top (inner 0: a plate).
std::shared_ptr<const platform::Mesh> FlatHex(float inner, float outer, float height, float thickness,
                                              const char* name) {
    platform::MeshBuilder builder;
    PartData part;
    part.shape = PartShape::Lathe;
    part.segments = 6;
    part.flat = true;
    part.outlineWeight = 0.0f;
    part.outline = {{inner, height}, {outer, height}, {outer, height + thickness}, {inner, height + thickness}};
    builder.AddPart(part, {0.5f, 0.5f});
    return std::make_shared<platform::Mesh>(std::move(builder.Vertices()), std::move(builder.Indices()), name);
}

std::shared_ptr<platform::Material> OverlayMaterial(const char* name, float alpha, int queueOffset) {
    auto material = std::make_shared<platform::Material>("Ember/Toon", name);
    material->SetTexture(platform::Material::PropertyToID("_MainTex"),
                         ArenaLook::PaletteTexture({glm::vec4(1.0f, 1.0f, 1.0f, alpha)}, name));
    material->SetFloat(platform::Material::PropertyToID("_OutlineWidth"), 0.0f);
    if (alpha < 1.0f) {
        material->SetRenderQueue(platform::RenderQueue::Transparent + queueOffset);
        material->SetFloat(platform::Material::PropertyToID("_SrcBlend"),
                           static_cast<float>(platform::BlendFactor::SrcAlpha));
        material->SetFloat(platform::Material::PropertyToID("_DstBlend"),
                           static_cast<float>(platform::BlendFactor::OneMinusSrcAlpha));
        material->SetFloat(platform::Material::PropertyToID("_ZWrite"), 0.0f);
    }
    return material;
}

}  // namespace

glm::vec3 ArenaLook::LookToBoard(const glm::vec3& lookPoint) {
    return (lookPoint - glm::vec3(0.0f, LookTileTop, 0.0f)) * LookScale;
}

std::string ArenaLook::LookName(RegionBiome biome) {
    static std::map<RegionBiome, std::string> names;
    if (auto it = names.find(biome); it != names.end()) return it->second;
    const std::string word = RegionWord(biome);
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ModelsRoot() / "Biomes", error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const auto& look = Named(file.stem().string());
        if (std::find(look.regions.begin(), look.regions.end(), word) != look.regions.end())
            return names[biome] = file.stem().string();
    }
    throw std::out_of_range("ArenaLook: no board look is made for the region '" + word + "'");
}

const platform::BoardLook& ArenaLook::Named(const std::string& name) {
    static std::map<std::string, platform::BoardLook> looks;
    if (auto it = looks.find(name); it != looks.end()) return it->second;
    if (name.empty() || name.find_first_of("/\\.") != std::string::npos)
        throw std::invalid_argument("ArenaLook: '" + name + "' is not a look name");
    auto look = platform::BoardLook::LoadFile((ModelsRoot() / "Biomes" / (name + ".json")).string());
    return looks.emplace(name, std::move(look)).first->second;
}

platform::ModelLibrary& ArenaLook::Models() {
    static std::map<std::filesystem::path, std::unique_ptr<platform::ModelLibrary>> libraries;
    auto& library = libraries[ModelsRoot()];
    if (!library) library = std::make_unique<platform::ModelLibrary>(ModelsRoot().string());
    return *library;
}

std::shared_ptr<const platform::Model> ArenaLook::Prop(const std::string& name) {
    return Models().LoadFigureFile((ModelsRoot() / "Props" / (name + ".json")).string());
}

std::shared_ptr<const platform::Model> ArenaLook::Item(const std::string& name) {
    return Models().LoadFigureFile((ModelsRoot() / "Items" / (name + ".json")).string());
}

std::shared_ptr<const platform::Model> ArenaLook::Figure(const std::string& name) { return Models().Figure(name); }

std::shared_ptr<platform::Texture> ArenaLook::PaletteTexture(const std::vector<glm::vec4>& palette,
                                                             const std::string& name) {
    platform::Image image(static_cast<int>(palette.size()), 1);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const auto c = glm::clamp(palette[i], 0.0f, 1.0f) * 255.0f + 0.5f;
        image.Set(static_cast<int>(i), 0,
                  (static_cast<std::uint32_t>(c.r) << 24) | (static_cast<std::uint32_t>(c.g) << 16) |
                      (static_cast<std::uint32_t>(c.b) << 8) | static_cast<std::uint32_t>(c.a));
    }
    return std::make_shared<platform::Texture>(image, name, platform::TextureFilter::Nearest);
}

std::shared_ptr<const HexagonalCellTemplate> ArenaLook::CellTemplate(const platform::BoardLook& look) {
    // Placement rows a shade lighter than the base, the enemy's half leaning towards the enemy colour.
    const std::vector<glm::vec4> palette{glm::mix(look.tileBase, glm::vec4(1.0f), 0.2f),
                                         glm::mix(look.tileBase, look.enemyTile, 0.75f), look.benchTile, look.rim};
    auto uv = [&](int index) {
        return glm::vec2((static_cast<float>(index) + 0.5f) / static_cast<float>(palette.size()), 0.5f);
    };
    auto cells = std::make_shared<HexagonalCellTemplate>();
    cells->placementMesh = TileMesh(0.0f, uv(0), uv(3), "PlacementTile");
    cells->combatMesh = TileMesh(0.0f, uv(1), uv(3), "CombatTile");
    cells->benchMesh = TileMesh(-BenchDrop, uv(2), uv(3), "BenchTile");
    cells->tileMaterial = std::make_shared<platform::Material>("Ember/Toon", "Tiles " + look.biome);
    cells->tileMaterial->SetTexture(platform::Material::PropertyToID("_MainTex"),
                                    PaletteTexture(palette, "TilePalette " + look.biome));
    cells->tileMaterial->SetFloat(platform::Material::PropertyToID("_OutlineWidth"), 0.02f);
    // Each variant of the look becomes a tint of the base colour, so the field is not one flat green.
    for (const auto& variant : look.tileVariants)
        cells->fieldTints.push_back(glm::clamp(variant / glm::max(look.tileBase, glm::vec4(0.01f)), 0.0f, 1.5f));
    if (cells->fieldTints.empty()) cells->fieldTints.emplace_back(1.0f);
    cells->fieldTints.insert(cells->fieldTints.begin(), glm::vec4(1.0f));
    cells->benchTints = {glm::vec4(1.0f), glm::vec4(0.9f, 0.9f, 0.9f, 1.0f)};

    cells->highlightMesh = FlatHex(0.68f, 0.9f, OverlayHeight, 0.02f, "CellHighlight");
    cells->fillMesh = FlatHex(0.0f, 0.9f, OverlayHeight * 0.5f, 0.01f, "CellFill");
    cells->overlayMaterial = OverlayMaterial("CellHighlight", 0.95f, 2);
    cells->fillMaterial = OverlayMaterial("CellFill", 0.38f, 1);
    cells->spawnMarkerMesh = FlatHex(0.74f, 0.82f, OverlayHeight * 0.5f - BenchDrop, 0.01f, "BenchMarker");
    cells->placementMarkerMesh = FlatHex(0.74f, 0.82f, OverlayHeight * 0.5f, 0.01f, "PlacementMarker");
    cells->markerMaterial = OverlayMaterial("CellMarker", 0.45f, 0);
    return cells;
}

std::shared_ptr<const platform::Mesh> ArenaLook::LandMesh() {
    static std::shared_ptr<const platform::Mesh> mesh = [] {
        platform::MeshBuilder builder;
        PartData land;
        land.shape = PartShape::Box;
        land.size = {60.0f, 0.2f, 60.0f};
        land.segments = 0;
        land.position = {4.0f, -0.12f, 8.0f};  // in look units, its top just under the props' feet
        builder.AddPart(land, {0.5f, 0.5f});
        return std::make_shared<platform::Mesh>(std::move(builder.Vertices()), std::move(builder.Indices()), "Land");
    }();
    return mesh;
}

std::shared_ptr<platform::Texture> ArenaLook::LandTexture(const platform::BoardLook& look) {
    return PaletteTexture({look.ground}, "Land " + look.biome);
}

std::shared_ptr<platform::Material> ArenaLook::LandMaterial() {
    auto material = std::make_shared<platform::Material>("Ember/Toon", "Land");
    material->SetFloat(platform::Material::PropertyToID("_OutlineWidth"), 0.0f);
    return material;
}

platform::GameObject& ArenaLook::PlaceModel(const std::shared_ptr<const platform::Model>& model,
                                            platform::GameObject* parent, const glm::vec3& localPosition, float yaw,
                                            float scale) {
    auto& object = platform::GameObject::Create(model->Name(), parent);
    object.GetTransform().SetLocalPosition(localPosition);
    object.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    object.GetTransform().SetLocalScale(glm::vec3(scale));
    auto& renderer = object.AddComponent<platform::SkinnedMeshRenderer>();
    renderer.SetModel(model);
    renderer.SetPose(model->RestPose());
    const platform::Bounds& bounds = model->RestBounds();
    // Flat things (pools, drifts) cast no shadow of their own.
    if (bounds.max.y > 0.12f) {
        auto& shadowObject = platform::GameObject::Create("Shadow", object);
        auto& shadow = shadowObject.AddComponent<platform::BlobShadow>();
        const float worldScale = object.GetTransform().LossyScale().x;
        const float radius = std::clamp(0.45f * std::max(bounds.Size().x, bounds.Size().z), 0.25f, 1.2f) * worldScale;
        shadow.radius = {radius, radius * 0.85f};
        shadow.groundHeight = object.GetTransform().Position().y;
    }
    return object;
}

void ArenaLook::ApplyLight(const platform::BoardLook& look) {
    auto& light = platform::RenderPipeline::Light();
    light.SetFromEuler(look.lightRotation);
    light.colour = look.lightColour;
    light.ambient = look.ambient;
    if (auto* camera = platform::Camera::Main()) camera->backgroundColour = look.background;
}

}  // namespace Game
