#pragma once
// The store of the hero roster and the equipment inventory: one hero per configured hero kind with the
// heroes the player owns, every owned item by type and by number, the items not yet seen in the barracks
// and the forge's hint that a fusion is possible. Heroes are unlocked and raised with their cards.

#include "game/config/EquipmentType.h"
#include "game/config/TRarity.h"
#include "game/state/BaseStorageBehaviour.h"
#include "game/state/HeroSave.h"
#include "game/state/LevelHeroData.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

class Equipment;
class Hero;
class VOCost;

class BarracksSave : public BaseStorageContent {
public:
    std::vector<HeroSave> Heroes;
    std::optional<std::vector<std::string>> UnlockedHeroes;
    std::vector<EquipmentSave> Equipment;
    std::optional<std::vector<std::int32_t>> NewIndexes;
    bool FusionNew = false;
    std::string StorageEquipmentSortingType;

    template <typename Visitor>
    void VisitFields(Visitor& visit) {
        visit("ContentVersion", ContentVersion);
        visit("Heroes", Heroes);
        visit("UnlockedHeroes", UnlockedHeroes);
        visit("Equipment", Equipment);
        visit("NewIndexes", NewIndexes);
        visit("FusionNew", FusionNew);
        visit("StorageEquipmentSortingType", StorageEquipmentSortingType);
    }
};

class BarracksEnv : public BaseStorageBehaviour<BarracksSave, BarracksEnv> {
public:
    using ItemPtr = std::shared_ptr<Equipment>;

    // One hero for every kind of the hero table, in table order.
    platform::OrderedMap<std::string, std::shared_ptr<Hero>> Heroes;
    // Every owned item by type, in order of acquisition; the keys keep their first order.
    platform::OrderedMap<EquipmentType, std::vector<ItemPtr>> Equipments;
    platform::OrderedMap<std::int32_t, ItemPtr> EquipmentsByIndex;
    std::vector<std::int32_t> NewIndexList;
    bool FusionNew = false;
    std::string StorageEquipmentSortingType = "equip_sort_best";

    platform::Event<std::int32_t> OnBarracksNewIconChange;
    platform::Event<bool> FusionNewChanged;

    // The state of a new player: the three starting heroes owned, every hero at level 1, no items.
    void ResetContent() override;
    void SaveContent(BarracksSave& save) override;
    void LoadContent(BarracksSave& save) override;
    void MigrateSave(BarracksSave& save) override;

    bool IsUnlockedHero(const std::string& kind) const;
    // Unlocks a locked hero or raises an unlocked one by a level, paying the new row's cards.
    void UpgradeHero(const std::string& kind);
    // The cards spent on the hero so far: the cards of its rows from level 1 up to its level.
    std::int32_t GetUsedHeroCardsCount(const std::string& kind) const;
    std::optional<LevelHeroData> CreateLevelHeroData(const std::string& kind) const;
    void UnlockTutorialHeroes(bool hero1, bool hero2);

    ItemPtr GetEquipment(std::int32_t itemIndex) const;
    ItemPtr GetEquipment(EquipmentType type, const std::string& kind, std::int32_t level, std::int32_t fusion) const;
    std::vector<ItemPtr> GetEquipments(const std::string& kind) const;
    ItemPtr AddEquipment(EquipmentType type, const std::string& kind, std::int32_t level, std::int32_t fusion);
    void RemoveEquipment(const ItemPtr& item);
    void RemoveEquipment(EquipmentType type, const std::string& kind, std::int32_t level, std::int32_t fusion);

    void SetNewFlag(std::int32_t itemIndex, bool value);
    bool IsNew(const ItemPtr& item) const;
    std::int32_t GetBarrackNewCount() const { return static_cast<std::int32_t>(NewIndexList.size()); }
    void CheckFusionNew(const ItemPtr& item);
    void SetFusionNew(bool value, bool raiseEvent);

    std::optional<std::string> GetOwner(const ItemPtr& item) const;
    bool IsEquippedItem(const ItemPtr& item, std::optional<std::string>& heroKind) const;
    void UnequipItemFromAllHeroes(const ItemPtr& item);

    // Item counts as costs and rewards: new items arrive at level 1 and fusion 0, flagged new.
    void ChangeItemCount(const std::string& kind, std::int32_t count);
    std::int32_t GetItemCount(const std::string& kind) const;

    // Takes the inputs off their wearers and out of the inventory, and gives the first one's wearer, if
    // any, a new item of its level one fusion level higher.
    ItemPtr FuseEquipment(const std::vector<ItemPtr>& items);
    // A level-1 item of a random kind of the type and rarity, flagged new.
    ItemPtr ForgeEquipment(TRarity rarity, std::int32_t fusion, EquipmentType type);
    // The shards that dismantling these items gives, by rarity.
    std::vector<std::shared_ptr<VOCost>> GetDismantleRewards(const std::vector<std::int32_t>& itemIndexes) const;
    // Turns the items into shards and gives back their upgrade costs: (shards given, costs refunded).
    std::pair<std::vector<std::shared_ptr<VOCost>>, std::vector<std::shared_ptr<VOCost>>>
    DismantleEquipment(const std::vector<std::int32_t>& itemIndexes);

protected:
    std::string fileName() const override { return "barracks"; }
    std::int32_t saveVersion() const override { return 2; }

private:
    void ResetEquipments();
    void RequestSave();

    std::vector<std::string> _unlockedHeroes;
};

}  // namespace Game
