#pragma once
// The castle-side gear: one row per item kind and level with its stats and special effects, the effects
// an item kind gains by fusion, forging prices and upgrade prices.

#include "game/config/CSV.h"
#include "game/config/TRarity.h"
#include "game/config/VOEqual.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class AbstractEffect;
class EffectDesc;
class VOFusionSpecial;

// One item kind at one level. Key: Kind and Level.
class VOEquipment : public VOEqual {
public:
    std::string Kind;
    std::int32_t Level = 0;
    TRarity Rarity = TRarity::Common;
    // A hero class, or "all" for every class.
    std::string Class;
    std::int32_t Health = 0;
    std::int32_t Defence = 0;
    std::int32_t DamagePhysical = 0;
    std::int32_t DamageMagical = 0;
    std::int32_t ActionSpeed = 0;
    float CriticalChance = 0.0f;
    float CriticalDamage = 0.0f;
    std::shared_ptr<EffectDesc> SpecialEffectDesc;
    std::shared_ptr<EffectDesc> Special2EffectDesc;
    std::optional<std::string> Set;
    // Linked by the loader once the fusion table is read.
    std::shared_ptr<VOFusionSpecial> FusionSpecial;

    // The specials present, "special" first, and one live effect for each.
    const std::vector<std::shared_ptr<EffectDesc>>& SpecialEffectDescArr() const { return _specialEffectDescArr; }
    const std::vector<std::shared_ptr<AbstractEffect>>& SpecialEffectArr() const { return _specialEffectArr; }

    // The description of each special, "special" first, one a line, with the values in the UI's value
    // colour; none when the row has no special.
    std::optional<std::string> GetSpecialEquipmentString() const;

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;

private:
    std::shared_ptr<EffectDesc> AssignSpecial(const char* column);

    std::vector<std::shared_ptr<EffectDesc>> _specialEffectDescArr;
    std::vector<std::shared_ptr<AbstractEffect>> _specialEffectArr;
};

// The effects an item kind gains at fusion levels 1 to 4. Key: Kind.
class VOFusionSpecial : public VOEqual {
public:
    std::string Kind;
    std::shared_ptr<EffectDesc> Special1Desc;
    std::shared_ptr<AbstractEffect> Special1Effect;
    std::shared_ptr<EffectDesc> Special2Desc;
    std::shared_ptr<AbstractEffect> Special2Effect;
    std::shared_ptr<EffectDesc> Special3Desc;
    std::shared_ptr<AbstractEffect> Special3Effect;
    std::shared_ptr<EffectDesc> Special4Desc;
    std::shared_ptr<AbstractEffect> Special4Effect;

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

enum class ForgingType : std::int32_t { Random = 0, Specific = 1, Weapon = 2 };

std::string ToString(ForgingType type);

// The price of forging one item of a rarity in one way. Key: Type and Rarity.
class VOForging : public VOEqual {
public:
    ForgingType Type = ForgingType::Random;
    TRarity Rarity = TRarity::Common;
    CostPtr Cost;

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

// The price of raising an item of a rarity from this level to the next. Key: Rarity and Level.
class VOUpturn : public VOEqual {
public:
    TRarity Rarity = TRarity::Common;
    std::int32_t Level = 0;
    std::optional<CostList> Cost;

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

}  // namespace Game
