/*
 * Turns live items and heroes into their plain saved forms. A hero's save holds item numbers, not
 * items, so the items must be saved beside it under the same numbers.
 */
#include "game/state/HeroSave.h"

#include "game/state/Equipment.h"
#include "game/state/Hero.h"

namespace Game {
namespace {

// An empty slot gives no number, which ToJson writes as null; 0 would be an ordinary number.
std::optional<std::int32_t> IndexOf(const std::shared_ptr<Equipment>& item) {
    if (!item) return std::nullopt;
    return item->ItemIndex();
}

}  // namespace

EquipmentSave EquipmentSave::FromEquipment(const Equipment& item) {
    EquipmentSave save;
    save.index = item.ItemIndex();
    save.kind = item.Kind;
    save.level = item.Level;
    save.fusion = item.Fusion;
    return save;
}

HeroSave HeroSave::FromHero(const Hero& hero) {
    HeroSave save;
    save.kind = hero.Kind;
    save.level = hero.Level;
    save.helmetIndex = IndexOf(hero.Helmet());
    save.glovesIndex = IndexOf(hero.Gloves());
    save.armorIndex = IndexOf(hero.Armor());
    save.weaponIndex = IndexOf(hero.Weapon());
    save.accessoryIndex = IndexOf(hero.Accessory());
    save.legsIndex = IndexOf(hero.Legs());
    save.specialIndex = IndexOf(hero.Special());
    return save;
}

}  // namespace Game
