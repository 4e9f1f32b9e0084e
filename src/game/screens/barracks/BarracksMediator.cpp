#include "game/screens/barracks/BarracksMediator.h"

#include "game/config/Conf.h"
#include "game/config/EquipmentRecords.h"
#include "game/state/Equipment.h"

namespace Game {

bool BarracksMediator::CanUseItem(const Equipment& item, const std::string& heroKind) {
    if (!item.EquipmentData) return false;
    const std::string& itemClass = item.EquipmentData->Class;
    return itemClass == "all" || itemClass == Conf::GetHeroClass(heroKind);
}

}  // namespace Game
