#pragma once
// One row of the hero merge table: the factors by which a unit of that many stars multiplies its stats.

namespace Game {

class VOHeroMerge {
public:
    int Stars = 0;
    float HealthScale = 0.0f;
    float DefenceScale = 0.0f;
    float PhysicalDamageScale = 0.0f;
    float MagicalDamageScale = 0.0f;
};

}  // namespace Game
