#pragma once
// Pieces shared by the picture tools that stage the fight's board: a palette as a texture, and the
// seven by twelve board of bevelled flat-topped hex tiles dressed in a biome's look.
#include "platform/render/BoardLook.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace board_scene {

inline constexpr int kColumns = 7;
inline constexpr int kRows = 12;
inline constexpr float kTileSize = 0.75f;  // centre to corner, in world units
inline constexpr float kTileTop = 0.07f;   // where a figure stands on a tile
inline constexpr int kBenchRows = 2;       // rows 0-1: the bench
inline constexpr int kEnemyFirstRow = 5;   // rows 5-11: the enemy's half

// The centre of a tile on the ground: odd columns sit half a tile further along the rows.
glm::vec3 TileCentre(int column, int row);

// One texel a colour, sampled without filtering, as the toon shader reads a palette.
std::shared_ptr<platform::Texture> PaletteTexture(const std::vector<glm::vec4>& palette, const char* name);

// The tiles, the earth rim under each and the land round them, as one mesh coloured from the palette
// it fills in: bench rows in the bench colour, the placement rows a shade lighter than the base and
// the enemy's half leaning towards the enemy colour, each tile picking a variant shade.
std::shared_ptr<platform::Mesh> BuildBoard(const platform::BoardLook& look, std::vector<glm::vec4>& palette);

}  // namespace board_scene
