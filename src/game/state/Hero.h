#pragma once
// A hero of the player's roster: its kind, its level with the configuration row of that level, the seven
// slots of the items it wears, and the special effects those items give. Items are owned by the barracks;
// a slot refers to one of them.

#include "game/combat/effects/EffectTypes.h"
#include "game/combat/effects/UnitEffects.h"
#include "game/config/EquipmentType.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class AbstractEffect;
class Equipment;
class VOHero;

class Hero {
public:
    using ItemPtr = std::shared_ptr<Equipment>;

    // Every walk over the worn items follows this order.
    static const std::array<EquipmentType, 7> allEquipmentTypes;

    std::string Kind;
    std::int32_t Level = 1;
    std::shared_ptr<VOHero> HeroData;

    const ItemPtr& Helmet() const { return _helmet; }
    const ItemPtr& Gloves() const { return _gloves; }
    const ItemPtr& Armor() const { return _armor; }
    const ItemPtr& Weapon() const { return _weapon; }
    const ItemPtr& Accessory() const { return _accessory; }
    const ItemPtr& Legs() const { return _legs; }
    const ItemPtr& Special() const { return _special; }

    // Boots read the legs slot; a value outside the enumeration is an argument-out-of-range error.
    const ItemPtr& GetEquipmentByType(EquipmentType type) const;
    // Puts the item into the slot of its own type. The caller rebuilds the special effects afterwards.
    void EquipItem(const ItemPtr& item, bool fromLoadContent);
    void RemoveItemByType(EquipmentType type);
    std::vector<ItemPtr> GetEquipments() const;
    std::vector<ItemPtr> GetAllEquipment() const { return GetEquipments(); }
    bool HaveEquipmentWithIndex(std::int32_t itemIndex) const;

    // Collects the specials of the worn items: their rows' specials, then the fusion specials their
    // fusion level has reached.
    void UpdateSpecialEffects();
    const std::vector<std::shared_ptr<AbstractEffect>>& SpecialEffectDescList() const { return _specialEffects; }
    // The worn specials summed per mechanic; the hero screens show them as bonus percentages.
    bool HasStatMechanicBonus(EffectMechanic mechanic) const { return m_EffectsController.HasEffectMechanic(mechanic); }
    float GetStatMechanicBonus(EffectMechanic mechanic) const { return m_EffectsController.GetMechanicValue(mechanic); }

    std::int32_t TotalEquipmentHealth() const;
    std::int32_t TotalEquipmentDamage() const;
    std::int32_t TotalEquipmentMagickDamage() const;
    std::int32_t TotalEquipmentArmor() const;
    std::int32_t TotalEquipmentActionSpeed() const;
    float TotalEquipmentCriticalChance() const;
    float TotalEquipmentCriticalDamage() const;

    // A copy wearing the same item objects, for previewing a change without touching the roster.
    std::shared_ptr<Hero> Clone() const;

private:
    ItemPtr& Slot(EquipmentType type);

    ItemPtr _helmet, _gloves, _armor, _weapon, _accessory, _legs, _special;
    std::vector<std::shared_ptr<AbstractEffect>> _specialEffects;
    UnitEffects m_EffectsController;
};

}  // namespace Game
