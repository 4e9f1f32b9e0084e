// The forge's dismantling workshop: which items are listed, the whole rows of the grid, picking one by
// one or a whole rarity, the shard preview, and dismantling with its refunds.

#include "ForgeFixture.h"

#include "game/screens/shop/ReturnsDialog.h"
#include "game/ui/MergeStatList.h"
#include "game/ui/UIText.h"
#include "platform/ui/Canvas.h"

namespace forge_test {
namespace {

using Game::TRarity;

int ItemsIn(const std::vector<Game::EquipmentSlotDataPtr>& list) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const auto& entry) { return entry->Equipment; }));
}

TEST_F(ForgeTest, WornAndAncientItemsAreNotListedAndTheGridEndsOnWholeRows) {
    StartStores();
    OpenForge();
    Tap(*dialog->DismantleButton);
    RunFrames(5);
    auto& panel = dismantle();
    auto& grid = *panel.m_Grid;
    const int perRow = grid.m_GridSize;
    const int visible = Game::ForgeMediator::VisibleCellCount(grid);
    ASSERT_GE(perRow, 5);
    ASSERT_GE(visible, 2 * perRow);
    // Empty: only empty cells, every bulk frame off.
    EXPECT_EQ(static_cast<int>(panel.m_Data.size()), visible);
    EXPECT_EQ(ItemsIn(panel.m_Data), 0);
    EXPECT_FALSE(panel.m_AllCommonFrame->ActiveSelf());
    mediator->SelectDismantleEquipmentRarity(TRarity::Epic);
    EXPECT_TRUE(panel.SelectedIndexes().empty());
    EXPECT_FALSE(panel.m_AllEpicFrame->ActiveSelf());

    auto worn = Add("wp_steel_blade");
    Wear("hr_knight", worn);
    auto ancient = Add("gl_work_gloves");
    auto row = std::make_shared<Game::VOEquipment>();
    row->Kind = ancient->Kind;
    row->Level = 1;
    row->Rarity = TRarity::Ancient;
    ancient->EquipmentData = row;
    // A full view plus one whole row exactly fills the rows and adds an empty one.
    for (int i = 0; i < visible; ++i) Add(i % 2 == 0 ? "wp_steel_blade" : "wp_iron_sword");
    mediator->ChangeDismantleVisible(true);
    EXPECT_EQ(ItemsIn(panel.m_Data), visible);
    EXPECT_EQ(static_cast<int>(panel.m_Data.size()), visible + perRow);
    for (const auto& entry : panel.m_Data)
        if (entry->Equipment) EXPECT_TRUE(entry->Equipment != worn && entry->Equipment != ancient);
    // Commons first, in the order they came; then the rares.
    EXPECT_EQ(panel.m_Data.front()->Equipment->Kind, "wp_iron_sword");
    EXPECT_EQ(panel.m_Data[static_cast<std::size_t>(visible - 1)]->Equipment->Kind, "wp_steel_blade");

    // Two more: the last row is completed, no more.
    Add("wp_iron_sword");
    Add("wp_iron_sword");
    mediator->ChangeDismantleVisible(true);
    EXPECT_EQ(static_cast<int>(panel.m_Data.size()) % perRow, 0);
    EXPECT_EQ(static_cast<int>(panel.m_Data.size()), visible + perRow);
}

TEST_F(ForgeTest, PickingPreviewsTheShardsAndABulkButtonTogglesItsRarity) {
    StartStores();
    auto rare0 = Add("wp_steel_blade", 1, 0);
    auto rare2 = Add("wp_steel_blade", 1, 2);
    auto common = Add("wp_iron_sword");
    OpenForge();
    Tap(*dialog->DismantleButton);
    RunFrames(5);
    auto& panel = dismantle();
    EXPECT_FALSE(Interactable(panel.DismantleButton()));

    TapItem(*panel.m_Grid, rare0);
    TapItem(*panel.m_Grid, rare2);
    EXPECT_TRUE(Interactable(panel.DismantleButton()));
    EXPECT_TRUE(CellOf(*panel.m_Grid, rare2)->m_Selection->ActiveSelf());
    // 1 + 9 rare shards; the rare bulk frame lights as every rare item is picked.
    EXPECT_TRUE(panel.m_RewardRare->ActiveSelf());
    EXPECT_EQ(panel.m_RewardRareLabel->GetText(), "10");
    EXPECT_FALSE(panel.m_RewardCommon->ActiveSelf());
    EXPECT_TRUE(panel.AllRareSelected);
    EXPECT_TRUE(panel.m_AllRareFrame->ActiveSelf());
    RunFrames(40);
    EXPECT_FLOAT_EQ(panel.m_RewardsGroup->Alpha(), 1);

    Tap(*panel.m_AllCommonButton);
    EXPECT_EQ(panel.SelectedIndexes().size(), 3u);
    EXPECT_TRUE(CellOf(*panel.m_Grid, common)->m_Selection->ActiveSelf());
    EXPECT_EQ(panel.m_RewardCommonLabel->GetText(), "1");
    // Pressed again with all rares picked, the rare button takes them back.
    Tap(*panel.m_AllRareButton);
    EXPECT_EQ(panel.SelectedIndexes(), (std::vector<std::int32_t>{common->ItemIndex()}));
    EXPECT_FALSE(panel.m_AllRareFrame->ActiveSelf());
    EXPECT_FALSE(CellOf(*panel.m_Grid, rare0)->m_Selection->ActiveSelf());
    // The last pick taken back fades the preview out and turns the button off.
    TapItem(*panel.m_Grid, common);
    EXPECT_FALSE(Interactable(panel.DismantleButton()));
    RunFrames(40);
    EXPECT_FLOAT_EQ(panel.m_RewardsGroup->Alpha(), 0);
    EXPECT_FALSE(panel.isRewardsVisible);
}

TEST_F(ForgeTest, DismantlingGivesTheShardsAfterTheRefundsAndListsWhatIsLeft) {
    StartStores();
    auto raised = Add("wp_steel_blade", 4, 1);
    auto plain = Add("wp_iron_sword");
    auto kept = Add("wp_iron_sword");
    OpenForge();
    Tap(*dialog->DismantleButton);
    RunFrames(5);
    auto& panel = dismantle();
    TapItem(*panel.m_Grid, raised);
    TapItem(*panel.m_Grid, plain);
    const int gold = user->GetCostCount("gold_coin");
    Tap(*panel.DismantleButton());
    RunFrames(30);
    EXPECT_EQ(user->GetCostCount("shard_rare"), 3);
    EXPECT_EQ(user->GetCostCount("shard_common"), 1);
    EXPECT_GT(user->GetCostCount("gold_coin"), gold);
    EXPECT_EQ(bar().EquipmentsByIndex.size(), 1u);
    // The level refund is the dialog below; the shards are on top.
    auto& stack = Game::BaseDialog::List();
    ASSERT_GE(stack.size(), 3u);
    auto* shards = dynamic_cast<Game::ReturnsDialog*>(stack.back().TryGet());
    auto* refund = dynamic_cast<Game::ReturnsDialog*>(stack[stack.size() - 2].TryGet());
    ASSERT_NE(shards, nullptr);
    ASSERT_NE(refund, nullptr);
    EXPECT_EQ(shards->data.size(), 2u);
    EXPECT_EQ(refund->data.front()->Kind, "gold_coin");
    EXPECT_EQ(ItemsIn(panel.m_Data), 1);
    EXPECT_EQ(panel.m_Data.front()->Equipment, kept);
    EXPECT_TRUE(panel.SelectedIndexes().empty());
    EXPECT_FALSE(Interactable(panel.DismantleButton()));
}

}  // namespace
}  // namespace forge_test

namespace forge_test {
namespace {

TEST_F(ForgeTest, ThePreviewFadesInAfterAnEarlierVisitLeftAPulsingSpecial) {
    StartStores();
    for (int i = 0; i < 3; ++i) Add("wp_iron_sword");
    auto spare = Add("gl_work_gloves");
    OpenForge();
    Tap(*dialog->FusionButton);
    RunFrames(30);
    for (const auto& entry : std::vector(fusion().StorageList))
        if (entry->Equipment && entry->Equipment->Kind == "wp_iron_sword")
            TapItem(*fusion().FuseGrid, entry->Equipment);
    ASSERT_TRUE(fusion().MergeStatList->special1->IsPulsing());
    Game::Castle::Instance().ChangeCastleMode(Game::CastleSceneVariant::Battle, "");
    RunFrames(30);
    Tap(*hud->MainMenu().forgeButton->normal);
    RunFrames(30);
    mediator = Game::CanvasManager::FindMediator<Game::ForgeMediator>();
    dialog = &*mediator->Dialog;
    Tap(*dialog->DismantleButton);
    RunFrames(5);
    TapItem(*dismantle().m_Grid, spare);
    RunFrames(40);
    EXPECT_FLOAT_EQ(dismantle().m_RewardsGroup->Alpha(), 1);
}

}  // namespace
}  // namespace forge_test
