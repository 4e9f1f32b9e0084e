/*
 * Keeps a hero's seven item slots and works out what the worn items give. Slot maps an item type
 * to its member, and reading, equipping and removing go through it; GetEquipments gathers the
 * filled slots for the totals, the index search and the specials. The totals are summed afresh at
 * each call, whereas the specials are stored by UpdateSpecialEffects. A change of items therefore
 * shows in the totals at once, but in the specials and their mechanic bonuses after the next
 * UpdateSpecialEffects.
 */
#include "game/state/Hero.h"

#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/EquipmentRecords.h"
#include "game/state/Equipment.h"
#include "hollowgate/core/Hollowgate.h"

#include <fmt/format.h>

namespace Game {
namespace {

// Serves the error text in UpdateSpecialEffects. A value outside the enumeration gives "Unknown"
// instead of throwing as Slot does, so reporting an item does not itself fail here.
const char* TypeName(EquipmentType type) {
    switch (type) {
        case EquipmentType::Weapon: return "Weapon";
        case EquipmentType::Gloves: return "Gloves";
        case EquipmentType::Accessory: return "Accessory";
        case EquipmentType::Helmet: return "Helmet";
        case EquipmentType::Armor: return "Armor";
        case EquipmentType::Boots: return "Boots";
        case EquipmentType::Special: return "Special";
    }
    return "Unknown";
}

// The fusion specials an item's fusion level has reached: each level adds its own and keeps the lower.
void AppendFusionSpecials(const VOFusionSpecial& specials, std::int32_t fusion,
                          std::vector<std::shared_ptr<AbstractEffect>>& into) {
    // The table points at the record's shared pointers, so building it copies none of them. Index
    // 0 holds the specials of fusion level 1.
    const std::array<std::pair<const std::shared_ptr<EffectDesc>*, const std::shared_ptr<AbstractEffect>*>, 4> levels =
        {{
            {&specials.Special1Desc, &specials.Special1Effect},
            {&specials.Special2Desc, &specials.Special2Effect},
            {&specials.Special3Desc, &specials.Special3Effect},
            {&specials.Special4Desc, &specials.Special4Effect},
        }};
    // Fusion 2 passes for i = 0 and i = 1 and adds the first two specials; fusion 0 adds none, and
    // anything above 4 adds the same as 4. The descriptor decides whether a level has a special,
    // while the effect is what gets appended.
    for (std::int32_t i = 0; i < 4; ++i)
        if (*levels[i].first && fusion > i) into.push_back(*levels[i].second);
}

}  // namespace

// The order also fixes the sequence in which specials enter the effect list. A type left out here
// would be skipped by the totals, the specials and the index search, even with its slot filled.
const std::array<EquipmentType, 7> Hero::allEquipmentTypes = {
    EquipmentType::Accessory, EquipmentType::Armor,   EquipmentType::Boots,  EquipmentType::Gloves,
    EquipmentType::Helmet,    EquipmentType::Special, EquipmentType::Weapon,
};

// Returns a reference to the member itself, so callers can assign or reset the slot through it.
Hero::ItemPtr& Hero::Slot(EquipmentType type) {
    switch (type) {
        case EquipmentType::Helmet: return _helmet;
        case EquipmentType::Gloves: return _gloves;
        case EquipmentType::Armor: return _armor;
        case EquipmentType::Weapon: return _weapon;
        case EquipmentType::Accessory: return _accessory;
        case EquipmentType::Boots: return _legs;
        case EquipmentType::Special: return _special;
    }
    throw ArgumentOutOfRangeError("type", "");
}

// The cast lets the const read share Slot's mapping. Slot itself changes nothing, and the result
// goes back as a const reference.
const Hero::ItemPtr& Hero::GetEquipmentByType(EquipmentType type) const { return const_cast<Hero*>(this)->Slot(type); }

// A null item is reported and leaves all slots as they were; emptying one is the work of
// RemoveItemByType.
void Hero::EquipItem(const ItemPtr& item, bool fromLoadContent) {
    if (!item) {
        Hollowgate::Hollowgate::ReportError(
            "[Hero]", fmt::format("EquipItem == null, fromLoadContent={0}", fromLoadContent ? "True" : "False"));
        return;
    }
    // The item's Type must be set by now, since it picks the slot. An item already there is
    // replaced, and the hero's share in it is dropped.
    Slot(item->Type) = item;
}

// The case list lets through just the known types, so an unknown value is ignored here instead of
// reaching the throw in Slot. As after EquipItem, the stored specials stay as they were until
// rebuilt.
void Hero::RemoveItemByType(EquipmentType type) {
    switch (type) {
        case EquipmentType::Weapon:
        case EquipmentType::Gloves:
        case EquipmentType::Accessory:
        case EquipmentType::Helmet:
        case EquipmentType::Armor:
        case EquipmentType::Boots:
        case EquipmentType::Special: Slot(type).reset(); return;
    }
}

// Empty slots are left out, so callers use the pointers without a null check. The result is a new
// vector that shares the items.
std::vector<Hero::ItemPtr> Hero::GetEquipments() const {
    std::vector<ItemPtr> items;
    for (EquipmentType type : allEquipmentTypes)
        if (const auto& item = GetEquipmentByType(type)) items.push_back(item);
    return items;
}

bool Hero::HaveEquipmentWithIndex(std::int32_t itemIndex) const {
    for (const auto& item : GetEquipments())
        if (item->ItemIndex() == itemIndex) return true;
    return false;
}

// Rebuilds the list from nothing, so calling it twice does not double an effect.
void Hero::UpdateSpecialEffects() {
    _specialEffects.clear();
    for (const auto& item : GetEquipments()) {
        if (!item->EquipmentData) {
            Hollowgate::Hollowgate::ReportError(
                "[BarracksEnv]", fmt::format("item.EquipmentData == null at {0} {1}/{2}/{3}", TypeName(item->Type),
                                             item->Kind, item->Level, item->Fusion));
            // An item without its row adds no specials, but the rest are still collected; the
            // dereference below relies on this skip.
            continue;
        }
        const auto& row = *item->EquipmentData;
        for (const auto& effect : row.SpecialEffectArr()) _specialEffects.push_back(effect);
        if (row.FusionSpecial) AppendFusionSpecials(*row.FusionSpecial, item->Fusion, _specialEffects);
    }
    // HasStatMechanicBonus and GetStatMechanicBonus answer from the controller, so they reflect
    // the items worn at this call. With nothing worn the list is empty, and the calculation still
    // runs.
    EffectLists lists;
    lists.Set(EffectOrder::Base, _specialEffects);
    m_EffectsController.CalcUnitEffects(nullptr, &lists, nullptr);
}

// Each total starts at zero, which is also the result for a hero wearing nothing. Two items that
// heal 30 and 45 give 75.
std::int32_t Hero::TotalEquipmentHealth() const {
    std::int32_t total = 0;
    for (const auto& item : GetEquipments()) total += item->Heal();
    return total;
}

std::int32_t Hero::TotalEquipmentDamage() const {
    std::int32_t total = 0;
    for (const auto& item : GetEquipments()) total += item->Damage();
    return total;
}

std::int32_t Hero::TotalEquipmentMagickDamage() const {
    std::int32_t total = 0;
    for (const auto& item : GetEquipments()) total += item->MagickDamage();
    return total;
}

std::int32_t Hero::TotalEquipmentArmor() const {
    std::int32_t total = 0;
    for (const auto& item : GetEquipments()) total += item->Armor();
    return total;
}

std::int32_t Hero::TotalEquipmentActionSpeed() const {
    std::int32_t total = 0;
    for (const auto& item : GetEquipments()) total += item->ActionSpeed();
    return total;
}

float Hero::TotalEquipmentCriticalChance() const {
    float total = 0.0f;
    for (const auto& item : GetEquipments()) total += item->CriticalChance();
    return total;
}

float Hero::TotalEquipmentCriticalDamage() const {
    float total = 0.0f;
    for (const auto& item : GetEquipments()) total += item->CriticalDamage();
    return total;
}

// Equipping the copy leaves the source's slots alone, but a change made to a worn item or to
// HeroData shows in both heroes.
std::shared_ptr<Hero> Hero::Clone() const {
    auto copy = std::make_shared<Hero>();
    copy->Kind = Kind;
    copy->Level = Level;
    copy->HeroData = HeroData;
    copy->_helmet = _helmet;
    copy->_gloves = _gloves;
    copy->_armor = _armor;
    copy->_weapon = _weapon;
    copy->_accessory = _accessory;
    copy->_legs = _legs;
    copy->_special = _special;
    // The specials are computed anew, not copied, so the copy matches its slots even if the source
    // has not been rebuilt since its last change.
    copy->UpdateSpecialEffects();
    return copy;
}

}  // namespace Game
