#include "game/ui/ResourceView.h"

#include "../screens/castle/CastleFixture.h"

#include "game/screens/shop/AdsBonuses.h"
#include "game/screens/shop/ReturnsDialog.h"
#include "game/screens/shop/ShopDialog.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/CoinEffectNoAddons.h"
#include "game/ui/RewardAnimationMobileManager.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/ui/Picture.h"

#include <gtest/gtest.h>

using namespace Game;

namespace {

class ResourceViewTest : public castle_test::CastleTest {
protected:
    // Every store of the game, the shop's too, loaded from the save; the tutorials done.
    void StartAllStores() {
        allStores = true;
        StartGame();
        castle->SetCombat(false, false);
        FinishTutorials();
    }
    ResourceView& Counter(const std::string& kind) {
        auto* view = ResourceView::FindShown(kind);
        if (view == nullptr) throw std::runtime_error("no counter of " + kind + " on screen");
        return *view;
    }
    static std::string Shows(const ResourceView& view) { return view.m_Text->GetText(); }
    template <typename T>
    static T* Find() {
        for (const auto& handle : BaseDialog::List())
            if (auto* dialog = dynamic_cast<T*>(handle.TryGet())) return dialog;
        return nullptr;
    }
    // The reward icons in flight over the screen.
    static std::vector<platform::RectTransform*> Flying(const std::string& kind) {
        std::vector<platform::RectTransform*> icons;
        for (auto* image :
             CanvasManager::Instance().canvas->GetGameObject().GetComponentsInChildren<platform::Picture>())
            if (image->GetGameObject().Name() == "RewardIcon_" + kind) icons.push_back(&image->GetRectTransform());
        return icons;
    }
};

TEST_F(ResourceViewTest, ACounterFollowsItsOwnResourceAndTellsWhoListens) {
    StartStores();
    user->Resources().Change("gold_coin", 120);
    OpenCastle();
    auto& gold = Counter("gold_coin");
    auto& crystal = Counter("crystal");
    const int startGold = user->GetCostCount("gold_coin");
    const int startCrystal = user->GetCostCount("crystal");
    EXPECT_EQ(Shows(gold), std::to_string(startGold));
    EXPECT_EQ(gold.Count, startGold);
    EXPECT_EQ(Shows(crystal), std::to_string(startCrystal));

    int refreshed = 0;
    auto listening = gold.Refreshed(gold, [&refreshed] { ++refreshed; });
    EXPECT_EQ(refreshed, 1);  // at once, on subscribing
    user->Resources().Change("gold_coin", 30);
    EXPECT_EQ(Shows(gold), std::to_string(startGold + 30));
    EXPECT_EQ(refreshed, 2);
    user->Resources().Change("crystal", 7);
    EXPECT_EQ(refreshed, 2);
    EXPECT_EQ(Shows(crystal), std::to_string(startCrystal + 7));
    gold.Refresh(999);
    EXPECT_EQ(Shows(gold), "999");
    EXPECT_EQ(refreshed, 3);

    // The crystal counter has no shop button, and gold's waits for the shop to open. A hidden counter
    // stops following and catches up when shown again.
    EXPECT_FALSE(crystal.m_ShopButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(gold.m_ShopButton->GetGameObject().ActiveSelf());
    crystal.GetGameObject().SetActive(false);
    user->Resources().Change("crystal", 5);
    EXPECT_EQ(Shows(crystal), std::to_string(startCrystal + 7));
    crystal.GetGameObject().SetActive(true);
    EXPECT_EQ(Shows(crystal), std::to_string(startCrystal + 12));
}

TEST_F(ResourceViewTest, TheGoldShopButtonOpensTheShopWhereBoughtGoldFliesToTheCounter) {
    StartAllStores();
    castle->TryCompleteMap(0);
    castle->TryCompleteMap(1);
    user->Resources().Change("crystal", 200);
    const int crystals = user->GetCostCount("crystal");
    const int golds = user->GetCostCount("gold_coin");
    OpenCastle();
    auto& hudGold = Counter("gold_coin");
    ASSERT_TRUE(hudGold.m_ShopButton->GetGameObject().ActiveSelf());
    Tap(*hudGold.m_ShopButton);
    RunFrames(30);
    ASSERT_EQ(Castle::Instance().CastleSceneVariant(), CastleSceneVariant::Shop);
    auto* shop = Find<ShopDialog>();
    ASSERT_NE(shop, nullptr);
    // In the shop the castle's counters are gone with the HUD, and the shop's own ones stand in.
    auto& gold = Counter("gold_coin");
    EXPECT_NE(&gold, &hudGold);
    EXPECT_EQ(Shows(Counter("crystal")), std::to_string(crystals));

    // Buying gold bursts coins out of the pack, and they land on the gold counter.
    auto* buy = shop->GoldPacks().front()->BuyButton();
    ASSERT_NE(buy, nullptr);
    const int price = shop->Data.GoldPacks.front().Price->Count();
    const int reward = shop->Data.GoldPacks.front().Reward->Count();
    Tap(*buy);
    auto* burst = shop->GetGameObject().GetComponentInChildren<CoinEffectNoAddons>();
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->PooledCoins().empty());
    EXPECT_EQ(Shows(Counter("crystal")), std::to_string(crystals - price));
    EXPECT_EQ(Shows(gold), std::to_string(golds + reward));

    // Taking the rewards sends copies of the gold icon from the dialog to the counter's icon.
    auto* received = Find<ReturnsDialog>();
    ASSERT_NE(received, nullptr);
    RunFrames(30);
    auto* ok = received->CloseBt.TryGet();
    ASSERT_NE(ok, nullptr);
    Tap(*ok);
    RunFrames(3);
    const auto flying = Flying("gold_coin");
    ASSERT_FALSE(flying.empty());
    EXPECT_LE(flying.size(), 20u);
    // They close in on the counter's icon before they vanish.
    const glm::vec3 target = gold.m_Icon->GetRectTransform().Position();
    const float setOut = glm::distance(flying.front()->Position(), target);
    float nearest = setOut;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        for (auto* icon : Flying("gold_coin")) nearest = std::min(nearest, glm::distance(icon->Position(), target));
    }
    EXPECT_LT(nearest, setOut * 0.1f);
    // Every icon has landed and gone back to the runner's pool.
    EXPECT_TRUE(Flying("gold_coin").empty());
    EXPECT_GT(RewardAnimationMobileManager::Instance().PooledCount(), 0u);
}

}  // namespace
