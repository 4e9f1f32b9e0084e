/*
 * Fills the castle shop's page and carries out its gifts and purchases, apart from the loot boxes.
 * Opening wires the cards, builds one record from the tables and the shop store, and scrolls to
 * the section the search text picks. A click pays through PaidDelivery or shows an advert, then
 * UnpackAndAddRewards turns packed rewards into concrete ones and gives them, and a dialog shows
 * what was received. The store is the shared state, and building the record can write to it as
 * well as read it.
 */
#include "game/screens/shop/ShopMediator.h"

#include "game/app/AdsHelper.h"
#include "game/config/Conf.h"
#include "game/config/ConfUtils.h"
#include "game/config/RequirementChecker.h"
#include "game/config/ShopRecords.h"
#include "game/config/VOCost.h"
#include "game/state/UserEnv.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Game {

namespace {

// Seconds before a new set of gifts falls due: 18000 / 3600 = 5 hours.
constexpr double AdsBonusesPeriodSeconds = 18000;

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// UnpackAndAddRewards starts its exclude list from these, so DrawSpellCards picks one of them only
// when no other candidate remains.
CostList NonUpgradableSpells() {
    CostList spells;
    for (const auto& [kind, count] : Conf::GetNonUpgradableCombatPlayerSpells())
        spells.push_back(std::make_shared<VOCost>(kind, count));
    return spells;
}

void Append(CostList& result, CostList& exclude, const CostList& prizes) {
    for (const auto& prize : prizes) {
        result.push_back(prize);
        exclude.push_back(prize);
    }
}

bool Excluded(const std::string& kind, const CostList& exclude) {
    return std::any_of(exclude.begin(), exclude.end(),
                       [&kind](const CostPtr& cost) { return cost && cost->Kind == kind; });
}

// Spell cards: level-1 player spells of the rarity the kind names ("card_random_rare"; none names every
// rarity), one card a unit of count, none repeated while others remain.
CostList DrawSpellCards(const std::string& kind, std::int32_t count, CostList& exclude, int iteration) {
    // The prefix "card_random_" is 12 characters, so "card_random_rare" leaves "rare", while the
    // bare "card_random" of 11 leaves an empty text and lets every rarity in.
    const std::string rest = kind.size() > 12 ? kind.substr(12) : std::string();
    std::vector<std::string> pool;
    for (const auto& spell : Conf::CombatPlayerSpells)
        if (spell->Level == 1 && (rest.empty() || spell->Rarity == CSV::GetRarityFromString(rest)) &&
            std::find(pool.begin(), pool.end(), spell->Kind) == pool.end())
            pool.push_back(spell->Kind);
    // A rarity without a level-1 spell is a fault in the tables. Throwing here comes before
    // anything is given, so a paid delivery can still return the price.
    if (pool.empty()) throw std::invalid_argument("Cant find random card for " + kind);
    CostList cards;
    for (std::int32_t i = 0; i < count; ++i) {
        std::vector<std::string> kept;
        for (const auto& candidate : pool)
            if (!Excluded(candidate, exclude)) kept.push_back(candidate);
        // Once every candidate is excluded the draw uses the full pool again. With a pool of two
        // spells, neither excluded at first, and a count of 3, the first two cards differ and the
        // third repeats one of them.
        if (kept.empty()) {
            platform::Log::Warning("onEmptyList, iteration: {}, {}", iteration, kind);
            kept = pool;
        }
        auto card = std::make_shared<VOCost>(kept[static_cast<std::size_t>(ConfUtils::RandomIndex(kept))], 1);
        cards.push_back(card);
        exclude.push_back(card);
    }
    return cards;
}

const Hollowgate::Lang& L() { return Hollowgate::Lang::Instance(); }

void NotEnough(const std::string& kind) { UIHelper::FlightText(L().GetString("lb_not_enough_" + kind)); }

}  // namespace

// ---- The shop's skeleton ----

ShopDialog* ShopMediator::OpenDialog() const {
    auto* dialog = Dialog.TryGet();
    return dialog != nullptr && !dialog->IsClosed ? dialog : nullptr;
}

// The id of each listener is kept so that OnRemove can detach it: the callbacks hold a bare this
// and must not outlive the mediator.
void ShopMediator::OnInit(ShopDialog& dialog) {
    for (auto* pack : dialog.GoldPacks())
        if (auto* button = pack->BuyButton()) {
            // The callback keeps a handle and not the pointer, and does nothing if the card is
            // gone by the time of the click.
            platform::Handle<GoldPack> card(pack);
            _goldPackListeners.emplace_back(platform::Handle<UIButton>(button), button->Clicked().Add([this, card] {
                if (auto* live = card.TryGet()) OnGoldPackBuyClick(*live);
            }));
        }
    for (auto* card : dialog.LootBoxes()) InitLootBox(*card);
    for (auto* card : dialog.ChestOffers()) InitOffer(*card);
    if (auto* row = dialog.AdsBonuses()) {
        _itemClicked = row->ItemShowAdsClicked().Add(
            [this](AdsBonuses& bonuses, AdsBonus& slot) { OnAdsBonusesItemShowAdsClicked(bonuses, slot); });
        _newItems =
            row->NewItemsTimeStarted().Add([this](AdsBonuses& bonuses) { OnAdsBonusesNewItemsTimeStarted(bonuses); });
    }
}

void ShopMediator::OnShow() {
    Assign();
    if (auto* dialog = Dialog.TryGet()) dialog->ScrollToSection(GetSectionType(_search));
}

void ShopMediator::OnRemove() {
    for (auto& [button, id] : _goldPackListeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _goldPackListeners.clear();
    // Iterates over a copy, because ClearLootBox erases from the member list while the loop runs;
    // the offers below need the same. The offer list can also hold a card wired for the info
    // dialog.
    for (const auto& wiring : std::vector(_lootBoxWiring))
        if (auto* card = wiring.card.TryGet()) ClearLootBox(*card);
    for (const auto& wiring : std::vector(_offerWiring))
        if (auto* card = wiring.card.TryGet()) ClearOffer(*card);
    if (auto* dialog = Dialog.TryGet())
        if (auto* row = dialog->AdsBonuses()) {
            row->ItemShowAdsClicked().Remove(_itemClicked);
            row->NewItemsTimeStarted().Remove(_newItems);
        }
}

void ShopMediator::Assign() {
    if (auto* dialog = Dialog.TryGet()) dialog->Assign(GetDialogData());
}

ShopDialogData ShopMediator::GetDialogData() {
    ShopDialogData data;
    data.GoldPacks = GetGoldPacksData();
    data.AdsBonuses = GetAdsBonusesData();
    data.LootBoxes = GetLootBoxDatasAll();
    data.ChestOffers = GetChestOfferDatas();
    return data;
}

ShopSectionType ShopMediator::GetSectionType(const std::optional<std::string>& search) {
    if (!search) return ShopSectionType::None;
    if (*search == "gold_coin") return ShopSectionType::GoldPacks;
    if (*search == "ads") return ShopSectionType::Ads;
    if (*search == "chests") return ShopSectionType::Chests;
    return ShopSectionType::None;
}

// ---- Free gifts and gold packs ----

AdsBonusesData ShopMediator::GetAdsBonusesData() {
    // Reads the gifts and, when a new set is due, replaces the old one first, so a call can change
    // the store. HasNewAdsBonuses answers whether a set is due without that effect.
    auto& shop = ShopEnv::Instance();
    const double now = UserEnv::Instance().GetCurrentTimeSeconds();
    std::shared_ptr<VOShopItem> item;
    for (const auto& row : Conf::ShopItems)
        if (row->Kind() == "sh_ads_bonuses") {
            if (item) throw std::logic_error("two shop items of kind 'sh_ads_bonuses'");
            item = row;
        }
    if (!item) throw std::logic_error("no shop item of kind 'sh_ads_bonuses'");
    // With no start time saved, 0 makes the first call generate a set at once. A set generated at
    // 100000 makes the next one due at 118000: a call at 117999 keeps the set, one at 118000
    // replaces it.
    const double start = shop.AdsBonusesNewBonusesStartTime().value_or(0);
    const bool fresh = now >= start;
    if (fresh) shop.GenerateAdsBonuses(now + AdsBonusesPeriodSeconds, item->Rewards.value_or(CostList{}));
    AdsBonusesData data;
    data.Kind = item->Kind();
    const auto rewards = shop.AdsBonusesRewards();
    for (std::size_t s = 0; s < rewards.size(); ++s) {
        AdsBonusData slot;
        // Kinds count from 1 while the store's slots count from 0, so slot 0 is "sh_ads_bonus_1".
        // The click handler takes the slot from the gift's position in this list, so the order
        // must stay that of the store.
        slot.Kind = fmt::format("sh_ads_bonus_{0}", s + 1);
        slot.Reward = rewards[s];
        // True only in the build that generated the set; the next build within the period drops
        // the icon.
        slot.HasNewIcon = fresh;
        slot.IsAdViewed = shop.IsAdsBonusAdViewed(static_cast<std::int32_t>(s));
        data.Items.push_back(std::move(slot));
    }
    data.NewBonusesStartTime = shop.AdsBonusesNewBonusesStartTime();
    return data;
}

// A row without rewards makes no pack, and of several rewards only the first is used. The price
// may be missing; OnGoldPackBuyClick then ignores the click.
std::vector<GoldPackData> ShopMediator::GetGoldPacksData() {
    std::vector<GoldPackData> packs;
    for (const auto& row : Conf::ShopItems)
        if (StartsWith(row->Kind(), "sh_building_resource_") && row->Rewards && !row->Rewards->empty())
            packs.push_back({row->Kind(), row->Rewards->front(), row->Price});
    return packs;
}

void ShopMediator::OnAdsBonusesItemShowAdsClicked(AdsBonuses& row, AdsBonus& slotView) {
    if (!row.Data) return;
    const auto& items = row.Data->Items;
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&slotView](const AdsBonusData& item) { return item.Kind == slotView.Data.Kind; });
    if (found == items.end()) throw std::logic_error("no gift of kind '" + slotView.Data.Kind + "'");
    const auto slot = static_cast<std::int32_t>(found - items.begin());
    if (ShopEnv::Instance().IsAdsBonusAdViewed(slot))
        throw std::logic_error(fmt::format("Already viewed ads for bonus, slot: {0}", slot));
    const CostPtr reward = found->Reward;
    // The callback owns a share of the mediator, so it can still run if the shop closes during the
    // advert. OpenDialog then yields nothing, and only the refresh is skipped.
    const auto self = std::static_pointer_cast<ShopMediator>(Dialog->Mediator);
    AdsHelper::ShowRewardedVideo(
        [self, slot, reward] {
            auto& shop = ShopEnv::Instance();
            // Two adverts started by a quick second tap pay the gift once.
            if (shop.IsAdsBonusAdViewed(slot)) return;
            shop.SetAdsBonusAdViewed(slot);
            const CostList given = UnpackAndAddRewards(reward, true, false);
            if (auto* dialog = self->OpenDialog()) {
                dialog->Data.AdsBonuses = GetAdsBonusesData();
                dialog->AssignAdsBonuses();
            }
            CanvasManager::Instance().ShowYouReceivedDialog(given);
        },
        fmt::format("ShopDialog_AdsBonus_{0}", slot + 1));
}

// Building the record is what generates the new set, provided the store's start time has been
// reached.
void ShopMediator::OnAdsBonusesNewItemsTimeStarted(AdsBonuses& /*row*/) {
    auto* dialog = OpenDialog();
    if (dialog == nullptr) return;
    dialog->Data.AdsBonuses = GetAdsBonusesData();
    dialog->AssignAdsBonuses();
}

// A pack can be bought any number of times, so no purchase is marked in the store and the section
// is not refreshed.
void ShopMediator::OnGoldPackBuyClick(GoldPack& card) {
    if (!card.Data || !card.Data->Price) return;
    const auto& pack = *card.Data;
    auto& user = UserEnv::Instance();
    if (!user.Resources().IsEnough(*pack.Price)) {
        NotEnough(pack.Price->Kind);
        return;
    }
    const CostPtr reward = pack.Reward;
    const CostList given = PaidDelivery(*pack.Price, [reward] { return UnpackAndAddRewards(reward, false, false); });
    CanvasManager::Instance().ShowYouReceivedDialog(given);
}

// Seconds until the next set: 18000 right after a generation, zero or less once it is due, and no
// value when no start time is saved.
std::optional<double> ShopMediator::CalcRemainingTimeForNewAdsBonuses() {
    const auto start = ShopEnv::Instance().AdsBonusesNewBonusesStartTime();
    if (!start) return std::nullopt;
    return *start - UserEnv::Instance().GetCurrentTimeSeconds();
}

bool ShopMediator::HasNewAdsBonuses() {
    const auto remaining = CalcRemainingTimeForNewAdsBonuses();
    return remaining && *remaining <= 0;
}

// ---- Chest offers ----

std::vector<OfferData> ShopMediator::GetChestOfferDatas() const {
    const auto& bought = ShopEnv::Instance().PurchasedChests();
    return GetOfferDatas("sh_chest_", &bought);
}

std::vector<OfferData> ShopMediator::GetOfferDatas(const std::string& kindPrefix,
                                                   const std::vector<std::string>* excludedKinds) {
    std::vector<OfferData> offers;
    for (const auto& row : Conf::ShopItems) {
        if (!StartsWith(row->Kind(), kindPrefix) || row->Hidden || !IsOkStartAndStopReq(*row)) continue;
        if (excludedKinds != nullptr &&
            std::find(excludedKinds->begin(), excludedKinds->end(), row->Kind()) != excludedKinds->end())
            continue;
        offers.push_back({row});
    }
    return offers;
}

// An offer runs from when its start requirement is met until its stop requirement is met. A
// missing start counts as already started, and a missing stop as never reached.
bool ShopMediator::IsOkStartAndStopReq(const VOShopItem& item) {
    return (!item.StartRequirement || RequirementChecker::CheckRequirement(item.StartRequirement.get())) &&
           (!item.StopRequirement || !RequirementChecker::CheckRequirement(item.StopRequirement.get()));
}

// Serves the shop's own cards and, through OnOfferInfoClicked, the card in the info dialog.
// ClearOffer relies on the order of the ids: 0 for the price, 1 for the info button.
void ShopMediator::InitOffer(Offer& card) {
    Wiring<Offer> wiring{platform::Handle<Offer>(&card), {}};
    wiring.ids.push_back(card.OpenForPriceClicked().Add([this](Offer& offer) { OnOfferOpenForPriceClicked(offer); }));
    wiring.ids.push_back(card.InfoClicked().Add([this](Offer& offer) { OnOfferInfoClicked(offer); }));
    _offerWiring.push_back(std::move(wiring));
}

void ShopMediator::ClearOffer(Offer& card) {
    for (auto it = _offerWiring.begin(); it != _offerWiring.end();) {
        if (it->card.TryGet() != &card) {
            ++it;
            continue;
        }
        card.OpenForPriceClicked().Remove(it->ids[0]);
        card.InfoClicked().Remove(it->ids[1]);
        it = _offerWiring.erase(it);
    }
}

void ShopMediator::OnOfferOpenForPriceClicked(Offer& card) {
    if (!card.Data) return;
    const auto conf = card.Data->Conf;
    const std::string kind = conf->Kind();
    if (!StartsWith(kind, "sh_chest_")) throw std::logic_error("unexpected itemKind: '" + kind + "'");
    auto& shop = ShopEnv::Instance();
    const auto& bought = shop.PurchasedChests();
    // A one-time offer sells once, even from a card that is still on screen.
    if (std::find(bought.begin(), bought.end(), kind) != bought.end()) {
        platform::Log::Warning("offer already bought, '{}'", kind);
        card.Assign(*card.Data);
        return;
    }
    auto& user = UserEnv::Instance();
    if (!conf->Price || !user.Resources().IsEnough(*conf->Price)) {
        if (conf->Price) NotEnough(conf->Price->Kind);
        return;
    }
    // The chest is marked as bought only after its rewards are unpacked and given. If unpacking
    // throws, the price goes back and the offer can still be bought.
    const CostList given = PaidDelivery(*conf->Price, [&] {
        CostList unpacked = UnpackAndAddRewards(conf->Rewards.value_or(CostList{}), true, false);
        shop.PurchaseChest(kind);
        return unpacked;
    });
    if (auto* dialog = OpenDialog()) {
        dialog->Data.ChestOffers = GetChestOfferDatas();
        dialog->AssignChestOffers();
    }
    // The card the player bought from, in the info dialog as well, loses its price button.
    card.Assign(*card.Data);
    CanvasManager::Instance().ShowYouReceivedDialog(given);
}

void ShopMediator::OnOfferInfoClicked(Offer& card) {
    if (!card.Data) return;
    const auto self = std::static_pointer_cast<ShopMediator>(Dialog->Mediator);
    CanvasManager::Instance().ShowShopInfoOffersDialog(
        *card.Data, [self](Offer& offer) { self->InitOffer(offer); },
        [self](Offer& offer) { self->ClearOffer(offer); });
}

// ---- Unpacking ----

CostList ShopMediator::PaidDelivery(const VOCost& price, const std::function<CostList()>& deliver) {
    // The caller must first check that the player can pay, as this takes the price without asking.
    // The exception travels on after the price is returned, so a failed delivery never reaches the
    // caller's received dialog.
    auto& user = UserEnv::Instance();
    user.ChangeCost(price, true);
    try {
        return deliver();
    } catch (...) {
        // A delivery that cannot be made (a fault in the tables) keeps nothing of what was paid for it.
        user.ChangeCost(price, false);
        throw;
    }
}

// Works through the rewards in order with one shared exclude list, so a later random draw avoids
// what an earlier one produced. A plain reward followed by "card_random_rare" with a count of 2
// comes out as three entries: the plain one and two cards of count 1.
CostList ShopMediator::UnpackAndAddRewards(const CostList& rewards, bool analyzeUser, bool onlyUnpacking) {
    CostList result;
    CostList exclude = NonUpgradableSpells();
    int iteration = -1;
    for (const auto& reward : rewards) {
        // Counted before the null check, so the number in the warnings is the reward's position in
        // the list.
        ++iteration;
        if (!reward) continue;
        const std::string& kind = reward->Kind;
        if (StartsWith(kind, VOCost::equip_random)) {
            for (int i = 0; i < reward->Count(); ++i) {
                const auto [_, prizes] =
                    Conf::GetRandomPrize(std::make_shared<VORangeCost>(kind, 1, 1), &exclude, nullptr, false);
                Append(result, exclude, prizes);
            }
        } else if (StartsWith(kind, "hero_card_random")) {
            const auto packed = std::make_shared<VORangeCost>(kind, reward->Count(), reward->Count());
            // When every candidate is excluded a repeat is better than nothing.
            const Conf::CostListFactory onEmpty = [iteration, kind, packed, analyzeUser] {
                platform::Log::Warning("onEmptyList, iteration: {}, {}", iteration, kind);
                // Only the spells that cannot be upgraded stay excluded here, so cards already
                // drawn in this delivery may come again.
                const CostList spells = NonUpgradableSpells();
                return Conf::GetRandomPrize(packed, &spells, nullptr, analyzeUser).second;
            };
            Append(result, exclude, Conf::GetRandomPrize(packed, &exclude, onEmpty, analyzeUser).second);
        } else if (StartsWith(kind, "card_random")) {
            // DrawSpellCards adds its cards to exclude itself, so they are only copied into the
            // result; Append would exclude them twice.
            const CostList cards = DrawSpellCards(kind, reward->Count(), exclude, iteration);
            result.insert(result.end(), cards.begin(), cards.end());
        } else {
            result.push_back(reward);
        }
    }
    // The loop only draws, and this single step gives. PaidDelivery depends on that order, since
    // it puts back the price but takes back no rewards.
    if (!onlyUnpacking) UserEnv::Instance().GiveRewards(ConfUtils::Random(), result);
    return result;
}

CostList ShopMediator::UnpackAndAddRewards(const CostPtr& reward, bool analyzeUser, bool onlyUnpacking) {
    return UnpackAndAddRewards(CostList{reward}, analyzeUser, onlyUnpacking);
}

}  // namespace Game
