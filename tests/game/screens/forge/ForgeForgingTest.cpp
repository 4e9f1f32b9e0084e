// The forge's forging workshop: the prices on the rarity buttons, choosing a rarity and a type, the lit
// path from the rarity through the type to the forge button, and buying an item.

#include "ForgeFixture.h"

#include "game/config/ArgumentOutOfRangeError.h"
#include "game/screens/shop/ReturnsDialog.h"
#include "game/ui/UIText.h"
#include "platform/animation/Sequence.h"
#include "platform/ui/Picture.h"
#include "support/TestSupport.h"

namespace forge_test {
namespace {

using Game::EquipmentType;
using Game::ForgePanel;
using Game::TRarity;

using ForgePath = testing_support::EngineTest;

TEST_F(ForgePath, EachRingPathTakesTheWayThatAvoidsTheGapAtTheTop) {
    struct Case {
        int from;
        int to;
        bool clockwise;
        float fill;
    };
    // Epic to no type; Legend to Gloves (clockwise would cross the top); Gloves to the button; Ancient
    // to Weapon, the short way; Rare to Boots, all the way round below.
    const Case cases[] = {{3, 4, true, 0.125f}, {5, 1, false, 0.5f}, {1, 4, true, 0.375f},
                          {7, 3, false, 0.5f},  {1, 7, true, 0.75f}, {6, 4, false, 0.25f}};
    for (const auto& c : cases) {
        auto& object = platform::GameObject::Create<platform::RectTransform>("Ring");
        auto& image = object.AddComponent<platform::Picture>();
        float fill = -1;
        ForgePanel::SetupCircleAnimation(image, c.from, c.to, fill);
        EXPECT_EQ(image.FillClockwise(), c.clockwise) << c.from << "->" << c.to;
        EXPECT_FLOAT_EQ(fill, c.fill) << c.from << "->" << c.to;
        platform::Object::Destroy(object);
    }
    EXPECT_EQ(ForgePanel::GetRarityStep(TRarity::Ancient), 7);
    EXPECT_EQ(ForgePanel::GetTypeStep(std::nullopt), 4);
    EXPECT_EQ(ForgePanel::GetTypeStep(EquipmentType::Accessory), 2);
    EXPECT_EQ(ForgePanel::GetEquipmentIcon(EquipmentType::Gloves), "icon_item_glove");
    try {
        ForgePanel::GetRarityStep(TRarity::Common);
        ADD_FAILURE();
    } catch (const Game::ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.ParamName(), "rarity");
    }
    EXPECT_THROW(ForgePanel::GetTypeStep(EquipmentType::Special), Game::ArgumentOutOfRangeError);
}

TEST_F(ForgeTest, ChoosingARarityAndATypeMovesTheSelectionAndReplaysThePath) {
    StartStores();
    user->Resources().Set("shard_rare", 25);
    user->Resources().Set("shard_epic", 3);
    OpenForge();
    Tap(*dialog->ForgeButton);
    RunFrames(5);
    auto& panel = forging();
    // A new visit: no rarity, the random type; the Epic price reads owned/price and is affordable.
    EXPECT_TRUE(panel.m_Random->_isSelected);
    EXPECT_FALSE(Interactable(panel.m_Random->Button.TryGet()));
    EXPECT_FALSE(Interactable(panel.ForgeButton.TryGet()));
    EXPECT_FALSE(panel.m_TypeBg->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel.m_RareShard->_label->GetText(), "25/10");
    EXPECT_EQ(panel.m_EpicShard->_label->GetText(), "3/10");
    EXPECT_TRUE(Interactable(panel.m_RareShard->Button.TryGet()));
    EXPECT_FALSE(Interactable(panel.m_EpicShard->Button.TryGet()));
    EXPECT_TRUE(panel.m_EpicShard->_inactive->ActiveSelf());
    EXPECT_TRUE(panel.m_LegendShard->_isLocked);

    Tap(*panel.m_RareShard->Button);
    RunFrames(1);
    EXPECT_EQ(mediator->_forgePanelRarity, TRarity::Epic);
    EXPECT_TRUE(panel.m_RareShard->_isSelected);
    EXPECT_FALSE(Interactable(panel.m_RareShard->Button.TryGet()));
    EXPECT_TRUE(Interactable(panel.ForgeButton.TryGet()));
    EXPECT_TRUE(panel.m_TypeBg->GetGameObject().ActiveSelf());
    // Epic with the random type: rarity node, the inner path one step, the type node, the finish.
    ASSERT_NE(panel._sequence, nullptr);
    EXPECT_EQ(panel._sequence->Count(), 4u);
    RunFrames(120);
    EXPECT_FLOAT_EQ(panel.m_RareShardCircle->FillAmount(), 1);
    EXPECT_FLOAT_EQ(panel.m_InnerCircle->FillAmount(), 0.125f);
    EXPECT_FLOAT_EQ(panel.m_RandomCircle->FillAmount(), 1);
    EXPECT_FLOAT_EQ(panel.m_OuterCircle->FillAmount(), 0);

    // Weapon costs 15 of the 25: the rarity stays. Epic and the weapon share their ring position, so the
    // inner path is skipped and the outer one runs to the button.
    Tap(*panel.m_Weapon->Button);
    RunFrames(1);
    EXPECT_EQ(mediator->_forgePanelRarity, TRarity::Epic);
    EXPECT_TRUE(panel.m_Weapon->_isSelected);
    EXPECT_FALSE(panel.m_Random->_isSelected);
    EXPECT_EQ(panel.m_RareShard->_label->GetText(), "25/15");
    EXPECT_EQ(panel._sequence->Count(), 4u);
    // A specific type costs 20, still affordable, and needs both paths.
    Tap(*panel.m_Armor->Button);
    RunFrames(1);
    EXPECT_EQ(mediator->_forgePanelRarity, TRarity::Epic);
    EXPECT_EQ(panel._sequence->Count(), 5u);
    // A price that the player can no longer pay clears the rarity and turns the forge button off.
    user->Resources().Set("shard_rare", 18);
    Tap(*panel.m_Gloves->Button);
    RunFrames(1);
    EXPECT_FALSE(mediator->_forgePanelRarity.has_value());
    EXPECT_FALSE(Interactable(panel.ForgeButton.TryGet()));
    EXPECT_EQ(panel._sequence, nullptr);
    EXPECT_EQ(panel.m_RareShard->_label->GetText(), "18/20");

    // Leaving and coming back starts from no rarity and the random type.
    Tap(*panel.ExitBt);
    RunFrames(5);
    EXPECT_TRUE(dialog->BasePanel->ActiveSelf());
    Tap(*dialog->ForgeButton);
    RunFrames(5);
    EXPECT_FALSE(mediator->_forgePanelType.has_value());
    EXPECT_TRUE(panel.m_Random->_isSelected);
}

TEST_F(ForgeTest, LegendWithGlovesRunsTheInnerPathBackwardsAndRareWithGlovesSkipsIt) {
    StartStores();
    user->Resources().Set("shard_epic", 40);
    user->Resources().Set("shard_common", 40);
    OpenForge();
    mediator->ChangeForgeVisible(true);
    auto& panel = forging();
    mediator->ChangeForgeType(EquipmentType::Gloves);
    mediator->ChangeForgeRarity(TRarity::Legend);
    ASSERT_NE(panel._sequence, nullptr);
    EXPECT_EQ(panel._sequence->Count(), 5u);
    RunFrames(120);
    EXPECT_FALSE(panel.m_InnerCircle->FillClockwise());
    EXPECT_FLOAT_EQ(panel.m_InnerCircle->FillAmount(), 0.5f);
    EXPECT_TRUE(panel.m_OuterCircle->FillClockwise());
    EXPECT_FLOAT_EQ(panel.m_OuterCircle->FillAmount(), 0.375f);
    EXPECT_FLOAT_EQ(panel.m_GlovesCircle->FillAmount(), 1);
    EXPECT_FLOAT_EQ(-panel.m_FinishMask->OffsetMax().y, 0);

    mediator->ChangeForgeRarity(TRarity::Rare);
    EXPECT_EQ(panel._sequence->Count(), 4u);
    // Every choice starts the path again from nothing.
    EXPECT_FLOAT_EQ(panel.m_OuterCircle->FillAmount(), 0);
    EXPECT_FLOAT_EQ(panel.m_EpicShardCircle->FillAmount(), 0);
}

TEST_F(ForgeTest, ForgingPaysTheShardsAndShowsTheNewItemWhileThePricesFollowTheShards) {
    StartStores();
    user->Resources().Set("shard_common", 3);
    OpenForge();
    Tap(*dialog->ForgeButton);
    RunFrames(5);
    auto& panel = forging();
    EXPECT_EQ(panel.m_CommonShard->_label->GetText(), "3/10");
    user->Resources().Set("shard_common", 12);
    EXPECT_EQ(panel.m_CommonShard->_label->GetText(), "12/10");
    EXPECT_TRUE(Interactable(panel.m_CommonShard->Button.TryGet()));
    EXPECT_TRUE(dialog->ForgeNewLabel.TryGet() != nullptr);

    user->Resources().Set("shard_common", 25);
    Tap(*panel.m_CommonShard->Button);
    Tap(*panel.m_Armor->Button);
    RunFrames(1);
    ASSERT_EQ(mediator->_forgePanelRarity, TRarity::Rare);
    Tap(*panel.ForgeButton);
    RunFrames(30);
    EXPECT_EQ(user->GetCostCount("shard_common"), 5);
    ASSERT_EQ(bar().EquipmentsByIndex.size(), 1u);
    const auto item = bar().EquipmentsByIndex.begin()->second;
    EXPECT_EQ(item->Type, EquipmentType::Armor);
    EXPECT_EQ(item->EquipmentData->Rarity, TRarity::Rare);
    EXPECT_EQ(item->Level, 1);
    EXPECT_TRUE(bar().IsNew(item));
    EXPECT_EQ(Game::CanvasManager::FindDialog<Game::ReturnsDialog>(0), nullptr);
    auto* received = Game::CanvasManager::FindDialog<Game::ReturnsEquipmentDialog>(0);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->data.at(0)->Equipment, item);
    // The panel stays on Armor; the rarity went with the shards.
    EXPECT_EQ(mediator->_forgePanelType, EquipmentType::Armor);
    EXPECT_FALSE(mediator->_forgePanelRarity.has_value());
    EXPECT_EQ(panel.m_CommonShard->_label->GetText(), "5/20");
}

}  // namespace
}  // namespace forge_test
