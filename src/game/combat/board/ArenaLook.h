#pragma once
// How the fight's board is dressed in a biome: the look files under Models/Biomes (tile colours, light,
// obstacles, scenery) turned into the cells' tiles and overlays, the land under the board and the props
// round it, staged with the platform's board staging so that the pictures of the board match the game.
//
// Board space is the hex geometry's: a cell's corner lies one unit from its centre and the tiles' tops are
// at height 0. Look files measure scenery in their own, smaller units (a corner 0.75 from the centre, the
// tiles' tops at 0.07), which LookToBoard converts.

#include "game/config/LevelRecords.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace platform {
struct BoardLook;
class GameObject;
class Material;
class Mesh;
class Model;
class ModelLibrary;
class Texture;
}  // namespace platform

namespace Game {

struct HexagonalCellTemplate;

class ArenaLook {
public:
    // Board units per look unit, and where the look's ground level lies in board space.
    static constexpr float LookScale = 1.0f / 0.75f;
    static constexpr float LookTileTop = 0.07f;
    static glm::vec3 LookToBoard(const glm::vec3& lookPoint);

    // The name of the look a region's levels are fought in ("forest" for the forest adventures).
    static std::string LookName(RegionBiome biome);
    // The look, read once from the models folder; an unknown name or a damaged file throws.
    static const platform::BoardLook& Named(const std::string& name);
    static const platform::BoardLook& ForBiome(RegionBiome biome) { return Named(LookName(biome)); }

    // Figures, props and items of the models folder of the game's assets, each loaded once.
    static platform::ModelLibrary& Models();
    static std::shared_ptr<const platform::Model> Prop(const std::string& name);
    static std::shared_ptr<const platform::Model> Item(const std::string& name);
    static std::shared_ptr<const platform::Model> Figure(const std::string& name);

    // The cells' tiles in the look's colours: the bench, the placement rows and the enemy's half each
    // their own, with the drag overlays and the placement markers.
    static std::shared_ptr<const HexagonalCellTemplate> CellTemplate(const platform::BoardLook& look);
    // A spot near a corner of a tile, off where the units stand, where now and then one of the look's
    // small props grows (crystals turn slowly, so that they glint). The courtyard's stone stays bare.
    static void Decorate(platform::GameObject& cell, const platform::BoardLook& look);
    // The land under and round the board: a wide flat mesh, coloured by the texture of the look.
    static std::shared_ptr<const platform::Mesh> LandMesh();
    static std::shared_ptr<platform::Texture> LandTexture(const platform::BoardLook& look);
    static std::shared_ptr<platform::Material> LandMaterial();

    // A static model standing under the parent (at the scene's root without one), with a blob shadow
    // unless it is flat.
    static platform::GameObject& PlaceModel(const std::shared_ptr<const platform::Model>& model,
                                            platform::GameObject* parent, const glm::vec3& localPosition, float yaw,
                                            float scale = 1.0f);
    // The scene's light and the main camera's backdrop take the look's.
    static void ApplyLight(const platform::BoardLook& look);
};

}  // namespace Game
