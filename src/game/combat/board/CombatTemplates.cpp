/*
 * Answers lookups on the template table by scanning its vectors from the front, so where a unit
 * kind or biome repeats, the first entry wins. A missing biome throws, while a missing unit or
 * item kind gives a null pointer, which the queries built on GetUnitTemplates turn into neutral
 * answers. Returned references and pointers lead into the vectors, so adding entries may leave
 * them dangling.
 */
#include "game/combat/board/CombatTemplates.h"

#include "game/combat/skills/AbstractSkill.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/SpellRecords.h"

#include <stdexcept>

namespace Game {

const std::shared_ptr<const ObstacleTemplate>& CombatTemplates::GetObstacleTemplate(RegionBiome biome) const {
    for (const auto& item : obstacleSettingsItems)
        if (item.Biome == biome) return item.Template;
    throw std::logic_error("CombatTemplates: no obstacle for biome " + std::to_string(static_cast<int>(biome)));
}

const BuffSettingsItem* CombatTemplates::GetBuffSettingsItem(BuffType type, BuffRarity rarity) const {
    const std::string kind = VOCombatItem::GetTypeStr(type) + "_" + VOCombatItem::GetRarityStr(rarity);
    const BuffSettingsItem* found = nullptr;
    for (const auto& item : buffSettingsItems) {
        if (item.Kind != kind) continue;
        // Returning at the first match would hide a duplicate, so the scan runs to the end of the
        // table.
        if (found != nullptr) throw std::logic_error("CombatTemplates: two item entries of kind " + kind);
        found = &item;
    }
    return found;
}

const UnitSettingsItem* CombatTemplates::GetUnitTemplates(const std::string& unitKind) const {
    for (const auto& item : unitSettingsItems)
        if (item.UnitKind == unitKind) return &item;
    return nullptr;
}

float CombatTemplates::GetUnitInfoDlgScaleFactor(const std::string& unitKind) const {
    const auto* item = GetUnitTemplates(unitKind);
    return item != nullptr ? item->InfoDlgUnitScaleFactor : 1.0f;
}

bool CombatTemplates::IsUnitRangedAttacker(const std::string& unitKind) const {
    const auto* item = GetUnitTemplates(unitKind);
    if (item == nullptr || !item->AttackSkillTemplate) return false;
    // The template supplies just the spell's kind; its distance is read from the configuration on
    // each call.
    const auto spell = Conf::GetSpellConf(unitKind, item->AttackSkillTemplate->Kind());
    return spell != nullptr && spell->Distance > 0;
}

std::array<std::pair<SkillType, std::optional<std::string>>, 3>
CombatTemplates::GetSkillTemplateKinds(const std::string& unitKind) const {
    const auto* item = GetUnitTemplates(unitKind);
    // An unknown unit and an empty skill slot both come out as nullopt, so the result holds its
    // three pairs either way.
    const auto kindOf = [&](const std::shared_ptr<AbstractSkill>& skill) -> std::optional<std::string> {
        if (item == nullptr || !skill) return std::nullopt;
        return skill->Kind();
    };
    return {{{SkillType::Attack, kindOf(item ? item->AttackSkillTemplate : nullptr)},
             {SkillType::Ultimate, kindOf(item ? item->UltimateSkillTemplate : nullptr)},
             {SkillType::Active, kindOf(item ? item->ActiveSkillTemplate : nullptr)}}};
}

}  // namespace Game
