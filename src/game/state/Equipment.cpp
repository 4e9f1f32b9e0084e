/*
 * Gives an item its identity number, derives its type from the prefix of its kind, and answers its
 * stats from a configuration row. The row is chosen by type, kind and level, so each level change
 * here ends in RefreshData; the stat getters read whatever row was fetched last. Fusion is not
 * part of that choice and is added on top when a main stat is read.
 */
#include "game/state/Equipment.h"

#include "game/config/Conf.h"
#include "game/config/EquipmentRecords.h"
#include "game/config/References.h"
#include "hollowgate/core/Hollowgate.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Game {
namespace {

// The one table behind both GetType and IsValid. No prefix begins another, so the order does not
// affect the result; note that am_ is an accessory and ar_ is armor.
constexpr std::array<std::pair<std::string_view, EquipmentType>, 7> Prefixes = {{
    {"wp_", EquipmentType::Weapon},
    {"gl_", EquipmentType::Gloves},
    {"am_", EquipmentType::Accessory},
    {"hl_", EquipmentType::Helmet},
    {"ar_", EquipmentType::Armor},
    {"bt_", EquipmentType::Boots},
    {"spec_", EquipmentType::Special},
}};

bool StartsWith(const std::string& kind, std::string_view prefix) { return std::string_view(kind).starts_with(prefix); }

}  // namespace

// Sorted by name, so positions here do not match those in Prefixes.
const std::vector<std::string> Equipment::EquipmentTypeList = {"accessory", "armor",   "boots", "gloves",
                                                               "helmet",    "special", "weapon"};

// A saved item keeps its number and lifts the counter to at least that; a new one takes the next.
// After loading 7 and 3 the counter is 7 and the next new item gets 8. Saved items should be
// loaded before new ones are made, or a new item could get a number that a saved one already has.
Equipment::Equipment(std::optional<std::int32_t> savedIndex) {
    if (savedIndex) {
        _itemIndex = *savedIndex;
        globalIndex = std::max(globalIndex, *savedIndex);
    } else {
        _itemIndex = ++globalIndex;
    }
}

// Throws for a kind without a known prefix; test with IsValid first when the text may be bad.
EquipmentType Equipment::GetType(const std::string& kind) {
    for (const auto& [prefix, type] : Prefixes)
        if (StartsWith(kind, prefix)) return type;
    throw std::invalid_argument("Unknown equipment type: " + kind);
}

bool Equipment::IsValid(const std::string& kind) {
    if (kind.empty()) return false;
    return std::any_of(Prefixes.begin(), Prefixes.end(),
                       [&](const auto& entry) { return StartsWith(kind, entry.first); });
}

bool Equipment::IsWeapon(const std::string& kind) { return StartsWith(kind, "wp_"); }
bool Equipment::IsGloves(const std::string& kind) { return StartsWith(kind, "gl_"); }
bool Equipment::IsAccessory(const std::string& kind) { return StartsWith(kind, "am_"); }
bool Equipment::IsHelmet(const std::string& kind) { return StartsWith(kind, "hl_"); }
bool Equipment::IsArmor(const std::string& kind) { return StartsWith(kind, "ar_"); }
bool Equipment::IsBoots(const std::string& kind) { return StartsWith(kind, "bt_"); }
bool Equipment::IsSpecialItem(const std::string& kind) { return StartsWith(kind, "spec_"); }

std::int32_t Equipment::GetFusionStatValue(std::int32_t base) const {
    if (Fusion <= 0) return base;
    // Single precision at every step, in this order, so that the rounding matches the shown values.
    const float bonus = static_cast<float>(base) * References::FUSION_BONUS_PERCENT * static_cast<float>(Fusion);
    // The bonus is rounded up, so even a small one adds a point: if the factor were 0.15, a base
    // of 10 at fusion 3 would gain 4.5, rounded to 5, and show 15.
    return base + static_cast<std::int32_t>(std::ceil(bonus));
}

// Without a configuration row every stat reads as 0 instead of failing.
std::int32_t Equipment::Heal() const { return EquipmentData ? GetFusionStatValue(EquipmentData->Health) : 0; }
std::int32_t Equipment::Armor() const { return EquipmentData ? GetFusionStatValue(EquipmentData->Defence) : 0; }
std::int32_t Equipment::Damage() const { return EquipmentData ? GetFusionStatValue(EquipmentData->DamagePhysical) : 0; }
std::int32_t Equipment::MagickDamage() const {
    return EquipmentData ? GetFusionStatValue(EquipmentData->DamageMagical) : 0;
}
// Critical values and action speed come straight from the row; fusion does not raise them.
float Equipment::CriticalChance() const { return EquipmentData ? EquipmentData->CriticalChance : 0.0f; }
float Equipment::CriticalDamage() const { return EquipmentData ? EquipmentData->CriticalDamage : 0.0f; }
std::int32_t Equipment::ActionSpeed() const { return EquipmentData ? EquipmentData->ActionSpeed : 0; }

// Call after any change of Type, Kind or Level, as the getters otherwise go on showing the former
// row. The constructor does not fetch it.
void Equipment::RefreshData() { EquipmentData = Conf::GetEquipment(Type, Kind, Level); }

// Takes a number of levels to add, while DowngradeEquipment takes the level to end at.
void Equipment::UpgradeEquipment(std::int32_t levels) {
    Level += levels;
    RefreshData();
}

void Equipment::DowngradeEquipment(std::int32_t newLevel) {
    if (newLevel <= 0) {
        Hollowgate::Hollowgate::ReportError(
            "Equipment", fmt::format("DowngradeEquipment: bad arg newLevel: '{0}', will fixed to 1", newLevel));
        // A level of 0 or below is reported and becomes 1, so the item stays usable and the call
        // goes on.
        newLevel = 1;
    }
    Level = newLevel;
    RefreshData();
}

}  // namespace Game
