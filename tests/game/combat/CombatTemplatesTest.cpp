/*
 * Checks the lookups of CombatTemplates on a hand-filled object, with no scene or fixture. The
 * lookups differ in how they treat a missing entry: a default value, a null or an exception.
 */
#include "game/combat/board/CombatTemplates.h"

#include "game/combat/skills/AbstractSkill.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;

TEST(CombatTemplates, LooksUpUnitsItemsAndObstacles) {
    CombatTemplates templates;
    auto attack = std::make_shared<TargetSkill>();
    attack->kind = "sp_slash";
    // Only the attack skill is set; the two nulls are the other skill slots.
    templates.unitSettingsItems.push_back(
        {"hr_knight", std::make_shared<UnitTemplate>(), attack, nullptr, nullptr, 0.8f});
    templates.buffSettingsItems.push_back({"sword_common", std::make_shared<BuffTemplate>()});
    templates.obstacleSettingsItems.push_back({RegionBiome::IceAdventures, std::make_shared<ObstacleTemplate>()});

    EXPECT_FLOAT_EQ(templates.GetUnitInfoDlgScaleFactor("hr_knight"), 0.8f);
    // An unknown unit is no error here: its scale is 1 and it is not ranged.
    EXPECT_FLOAT_EQ(templates.GetUnitInfoDlgScaleFactor("hr_other"), 1.0f);
    EXPECT_FALSE(templates.IsUnitRangedAttacker("hr_other"));
    // The key is made from type and rarity, so Sword and Common find "sword_common". A missing
    // item gives null, whereas a missing obstacle throws.
    EXPECT_NE(templates.GetBuffSettingsItem(BuffType::Sword, BuffRarity::Common), nullptr);
    EXPECT_EQ(templates.GetBuffSettingsItem(BuffType::Bow, BuffRarity::Common), nullptr);
    EXPECT_NE(templates.GetObstacleTemplate(RegionBiome::IceAdventures), nullptr);
    EXPECT_THROW(templates.GetObstacleTemplate(RegionBiome::Dungeon), std::logic_error);

    const auto kinds = templates.GetSkillTemplateKinds("hr_knight");
    EXPECT_EQ(kinds[0].second, std::optional<std::string>("sp_slash"));
    EXPECT_EQ(kinds[2].first, SkillType::Active);
    // An empty slot keeps its place in the result and has no kind.
    EXPECT_FALSE(kinds[2].second.has_value());

    // A second entry under the same key makes the lookup throw instead of picking the first.
    templates.buffSettingsItems.push_back({"sword_common", std::make_shared<BuffTemplate>()});
    EXPECT_THROW(templates.GetBuffSettingsItem(BuffType::Sword, BuffRarity::Common), std::logic_error);
}

}  // namespace
