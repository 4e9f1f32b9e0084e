#pragma once
// Hero records of the balance tables: the hit types spells use, and the per-star merge scales.

#include <cstdint>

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

class VOHeroMerge {
public:
    int Stars = 0;
    float HealthScale = 0.0f;
    float DefenceScale = 0.0f;
    float PhysicalDamageScale = 0.0f;
    float MagicalDamageScale = 0.0f;
};

}  // namespace Game
