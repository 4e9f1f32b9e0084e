#pragma once
// The rows of the hero, hero-merge and enemy tables, and the hit-type vocabulary of spells, resistances
// and weaknesses.

#include "game/config/TRarity.h"
#include "game/config/VOEqual.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

enum class VOSpellHitType : std::int32_t {
    None = 0,
    Fire = 1,
    Cold = 2,
    Poison = 3,
    Physical = 4,
    Magical = 5,
    Holy = 6
};

// "fire", "cold", "poison", "physical", "magical", "holy"; any other word is None.
VOSpellHitType ParseSpellHitType(const std::string& word);

// One row per hero and level. Key: Kind and Level.
class VOHero : public VOEqual {
public:
    std::string Kind;
    std::string Class;
    std::int32_t Level = 0;
    std::int32_t DamagePhysical = 0;
    std::int32_t DamageMagical = 0;
    std::int32_t ActionSpeed = 0;
    std::int32_t MoveSpeed = 0;
    std::int32_t Health = 0;
    std::int32_t Defence = 0;
    float CriticalChance = 0.0f;
    float CriticalDamage = 0.0f;
    // The cards this level costs; the level-1 row holds the cards that unlock the hero.
    std::int32_t Cards = 0;
    // Announced but not yet playable: never drawn as a card prize.
    bool SoonInGame = false;

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

// The stat factors of a unit with this many stars. Key: Stars.
class VOHeroMerge : public VOEqual {
public:
    std::int32_t Stars = 0;
    float HealthScale = 0.0f;
    float DefenceScale = 0.0f;
    float PhysicalDamageScale = 0.0f;
    float MagicalDamageScale = 0.0f;

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

enum class VOEnemyType : std::int32_t { Normal = 0, Elite = 1, Boss = 2 };

// One row per enemy kind. Key: Kind. A row with more than one resistance or weakness is skipped.
class VOEnemy : public VOEqual {
public:
    std::string Kind;
    VOEnemyType Type = VOEnemyType::Normal;
    std::int32_t DamagePhysical = 0;
    std::int32_t DamageMagical = 0;
    std::int32_t ActionSpeed = 0;
    std::int32_t Health = 0;
    std::int32_t Defence = 0;
    std::int32_t MoveSpeed = 0;
    std::int32_t SpecialHit = 0;
    std::optional<std::string> Special;
    TRarity SpecialRarity = TRarity::Common;
    std::vector<VOSpellHitType> ResistanceList;
    std::vector<VOSpellHitType> WeaknessList;

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

}  // namespace Game
