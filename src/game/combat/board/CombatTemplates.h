#pragma once
// The table of templates from which the fight's units, items and obstacles are made, by unit kind, item
// kind and biome. Templates are plain data: a unit's carries its skill templates; how a template looks
// on screen belongs to the presentation.

#include "game/combat/skills/SkillType.h"
#include "game/combat/units/BuffType.h"
#include "game/config/LevelRecords.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

class AbstractSkill;

// What a unit's board object is made from.
struct UnitTemplate {
    std::string Name;
};

// What an item's board object is made from.
struct BuffTemplate {
    std::string Name;
};

// What the model of a blocked cell is made from.
struct ObstacleTemplate {
    std::string Name;
};

struct ObstacleSettingsItem {
    RegionBiome Biome = RegionBiome::ForestAdventures;
    std::shared_ptr<const ObstacleTemplate> Template;
};

struct BuffSettingsItem {
    std::string Kind;
    std::shared_ptr<const BuffTemplate> Template;
};

struct UnitSettingsItem {
    std::string UnitKind;
    std::shared_ptr<const Game::UnitTemplate> UnitTemplate;
    std::shared_ptr<AbstractSkill> AttackSkillTemplate;
    std::shared_ptr<AbstractSkill> UltimateSkillTemplate;
    std::shared_ptr<AbstractSkill> ActiveSkillTemplate;
    float InfoDlgUnitScaleFactor = 1.0f;
};

class CombatTemplates {
public:
    std::vector<ObstacleSettingsItem> obstacleSettingsItems;
    std::vector<BuffSettingsItem> buffSettingsItems;
    std::vector<UnitSettingsItem> unitSettingsItems;

    // The first obstacle of the biome; a biome without one is a fault of the table.
    const std::shared_ptr<const ObstacleTemplate>& GetObstacleTemplate(RegionBiome biome) const;
    // The one entry of the item kind ("sword_common"), or none; two entries of one kind are a fault.
    const BuffSettingsItem* GetBuffSettingsItem(BuffType type, BuffRarity rarity) const;
    const UnitSettingsItem* GetUnitTemplates(const std::string& unitKind) const;
    float GetUnitInfoDlgScaleFactor(const std::string& unitKind) const;
    // Whether the kind's attack spell reaches beyond its own cell.
    bool IsUnitRangedAttacker(const std::string& unitKind) const;
    std::array<std::pair<SkillType, std::optional<std::string>>, 3>
    GetSkillTemplateKinds(const std::string& unitKind) const;

    // The table the game ships, made from the loaded configuration and the board looks: a unit entry for
    // every hero and enemy kind (its figure, and skills made from its first two spells: the attack and
    // the ultimate, which a unit of one spell casts twice), an item entry for every item kind and rarity, and each
    // biome's obstacles.
    static CombatTemplates Shipped();
};

}  // namespace Game
