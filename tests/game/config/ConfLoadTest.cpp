/*
 * Loads the small fixture tables into the static tables of Conf and checks what the load derives,
 * which lookups answer or throw, and which broken tables stop it. LoadConf clears the growing
 * lists before it loads, while LoadError keeps the kind and class lists and returns the message of
 * a failed load. FixtureWith supplies a copied tree with some tables replaced. Since Conf is
 * shared by the whole test program, a test has to load what it needs before it reads anything.
 */
#include "ConfFixture.h"

#include "game/config/VOCost.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/device/Preferences.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using config_test::FixtureWith;
using config_test::LoadConf;
using config_test::LoadError;

TEST(ConfLoad, TheFixtureTablesLoadWithoutAWarning) {
    LoadConf();
    EXPECT_TRUE(testing_support::LogGuard::Instance().Lines(platform::LogLevel::Warning).empty());
    // HeroList has a row for each level of a hero, 8 here, while HeroKindList names each kind
    // once, in the order shown, which makes 6.
    EXPECT_EQ(Conf::HeroList.size(), 8u);
    EXPECT_EQ(Conf::HeroKindList, (std::vector<std::string>{"hr_knight", "hr_nerida", "hr_knight_holy",
                                                            "hr_mage_forest", "hr_paladin", "hr_cat"}));
    EXPECT_EQ(Conf::HeroClassList, (std::vector<std::string>{"warrior", "archer", "paladin", "mage", "gunner"}));
    EXPECT_EQ(Conf::HeroMaxStars, 5);
    // LoadConf set this to 0 beforehand, so the 2 comes from this load.
    EXPECT_EQ(Conf::FinalLevelId, 2);
    EXPECT_EQ(Conf::WeaponsList.size(), 2u);
    EXPECT_EQ(Conf::BlessingBonuses.size(), 4u);
    EXPECT_EQ(Conf::DungeonEffects.size(), 2u);
}

TEST(ConfLoad, OnlyEnabledSpellsLoadAndTheirSummariesFollow) {
    LoadConf();
    // The disabled row of the spell table is absent everywhere.
    EXPECT_EQ(Conf::GetCombatPlayerSpell("sp_old_spell", 1), nullptr);
    EXPECT_EQ(Conf::CombatSpellsList,
              (std::vector<std::string>{"sp_knight_attack", "sp_knight_bash", "pa_nerida_volley"}));
    // The highest level found among a spell's rows. It also decides the next list: sp_knight_bash
    // reaches level 2 and so is upgradable, while the two spells that stop at level 1 are returned
    // as not upgradable.
    EXPECT_EQ(Conf::CombatSpellsMaxLevels.at("sp_knight_bash"), 2);
    EXPECT_FALSE(Conf::CombatSpellsMaxLevels.contains("sp_old_spell"));
    EXPECT_EQ(Conf::GetNonUpgradableCombatPlayerSpells(),
              (std::vector<std::pair<std::string, std::int32_t>>{{"sp_knight_attack", 1}, {"pa_nerida_volley", 1}}));
    // The size is asserted first because the next check indexes into the list, and a failed ASSERT
    // leaves the test before that.
    ASSERT_EQ(Conf::GetCombatPlayerSpell("sp_knight_bash", 1)->Actions.size(), 2u);
    EXPECT_EQ(Conf::GetCombatPlayerSpell("sp_knight_bash", 1)->Actions[0]->Action, SpellAction::TargetPhysicalDamage);
    EXPECT_EQ(Conf::CombatEnemySpells.size(), 1u);
}

TEST(ConfLoad, FusionSpecialsAreLinkedToEveryLevelOfTheirKind) {
    LoadConf();
    const auto plate = Conf::GetEquipment(EquipmentType::Armor, "ar_plate", 1);
    ASSERT_NE(plate->FusionSpecial, nullptr);
    EXPECT_EQ(plate->FusionSpecial->Kind, "ar_plate");
    // Equipment without a fusion special keeps a null pointer, so code that reads FusionSpecial
    // has to allow for it.
    EXPECT_EQ(Conf::GetEquipment(EquipmentType::Armor, "ar_robe", 2)->FusionSpecial, nullptr);
}

TEST(ConfLoad, ARetryReplacesTheTablesAndKeepsTheKindLists) {
    LoadConf();
    const auto root = FixtureWith({{"hero", "kind,class,level\nhr_new,monk,1\n"}});
    // LoadError is used here because LoadConf would clear the kind list, and the test is about
    // what survives a second load. HeroList then holds just the one new row, while hr_new is
    // appended behind the kinds of the first load.
    EXPECT_EQ(LoadError(root), "");
    EXPECT_EQ(Conf::HeroList.size(), 1u);
    EXPECT_EQ(Conf::HeroKindList.back(), "hr_new");
    EXPECT_EQ(Conf::HeroKindList.front(), "hr_knight");
    EXPECT_EQ(Conf::FinalLevelId, 2);
}

// Each case replaces one table of an otherwise good tree, so the error can be traced to that
// table. For example, four levels for map 1 call for a level_stage preset of length 4, which the
// fixture does not have, and daily rewards for days 1, 2 and 4 fail on the gap before their count
// is questioned.
TEST(ConfLoad, ABrokenTableStopsTheLoadWithItsMessage) {
    struct Case {
        const char* table;
        const char* text;
        // A part of the message is enough, as the full text may have more around it.
        const char* error;
    };
    const Case cases[] = {
        {"hero_merge", "stars,health_scale\n", "Conf: the hero_merge table is empty"},
        {"combat/levels",
         "map,index,level\n1,0,[1;0;en_goblin]\n1,1,[1;0;en_goblin]\n1,2,[1;0;en_goblin]\n1,3,[1;0;en_goblin]\n",
         "Balance for map id 1 with level count 4: no level_stage preset"},
        {"combat/levels", "map,index,level\n1,0,[1;0]\n", "Not enough data in level data [1;0] at 0"},
        {"combat_difficulties/normal/level_difficulties",
         "map_id,base_damage,base_health,base_defence,add_damage\n1,1,-1,-5,10000\n2,1,1,1,1\n",
         "Balance for map id: 1 have incorrect BaseHealth"},
        {"rewards_scaling", "min_lvl,max_lvl\n2,10\n", "ValidateRewardsScaling: failed"},
        {"equipments/boots", "kind,level,rarity,class,special\nbt_x,1,rare,all,haste 2\n",
         "AssignSpecial: null conf data for 'haste', key: 'special'"},
        {"equipments/equip_merge", "kind,special1\nxx_thing,inc_health 1\n",
         "VOFusionSpecial.Assign: null conf data for 'xx_thing'"},
        {"daily_quests/daily_rewards", "day,rewards\n1,steel 1\n2,steel 1\n4,steel 1\n",
         "VODailyReward days order incorrect"},
        {"daily_quests/daily_rewards", "day,rewards\n1,steel 1\n2,steel 1\n",
         "VODailyReward count must be divisible by 7, count=2"},
        {"dungeon/dungeon_stage", "preset,combat_number\n2,1\n3,2\n",
         "ValidateDungeons: bad presets for dungeon count = 2"},
        {"combat/blessings", "kind,level,effect\nad_x,1,haste 1\n", "desc.Kind: 'haste', type: 'Buff'"},
        {"shop_loot_boxes", "kind,lootbox_type,normal_reward,reward_probability\nlb,default,steel 1,ten\n",
         "The input string 'ten' was not in a correct format."},
    };
    for (const auto& c : cases) {
        const std::string error = LoadError(FixtureWith({{c.table, c.text}}));
        // A load that wrongly succeeds gives an empty string, in which none of these messages is
        // found, so that fails the case too.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.table << ": " << error;
    }
}

TEST(ConfLoad, AMissingTableStopsTheLoadWithTheCataloguesError) {
    // With no replacements this is a plain copy, so the file can be removed without touching the
    // fixture tree that the other tests read.
    const auto root = FixtureWith({});
    std::filesystem::remove(root / "conf/combat/mastery.csv");
    EXPECT_NE(LoadError(root).find("Assets/conf/combat/mastery.csv"), std::string::npos);
    // The tables read before it stay.
    EXPECT_FALSE(Conf::CombatItems.empty());
}

// A table is read under a variant name only if it is listed in CSV_LIST. The default variant is a,
// and the stored override b replaces it for an admin alone, so the three loads read hero, hero_a
// and hero_b in turn.
TEST(ConfLoad, VariantTablesAreReadUnderTheirVariantName) {
    const auto root = FixtureWith({{"hero_a", "kind,class,level\nhr_variant_a,warrior,1\n"},
                                   {"hero_b", "kind,class,level\nhr_variant_b,warrior,1\n"}});
    platform::Preferences::SetString("CSV_OVERRIDE", "b");

    // Nothing is listed: the override changes no path.
    config_test::RegisterFixtureEffects();
    platform::AssetCatalogue::SetRoot(root.string());
    Conf::InitWithDefaultAB().Result();
    EXPECT_EQ(Conf::HeroList.front()->Kind, "hr_knight");
    // The override is read from the preferences even when it changes no path.
    EXPECT_EQ(Conf::csvOverride, "b");

    // LoadConf and LoadError empty this list before they load, so the entry does not reach later
    // tests that go through them.
    ABTestReference::CSV_LIST.push_back("hero");
    Conf::InitWithDefaultAB().Result();
    EXPECT_EQ(Conf::HeroList.front()->Kind, "hr_variant_a");
    EXPECT_FALSE(testing_support::Logged("(adm) ", platform::LogLevel::Debug));

    Hollowgate::Hollowgate::SetIsAdmin(true);
    Conf::InitWithDefaultAB().Result();
    EXPECT_TRUE(testing_support::Logged("(adm) frame: ", platform::LogLevel::Debug));
    // The count in this message is that of the loaded text assets, so it has to follow when the
    // load gains or loses a table.
    EXPECT_TRUE(testing_support::Logged("PreloadConfs, end \n textAssetHandle, cnt: 42, 'Assets/conf/",
                                        platform::LogLevel::Debug));
    EXPECT_EQ(Conf::HeroList.front()->Kind, "hr_variant_b");
    EXPECT_EQ(Conf::FixCsvPath("hero"), "hero_b");
    // An unlisted table keeps its plain path, even for an admin with an override.
    EXPECT_EQ(Conf::FixCsvPath("combat/levels"), "combat/levels");
}

// The tables are loaded again before each test, so a test that loads other tables, as the daily
// rewards test does, leaves nothing behind for the next one.
class ConfLookups : public ::testing::Test {
protected:
    void SetUp() override { LoadConf(); }
};

// Lookups treat a miss in two ways, and callers depend on which. Heroes, enemies, items and
// masteries give null for an unknown kind, level or rarity, while GetHeroClass and GetForging
// throw.
TEST_F(ConfLookups, HeroesEnemiesItemsAndEffects) {
    EXPECT_EQ(Conf::GetHero("hr_knight", 2)->Health, 340);
    EXPECT_EQ(Conf::GetHero("hr_knight", 4), nullptr);
    EXPECT_EQ(Conf::GetHeroClass("hr_mage_forest"), "mage");
    EXPECT_THROW(Conf::GetHeroClass("hr_nobody"), std::logic_error);
    EXPECT_EQ(Conf::GetEnemy("en_troll_boss")->Type, VOEnemyType::Boss);
    EXPECT_EQ(Conf::GetEnemy("en_nobody"), nullptr);
    EXPECT_EQ(Conf::GetCombatItem(BuffType::Sword, BuffRarity::Rare)->ShopPriceCoins, 6);
    EXPECT_EQ(Conf::GetCombatItem(BuffType::Bow, BuffRarity::Rare), nullptr);
    EXPECT_EQ(Conf::GetCombatMastery("ms_coins", TRarity::Rare)->IntValue, 4);
    EXPECT_EQ(Conf::GetCombatMastery("ms_coins", TRarity::Epic), nullptr);
    EXPECT_TRUE(Conf::GetCombatEffect("stun")->IsNegative());
    EXPECT_EQ(Conf::GetUpturn(TRarity::Rare, 1)->Cost->size(), 2u);
    EXPECT_EQ(Conf::GetForging(ForgingType::Weapon, TRarity::Epic)->Cost->Kind, "mithril");
    // EXPECT_THROW would check just the type. The exception is caught here to compare its whole
    // message, and FAIL catches the case where nothing is thrown.
    try {
        Conf::GetForging(ForgingType::Specific, TRarity::Legend);
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "null forgingConf, type: 'Specific', rarity: 'Legend'");
    }
}

TEST_F(ConfLookups, SpellConfLooksOnlyAtTheKindsOwnSide) {
    // sp_knight_bash has two levels, and this lookup, which takes no level, gives the first.
    EXPECT_EQ(Conf::GetSpellConf("hr_knight", "sp_knight_bash")->Level, 1);
    // A spell of the other side gives null even though it exists: hero kinds do not find enemy
    // spells, and enemy kinds do not find player spells.
    EXPECT_EQ(Conf::GetSpellConf("hr_knight", "sp_goblin_attack"), nullptr);
    EXPECT_EQ(Conf::GetSpellConf("en_goblin", "sp_goblin_attack")->Kind, "sp_goblin_attack");
    EXPECT_EQ(Conf::GetSpellConf("en_goblin", "sp_knight_attack"), nullptr);
}

TEST_F(ConfLookups, BalanceIsClampedToTheConfiguredMaps) {
    // The fixture has maps 1 and 2, so map 0 is raised to 1 and map 9 lowered to 2.
    EXPECT_EQ(Conf::GetBalance(CombatDifficulty::Normal, 0)->MapId, 1);
    EXPECT_EQ(Conf::GetBalance(CombatDifficulty::Normal, 1)->MapId, 1);
    EXPECT_EQ(Conf::GetBalance(CombatDifficulty::Normal, 9)->MapId, 2);
    EXPECT_EQ(Conf::GetDifficultyBalances(CombatDifficulty::Normal).size(), 2u);
    // Clamping applies to the map, not to the difficulty: a value without configured tables
    // throws.
    EXPECT_THROW(Conf::GetBalance(static_cast<CombatDifficulty>(3), 1), std::logic_error);
    EXPECT_EQ(Conf::GetRewards(CombatDifficulty::Normal, 2)->MapId, 2);
    // Rewards are not clamped as balances are, so the first map past the end throws.
    EXPECT_THROW(Conf::GetRewards(CombatDifficulty::Normal, 3), std::logic_error);
}

TEST_F(ConfLookups, BonusScalingFindsTheRangeOfTheClampedMap) {
    // The row is found by range, not by exact number: 12 and 25 both give the row that starts at
    // 11. Map 0 lies below the first range and still gets the row that starts at 1.
    EXPECT_EQ(Conf::GetBonusMapScaling(CombatDifficulty::Normal, 25)->MinLevel, 11);
    EXPECT_EQ(Conf::GetBonusMapScaling(CombatDifficulty::Normal, 0)->MinLevel, 1);
    EXPECT_EQ(Conf::GetBonusMapScaling(CombatDifficulty::Normal, 12)->MinLevel, 11);
}

TEST_F(ConfLookups, StagesComeFromThePresetOfTheMapsLength) {
    // The length of a map selects its preset: map 1 has 3 stages, so GetLevelStage(1, 3) below
    // reads stage 3 of preset 3. An unknown map has length 0 here but throws in GetLevelStage.
    EXPECT_EQ(Conf::GetMaxStage(1), 3);
    EXPECT_EQ(Conf::GetMaxStage(2), 2);
    EXPECT_EQ(Conf::GetMaxStage(7), 0);
    const auto stage = Conf::GetLevelStage(1, 3);
    EXPECT_EQ(stage->Preset, 3);
    EXPECT_EQ(stage->Stage, VOLevelStageType::Mastery);
    EXPECT_EQ(Conf::GetLevelStage(2, 2)->Stars, 2);
    EXPECT_THROW(Conf::GetLevelStage(7, 1), std::logic_error);
    EXPECT_EQ(Conf::GetDungeonStage(2)->Stage, VOLevelStageType::Mastery);
    EXPECT_THROW(Conf::GetDungeonStage(3), std::logic_error);
}

TEST_F(ConfLookups, DailyOffersLeaveHiddenCandidatesOut) {
    EXPECT_EQ(Conf::GetShopDailyOffers(1).size(), 2u);
    ASSERT_EQ(Conf::GetShopDailyOffers(2).size(), 1u);
    EXPECT_EQ(Conf::GetShopDailyOffers(2)[0]->PossibleReward->Kind, "steel");
    // No offers is a valid answer and gives an empty list, not an exception.
    EXPECT_TRUE(Conf::GetShopDailyOffers(6).empty());
}

TEST_F(ConfLookups, DailyRewardsComeInWeeks) {
    // The argument and the map's keys count from 0, while Day counts from 1, so key 6 holds day 7.
    // The result is the whole week around the index: 5 falls in keys 0 to 6.
    const auto week = Conf::GetDefaultDailyRewards(5);
    ASSERT_EQ(week.size(), 7u);
    EXPECT_EQ(week.begin()->first, 0);
    EXPECT_EQ(week.at(6)->Day, 7);
    // Index 9 belongs to the second week, keys 7 to 13, and the fixture has one week. The same
    // call succeeds below once 14 days are loaded.
    EXPECT_THROW(Conf::GetDefaultDailyRewards(9), std::out_of_range);
    EXPECT_EQ(Conf::GetCurrentDailyReward(0)->Day, 1);
    EXPECT_THROW(Conf::GetCurrentDailyReward(7), std::logic_error);

    // Two weeks, written out of order.
    std::string text = "day,rewards\n";
    // The days are written from 14 down to 1 and the load still succeeds, so the order check
    // concerns missing days and not the order of the rows.
    for (int day = 14; day >= 1; --day) text += std::to_string(day) + ",steel 1\n";
    EXPECT_EQ(LoadError(config_test::FixtureWith({{"daily_quests/daily_rewards", text}})), "");
    const auto second = Conf::GetDefaultDailyRewards(9);
    EXPECT_EQ(second.begin()->first, 7);
    EXPECT_EQ(second.at(13)->Day, 14);
}

TEST(ConfValidators, SpecialItemsCheckReportsWithoutStopping) {
    LoadConf();
    // This check reports through the error log and returns normally, unlike the validators below,
    // which throw.
    Conf::Assert_CheckSpecialItems(Conf::SpecialItemsList);
    testing_support::ExpectLoggedError("bad kind (or prefix), item: [Kind: 'wp_sword', Level: '1', Class: 'warrior']");
    // The message spells out the whole class list, so it matches only because LoadConf cleared
    // that list first. A class left over from another test's table would change the text.
    testing_support::ExpectLoggedError(
        "not found class 'all' in HeroClassList (warrior,archer,paladin,mage,gunner), item: [Kind: 'am_ring'");
    testing_support::ExpectLoggedError("Conf.Assert_CheckSpecialItems: bad kind (or prefix)");
    Conf::Assert_CheckSpecialItems(Conf::WeaponsList);
    Conf::Assert_CheckSpecialItems(Conf::AccessoryList);
}

TEST(ConfValidators, RangesMayOverlapAndReachBeyondTheLastMap) {
    LoadConf();
    // The second range runs to 50 although the fixture ends at map 2, and it is accepted. Without
    // the row for map 1 the same range is refused, because the first map is then not covered.
    auto rows = config_test::Parse<VORewardScale>("min_lvl,max_lvl\n1,1\n2,50\n");
    EXPECT_NO_THROW(Conf::ValidateRewardsScaling(rows));
    auto gap = config_test::Parse<VORewardScale>("min_lvl,max_lvl\n2,50\n");
    EXPECT_THROW(Conf::ValidateRewardsScaling(gap), std::invalid_argument);
    auto balances = config_test::Parse<VOBoardMapBalance>(
        "map_id,base_damage,base_health,add_damage,add_health,base_defence\n1,9999,0,0,0,-3\n");
    EXPECT_NO_THROW(Conf::ValidateBoardMapBalances(balances));
    // One field of the row just accepted is changed in place, so the exception must come from
    // AddHealth. 9999 passed as base damage, while 9999.5 is too much here.
    balances[0]->AddHealth = 9999.5f;
    EXPECT_THROW(Conf::ValidateBoardMapBalances(balances), std::invalid_argument);
}

}  // namespace
