/*
 * Deals a skill's shared area hit on the hexagonal board. CastAreaDamage gathers the centre cell
 * and its existing neighbours, passes them to HitArea to damage units of other teams, and only
 * then plays the effect on the centre. The damage amount arrives finished, so nothing is captured
 * or rolled here. A missing unit manager skips the hits, a missing arena the effect.
 */
#include "game/combat/skills/AbstractSkillAction.h"

#include "game/combat/board/ArenaManager.h"
#include "game/combat/board/HexAStar.h"
#include "game/combat/board/Hexagonal.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/vfx/VFXSequence.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <vector>

namespace Game {

void AbstractSkillAction::CastAreaDamage(Unit& caster, CellPosition cell, int damage, DamageScaling scaling,
                                         VOSpellHitType hitType, VFX::VFXSequence* effectInstance) {
    const platform::Handle<VFX::VFXSequence> effect(effectInstance);
    std::vector<CellPosition> area{cell};
    // In this offset layout the neighbour offsets depend on whether the column is odd, so the
    // wrong table would pick cells that do not touch the centre.
    const auto& dirs = Hexagonal::IsOddColumn(cell.x) ? Hexagonal::OddQDirs : Hexagonal::EvenQDirs;
    for (const auto& dir : dirs) {
        const CellPosition next{cell.x + dir.x, cell.y + dir.y};
        if (ArenaManager::HasInstance() ? ArenaManager::Instance().GetCellAt(next) != nullptr
                                        : HexAStar::InBounds(next, ArenaManager::DefaultArenaSize))
            area.push_back(next);
    }
    if (UnitManager::HasInstance()) HitArea(caster, area, damage, scaling, hitType);
    if (!effect) return;
    auto* centre = ArenaManager::HasInstance() ? ArenaManager::Instance().GetCellAt(cell) : nullptr;
    if (centre == nullptr) {
        // The effect is a fresh copy with nowhere to play, so it is destroyed rather than left in
        // the scene.
        platform::Object::Destroy(effect->GetGameObject());
        return;
    }
    effect->PlaySequence(VFX::VFXSequenceProperties::Create(*centre, 1.0f)).Forget();
}

void AbstractSkillAction::HitArea(Unit& caster, const std::vector<CellPosition>& area, int damage,
                                  DamageScaling scaling, VOSpellHitType hitType) {
    // A copy of the unit list: a hit may kill and so change the board while we walk it.
    const std::vector<std::shared_ptr<Unit>> units = UnitManager::Instance().GetUnitsShared();
    for (const auto& unit : units) {
        if (!unit->IsTargetable() || unit->Team() == caster.Team()) continue;
        if (std::find(area.begin(), area.end(), unit->OccupiedPosition()) == area.end()) continue;
        // Built per unit, because ApplyDamage writes its outcome into the hit.
        auto hit = UnitDamageData::Create(scaling, hitType, true, false, false, false, damage);
        caster.ApplyDamage(unit.get(), hit);
    }
}

}  // namespace Game
