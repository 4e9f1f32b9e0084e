/*
 * Handles the shop's loot boxes, from building their records to paying, opening and showing the
 * result. Each record joins a box's saved state from the shop store with its table row. A price
 * click or a finished advert leads to OpenLootBox, which takes the price if there is one, opens
 * the box in the store, gives the unpacked rewards, refreshes the card if the shop is still open
 * and picks a dialog by the box's type. The end of an ad time-out runs a similar refresh without
 * an opening.
 */
#include "game/app/AdsHelper.h"
#include "game/config/Conf.h"
#include "game/config/ShopRecords.h"
#include "game/config/VOCost.h"
#include "game/screens/shop/ShopMediator.h"
#include "game/state/UserEnv.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/UIHelper.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/Log.h"
#include "platform/core/StableSort.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Game {

namespace {

// Reads the whole table, so a duplicate kind is reported and not settled by whichever row comes
// first. A missing kind throws too, so the result is never null.
std::shared_ptr<VOShopLootBox> LootBoxRow(const std::string& kind) {
    std::shared_ptr<VOShopLootBox> found;
    for (const auto& row : Conf::ShopLootBoxes)
        if (row->Kind == kind) {
            if (found) throw std::logic_error("two loot boxes of kind '" + kind + "'");
            found = row;
        }
    if (!found) throw std::logic_error("no loot box of kind '" + kind + "'");
    return found;
}

// The level-1 row of a spell, which says the card's rarity.
TRarity SpellCardRarity(const std::string& kind) {
    std::shared_ptr<VOCombatPlayerSpell> found;
    for (const auto& spell : Conf::CombatPlayerSpells)
        if (spell->Kind == kind && spell->Level == 1) {
            if (found) throw std::logic_error("two level-1 rows of spell '" + kind + "'");
            found = spell;
        }
    if (!found) throw std::logic_error("no level-1 row of spell '" + kind + "'");
    return found->Rarity;
}

}  // namespace

std::vector<LootBoxData> ShopMediator::GetLootBoxDatasAll() {
    std::vector<LootBoxData> all;
    for (const char* group : ShopEnv::AllLootBoxesGroupKindArr) {
        auto part = GetLootBoxDatasByGroup(group);
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

std::vector<LootBoxData> ShopMediator::GetLootBoxDatasByGroup(const std::string& group) {
    // This can create or update the saved group as well as read it. With no saved group the list
    // stays empty.
    const auto [saved, _] = ShopEnv::Instance().CreateOrUpdateLootBoxesGroup(group);
    std::vector<LootBoxData> boxes;
    if (saved)
        for (const auto& box : saved->LootBoxes) boxes.push_back(GetLootBoxDataFromSave(box));
    return boxes;
}

LootBoxData ShopMediator::GetLootBoxDataFromSave(const std::shared_ptr<ShopLootBoxData>& box) {
    // The store gets the chance to end a time-out that has run out before the record is built from
    // the box.
    ShopEnv::Instance().TryFinishLootBoxAdsTimeout(*box, UserEnv::Instance().GetCurrentTimeSeconds());
    return {box, LootBoxRow(box->Kind)};
}

void ShopMediator::InitLootBox(LootBox& card) {
    // ClearLootBox removes the listeners by position: 0 is the advert, 1 the price, 2 the end of
    // the time-out. A new listener has to be added in both methods.
    Wiring<LootBox> wiring{platform::Handle<LootBox>(&card), {}};
    wiring.ids.push_back(
        card.LootBoxOpenForAdsClicked().Add([this](LootBox& box) { OnLootBoxOpenForAdsClicked(box); }));
    wiring.ids.push_back(
        card.LootBoxOpenForPriceClicked().Add([this](LootBox& box) { OnLootBoxOpenForPriceClicked(box); }));
    wiring.ids.push_back(
        card.LootBoxAdsTimeoutFinished().Add([this](LootBox& box) { OnLootBoxAdsTimeoutFinished(box); }));
    _lootBoxWiring.push_back(std::move(wiring));
}

void ShopMediator::ClearLootBox(LootBox& card) {
    for (auto it = _lootBoxWiring.begin(); it != _lootBoxWiring.end();) {
        if (it->card.TryGet() != &card) {
            ++it;
            continue;
        }
        card.LootBoxOpenForAdsClicked().Remove(it->ids[0]);
        card.LootBoxOpenForPriceClicked().Remove(it->ids[1]);
        card.LootBoxAdsTimeoutFinished().Remove(it->ids[2]);
        it = _lootBoxWiring.erase(it);
    }
}

std::pair<CostPtr, std::optional<std::int32_t>> ShopMediator::GetLootBoxOpenPrice(const VOShopLootBox& conf) {
    // The first price wins if the player can pay it. With OpenPrice1 at 1 and 3 owned, the result
    // is OpenPrice1 and 3; with none owned it is OpenPrice2 and no amount. The price returned may
    // be more than the player has, or null when the box has neither, so OpenLootBox checks it
    // again.
    auto& user = UserEnv::Instance();
    if (conf.OpenPrice1 && user.Resources().IsEnough(*conf.OpenPrice1))
        return {conf.OpenPrice1, user.GetCostCount(conf.OpenPrice1->Kind)};
    // Without a second price the first one stands, and the player is told what is missing.
    return {conf.OpenPrice2 ? conf.OpenPrice2 : conf.OpenPrice1, std::nullopt};
}

void ShopMediator::OpenLootBox(const std::shared_ptr<VOShopLootBox>& conf, ShopEnv::OpenLootBoxReason reason) {
    auto& user = UserEnv::Instance();
    // Shared by both ways of opening. It captures by reference, which holds because it runs before
    // OpenLootBox returns. An empty reward list is logged and the opening goes on.
    const auto open = [&conf, reason, &user] {
        const CostList rewards =
            ShopEnv::Instance().OpenLootBox(conf->Group, conf->Kind, reason, user.GetCurrentTimeSeconds());
        if (rewards.empty()) platform::Log::Error("OpenL..Box: empty rw, lb: '{}'", conf->Kind);
        return UnpackAndAddRewards(rewards, true, false);
    };
    CostList given;
    if (reason == ShopEnv::OpenLootBoxReason::Price) {
        // Worked out at the click and not taken from the card, because what the player owns may
        // have changed since the card was filled.
        const CostPtr price = GetLootBoxOpenPrice(*conf).first;
        if (!price) throw std::logic_error("loot box '" + conf->Kind + "' has no price");
        if (price->Count() <= 0) throw std::logic_error(fmt::format("bad prcnt: '{0}'", price->Count()));
        if (!user.Resources().IsEnough(*price)) {
            UIHelper::FlightText(Hollowgate::Lang::Instance().GetString("lb_not_enough_" + price->Kind));
            return;
        }
        given = PaidDelivery(*price, open);
    } else {
        given = open();
    }
    // After the shop has closed only this refresh is skipped; the rewards are still given and
    // shown. Data is updated before the card is assigned, because AssignLootBox is handed no
    // record.
    if (auto* dialog = OpenDialog()) {
        auto* card = dialog->FindLootBoxCard(conf->Kind);
        UpdateDialogDataLootBox(conf->Kind);
        dialog->AssignLootBox(*card);
    }
    auto& canvas = CanvasManager::Instance();
    switch (conf->LootBoxType) {
        case VOShopLootBoxType::Default:
        case VOShopLootBoxType::GoldCoin: canvas.ShowShopOpenChestDialog(*conf, given); return;
        case VOShopLootBoxType::SpellCard: {
            std::vector<std::pair<CostPtr, TRarity>> cards;
            // Every reward of such a box must be a spell with a level-1 row, or SpellCardRarity
            // throws.
            for (const auto& card : given) cards.emplace_back(card, SpellCardRarity(card->Kind));
            // Higher rarity comes first, and the stable sort keeps equal ones in the order drawn:
            // rarities 1, 3, 1 are shown as 3, 1, 1. The rewards are already given, so only the
            // display changes.
            platform::StableSort(cards, [](const auto& a, const auto& b) { return a.second > b.second; });
            CostList ordered;
            for (const auto& [card, _] : cards) ordered.push_back(card);
            canvas.ShowYouReceivedDialog(ordered);
            return;
        }
        case VOShopLootBoxType::HeroCard: canvas.ShowYouReceivedDialog(given); return;
        default: break;
    }
    throw std::logic_error(fmt::format("unexpected type: '{0}'", static_cast<std::int32_t>(conf->LootBoxType)));
}

void ShopMediator::UpdateDialogDataLootBox(const std::string& kind) {
    // Replaces the record in the dialog's Data but leaves the card alone, so callers follow with
    // AssignLootBox. A kind absent from the record or the store changes nothing.
    auto* dialog = OpenDialog();
    if (dialog == nullptr) return;
    auto& boxes = dialog->Data.LootBoxes;
    const auto found =
        std::find_if(boxes.begin(), boxes.end(), [&kind](const LootBoxData& box) { return box.Kind() == kind; });
    if (found == boxes.end()) return;
    if (auto saved = ShopEnv::Instance().FindLootBox(kind)) *found = GetLootBoxDataFromSave(saved);
}

void ShopMediator::OnLootBoxOpenForAdsClicked(LootBox& card) {
    if (!card.Data) return;
    if (card.Data->AdsTimeoutEndTime()) {
        CanvasManager::Instance().ShowAlert("", Hollowgate::Lang::Instance().GetString("sh_lb_ads_timeout_alert"));
        return;
    }
    const auto conf = card.Data->Conf;
    // The callback holds the mediator and the table row but not the card, so the box can still be
    // opened if the shop closes during the advert.
    const auto self = std::static_pointer_cast<ShopMediator>(Dialog->Mediator);
    AdsHelper::ShowRewardedVideo(
        [self, conf] {
            // A second advert started by a quick second tap finds the time-out running and opens nothing.
            const auto box = ShopEnv::Instance().FindLootBox(conf->Kind);
            if (box && box->OpenForAdsTimeoutEndTime &&
                UserEnv::Instance().GetCurrentTimeSeconds() < *box->OpenForAdsTimeoutEndTime)
                return;
            self->OpenLootBox(conf, ShopEnv::OpenLootBoxReason::Ads);
        },
        "ShopDialog_LootBox_" + conf->Kind);
}

void ShopMediator::OnLootBoxOpenForPriceClicked(LootBox& card) {
    if (card.Data) OpenLootBox(card.Data->Conf, ShopEnv::OpenLootBoxReason::Price);
}

void ShopMediator::OnLootBoxAdsTimeoutFinished(LootBox& card) {
    auto* dialog = OpenDialog();
    if (dialog == nullptr) return;
    // Rebuilding the record lets the store finish the time-out before either card is assigned.
    UpdateDialogDataLootBox(card.m_Kind);
    // The card in a chest's info dialog follows the shop's card of the same box.
    auto* shopCard = dialog->FindLootBoxCard(card.m_Kind);
    dialog->AssignLootBox(*shopCard);
    if (shopCard != &card && shopCard->Data) card.Assign(*shopCard->Data);
}

}  // namespace Game
