#pragma once
// The rows of what fights are made of: combat items and their bonus effects, masteries, the catalogue of
// effect kinds and the passives of unit kinds.

#include "game/combat/units/BuffType.h"
#include "game/config/TRarity.h"
#include "game/config/VOEqual.h"
#include "platform/core/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Game {

class AbstractUnitPassive;
class EffectDesc;

// One row per item type and rarity. Key: Type and Rarity.
class VOCombatItem : public VOEqual {
public:
    struct ParsedTuple {
        BuffType Type;
        BuffRarity Rarity;
        std::string TypeStr;
        std::string RarityStr;
    };

    static const platform::OrderedMap<std::string, BuffRarity>& RarityStringToTypeDict();
    // "armor", "staff", "sword", "bow", "shield", "book", in this order.
    static const platform::OrderedMap<std::string, BuffType>& ItemStringToTypeDict();

    static std::string GetTypeStr(BuffType type);
    static std::string GetRarityStr(BuffRarity rarity);
    // "bow_epic" gives its type and rarity; any other shape gives none.
    static std::optional<ParsedTuple> ParseTypeAndRarity(const std::string& text);

    BuffType Type = BuffType::Sword;
    std::string TypeStr;
    BuffRarity Rarity = BuffRarity::Common;
    std::string RarityStr;
    std::shared_ptr<EffectDesc> Effect;
    std::int32_t ShopDropWeight = 0;
    std::int32_t ShopPriceCoins = 0;

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

// A candidate bonus effect of an item kind. Every row stays.
class VOCombatItemBonus : public VOEqual {
public:
    std::string ItemKind;
    std::shared_ptr<EffectDesc> CandidateBonusEffect;
    BuffType Type = BuffType::Sword;
    BuffRarity Rarity = BuffRarity::Common;

    bool Assign() override;
};

enum class MasteryType : std::int32_t { Effect = 0, Stars = 1, Coins = 2, UpgradePull = 3 };

// One row per mastery and rarity. Key: Kind and Rarity.
class VOCombatMastery : public VOEqual {
public:
    std::string Kind;
    TRarity Rarity = TRarity::Common;
    MasteryType Type = MasteryType::Effect;
    // Set for Effect masteries only.
    std::shared_ptr<EffectDesc> Effect;
    // Set for Coins and UpgradePull masteries only.
    std::int32_t IntValue = 0;

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

enum class EffectCategory : std::int32_t {
    Permanent = 0,
    Positive = 1,
    Negative = 2,
    NegativeLocked = 3,
    Mastery = 4,
    Sphere = 5,
    Blessing = 6,
    Passive = 7,
};

std::string ToString(EffectCategory category);

// One row per effect kind. No key: two rows of one kind both stay.
class VOCombatEffect : public VOEqual {
public:
    std::string Kind;
    EffectCategory Category = EffectCategory::Positive;
    std::string Icon;

    bool IsNegative() const {
        return Category == EffectCategory::Negative || Category == EffectCategory::NegativeLocked;
    }
    bool CheckEffectDesc(const EffectDesc& desc) const;

    bool Assign() override;
};

enum class PassiveType : std::int32_t {
    OnStartMana = 0,
    OnStartShield = 1,
    OnDistanceActive = 2,
    OnCooldownActive = 3,
    OnAttackCountActive = 4,
    ApplyEffect = 5,
    OnDeathFullManaActive = 6,
    BuffExtraEffect = 7,
    OnMeleeDamageTakenActive = 8,
    OnKillActive = 9,
};

// The passives of one unit kind. Key: Kind. Values are parsed when a passive is built, so a malformed
// value fails when a unit with it is built.
class VOPassive : public VOEqual {
public:
    std::string Kind;
    std::string Passive1Kind;
    PassiveType Passive1 = PassiveType::OnStartMana;
    std::string Passive1Value;
    std::string Passive2Kind;
    PassiveType Passive2 = PassiveType::OnStartMana;
    std::string Passive2Value;

    static PassiveType ParsePassiveType(const std::string& word);
    // A new passive object on every call.
    static std::unique_ptr<AbstractUnitPassive> GetPassive(PassiveType type, const std::string& value,
                                                           const std::string& kind);
    // None when the passive's kind is empty.
    std::unique_ptr<AbstractUnitPassive> GetPassive1() const;
    std::unique_ptr<AbstractUnitPassive> GetPassive2() const;

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

}  // namespace Game
