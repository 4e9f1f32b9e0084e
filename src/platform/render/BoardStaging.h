#pragma once
// Stages the fight's board from a biome look: the bevelled flat-topped hex tiles over their band of
// earth, coloured from a palette of the look (the bench, the placement rows a shade lighter than the
// base, the enemy's half leaning towards the enemy colour, each tile taking one of the look's shades),
// the land round them, the props of the scenery with their blob shadows, and the look's light. The game
// builds its board cells from these pieces; pictures that need no cells take the whole board as one mesh.
//
// Look units: a tile's corner lies 0.75 from its centre, the tiles' tops at 0.07, tile (0, 0) at the
// origin and rows along +Z, odd columns half a tile further along.
#include "platform/render/BoardLook.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Camera;
class GameObject;
class MeshBuilder;
class Model;

class BoardStaging {
public:
    static constexpr int Columns = 7;
    static constexpr int Rows = 12;
    static constexpr float TileSize = 0.75f;  // centre to corner, in look units
    static constexpr float TileTop = 0.07f;   // where a figure stands on a tile
    static constexpr int BenchRows = 2;       // rows 0-1: the bench
    static constexpr int EnemyFirstRow = 5;   // rows 5-11: the enemy's half

    enum class TileRole { Placement, Enemy, Bench };

    // The centre of a tile on the ground, in look units.
    static glm::vec3 TileCentre(int column, int row);
    static TileRole RoleOf(int row);
    // Which of the look's shades a tile takes (the bench alternates two).
    static int ShadeOf(int column, int row, const BoardLook& look);
    static int ShadeCount(const BoardLook& look);

    // The look's palette: the shades of the placement rows, then of the enemy's half, the two bench
    // shades, the earth and the land. TileUv finds a tile's colour in it.
    static std::vector<glm::vec4> Palette(const BoardLook& look);
    static glm::vec2 TileUv(const BoardLook& look, TileRole role, int shade);
    static glm::vec2 RimUv(const BoardLook& look);
    static glm::vec2 LandUv(const BoardLook& look);
    // One texel a colour, read without filtering, as the toon shader reads a palette.
    static std::shared_ptr<Texture> PaletteTexture(const std::vector<glm::vec4>& palette, const std::string& name);

    // One tile at the centre: its top at `top`, its corner `size` away, heights in proportion. The bench
    // sits a little lower than the field, so the two read apart.
    static void AddTile(MeshBuilder& builder, const glm::vec3& centre, float size, float top, glm::vec2 topUv,
                        glm::vec2 rimUv);
    static float BenchDrop(float size) { return 0.04f * size / TileSize; }
    // The land round the board in look units, its top just under the props' feet.
    static void AddLand(MeshBuilder& builder, glm::vec2 uv);
    // Every tile and the land as one mesh, in look units.
    static std::shared_ptr<Mesh> BuildBoard(const BoardLook& look);

    // A static model standing under the parent (at the scene's root without one), with a blob shadow
    // unless it is flat.
    static GameObject& PlaceModel(const std::shared_ptr<const Model>& model, GameObject* parent,
                                  const glm::vec3& localPosition, float yaw, float scale = 1.0f);
    // The scene's light takes the look's; the camera, when given, clears to the look's backdrop.
    static void ApplyLight(const BoardLook& look, Camera* camera);
};

}  // namespace platform
