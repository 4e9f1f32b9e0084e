#pragma once
// The saved forms of an owned item and of a roster hero, as the barracks document stores them. A hero's
// slots name the numbers of the items it wears.

#include <cstdint>
#include <optional>
#include <string>

namespace Game {

class Equipment;
class Hero;

class EquipmentSave {
public:
    std::int32_t index = 0;
    std::string kind;
    std::int32_t level = 0;
    std::int32_t fusion = 0;

    static EquipmentSave FromEquipment(const Equipment& item);

    template <typename Visitor>
    void VisitFields(Visitor& visit) {
        visit("index", index);
        visit("kind", kind);
        visit("level", level);
        visit("fusion", fusion);
    }
};

class HeroSave {
public:
    std::string kind;
    std::int32_t level = 1;
    std::optional<std::int32_t> helmetIndex;
    std::optional<std::int32_t> glovesIndex;
    std::optional<std::int32_t> armorIndex;
    std::optional<std::int32_t> weaponIndex;
    std::optional<std::int32_t> accessoryIndex;
    std::optional<std::int32_t> legsIndex;
    std::optional<std::int32_t> specialIndex;

    static HeroSave FromHero(const Hero& hero);

    template <typename Visitor>
    void VisitFields(Visitor& visit) {
        visit("kind", kind);
        visit("level", level);
        visit("helmetIndex", helmetIndex);
        visit("glovesIndex", glovesIndex);
        visit("armorIndex", armorIndex);
        visit("weaponIndex", weaponIndex);
        visit("accessoryIndex", accessoryIndex);
        visit("legsIndex", legsIndex);
        visit("specialIndex", specialIndex);
    }
};

}  // namespace Game
