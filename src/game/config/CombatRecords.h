#pragma once
// Combat records of the balance tables: here the effect table row (an effect kind with its category
// and icon) and the item type words.

#include "game/combat/units/BuffType.h"
#include "platform/core/OrderedMap.h"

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

// The combat item table's vocabulary: item type words.
class VOCombatItem {
public:
    // "armor", "staff", "sword", "bow", "shield", "book", in this order.
    static const platform::OrderedMap<std::string, BuffType>& ItemStringToTypeDict() {
        static const platform::OrderedMap<std::string, BuffType> map = [] {
            platform::OrderedMap<std::string, BuffType> words;
            words.Set("armor", BuffType::Armor);
            words.Set("staff", BuffType::Staff);
            words.Set("sword", BuffType::Sword);
            words.Set("bow", BuffType::Bow);
            words.Set("shield", BuffType::Shield);
            words.Set("book", BuffType::Book);
            return words;
        }();
        return map;
    }
};

}  // namespace Game
