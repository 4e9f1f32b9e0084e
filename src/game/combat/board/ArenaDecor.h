#pragma once
// The land under and round the board, dressed for the region's biome: the ground takes the biome's own
// texture, and the biome's scenery stands round the board out to the screen's edges.

#include "game/config/LevelRecords.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace platform {
class GameObject;
class MeshRenderer;
class Texture;
}  // namespace platform

namespace Game {

struct ArenaDecorOption {
    RegionBiome Biome = RegionBiome::ForestAdventures;
    std::shared_ptr<platform::Texture> Texture;
};

class ArenaDecor : public platform::Component {
public:
    std::vector<ArenaDecorOption> _options;
    platform::Handle<platform::MeshRenderer> _meshRenderer;

    // The decor's ground takes the first option of the biome as its main texture; a biome without an
    // option is a fault of the scene. The biome's scenery replaces what stood round the board before.
    void Assign(RegionBiome biome);

private:
    std::vector<platform::Handle<platform::GameObject>> _scenery;
};

}  // namespace Game
