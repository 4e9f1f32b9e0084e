#pragma once
// The castle's screen modes; the castle store keeps a bottom-menu alert mark for each.

#include <cstdint>

namespace Game {

enum class CastleSceneVariant : std::int32_t { Shop = 0, Lobby = 1, Battle = 2, Library = 3, Forge = 4 };

}  // namespace Game
