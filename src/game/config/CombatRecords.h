#pragma once
// Combat records of the balance tables: here the effect table row, an effect kind with its category
// and icon.

#include <string>

namespace Game {

enum class EffectCategory : int {
    Permanent = 0,
    Positive = 1,
    Negative = 2,
    NegativeLocked = 3,
    Mastery = 4,
    Sphere = 5,
    Blessing = 6,
    Passive = 7,
};

class VOCombatEffect {
public:
    std::string Kind;
    EffectCategory Category = EffectCategory::Positive;
    std::string Icon;

    bool IsNegative() const {
        return Category == EffectCategory::Negative || Category == EffectCategory::NegativeLocked;
    }
};

}  // namespace Game
