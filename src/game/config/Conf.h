#pragma once
// The static registry of the balance tables, filled once at start-up and read everywhere.

#include "game/config/CombatRecords.h"
#include "game/config/HeroRecords.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

class Conf {
public:
    static inline std::vector<std::shared_ptr<VOCombatEffect>> CombatEffects;
    static inline std::vector<std::shared_ptr<VOHeroMerge>> HeroMergeList;
    // The largest star count of the merge table.
    static inline int HeroMaxStars = 0;

    // The first effect row of the kind, or none.
    static std::shared_ptr<VOCombatEffect> GetCombatEffect(const std::string& kind) {
        for (const auto& row : CombatEffects)
            if (row->Kind == kind) return row;
        return nullptr;
    }
};

}  // namespace Game
