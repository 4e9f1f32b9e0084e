/*
 * Turns the look files on disk into what the board shows: tile meshes, overlays, land, props and
 * light. A biome is first mapped to a region word, then to the look file that lists that word, and
 * the loaded look supplies the colours and the biome name that the builders work from. Looks, look
 * names, model libraries and the land mesh are kept in function statics, so they are made on first
 * use and shared afterwards. Materials and cell templates are built anew on each call.
 */
#include "game/combat/board/ArenaLook.h"

#include "game/combat/board/HexagonalCell.h"
#include "game/ui/SceneDecoration.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/BoardLook.h"
#include "platform/render/BoardStaging.h"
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
    // These words must match the entries in the look files letter for letter, or LookName finds no
    // look for the region.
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

constexpr float OverlayHeight = 0.015f;

// A flat hexagonal band between two radii just above the tile top (inner 0: a plate).
std::shared_ptr<const platform::Mesh> FlatHex(float inner, float outer, float height, float thickness,
                                              const char* name) {
    // Six segments turn the lathe into a hexagon. The outline is a rectangle of radius against
    // height: the cell highlight runs from radius 0.78 to 0.9 and from height 0.015 to 0.035.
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
                         platform::BoardStaging::PaletteTexture({glm::vec4(1.0f, 1.0f, 1.0f, alpha)}, name));
    material->SetFloat(platform::Material::PropertyToID("_OutlineWidth"), 0.0f);
    // Blending is set up only for a see-through overlay. It writes no depth, so overlays do not
    // cut each other out, and queueOffset fixes their order instead: markers at 0, fills at 1,
    // highlights at 2.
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

// Moves the tile top to height 0 before scaling, so a look point at LookTileTop lands on y = 0 and
// the look's origin ends up below the board.
glm::vec3 ArenaLook::LookToBoard(const glm::vec3& lookPoint) {
    return (lookPoint - glm::vec3(0.0f, LookTileTop, 0.0f)) * LookScale;
}

std::string ArenaLook::LookName(RegionBiome biome) {
    static std::map<RegionBiome, std::string> names;
    if (auto it = names.find(biome); it != names.end()) return it->second;
    const std::string word = RegionWord(biome);
    std::vector<std::filesystem::path> files;
    // With the error code a missing folder gives an empty list instead of a filesystem exception,
    // and the search ends in the out_of_range below.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ModelsRoot() / "Biomes", error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the first file by name win whenever two looks
    // list the same region.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const auto& look = Named(file.stem().string());
        if (std::find(look.regions.begin(), look.regions.end(), word) != look.regions.end())
            return names[biome] = file.stem().string();
    }
    throw std::out_of_range("ArenaLook: no board look is made for the region '" + word + "'");
}

// The map never moves its entries, so the returned reference stays valid while further looks are
// loaded.
const platform::BoardLook& ArenaLook::Named(const std::string& name) {
    static std::map<std::string, platform::BoardLook> looks;
    if (auto it = looks.find(name); it != looks.end()) return it->second;
    // Slashes and dots are refused so that the name can only mean a file directly inside Biomes.
    // LookName passes file stems through here too, so a look file may have no dot in its name
    // besides the one before its extension.
    if (name.empty() || name.find_first_of("/\\.") != std::string::npos)
        throw std::invalid_argument("ArenaLook: '" + name + "' is not a look name");
    auto look = platform::BoardLook::LoadFile((ModelsRoot() / "Biomes" / (name + ".json")).string());
    return looks.emplace(name, std::move(look)).first->second;
}

// One library is kept for each models folder, so a changed asset root gets its own and does not
// mix with models loaded from the old one. The pointer keeps each library at a fixed address for
// callers that hold the reference.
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

namespace {

// The small props that may grow on a look's tiles; the courtyard's stone stays bare.
std::vector<std::string> TileDecorations(const std::string& biome) {
    // The argument is the look's own biome name, such as "forest", not a region word such as
    // "forest_adventures". A name without an entry gives an empty list, and Decorate then adds
    // nothing.
    if (biome == "forest") return {"forest_grass", "forest_flowers", "forest_flowers_pink"};
    if (biome == "desert") return {"desert_scrub", "desert_bones"};
    if (biome == "graveyard") return {"graveyard_grass"};
    if (biome == "ruins") return {"ruins_ivy"};
    if (biome == "snow") return {"snow_drift"};
    if (biome == "swamp") return {"swamp_reeds", "swamp_mushroom"};
    if (biome == "volcano") return {"volcano_rock"};
    if (biome == "cave") return {"cave_crystals", "cave_crystals_violet"};
    return {};
}

constexpr float TileDecorationScale = 1.2f;

}  // namespace

// Builds the meshes and materials that the cells of one board can share. The meshes take their
// colours from a palette texture through their texture coordinates, so coordinates and palette
// must come from the same look.
std::shared_ptr<const HexagonalCellTemplate> ArenaLook::CellTemplate(const platform::BoardLook& look) {
    using platform::BoardStaging;
    using Role = BoardStaging::TileRole;
    auto cells = std::make_shared<HexagonalCellTemplate>();
    // Tiles in board units: a corner one unit from the centre, the field's top at 0.
    const float size = BoardStaging::TileSize * LookScale;
    auto tile = [&](Role role, int shade, float top, const std::string& name) {
        platform::MeshBuilder builder;
        BoardStaging::AddTile(builder, glm::vec3(0.0f), size, top, BoardStaging::TileUv(look, role, shade),
                              BoardStaging::RimUv(look));
        return std::make_shared<platform::Mesh>(std::move(builder.Vertices()), std::move(builder.Indices()), name);
    };
    // Pushed in shade order, so the index into either list is the shade number that shadeOfCell
    // holds.
    for (int shade = 0; shade < BoardStaging::ShadeCount(look); ++shade) {
        cells->placementMeshes.push_back(tile(Role::Placement, shade, 0.0f, "PlacementTile"));
        cells->combatMeshes.push_back(tile(Role::Enemy, shade, 0.0f, "CombatTile"));
    }
    // The bench has two shades of its own, and its tile tops lie lower than the field by
    // BenchDrop.
    for (int shade = 0; shade < 2; ++shade)
        cells->benchMeshes.push_back(tile(Role::Bench, shade, -BoardStaging::BenchDrop(size), "BenchTile"));
    // Filled row by row, so a cell is found at row * Columns + column; swapping the loops would
    // break that index.
    for (int row = 0; row < BoardStaging::Rows; ++row)
        for (int column = 0; column < BoardStaging::Columns; ++column)
            cells->shadeOfCell.push_back(BoardStaging::ShadeOf(column, row, look));
    cells->tileMaterial = std::make_shared<platform::Material>("Ember/Toon", "Tiles " + look.biome);
    cells->tileMaterial->SetTexture(
        platform::Material::PropertyToID("_MainTex"),
        BoardStaging::PaletteTexture(BoardStaging::Palette(look), "TilePalette " + look.biome));
    cells->tileMaterial->SetFloat(platform::Material::PropertyToID("_OutlineWidth"), 0.02f);

    // The fill spans heights 0.0075 to 0.0175 and the highlight 0.015 to 0.035, so the highlight's
    // top stays above the fill when a cell shows both.
    cells->highlightMesh = FlatHex(0.78f, 0.9f, OverlayHeight, 0.02f, "CellHighlight");
    cells->fillMesh = FlatHex(0.0f, 0.9f, OverlayHeight * 0.5f, 0.01f, "CellFill");
    cells->overlayMaterial = OverlayMaterial("CellHighlight", 0.95f, 2);
    cells->fillMaterial = OverlayMaterial("CellFill", 0.3f, 1);
    // Lowered by the same drop as the bench tiles; at field height it would float above them.
    cells->spawnMarkerMesh =
        FlatHex(0.74f, 0.82f, OverlayHeight * 0.5f - platform::BoardStaging::BenchDrop(size), 0.01f, "BenchMarker");
    cells->placementMarkerMesh = FlatHex(0.74f, 0.82f, OverlayHeight * 0.5f, 0.01f, "PlacementMarker");
    cells->markerMaterial = OverlayMaterial("CellMarker", 0.45f, 0);
    return cells;
}

void ArenaLook::Decorate(platform::GameObject& cell, const platform::BoardLook& look) {
    const auto names = TileDecorations(look.biome);
    if (names.empty()) return;
    auto& corner = platform::GameObject::Create("Decoration", cell);
    // About 0.59 from the cell's centre, which keeps the prop's origin within a tile whose corners
    // are one unit out.
    corner.GetTransform().SetLocalPosition({0.5f, 0.0f, 0.32f});
    auto& spawner = corner.AddComponent<HexDecorationSpawner>();
    spawner._spawnChance = 35;
    // A random turn gives them their variety; a mirrored model would draw inside out.
    spawner._randomRotation = true;
    spawner._randomFlipX = false;
    for (const auto& name : names) {
        // Loaded here once for each name; the spawn function holds its own shared pointer, so the
        // model outlives this call.
        auto model = Prop(name);
        // Matches both cave crystals, which then turn slowly about the vertical axis; the other
        // decorations stand still.
        const bool spins = name.find("crystal") != std::string::npos;
        spawner.templates.emplace_back([model, spins](platform::GameObject& parent) -> platform::GameObject& {
            auto& prop = PlaceModel(model, &parent, glm::vec3(0.0f), 0.0f, TileDecorationScale);
            if (spins) prop.AddComponent<SimpleRotator>().rotationSpeed = {0.0f, 25.0f, 0.0f};
            return prop;
        });
    }
}

// Built on the first call and shared by every later one, which suits a mesh that does not depend
// on the look.
std::shared_ptr<const platform::Mesh> ArenaLook::LandMesh() {
    static std::shared_ptr<const platform::Mesh> mesh = [] {
        platform::MeshBuilder builder;
        platform::BoardStaging::AddLand(builder, {0.5f, 0.5f});
        return std::make_shared<platform::Mesh>(std::move(builder.Vertices()), std::move(builder.Indices()), "Land");
    }();
    return mesh;
}

// A palette of a single colour, so the whole land takes the look's ground colour whatever its
// texture coordinates.
std::shared_ptr<platform::Texture> ArenaLook::LandTexture(const platform::BoardLook& look) {
    return platform::BoardStaging::PaletteTexture({look.ground}, "Land " + look.biome);
}

// Makes a new material on each call, unlike LandMesh, because ArenaDecor writes the biome's
// texture into it; a shared one would recolour every decor at once.
std::shared_ptr<platform::Material> ArenaLook::LandMaterial() {
    auto material = std::make_shared<platform::Material>("Ember/Toon", "Land");
    material->SetFloat(platform::Material::PropertyToID("_OutlineWidth"), 0.0f);
    return material;
}

platform::GameObject& ArenaLook::PlaceModel(const std::shared_ptr<const platform::Model>& model,
                                            platform::GameObject* parent, const glm::vec3& localPosition, float yaw,
                                            float scale) {
    return platform::BoardStaging::PlaceModel(model, parent, localPosition, yaw, scale);
}

// Looks up the main camera at each call and does not keep it, so the camera current at that moment
// is the one passed on.
void ArenaLook::ApplyLight(const platform::BoardLook& look) {
    platform::BoardStaging::ApplyLight(look, platform::Camera::Main());
}

}  // namespace Game
