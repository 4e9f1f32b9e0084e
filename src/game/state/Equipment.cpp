#include "game/state/Equipment.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace Game {
namespace {

constexpr std::array<std::pair<std::string_view, EquipmentType>, 7> Prefixes = {{
    {"wp_", EquipmentType::Weapon},
    {"gl_", EquipmentType::Gloves},
    {"am_", EquipmentType::Accessory},
    {"hl_", EquipmentType::Helmet},
    {"ar_", EquipmentType::Armor},
    {"bt_", EquipmentType::Boots},
    {"spec_", EquipmentType::Special},
}};

}  // namespace

const std::vector<std::string> Equipment::EquipmentTypeList = {"accessory", "armor",   "boots", "gloves",
                                                               "helmet",    "special", "weapon"};

EquipmentType Equipment::GetType(const std::string& kind) {
    for (const auto& [prefix, type] : Prefixes)
        if (std::string_view(kind).substr(0, prefix.size()) == prefix) return type;
    throw std::invalid_argument("Unknown equipment type: " + kind);
}

bool Equipment::IsValid(const std::string& kind) {
    if (kind.empty()) return false;
    for (const auto& [prefix, type] : Prefixes)
        if (std::string_view(kind).substr(0, prefix.size()) == prefix) return true;
    return false;
}

}  // namespace Game
