/*
 * Lays out the hexagonal board and dresses it in a BoardLook. BuildBoard merges the tiles and the
 * land into one mesh whose texture coordinates point into a one-row palette, so colour comes from
 * the texture and not from separate materials. Palette, PaletteSize and the Uv methods must agree
 * on the order of that row, and mesh and texture must come from the same look. PlaceModel adds
 * props as scene objects, and ApplyLight sets the light and the camera's background.
 */
#include "platform/render/BoardStaging.h"

#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Model.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace platform {

// Columns stand 1.5 tile sizes apart and odd ones are shifted half a row along +Z. From (0, 0) to
// (1, 0) that is 1.5 across and about 0.87 along, a distance of √3 tile sizes, the same as between
// two rows of one column, so all neighbours are equally far apart.
glm::vec3 BoardStaging::TileCentre(int column, int row) {
    const float x = static_cast<float>(column) * TileSize * 1.5f;
    const float z = (static_cast<float>(row) + ((column & 1) ? 0.5f : 0.0f)) * TileSize * std::sqrt(3.0f);
    return {x, 0.0f, z};
}

// Bench rows are tested first, then the enemy's; rows between them are for placement.
BoardStaging::TileRole BoardStaging::RoleOf(int row) {
    if (row < BenchRows) return TileRole::Bench;
    return row >= EnemyFirstRow ? TileRole::Enemy : TileRole::Placement;
}

int BoardStaging::ShadeCount(const BoardLook& look) { return 1 + static_cast<int>(look.tileVariants.size()); }

// Depends only on the cell and the number of shades, so a cell gets the same shade on every build.
// Bench tiles alternate between two. Elsewhere, with three shades, cell (2, 3) gives 14 + 9 + 1 =
// 24 and takes shade 0, the base, while (3, 4) gives 21 + 12 + 2 = 35 and takes shade 2.
int BoardStaging::ShadeOf(int column, int row, const BoardLook& look) {
    if (RoleOf(row) == TileRole::Bench) return std::abs(column + row) & 1;
    return std::abs(column * 7 + row * 3 + (column * row) % 5) % ShadeCount(look);
}

// The order is placement shades, enemy shades, two bench shades, rim, land. With two variants
// there are three shades, so placement takes 0 to 2, enemy 3 to 5, bench 6 and 7, rim 8 and land
// 9.
std::vector<glm::vec4> BoardStaging::Palette(const BoardLook& look) {
    std::vector<glm::vec4> shades{look.tileBase};
    shades.insert(shades.end(), look.tileVariants.begin(), look.tileVariants.end());
    std::vector<glm::vec4> palette;
    for (const auto& s : shades) palette.push_back(glm::mix(s, glm::vec4(1.0f), 0.2f));
    // Enemy tiles are three quarters the enemy colour, keeping just enough of each shade to vary.
    for (const auto& s : shades) palette.push_back(glm::mix(s, look.enemyTile, 0.75f));
    palette.push_back(look.benchTile);
    palette.push_back(glm::mix(look.benchTile, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), 0.1f));
    palette.push_back(look.rim);
    palette.push_back(look.ground);
    return palette;
}

namespace {

// Aims at the middle of a texel, away from its neighbours: index 3 of 10 gives 0.35.
glm::vec2 Texel(int index, int count) { return {(static_cast<float>(index) + 0.5f) / static_cast<float>(count), 0.5f}; }

// Must equal the length of what Palette returns; a colour added there shifts every coordinate
// unless this count grows too.
int PaletteSize(const BoardLook& look) { return 2 * BoardStaging::ShadeCount(look) + 4; }

}  // namespace

// The shade wraps within its role's own block, so a large one cannot run into the next role's
// colours.
glm::vec2 BoardStaging::TileUv(const BoardLook& look, TileRole role, int shade) {
    const int count = ShadeCount(look);
    switch (role) {
        case TileRole::Placement: return Texel(shade % count, PaletteSize(look));
        case TileRole::Enemy: return Texel(count + shade % count, PaletteSize(look));
        case TileRole::Bench: return Texel(2 * count + (shade & 1), PaletteSize(look));
    }
    return Texel(0, PaletteSize(look));
}

glm::vec2 BoardStaging::RimUv(const BoardLook& look) { return Texel(2 * ShadeCount(look) + 2, PaletteSize(look)); }

glm::vec2 BoardStaging::LandUv(const BoardLook& look) { return Texel(2 * ShadeCount(look) + 3, PaletteSize(look)); }

std::shared_ptr<Texture> BoardStaging::PaletteTexture(const std::vector<glm::vec4>& palette, const std::string& name) {
    Image image(static_cast<int>(palette.size()), 1);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // Adding 0.5 makes the cast round to nearest: 0.5 becomes 128 and 1.0 becomes 255. The
        // clamp keeps each channel within its own eight bits when they are packed below.
        const auto c = glm::clamp(palette[i], 0.0f, 1.0f) * 255.0f + 0.5f;
        image.Set(static_cast<int>(i), 0,
                  (static_cast<std::uint32_t>(c.r) << 24) | (static_cast<std::uint32_t>(c.g) << 16) |
                      (static_cast<std::uint32_t>(c.b) << 8) | static_cast<std::uint32_t>(c.a));
    }
    // Nearest filtering stops adjoining palette colours from blending.
    return std::make_shared<Texture>(image, name, TextureFilter::Nearest);
}

void BoardStaging::AddTile(MeshBuilder& builder, const glm::vec3& centre, float size, float top, glm::vec2 topUv,
                           glm::vec2 rimUv) {
    // Heights scale with the tile, so a tile of another size keeps its proportions.
    const float k = size / TileSize;
    const float radius = size * 0.94f;
    PartData tile;
    tile.shape = PartShape::Lathe;
    tile.segments = 6;
    tile.flat = true;
    // The profile runs from the bottom centre out to the side, up, in over a bevel and back to the
    // centre at the top.
    tile.outline = {{0.0f, top - 0.32f * k},
                    {radius, top - 0.32f * k},
                    {radius, top - 0.07f * k},
                    {radius * 0.86f, top},
                    {0.0f, top}};
    tile.position = centre;
    builder.AddPart(tile, topUv);
    // A band of earth under the tile, a little wider, so that the gaps between tiles read as soil.
    PartData soil = tile;
    // The soil's upper face lies below the tile's bevel, and its lower one reaches deeper than the
    // tile's underside.
    soil.outline = {{0.0f, top - 0.47f * k},
                    {size * 0.99f, top - 0.47f * k},
                    {size * 0.99f, top - 0.15f * k},
                    {0.0f, top - 0.15f * k}};
    builder.AddPart(soil, rimUv);
}

void BoardStaging::AddLand(MeshBuilder& builder, glm::vec2 uv) {
    PartData land;
    land.shape = PartShape::Box;
    land.size = {60.0f, 0.2f, 60.0f};
    land.segments = 0;
    // Size and position are fixed numbers, not worked out from Columns, Rows or TileSize, so a
    // change to the board's extent must be checked against them.
    land.position = {4.0f, -0.12f, 8.0f};
    builder.AddPart(land, uv);
}

std::shared_ptr<Mesh> BoardStaging::BuildBoard(const BoardLook& look) {
    MeshBuilder builder;
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r) {
            const TileRole role = RoleOf(r);
            const float top = role == TileRole::Bench ? TileTop - BenchDrop(TileSize) : TileTop;
            AddTile(builder, TileCentre(c, r), TileSize, top, TileUv(look, role, ShadeOf(c, r, look)), RimUv(look));
        }
    AddLand(builder, LandUv(look));
    // Moving the vertices and indices out empties the builder, so this has to come after the last
    // part is added.
    return std::make_shared<Mesh>(std::move(builder.Vertices()), std::move(builder.Indices()), "Board");
}

namespace {

// Returns one material per model, made on first use. The cache holds models weakly and so does not
// keep them alive; entries of dead models are dropped at the next call.
std::shared_ptr<Material> SharedMaterialOf(const std::shared_ptr<const Model>& model) {
    static std::map<const Model*, std::pair<std::weak_ptr<const Model>, std::shared_ptr<Material>>> materials;
    std::erase_if(materials, [](const auto& entry) { return entry.second.first.expired(); });
    auto& slot = materials[model.get()];
    // The key is only an address, which a new model may reuse after an old one is gone, so the
    // slot must also prove that it belongs to this very model.
    if (slot.first.lock() != model || !slot.second) slot = {model, model->CreateMaterial()};
    return slot.second;
}

}  // namespace

GameObject& BoardStaging::PlaceModel(const std::shared_ptr<const Model>& model, GameObject* parent,
                                     const glm::vec3& localPosition, float yaw, float scale) {
    auto& object = GameObject::Create(model->Name(), parent);
    object.GetTransform().SetLocalPosition(localPosition);
    object.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    object.GetTransform().SetLocalScale(glm::vec3(scale));
    auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
    // Every copy of a prop wears one material, so that the renderer draws all of them together.
    renderer.SetSharedMaterial(SharedMaterialOf(model));
    renderer.SetModel(model);
    renderer.SetPose(model->RestPose());
    const Bounds& bounds = model->RestBounds();
    // Flat things (pools, drifts) cast no shadow of their own.
    if (bounds.max.y > 0.12f) {
        // The transform is set above because the shadow reads its world scale and height from it.
        // The radius is clamped in model units and then scaled: bounds of 2 by 1 at world scale
        // 1.5 give 0.9, then 1.35 across x and about 1.15 across z.
        auto& shadow = GameObject::Create("Shadow", object).AddComponent<BlobShadow>();
        const float worldScale = object.GetTransform().LossyScale().x;
        const float radius = std::clamp(0.45f * std::max(bounds.Size().x, bounds.Size().z), 0.25f, 1.2f) * worldScale;
        shadow.radius = {radius, radius * 0.85f};
        // The shadow lies at the height of the prop's own origin, so props placed above or below
        // zero keep it at their base.
        shadow.groundHeight = object.GetTransform().Position().y;
    }
    return object;
}

// The light belongs to the render pipeline and not to a board, so the latest call decides it for
// everything drawn. Without a camera only the light changes.
void BoardStaging::ApplyLight(const BoardLook& look, Camera* camera) {
    auto& light = RenderPipeline::Light();
    light.SetFromEuler(look.lightRotation);
    light.colour = look.lightColour;
    light.ambient = look.ambient;
    if (camera != nullptr) camera->backgroundColour = look.background;
}

}  // namespace platform
