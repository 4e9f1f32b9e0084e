#pragma once
// The saved forms of values that are declared away from the stores: board cells, effect descriptors,
// the run's board pieces, costs and quest rows. Each lists its fields once, as the save documents name
// them, for both writing and reading.

#include "game/combat/board/CellPosition.h"
#include "game/combat/effects/EffectDesc.h"
#include "game/combat/units/UnitSave.h"
#include "game/config/QuestRecords.h"
#include "game/config/VOCost.h"
#include "game/config/VORequirement.h"

#include <cstdint>

namespace Game {

template <typename V>
void VisitFields(CellPosition& cell, V& v) {
    v("x", cell.x);
    v("y", cell.y);
}

template <typename V>
void VisitFields(EffectDesc& desc, V& v) {
    v("Kind", desc.Kind);
    v("Values", desc.Values);
}

template <typename V>
void VisitFields(BuffSave& save, V& v) {
    v("Position", save.Position);
    v("BuffType", save.BuffType);
    v("BuffRarity", save.BuffRarity);
    v("BaseEffectDesc", save.BaseEffectDesc);
    v("EffectDescs", save.EffectDescs);
}

template <typename V>
void VisitFields(UnitSave& save, V& v) {
    v("Position", save.Position);
    v("Kind", save.Kind);
    v("Stars", save.Stars);
    v("EquippedBuffs", save.EquippedBuffs);
}

// A cost is saved as its kind and its count; a drawn range or a chance keeps only its current count.
template <typename V>
void VisitFields(VOCost& cost, V& v) {
    std::int32_t count = cost.Count();
    v("Kind", cost.Kind);
    v("Count", count);
    cost.SetCount(count);
}

template <typename V>
void VisitFields(VORequirement& requirement, V& v) {
    v("Variance", requirement.Variance);
    v("IntValue", requirement.IntValue);
    v("StringValue", requirement.StringValue);
    v("DifficultyRequirement", requirement.DifficultyRequirement);
}

template <typename V>
void VisitFields(VODailyQuest& quest, V& v) {
    v("IsAdsQuest", quest.IsAdsQuest);
    v("Task", quest.Task);
    v("Kind", quest.Kind);
    v("TaskCount", quest.TaskCount);
    v("ScaleCount", quest.ScaleCount);
    v("Requirement", quest.Requirement);
}

}  // namespace Game
