#pragma once
// The stat record of one unit source: built once from a roster hero or an enemy row, then changed only
// by merging (stars) and by taking, merging and giving back combat items.

#include "game/combat/units/IUnitData.h"

#include <optional>

namespace Game {

class VOEnemy;
class VOBoardMapBalance;
class VOHero;
class Hero;

class UnitData : public IUnitData {
public:
    UnitData(std::string kind, UnitTeam team, int health, int physicalDamage, int magicalDamage, int defence,
             int actionSpeed, int stars, float criticalChance, float criticalDamage,
             const std::vector<EffectPtr>& baseEffects, const std::vector<EffectPtr>& arenaEffects,
             std::vector<VOSpellHitType> resistanceList, std::vector<VOSpellHitType> weaknessList);

    const std::string& Kind() const override { return _kind; }
    UnitTeam Team() const override { return _team; }
    int Health() const override { return _health; }
    int PhysicalDamage() const override { return _physicalDamage; }
    int MagicalDamage() const override { return _magicalDamage; }
    int Defence() const override { return _defence; }
    int ActionSpeed() const override { return _actionSpeed; }
    int Stars() const override { return _stars; }
    float CriticalChance() const override { return _criticalChance; }
    float CriticalDamage() const override { return _criticalDamage; }
    const std::vector<std::shared_ptr<IBuffData>>& Buffs() const override { return _buffs; }
    const std::vector<EffectPtr>& BaseEffectsList() const override { return _baseEffectsList; }
    const std::vector<EffectPtr>& ArenaEffectsList() const override { return _arenaEffectsList; }
    const std::vector<VOSpellHitType>& ResistanceList() const override { return _resistanceList; }
    const std::vector<VOSpellHitType>& WeaknessList() const override { return _weaknessList; }

    // A player hero's record: the level row's stats plus what the roster hero wears, its worn specials and
    // the blessing's effects as base effects. Without a roster hero the row alone counts.
    static std::shared_ptr<UnitData> CreateData(const VOHero& hero, int stars, const Hero* barracksHero,
                                                const std::vector<EffectPtr>& blessingEffects,
                                                const std::vector<EffectPtr>& arenaEffects);
    // An enemy's record, its stats scaled by the map's balance row and the level within the map.
    static std::shared_ptr<UnitData> CreateData(const VOEnemy& enemy, const VOBoardMapBalance& balance, int stars,
                                                int currentMap, const std::vector<EffectPtr>& arenaEffects);

    bool CanMerge(const IUnitData& other) const override;
    bool CanApplyBuff(const IBuffData& item) const override;
    bool CanUpgradeStars() const override;
    void UpgradeStars() override;

    // Merges the other record into this one; returns the other's items that no longer fit.
    std::vector<std::shared_ptr<IBuffData>> Upgrade(const IUnitData& other);
    void ApplyBuff(const std::shared_ptr<IBuffData>& item);
    bool TryMergeBuff(const std::shared_ptr<IBuffData>& item);
    bool TryEquipBuff(const std::shared_ptr<IBuffData>& item);
    // Without a list, gives back every carried item; with one, exactly the listed items.
    std::vector<std::shared_ptr<IBuffData>>
    UnequipBuffs(const std::optional<std::vector<std::shared_ptr<IBuffData>>>& concreteForDel = std::nullopt);

    bool PlayUpgradeOnAppear = false;

private:
    std::string _kind;
    UnitTeam _team;
    int _health;
    int _physicalDamage;
    int _magicalDamage;
    int _defence;
    int _actionSpeed;
    int _stars;
    float _criticalChance;
    float _criticalDamage;
    std::vector<std::shared_ptr<IBuffData>> _buffs;
    std::vector<EffectPtr> _baseEffectsList;
    std::vector<EffectPtr> _arenaEffectsList;
    std::vector<VOSpellHitType> _resistanceList;
    std::vector<VOSpellHitType> _weaknessList;
};

}  // namespace Game
