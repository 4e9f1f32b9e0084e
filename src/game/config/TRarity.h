#pragma once
// The rarity vocabulary shared by configuration, models and screens. The values are saved as integers.

#include <cstdint>
#include <string>

namespace Game {

enum class TRarity : std::int32_t { Common = 0, Rare = 1, Epic = 2, Legend = 3, Ancient = 4, All = 5 };

// The enumeration name ("Common").
inline std::string ToString(TRarity rarity) {
    switch (rarity) {
        case TRarity::Common: return "Common";
        case TRarity::Rare: return "Rare";
        case TRarity::Epic: return "Epic";
        case TRarity::Legend: return "Legend";
        case TRarity::Ancient: return "Ancient";
        case TRarity::All: return "All";
    }
    return std::to_string(static_cast<std::int32_t>(rarity));
}

}  // namespace Game
