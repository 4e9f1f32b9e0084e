/*
 * Shows what the barracks' current hero wears and works out the stat numbers beside it. Each slot
 * draws either its item or the outline of what belongs there, while the panel keeps the list of
 * slots, locks those not being browsed and sets their badges from the barracks store and the
 * player's resources. The stats part is separate: it clones the hero, swaps items on the clone,
 * computes totals for both and hands each row the present value with the difference. The real hero
 * is not changed by such a preview.
 */
#include "game/screens/barracks/HeroPanel.h"

#include "game/combat/effects/EffectTypes.h"
#include "game/config/Conf.h"
#include "game/config/ConfUtils.h"
#include "game/config/EquipmentRecords.h"
#include "game/config/HeroRecords.h"
#include "game/screens/barracks/BarracksMediator.h"
#include "game/state/BarracksEnv.h"
#include "game/state/BlessingEnv.h"
#include "game/state/Equipment.h"
#include "game/state/Hero.h"
#include "game/state/UserEnv.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/EquipmentSlot.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/StatBlock.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "platform/core/StableSort.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <map>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

constexpr const char* BarrackIconAtlas = "Barrack/BarrackIcon/BarrackIcon";

// The switch has no default, so compilers that check enum switches can point out a type added
// later. A value outside the enum falls through to the random icon.
std::string SilhouetteOf(EquipmentType type) {
    switch (type) {
        case EquipmentType::Weapon: return "icon_item_sword";
        case EquipmentType::Gloves: return "icon_item_glove";
        case EquipmentType::Accessory: return "icon_item_amulet";
        case EquipmentType::Helmet: return "icon_item_helmet";
        case EquipmentType::Armor: return "icon_item_armor";
        case EquipmentType::Boots: return "icon_item_boots";
        case EquipmentType::Special: return "icon_item_special";
    }
    return "icon_item_random";
}

}  // namespace

// --- HeroEquipmentSlot ---------------------------------------------------------------------------

AlertSignIcon* HeroEquipmentSlot::NewIcon() const {
    auto* cell = m_EquipmentSlot.TryGet();
    return cell != nullptr ? cell->NewIcon() : nullptr;
}

GameObject* HeroEquipmentSlot::UpgradeIcon() const {
    auto* cell = m_EquipmentSlot.TryGet();
    return cell != nullptr ? cell->UpgradeIcon() : nullptr;
}

// Builds the slot in two layers of the same size: the well with its outline, and the cell that
// draws the item. The outline takes 0.62 of the slot, so a slot of 100 gets an icon of 62.
HeroEquipmentSlot& HeroEquipmentSlot::Build(const std::string& name, GameObject& parent, EquipmentType type,
                                            float size) {
    auto& rect = Theme::Rect(name, parent);
    rect.SetSizeDelta({size, size});
    Theme::Size(rect.GetGameObject(), size, size);
    auto& slot = rect.GetGameObject().AddComponent<HeroEquipmentSlot>();
    // An empty slot is a sunken well with the outline of what goes there.
    auto& well = Theme::Panel("Well", rect.GetGameObject(), PanelKind::Well);
    well.GetRectTransform().Stretch();
    // The well and its outline take no raycasts, so they cannot catch clicks meant for the cell's
    // button.
    well.SetRaycastTarget(false);
    auto& silhouette =
        Theme::Icon("Silhouette", well.GetGameObject(),
                    AddressableImage::GetAtlasedSpritePath(BarrackIconAtlas, SilhouetteOf(type)), size * 0.62f);
    silhouette.SetColor({1, 1, 1, 0.35f});
    silhouette.SetRaycastTarget(false);
    auto& cell = Game::EquipmentSlot::Build(rect.GetGameObject(), size);
    cell.GetRectTransform().Stretch();
    slot.m_EquipmentSlot = Handle<Game::EquipmentSlot>(&cell);
    // The handle points at the well, the parent of the outline, so switching it off hides both at
    // once.
    slot._silhouette = Handle<GameObject>(&well.GetGameObject());
    return slot;
}

void HeroEquipmentSlot::Assign(const std::shared_ptr<EquipmentSlotData>& data) {
    Data = data;
    Refresh();
}

// Missing data and an empty slot are different cases. Without data the slot keeps its present
// look; with data but no item, the cell's background goes off and the well comes on.
void HeroEquipmentSlot::Refresh() {
    if (!Data) return;
    auto* cell = m_EquipmentSlot.TryGet();
    if (cell == nullptr) return;
    const bool hasItem = Data->Equipment != nullptr;
    if (auto* slot = cell->ItemSlot()) slot->SetBgActive(hasItem);
    if (auto* well = _silhouette.TryGet()) well->SetActive(!hasItem);
    cell->Assign(Data);
}

void HeroEquipmentSlot::AssignLock(bool value) {
    if (auto* cell = m_EquipmentSlot.TryGet()) cell->AssignLock(value);
}

void HeroEquipmentSlot::AddListener(std::function<void()> onClick) {
    auto* cell = m_EquipmentSlot.TryGet();
    auto* button = cell != nullptr ? cell->Button() : nullptr;
    if (button == nullptr) return;
    // The id is kept so that RemoveAllListeners can take away the handlers added here and leave
    // others on the same button alone.
    _listeners.push_back(button->Clicked().Add(*this, std::move(onClick)));
}

void HeroEquipmentSlot::RemoveAllListeners() {
    auto* cell = m_EquipmentSlot.TryGet();
    auto* button = cell != nullptr ? cell->Button() : nullptr;
    if (button != nullptr)
        for (auto id : _listeners) button->Clicked().Remove(id);
    // Cleared even when the button is gone, as the ids are of no use without it.
    _listeners.clear();
}

// --- HeroPanel -----------------------------------------------------------------------------------

const std::vector<HeroPanel::SlotEntry>& HeroPanel::Slots() {
    // The list is built on the first call and then reused, so the slot handles must be set before
    // that. Later changes to them are not picked up.
    if (_slots) return *_slots;
    _slots.emplace();
    auto add = [this](const Handle<HeroEquipmentSlot>& slot, EquipmentType type) {
        _slots->push_back({slot, type, static_cast<int>(type)});
    };
    add(m_WeaponSlot, EquipmentType::Weapon);
    add(m_HelmetSlot, EquipmentType::Helmet);
    add(m_ArmorSlot, EquipmentType::Armor);
    add(m_AccessorySlot, EquipmentType::Accessory);
    add(m_GlovesSlot, EquipmentType::Gloves);
    add(m_BootsSlot, EquipmentType::Boots);
    // The special slot is optional: it joins the list, and is switched on, only when the panel has
    // one. The list therefore has six or seven entries.
    if (auto* special = m_SpecialSlot.TryGet()) {
        add(m_SpecialSlot, EquipmentType::Special);
        special->GetGameObject().SetActive(true);
    }
    return *_slots;
}

// Locks all slots but the one of the given type, so with Boots selected only the boots stay
// unlocked. UnselectSlot lifts the locks again.
void HeroPanel::SelectSlot(EquipmentType type) {
    for (const auto& entry : Slots())
        if (auto* slot = entry.Slot.TryGet()) {
            slot->Refresh();
            slot->AssignLock(entry.Type != type);
        }
}

void HeroPanel::UnselectSlot() {
    for (const auto& entry : Slots())
        if (auto* slot = entry.Slot.TryGet()) {
            slot->Refresh();
            slot->AssignLock(false);
        }
}

// Sets two marks on each slot: the badge for new or wearable items, and the sign that the worn
// item's next level can be paid. It reads the slots' Data, so the slots should be assigned before
// it is called.
void HeroPanel::SyncNotificationIcons(bool tryShowUpgradeIcon, bool isLockedHero, const std::string& heroKind) {
    auto& barracks = BarracksEnv::Instance();
    const auto& slots = Slots();
    const int newCount = barracks.GetBarrackNewCount();
    std::map<int, int> newByType;
    if (newCount > 0)
        for (const auto index : barracks.NewIndexList) {
            // An index in the new list may have no item behind it any more; it is skipped.
            const auto item = barracks.GetEquipment(index);
            if (!item) continue;
            const int type = static_cast<int>(Equipment::GetType(item->Kind));
            // Type numbers are held below the number of slots: with six entries only types 0 to 5
            // are counted.
            if (type < static_cast<int>(slots.size())) ++newByType[type];
        }
    // Whether some owned item of the type fits this hero and nobody wears it.
    const auto hasFreeItem = [&barracks, &heroKind](EquipmentType type) {
        const auto* items = barracks.Equipments.TryGet(type);
        if (items == nullptr) return false;
        return std::any_of(items->begin(), items->end(), [&barracks, &heroKind](const auto& item) {
            // IsEquippedItem needs somewhere to put the wearer's kind; only its yes or no matters
            // here.
            std::optional<std::string> wearer;
            return BarracksMediator::CanUseItem(*item, heroKind) && !barracks.IsEquippedItem(item, wearer);
        });
    };
    std::vector<const SlotEntry*> ordered;
    for (const auto& entry : slots) ordered.push_back(&entry);
    // Pointers are sorted, so the cached list keeps its own order. The loop below then runs
    // backwards, from the highest type number to the lowest.
    platform::StableSort(ordered, [](const auto* a, const auto* b) { return a->Order < b->Order; });
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        const auto& entry = **it;
        auto* slot = entry.Slot.TryGet();
        if (slot == nullptr) continue;
        // A type with no new items is not in the map yet, and the lookup gives it 0.
        const int typeCount = newByType[static_cast<int>(entry.Type)];
        const bool hasItem = slot->Data && slot->Data->Equipment;
        if (auto* badge = slot->NewIcon()) {
            // There are two reasons for the badge: new items of this type, or an empty slot that
            // some free item would fit. The second can show it with a count of 0. For a locked
            // hero it stays hidden in both cases.
            const bool shown =
                !isLockedHero && ((newCount > 0 && typeCount >= 1) || (!hasItem && hasFreeItem(entry.Type)));
            badge->GetGameObject().SetActive(shown);
            badge->AssignCount(newCount > 0 ? typeCount : 0);
        }
        if (auto* mark = slot->UpgradeIcon()) {
            bool upgradable = false;
            // These tests guard what follows: the item and its record are read for the upturn, and
            // UserEnv for the resources. If one fails, or there is no upturn or cost, the mark is
            // switched off and not left as it was.
            if (tryShowUpgradeIcon && hasItem && slot->Data->Equipment->EquipmentData && UserEnv::HasInstance()) {
                const auto& item = *slot->Data->Equipment;
                if (const auto upturn = Conf::GetUpturn(item.EquipmentData->Rarity, item.Level);
                    upturn && upturn->Cost) {
                    CostList grouped;
                    upgradable = UserEnv::Instance().Resources().IsEnoughAll(*upturn->Cost, grouped);
                }
            }
            mark->SetActive(upgradable);
        }
    }
}

// --- HeroStats -----------------------------------------------------------------------------------

std::shared_ptr<Hero> HeroStats::CreateHeroUpdate(const Hero& hero, const std::shared_ptr<Equipment>& remove,
                                                  const std::shared_ptr<Equipment>& add) {
    // All changes go to the clone, so trying on an item does not touch the roster hero. The
    // removal comes first: with both items of one type, the other order would take off the item
    // just added. Either may be null, and with both null the clone wears what the hero wears.
    auto copy = hero.Clone();
    if (remove) copy->RemoveItemByType(remove->Type);
    if (add) copy->EquipItem(add, false);
    copy->UpdateSpecialEffects();
    return copy;
}

namespace {

// A stat's percentage bonus from the blessing and from what the hero wears.
float Bonus(const Hero& hero, const BlessingEnv* blessing, EffectMechanic mechanic) {
    // No blessing counts as 0, so the worn items' bonus stands alone.
    const float fromBlessing = blessing != nullptr ? blessing->GetStatMechanicBonus(mechanic) : 0.0f;
    return fromBlessing + hero.GetStatMechanicBonus(mechanic);
}

// The row's value and the worn items' value, raised by the stat's bonus.
int WithBonus(int rowValue, int itemsValue, float bonus) {
    // The percentage applies to the sum, not to the row alone: a row value of 200 and items worth
    // 50 with a bonus of 10 percent give 250 + 25 = 275.
    const int sum = rowValue + itemsValue;
    return sum + ConfUtils::ValueOfPercent(sum, bonus);
}

constexpr float MaxCriticalChance = 70.0f;

}  // namespace

// The base row is passed in and not taken from the hero, so Sync can compute totals for another
// row with the same items.
HeroStats::Totals HeroStats::CalcTotals(const Hero& hero, const VOHero& row, const BlessingEnv* blessing) {
    Totals totals;
    totals.Health =
        WithBonus(row.Health, hero.TotalEquipmentHealth(), Bonus(hero, blessing, EffectMechanic::ModifyMaxHealth));
    totals.PhysicalDamage = WithBonus(row.DamagePhysical, hero.TotalEquipmentDamage(),
                                      Bonus(hero, blessing, EffectMechanic::ModifyPhysicalDamage));
    totals.MagicalDamage = WithBonus(row.DamageMagical, hero.TotalEquipmentMagickDamage(),
                                     Bonus(hero, blessing, EffectMechanic::ModifyMagicalDamage));
    totals.Defence =
        WithBonus(row.Defence, hero.TotalEquipmentArmor(), Bonus(hero, blessing, EffectMechanic::ModifyDefence));
    totals.ActionSpeed = WithBonus(row.ActionSpeed, hero.TotalEquipmentActionSpeed(),
                                   Bonus(hero, blessing, EffectMechanic::ModifyActionSpeed));
    // A hero whose critical hits are disabled keeps the chance Totals starts with. Otherwise the
    // bonus is added as points and the sum is capped: 40 + 25 + 10 gives 70, not 75.
    if (!hero.HasStatMechanicBonus(EffectMechanic::DisableCritical))
        totals.CriticalChance = std::min(row.CriticalChance + hero.TotalEquipmentCriticalChance() +
                                             Bonus(hero, blessing, EffectMechanic::ModifyCriticalChance),
                                         MaxCriticalChance);
    // The critical damage bonus is also added as points, but without a cap.
    totals.CriticalDamage = row.CriticalDamage + hero.TotalEquipmentCriticalDamage() +
                            Bonus(hero, blessing, EffectMechanic::ModifyCriticalDamage);
    return totals;
}

void HeroStats::Sync(const Hero& hero, const std::shared_ptr<Equipment>& removeEquipment,
                     const std::shared_ptr<Equipment>& addEquipment, const std::optional<CustomArgs>& customArgs) {
    _blessingEnv = BlessingEnv::HasInstance() ? Handle<BlessingEnv>(&BlessingEnv::Instance()) : Handle<BlessingEnv>();
    const BlessingEnv* blessing = _blessingEnv.TryGet();
    const auto after = CreateHeroUpdate(hero, removeEquipment, addEquipment);
    // An override row replaces the hero's own for both totals below, so their difference comes
    // from the items alone. With neither row there is nothing to compute and the rows keep their
    // old text.
    const auto& baseRow = customArgs && customArgs->OverrideHeroData ? customArgs->OverrideHeroData : hero.HeroData;
    if (!baseRow) return;
    const Totals now = CalcTotals(hero, *baseRow, blessing);
    const Totals then = CalcTotals(*after, *baseRow, blessing);
    const bool levelStep = customArgs && customArgs->OldHeroData && customArgs->NewHeroData;
    // The gain of the previewed level step, when one is given.
    const auto step = [&]<typename T>(T VOHero::* field) -> T {
        return levelStep ? (*customArgs->NewHeroData).*field - (*customArgs->OldHeroData).*field : T{};
    };

    // The difference adds the level step to the change of items: 500 now, 540 with the new item
    // and a step of 30 give 70. The other rows follow the same sum.
    if (auto* row = m_HealthStatItem.TryGet())
        row->Assign(now.Health, step(&VOHero::Health) + then.Health - now.Health, false);
    if (auto* row = m_PhysicalDamageStatItem.TryGet())
        row->Assign(now.PhysicalDamage, step(&VOHero::DamagePhysical) + then.PhysicalDamage - now.PhysicalDamage,
                    false);
    if (auto* row = m_MagicalDamageStatItem.TryGet())
        row->Assign(now.MagicalDamage, step(&VOHero::DamageMagical) + then.MagicalDamage - now.MagicalDamage, false);
    if (auto* row = m_DefenceStatItem.TryGet())
        row->Assign(now.Defence, step(&VOHero::Defence) + then.Defence - now.Defence, false);
    if (auto* row = m_AttackSpeedStatItem.TryGet()) {
        // The difference is taken in whole hundredths and divided only for display, so 125 is
        // shown as 1.25 and a change of 5 as 0.05.
        const int delta = step(&VOHero::ActionSpeed) + then.ActionSpeed - now.ActionSpeed;
        row->Assign(static_cast<double>(static_cast<float>(now.ActionSpeed) / 100.0f),
                    std::optional<double>(static_cast<double>(static_cast<float>(delta) / 100.0f)), false);
    }
    if (auto* row = m_CriticalChanceStatItem.TryGet()) {
        // Both totals are capped already, so from 68 an item worth 7 more points shows a gain of
        // 2.
        const float delta = step(&VOHero::CriticalChance) + then.CriticalChance - now.CriticalChance;
        row->Assign(static_cast<double>(now.CriticalChance), std::optional<double>(static_cast<double>(delta)), true);
    }
    if (auto* row = m_CriticalDamageStatItem.TryGet()) {
        const float delta = step(&VOHero::CriticalDamage) + then.CriticalDamage - now.CriticalDamage;
        // Only the value is shifted by 100, so a bonus of 50 reads as 150. The difference needs no
        // shift, as it would cancel out.
        row->Assign(static_cast<double>(now.CriticalDamage + 100.0f), std::optional<double>(static_cast<double>(delta)),
                    true);
    }
}

}  // namespace Game
