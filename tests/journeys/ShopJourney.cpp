// The castle shop as a player meets it after the first two maps: a free gift for an advert and the starter
// bundle for crystals, what each pays and gives, and that both outlast a restart.

#include "journeys/JourneyFixture.h"

#include "game/app/TutorialManager.h"
#include "game/config/VOCost.h"
#include "game/screens/shop/ReturnsDialog.h"
#include "game/state/CastleEnv.h"
#include "game/state/SaveManager.h"
#include "game/state/ShopEnv.h"
#include "game/state/UserEnv.h"
#include "game/ui/CanvasManager.h"

#include <algorithm>

namespace journey {
namespace {

int Count(const std::string& kind) { return Game::UserEnv::Instance().GetCostCount(kind); }

// The first two maps, played in other journeys, are taken as done: the player stands in the castle with the
// shop open to him and crystals to spend.
void AfterTwoMaps(Player& player) {
    player.WaitForScene(Game::SceneVariance::Combat);
    auto& castle = Game::CastleEnv::Instance();
    castle.TryCompleteMap(0);
    castle.TryCompleteMap(1);
    castle.SetCombat(false, false);
    Game::TutorialManager::Instance().SetSteps(Game::CombatTutorialStep::Completed, Game::CastleTutorialStep::Completed,
                                               Game::Castle2TutorialStep::Completed);
    Game::UserEnv::Instance().Resources().Set("crystal", 500);
    Game::SaveManager::Instance().Save(true);
    player.Quit();
}

TEST_F(JourneyTest, AFreeGiftAndTheStarterBundleArePaidAndGivenOnceAndKeptAfterARestart) {
    ASSERT_TRUE(Play(AfterTwoMaps));
    ASSERT_TRUE(Play([this](Player& player) {
        player.WaitForScene(Game::SceneVariance::Castle);
        player.TapWhenShown("ShopButton");
        player.Wait("AdsBonus1_Claim");
        auto& shop = Game::ShopEnv::Instance();
        const auto gift = shop.AdsBonusesRewards().at(0);
        const bool packed = gift->Kind.rfind("hero_card_random", 0) == 0;
        const int before = Count(gift->Kind);

        // The advert plays to its end: the gift is given once, as the dialog says.
        player.Tap("AdsBonus1_Claim");
        player.WaitUntil([] { return Game::CanvasManager::FindYouReceivedDialog() != nullptr; }, "the gift's dialog");
        const auto& shown = Game::CanvasManager::FindYouReceivedDialog()->data;
        ASSERT_FALSE(shown.empty());
        if (!packed) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0]->Kind, gift->Kind);
            EXPECT_EQ(shown[0]->Count(), gift->Count());
            EXPECT_EQ(Count(gift->Kind), before + gift->Count());
        }
        EXPECT_TRUE(shop.IsAdsBonusAdViewed(0));
        player.TapWhenShown("OkButton");
        EXPECT_FALSE(player.Shown("AdsBonus1_Claim"));

        // The starter bundle, tapped twice: the second tap lands on the dialog of what it gave.
        player.Drag("Heading", "Title");
        player.Advance(1);
        const int crystals = Count("crystal");
        const int gold = Count("gold_coin");
        player.TapWhenShown("Offer_sh_chest_starter_Buy");
        if (player.Shown("Offer_sh_chest_starter_Buy")) player.Tap("Offer_sh_chest_starter_Buy");
        player.WaitUntil([] { return Game::CanvasManager::FindYouReceivedDialog() != nullptr; }, "the bundle's dialog");
        std::vector<std::string> listed;
        for (const auto& reward : Game::CanvasManager::FindYouReceivedDialog()->data)
            listed.push_back(reward->Kind + " x" + std::to_string(reward->Count()));
        EXPECT_EQ(listed, (std::vector<std::string>{"crystal x100", "gold_coin x1000", "key_lb_chest_2 x1"}));
        EXPECT_EQ(Count("crystal"), crystals - 99 + 100);
        EXPECT_EQ(Count("gold_coin"), gold + 1000);
        EXPECT_EQ(shop.PurchasedChests(), std::vector<std::string>{"sh_chest_starter"});
        Note("crystal", std::to_string(Count("crystal")));
        Note("gold", std::to_string(Count("gold_coin")));
        player.TapWhenShown("OkButton");
        EXPECT_FALSE(player.Shown("Offer_sh_chest_starter_Buy"));
        player.Quit();
    }));
    ASSERT_TRUE(Play([this](Player& player) {
        player.WaitForScene(Game::SceneVariance::Castle);
        EXPECT_EQ(std::to_string(Count("crystal")), Noted("crystal"));
        EXPECT_EQ(std::to_string(Count("gold_coin")), Noted("gold"));
        player.TapWhenShown("ShopButton");
        player.Wait("AdsBonus2_Claim");
        auto& shop = Game::ShopEnv::Instance();
        EXPECT_TRUE(shop.IsAdsBonusAdViewed(0));
        EXPECT_FALSE(player.Shown("AdsBonus1_Claim"));
        EXPECT_EQ(shop.PurchasedChests(), std::vector<std::string>{"sh_chest_starter"});
        player.Drag("Heading", "Title");
        player.Advance(1);
        EXPECT_FALSE(player.Shown("Offer_sh_chest_starter_Buy"));
    }));
}

}  // namespace
}  // namespace journey
