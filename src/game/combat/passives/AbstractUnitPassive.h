#pragma once
// The base of a unit's passive: a small object with state of its own, built anew for every unit, that
// reacts to the unit's life in a round.

#include <string>

namespace Game {

class AbstractUnitPassive {
public:
    explicit AbstractUnitPassive(std::string passiveKind) : PassiveKind(std::move(passiveKind)) {}
    virtual ~AbstractUnitPassive() = default;
    AbstractUnitPassive(const AbstractUnitPassive&) = delete;
    AbstractUnitPassive& operator=(const AbstractUnitPassive&) = delete;

    // The configured kind word: the key of the passive's active-skill row and of its description.
    std::string PassiveKind;
};

}  // namespace Game
