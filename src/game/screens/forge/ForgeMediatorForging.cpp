// The forge's forging: the prices of each rarity for the chosen way of forging, choosing a rarity and a
// type, and buying the item.

#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/Conf.h"
#include "game/config/VOCost.h"
#include "game/screens/forge/ForgeDialog.h"
#include "game/screens/forge/ForgePanel.h"
#include "game/state/Equipment.h"
#include "game/state/UserEnv.h"

namespace Game {

namespace {

// Gives null when the table has no row for this pair or the row has no cost. The owned amount is
// read once, at this moment; ForgePanelButton later updates it in the same object when resources
// change.
std::shared_ptr<VOHaveCost> PriceOf(ForgingType forgingType, TRarity rarity) {
    const auto row = Conf::GetForging(forgingType, rarity);
    if (!row || !row->Cost) return nullptr;
    return std::make_shared<VOHaveCost>(*row->Cost, UserEnv::Instance().GetCostCount(row->Cost->Kind));
}

}  // namespace

// No type means a random item, Weapon has a price row of its own, and the other types share one.
// The switch has no default, so the throw is reached only by a value outside the listed types.
ForgingType ForgeMediator::GetForgingType() const {
    if (!_forgePanelType) return ForgingType::Random;
    switch (*_forgePanelType) {
        case EquipmentType::Weapon: return ForgingType::Weapon;
        case EquipmentType::Gloves:
        case EquipmentType::Accessory:
        case EquipmentType::Helmet:
        case EquipmentType::Armor:
        case EquipmentType::Boots:
        case EquipmentType::Special: return ForgingType::Specific;
    }
    throw ArgumentOutOfRangeError("_forgePanelType", "");
}

// An output is set to null where that rarity has no price, so callers must test each one before
// use.
void ForgeMediator::GetCosts(ForgingType forgingType, std::shared_ptr<VOHaveCost>& rare,
                             std::shared_ptr<VOHaveCost>& epic, std::shared_ptr<VOHaveCost>& legend,
                             std::shared_ptr<VOHaveCost>& ancient) {
    rare = PriceOf(forgingType, TRarity::Rare);
    epic = PriceOf(forgingType, TRarity::Epic);
    legend = PriceOf(forgingType, TRarity::Legend);
    ancient = PriceOf(forgingType, TRarity::Ancient);
}

void ForgeMediator::ChangeForgeRarity(TRarity rarity) {
    // This is only a request: the update that follows drops the rarity again if its price is
    // missing or can't be paid.
    _forgePanelRarity = rarity;
    UpdateForgePanelData();
}

void ForgeMediator::ChangeForgeType(std::optional<EquipmentType> type) {
    // Must be stored first, because GetForgingType reads it for the price check below. Going from
    // Gloves to Boots keeps the same prices, while going to Weapon looks up others and may cost
    // the player the chosen rarity.
    _forgePanelType = type;
    if (_forgePanelRarity) {
        const auto price = PriceOf(GetForgingType(), *_forgePanelRarity);
        if (!price || !price->IsHave()) _forgePanelRarity.reset();
    }
    UpdateForgePanelData();
}

void ForgeMediator::UpdateForgePanelData() {
    ForgePanelData data;
    GetCosts(GetForgingType(), data.RareCost, data.EpicCost, data.LegendCost, data.AncientCost);
    if (_forgePanelRarity) {
        std::shared_ptr<VOHaveCost> chosen;
        switch (*_forgePanelRarity) {
            case TRarity::Rare: chosen = data.RareCost; break;
            case TRarity::Epic: chosen = data.EpicCost; break;
            case TRarity::Legend: chosen = data.LegendCost; break;
            case TRarity::Ancient: chosen = data.AncientCost; break;
            // Common has no price slot in ForgePanelData, so choosing it ends in this error.
            default: throw ArgumentOutOfRangeError("rarity", "");
        }
        // Has to run before the rarity is copied into the data. The panel then never gets a rarity
        // that can't be paid for, and its forge button goes off when none is left.
        if (!chosen || !chosen->IsHave()) _forgePanelRarity.reset();
    }
    data.Type = _forgePanelType;
    data.Rarity = _forgePanelRarity;
    if (auto* panel = Dialog ? Dialog->ForgePanel.TryGet() : nullptr) panel->Assign(data);
}

void ForgeMediator::ForgeItem() {
    auto item = UserEnv->ForgeEquipment(GetForgingType(), _forgePanelType, _forgePanelRarity);
    ChangeForgeVisible(true);
    // Forging gives nothing back, so the refund list is empty. The single item is wrapped in a
    // list because fusing everything shows several through the same call.
    ShowResultDetailed(CostList{}, std::vector<std::shared_ptr<Equipment>>{item});
}

}  // namespace Game
