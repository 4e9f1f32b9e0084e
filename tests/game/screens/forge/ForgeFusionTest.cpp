// The forge's base panel and its fusion workshop: switching panels through the forge's own menu button,
// which cells may be picked, the preview and its wearer, the hero warning, and fusing one or every set.

#include "ForgeFixture.h"

#include "game/screens/app/AlertDialog.h"
#include "game/screens/shop/ReturnsDialog.h"
#include "game/state/DailyQuestsEnv.h"
#include "game/ui/MergeStatList.h"
#include "game/ui/StatBlock.h"
#include "game/ui/UIHelper.h"
#include "hollowgate/core/Hollowgate.h"

namespace forge_test {
namespace {

using Game::CastleSceneVariant;
using Game::TRarity;

TEST_F(ForgeTest, TheMenuButtonLeadsBackFromAWorkshopAndClosingLeavesItUnclickable) {
    StartStores();
    OpenForge();
    auto& forgeMenu = *hud->MainMenu().forgeButton;
    EXPECT_EQ(Game::Castle::Instance().CastleSceneVariant(), CastleSceneVariant::Forge);
    EXPECT_TRUE(dialog->BasePanel->ActiveSelf());
    EXPECT_FALSE(Shown(&fusion()));

    Tap(*dialog->FusionButton);
    RunFrames(30);
    EXPECT_TRUE(Shown(&fusion()));
    EXPECT_FALSE(dialog->BasePanel->ActiveSelf());
    EXPECT_TRUE(forgeMenu.current->IsInteractable());

    // Two items picked, then the menu's Forge button: the same dialog shows its base panel again.
    auto a = Add("wp_iron_sword");
    auto b = Add("wp_iron_sword");
    mediator->ChangeFusionVisible(true);
    RunFrames(30);
    TapItem(*fusion().FuseGrid, a);
    TapItem(*fusion().FuseGrid, b);
    EXPECT_EQ(mediator->selectedFuseSlots->size(), 2u);
    auto* before = dialog;
    Tap(*forgeMenu.current);
    RunFrames(30);
    EXPECT_EQ(&*Game::CanvasManager::FindMediator<Game::ForgeMediator>()->Dialog, before);
    EXPECT_TRUE(dialog->BasePanel->ActiveSelf());
    EXPECT_FALSE(Shown(&fusion()));
    EXPECT_TRUE(mediator->selectedFuseSlots->empty());
    EXPECT_FALSE(forgeMenu.current->IsInteractable());
    // With only the base panel in sight the mode change does nothing more.
    Game::Castle::Instance().ChangeCastleMode(CastleSceneVariant::Forge, "");
    RunFrames(5);
    EXPECT_EQ(Game::CanvasManager::FindMediator<Game::ForgeMediator>(), mediator);
    EXPECT_TRUE(dialog->BasePanel->ActiveSelf());

    // Leaving the forge from an open workshop still leaves its menu button unclickable.
    mediator->ChangeDismantleVisible(true);
    EXPECT_TRUE(forgeMenu.current->IsInteractable());
    Game::Castle::Instance().ChangeCastleMode(CastleSceneVariant::Battle, "");
    RunFrames(30);
    EXPECT_EQ(Game::CanvasManager::FindMediator<Game::ForgeMediator>(), nullptr);
    EXPECT_FALSE(forgeMenu.current->IsInteractable());
}

TEST_F(ForgeTest, TheFusionMarkerClearsWhenTheWorkshopOpensAndTheForgingMarkerFollowsShards) {
    StartStores();
    for (int i = 0; i < 3; ++i) bar().CheckFusionNew(Add("gl_work_gloves"));
    ASSERT_TRUE(bar().FusionNew);
    OpenForge();
    EXPECT_TRUE(dialog->FuseNewLabel->ActiveSelf());
    EXPECT_FALSE(dialog->ForgeNewLabel->ActiveSelf());
    EXPECT_TRUE(hud->MainMenu().forgeButton->alertIcon->GetGameObject().ActiveSelf());

    int raised = 0;
    bar().FusionNewChanged.Add([&](bool value) { raised += value ? 0 : 1; });
    Tap(*dialog->FusionButton);
    RunFrames(5);
    EXPECT_FALSE(bar().FusionNew);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(dialog->FuseNewLabel->ActiveSelf());
    EXPECT_FALSE(hud->MainMenu().forgeButton->alertIcon->GetGameObject().ActiveSelf());

    // Enough legendary shards for the locked ancient price alone still light the forging marker.
    user->Resources().Set("shard_legend", 10);
    EXPECT_TRUE(dialog->ForgeNewLabel->ActiveSelf());
    EXPECT_TRUE(Game::ForgeMediator::HasForgeNew());
    user->Resources().Set("shard_legend", 9);
    EXPECT_FALSE(dialog->ForgeNewLabel->ActiveSelf());
}

TEST_F(ForgeTest, PickingNarrowsTheCellsToOneKindAndFusionLevelAndAtMostThree) {
    StartStores();
    auto low = Add("wp_iron_sword", 5, 1);
    auto high1 = Add("wp_iron_sword", 12, 1);
    auto high2 = Add("wp_iron_sword", 12, 1);
    auto lone = Add("wp_iron_sword", 3, 0);
    auto other = Add("gl_work_gloves", 1, 1);
    auto top = Add("wp_iron_sword", 1, 4);
    OpenForge();
    Tap(*dialog->FusionButton);
    RunFrames(30);
    auto& panel = fusion();
    auto interactable = [&](const std::shared_ptr<Game::Equipment>& item) {
        return std::find(panel.InteractableIndexList.begin(), panel.InteractableIndexList.end(), item->ItemIndex()) !=
               panel.InteractableIndexList.end();
    };
    // Nothing picked: every item below the top fusion level, also one without two like items.
    for (const auto& item : {low, high1, high2, lone, other}) EXPECT_TRUE(interactable(item)) << item->Kind;
    EXPECT_FALSE(interactable(top));
    EXPECT_FALSE(CellOf(*panel.FuseGrid, top)->Button()->IsInteractable());
    // The fusable set comes first in the grid, empty cells last.
    EXPECT_TRUE(panel.StorageList.front()->Equipment->Fusion == 1 &&
                panel.StorageList.front()->Equipment->Kind == "wp_iron_sword");
    EXPECT_EQ(panel.StorageList.back()->Equipment, nullptr);
    for (const auto& variant : panel.DecorVariants)
        EXPECT_EQ(variant.Decor->ActiveSelf(), variant.Rarity == TRarity::Common);

    TapItem(*panel.FuseGrid, low);
    EXPECT_TRUE(interactable(high1));
    EXPECT_FALSE(interactable(lone));
    EXPECT_FALSE(interactable(other));
    EXPECT_FALSE(Interactable(panel.FuseBt.TryGet()));
    TapItem(*panel.FuseGrid, high1);
    TapItem(*panel.FuseGrid, high2);
    EXPECT_EQ(panel.InteractableIndexList.size(), 3u);
    EXPECT_TRUE(Interactable(panel.FuseBt.TryGet()));
    EXPECT_TRUE(panel.IsFuseFillShown());
    // The preview: the first level-12 item one fusion level up, with the specials it earns.
    ASSERT_TRUE(Shown(panel.Result.TryGet()));
    const auto& preview = panel.Result->Data->Equipment;
    EXPECT_EQ(preview->Level, 12);
    EXPECT_EQ(preview->Fusion, 2);
    EXPECT_TRUE(Shown(panel.MergeStatList.TryGet()));
    EXPECT_FALSE(panel.MergeStatList->special1->IsPulsing());
    EXPECT_TRUE(panel.MergeStatList->special2->IsPulsing());
    EXPECT_FALSE(panel.MergeStatList->special3->glow->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel.Slot2->Data->Equipment, high1);

    // A pick taken back frees the cells again; the fuse button goes off.
    TapItem(*panel.FuseGrid, high2);
    EXPECT_FALSE(Interactable(panel.FuseBt.TryGet()));
    EXPECT_FALSE(panel.IsFuseFillShown());
    EXPECT_TRUE(interactable(high2));
    TapItem(*panel.FuseGrid, low);
    TapItem(*panel.FuseGrid, high1);
    EXPECT_TRUE(mediator->selectedFuseSlots->empty());
    EXPECT_FALSE(Shown(panel.Result.TryGet()));
    EXPECT_TRUE(interactable(lone));
}

TEST_F(ForgeTest, ThePreviewShowsTheHeroWhoWillWearTheResult) {
    StartStores();
    // The result goes to the wearer of the highest-level worn input: here the knight's level-11 sword,
    // though the mage's sword was picked first and a free sword has the highest level.
    auto mage = Add("wp_iron_sword", 10);
    auto free = Add("wp_iron_sword", 12);
    auto knight = Add("wp_iron_sword", 11);
    Wear("hr_nerida", mage);
    Wear("hr_knight", knight);
    OpenForge();
    Tap(*dialog->FusionButton);
    RunFrames(30);
    for (const auto& item : {mage, free, knight}) TapItem(*fusion().FuseGrid, item);
    EXPECT_EQ(fusion().Result->Data->AvatarPath, Game::UIHelper::GetUnitAvatarIconPath("hr_knight"));
    EXPECT_TRUE(fusion().Result->Data->ItemSlot->UsingNow);

    // Fusing asks first, naming the hero who loses a worn item; "no" keeps the picks.
    Tap(*fusion().FuseBt);
    RunFrames(30);
    auto* alert = Game::CanvasManager::FindDialog<Game::AlertDialog>(0);
    ASSERT_NE(alert, nullptr);
    EXPECT_NE(alert->m_BodyLabel->GetText().find("Nerida"), std::string::npos);
    Tap(*alert->m_NoButton);
    RunFrames(30);
    EXPECT_EQ(mediator->selectedFuseSlots->size(), 3u);
    EXPECT_EQ(bar().EquipmentsByIndex.size(), 3u);

    Tap(*fusion().FuseBt);
    RunFrames(30);
    Tap(*Game::CanvasManager::FindDialog<Game::AlertDialog>(0)->m_YesButton);
    RunFrames(30);
    ASSERT_EQ(bar().EquipmentsByIndex.size(), 1u);
    const auto fused = bar().EquipmentsByIndex.begin()->second;
    EXPECT_EQ(bar().GetOwner(fused), "hr_knight");
    EXPECT_EQ(fused->Fusion, 1);
    EXPECT_EQ(fused->Level, 12);
    EXPECT_TRUE(mediator->selectedFuseSlots->empty());
}

TEST_F(ForgeTest, FusingShowsTheRefundsFirstThenTheFusedItem) {
    StartStores();
    auto a = Add("wp_iron_sword", 1);
    auto b = Add("wp_iron_sword", 3);
    auto c = Add("wp_iron_sword", 1);
    OpenForge();
    Tap(*dialog->FusionButton);
    RunFrames(30);
    for (const auto& item : {a, b, c}) TapItem(*fusion().FuseGrid, item);
    Tap(*fusion().FuseBt);
    RunFrames(30);
    // Only the level-3 item kept its level, so nothing was refunded.
    EXPECT_EQ(Game::CanvasManager::FindDialog<Game::ReturnsDialog>(0), nullptr);
    auto* received = Game::CanvasManager::FindDialog<Game::ReturnsEquipmentDialog>(0);
    ASSERT_NE(received, nullptr);
    ASSERT_EQ(received->data.size(), 1u);
    EXPECT_EQ(received->data[0]->Equipment->Fusion, 1);
    Tap(*received->CloseBt);
    RunFrames(30);

    // Two raised items among the inputs: their levels come back as a returns dialog under the item.
    auto d = Add("wp_iron_sword", 5, 1);
    auto e = Add("wp_iron_sword", 4, 1);
    mediator->ChangeFusionVisible(true);
    RunFrames(30);
    const int gold = user->GetCostCount("gold_coin");
    for (const auto& item : {d, e, bar().EquipmentsByIndex.begin()->second}) TapItem(*fusion().FuseGrid, item);
    Tap(*fusion().FuseBt);
    RunFrames(30);
    auto* returns = Game::CanvasManager::FindDialog<Game::ReturnsDialog>(0);
    ASSERT_NE(returns, nullptr);
    EXPECT_GT(user->GetCostCount("gold_coin"), gold);
    const auto& stack = Game::BaseDialog::List();
    EXPECT_EQ(stack.back().TryGet(), Game::CanvasManager::FindDialog<Game::ReturnsEquipmentDialog>(0));
}

TEST_F(ForgeTest, FuseAllLeadsEachSetWithAWornItemAndNeverFusesTheNewItemsAgain) {
    StartStores();
    // Two worn and three free swords; nine free gloves.
    auto worn1 = Add("wp_iron_sword");
    auto worn2 = Add("wp_iron_sword");
    std::vector<std::shared_ptr<Game::Equipment>> freeSwords;
    for (int i = 0; i < 3; ++i) freeSwords.push_back(Add("wp_iron_sword"));
    for (int i = 0; i < 9; ++i) Add("gl_work_gloves");
    Wear("hr_knight", worn1);
    Wear("hr_nerida", worn2);
    OpenForge();
    const auto sets = mediator->CreateFuseAllSets();
    ASSERT_EQ(sets.size(), 4u);
    EXPECT_EQ(sets[0],
              (std::vector<std::int32_t>{worn1->ItemIndex(), freeSwords[0]->ItemIndex(), freeSwords[1]->ItemIndex()}));
    for (std::size_t i = 1; i < sets.size(); ++i)
        for (auto index : sets[i]) EXPECT_EQ(bar().GetEquipment(index)->Kind, "gl_work_gloves");

    Tap(*dialog->FusionButton);
    RunFrames(30);
    EXPECT_TRUE(Interactable(fusion().FuseAllBt.TryGet()));
    Tap(*fusion().FuseAllBt);
    RunFrames(30);
    // No question asked: the knight now wears the fused sword, the mage keeps hers.
    EXPECT_EQ(Game::CanvasManager::FindDialog<Game::AlertDialog>(0), nullptr);
    auto* received = Game::CanvasManager::FindDialog<Game::ReturnsEquipmentDialog>(0);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->data.size(), 4u);
    EXPECT_EQ(bar().Heroes.at("hr_knight")->GetEquipmentByType(Game::EquipmentType::Weapon)->Fusion, 1);
    EXPECT_EQ(bar().Heroes.at("hr_nerida")->GetEquipmentByType(Game::EquipmentType::Weapon), worn2);
    EXPECT_EQ(bar().GetEquipments("gl_work_gloves").size(), 3u);
    for (const auto& glove : bar().GetEquipments("gl_work_gloves")) EXPECT_EQ(glove->Fusion, 1);
    // The new gloves make a set for a next press; the unworn sword and the mage's have no partners.
    const auto next = mediator->CreateFuseAllSets();
    ASSERT_EQ(next.size(), 1u);
    for (auto index : next[0]) EXPECT_EQ(bar().GetEquipment(index)->Kind, "gl_work_gloves");
    EXPECT_TRUE(Interactable(fusion().FuseAllBt.TryGet()));
}

TEST_F(ForgeTest, FusionsAreReportedToTheQuestBoard) {
    StartAllStores();
    castle->TryCompleteMap(4);
    auto quest = [&]() -> const Game::DailyQuestData* {
        for (const auto& data : quests->Quests())
            if (data.QuestData && data.QuestData->Task == Game::DailyQuestTask::ForgeMergeEquipment) return &data;
        return nullptr;
    };
    // The board is drawn at random: draw again until the forge's quest is on it.
    Hollowgate::Hollowgate::SetIsAdmin(true);
    for (int i = 0; i < 500 && quest() == nullptr; ++i) quests->CheatRerollQuests();
    Hollowgate::Hollowgate::SetIsAdmin(false);
    ASSERT_NE(quest(), nullptr);
    ASSERT_EQ(quest()->TaskCount, 0);
    for (int i = 0; i < 3; ++i) Add("gl_work_gloves");
    OpenForge();
    Tap(*dialog->FusionButton);
    RunFrames(30);
    Tap(*fusion().FuseAllBt);
    RunFrames(30);
    EXPECT_EQ(quest()->TaskCount, 1);
}

}  // namespace
}  // namespace forge_test
