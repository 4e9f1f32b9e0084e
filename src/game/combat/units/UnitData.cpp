/*
 * Builds a unit's combat numbers and manages the stars and items it gains afterwards. One
 * CreateData adds worn equipment to a hero's row, the other scales an enemy's row by the map. An
 * item goes in through ApplyBuff, which tries a merge before a free slot; Upgrade uses the same
 * path to take over another unit's items. _buffs stays within MaxCarriedItems because TryEquipBuff
 * alone appends to it, after testing the size.
 */
#include "game/combat/units/UnitData.h"

#include "game/config/Conf.h"
#include "game/config/HeroRecords.h"
#include "game/config/LevelRecords.h"
#include "game/config/QuestRecords.h"
#include "game/state/DailyQuestsEnv.h"
#include "game/state/Hero.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

namespace {
constexpr std::size_t MaxCarriedItems = 3;
}

UnitData::UnitData(std::string kind, UnitTeam team, int health, int physicalDamage, int magicalDamage, int defence,
                   int actionSpeed, int stars, float criticalChance, float criticalDamage,
                   const std::vector<EffectPtr>& baseEffects, const std::vector<EffectPtr>& arenaEffects,
                   std::vector<VOSpellHitType> resistanceList, std::vector<VOSpellHitType> weaknessList)
    : _kind(std::move(kind)),
      _team(team),
      _health(health),
      _physicalDamage(physicalDamage),
      _magicalDamage(magicalDamage),
      _defence(defence),
      _actionSpeed(actionSpeed),
      _stars(stars),
      _criticalChance(criticalChance),
      _criticalDamage(criticalDamage),
      _baseEffectsList(baseEffects),
      _arenaEffectsList(arenaEffects),
      _resistanceList(std::move(resistanceList)),
      _weaknessList(std::move(weaknessList)) {}

namespace {
// (base x row value) x (growth x step + 1), in single precision, truncated.
int ScaledStat(float base, std::int32_t value, float growth, float step) {
    // Base 2, value 100, growth 0.25 and step 2 give 200 x 1.5 = 300; at step 0 the growth has no
    // effect. A product too large for int is capped by the saturating cast.
    return platform::Numbers::SaturatingCast<int>(base * static_cast<float>(value) * (growth * step + 1.0f));
}
}  // namespace

// barracksHero may be null: the row's values then stand alone and only the blessing effects are in
// the base list. Equipment is added with saturation, so a large sum stops at the limit of the type
// instead of wrapping.
std::shared_ptr<UnitData> UnitData::CreateData(const VOHero& hero, int stars, const Hero* barracksHero,
                                               const std::vector<EffectPtr>& blessingEffects,
                                               const std::vector<EffectPtr>& arenaEffects) {
    std::vector<EffectPtr> baseEffects;
    if (barracksHero != nullptr) baseEffects = barracksHero->SpecialEffectDescList();
    baseEffects.insert(baseEffects.end(), blessingEffects.begin(), blessingEffects.end());
    const Hero* worn = barracksHero;
    const auto plus = [](std::int32_t row, std::int32_t equipment) {
        return platform::Numbers::SaturatingAdd(row, equipment);
    };
    return std::make_shared<UnitData>(
        hero.Kind, UnitTeam::TeamPlayer, plus(hero.Health, worn ? worn->TotalEquipmentHealth() : 0),
        plus(hero.DamagePhysical, worn ? worn->TotalEquipmentDamage() : 0),
        plus(hero.DamageMagical, worn ? worn->TotalEquipmentMagickDamage() : 0),
        plus(hero.Defence, worn ? worn->TotalEquipmentArmor() : 0),
        plus(hero.ActionSpeed, worn ? worn->TotalEquipmentActionSpeed() : 0), stars,
        hero.CriticalChance + (worn ? worn->TotalEquipmentCriticalChance() : 0.0f),
        hero.CriticalDamage + (worn ? worn->TotalEquipmentCriticalDamage() : 0.0f), baseEffects, arenaEffects,
        std::vector<VOSpellHitType>{}, std::vector<VOSpellHitType>{});
}

// currentMap drives the growth of health, damage and defence; action speed comes straight from the
// row, and the critical values are zero.
std::shared_ptr<UnitData> UnitData::CreateData(const VOEnemy& enemy, const VOBoardMapBalance& balance, int stars,
                                               int currentMap, const std::vector<EffectPtr>& arenaEffects) {
    const float step = static_cast<float>(currentMap);
    return std::make_shared<UnitData>(
        enemy.Kind, UnitTeam::TeamEnemy, ScaledStat(balance.BaseHealth, enemy.Health, balance.AddHealth, step),
        ScaledStat(balance.BaseDamage, enemy.DamagePhysical, balance.AddDamage, step),
        ScaledStat(balance.BaseDamage, enemy.DamageMagical, balance.AddDamage, step),
        ScaledStat(balance.BaseDefence, enemy.Defence, balance.AddDefence, step), enemy.ActionSpeed, stars, 0.0f, 0.0f,
        std::vector<EffectPtr>{}, arenaEffects, enemy.ResistanceList, enemy.WeaknessList);
}

bool UnitData::CanUpgradeStars() const { return _team == UnitTeam::TeamPlayer && _stars < Conf::HeroMaxStars; }

// Ignored for enemies, but throws for a hero at the maximum; test CanUpgradeStars first.
void UnitData::UpgradeStars() {
    if (_team != UnitTeam::TeamPlayer) return;
    if (_stars == Conf::HeroMaxStars) throw std::logic_error("Cant upgrade unit: already max stars");
    // Raising a unit that already has four stars or more counts for the daily quests.
    if (_stars >= 4 && DailyQuestsEnv::HasInstance())
        DailyQuestsEnv::Instance().TryProgressTask(DailyQuestTask::CombatMergeHeroEpic, 1);
    _stars += 1;
}

bool UnitData::CanMerge(const IUnitData& other) const {
    return _kind == other.Kind() && _stars == other.Stars() && CanUpgradeStars();
}

// The caller should have tested CanMerge, since UpgradeStars throws at the maximum. Items that
// neither merge nor fit are returned for the caller to place; other is const and keeps its own
// list, so the taken items are then held by both.
std::vector<std::shared_ptr<IBuffData>> UnitData::Upgrade(const IUnitData& other) {
    UpgradeStars();
    std::vector<std::shared_ptr<IBuffData>> leftOver;
    for (const auto& item : other.Buffs()) {
        if (CanApplyBuff(*item)) ApplyBuff(item);
        else
            leftOver.push_back(item);
    }
    return leftOver;
}

// A book needs a star count within its limit and room for another star; slots do not matter. Any
// other item needs a free slot or, with three carried, a partner to merge with.
bool UnitData::CanApplyBuff(const IBuffData& item) const {
    if (item.GetBuffType() == BuffType::Book) return _stars <= item.GetBookBuffLimit() && CanUpgradeStars();
    if (_buffs.size() < MaxCarriedItems) return true;
    return std::any_of(_buffs.begin(), _buffs.end(), [&](const auto& carried) { return carried->CanMerge(item); });
}

// Merging comes first, so that an item with a partner does not use up a slot. It throws when
// neither works; CanApplyBuff tells in advance.
void UnitData::ApplyBuff(const std::shared_ptr<IBuffData>& item) {
    if (TryMergeBuff(item)) return;
    if (TryEquipBuff(item)) return;
    throw std::logic_error("Cannot merge/equip buff");
}

bool UnitData::TryMergeBuff(const std::shared_ptr<IBuffData>& item) {
    if (item->GetBuffType() == BuffType::Book) return false;
    auto candidate = std::find_if(_buffs.begin(), _buffs.end(),
                                  [&](const auto& carried) { return carried != item && carried->CanMerge(*item); });
    if (candidate == _buffs.end()) return false;
    const std::shared_ptr<IBuffData> merged = *candidate;
    merged->Upgrade(*item);
    // A raised item may now pair with another carried one; keep merging while it does.
    for (;;) {
        // If equal levels pair up, carrying levels 1 and 2 and adding a 1 gives 2 and 2, then a
        // single 3. Each round removes one item, so the loop ends.
        auto next = std::find_if(_buffs.begin(), _buffs.end(),
                                 [&](const auto& carried) { return carried != merged && merged->CanMerge(*carried); });
        if (next == _buffs.end()) break;
        // A copy of the pointer is needed: erase invalidates next and may drop the last owner
        // before Upgrade reads the item.
        const std::shared_ptr<IBuffData> absorbed = *next;
        _buffs.erase(next);
        merged->Upgrade(*absorbed);
    }
    return true;
}

bool UnitData::TryEquipBuff(const std::shared_ptr<IBuffData>& item) {
    if (item->GetBuffType() == BuffType::Book) {
        if (_stars > item->GetBookBuffLimit()) return false;
        // A book is consumed for one star and is never stored in _buffs.
        UpgradeStars();
        return true;
    }
    if (_buffs.size() >= MaxCarriedItems) return false;
    _buffs.push_back(item);
    return true;
}

std::vector<std::shared_ptr<IBuffData>>
UnitData::UnequipBuffs(const std::optional<std::vector<std::shared_ptr<IBuffData>>>& concreteForDel) {
    // No list means hand over everything and leave the unit empty; an empty list removes nothing.
    if (!concreteForDel) return std::exchange(_buffs, {});
    std::vector<std::shared_ptr<IBuffData>> removed;
    std::erase_if(_buffs, [&](const auto& carried) {
        const bool listed = std::find(concreteForDel->begin(), concreteForDel->end(), carried) != concreteForDel->end();
        if (listed) removed.push_back(carried);
        return listed;
    });
    return removed;
}

}  // namespace Game
