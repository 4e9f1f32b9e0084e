#pragma once
// The seven equipment slots of a hero. An item's type follows from the prefix of its kind.

#include <cstdint>

namespace Game {

enum class EquipmentType : std::int32_t {
    Weapon = 0,
    Gloves = 1,
    Accessory = 2,
    Helmet = 3,
    Armor = 4,
    Boots = 5,
    Special = 6
};

}  // namespace Game
