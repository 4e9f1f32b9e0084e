#pragma once
// Everything needed to put a unit on the board (its record, templates, passives, cell and run-wide
// index), and the saved form through which a player unit of a run survives a restart.

#include "game/combat/board/CellPosition.h"
#include "game/combat/units/UnitData.h"
#include "game/combat/units/UnitSave.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

class AbstractUnitPassive;
class AbstractSkill;
struct UnitTemplate;

class AbstractObjectSource {
public:
    virtual ~AbstractObjectSource() = default;
    CellPosition Position;
    int ObjectIndex = 0;
};

class UnitSource : public AbstractObjectSource {
public:
    std::shared_ptr<const UnitTemplate> Template;
    std::shared_ptr<AbstractUnitPassive> Passive1;
    std::shared_ptr<AbstractUnitPassive> Passive2;
    std::shared_ptr<AbstractSkill> AttackSkillTemplate;
    std::shared_ptr<AbstractSkill> UltimateSkillTemplate;
    std::shared_ptr<AbstractSkill> ActiveSkillTemplate;
    std::shared_ptr<UnitData> Data;

    // The saved form; stars above the cap are reported and saved at the cap.
    UnitSave GetSave() const;
};

}  // namespace Game
