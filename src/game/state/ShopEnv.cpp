#include "game/state/ShopEnv.h"

#include "game/config/Conf.h"
#include "game/config/ConfUtils.h"
#include "game/config/EquipmentType.h"
#include "game/config/ShopRecords.h"
#include "game/state/DailyQuestsEnv.h"
#include "game/state/UserEnv.h"
#include "game/state/UserResourcesController.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Game {

const std::array<const char*, 4> ShopEnv::AllLootBoxesGroupKindArr = {
    HeroCardsLootBoxesGroupKind, AmmunitionLootBoxesGroupKind, GoldCoinsLootBoxesGroupKind,
    SpellCardsLootBoxesGroupKind};

namespace {

std::string OptionalText(const std::optional<double>& value) { return value ? fmt::format("{0}", *value) : "null"; }

std::shared_ptr<VOShopLootBox> LootBoxRow(const std::string& kind) {
    std::shared_ptr<VOShopLootBox> found;
    for (const auto& row : Conf::ShopLootBoxes) {
        if (!row || row->Kind != kind) continue;
        if (found) throw std::runtime_error("OpenLootBox: two loot-box rows of kind '" + kind + "'");
        found = row;
    }
    return found;
}

bool SameCost(const CostPtr& a, const CostPtr& b) { return a && b && a->Kind == b->Kind && a->Count() == b->Count(); }

void AddCount(CostList& total, const std::string& kind, std::int32_t count) {
    CostPtr entry;
    for (const auto& cost : total) {
        if (!cost || cost->Kind != kind) continue;
        // Several rewards of one kind (three packs of random hero cards) take the count on the first.
        if (entry) break;
        entry = cost;
    }
    if (!entry) throw std::runtime_error("OpenLootBox: no reward of kind '" + kind + "'");
    entry->SetCount(entry->Count() + count);
}

std::string UpToFirstUnderscore(const std::string& kind) {
    const auto at = kind.find('_');
    return at == std::string::npos ? kind : kind.substr(0, at);
}

std::vector<std::string> SplitKind(const std::string& kind) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = kind.find('_', start);
        parts.push_back(kind.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

void Append(CostList& into, const CostList& more) { into.insert(into.end(), more.begin(), more.end()); }

}  // namespace

double ShopEnv::Now() { return UserEnv::Instance().GetCurrentTimeSeconds(); }

// Store life ------------------------------------------------------------------------------------------------

void ShopEnv::OnAwake() {
    _saveLoaded = SaveLoadedChanged().Subscribe([this](bool loaded) {
        if (loaded) RestartAdsBonusesAvailabilityWatcher();
        else
            StopAdsBonusesAvailabilityWatcher();
    });
}

void ShopEnv::ReleaseInstance() {
    _saveLoaded.Reset();
    StopAdsBonusesAvailabilityWatcher();
    BaseStorageBehaviour::ReleaseInstance();
}

void ShopEnv::ResetContent() {
    adsBonuses = std::make_shared<ShopAdsBonusesData>();
    purchasedChests.clear();
    lootBoxesGroups.clear();
    dailyOffers.reset();
}

void ShopEnv::Normalize() {
    if (!adsBonuses) adsBonuses = std::make_shared<ShopAdsBonusesData>();
    std::erase(adsBonuses->Slots, nullptr);
    std::erase(lootBoxesGroups, nullptr);
    for (const auto& group : lootBoxesGroups) std::erase(group->LootBoxes, nullptr);
}

void ShopEnv::SaveContent(ShopSave& record) {
    Normalize();
    record.AdsBonuses = adsBonuses;
    record.PurchasedChests = purchasedChests;
    record.LootBoxesGroups = lootBoxesGroups;
    record.DailyOffers = dailyOffers;
}

void ShopEnv::LoadContent(ShopSave& record) {
    adsBonuses = record.AdsBonuses ? record.AdsBonuses : std::make_shared<ShopAdsBonusesData>();
    purchasedChests = record.PurchasedChests.value_or(std::vector<std::string>{});
    lootBoxesGroups = record.LootBoxesGroups.value_or(std::vector<GroupPtr>{});
    dailyOffers = record.DailyOffers;
    Normalize();
}

void ShopEnv::MigrateSave(ShopSave& record) {
    platform::Log::Info("[{0}/MigrateSave] Migration from content version {1} complete", DisplayText(),
                        record.ContentVersion);
}

void ShopEnv::Debug_ResetAll() {
    platform::Log::Warning("Debug_Reset..");
    ResetContent();
}

void ShopEnv::Cheat_ResetTimers() {
    if (!Hollowgate::Hollowgate::IsAdmin()) throw std::runtime_error("");
    for (const auto& group : lootBoxesGroups)
        for (const auto& box : group->LootBoxes) {
            platform::Log::Info("rst lb '{0}' (gr: '{1}'), val: {2}", box->Kind, group->GroupKind,
                                OptionalText(box->OpenForAdsTimeoutEndTime));
            box->OpenForAdsTimeoutEndTime.reset();
        }
    platform::Log::Info("rst ads bns, val: {0}", OptionalText(adsBonuses->NewBonusesStartTime));
    adsBonuses->NewBonusesStartTime.reset();
    if (dailyOffers) {
        const double now = Now();
        platform::Log::Info("rst dly offs, old val: {0}, new val: {1}", dailyOffers->CreatedTime, now);
        dailyOffers->CreatedTime = now;
    }
}

// Advert bonuses --------------------------------------------------------------------------------------------

CostList ShopEnv::AdsBonusesRewards() const {
    CostList rewards;
    for (const auto& slot : adsBonuses->Slots) {
        if (!slot || !slot->Reward) {
            platform::Log::Error("skip, null item");
            continue;
        }
        rewards.push_back(slot->Reward);
    }
    return rewards;
}

bool ShopEnv::IsAdsBonusesAvailable(double now) const {
    return !adsBonuses->NewBonusesStartTime || now >= *adsBonuses->NewBonusesStartTime;
}

void ShopEnv::GenerateAdsBonuses(double newBonusesStartTime, const CostList& allRewards) {
    const double now = Now();
    const auto old = adsBonuses;
    const bool becameAvailable = old->NewBonusesStartTime && now >= *old->NewBonusesStartTime;
    adsBonuses = std::make_shared<ShopAdsBonusesData>();
    adsBonuses->NewBonusesStartTime = newBonusesStartTime;

    CostList pool = allRewards;
    std::erase(pool, nullptr);
    // The same bonus is not offered twice in a row.
    for (const auto& slot : old->Slots)
        if (slot) std::erase_if(pool, [&](const CostPtr& reward) { return SameCost(reward, slot->Reward); });
    for (std::int32_t i = 0; i < FixedAdsBonusesCount; ++i) {
        if (pool.empty()) {
            platform::Log::Error("Gen...: stop, not enough possibleRewards, i: {0}", i);
            break;
        }
        const CostPtr reward = pool[static_cast<std::size_t>(ConfUtils::RandomIndex(pool))];
        auto slot = std::make_shared<ShopAdsBonusData>();
        slot->Reward = reward;
        adsBonuses->Slots.push_back(slot);
        std::erase_if(pool, [&](const CostPtr& other) { return other->Kind == reward->Kind; });
    }
    if (becameAvailable) AdsBonusesUpdated.Raise();
    RestartAdsBonusesAvailabilityWatcher();
}

void ShopEnv::SetAdsBonusAdViewed(std::int32_t slotIndex) {
    adsBonuses->Slots.at(static_cast<std::size_t>(slotIndex))->IsAdViewed = true;
    AdsBonusesUpdated.Raise();
    RestartAdsBonusesAvailabilityWatcher();
}

bool ShopEnv::IsAdsBonusAdViewed(std::int32_t slotIndex) const {
    return adsBonuses->Slots.at(static_cast<std::size_t>(slotIndex))->IsAdViewed;
}

void ShopEnv::NotifyAdsBonusesUpdated() {
    AdsBonusesUpdated.Raise();
    RestartAdsBonusesAvailabilityWatcher();
}

std::int32_t ShopEnv::GetAdsBonusesCount() const {
    const double now = Now();
    std::int32_t count = 0;
    if (IsAdsBonusesAvailable(now)) {
        count = FixedAdsBonusesCount;
    } else {
        for (const auto& slot : adsBonuses->Slots)
            if (slot && !slot->IsAdViewed) ++count;
    }
    for (const auto& group : lootBoxesGroups)
        for (const auto& box : group->LootBoxes) {
            const auto row = LootBoxRow(box->Kind);
            if (row && row->OpenAdsEnabled && (!box->OpenForAdsTimeoutEndTime || now >= *box->OpenForAdsTimeoutEndTime))
                ++count;
        }
    return count;
}

std::optional<double> ShopEnv::GetNearestAdsBonusAvailabilityTime(double now, bool includeElapsed) const {
    std::optional<double> result;
    const auto offer = [&](std::optional<double> candidate) {
        if (!candidate) return;
        if (!includeElapsed && *candidate <= now) return;
        if (!result || *candidate < *result) result = candidate;
    };
    if (adsBonuses->NewBonusesStartTime) offer(adsBonuses->NewBonusesStartTime);
    else if (includeElapsed)
        offer(now);
    for (const auto& group : lootBoxesGroups)
        for (const auto& box : group->LootBoxes) {
            const auto row = LootBoxRow(box->Kind);
            if (row && row->OpenAdsEnabled) offer(box->OpenForAdsTimeoutEndTime);
        }
    return result;
}

void ShopEnv::RestartAdsBonusesAvailabilityWatcher() {
    StopAdsBonusesAvailabilityWatcher();
    adsBonusesAvailabilityCts.emplace();
    WatchAdsBonusesAvailabilityAsync(adsBonusesAvailabilityCts->Token()).Forget();
}

void ShopEnv::StopAdsBonusesAvailabilityWatcher() {
    if (!adsBonusesAvailabilityCts) return;
    auto cts = std::move(*adsBonusesAvailabilityCts);
    adsBonusesAvailabilityCts.reset();
    cts.Cancel();
    cts.Dispose();
}

platform::Task<void> ShopEnv::WatchAdsBonusesAvailabilityAsync(platform::CancellationToken token) {
    bool includeElapsed = true;
    while (!token.IsCancellationRequested()) {
        const double now = Now();
        const auto next = GetNearestAdsBonusAvailabilityTime(now, includeElapsed);
        if (!next) co_return;
        if (*next - now > 0) {
            try {
                co_await platform::Delay(*next - now + AdsBonusesAvailabilityNotifyDelaySeconds,
                                         platform::TimeKind::Unscaled, token);
            } catch (const platform::OperationCanceled&) {
                co_return;
            }
        }
        if (token.IsCancellationRequested()) co_return;
        AdsBonusesUpdated.Raise();
        includeElapsed = false;
    }
}

// Loot boxes ------------------------------------------------------------------------------------------------

std::pair<ShopEnv::GroupPtr, bool> ShopEnv::CreateOrUpdateLootBoxesGroup(const std::string& groupKind) {
    const double now = Now();
    bool changed = false;
    GroupPtr group;
    for (const auto& candidate : lootBoxesGroups) {
        if (candidate->GroupKind != groupKind) continue;
        if (group) throw std::runtime_error("CreateOrUpdateLootBoxesGroup: two groups of kind '" + groupKind + "'");
        group = candidate;
    }
    if (!group) {
        group = std::make_shared<ShopLootBoxesGroupData>();
        group->GroupKind = groupKind;
        lootBoxesGroups.push_back(group);
        changed = true;
    }
    std::vector<std::string> configured;
    for (const auto& row : Conf::ShopLootBoxes) {
        if (!row || row->Group != groupKind) continue;
        configured.push_back(row->Kind);
        const bool known = std::any_of(group->LootBoxes.begin(), group->LootBoxes.end(),
                                       [&](const BoxPtr& box) { return box->Kind == row->Kind; });
        if (known) continue;
        auto box = std::make_shared<ShopLootBoxData>();
        box->Kind = row->Kind;
        if (row->OpenAdsInitTimeout) box->OpenForAdsTimeoutEndTime = now + *row->OpenAdsInitTimeout;
        group->LootBoxes.push_back(box);
        changed = true;
    }
    const auto removed = std::erase_if(group->LootBoxes, [&](const BoxPtr& box) {
        return std::find(configured.begin(), configured.end(), box->Kind) == configured.end();
    });
    if (removed > 0) changed = true;
    if (changed) RestartAdsBonusesAvailabilityWatcher();
    return {group, changed};
}

ShopEnv::BoxPtr ShopEnv::FindLootBox(const std::string& kind) const {
    for (const auto& group : lootBoxesGroups)
        for (const auto& box : group->LootBoxes)
            if (box->Kind == kind) return box;
    return nullptr;
}

bool ShopEnv::TryFinishLootBoxAdsTimeout(ShopLootBoxData& box, double now) {
    if (!box.OpenForAdsTimeoutEndTime || *box.OpenForAdsTimeoutEndTime - now > 0) return false;
    box.OpenForAdsTimeoutEndTime.reset();
    return true;
}

bool ShopEnv::IsLootBoxFirstOpeningEver(std::int32_t openCounter, std::int32_t fullOpenCounter) {
    return openCounter == 0 && fullOpenCounter == 0;
}

bool ShopEnv::IsWillLootBoxInitReward(std::int32_t openCounter, std::int32_t fullOpenCounter, const VOShopLootBox& conf,
                                      CostPtr& initReward) {
    initReward = IsLootBoxFirstOpeningEver(openCounter, fullOpenCounter) ? conf.InitReward : nullptr;
    return initReward != nullptr;
}

CostList ShopEnv::OpenLootBox(const std::string& groupKind, const std::string& boxKind, OpenLootBoxReason reason,
                              double now) {
    const auto conf = LootBoxRow(boxKind);
    if (!conf) throw std::runtime_error("OpenLootBox: no loot-box row of kind '" + boxKind + "'");
    GroupPtr group;
    for (const auto& candidate : lootBoxesGroups) {
        if (candidate->GroupKind != groupKind) continue;
        if (group) throw std::runtime_error("OpenLootBox: two groups of kind '" + groupKind + "'");
        group = candidate;
    }
    if (!group) throw std::runtime_error("OpenLootBox: no group of kind '" + groupKind + "'");
    BoxPtr box;
    for (const auto& candidate : group->LootBoxes) {
        if (candidate->Kind != boxKind) continue;
        if (box) throw std::runtime_error("OpenLootBox: two boxes of kind '" + boxKind + "'");
        box = candidate;
    }
    if (!box) throw std::runtime_error("OpenLootBox: no box of kind '" + boxKind + "' in '" + groupKind + "'");

    if (reason == OpenLootBoxReason::Ads) {
        if (!conf->OpenAdsEnabled)
            throw std::runtime_error("cant open lb because disabled for ads, kind: '" + boxKind + "'");
        if (box->OpenForAdsTimeoutEndTime && now < *box->OpenForAdsTimeoutEndTime)
            throw std::runtime_error("cant open lb because ads timeout, kind: '" + boxKind + "'");
        box->OpenForAdsTimeoutEndTime = now + conf->OpenAdsNormalTimeout;
    }

    CostList total;
    CostPtr initReward;
    if (IsWillLootBoxInitReward(box->OpenCounter, box->FullOpenCounter, *conf, initReward)) {
        box->OpenCounter += 1;
        total.push_back(initReward->Copy());
        platform::Log::Info("added rw init ({0} x{1})", initReward->Kind, initReward->Count());
    } else {
        box->OpenCounter += 1;
        const auto type = conf->LootBoxType;
        const bool weighted = type == VOShopLootBoxType::Default || type == VOShopLootBoxType::GoldCoin;
        const bool cards = type == VOShopLootBoxType::SpellCard || type == VOShopLootBoxType::HeroCard;
        if (!weighted && !cards)
            throw std::runtime_error(fmt::format("unexpected type: '{0}'", static_cast<std::int32_t>(type)));
        std::int32_t n = weighted ? conf->NormalRewardCount : static_cast<std::int32_t>(conf->NormalReward.size());
        CostPtr cool;
        if (conf->CoolRewardOpenCount >= 1 && box->OpenCounter >= conf->CoolRewardOpenCount) {
            box->OpenCounter = 0;
            box->FullOpenCounter += 1;
            cool = conf->CoolReward;
            // The cool reward takes the place of one normal reward.
            if (weighted) n -= 1;
        }
        for (std::int32_t i = 0; i < n; ++i) {
            const std::int32_t index =
                weighted ? ConfUtils::RandomIndexProbs(conf->RewardProbabilityScaled, &ConfUtils::Random()) : i;
            const auto& reward = conf->NormalReward.at(static_cast<std::size_t>(index));
            total.push_back(reward->Copy());
            platform::Log::Info("added rw normal ({0} x{1})", reward->Kind, reward->Count());
        }
        if (type == VOShopLootBoxType::SpellCard) {
            for (std::int32_t i = 0; i < conf->RandomDropCardsSum(); ++i) {
                const std::int32_t index =
                    ConfUtils::RandomIndexProbs(conf->RewardProbabilityScaled, &ConfUtils::Random());
                AddCount(total, conf->NormalReward.at(static_cast<std::size_t>(index))->Kind, 1);
            }
        }
        if (cool) {
            if (weighted) total.push_back(cool->Copy());
            else
                AddCount(total, cool->Kind, cool->Count());
            platform::Log::Info("added rw cool ({0} x{1})", cool->Kind, cool->Count());
        }
    }
    if (reason == OpenLootBoxReason::Ads) {
        AdsBonusesUpdated.Raise();
        RestartAdsBonusesAvailabilityWatcher();
    }
    if (conf->LootBoxType == VOShopLootBoxType::Default && DailyQuestsEnv::HasInstance())
        DailyQuestsEnv::Instance().TryProgressTask(DailyQuestTask::ShopOpenChest, 1);
    return total;
}

// Chests ----------------------------------------------------------------------------------------------------

void ShopEnv::PurchaseChest(const std::string& kind) {
    if (std::find(purchasedChests.begin(), purchasedChests.end(), kind) != purchasedChests.end())
        platform::Log::Error("already in list, '{0}'", kind);
    purchasedChests.push_back(kind);
}

// Daily offers ----------------------------------------------------------------------------------------------

CostPtr ShopEnv::GetDailyOfferPrice(const ShopDailyOfferData& slot) {
    return std::make_shared<VOCost>(VOShopDailyOffer::PriceKind(), slot.Price);
}

double ShopEnv::GetNextDailyOffersTime(double now) const {
    return std::max(now, UserEnv::NextMidnightTime(dailyOffers ? dailyOffers->CreatedTime : 0.0, 0));
}

std::pair<CostList, CostList> ShopEnv::GetSetItems(TRarity rarity) {
    CostList setItems;
    CostList otherItems;
    for (auto type : {EquipmentType::Weapon, EquipmentType::Gloves, EquipmentType::Accessory, EquipmentType::Helmet,
                      EquipmentType::Armor, EquipmentType::Boots, EquipmentType::Special})
        for (const auto& kind : Conf::GetEquipmentList(Conf::GetEquipmentList(type), rarity))
            (VOCost::IsSetItem(kind) ? setItems : otherItems).push_back(std::make_shared<VOCost>(kind, 1));
    return {setItems, otherItems};
}

std::pair<CostPtr, std::optional<TRarity>> ShopEnv::UnpackDailyOfferReward(const VOCost& packedReward,
                                                                           const CostList& exclude) {
    const std::string& kind = packedReward.Kind;
    if (kind.starts_with("equip_")) {
        const auto parts = SplitKind(kind);
        const std::string& rarityText = parts.at(1);
        const TRarity rarity = CSV::GetRarityFromString(rarityText);
        const auto [setItems, otherItems] = GetSetItems(rarity);
        CostList weapons;
        for (const auto& weapon : Conf::GetEquipmentList(Conf::GetEquipmentList(EquipmentType::Weapon), rarity))
            weapons.push_back(std::make_shared<VOCost>(weapon, 1));
        CostList exclusions = exclude;
        std::string draw;
        if (parts.size() < 3) {
            Append(exclusions, setItems);
            Append(exclusions, weapons);
            draw = "equip_random_" + rarityText;
        } else if (parts[2] == "set") {
            Append(exclusions, otherItems);
            Append(exclusions, weapons);
            draw = "equip_random_" + rarityText;
        } else if (parts[2] == "weapon") {
            draw = "equip_random_weapon_" + rarityText;
        } else {
            throw std::runtime_error("unexpected typeStr: '" + parts[2] + "'");
        }
        CostPtr item = Conf::GetRandomEquipmentPrize(draw, &exclusions);
        if (!item) throw std::runtime_error("UnpackDailyOfferReward: nothing to draw for '" + kind + "'");
        return {std::make_shared<VOCost>(item->Kind, 1), rarity};
    }
    if (!VOCost::IsConcreteResource(kind)) throw std::runtime_error("unexpected kind: '" + kind + "'");
    return {packedReward.Copy(), std::nullopt};
}

bool ShopEnv::GenerateDailyOffers(std::optional<ExtraButtonType> button) {
    const double now = Now();
    if (GetNextDailyOffersTimeLeft(now) > 0 && !button) return false;

    CostList exclude;
    for (const auto& [spell, level] : Conf::GetNonUpgradableCombatPlayerSpells())
        exclude.push_back(std::make_shared<VOCost>(spell, 1));
    if (button && dailyOffers)
        for (const auto& slot : dailyOffers->Slots)
            if (slot && slot->Reward) exclude.push_back(slot->Reward);

    std::vector<OfferPtr> slots;
    std::vector<std::optional<TRarity>> rarities;
    for (std::int32_t s = 1; s <= DailyOfferSlotsCount; ++s) {
        const auto offers = Conf::GetShopDailyOffers(s);
        if (offers.empty()) throw std::runtime_error(fmt::format("GenerateDailyOffers: no offers for slot {0}", s));
        const auto& first = offers.front();
        const std::string prefix = UpToFirstUnderscore(first->PossibleReward->Kind) + "_";
        std::shared_ptr<VOShopDailyOffer> row;
        if (first->Type == VOShopDailyOfferType::NextRarityFromPrevSlot) {
            if (rarities.empty() || !rarities.back())
                throw std::runtime_error(fmt::format("GenerateDailyOffers: slot {0} has no previous rarity", s));
            const auto next = static_cast<TRarity>(static_cast<std::int32_t>(*rarities.back()) + 1);
            const std::string wanted = prefix + CSV::GetRarityString(next);
            for (const auto& offer : offers) {
                if (offer->PossibleReward->Kind != wanted) continue;
                if (row) throw std::runtime_error("GenerateDailyOffers: two offers of kind '" + wanted + "'");
                row = offer;
            }
            if (!row) throw std::runtime_error("GenerateDailyOffers: no offer of kind '" + wanted + "'");
        } else if (first->Type == VOShopDailyOfferType::Weight) {
            auto candidates = offers;
            const bool concrete = std::all_of(candidates.begin(), candidates.end(), [](const auto& offer) {
                return VOCost::IsConcreteResource(offer->PossibleReward->Kind);
            });
            if (concrete)
                std::erase_if(candidates, [&](const auto& offer) {
                    return std::any_of(exclude.begin(), exclude.end(), [&](const CostPtr& excluded) {
                        return excluded->Kind == offer->PossibleReward->Kind;
                    });
                });
            if (candidates.empty())
                throw std::runtime_error(fmt::format("GenerateDailyOffers: every offer of slot {0} is excluded", s));
            std::vector<std::int32_t> weights;
            for (const auto& offer : candidates) weights.push_back(offer->PossibleRewardWeight);
            row = candidates.at(static_cast<std::size_t>(ConfUtils::RandomIndexProbs(weights, &ConfUtils::Random())));
        } else {
            throw std::runtime_error(fmt::format("unexpected slotType: '{0}'", static_cast<std::int32_t>(first->Type)));
        }
        auto [reward, rarity] = UnpackDailyOfferReward(*row->PossibleReward, exclude);
        auto slot = std::make_shared<ShopDailyOfferData>();
        slot->SlotNumber = s;
        slot->Reward = reward;
        slot->Price = row->PossibleRewardPrice ? row->PossibleRewardPrice->Count() : 0;
        slots.push_back(slot);
        rarities.push_back(rarity);
        exclude.push_back(reward);
    }

    auto offers = std::make_shared<ShopDailyOffersData>();
    offers->Slots = std::move(slots);
    offers->CreatedTime = now;
    if (button) {
        offers->AppliedButtons =
            dailyOffers && dailyOffers->AppliedButtons ? *dailyOffers->AppliedButtons : std::vector<ExtraButtonType>{};
        offers->AppliedButtons->push_back(*button);
    }
    dailyOffers = std::move(offers);
    DailyOffersGenerated.Raise();
    return true;
}

CostList ShopEnv::BuyDailyOffer(std::int32_t slotNumber) {
    if (!dailyOffers) throw std::runtime_error("BuyDailyOffer: null dailyOffers");
    OfferPtr slot;
    for (const auto& candidate : dailyOffers->Slots) {
        if (!candidate || candidate->SlotNumber != slotNumber) continue;
        if (slot) throw std::runtime_error(fmt::format("BuyDailyOffer: two slots of slotNumber: '{0}'", slotNumber));
        slot = candidate;
    }
    if (!slot) throw std::runtime_error(fmt::format("BuyDailyOffer: null slot by slotNumber: '{0}'", slotNumber));
    if (slot->IsPurchased)
        throw std::runtime_error(fmt::format("BuyDailyOffer: slot already purchased, slotNumber: '{0}'", slotNumber));
    auto& user = UserEnv::Instance();
    const CostPtr price = GetDailyOfferPrice(*slot);
    if (!user.Resources().IsEnough(*price))
        throw std::runtime_error(fmt::format("BuyDailyOffer: not enough cost, slotNumber: '{0}'", slotNumber));
    user.ChangeCost(*price, true);
    CostList given;
    user.GiveReward(ConfUtils::Random(), slot->Reward, &given);
    slot->IsPurchased = true;
    DailyOfferPurchased.Raise(*slot);
    return {slot->Reward};
}

void ShopEnv::Assert_CheckSlotDuplicates(const std::vector<OfferPtr>& oldSlots, const std::vector<OfferPtr>& newSlots) {
    for (std::size_t i = 0; i < oldSlots.size(); ++i) {
        if (!oldSlots[i] || !oldSlots[i]->Reward) continue;
        const std::string& kind = oldSlots[i]->Reward->Kind;
        const auto count = std::count_if(newSlots.begin(), newSlots.end(), [&](const OfferPtr& slot) {
            return slot && slot->Reward && slot->Reward->Kind == kind;
        });
        if (count > 0)
            platform::Log::Error("has duplicate, slot index: '{0}', old slot kind: '{1}', count: '{2}'", i, kind,
                                 count);
    }
}

}  // namespace Game
