// The game's own template table: which figure, skills, item models and obstacles the fight is made of.

#include "game/combat/board/ArenaLook.h"
#include "game/combat/board/CombatTemplates.h"
#include "game/combat/skills/AbstractSkill.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/HeroRecords.h"
#include "game/config/SpellRecords.h"
#include "platform/core/Log.h"
#include "platform/render/BoardLook.h"

#include <algorithm>

namespace Game {

namespace {

bool Uses(const VOCombatPlayerSpell& spell, std::initializer_list<SpellAction> actions) {
    return std::any_of(spell.UnsortedActions.begin(), spell.UnsortedActions.end(), [&](const auto& action) {
        return action && std::find(actions.begin(), actions.end(), action->Action) != actions.end();
    });
}

bool TargetsEnemies(const VOCombatPlayerSpell& spell) {
    return spell.Targeting == VOSpellTargeting::Enemy || spell.Targeting == VOSpellTargeting::ClosestEnemy ||
           spell.Targeting == VOSpellTargeting::RangedEnemy;
}

// The shape of a skill follows its spell: an area action makes an area skill (thrown from afar, or
// round the caster in melee), a chain a chain, a distant enemy a projectile, anything else a direct hit.
std::shared_ptr<AbstractSkill> SkillFor(const VOCombatPlayerSpell& spell, SkillType type) {
    const bool ranged = spell.Distance > 1 && TargetsEnemies(spell);
    std::shared_ptr<AbstractSkill> skill;
    if (Uses(spell, {SpellAction::AreaPhysicalDamageOverTime, SpellAction::AreaMagicalDamageOverTime,
                     SpellAction::AreaEffectOverTime})) {
        std::shared_ptr<AbstractAreaSkill> area;
        if (ranged) area = std::make_shared<AreaProjectileSkill>();
        else
            area = std::make_shared<AreaSkill>();
        area->rootIsCaster = !ranged;
        area->hexGrid.selectedHexes = {{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}};
        skill = area;
    } else if (Uses(spell, {SpellAction::TargetPhysicalChain, SpellAction::TargetMagicalChain})) {
        skill = std::make_shared<TargetChainSkill>();
    } else if (ranged) {
        skill = std::make_shared<TargetProjectileSkill>();
    } else {
        skill = std::make_shared<TargetSkill>();
    }
    skill->kind = spell.Kind;
    skill->skillAnimation = type == SkillType::Attack ? UnitSkillAnimation::Attack1 : UnitSkillAnimation::Attack2;
    return skill;
}

UnitSettingsItem UnitEntry(const std::string& kind, const std::vector<std::shared_ptr<VOCombatPlayerSpell>>& spells) {
    UnitSettingsItem item;
    item.UnitKind = kind;
    auto figure = std::make_shared<UnitTemplate>();
    figure->Name = kind;
    item.UnitTemplate = figure;
    if (!spells.empty()) item.AttackSkillTemplate = SkillFor(*spells[0], SkillType::Attack);
    // A unit with a single spell casts it as its ultimate too.
    if (!spells.empty())
        item.UltimateSkillTemplate =
            SkillFor(*spells[std::min<std::size_t>(1, spells.size() - 1)], SkillType::Ultimate);
    return item;
}

// A hero's spells are the level-1 rows made for its kind, in table order.
std::vector<std::shared_ptr<VOCombatPlayerSpell>> HeroSpells(const std::string& kind) {
    std::vector<std::shared_ptr<VOCombatPlayerSpell>> spells;
    for (const auto& spell : Conf::CombatPlayerSpells)
        if (spell && spell->Level == 1 &&
            std::find(spell->HeroSubclass.begin(), spell->HeroSubclass.end(), kind) != spell->HeroSubclass.end())
            spells.push_back(spell);
    return spells;
}

// An enemy's spells carry its name: "sp_wolf_bite" for "en_wolf".
std::vector<std::shared_ptr<VOCombatPlayerSpell>> EnemySpells(const std::string& kind) {
    std::vector<std::shared_ptr<VOCombatPlayerSpell>> spells;
    const std::string prefix = "sp_" + kind.substr(kind.starts_with("en_") ? 3 : 0) + "_";
    for (const auto& spell : Conf::CombatEnemySpells)
        if (spell && spell->Level == 1 && spell->Kind.starts_with(prefix)) spells.push_back(spell);
    return spells;
}

}  // namespace

CombatTemplates CombatTemplates::Shipped() {
    CombatTemplates templates;
    for (const auto& kind : Conf::HeroKindList)
        templates.unitSettingsItems.push_back(UnitEntry(kind, HeroSpells(kind)));
    for (const auto& enemy : Conf::CombatEnemies) {
        if (!enemy || templates.GetUnitTemplates(enemy->Kind) != nullptr) continue;
        templates.unitSettingsItems.push_back(UnitEntry(enemy->Kind, EnemySpells(enemy->Kind)));
    }
    // The item kinds of the tables, and the three books, which no table row lists.
    std::vector<std::pair<BuffType, BuffRarity>> items;
    for (const auto& item : Conf::CombatItems)
        if (item) items.emplace_back(item->Type, item->Rarity);
    for (auto rarity : {BuffRarity::Common, BuffRarity::Rare, BuffRarity::Legend})
        items.emplace_back(BuffType::Book, rarity);
    for (const auto& [type, rarity] : items) {
        const std::string kind = VOCombatItem::GetTypeStr(type) + "_" + VOCombatItem::GetRarityStr(rarity);
        const bool known = std::any_of(templates.buffSettingsItems.begin(), templates.buffSettingsItems.end(),
                                       [&](const BuffSettingsItem& entry) { return entry.Kind == kind; });
        if (known) continue;
        auto model = std::make_shared<BuffTemplate>();
        model->Name = kind;
        templates.buffSettingsItems.push_back({kind, model});
    }
    for (int value = 0; value <= static_cast<int>(RegionBiome::Dungeon); ++value) {
        const auto biome = static_cast<RegionBiome>(value);
        try {
            for (const auto& name : ArenaLook::ForBiome(biome).obstacles) {
                auto model = std::make_shared<ObstacleTemplate>();
                model->Name = name;
                templates.obstacleSettingsItems.push_back({biome, model});
            }
        } catch (const std::exception& e) {
            platform::Log::Error("CombatTemplates: {}", e.what());
        }
    }
    return templates;
}

}  // namespace Game
