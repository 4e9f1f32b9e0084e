#pragma once
// An item of equipment the player owns: its number, kind, level and fusion level, and the configuration
// row of that kind and level. Its type follows from the prefix of its kind, and fusion scales its main
// stats.

#include "game/config/EquipmentType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class VOEquipment;

class Equipment {
public:
    // The type words of the random equipment prizes, in this order.
    static const std::vector<std::string> EquipmentTypeList;

    // With a saved number the item keeps it, and the counter rises to at least that number; without one
    // the item takes the next number.
    explicit Equipment(std::optional<std::int32_t> savedIndex = std::nullopt);

    std::int32_t ItemIndex() const { return _itemIndex; }
    EquipmentType Type = EquipmentType::Weapon;
    std::string Kind;
    std::int32_t Level = 1;
    std::int32_t Fusion = 0;
    std::shared_ptr<VOEquipment> EquipmentData;

    static std::int32_t GlobalIndex() { return globalIndex; }
    // A new game numbers its items from the start again.
    static void ResetGlobalIndexCount() { globalIndex = 0; }

    // "wp_" Weapon, "gl_" Gloves, "am_" Accessory, "hl_" Helmet, "ar_" Armor, "bt_" Boots, "spec_" Special.
    static EquipmentType GetType(const std::string& kind);
    // Whether the kind names an item rather than a resource.
    static bool IsValid(const std::string& kind);
    static bool IsWeapon(const std::string& kind);
    static bool IsGloves(const std::string& kind);
    static bool IsAccessory(const std::string& kind);
    static bool IsHelmet(const std::string& kind);
    static bool IsArmor(const std::string& kind);
    static bool IsBoots(const std::string& kind);
    static bool IsSpecialItem(const std::string& kind);
    // The types that random forging draws from: all but Special.
    static std::int32_t EquipmentTypeLength() { return 6; }

    // A stat raised by the fusion bonus for every fusion level, rounded up.
    std::int32_t GetFusionStatValue(std::int32_t base) const;
    std::int32_t Heal() const;
    std::int32_t Armor() const;
    std::int32_t Damage() const;
    std::int32_t MagickDamage() const;
    // Fusion leaves these as configured.
    float CriticalChance() const;
    float CriticalDamage() const;
    std::int32_t ActionSpeed() const;

    void UpgradeEquipment(std::int32_t levels);
    void DowngradeEquipment(std::int32_t newLevel);
    // Looks the configuration row up again for the current kind, type and level.
    void RefreshData();

private:
    static inline std::int32_t globalIndex = 0;
    std::int32_t _itemIndex;
};

}  // namespace Game
