// The forge by finger: a player with a few items and shards fuses every set, forges an item and
// dismantles the rest, and finds the same items and shards after the game restarts.

#include "journeys/JourneyFixture.h"

#include "game/app/TutorialManager.h"
#include "game/config/EquipmentRecords.h"
#include "game/state/BarracksEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/Equipment.h"
#include "game/state/SaveManager.h"
#include "game/state/UserEnv.h"

namespace journey {
namespace {

int Owned(const std::string& kind) {
    return static_cast<int>(Game::BarracksEnv::Instance().GetEquipments(kind).size());
}

TEST_F(JourneyTest, FusingForgingAndDismantlingKeepTheirItemsAndShardsAcrossARestart) {
    // A player past the tutorials, standing in the castle with three like gloves, two swords and shards.
    ASSERT_TRUE(Play([](Player& player) {
        player.WaitForScene(Game::SceneVariance::Combat);
        Game::TutorialManager::Instance().SetSteps(Game::CombatTutorialStep::Completed,
                                                   Game::CastleTutorialStep::Completed,
                                                   Game::Castle2TutorialStep::Completed);
        auto& barracks = Game::BarracksEnv::Instance();
        for (int i = 0; i < 3; ++i) barracks.AddEquipment(Game::EquipmentType::Gloves, "gl_work_gloves", 1, 0);
        for (int i = 0; i < 2; ++i) barracks.AddEquipment(Game::EquipmentType::Weapon, "wp_iron_sword", 1, 0);
        Game::UserEnv::Instance().Resources().Set("shard_common", 10);
        Game::CastleEnv::Instance().SetCombat(false, true);
        Game::SaveManager::Instance().Save(true);
        player.Quit();
    }));

    ASSERT_TRUE(Play([this](Player& player) {
        player.WaitForScene(Game::SceneVariance::Castle);
        player.TapWhenShown("ForgeButton");
        player.TapWhenShown("FusionButton");
        player.TapWhenShown("FuseAllButton");
        player.TapWhenShown("OkButton");
        EXPECT_EQ(Owned("gl_work_gloves"), 1);
        EXPECT_EQ(Game::BarracksEnv::Instance().GetEquipments("gl_work_gloves").front()->Fusion, 1);
        player.TapWhenShown("FusionExitButton");

        player.TapWhenShown("ForgingButton");
        player.TapWhenShown("RareShardButton");
        player.TapWhenShown("ForgeItemButton");
        player.TapWhenShown("OkButton");
        EXPECT_EQ(Game::UserEnv::Instance().GetCostCount("shard_common"), 0);
        EXPECT_EQ(Game::BarracksEnv::Instance().EquipmentsByIndex.size(), 4u);
        player.TapWhenShown("ForgeExitButton");

        // Every common item goes: the fused gloves give three shards, each sword one.
        player.TapWhenShown("DismantleButton");
        player.TapWhenShown("AllCommonButton");
        player.TapWhenShown("DismantleSelectedButton");
        player.TapWhenShown("OkButton");
        EXPECT_EQ(Game::UserEnv::Instance().GetCostCount("shard_common"), 5);
        ASSERT_EQ(Game::BarracksEnv::Instance().EquipmentsByIndex.size(), 1u);
        const auto& forged = Game::BarracksEnv::Instance().EquipmentsByIndex.begin()->second;
        EXPECT_EQ(forged->EquipmentData->Rarity, Game::TRarity::Rare);
        Note("forged", forged->Kind);
        player.Quit();
    }));

    ASSERT_TRUE(Play([this](Player& player) {
        player.WaitForScene(Game::SceneVariance::Castle);
        auto& barracks = Game::BarracksEnv::Instance();
        ASSERT_EQ(barracks.EquipmentsByIndex.size(), 1u);
        EXPECT_EQ(barracks.EquipmentsByIndex.begin()->second->Kind, Noted("forged"));
        EXPECT_EQ(Owned("gl_work_gloves"), 0);
        EXPECT_EQ(Game::UserEnv::Instance().GetCostCount("shard_common"), 5);
        player.Quit();
    }));
}

}  // namespace
}  // namespace journey
