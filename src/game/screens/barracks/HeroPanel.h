#pragma once
// The barracks' two views of the current hero: the hero panel with a cell for each equipment slot (a
// badge for new or free items, a mark when the worn item can be upgraded) and the stats block with the
// hero's seven stats, each with the change it would take from the item chosen in the storage or from the
// next hero level.

#include "game/config/EquipmentType.h"
#include "platform/ui/UIBehaviour.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class AlertSignIcon;
class BlessingEnv;
class Equipment;
class EquipmentSlot;
class Hero;
class StatItem;
class UIButton;
class VOHero;
struct EquipmentSlotData;

class HeroEquipmentSlot : public platform::UIBehaviour {
public:
    platform::Handle<Game::EquipmentSlot> m_EquipmentSlot;
    std::shared_ptr<EquipmentSlotData> Data;

    Game::EquipmentSlot* EquipmentSlot() const { return m_EquipmentSlot.TryGet(); }
    AlertSignIcon* NewIcon() const;
    platform::GameObject* UpgradeIcon() const;

    // A cell of the slot column; its empty look shows the slot's silhouette.
    static HeroEquipmentSlot& Build(const std::string& name, platform::GameObject& parent, EquipmentType type,
                                    float size);

    void Assign(const std::shared_ptr<EquipmentSlotData>& data);
    void Refresh();
    void AssignLock(bool value);
    void AddListener(std::function<void()> onClick);
    void RemoveAllListeners();

protected:
    void OnDestroy() override { RemoveAllListeners(); }

private:
    platform::Handle<platform::GameObject> _silhouette;
    std::vector<std::uint64_t> _listeners;
};

class HeroPanel : public platform::UIBehaviour {
public:
    struct SlotEntry {
        platform::Handle<HeroEquipmentSlot> Slot;
        EquipmentType Type = EquipmentType::Weapon;
        int Order = 0;
    };

    platform::Handle<UIButton> m_HistoryButton;
    platform::Handle<HeroEquipmentSlot> m_WeaponSlot;
    platform::Handle<HeroEquipmentSlot> m_HelmetSlot;
    platform::Handle<HeroEquipmentSlot> m_ArmorSlot;
    platform::Handle<HeroEquipmentSlot> m_AccessorySlot;
    platform::Handle<HeroEquipmentSlot> m_GlovesSlot;
    platform::Handle<HeroEquipmentSlot> m_BootsSlot;
    platform::Handle<HeroEquipmentSlot> m_SpecialSlot;

    UIButton* HistoryButton() const { return m_HistoryButton.TryGet(); }
    HeroEquipmentSlot* ArmorSlot() const { return m_ArmorSlot.TryGet(); }
    // The slot table, built on first use and kept: the special cell only when it is set.
    const std::vector<SlotEntry>& Slots();

    void SelectSlot(EquipmentType type);
    void UnselectSlot();
    void SyncNotificationIcons(bool tryShowUpgradeIcon, bool isLockedHero, const std::string& heroKind);

private:
    std::optional<std::vector<SlotEntry>> _slots;
};

// The seven stats of the current hero, each with the amount by which it would change.
class HeroStats : public platform::UIBehaviour {
public:
    // A level step to preview (old and new rows), and a row to take as the hero's own on both sides.
    struct CustomArgs {
        CustomArgs(std::shared_ptr<VOHero> oldHeroData, std::shared_ptr<VOHero> newHeroData,
                   std::shared_ptr<VOHero> overrideHeroData)
            : OldHeroData(std::move(oldHeroData)),
              NewHeroData(std::move(newHeroData)),
              OverrideHeroData(std::move(overrideHeroData)) {}
        std::shared_ptr<VOHero> OldHeroData;
        std::shared_ptr<VOHero> NewHeroData;
        std::shared_ptr<VOHero> OverrideHeroData;
    };

    // The totals the rows show, for a hero and the configuration row taken as its base.
    struct Totals {
        int Health = 0;
        int PhysicalDamage = 0;
        int MagicalDamage = 0;
        int Defence = 0;
        int ActionSpeed = 0;
        float CriticalChance = 0;
        float CriticalDamage = 0;
    };

    platform::Handle<StatItem> m_HealthStatItem;
    platform::Handle<StatItem> m_PhysicalDamageStatItem;
    platform::Handle<StatItem> m_MagicalDamageStatItem;
    platform::Handle<StatItem> m_DefenceStatItem;
    platform::Handle<StatItem> m_CriticalChanceStatItem;
    platform::Handle<StatItem> m_CriticalDamageStatItem;
    platform::Handle<StatItem> m_AttackSpeedStatItem;

    void Sync(const Hero& hero, const std::shared_ptr<Equipment>& removeEquipment,
              const std::shared_ptr<Equipment>& addEquipment, const std::optional<CustomArgs>& customArgs);
    // A copy of the hero wearing add in place of remove.
    static std::shared_ptr<Hero> CreateHeroUpdate(const Hero& hero, const std::shared_ptr<Equipment>& remove,
                                                  const std::shared_ptr<Equipment>& add);
    static Totals CalcTotals(const Hero& hero, const VOHero& row, const BlessingEnv* blessing);

private:
    platform::Handle<BlessingEnv> _blessingEnv;
};

}  // namespace Game
