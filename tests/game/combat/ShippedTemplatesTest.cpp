// The game's template table, made from the shipped tables and looks: every unit, item and biome the
// fight can meet has an entry, and every entry names a model that exists.

#include "game/combat/board/ArenaLook.h"
#include "game/combat/board/CombatTemplates.h"
#include "game/combat/skills/AbstractSkill.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "platform/assets/AssetCatalogue.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace Game;

class ShippedTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        ABTestReference::CSV_LIST.clear();
        platform::AssetCatalogue::SetRoot(EV_SOURCE_ASSETS);
        auto task = Conf::Init("a", std::nullopt);
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }
    static bool ModelExists(const char* folder, const std::string& name) {
        return std::filesystem::exists(std::filesystem::path(EV_SOURCE_ASSETS) / "Models" / folder / (name + ".json"));
    }
};

TEST_F(ShippedTemplates, EveryUnitHasItsFigureAndItsTwoSpellsAsSkills) {
    const auto templates = CombatTemplates::Shipped();
    std::vector<std::string> kinds = Conf::HeroKindList;
    for (const auto& enemy : Conf::CombatEnemies) kinds.push_back(enemy->Kind);
    for (const auto& kind : kinds) {
        const auto* entry = templates.GetUnitTemplates(kind);
        ASSERT_NE(entry, nullptr) << kind;
        ASSERT_TRUE(entry->UnitTemplate) << kind;
        EXPECT_TRUE(ModelExists("Figures", entry->UnitTemplate->Name)) << kind;
        ASSERT_TRUE(entry->AttackSkillTemplate) << kind;
        ASSERT_TRUE(entry->UltimateSkillTemplate) << kind;
        // Each skill is one of the unit's own spells.
        for (const auto& skill : {entry->AttackSkillTemplate, entry->UltimateSkillTemplate})
            EXPECT_NE(Conf::GetSpellConf(kind, skill->Kind()), nullptr) << kind << " " << skill->Kind();
    }
    // Shapes follow the spells: the archer shoots, the tide chains, the berserker whirls round himself.
    EXPECT_NE(dynamic_cast<TargetSkill*>(templates.GetUnitTemplates("hr_knight")->AttackSkillTemplate.get()), nullptr);
    EXPECT_NE(
        dynamic_cast<TargetProjectileSkill*>(templates.GetUnitTemplates("hr_elven_archer")->AttackSkillTemplate.get()),
        nullptr);
    EXPECT_NE(dynamic_cast<TargetChainSkill*>(templates.GetUnitTemplates("hr_nerida")->UltimateSkillTemplate.get()),
              nullptr);
    const auto* whirl =
        dynamic_cast<AreaSkill*>(templates.GetUnitTemplates("hr_berserker")->UltimateSkillTemplate.get());
    ASSERT_NE(whirl, nullptr);
    EXPECT_TRUE(whirl->RootIsCaster());
    EXPECT_TRUE(templates.IsUnitRangedAttacker("hr_elven_archer"));
}

TEST_F(ShippedTemplates, EveryItemKindAndEveryBiomeHasItsModels) {
    const auto templates = CombatTemplates::Shipped();
    std::vector<std::pair<BuffType, BuffRarity>> kinds;
    for (const auto& item : Conf::CombatItems) kinds.emplace_back(item->Type, item->Rarity);
    for (auto rarity : {BuffRarity::Common, BuffRarity::Rare, BuffRarity::Legend})
        kinds.emplace_back(BuffType::Book, rarity);
    EXPECT_GE(kinds.size(), 23u);
    for (const auto& [type, rarity] : kinds) {
        const auto* entry = templates.GetBuffSettingsItem(type, rarity);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(ModelExists("Items", entry->Template->Name)) << entry->Kind;
    }
    for (int value = 0; value <= static_cast<int>(RegionBiome::Dungeon); ++value) {
        const auto& obstacle = templates.GetObstacleTemplate(static_cast<RegionBiome>(value));
        ASSERT_TRUE(obstacle);
        EXPECT_TRUE(ModelExists("Props", obstacle->Name)) << obstacle->Name;
        EXPECT_NO_THROW(ArenaLook::ForBiome(static_cast<RegionBiome>(value)));
    }
}

}  // namespace
