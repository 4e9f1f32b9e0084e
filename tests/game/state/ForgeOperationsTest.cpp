/*
 * These tests run the paid equipment operations (fusing, upgrading, downgrading, forging and
 * dismantling) through the user and barracks stores together. The user store holds the currencies
 * and the barracks the items, so a test checks both sides after each operation. A refused
 * operation must throw before it takes a resource or removes an item, and the tests therefore
 * compare exact messages and then the unchanged balances or item counts. Upgrade costs are paid
 * back when a level is lost, which is why refunds appear beside the results.
 */
#include "../config/ConfFixture.h"
#include "StateFixture.h"

#include "game/config/VOCost.h"
#include "game/state/BarracksEnv.h"
#include "game/state/Equipment.h"
#include "game/state/Hero.h"

#include <gtest/gtest.h>

using namespace Game;

namespace {

using Counts = std::vector<std::pair<std::string, std::int32_t>>;

class ForgeOperationsTest : public state_tests::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        config_test::LoadConf();
        StartGame();
        barracks = &stores->AddComponent<BarracksEnv>();
        // Starting from an empty barracks lets the tests compare absolute item counts.
        barracks->Clear();
    }
    // Puts an item straight into the barracks without payment. The defaults give the cheapest
    // state, level 1 without fusion, for which no upgrade cost can be refunded.
    BarracksEnv::ItemPtr Add(const std::string& kind, std::int32_t level = 1, std::int32_t fusion = 0) {
        return barracks->AddEquipment(Equipment::GetType(kind), kind, level, fusion);
    }
    static Counts Of(const CostList& costs) {
        Counts out;
        for (const auto& cost : costs) out.emplace_back(cost->Kind, cost->Count());
        return out;
    }
    // Returns the exception's message, or an empty string when nothing was thrown, so comparing
    // with an expected message also fails if the call unexpectedly succeeds.
    template <typename F>
    static std::string ErrorOf(F&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    BarracksEnv* barracks = nullptr;
};

TEST_F(ForgeOperationsTest, FusionKeepsTheHighestLevelAndRefundsTheOthers) {
    auto low = Add("ar_robe", 1);
    auto highA = Add("ar_robe", 2);
    auto highB = Add("ar_robe", 2);
    barracks->Heroes.at("hr_mage_forest")->EquipItem(highB, false);
    barracks->Heroes.at("hr_knight")->EquipItem(low, false);
    // Only the knight is named, because he loses his robe. The mage wears an input as well but
    // gets the fused item in its place.
    EXPECT_EQ(user->GetFuseHeroAlert({low->ItemIndex(), highA->ItemIndex(), highB->ItemIndex()}),
              std::vector<std::string>{"hr_knight"});
    const std::int32_t gold = user->GetCostCount("gold_coin");
    auto [fused, refund] = user->FuseEquipment({low->ItemIndex(), highA->ItemIndex(), highB->ItemIndex()});
    EXPECT_EQ(fused->Level, 2);
    EXPECT_EQ(fused->Fusion, 1);
    // One level 2 robe passes its level on to the result and the level 1 robe has nothing to give
    // back, so only the other level 2 robe is refunded, at the price of one upgrade: 10 gold and 2
    // steel.
    EXPECT_EQ(Of(refund), (Counts{{"gold_coin", 10}, {"steel", 2}}));
    EXPECT_EQ(user->GetCostCount("gold_coin"), gold + 10);
    // Three robes went in and one came out.
    EXPECT_EQ(barracks->GetItemCount("ar_robe"), 1);
    // The first worn input in level order is the mage's, and she receives the result.
    EXPECT_EQ(barracks->Heroes.at("hr_mage_forest")->Armor(), fused);
    EXPECT_FALSE(barracks->Heroes.at("hr_knight")->Armor());
}

TEST_F(ForgeOperationsTest, RefusedFusionsChangeNothing) {
    auto a = Add("gl_leather");
    auto b = Add("gl_leather");
    auto c = Add("gl_leather");
    auto other = Add("gl_leather", 1, 1);
    auto maxed = Add("ar_plate", 1, 4);
    auto maxed2 = Add("ar_plate", 1, 4);
    auto maxed3 = Add("ar_plate", 1, 4);
    // Each case breaks a different rule: the number of inputs, matching fusion, the fusion limit
    // of 4, a repeated item and an unknown item.
    const std::vector<std::pair<std::vector<std::int32_t>, std::string>> cases = {
        {{a->ItemIndex(), b->ItemIndex()}, "Called fuse equipment with 2 slots selected"},
        {{a->ItemIndex(), b->ItemIndex(), other->ItemIndex()}, "Selected items for fuse mismatch"},
        {{maxed->ItemIndex(), maxed2->ItemIndex(), maxed3->ItemIndex()}, "Equipment fusion is already max"},
        {{a->ItemIndex(), a->ItemIndex(), b->ItemIndex()},
         "FuseEquipment: item " + std::to_string(a->ItemIndex()) + " selected twice"},
        {{a->ItemIndex(), b->ItemIndex(), 9999}, "FuseEquipment: item 9999 doesn't exist"},
    };
    for (const auto& [numbers, message] : cases) {
        EXPECT_EQ(ErrorOf([&] { user->FuseEquipment(numbers); }), message);
        // All seven items added above must still be there after every refusal, so the inputs may
        // be removed only once all checks have passed.
        EXPECT_EQ(barracks->EquipmentsByIndex.size(), 7u);
    }
    EXPECT_TRUE(barracks->GetEquipment(c->ItemIndex()));
}

TEST_F(ForgeOperationsTest, LevelsArePaidAsFarAsAffordableAndRefundedOnTheWayDown) {
    auto robe = Add("ar_robe", 1);
    user->Resources().Set("gold_coin", 25);
    user->Resources().Set("steel", 5);
    // With true the upgrade goes on for as long as it can be paid. It takes 10 gold and 2 steel
    // for level 2 and stops there, although the remaining 15 and 3 would cover that same price
    // again.
    user->PayEquipmentUpgrade(robe->ItemIndex(), true);
    EXPECT_EQ(robe->Level, 2);
    EXPECT_EQ(user->GetCostCount("gold_coin"), 15);
    EXPECT_EQ(user->GetCostCount("steel"), 3);
    // When not even one level can be paid, the call throws and does not return quietly with the
    // level unchanged.
    EXPECT_EQ(ErrorOf([&] { user->PayEquipmentUpgrade(robe->ItemIndex(), true); }), "Cant pay for equipment upgrade");
    // The downgrade gives back exactly what the level cost, bringing gold from 15 to 25 again.
    EXPECT_EQ(Of(user->DowngradeEquipment(robe->ItemIndex(), false)), (Counts{{"gold_coin", 10}, {"steel", 2}}));
    EXPECT_EQ(robe->Level, 1);
    EXPECT_EQ(user->GetCostCount("gold_coin"), 25);
    // At level 1 there is nothing left to undo, so the refund is empty and no error is raised.
    EXPECT_TRUE(user->DowngradeEquipment(robe, false).empty());
    // Five gold is below the 10 needed, while the steel is back at 5 and would suffice: one short
    // currency is enough to refuse.
    user->Resources().Set("gold_coin", 5);
    EXPECT_EQ(ErrorOf([&] { user->PayEquipmentUpgrade(robe->ItemIndex(), false); }), "Cant pay for equipment upgrade");
    EXPECT_EQ(robe->Level, 1);
}

TEST_F(ForgeOperationsTest, ForgingTakesThePriceOnlyWhenItCanMakeAnItem) {
    // Five silver pays for exactly one forging, so a refused attempt that still charged would show
    // up in the balance checked below.
    user->Resources().Set("silver", 5);
    EXPECT_EQ(ErrorOf([&] { user->ForgeEquipment(ForgingType::Specific, std::nullopt, TRarity::Rare); }),
              "Cant use forge: equipment type incorrect");
    // Gloves are refused with the same message as a missing type.
    EXPECT_EQ(ErrorOf([&] { user->ForgeEquipment(ForgingType::Specific, EquipmentType::Gloves, TRarity::Rare); }),
              "Cant use forge: equipment type incorrect");
    // TRarity::All and an absent rarity are both refused, but with different messages, so callers
    // can tell them apart.
    EXPECT_EQ(ErrorOf([&] { user->ForgeEquipment(ForgingType::Specific, EquipmentType::Armor, TRarity::All); }),
              "Cant use forge: rarity incorrect");
    EXPECT_EQ(ErrorOf([&] { user->ForgeEquipment(ForgingType::Specific, EquipmentType::Armor, std::nullopt); }),
              "Cant use forge: equipment rarity incorrect");
    EXPECT_EQ(user->GetCostCount("silver"), 5);
    auto item = user->ForgeEquipment(ForgingType::Specific, EquipmentType::Armor, TRarity::Rare);
    EXPECT_EQ(item->Kind, "ar_plate");
    EXPECT_TRUE(barracks->IsNew(item));
    EXPECT_EQ(user->GetCostCount("silver"), 0);
    // Type and rarity are valid this time, and the silver was used up by the first forging, so
    // only the payment check can fail. No second item may appear.
    EXPECT_EQ(ErrorOf([&] { user->ForgeEquipment(ForgingType::Specific, EquipmentType::Armor, TRarity::Rare); }),
              "Cant use forge: payment");
    EXPECT_EQ(barracks->EquipmentsByIndex.size(), 1u);
}

TEST_F(ForgeOperationsTest, DismantlingGivesShardsAndRemovesTheItems) {
    auto a = Add("gl_leather");
    auto b = Add("gl_leather");
    auto rare = Add("ar_plate", 1, 2);
    // Naming an item twice must fail before anything is removed, or its shards would be paid out
    // twice for one item.
    EXPECT_EQ(ErrorOf([&] { barracks->DismantleEquipment({a->ItemIndex(), a->ItemIndex()}); }),
              "GetDismantleRewards: item " + std::to_string(a->ItemIndex()) + " selected twice");
    EXPECT_EQ(barracks->EquipmentsByIndex.size(), 3u);
    auto [given, refund] = barracks->DismantleEquipment({a->ItemIndex(), b->ItemIndex(), rare->ItemIndex()});
    // The two gloves give one common shard each, merged into a single entry. The plate at fusion 2
    // gives 9, as many as the unfused items behind it: 3 * 3, since each fusion consumes three.
    EXPECT_EQ(Of(given), (Counts{{"shard_common", 2}, {"shard_rare", 9}}));
    // All three items are at level 1, so there are no upgrade costs to pay back.
    EXPECT_TRUE(refund.empty());
    EXPECT_EQ(user->GetCostCount("shard_rare"), 9);
    EXPECT_TRUE(barracks->EquipmentsByIndex.empty());
}

TEST_F(ForgeOperationsTest, ItemRewardsGoThroughTheUserStore) {
    // For an equipment kind the amount is a number of items: 2 creates two gloves in the barracks,
    // both marked as new, and -1 removes one of them. GetCostCount reads the same items back.
    EXPECT_TRUE(user->ChangeCost("gl_leather", 2));
    EXPECT_EQ(user->GetCostCount("gl_leather"), 2);
    EXPECT_EQ(barracks->GetBarrackNewCount(), 2);
    EXPECT_TRUE(user->ChangeCost("gl_leather", -1));
    EXPECT_EQ(user->GetCostCount("gl_leather"), 1);
}

}  // namespace
