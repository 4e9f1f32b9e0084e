#pragma once
// The spell rows: the skills of heroes and enemies, level by level, with their configured actions.

#include "game/config/HeroRecords.h"
#include "game/config/TRarity.h"
#include "game/config/VOEqual.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class ISkillActionData;
class VORequirement;

enum class SpellAction : std::int32_t {
    TargetPhysicalDamage = 0,
    TargetMagicalDamage = 1,
    TargetPhysicalChain = 2,
    TargetMagicalChain = 3,
    TargetEffect = 4,
    TargetHolyDamage = 5,
    TargetBurnMana = 6,
    TargetTaunt = 7,
    TargetCleanse = 8,
    AreaPhysicalDamageOverTime = 9,
    AreaMagicalDamageOverTime = 10,
    AreaEffectOverTime = 11,
    TargetHeal = 12,
    SelfShield = 13,
    TargetHealFromMaxHealth = 14,
    ManaOnKill = 15,
    PhysicalDamageTarget = 16,
    MagicalDamageTarget = 17,
    HolyDamageTarget = 18,
    BleedingDamageTarget = 19,
    PhysicalShieldDamageTarget = 20,
    PhysicalLifestealDamageTarget = 21,
    EffectTarget = 22,
    EffectSelf = 23,
    HealSelf = 24,
    HealTarget = 25,
    ShieldSelf = 26,
    ShieldTarget = 27,
    RecoverAP = 28,
    SummonEnemy = 29,
    ReturnFromExile = 30,
    Cleanse = 31,
    Kill = 32,
    Custom = 33,
};

enum class VOAnimationSpeedType : std::int32_t { Normal = 0, Fast = 1, Long = 2 };
enum class VOSpellTargeting : std::int32_t { Self = 0, WoundedAlly = 1, Enemy = 2, ClosestEnemy = 3, RangedEnemy = 4 };
enum class VOSpellType : std::int32_t { None = 0, Physical = 1, Magic = 2 };

// One configured action of a spell with its value record (none for taunt and mana on kill).
class VOCombatSpellAction {
public:
    SpellAction Action = SpellAction::TargetPhysicalDamage;
    std::shared_ptr<const ISkillActionData> ActionValue;

    // Only the actions up to mana on kill take part in fights; a spell using a later one cannot load.
    static std::shared_ptr<VOCombatSpellAction> Parse(const std::string& actionText, const std::string& valueText);
    static SpellAction ParseSpellValueAction(const std::string& text);
};

// The spell row base: kind, rarity, hit type and the action columns.
class VOCombatSpell : public VOEqual {
public:
    std::string Kind;
    TRarity Rarity = TRarity::Common;
    std::vector<std::string> RawActions;
    std::vector<std::string> RawValues;
    // Sorted by ascending priority; UnsortedActions keeps the column order.
    std::vector<std::shared_ptr<VOCombatSpellAction>> Actions;
    std::vector<std::shared_ptr<VOCombatSpellAction>> UnsortedActions;
    VOSpellHitType HitType = VOSpellHitType::None;

    bool Assign() override;
    // Builds the actions from the raw columns; run once the table is read.
    virtual void ParseSpellActions();

    static std::int32_t GetActionPriority(SpellAction action);
    // The icon of a hit type, or none.
    static std::optional<std::string> GetSpellHitTypeIcon(VOSpellHitType type);
};

// One level of a spell, of the player's or the enemies' spell tables. Key: Kind and Level.
class VOCombatPlayerSpell : public VOCombatSpell {
public:
    std::int32_t Level = 0;
    std::int32_t Mana = 0;
    VOAnimationSpeedType SpeedCast = VOAnimationSpeedType::Normal;
    std::vector<std::string> HeroClass;
    std::vector<std::string> HeroSubclass;
    std::shared_ptr<VORequirement> Requirement;
    VOSpellTargeting Targeting = VOSpellTargeting::Self;
    std::int32_t Distance = 0;
    VOSpellType Type = VOSpellType::None;
    bool Enabled = false;
    std::int32_t Power = 0;

    bool IsOkHeroClass(const std::string& heroClass) const;
    bool IsOkHeroClassSubclass(const std::string& heroKind) const;
    bool IsFailedHeroClass(const std::string& heroClass) const { return !IsOkHeroClass(heroClass); }
    bool IsFailedHeroSubclass(const std::string& heroKind) const { return !IsOkHeroClassSubclass(heroKind); }

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

}  // namespace Game
