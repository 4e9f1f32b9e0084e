#pragma once
// A skill template that a unit casts: its attack, ultimate or active skill. Area skills carry their
// footprint and whether it is anchored on the caster, and are told apart by their class, because death
// and kill bursts cast only those.

#include "game/combat/board/Hexagonal.h"

#include <string>
#include <vector>

namespace Game {

class AbstractSkill {
public:
    virtual ~AbstractSkill() = default;
    const std::string& Kind() const { return kind; }

    std::string kind;
};

class AbstractAreaSkill : public AbstractSkill {
public:
    // Axial offsets from the anchor for an attack in direction 0; the anchor itself is not listed.
    const std::vector<CellPosition>& AttackOffsets() const { return hexGrid.selectedHexes; }
    bool RootIsCaster() const { return rootIsCaster; }

    bool rootIsCaster = false;
    HexGridField hexGrid;
};

class AreaSkill : public AbstractAreaSkill {};

}  // namespace Game
