// The shop's lasting state: advert bonuses and their watcher, loot boxes, chests and the daily offers.
#include "StateFixture.h"

#include "game/state/Equipment.h"

#include <gtest/gtest.h>

#include <set>

using namespace Game;
using namespace state_tests;

namespace {

const auto GenerateForAds = static_cast<ExtraButtonType>(10);
const auto GetCoinsForAds = static_cast<ExtraButtonType>(20);

CostList Costs(std::initializer_list<std::pair<const char*, std::int32_t>> items) {
    CostList costs;
    for (const auto& [kind, count] : items) costs.push_back(std::make_shared<VOCost>(kind, count));
    return costs;
}

// A CostList holds pointers, so comparing two lists would compare addresses. Plain pairs let the
// tests compare kinds and counts, in order.
std::vector<std::pair<std::string, std::int32_t>> Pairs(const CostList& costs) {
    std::vector<std::pair<std::string, std::int32_t>> out;
    for (const auto& cost : costs) out.emplace_back(cost->Kind, cost->Count());
    return out;
}

// Runs the shop on the fixture's small tables, with every store present, since purchases and
// openings also reach the user's resources and the quests. Times are passed in seconds on the user
// store's clock, so a test can hit a deadline exactly or miss it by one second.
class ShopEnvTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        LoadAllTables();
        // Read by CreateStores, so it has to be set before StartGame; the full set of stores also
        // needs the tables loaded first.
        allStores = true;
        StartGame();
        FinishTutorials();
        // Added after the start, so only updates caused by a test are counted. The handler belongs
        // to this shop object; the shop that a Restart builds does not have it.
        shop->AdsBonusesUpdated.Add([this] { ++updates; });
    }
    double Now() const { return user->GetCurrentTimeSeconds(); }
    // Runs frames of 0.1 s, so 100.5 s becomes 1005 frames. The cast drops any part below a tenth
    // of a second.
    void Wait(double seconds) { RunFrames(static_cast<int>(seconds * 10), 0.1); }
    // The whole message must match. An action that does not throw is a failure too, and an
    // exception not derived from std::exception passes through to the test framework.
    void ExpectError(const std::function<void()>& action, const std::string& message) {
        try {
            action();
            ADD_FAILURE() << "expected: " << message;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
    // Slot numbers start at 1 and positions at 0. The offers must exist already, and a number
    // outside the list throws. The reference points into the current offers, so values needed
    // after a new generation have to be copied.
    const ShopDailyOfferData& Slot(std::int32_t number) { return *shop->DailyOffers()->Slots.at(number - 1); }

    int updates = 0;
};

TEST_F(ShopEnvTest, AdvertBonusesOfferThreeKindsAndNeverRepeatTheLastSet) {
    // Before the first set is made, the due set already counts as three bonuses waiting for the
    // player.
    EXPECT_EQ(shop->GetAdsBonusesCount(), 3) << "a first set is due";
    // Five rewards but four kinds: steel appears twice, so a draw that ignored kinds could offer
    // it in two slots.
    const auto pool = Costs({{"steel", 10}, {"steel", 20}, {"silver", 5}, {"gold_coin", 100}, {"crystal", 3}});
    shop->GenerateAdsBonuses(Now() + 18000, pool);
    const auto first = shop->AdsBonusesRewards();
    ASSERT_EQ(first.size(), 3u);
    std::set<std::string> kinds;
    for (const auto& reward : first) kinds.insert(reward->Kind);
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(shop->GetAdsBonusesCount(), 3);
    shop->SetAdsBonusAdViewed(1);
    EXPECT_TRUE(shop->IsAdsBonusAdViewed(1));
    EXPECT_EQ(shop->GetAdsBonusesCount(), 2);
    // Positions run from 0 to 2, so 3 is the first one outside the set.
    EXPECT_THROW(shop->SetAdsBonusAdViewed(3), std::out_of_range);

    // Renewed from the old slots' own rewards only: nothing is left to offer.
    testing_support::ExpectLoggedError("not enough possibleRewards, i: 0");
    // The rewards of the last set are taken out of the pool. Here the pool is that very set, so
    // the first slot finds nothing and the set ends up empty.
    shop->GenerateAdsBonuses(Now() + 18000, first);
    EXPECT_TRUE(shop->AdsBonusesRewards().empty());
    // A reward of the same kind but another count stays in the pool.
    testing_support::ExpectLoggedError("not enough possibleRewards, i: 2");
    // The last set is empty, so nothing is excluded, but two kinds fill only two slots. The call
    // after it excludes exactly steel 10 and silver 5 and leaves steel 11 and silver 6; excluding
    // by kind alone would leave nothing.
    shop->GenerateAdsBonuses(Now() + 18000, Costs({{"steel", 10}, {"silver", 5}}));
    shop->GenerateAdsBonuses(Now() + 18000, Costs({{"steel", 10}, {"steel", 11}, {"silver", 5}, {"silver", 6}}));
    EXPECT_EQ(Pairs(shop->AdsBonusesRewards()).size(), 2u);
    for (const auto& reward : shop->AdsBonusesRewards()) EXPECT_TRUE(reward->Count() == 11 || reward->Count() == 6);
}

TEST_F(ShopEnvTest, TheWatcherTellsAtOnceWhenDueThenWhenTheNextMomentHasPassed) {
    shop->RestartAdsBonusesAvailabilityWatcher();
    RunFrames(2, 0.1);
    EXPECT_EQ(updates, 1) << "a set is due at once";
    // A due set is announced once; the watcher does not repeat itself while the set is still not
    // made.
    Wait(30);
    EXPECT_EQ(updates, 1);

    testing_support::ExpectLoggedError("not enough possibleRewards, i: 1");
    // The watcher is not restarted here, so it has to pick up the new moment by itself. Making the
    // set raises no update of its own.
    shop->GenerateAdsBonuses(Now() + 100, Costs({{"steel", 10}}));
    // The update is expected at 100 + 1 = 101 s. The first wait ends at 100.5 s, just short of it,
    // and the next at 101.5 s.
    Wait(100.5);
    EXPECT_EQ(updates, 1);
    Wait(1.0);
    EXPECT_EQ(updates, 2) << "the set's start time plus a second";
    Wait(300);
    EXPECT_EQ(updates, 2);
}

TEST_F(ShopEnvTest, ABoxWaitsForItsFirstAdvertOpeningAndGivesItsCoolRewardEveryFifthTime) {
    const double entered = Now();
    auto [group, changed] = shop->CreateOrUpdateLootBoxesGroup(ShopEnv::AmmunitionLootBoxesGroupKind);
    EXPECT_TRUE(changed);
    ASSERT_EQ(group->LootBoxes.size(), 1u);
    auto box = group->LootBoxes[0];
    // The table gives this box a first advert timeout of one hour, counted from the creation of
    // its group, and four hours after each advert opening.
    EXPECT_EQ(box->OpenForAdsTimeoutEndTime, entered + 3600);
    // Asking again for a group that matches its table rows reports no change.
    EXPECT_FALSE(shop->CreateOrUpdateLootBoxesGroup(ShopEnv::AmmunitionLootBoxesGroupKind).second);
    EXPECT_EQ(shop->FindLootBox("sh_lb_chest"), box);

    const auto ads = ShopEnv::OpenLootBoxReason::Ads;
    // One second early the opening is refused, and the refusal leaves the counter as it was.
    ExpectError([&] { shop->OpenLootBox(ShopEnv::AmmunitionLootBoxesGroupKind, "sh_lb_chest", ads, entered + 3599); },
                "cant open lb because ads timeout, kind: 'sh_lb_chest'");
    EXPECT_EQ(box->OpenCounter, 0);
    EXPECT_FALSE(shop->TryFinishLootBoxAdsTimeout(*box, entered + 3599));
    // The end moment itself is enough. Finishing clears the stored time, and the box then counts
    // as one more available bonus: 3 + 1 = 4.
    EXPECT_TRUE(shop->TryFinishLootBoxAdsTimeout(*box, entered + 3600));
    EXPECT_FALSE(box->OpenForAdsTimeoutEndTime);
    EXPECT_EQ(shop->GetAdsBonusesCount(), 4) << "the due set and the box";

    const auto opened = shop->OpenLootBox(ShopEnv::AmmunitionLootBoxesGroupKind, "sh_lb_chest", ads, entered + 3600);
    EXPECT_EQ(opened.size(), 3u);
    // The opening starts the longer timeout from the moment passed in, which takes the box out of
    // the bonus count again.
    EXPECT_EQ(box->OpenForAdsTimeoutEndTime, entered + 3600 + 4 * 3600);
    EXPECT_EQ(shop->GetAdsBonusesCount(), 3);
    const auto price = ShopEnv::OpenLootBoxReason::Price;
    // Openings two to four; the advert opening was the first. Paying works although the advert
    // timeout is running.
    for (int i = 2; i <= 4; ++i)
        EXPECT_EQ(shop->OpenLootBox(ShopEnv::AmmunitionLootBoxesGroupKind, "sh_lb_chest", price, Now()).size(), 3u);
    const auto fifth = shop->OpenLootBox(ShopEnv::AmmunitionLootBoxesGroupKind, "sh_lb_chest", price, Now());
    ASSERT_EQ(fifth.size(), 3u);
    // The cool reward takes the place of the last normal one, so the fifth opening still gives
    // three rewards. It also closes the cycle: the counter returns to zero and the number of full
    // cycles goes up.
    EXPECT_EQ(Pairs({fifth[2]}), (std::vector<std::pair<std::string, std::int32_t>>{{"crystal", 7}}));
    EXPECT_EQ(box->OpenCounter, 0);
    EXPECT_EQ(box->FullOpenCounter, 1);
    // The weekly board holds all nine quest rows of the test table, so the chest quest is on it
    // whatever the draw.
    for (const auto& quest : quests->WeeklyQuests())
        if (quest.QuestData->Task == DailyQuestTask::ShopOpenChest) EXPECT_TRUE(quest.IsTaskComplete());

    shop->CreateOrUpdateLootBoxesGroup(ShopEnv::GoldCoinsLootBoxesGroupKind);
    // Only the gold coin and ammunition groups have been created, and opening does not create a
    // missing one.
    ExpectError([&] { shop->OpenLootBox(ShopEnv::HeroCardsLootBoxesGroupKind, "sh_lb_heroes", ads, Now()); },
                "OpenLootBox: no group of kind 'sh_lbgr_hero_cards'");
}

TEST_F(ShopEnvTest, ACardBoxGivesItsFirstRewardAloneThenEveryCardWithTheCoolOneAddedIn) {
    shop->CreateOrUpdateLootBoxesGroup(ShopEnv::HeroCardsLootBoxesGroupKind);
    const auto price = ShopEnv::OpenLootBoxReason::Price;
    // Each call is a real opening and moves the box's counter, so the order of the expectations
    // below matters.
    const auto open = [&] {
        return Pairs(shop->OpenLootBox(ShopEnv::HeroCardsLootBoxesGroupKind, "sh_lb_heroes", price, Now()));
    };
    using P = std::vector<std::pair<std::string, std::int32_t>>;
    EXPECT_EQ(open(), (P{{"hr_knight", 5}}));
    EXPECT_EQ(shop->FindLootBox("sh_lb_heroes")->OpenCounter, 1);
    // The second opening reaches the cool reward's count of two. Its four cards join the same
    // hero's normal two, 2 + 4 = 6, instead of forming an entry of their own.
    EXPECT_EQ(open(), (P{{"hr_knight", 3}, {"hr_nerida", 6}, {"hr_knight_holy", 1}}));
    EXPECT_EQ(shop->FindLootBox("sh_lb_heroes")->OpenCounter, 0);
    // The counter is at zero as it was before the first opening, yet the first reward does not
    // come back. The counter alone therefore cannot tell a new box from one that has finished a
    // cycle.
    EXPECT_EQ(open(), (P{{"hr_knight", 3}, {"hr_nerida", 2}, {"hr_knight_holy", 1}}));
    ExpectError(
        [&] {
            shop->OpenLootBox(ShopEnv::HeroCardsLootBoxesGroupKind, "sh_lb_heroes", ShopEnv::OpenLootBoxReason::Ads,
                              Now());
        },
        "cant open lb because disabled for ads, kind: 'sh_lb_heroes'");
}

TEST_F(ShopEnvTest, AStoredShopComesBackAndDropsBoxesItsGroupNoLongerHas) {
    shop->CreateOrUpdateLootBoxesGroup(ShopEnv::AmmunitionLootBoxesGroupKind);
    shop->OpenLootBox(ShopEnv::AmmunitionLootBoxesGroupKind, "sh_lb_chest", ShopEnv::OpenLootBoxReason::Price, Now());
    shop->GenerateAdsBonuses(Now() + 18000, Costs({{"steel", 10}, {"silver", 5}, {"gold_coin", 100}}));
    shop->PurchaseChest("sh_chest_small");
    testing_support::ExpectLoggedError("already in list, 'sh_chest_small'");
    // A repeated purchase is logged as an error but still recorded, and both entries survive the
    // restart.
    shop->PurchaseChest("sh_chest_small");
    ASSERT_TRUE(shop->GenerateDailyOffers());
    saves->Save(true);
    const std::string written = fs->Text("shop");
    Restart();
    EXPECT_EQ(shop->PurchasedChests(), (std::vector<std::string>{"sh_chest_small", "sh_chest_small"}));
    EXPECT_EQ(shop->FindLootBox("sh_lb_chest")->OpenCounter, 1);
    EXPECT_EQ(shop->AdsBonusesRewards().size(), 3u);
    ASSERT_TRUE(shop->DailyOffers());
    saves->Save(true);
    EXPECT_EQ(fs->Text("shop"), written);

    // An older document with a box that has moved to another group and a null slot.
    auto document = SaveJson::Json::parse(written);
    document["ContentVersion"] = 1;
    document["AdsBonuses"]["Slots"].push_back(nullptr);
    document["LootBoxesGroups"].push_back(
        {{"GroupKind", ShopEnv::GoldCoinsLootBoxesGroupKind},
         {"LootBoxes", {{{"Kind", "sh_lb_chest"}, {"OpenCounter", 2}}, {{"Kind", "sh_lb_gold"}, {"OpenCounter", 4}}}}});
    // Loads over the running shop. The null slot is skipped, which leaves the three real rewards.
    shop->LoadBytes(platform::ToBytes(document.dump()));
    EXPECT_EQ(shop->AdsBonusesRewards().size(), 3u);
    auto [gold, changed] = shop->CreateOrUpdateLootBoxesGroup(ShopEnv::GoldCoinsLootBoxesGroupKind);
    // The table keeps the chest in the ammunition group, so updating the gold group drops the
    // stray copy and reports a change. The box that belongs there keeps its stored counter of 4.
    EXPECT_TRUE(changed);
    ASSERT_EQ(gold->LootBoxes.size(), 1u);
    EXPECT_EQ(gold->LootBoxes[0]->Kind, "sh_lb_gold");
    EXPECT_EQ(gold->LootBoxes[0]->OpenCounter, 4);
}

TEST_F(ShopEnvTest, DailyOffersAreMadeOncePerUtcDayUnlessAButtonAsksAgain) {
    ASSERT_TRUE(shop->GenerateDailyOffers());
    ASSERT_EQ(shop->DailyOffers()->Slots.size(), 6u);
    // Copied by value, because the offers are generated again before it is compared.
    const auto common = Slot(1).Reward->Kind;
    EXPECT_EQ(Equipment::GetType(common) == EquipmentType::Weapon, false);
    EXPECT_FALSE(VOCost::IsSetItem(common));
    EXPECT_EQ(Slot(1).Price, 30);
    EXPECT_EQ(Slot(2).Reward->Kind, "ar_plate") << "the one rare set item";
    EXPECT_EQ(Slot(3).Reward->Kind, "spec_horn") << "the rarity after the rare slot";
    std::set<std::string> resources;
    for (int s = 4; s <= 6; ++s) resources.insert(Slot(s).Reward->Kind);
    EXPECT_EQ(resources.size(), 3u);
    EXPECT_FALSE(shop->DailyOffers()->AppliedButtons);
    // Without a button, a second request on the same day changes nothing and returns false.
    EXPECT_FALSE(shop->GenerateDailyOffers());

    ASSERT_TRUE(shop->GenerateDailyOffers(GenerateForAds));
    EXPECT_NE(Slot(1).Reward->Kind, common);
    // The table has six resource rows besides the hidden one. The first set took three of them, so
    // the new set is made of the other three.
    for (int s = 4; s <= 6; ++s) EXPECT_EQ(resources.count(Slot(s).Reward->Kind), 0u) << s;
    ASSERT_TRUE(shop->GenerateDailyOffers(GetCoinsForAds));
    // The buttons used are collected over the day in the order they were pressed.
    EXPECT_EQ(*shop->DailyOffers()->AppliedButtons, (std::vector<ExtraButtonType>{GenerateForAds, GetCoinsForAds}));

    // 12:00 UTC: the next offers are due at midnight.
    EXPECT_DOUBLE_EQ(shop->GetNextDailyOffersTimeLeft(Now()), 12 * 3600.0);
    // Moves the wall clock from noon to midnight without running frames. The new day allows a
    // plain generation again and forgets the buttons used.
    clock->SetWallClock(clock->WallClockUnixSeconds() + 12 * 3600.0);
    ASSERT_TRUE(shop->GenerateDailyOffers());
    EXPECT_FALSE(shop->DailyOffers()->AppliedButtons);
}

TEST_F(ShopEnvTest, ADailyOfferIsPaidInCrystalsAndSoldOnce) {
    ExpectError([&] { shop->BuyDailyOffer(1); }, "BuyDailyOffer: null dailyOffers");
    shop->GenerateDailyOffers();
    const auto& offer = Slot(4);
    const std::string kind = offer.Reward->Kind;
    // Takes away exactly what the user owns, so any price is too high. The failed purchase must
    // leave the slot unsold.
    user->ChangeCost("crystal", -user->Resources().GetCount("crystal"));
    ExpectError([&] { shop->BuyDailyOffer(4); }, "BuyDailyOffer: not enough cost, slotNumber: '4'");
    EXPECT_FALSE(offer.IsPurchased);

    user->ChangeCost("crystal", 100);
    // The reward may be a resource that the user already has, such as gold coins, so the gain is
    // measured from the present count.
    const std::int32_t owned = user->Resources().GetCount(kind);
    int purchases = 0;
    // Adding up slot numbers checks two things at once: 4 means one notice, and for the right
    // slot.
    shop->DailyOfferPurchased.Add([&](const ShopDailyOfferData& slot) { purchases += slot.SlotNumber; });
    EXPECT_EQ(Pairs(shop->BuyDailyOffer(4)), Pairs({offer.Reward}));
    EXPECT_EQ(user->Resources().GetCount("crystal"), 100 - offer.Price);
    EXPECT_EQ(user->Resources().GetCount(kind), owned + offer.Reward->Count());
    EXPECT_EQ(purchases, 4);
    ExpectError([&] { shop->BuyDailyOffer(4); }, "BuyDailyOffer: slot already purchased, slotNumber: '4'");
    // The second attempt is refused before any payment, so the balance shows a single price taken.
    EXPECT_EQ(user->Resources().GetCount("crystal"), 100 - offer.Price);
    ExpectError([&] { shop->BuyDailyOffer(7); }, "BuyDailyOffer: null slot by slotNumber: '7'");
}

}  // namespace
