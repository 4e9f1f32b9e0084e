/*
 * Lays out a hexagonal board and bakes its colours into texture coordinates. BuildBoard fills the
 * caller's palette first, then gives each part one UV pointing at its colour's texel, with
 * TileCentre placing the tiles. PaletteTexture turns that same vector into a one-row image, so its
 * order and size must stay unchanged between the two calls.
 */
#include "BoardScene.h"

#include "platform/render/MeshBuilder.h"

#include <glm/glm.hpp>

#include <cmath>

using namespace platform;

namespace board_scene {

glm::vec3 TileCentre(int column, int row) {
    const float x = static_cast<float>(column) * kTileSize * 1.5f;
    // Tile (1, 0) lands at x = 1.125, z ≈ 0.65, half of the 1.299 row step.
    const float z = (static_cast<float>(row) + ((column & 1) ? 0.5f : 0.0f)) * kTileSize * std::sqrt(3.0f);
    return {x, 0.0f, z};
}

std::shared_ptr<Texture> PaletteTexture(const std::vector<glm::vec4>& palette, const char* name) {
    Image image(static_cast<int>(palette.size()), 1);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // Clamping keeps a channel from spilling into its neighbour's bits; adding 0.5 rounds, so
        // 0.5 becomes 128 and 1.0 stays 255.
        const auto c = glm::clamp(palette[i], 0.0f, 1.0f) * 255.0f + 0.5f;
        image.Set(static_cast<int>(i), 0,
                  (static_cast<std::uint32_t>(c.r) << 24) | (static_cast<std::uint32_t>(c.g) << 16) |
                      (static_cast<std::uint32_t>(c.b) << 8) | 0xFFu);
    }
    return std::make_shared<Texture>(image, name, TextureFilter::Nearest);
}

std::shared_ptr<Mesh> BuildBoard(const BoardLook& look, std::vector<glm::vec4>& palette) {
    // The base colour guarantees at least one shade, so the modulo by count below never divides by
    // zero.
    std::vector<glm::vec4> shades{look.tileBase};
    shades.insert(shades.end(), look.tileVariants.begin(), look.tileVariants.end());
    const int count = static_cast<int>(shades.size());
    palette.clear();
    // [0, count): placement rows; [count, 2 count): the enemy's half; then bench (two), rim, ground.
    for (const auto& s : shades) palette.push_back(glm::mix(s, glm::vec4(1.0f), 0.2f));
    for (const auto& s : shades) palette.push_back(glm::mix(s, look.enemyTile, 0.75f));
    palette.push_back(look.benchTile);
    palette.push_back(glm::mix(look.benchTile, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), 0.1f));
    const int bench = 2 * count;
    const int rim = bench + 2;
    palette.push_back(look.rim);
    palette.push_back(look.ground);
    const int ground = rim + 1;
    const float texels = static_cast<float>(palette.size());
    // Aims at the texel's middle, away from its borders; with 10 colours, index 8 gives u = 0.85.
    auto uv = [&](int index) { return glm::vec2((static_cast<float>(index) + 0.5f) / texels, 0.5f); };

    MeshBuilder builder;
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            PartData tile;
            tile.shape = PartShape::Lathe;
            tile.segments = 6;
            tile.flat = true;
            // Slightly under full size, which leaves a narrow gap between neighbouring tiles.
            const float radius = kTileSize * 0.94f;
            // The bench sits a little lower than the field, so the two read apart.
            const float top = r < kBenchRows ? kTileTop - 0.04f : kTileTop;
            tile.outline = {
                {0.0f, -0.25f}, {radius, -0.25f}, {radius, top - 0.07f}, {radius * 0.86f, top}, {0.0f, top}};
            tile.position = TileCentre(c, r);
            // A fixed scatter, identical on every build: with three shades, column 3, row 5 gives
            // 36 % 3 = 0, hence palette index 3 in the enemy's half.
            const int shade = (c * 7 + r * 3 + (c * r) % 5) % count;
            int index;
            if (r < kBenchRows) index = bench + ((c + r) & 1);
            else if (r >= kEnemyFirstRow)
                index = count + shade;
            else
                index = shade;
            builder.AddPart(tile, uv(index));
            // Copied once the position is set, so only the outline needs replacing.
            PartData soil = tile;
            soil.outline = {{0.0f, -0.4f}, {kTileSize * 0.99f, -0.4f}, {kTileSize * 0.99f, -0.08f}, {0.0f, -0.08f}};
            builder.AddPart(soil, uv(rim));
        }
    }
    PartData land;
    land.shape = PartShape::Box;
    land.size = {60.0f, 0.2f, 60.0f};
    land.segments = 0;
    land.position = {4.0f, -0.12f, 8.0f};  // its top just under the props' feet
    builder.AddPart(land, uv(ground));
    return std::make_shared<Mesh>(std::move(builder.Vertices()), std::move(builder.Indices()), "Board");
}

}  // namespace board_scene
