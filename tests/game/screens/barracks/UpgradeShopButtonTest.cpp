// The item upgrade's gold price by finger: short of gold, its cell offers the shop, and a tap on that
// button switches the castle to the shop; before the shop opens, and for other resources, there is none.

#include "BarracksFixture.h"

#include "game/screens/castle/Castle.h"
#include "game/screens/shop/ShopMediator.h"
#include "game/ui/ItemSlot.h"

namespace barracks_test {
namespace {

class UpgradeShopButtonTest : public BarracksTest {
protected:
    // Every store, the shop's too, with the tutorials done.
    void StartAllStores() {
        allStores = true;
        StartGame();
        barracks = &Game::BarracksEnv::Instance();
        castle->SetCombat(false, false);
        FinishTutorials();
    }
    void OpenUpgrade() {
        OpenBarracks();
        TapSlot(Game::EquipmentType::Armor);
        Tap(*Storage().UpgradeButton());
        ASSERT_TRUE(Upgrade().IsShown());
    }
    Game::ItemSlot* PriceCell(const std::string& kind) {
        for (auto* cell : Upgrade().m_ReqResSlots->GetComponentsInChildren<Game::ItemSlot>())
            if (cell->Data && cell->Data->Kind == kind) return cell;
        return nullptr;
    }
    static bool ShopButtonShown(const Game::ItemSlot& cell) {
        return cell.m_NotEnoughShopButton && cell.m_NotEnoughShopButton->GetGameObject().ActiveInHierarchy();
    }
};

TEST_F(UpgradeShopButtonTest, AShortGoldPriceLeadsToTheShopOnceItHasOpened) {
    StartAllStores();
    Give("ar_padded_vest", 1);
    user->Resources().Change("gold_coin", -user->GetCostCount("gold_coin"));
    user->Resources().Change("steel", -user->GetCostCount("steel"));
    OpenUpgrade();
    auto* gold = PriceCell("gold_coin");
    auto* steel = PriceCell("steel");
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(steel, nullptr);
    // The shop is still locked: no way there yet.
    EXPECT_FALSE(ShopButtonShown(*gold));

    castle->TryCompleteMap(0);
    castle->TryCompleteMap(1);
    Upgrade().Assign(Upgrade().Data);
    EXPECT_TRUE(ShopButtonShown(*gold));
    EXPECT_FALSE(ShopButtonShown(*steel));
    Tap(*gold->m_NotEnoughShopButton);
    RunFrames(30);
    EXPECT_EQ(Game::Castle::Instance().CastleSceneVariant(), Game::CastleSceneVariant::Shop);
    EXPECT_TRUE(Game::CanvasManager::FindMediator<Game::ShopMediator>());
}

TEST_F(UpgradeShopButtonTest, EnoughGoldShowsNoShopButton) {
    StartAllStores();
    castle->TryCompleteMap(0);
    castle->TryCompleteMap(1);
    Give("ar_padded_vest", 1);
    Rich();
    OpenUpgrade();
    auto* gold = PriceCell("gold_coin");
    ASSERT_NE(gold, nullptr);
    EXPECT_FALSE(ShopButtonShown(*gold));
}

}  // namespace
}  // namespace barracks_test
