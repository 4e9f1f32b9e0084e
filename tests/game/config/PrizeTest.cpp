/*
 * Checks how drawing kinds such as equip_random and hero_card_random are turned into concrete
 * rewards. Conf::GetRandomPrize and its helpers read rarity and type from the kind, build a pool
 * from the tables, leave out excluded kinds and pick through the shared generator of ConfUtils.
 * Card draws can also weigh heroes by the cards the player has spent or holds, which they take
 * from live environment components. The later tests exercise the weighting, splitting and cell
 * parsing helpers on their own.
 */
#include "ConfFixture.h"

#include "game/config/ConfUtils.h"
#include "game/config/VOCost.h"
#include "game/state/BarracksEnv.h"
#include "game/state/Hero.h"
#include "game/state/UserEnv.h"
#include "platform/core/Environment.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>

namespace {

using namespace Game;

// Gives each test the loaded configuration and a shared generator set to the same seed, so a
// result does not depend on which tests ran before.
class PrizeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        config_test::LoadConf();
        ConfUtils::Random().Reseed(11);
    }

    static std::vector<std::string> Kinds(const CostList& costs) {
        std::vector<std::string> kinds;
        for (const auto& cost : costs) kinds.push_back(cost->Kind);
        return kinds;
    }
};

TEST_F(PrizeTest, DrawKindsNameARarityAndAType) {
    struct Case {
        const char* kind;
        TRarity rarity;
        std::optional<std::string> type;
    };
    // Rarity and type may come in either order, and a part left out means all rarities or no type.
    // An unknown word is ignored, but in the sixth case it stands before gloves, and the type is
    // then not found.
    const Case cases[] = {
        {"equip_random", TRarity::All, std::nullopt},
        {"equip_random_legend_weapon", TRarity::Legend, "weapon"},
        {"equip_random_weapon_legend", TRarity::Legend, "weapon"},
        {"equip_random_weapon", TRarity::All, "weapon"},
        {"equip_random_shiny", TRarity::All, std::nullopt},
        {"equip_random_rare_shiny_gloves", TRarity::Rare, std::nullopt},
        {"equip_random_all", TRarity::All, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto [rarity, type] = Conf::GetEquipmentRandomRarityType(c.kind);
        EXPECT_EQ(rarity, c.rarity) << c.kind;
        EXPECT_EQ(type, c.type) << c.kind;
    }
    for (const char* kind : {"equip_weapon", "equip", "gold_coin"}) {
        try {
            Conf::GetEquipmentRandomRarityType(kind);
            FAIL() << kind;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Incorrect category: ") + kind);
        }
    }
}

TEST_F(PrizeTest, AnEquipmentDrawGivesOneItemPerCountFromItsPool) {
    // The count is the number of draws. The rare weapon pool holds just wp_staff, so 3 gives three
    // separate entries of 1, not one entry of 3.
    const auto weapons =
        Conf::GetRandomPrize(std::make_shared<VOCost>("equip_random_rare_weapon", 3), nullptr, nullptr, false);
    EXPECT_TRUE(weapons.first);
    EXPECT_EQ(Kinds(weapons.second), (std::vector<std::string>{"wp_staff", "wp_staff", "wp_staff"}));
    for (const auto& cost : weapons.second) EXPECT_EQ(cost->Count(), 1);

    // Common items of every table, one of them each time.
    const std::set<std::string> commons = {"am_ring", "ar_robe", "bt_sandals", "gl_leather", "hl_cap", "wp_sword"};
    for (int i = 0; i < 40; ++i) {
        const auto kind = Conf::GetRandomEquipmentPrize("equip_random_common", nullptr)->Kind;
        EXPECT_TRUE(commons.contains(kind)) << kind;
    }
    EXPECT_THROW(Conf::GetRandomEquipmentPrize("equip_random_legend", nullptr), std::invalid_argument);
    EXPECT_THROW(Conf::GetRandomPrize(std::make_shared<VOCost>("equipment", 1), nullptr, nullptr, false),
                 std::invalid_argument);
}

TEST_F(PrizeTest, ExclusionsAreLeftOutUntilTheyWouldEmptyThePool) {
    // Five of the six common items are excluded, so each draw must give the remaining wp_sword.
    const CostList exclude = {std::make_shared<VOCost>("am_ring", 1), std::make_shared<VOCost>("ar_robe", 1),
                              std::make_shared<VOCost>("bt_sandals", 1), std::make_shared<VOCost>("gl_leather", 1),
                              std::make_shared<VOCost>("hl_cap", 1)};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Conf::GetRandomEquipmentPrize("equip_random_common", &exclude)->Kind, "wp_sword");
    // Excluding the only candidate would leave nothing, so the exclusion is dropped and wp_staff
    // is given anyway.
    const CostList all = {std::make_shared<VOCost>("wp_staff", 1)};
    EXPECT_EQ(Conf::GetRandomEquipmentPrize("equip_random_rare_weapon", &all)->Kind, "wp_staff");
}

TEST_F(PrizeTest, AnOpenRarityIsRolledForEachTableOnItsOwn) {
    // The chest weights are 95 common and 5 rare, never epic or legend.
    std::map<TRarity, int> rolled;
    for (int i = 0; i < 2000; ++i) {
        // An open rarity is settled by a roll before the items are chosen, so a call returns the
        // weapon of one rarity, not both.
        const auto kinds = Conf::GetEquipmentList(Conf::WeaponsList, TRarity::All);
        ASSERT_EQ(kinds.size(), 1u);
        ++rolled[kinds[0] == "wp_sword" ? TRarity::Common : TRarity::Rare];
    }
    EXPECT_GT(rolled[TRarity::Common], 1800);
    EXPECT_GT(rolled[TRarity::Rare], 40);
    // A named rarity selects rows directly, so the epic item is found although its chest weight is
    // 0.
    EXPECT_EQ(Conf::GetEquipmentList(Conf::SpecialItemsList, TRarity::Epic), (std::vector<std::string>{"spec_horn"}));
    EXPECT_EQ(Conf::GetEquipmentList(Conf::ArmorsList, TRarity::Common), (std::vector<std::string>{"ar_robe"}));

    // The same draw again, table by table, with a twin of the shared generator.
    ConfUtils::Random().Reseed(5);
    platform::Random twin(5);
    const auto kind = Conf::GetRandomEquipmentPrize("equip_random", nullptr)->Kind;
    std::vector<std::string> pool;
    // The order of the tables matters: each rolls its rarity in turn, and another order would hand
    // the twin's rolls to the wrong tables.
    for (const auto* table : {&Conf::HelmetsList, &Conf::GlovesList, &Conf::WeaponsList, &Conf::AccessoryList,
                              &Conf::BootsList, &Conf::ArmorsList, &Conf::SpecialItemsList}) {
        const bool common = ConfUtils::RandomIndexProbs({95, 5, 0, 0}, &twin) == 0;
        // Keeps rows of the rolled rarity. Epic and legend rows fall out in both cases, and a kind
        // listed on several rows enters once, so it gets no extra weight in the final draw.
        for (const auto& row : *table)
            if ((row->Rarity == TRarity::Common) == common && (common || row->Rarity == TRarity::Rare) &&
                std::find(pool.begin(), pool.end(), row->Kind) == pool.end())
                pool.push_back(row->Kind);
    }
    EXPECT_EQ(kind, pool[static_cast<std::size_t>(twin.Next(0, static_cast<std::int32_t>(pool.size())))]);
}

TEST_F(PrizeTest, EquipmentListsOfAClassTakeItsItemsAndTheSharedOnes) {
    EXPECT_EQ(Conf::GetEquipmentList(EquipmentType::Armor, TRarity::Common, "mage"),
              (std::vector<std::string>{"ar_robe"}));
    EXPECT_TRUE(Conf::GetEquipmentList(EquipmentType::Armor, TRarity::Common, "warrior").empty());
    EXPECT_EQ(Conf::GetEquipmentList(EquipmentType::Boots, TRarity::Common, "warrior"),
              (std::vector<std::string>{"bt_sandals"}));
    EXPECT_THROW(Conf::GetEquipmentList(static_cast<EquipmentType>(9)), std::out_of_range);
}

TEST_F(PrizeTest, UnpackingAPlainRewardGivesTheSameObjectBack) {
    const auto gold = std::make_shared<VOCost>("gold_coin", 100);
    const auto unpacked = Conf::UnpackPrize(gold, true);
    ASSERT_EQ(unpacked.size(), 1u);
    // The pointer is passed through rather than copied, so changing the result also changes the
    // cost that was handed in.
    EXPECT_EQ(unpacked[0].get(), gold.get());
}

TEST_F(PrizeTest, CardsGoToPlayableHeroesOnly) {
    for (int i = 0; i < 50; ++i) {
        const auto cards =
            Conf::GetRandomHeroCardPrize(std::make_shared<VOCost>("hero_card_random", 4), nullptr, false);
        ASSERT_TRUE(cards.has_value());
        // With the analysis flag off, one hero receives all 4 cards.
        ASSERT_EQ(cards->size(), 1u);
        EXPECT_NE((*cards)[0]->Kind, "hr_cat");
        EXPECT_EQ((*cards)[0]->Count(), 4);
    }
}

TEST_F(PrizeTest, AnEmptyCardDrawUsesTheFallbackOrReportsIt) {
    const auto cost = std::make_shared<VOCost>("hero_card_random", 2);
    // Every hero is excluded. Unlike the equipment draw, the card draw does not drop the
    // exclusions but returns no value and logs it.
    CostList everyone;
    for (const auto& kind : Conf::HeroKindList) everyone.push_back(std::make_shared<VOCost>(kind, 1));
    EXPECT_FALSE(Conf::GetRandomCardPrize(Conf::HeroKindList, cost, &everyone, false).has_value());
    EXPECT_TRUE(testing_support::Logged("after exclude: empty list for hero_card_random"));

    const auto withFallback =
        Conf::GetRandomPrize(cost, &everyone, [] { return CostList{std::make_shared<VOCost>("crystal", 3)}; }, false);
    EXPECT_TRUE(withFallback.first);
    EXPECT_EQ(Kinds(withFallback.second), (std::vector<std::string>{"crystal"}));

    // Without a fallback the draw logs an error and gives an empty list, yet first is still true,
    // so a caller must look at the list too.
    testing_support::ExpectLoggedError("GetRand..: null onEmptyList (hero_card)");
    const auto without = Conf::GetRandomPrize(cost, &everyone, nullptr, false);
    EXPECT_TRUE(without.first);
    EXPECT_TRUE(without.second.empty());
    EXPECT_THROW(Conf::GetRandomCardPrize({}, cost, nullptr, false), std::invalid_argument);
}

TEST_F(PrizeTest, AnalysedCardDrawsFavourHeroesThePlayerHoldsFewCardsOf) {
    auto& stores = platform::GameObject::Create("Stores");
    auto& barracks = stores.AddComponent<BarracksEnv>();
    auto& user = stores.AddComponent<UserEnv>();
    barracks.ResetContent();
    // The knight: 30 cards spent on three levels plus 30 held; the nerida: none.
    barracks.Heroes.at("hr_knight")->Level = 3;
    EXPECT_EQ(barracks.GetUsedHeroCardsCount("hr_knight"), 30);
    // Held cards add to the 30 spent ones, so the knight counts 60 against 0.
    user.Resources().Add("hr_knight", 30);

    const std::vector<std::string> candidates = {"hr_knight", "hr_nerida"};
    std::map<std::string, int> cards;
    for (int i = 0; i < 400; ++i) {
        // The last flag turns the analysis on: the 12 cards are split into parts, and each part
        // picks its hero by weight.
        const auto drawn =
            Conf::GetRandomCardPrize(candidates, std::make_shared<VOCost>("hero_card_random", 12), nullptr, true);
        ASSERT_TRUE(drawn.has_value());
        int total = 0;
        for (const auto& cost : *drawn) {
            cards[cost->Kind] += cost->Count();
            total += cost->Count();
        }
        EXPECT_EQ(total, 12);
        // Parts that fall to the same hero are merged, leaving at most one entry per candidate.
        EXPECT_LE(drawn->size(), 2u);
    }
    // Weights 25 and 75: three times as likely per part.
    const double share = static_cast<double>(cards["hr_nerida"]) / (cards["hr_nerida"] + cards["hr_knight"]);
    EXPECT_GT(share, 0.70);
    EXPECT_LT(share, 0.80);
}

TEST(CardUtilities, WeightsRunFromSeventyFiveForNoneToTwentyFiveForTheMost) {
    platform::Random random(2);
    platform::Random twin(2);
    // With 20 as the maximum, the weight drops from 75 by 50 times count over maximum: 10 gives
    // 50, and 5 gives 62.5, used as 62.
    const std::vector<std::pair<std::string, std::int32_t>> pairs = {{"a", 0}, {"b", 10}, {"c", 5}, {"d", 20}};
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(ConfUtils::CalcCardDrop(pairs, random), ConfUtils::RandomIndexProbs({75, 50, 62, 25}, &twin));
    // Below two cards the divisor is 1, so a single card already weighs the least.
    platform::Random other(4);
    platform::Random otherTwin(4);
    EXPECT_EQ(ConfUtils::CalcCardDrop({{"a", 1}, {"b", 0}}, other), ConfUtils::RandomIndexProbs({25, 75}, &otherTwin));
}

TEST(CardUtilities, PartsSumToTheCountWithinTheirBounds) {
    platform::Environment::UseVirtual(9);
    EXPECT_TRUE(ConfUtils::ConvertCardCountToParts(0).empty());
    EXPECT_EQ(ConfUtils::ConvertCardCountToParts(1), (std::vector<std::int32_t>{1}));
    struct Case {
        std::int32_t count;
        std::size_t parts;
        std::int32_t low;
        std::int32_t high;
    };
    // Parts stay near the even share: 60 in 5 parts averages 12 and may range over 9..15, while 2
    // in 2 parts leaves only 1 and 1.
    const Case cases[] = {{10, 3, 2, 4},  {12, 3, 3, 5},  {2, 2, 1, 1},     {6, 2, 2, 4},
                          {30, 4, 6, 10}, {60, 5, 9, 15}, {250, 10, 20, 30}};
    for (const auto& c : cases) {
        for (int i = 0; i < 30; ++i) {
            const auto parts = ConfUtils::ConvertCardCountToParts(c.count);
            ASSERT_EQ(parts.size(), c.parts) << c.count;
            EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), c.count);
            for (const auto part : parts) {
                EXPECT_GE(part, c.low) << c.count;
                EXPECT_LE(part, c.high) << c.count;
            }
        }
    }
}

TEST(ConfUtilities, WeightedAndClampedPicks) {
    platform::Random random(1);
    // A zero weight is never picked, so only index 2 can come out. With all weights 0 there is
    // nothing to land on, and the function throws.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ConfUtils::RandomIndexProbs({0, 0, 5}, &random), 2);
    try {
        ConfUtils::RandomIndexProbs({0, 0}, &random);
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "RandomIndex: Can't be here");
    }
    try {
        ConfUtils::RandomIndexProbs(nullptr, &random);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "RandomIndex: probabilities is null/empty");
    }
    const std::vector<int> three = {1, 2, 3};
    // An index past the end gives the last element, but an empty or null list has none and throws.
    EXPECT_EQ(ConfUtils::GetByIndexOrLast(&three, 7), 3);
    EXPECT_EQ(ConfUtils::GetByIndexOrLast(&three, 1), 2);
    const std::vector<int> none;
    EXPECT_THROW(ConfUtils::GetByIndexOrLast(&none, 0), std::invalid_argument);
    EXPECT_THROW(ConfUtils::GetByIndexOrLast<int>(nullptr, 0), std::invalid_argument);
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(ConfUtils::ValueOfPercent(5, 50.0f), 2);
    EXPECT_EQ(ConfUtils::ValueOfPercent(7, 50.0f), 4);
}

TEST(ConfUtilities, DurationAndDateCells) {
    EXPECT_EQ(ConfUtils::ParseTime(""), 0.0);
    // The parts add up: 86400 + 7200 + 1800 + 10 seconds. A number without a unit counts as
    // seconds, and a repeated unit is added again.
    EXPECT_EQ(ConfUtils::ParseTime("1D;2H;30M;10S"), 95410.0);
    EXPECT_EQ(ConfUtils::ParseTime("90"), 90.0);
    EXPECT_EQ(ConfUtils::ParseTime("2M"), 120.0);
    EXPECT_EQ(ConfUtils::ParseTime("1H;1H"), 7200.0);
    for (const char* bad : {"1H;", "H", "1X", "1.5H"})
        EXPECT_THROW(ConfUtils::ParseTime(bad), std::invalid_argument) << bad;

    using namespace std::chrono;
    // The offset is subtracted to get UTC: 10:00 at +3:00 is 07:00. At -1:30, 23:59 becomes 01:29
    // on the next day, here in the next year.
    EXPECT_EQ(ConfUtils::ParseDateTime("01.06.2026_10:00", "+3:00"), sys_days(year(2026) / June / 1) + hours(7));
    EXPECT_EQ(ConfUtils::ParseDateTime("31.12.2026_23:59", "-1:30"),
              sys_days(year(2027) / January / 1) + hours(1) + minutes(29));
    // The day needs two digits and must exist in its month, and hours end at 23.
    for (const char* bad : {"1.06.2026_10:00", "31.02.2026_10:00", "01.06.2026 10:00", "01.06.2026_24:00", ""}) {
        try {
            ConfUtils::ParseDateTime(bad, "+3:00");
            FAIL() << bad;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), std::string("ParseDateTime: incorrect format for string ") + bad);
        }
    }
}

}  // namespace
