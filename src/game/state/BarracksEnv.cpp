/*
 * Each owned item sits in two indexes, a list for its type and a map by number, and both hold the
 * same pointer, so additions and removals always touch both. Fusing, forging, dismantling and
 * count changes are built on the one add and the one remove path, which also request the save.
 * Loading relies on an earlier reset to have created the heroes and type lists, and it restores
 * items before heroes because heroes refer to their equipment by number. Ownership of a hero is a
 * separate list of kinds, since locked heroes have an object as well.
 */
#include "game/state/BarracksEnv.h"

#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/Conf.h"
#include "game/config/ConfUtils.h"
#include "game/config/EquipmentRecords.h"
#include "game/config/HeroRecords.h"
#include "game/config/References.h"
#include "game/config/VOCost.h"
#include "game/screens/barracks/BarracksMediator.h"
#include "game/state/Equipment.h"
#include "game/state/Hero.h"
#include "game/state/SaveManager.h"
#include "game/state/UserEnv.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Game {
namespace {

// The order in which the type lists are kept, and so the order of every walk over all items.
constexpr std::array<EquipmentType, 7> InventoryOrder = {
    EquipmentType::Accessory, EquipmentType::Armor,  EquipmentType::Weapon,  EquipmentType::Helmet,
    EquipmentType::Boots,     EquipmentType::Gloves, EquipmentType::Special,
};

// The highest configured row of a hero kind, for a saved level the tables no longer have.
std::shared_ptr<VOHero> HighestHeroRow(const std::string& kind) {
    // Stays null when the kind has no rows at all, so callers must handle a missing row.
    std::shared_ptr<VOHero> best;
    for (const auto& row : Conf::HeroList)
        if (row->Kind == kind && (!best || row->Level > best->Level)) best = row;
    return best;
}

}  // namespace

void BarracksEnv::ResetEquipments() {
    // The keys are created on the first reset only. Later resets empty the lists but keep the
    // keys, so that Equipments.at(type) finds a list even for a type with no items.
    if (Equipments.empty())
        for (EquipmentType type : InventoryOrder) Equipments.Set(type, {});
    for (auto& [type, items] : Equipments) items.clear();
    EquipmentsByIndex.clear();
    NewIndexList.clear();
}

void BarracksEnv::ResetContent() {
    StorageEquipmentSortingType = "equip_sort_best";
    Heroes.clear();
    _unlockedHeroes = {"hr_knight", "hr_nerida", "hr_knight_holy"};
    // Locked kinds get a hero too, which lets the other methods look up any configured kind
    // without first asking whether it is unlocked.
    for (const auto& kind : Conf::HeroKindList) {
        auto hero = std::make_shared<Hero>();
        hero->Kind = kind;
        hero->Level = 1;
        hero->HeroData = Conf::GetHero(kind, 1);
        hero->UpdateSpecialEffects();
        Heroes.Set(kind, std::move(hero));
    }
    ResetEquipments();
    FusionNew = false;
}

void BarracksEnv::SaveContent(BarracksSave& save) {
    save.Heroes.clear();
    for (const auto& [kind, hero] : Heroes) save.Heroes.push_back(HeroSave::FromHero(*hero));
    save.UnlockedHeroes = _unlockedHeroes;
    save.Equipment.clear();
    for (const auto& [index, item] : EquipmentsByIndex) save.Equipment.push_back(EquipmentSave::FromEquipment(*item));
    // Sorting by number makes the saved order independent of the map's order, and a later load
    // fills the type lists in number order.
    std::sort(save.Equipment.begin(), save.Equipment.end(),
              [](const EquipmentSave& a, const EquipmentSave& b) { return a.index < b.index; });
    save.NewIndexes = NewIndexList;
    save.FusionNew = FusionNew;
    save.StorageEquipmentSortingType = StorageEquipmentSortingType;
}

void BarracksEnv::LoadContent(BarracksSave& save) {
    for (const auto& saved : save.Equipment) {
        auto item = std::make_shared<Equipment>(saved.index);
        item->Kind = saved.kind;
        // The type is derived from the kind, so it follows the current configuration instead of a
        // saved value.
        item->Type = Equipment::GetType(saved.kind);
        item->Fusion = saved.fusion;
        item->Level = saved.level;
        item->RefreshData();
        // Two saved items under one number would leave the inventory's two indexes disagreeing.
        if (!EquipmentsByIndex.TryAdd(item->ItemIndex(), item))
            throw std::runtime_error(fmt::format("BarracksEnv: item number {0} saved twice", item->ItemIndex()));
        Equipments.at(item->Type).push_back(item);
    }
    // A save without this list leaves the starting heroes from the reset in place.
    if (save.UnlockedHeroes) _unlockedHeroes = *save.UnlockedHeroes;

    // The walk goes over configured heroes, not saved ones: a saved kind that is no longer
    // configured is ignored, and a hero with no saved entry keeps its level 1 from the reset.
    for (auto& [kind, hero] : Heroes) {
        auto found = std::find_if(save.Heroes.begin(), save.Heroes.end(),
                                  [&](const HeroSave& entry) { return entry.kind == kind; });
        if (found == save.Heroes.end()) continue;
        auto row = Conf::GetHero(kind, found->level);
        // If a hero was saved at level 12 and its rows now end at 10, it is loaded at level 10.
        // With no rows for the kind it falls to level 1 and its data stays null.
        if (!row) {
            row = HighestHeroRow(kind);
            Hollowgate::Hollowgate::ReportError(
                "[BarracksEnv]", fmt::format("LoadContent: no row for hero {0} at level {1}, using level {2}", kind,
                                             found->level, row ? row->Level : 1));
        }
        hero->Level = row ? row->Level : 1;
        hero->HeroData = row;
        for (const auto& slot : {found->helmetIndex, found->armorIndex, found->weaponIndex, found->glovesIndex,
                                 found->accessoryIndex, found->legsIndex, found->specialIndex}) {
            if (!slot) continue;
            auto item = GetEquipment(*slot);
            // An item that is unknown, has no data or does not suit this hero is only left unworn;
            // if it exists, it stays in the inventory.
            if (!item || !item->EquipmentData || !BarracksMediator::CanUseItem(*item, kind)) continue;
            hero->EquipItem(item, true);
        }
        // Recalculated once after all slots are filled, so the effects reflect the complete set.
        hero->UpdateSpecialEffects();
    }
    // Numbers are appended directly instead of through SetNewFlag, so loading raises no count
    // event for each of them.
    if (save.NewIndexes)
        for (std::int32_t index : *save.NewIndexes) NewIndexList.push_back(index);
    FusionNew = save.FusionNew;
    // An empty value keeps the sorting set by the reset.
    if (!save.StorageEquipmentSortingType.empty()) StorageEquipmentSortingType = save.StorageEquipmentSortingType;
}

void BarracksEnv::MigrateSave(BarracksSave& save) {
    const std::string name = DisplayText();
    if (save.ContentVersion == 1) {
        for (auto& item : save.Equipment) {
            // Only saves of content version 1 get here, and only fusions above the cap are
            // lowered; equal or smaller ones are untouched.
            if (item.fusion <= References::FUSION_MAX) continue;
            item.fusion = References::FUSION_MAX;
            platform::Log::Info("[{0}/MigrateSave] Downgrade equipment fusion: {1}/{2}/{3}", name, item.kind,
                                item.level, item.fusion);
        }
    }
    platform::Log::Info("[{0}/MigrateSave] Migration from content version {1} complete", name, save.ContentVersion);
}

bool BarracksEnv::IsUnlockedHero(const std::string& kind) const {
    return std::find(_unlockedHeroes.begin(), _unlockedHeroes.end(), kind) != _unlockedHeroes.end();
}

void BarracksEnv::UpgradeHero(const std::string& kind) {
    auto& hero = Heroes.at(kind);
    const bool unlocked = IsUnlockedHero(kind);
    // A locked hero already stands at level 1, so unlocking pays for row 1, while an unlocked hero
    // at level 4 pays for row 5.
    const std::int32_t next = unlocked ? hero->Level + 1 : 1;
    auto row = Conf::GetHero(kind, next);
    if (!row) throw std::runtime_error(fmt::format("UpdateHero: already max level: {0}/{1}", kind, next));
    // The hero's kind doubles as the name of the card resource. The row is looked up before this,
    // so a hero at its top level throws without spending cards, and a failed payment leaves level
    // and ownership as they were.
    if (!UserEnv::Instance().Resources().TrySpend(kind, row->Cards))
        throw std::runtime_error(fmt::format("UpdateHero: cant pay cost: {0}/{1}", kind, next));
    hero->Level = next;
    hero->HeroData = row;
    if (!unlocked) _unlockedHeroes.push_back(kind);
}

std::int32_t BarracksEnv::GetUsedHeroCardsCount(const std::string& kind) const {
    const auto& hero = Heroes.at(kind);
    std::int32_t cards = 0;
    // If rows 1 to 3 cost 1, 5 and 10 cards, a hero at level 3 gives 16. A level without a row
    // adds nothing.
    for (std::int32_t level = 1; level <= hero->Level; ++level)
        if (auto row = Conf::GetHero(kind, level)) cards += row->Cards;
    return cards;
}

std::optional<LevelHeroData> BarracksEnv::CreateLevelHeroData(const std::string& kind) const {
    const auto& hero = Heroes.at(kind);
    // No data at all is returned for a hero marked as coming soon, even if it is unlocked.
    if (hero->HeroData && hero->HeroData->SoonInGame) return std::nullopt;
    LevelHeroData data;
    // A locked hero reports the price of its first row and leaves the other fields at their
    // defaults.
    if (!IsUnlockedHero(kind)) {
        auto first = Conf::GetHero(kind, 1);
        data.CardsRequired = first ? first->Cards : 0;
        return data;
    }
    data.Level = hero->Level;
    // The top level is not stored anywhere; it is recognised by the absence of a row for the next
    // level.
    if (auto next = Conf::GetHero(kind, hero->Level + 1)) {
        data.CardsRequired = next->Cards;
    } else {
        data.IsMaxLevel = true;
    }
    return data;
}

void BarracksEnv::UnlockTutorialHeroes(bool hero1, bool hero2) {
    if (hero1) _unlockedHeroes.push_back("hr_mage_forest");
    if (hero2) _unlockedHeroes.push_back("hr_paladin");
}

BarracksEnv::ItemPtr BarracksEnv::GetEquipment(std::int32_t itemIndex) const {
    const auto* item = EquipmentsByIndex.TryGet(itemIndex);
    return item ? *item : nullptr;
}

BarracksEnv::ItemPtr BarracksEnv::GetEquipment(EquipmentType type, const std::string& kind, std::int32_t level,
                                               std::int32_t fusion) const {
    const auto* items = Equipments.TryGet(type);
    if (!items) return nullptr;
    // Among equal items the first in the list is returned, whether or not a hero wears it.
    for (const auto& item : *items)
        if (item->Kind == kind && item->Level == level && item->Fusion == fusion) return item;
    return nullptr;
}

std::vector<BarracksEnv::ItemPtr> BarracksEnv::GetEquipments(const std::string& kind) const {
    std::vector<ItemPtr> found;
    // The kind is searched for in every type list, so the result is grouped by type and keeps list
    // order within each.
    for (const auto& [type, items] : Equipments)
        for (const auto& item : items)
            if (item->Kind == kind) found.push_back(item);
    return found;
}

BarracksEnv::ItemPtr BarracksEnv::AddEquipment(EquipmentType type, const std::string& kind, std::int32_t level,
                                               std::int32_t fusion) {
    auto item = std::make_shared<Equipment>();
    item->Type = type;
    item->Kind = kind;
    item->Level = level;
    item->Fusion = fusion;
    item->RefreshData();
    EquipmentsByIndex.Set(item->ItemIndex(), item);
    Equipments.at(type).push_back(item);
    RequestSave();
    return item;
}

void BarracksEnv::RemoveEquipment(const ItemPtr& item) {
    if (!item) return;
    // Done while the item is still owned, so the new count never includes a removed item and its
    // listeners are told if it was flagged.
    SetNewFlag(item->ItemIndex(), false);
    for (auto& [kind, hero] : Heroes) {
        const auto& worn = hero->GetEquipmentByType(item->Type);
        // Compares pointers, so only a hero wearing this very object loses it, and only that hero
        // has its effects recalculated.
        if (worn != item) continue;
        hero->RemoveItemByType(item->Type);
        hero->UpdateSpecialEffects();
    }
    auto& items = Equipments.at(item->Type);
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
    EquipmentsByIndex.erase(item->ItemIndex());
    RequestSave();
}

void BarracksEnv::RemoveEquipment(EquipmentType type, const std::string& kind, std::int32_t level,
                                  std::int32_t fusion) {
    // The local pointer keeps the item alive while the other overload erases it from both indexes.
    // When nothing matches, nothing happens.
    if (auto item = GetEquipment(type, kind, level, fusion)) RemoveEquipment(item);
}

void BarracksEnv::SetNewFlag(std::int32_t itemIndex, bool value) {
    auto found = std::find(NewIndexList.begin(), NewIndexList.end(), itemIndex);
    // Returns when the flag already has the wanted state. This keeps numbers unique in the list,
    // avoids erasing at the end iterator and raises the event only on a real change.
    if ((found != NewIndexList.end()) == value) return;
    if (value) {
        NewIndexList.push_back(itemIndex);
    } else {
        NewIndexList.erase(found);
    }
    OnBarracksNewIconChange.Raise(GetBarrackNewCount());
}

bool BarracksEnv::IsNew(const ItemPtr& item) const {
    return item && std::find(NewIndexList.begin(), NewIndexList.end(), item->ItemIndex()) != NewIndexList.end();
}

void BarracksEnv::CheckFusionNew(const ItemPtr& item) {
    // Once the hint is on, further items neither recount nor raise the event again until
    // SetFusionNew turns it off.
    if (FusionNew || !item) return;
    const auto& items = Equipments.at(item->Type);
    // The count includes the item itself and ignores level: two stored items of the same kind and
    // fusion plus the one just added make three, which turns the hint on.
    const auto same = std::count_if(items.begin(), items.end(), [&](const ItemPtr& other) {
        return other->Kind == item->Kind && other->Fusion == item->Fusion;
    });
    if (same < 3) return;
    FusionNew = true;
    FusionNewChanged.Raise(true);
}

void BarracksEnv::SetFusionNew(bool value, bool raiseEvent) {
    FusionNew = value;
    if (raiseEvent) FusionNewChanged.Raise(value);
}

std::optional<std::string> BarracksEnv::GetOwner(const ItemPtr& item) const {
    for (const auto& [kind, hero] : Heroes) {
        // Matches by pointer, while IsEquippedItem matches by item number.
        const auto worn = hero->GetEquipments();
        if (std::find(worn.begin(), worn.end(), item) != worn.end()) return kind;
    }
    return std::nullopt;
}

bool BarracksEnv::IsEquippedItem(const ItemPtr& item, std::optional<std::string>& heroKind) const {
    // Cleared first, so a false result never leaves a kind from an earlier call in the caller's
    // variable.
    heroKind.reset();
    if (!item) return false;
    for (const auto& [kind, hero] : Heroes) {
        if (!hero->HaveEquipmentWithIndex(item->ItemIndex())) continue;
        heroKind = kind;
        return true;
    }
    return false;
}

void BarracksEnv::UnequipItemFromAllHeroes(const ItemPtr& item) {
    if (!item) return;
    for (auto& [kind, hero] : Heroes) {
        const auto& worn = hero->GetEquipmentByType(item->Type);
        // Heroes with an empty slot are skipped. The item stays in the inventory, unlike in
        // RemoveEquipment.
        if (!worn || worn->ItemIndex() != item->ItemIndex()) continue;
        hero->RemoveItemByType(item->Type);
        hero->UpdateSpecialEffects();
    }
}

void BarracksEnv::ChangeItemCount(const std::string& kind, std::int32_t count) {
    const EquipmentType type = Equipment::GetType(kind);
    if (count > 0) {
        for (std::int32_t i = 0; i < count; ++i) {
            auto item = AddEquipment(type, kind, 1, 0);
            // The flag is set after the item is stored, and the fusion check follows for each
            // item, so a grant of three can turn the hint on at the third.
            SetNewFlag(item->ItemIndex(), true);
            CheckFusionNew(item);
        }
        return;
    }
    // A count of -2 runs the removal twice, and 0 does nothing. Only level 1, fusion 0 items are
    // taken, and a step that finds none is skipped.
    for (std::int64_t i = count; i < 0; ++i) RemoveEquipment(type, kind, 1, 0);
}

std::int32_t BarracksEnv::GetItemCount(const std::string& kind) const {
    return static_cast<std::int32_t>(GetEquipments(kind).size());
}

BarracksEnv::ItemPtr BarracksEnv::FuseEquipment(const std::vector<ItemPtr>& items) {
    if (items.empty()) throw std::invalid_argument("FuseEquipment: no items");
    // A copy of the pointer, because the kind, level and fusion are read after the item has left
    // the inventory.
    const ItemPtr keep = items.front();
    std::optional<std::string> owner;
    for (const auto& item : items) {
        // The owner must be read before the removal, which takes the item off its hero. The first
        // input that is worn decides: if only the second is worn, its wearer gets the result.
        if (!owner) owner = GetOwner(item);
        RemoveEquipment(item);
    }
    // Inputs led by a level 5 item of fusion 2 give a level 5 item of fusion 3; the levels of the
    // other inputs do not count.
    auto fused = AddEquipment(keep->Type, keep->Kind, keep->Level, keep->Fusion + 1);
    if (owner) {
        auto& hero = Heroes.at(*owner);
        hero->EquipItem(fused, false);
        hero->UpdateSpecialEffects();
    }
    return fused;
}

BarracksEnv::ItemPtr BarracksEnv::ForgeEquipment(TRarity rarity, std::int32_t fusion, EquipmentType type) {
    const auto kinds = Conf::GetEquipmentList(Conf::GetEquipmentList(type), rarity);
    // Checked before the random pick, which needs at least one kind to choose from.
    if (kinds.empty())
        throw std::runtime_error(fmt::format("ForgeEquipment: no {0} items of rarity {1}",
                                             static_cast<std::int32_t>(type), ToString(rarity)));
    const auto& kind = kinds[static_cast<std::size_t>(ConfUtils::RandomIndex(kinds))];
    auto item = AddEquipment(type, kind, 1, fusion);
    SetNewFlag(item->ItemIndex(), true);
    return item;
}

std::vector<std::shared_ptr<VOCost>>
BarracksEnv::GetDismantleRewards(const std::vector<std::int32_t>& itemIndexes) const {
    // One sum per rarity, with the slots in the same order as the shard kinds below.
    std::array<std::int32_t, 4> sums{};
    std::vector<std::int32_t> seen;
    for (std::int32_t index : itemIndexes) {
        // One item named twice would pay its shards twice.
        if (std::find(seen.begin(), seen.end(), index) != seen.end())
            throw std::invalid_argument(fmt::format("GetDismantleRewards: item {0} selected twice", index));
        seen.push_back(index);
        auto item = GetEquipment(index);
        if (!item) throw std::runtime_error("GetDismantleRewards: item doesn't exist");
        std::optional<std::string> wearer;
        if (IsEquippedItem(item, wearer)) throw std::runtime_error("GetDismantleRewards: item is equipped");
        // An item without data gets a rarity that the next check rejects, so it throws instead of
        // being counted.
        const TRarity rarity = item->EquipmentData ? item->EquipmentData->Rarity : TRarity::All;
        if (rarity != TRarity::Common && rarity != TRarity::Rare && rarity != TRarity::Epic &&
            rarity != TRarity::Legend)
            throw ArgumentOutOfRangeError("rarity", "");
        std::int32_t shards = 1;
        // Each fusion level triples the shards: fusion 0 gives 1, fusion 1 gives 3 and fusion 2
        // gives 9.
        for (std::int32_t f = 0; f < item->Fusion; ++f) shards *= 3;
        sums[static_cast<std::size_t>(rarity)] += shards;
    }
    const std::array<const std::string*, 4> kinds = {&VOCost::ShardCommon, &VOCost::ShardRare, &VOCost::ShardEpic,
                                                     &VOCost::ShardLegend};
    std::vector<std::shared_ptr<VOCost>> rewards;
    // Rarities that were not among the items produce no zero entry, and an empty selection gives
    // an empty list.
    for (std::size_t i = 0; i < sums.size(); ++i)
        if (sums[i] >= 1) rewards.push_back(std::make_shared<VOCost>(*kinds[i], sums[i]));
    return rewards;
}

std::pair<std::vector<std::shared_ptr<VOCost>>, std::vector<std::shared_ptr<VOCost>>>
BarracksEnv::DismantleEquipment(const std::vector<std::int32_t>& itemIndexes) {
    // Ancient items would also fail the rarity check in GetDismantleRewards; testing them first
    // gives a specific message. Unknown numbers pass here and are rejected there.
    for (std::int32_t index : itemIndexes) {
        auto item = GetEquipment(index);
        if (item && item->EquipmentData && item->EquipmentData->Rarity == TRarity::Ancient)
            throw std::runtime_error("Cant dismantle Ancient equipment");
    }
    // This validates the whole selection and must precede the loop below: a duplicate, missing or
    // worn item throws before anything has been removed.
    const auto shards = GetDismantleRewards(itemIndexes);
    auto& user = UserEnv::Instance();
    CostList refund;
    for (std::int32_t index : itemIndexes) {
        auto item = GetEquipment(index);
        // The upgrade costs are collected while the item is still in the inventory, and those of
        // all items are gathered in one list.
        for (const auto& cost : user.DowngradeEquipment(item, false)) VOCost::AddCostToList(refund, *cost, false);
        RemoveEquipment(item);
    }
    // Shards are granted once, after every item is gone, and stay apart from the refund so the
    // caller can tell the two.
    CostList given = user.GiveRewards(ConfUtils::Random(), shards);
    return {given, refund};
}

void BarracksEnv::RequestSave() {
    // Without a save manager the request is dropped, so the inventory can change without one.
    if (SaveManager::HasInstance()) SaveManager::Instance().Save(false);
}

}  // namespace Game
