#pragma once
// How one biome dresses the fight's board, as read from Assets/Models/Biomes/NAME.json:
//   { "biome": "forest", "name": "Whisperwood",
//     "regions": ["forest_adventures"],        the biome names of the level tables that use this look
//     "background": "#23402A",                 what the camera clears to beyond the ground
//     "tiles": { "base": "#7CC85A", "variants": ["#6DBB4E", ...],   a tile takes the base or a variant
//                "bench": "#B58A5A", "enemy": "#66AE4A",            the bench rows and the enemy's half
//                "rim": "#6A4A30", "ground": "#3F7A38" },           the earth under the tiles, the land round them
//     "light": { "rotation": [50, -30, 0], "colour": "#FFF1D6", "ambient": "#4A4A66" },  Euler degrees
//     "obstacles": ["forest_rock", "forest_stump"],                  models of Props/ that block a cell
//     "scenery": [ {"prop": "forest_tree", "position": [x, y, z], "yaw": 40, "scale": 1.1}, ... ] }
// Props are static models (Props/NAME.json) on the one-bone "prop" plan; scenery positions are in
// board space, where tile (column 0, row 0) stands at the origin and rows run along +Z.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace platform {

struct SceneryPlacement {
    std::string prop;
    glm::vec3 position{0.0f};
    float yaw = 0.0f;
    float scale = 1.0f;
};

struct BoardLook {
    std::string biome;
    std::string name;
    std::vector<std::string> regions;
    glm::vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 tileBase{1.0f};
    std::vector<glm::vec4> tileVariants;
    glm::vec4 benchTile{1.0f};
    glm::vec4 enemyTile{1.0f};
    glm::vec4 rim{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 ground{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec3 lightRotation{50.0f, -30.0f, 0.0f};
    glm::vec3 lightColour{1.0f};
    glm::vec3 ambient{0.2f};
    std::vector<std::string> obstacles;
    std::vector<SceneryPlacement> scenery;

    // Throws ModelError naming the source and what is wrong.
    static BoardLook Parse(const nlohmann::json& document, const std::string& source);
    static BoardLook LoadFile(const std::string& path);
};

}  // namespace platform
