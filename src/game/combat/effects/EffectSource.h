#pragma once
// Where an effect came from: the kind of source and the unit that applied it, if any. The source unit is
// held by shared ownership, because damage over time still reads a caster that has died since.

#include "game/combat/effects/EffectTypes.h"

#include <memory>
#include <optional>

namespace Game {

class Unit;

class EffectSource {
public:
    EffectSource() = default;
    explicit EffectSource(EffectSourceType type) : Type(type) {}
    EffectSource(EffectSourceType type, std::shared_ptr<Unit> source);

    EffectSourceType Type = EffectSourceType::Buff;
    std::shared_ptr<Unit> Source;
    std::optional<int> SourceIndex;

    // Item, mastery and arena effects never count as one source; unit effects do when the same unit
    // applied them through the same kind of skill.
    bool IsEqual(const EffectSource& other) const;
};

}  // namespace Game
