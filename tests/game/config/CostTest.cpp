/*
 * Checks how costs are evaluated, previewed, copied, merged and looked up by kind. Evaluate turns
 * a cost and a drop bonus into a new cost; the range and chance kinds also draw from the generator
 * passed in. Tests of random results run a twin generator with the same seed beside the real one,
 * which fixes both the value and the number of draws. The lookups of item kinds need the
 * configuration tables loaded first.
 */
#include "ConfFixture.h"

#include "game/config/VOCost.h"
#include "platform/core/Random.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;

TEST(Cost, DropBonusRaisesOnlyGoldAndAlwaysGivesANewObject) {
    platform::Random random(1);
    const VOCost gold(VOCost::GoldCoin, 10);
    // The added part is rounded up: 15 percent of 10 is 1.5, so the count grows by 2 to 12.
    const auto raised = gold.Evaluate(random, 15);
    EXPECT_EQ(raised->Count(), 12);
    for (const std::int32_t bonus : {0, -20}) {
        const auto same = gold.Evaluate(random, bonus);
        EXPECT_EQ(same->Count(), 10);
        EXPECT_NE(same.get(), &gold);
    }
    EXPECT_EQ(VOCost(VOCost::Crystal, 10).Evaluate(random, 50)->Count(), 10);
    // Rounding up means that even 1 percent of 1 adds a whole unit, while a count of 0 stays 0.
    EXPECT_EQ(VOCost::GetCostBonus(1, 1.0f), 2);
    EXPECT_EQ(VOCost::GetCostBonus(0, 50.0f), 0);
}

TEST(Cost, ARangeDrawsOnceWithinItsBoundsRaisedByTheBonus) {
    const VORangeCost gold(VOCost::GoldCoin, 10, 20);
    EXPECT_EQ(gold.GetPreviewCountString(false, 10), "11-22");
    // Equal bounds collapse into a single number.
    EXPECT_EQ(VORangeCost("steel", 5, 5).GetPreviewCountString(true), "5");
    EXPECT_EQ(VORangeCost("steel", 5, 10).GetPreviewCountString(false), "5-10");

    platform::Random random(7);
    platform::Random twin(7);
    for (int i = 0; i < 200; ++i) {
        const auto drawn = gold.Evaluate(random, 10);
        // The bounds are raised before the draw: 10 and 20 become 11 and 22, and the twin's upper
        // limit 23 is exclusive. A second draw inside Evaluate would put the twins out of step and
        // fail a later round.
        EXPECT_EQ(drawn->Count(), twin.Next(11, 23));
        EXPECT_TRUE(config_test::IsPlainCost(drawn));
    }
}

TEST(Cost, ARangeReadsItsMinimumAndRefusesWrites) {
    VORangeCost range("steel", 3, 7);
    EXPECT_EQ(range.Count(), 3);
    try {
        range.SetCount(5);
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cant write VORangeCost.Count");
    }
}

TEST(Cost, AChanceRollsOnceAgainstTheRaisedChanceAndYieldsZeroOnAFailedRoll) {
    const VOChanceCost shard("shard_rare", 1, 30);
    // The bonus scales the chance itself: 30 raised by half is 45, not 80. For 90 the result would
    // be 135, so it is capped at 100.
    EXPECT_EQ(shard.ChanceWithBonus(50), 45);
    EXPECT_EQ(VOChanceCost("shard_rare", 1, 90).ChanceWithBonus(50), 100);
    EXPECT_EQ(shard.GetPreviewCountString(true, 50), "1 (45%)");
    EXPECT_EQ(VOChanceCost("steel", 5, 30).GetPreviewCountString(true), "5 (30%)");
    EXPECT_EQ(VOChanceCost("steel", 5, 30).GetPreviewCountString(false), "5");

    // The roll is one draw of 0..99 against the chance.
    platform::Random random(3);
    platform::Random twin(3);
    int given = 0;
    for (int i = 0; i < 300; ++i) {
        const auto result = shard.Evaluate(random, 50);
        const bool passes = twin.Next(0, 100) < 45;
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->Count(), passes ? 1 : 0);
        given += result->Count();
    }
    // Shows that both outcomes occurred, so neither side of the roll went untested.
    EXPECT_GT(given, 0);
    EXPECT_LT(given, 300);
    // At the capped chance of 100 a roll of 0..99 must pass, and the bonus does not raise a shard
    // count, so 4 stays 4.
    EXPECT_EQ(VOChanceCost("shard_rare", 4, 90).Evaluate(random, 50)->Count(), 4);

    // Gold gains the bonus on its count as well; a failed roll stays 0.
    const VOChanceCost gold(VOCost::GoldCoin, 10, 100);
    EXPECT_EQ(gold.Evaluate(random, 10)->Count(), 11);
    EXPECT_EQ(VOChanceCost(VOCost::GoldCoin, 10, 0).Evaluate(random, 10)->Count(), 0);
}

TEST(Cost, CopiesKeepTheirClassExceptAHaveCost) {
    const CostList costs = {std::make_shared<VORangeCost>("steel", 2, 4),
                            std::make_shared<VOChanceCost>("silver", 1, 20),
                            std::make_shared<VOHaveCost>("crystal", 5, 3)};
    const auto range = costs[0]->Copy();
    ASSERT_NE(dynamic_cast<VORangeCost*>(range.get()), nullptr);
    EXPECT_EQ(dynamic_cast<VORangeCost&>(*range).Max, 4);
    const auto chance = costs[1]->Copy();
    ASSERT_NE(dynamic_cast<VOChanceCost*>(chance.get()), nullptr);
    EXPECT_EQ(dynamic_cast<VOChanceCost&>(*chance).Chance, 20);
    // The copy drops the held amount 3 and keeps the needed count 5.
    const auto have = costs[2]->Copy();
    EXPECT_TRUE(config_test::IsPlainCost(have));
    EXPECT_EQ(have->Count(), 5);

    // Built from a range, it takes the minimum 2 as the needed count. Holding 1 is too few, while
    // holding exactly 5 of 5 is enough.
    const VOHaveCost fromRange(*costs[0], 1);
    EXPECT_EQ(fromRange.Count(), 2);
    EXPECT_FALSE(fromRange.IsHave());
    EXPECT_TRUE(VOHaveCost("crystal", 5, 5).IsHave());
    EXPECT_EQ(VOCost("gold_coin", 3).ToString(), "[VOCost: kind: 'gold_coin', Count: '3']");
}

TEST(Cost, AddCostToListMergesByKindAndNeverKeepsTheCallersObject) {
    CostList list = {std::make_shared<VOCost>("steel", 3)};
    VOCost::AddCostToList(list, VOCost("steel", 2), false);
    const VOCost silver("silver", 1);
    VOCost::AddCostToList(list, silver, false);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Count(), 5);
    EXPECT_EQ(list[1]->Kind, "silver");
    // The list holds its own object, so later merges into that entry do not change the caller's
    // cost.
    EXPECT_NE(list[1].get(), &silver);

    CostList ranges = {std::make_shared<VORangeCost>("equip_random", 1, 2)};
    // With the flag set, ranges merge bound by bound: 1 + 2 and 2 + 3 give 3..5. Without it,
    // adding a range throws.
    VOCost::AddCostToList(ranges, VORangeCost("equip_random", 2, 3), true);
    EXPECT_EQ(dynamic_cast<VORangeCost&>(*ranges[0]).Min, 3);
    EXPECT_EQ(dynamic_cast<VORangeCost&>(*ranges[0]).Max, 5);
    EXPECT_THROW(VOCost::AddCostToList(ranges, VORangeCost("equip_random", 1, 1), false), std::logic_error);

    CostList target;
    // Equal kinds merge within the added list too, even when the target starts empty.
    VOCost::AddCostToList(target, CostList{std::make_shared<VOCost>("a", 1), std::make_shared<VOCost>("a", 2)});
    ASSERT_EQ(target.size(), 1u);
    EXPECT_EQ(target[0]->Count(), 3);
}

TEST(Cost, TryExcludeRemovesEveryOccurrenceAndKeepsTheOrder) {
    const std::vector<std::string> kinds = {"a", "b", "a", "c"};
    const CostList exclude = {std::make_shared<VOCost>("a", 1)};
    // The count in the exclusion list plays no part; one entry removes both occurrences of its
    // kind.
    EXPECT_EQ(VOCost::TryExclude(kinds, &exclude), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(VOCost::TryExclude(kinds, nullptr), kinds);
}

TEST(Cost, KindVocabulary) {
    EXPECT_EQ(VOCost::GetGenericKind("equip_random_rare_weapon"), "equip_random");
    EXPECT_EQ(VOCost::GetGenericKind("gold_coin"), "gold_coin");
    EXPECT_EQ(VOCost::GetIconName("steel"), "steel");
    EXPECT_EQ(VOCost::GetIconName("crystal"), "diamond_blue");
    EXPECT_EQ(VOCost::GetIconPath("crystal"), "Rares/Rares.spriteatlasv2[diamond_blue]");
    EXPECT_EQ(VOCost::GetIconPath("wp_sword"), "Icons/Equipments/wp_sword.png");
    EXPECT_EQ(VOCost::GetRarityStr("no_such_kind"), "common");
    EXPECT_EQ(VOCost::GetRarityStr("vibranium"), "ancient");
    EXPECT_EQ(VOCost::GetRarityStr("key_lb_book_2"), "epic");
    EXPECT_EQ(VOCost::GetBgPath("mithril", true), "EquipmentSlot/EquipmentSlot.spriteatlasv2[slot_epic_active]");
    EXPECT_EQ(VOCost::KeyLootboxAllDict().begin()->first, "key_lb_book_1");
    EXPECT_EQ(VOCost::KeyLootboxAllDict().size(), 8u);
}

TEST(Cost, OnlyTheRandomDrawKindsAreNotConcrete) {
    for (const char* kind : {"equip_random", "equip_random_rare_weapon", "hero_card_random", "hero_card"})
        EXPECT_FALSE(VOCost::IsConcreteResource(kind)) << kind;
    for (const char* kind : {"gold_coin", "shard_rare", "key_lb_chest_1", "wp_sword", "hr_knight", "equipment_token"})
        EXPECT_TRUE(VOCost::IsConcreteResource(kind)) << kind;
}

TEST(Cost, ItemKindsAreLookedUpInTheEquipmentTables) {
    config_test::LoadConf();
    EXPECT_EQ(VOCost::FindRarity("ar_plate"), TRarity::Rare);
    EXPECT_EQ(VOCost::FindEquipmentConf("spec_horn")->Level, 1);
    EXPECT_TRUE(VOCost::IsSetItem("ar_plate"));
    EXPECT_FALSE(VOCost::IsSetItem("ar_robe"));
    EXPECT_FALSE(VOCost::IsSetItem("gold_coin"));

    // A missing item is logged as an error and then treated as common, or as not part of a set,
    // instead of throwing.
    testing_support::ExpectLoggedError("FindRarity: not found equipmentConf, kind: 'wp_missing'");
    EXPECT_EQ(VOCost::GetRarityStr("wp_missing"), "common");
    testing_support::ExpectLoggedError("not found equipmentConf, kind: 'hl_missing'");
    EXPECT_FALSE(VOCost::IsSetItem("hl_missing"));
}

}  // namespace
