#pragma once
// An item of equipment the player owns. Its type follows from the prefix of its kind.

#include "game/config/EquipmentType.h"

#include <string>
#include <vector>

namespace Game {

class Equipment {
public:
    // The type words of the random equipment prizes, in this order.
    static const std::vector<std::string> EquipmentTypeList;

    // "wp_" Weapon, "gl_" Gloves, "am_" Accessory, "hl_" Helmet, "ar_" Armor, "bt_" Boots, "spec_" Special.
    static EquipmentType GetType(const std::string& kind);
    // Whether the kind names an item rather than a resource.
    static bool IsValid(const std::string& kind);
};

}  // namespace Game
