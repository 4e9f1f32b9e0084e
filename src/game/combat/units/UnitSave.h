#pragma once
// The saved forms of a run's board pieces: a player unit with its carried items, and an item. Field
// names are the keys of the run's save document.

#include "game/combat/board/CellPosition.h"
#include "game/combat/effects/EffectDesc.h"
#include "game/combat/units/BuffType.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

struct BuffSave {
    CellPosition Position;
    BuffType BuffType = BuffType::Sword;
    BuffRarity BuffRarity = BuffRarity::Common;
    std::shared_ptr<EffectDesc> BaseEffectDesc;
    std::vector<std::shared_ptr<EffectDesc>> EffectDescs;
};

struct UnitSave {
    CellPosition Position;
    std::string Kind;
    int Stars = 0;
    std::vector<BuffSave> EquippedBuffs;
};

}  // namespace Game
