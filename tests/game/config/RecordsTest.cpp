/*
 * Parses small tables for many of the game's record types and checks the words, defaults and rules
 * they apply. A bad row has two possible fates: it is dropped and the rest of the table stays, or
 * an exception ends the whole load. Some values are interpreted only in a later step, as with
 * passives and spell actions. Records that look up effects or items need the configuration loaded
 * first.
 */
#include "ConfFixture.h"

#include "game/combat/passives/UnitPassives.h"
#include "game/combat/skills/SkillActionData.h"
#include "game/config/VOCost.h"
#include "game/config/VORequirement.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Game;
using config_test::Parse;

// Gives an empty string when nothing is thrown, so a comparison with an expected message also
// fails if the action succeeds.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST(LevelLayout, GroupsBecomeObjectsOnTheEnemyHalf) {
    // Text outside the brackets is skipped. The second number is moved by 5 onto the enemy half,
    // so 0, 2 and 3 become 5, 7 and 8.
    const auto objects =
        VOLevel::ParseLevel("[0;0;en_goblin] between [3;2;obstacle][1;1;en_orc;sword_rare;sword_rare; ]");
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0].Position, (CellPosition{0, 5}));
    EXPECT_EQ(objects[0].Kind, "en_goblin");
    EXPECT_EQ(objects[1].Position, (CellPosition{3, 7}));
    EXPECT_EQ(objects[1].Kind, "obstacle");
    // Buffs are a set, so the repeated sword_rare counts once. The word made of one blank is kept
    // as it is, not trimmed away.
    EXPECT_EQ(objects[2].Buffs, (std::set<std::string>{"sword_rare", " "}));
    EXPECT_TRUE(VOLevel::ParseLevel("").empty());
    EXPECT_EQ(VOLevel::ParseLevel("[ 2 ; 3 ;en_goblin]")[0].Position, (CellPosition{2, 8}));
}

TEST(LevelLayout, BrokenGroupsFailWithTheirPosition) {
    EXPECT_EQ(ErrorOf([] { VOLevel::ParseLevel("[1;2]"); }), "Not enough data in level data [1;2] at 0");
    // The position in the message is that of the opening bracket: the unclosed second group starts
    // at index 8.
    EXPECT_EQ(ErrorOf([] { VOLevel::ParseLevel("[1;2;a] [3;4;b"); }),
              "Could not find close bracket in level data [1;2;a] [3;4;b at 8");
    EXPECT_THROW(VOLevel::ParseLevel("[x;2;a]"), std::invalid_argument);
}

TEST(EnemyRecords, AtMostOneResistanceAndWeaknessAndNoCollidingUnknownWords) {
    // Rows with two entries in one list, or with equal resistance and weakness, are dropped.
    // Unknown words read as None, so lava and ice collide in en_c, while en_d with lava alone
    // stays.
    const auto enemies = Parse<VOEnemy>("kind,type,resistance,weakness\n"
                                        "en_a,normal,fire,fire\n"
                                        "en_b,elite,fire;cold,\n"
                                        "en_c,boss,lava,ice\n"
                                        "en_d,normal,lava,\n"
                                        "en_e,normal,,holy;fire\n"
                                        "en_f,boss,poison,holy");
    std::vector<std::string> kinds;
    for (const auto& enemy : enemies) kinds.push_back(enemy->Kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"en_a", "en_d", "en_f"}));
    EXPECT_EQ(enemies[1]->ResistanceList, (std::vector<VOSpellHitType>{VOSpellHitType::None}));
    EXPECT_EQ(enemies[2]->Type, VOEnemyType::Boss);
    EXPECT_EQ(enemies[2]->WeaknessList, (std::vector<VOSpellHitType>{VOSpellHitType::Holy}));
    // An unknown type is not tolerated like an unknown element: it throws and ends the load.
    EXPECT_EQ(ErrorOf([] { Parse<VOEnemy>("kind,type\nen_x,miniboss"); }),
              "unexpected str: 'miniboss' (Parameter 'str')");
}

TEST(StageRecords, EnumWordsAndDefaults) {
    const auto stages = Parse<VOLevelStage>("preset,combat_number,stage,stars\n3,1,,\n3,2,mastery,2\n3,3,shop_gain,1");
    EXPECT_EQ(stages[0]->Stars, 1);
    EXPECT_EQ(stages[0]->Stage, VOLevelStageType::None);
    EXPECT_EQ(stages[1]->Stage, VOLevelStageType::Mastery);
    EXPECT_EQ(stages[2]->Stage, VOLevelStageType::ShopGain);
    EXPECT_THROW(Parse<VOLevelStage>("preset,stage\n1,shop"), std::out_of_range);
    // A biome has no default, so an empty one throws, whereas an empty stage reads as None.
    EXPECT_THROW(Parse<VORegionLevel>("region,level,biome\n1,1,"), std::out_of_range);
    EXPECT_EQ(Parse<VORegionLevel>("region,level,biome\n1,1,fire_exile")[0]->Biome, RegionBiome::FireExile);
}

TEST(RewardRecords, OverlappingScaleRangesAreDuplicates) {
    // Both ends belong to a range, so level 10 occurs in both rows and the second is dropped;
    // starting at 11 avoids it. File order does not matter: 2..6 clashes with both rows before it.
    EXPECT_EQ(Parse<VORewardScale>("min_lvl,max_lvl\n1,10\n10,20").size(), 1u);
    EXPECT_EQ(Parse<VORewardScale>("min_lvl,max_lvl\n1,10\n11,20").size(), 2u);
    EXPECT_EQ(Parse<VORewardScale>("min_lvl,max_lvl\n5,10\n1,4\n2,6").size(), 2u);
}

TEST(RewardRecords, ScaleMapRewardPicksTheFirstMatchingMultiplier) {
    VORewardScale scale;
    scale.GoldMulti = 1.5f;
    scale.ShardCommonMulti = 3.0f;
    scale.EquipMulti = 2.0f;
    // 7 times 1.5 is 10.5, which becomes 10.
    const auto gold =
        VORewardScale::ScaleMapReward(VOCost(VOCost::GoldCoin, 7), scale, VORewardScale::DailyQuestScaling);
    EXPECT_EQ(gold->Count(), 10);
    // The mask picks the multipliers that may apply. Daily quest scaling leaves shard_common at 7
    // although a multiplier of 3 is set.
    const auto shard =
        VORewardScale::ScaleMapReward(VOCost("shard_common", 7), scale, VORewardScale::DailyQuestScaling);
    EXPECT_EQ(shard->Count(), 7);
    // The minimum 2 is doubled to 4 and the result is a plain cost, so the upper bound is gone.
    const auto range =
        VORewardScale::ScaleMapReward(VORangeCost("equip_random", 2, 5), scale, VORewardScale::ScaleEquip);
    EXPECT_EQ(range->Count(), 4);
    EXPECT_TRUE(config_test::IsPlainCost(range));
    EXPECT_EQ(VORewardScale::DailyQuestScaling, 194);
}

TEST(RewardRecords, MapRewardsReadEveryPrizeCell) {
    const auto rewards =
        Parse<VOMapRewards>("map_id,one_time_reward,step_prize,map_prize,map_chance_prize\n"
                            "1,,gold_coin 5;steel 1,crystal 3;equip_random_rare 1 2,shard_rare 1 30;;gold_coin 9 5\n"
                            "2,crystal 1,,,");
    ASSERT_EQ(rewards.size(), 2u);
    const auto& first = *rewards[0];
    EXPECT_FALSE(first.OneTimeReward.has_value());
    // The empty item between the semicolons is skipped here; a plain cost list would keep it as a
    // cost without a kind.
    ASSERT_EQ(first.MapChancePrize.size(), 2u);
    EXPECT_EQ(first.MapChancePrize[1]->Chance, 5);
    // The order is plain prizes, then ranges, then chance prizes: 1 + 1 + 2 entries.
    const auto all = first.GetAllMapPrize();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->Kind, "crystal");
    EXPECT_EQ(all[1]->Kind, "equip_random_rare");
    EXPECT_EQ(all[2]->Kind, "shard_rare");
    // The two step costs are repeated in file order three times, so index 4 is gold and 5 is
    // steel.
    const auto steps = first.GetStepPrize(3);
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[4]->Kind, "gold_coin");
    EXPECT_EQ(steps[5]->Kind, "steel");
    // The entries point at the record's own costs. Changing one would change the configuration and
    // the other repeats.
    EXPECT_EQ(steps[0].get(), (*first.StepPrize)[0].get());
    EXPECT_TRUE(first.GetStepPrize(0).empty());
    EXPECT_TRUE(rewards[1]->GetStepPrize(2).empty());
    EXPECT_TRUE(rewards[1]->GetAllMapPrize().empty());
}

TEST(CombatItemRecords, TypeAndRarityWords) {
    const auto items =
        Parse<VOCombatItem>("item_type,item_rarity,effect\nsword,legend,inc_phys_damage 5\nlance,legend,\n");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->Type, BuffType::Sword);
    EXPECT_EQ(items[0]->TypeStr, "sword");
    EXPECT_EQ(items[0]->Rarity, BuffRarity::Legend);
    EXPECT_EQ(items[0]->Effect->Kind, "inc_phys_damage");
    // The unknown word lance does not throw. Its row is taken as equal to the sword row of the
    // same rarity and dropped with the duplicate warning.
    EXPECT_TRUE(testing_support::Logged("CSV Equals: test at lance,legend,"));

    EXPECT_TRUE(VOCombatItem::ParseTypeAndRarity("bow_epic").has_value());
    for (const char* text : {"bow", "bow_epic_x", "ancient_bow", "bow_ancient"})
        EXPECT_FALSE(VOCombatItem::ParseTypeAndRarity(text).has_value()) << text;
    EXPECT_EQ(VOCombatItem::GetTypeStr(BuffType::Shield), "shield");
    EXPECT_EQ(VOCombatItem::GetRarityStr(BuffRarity::Epic), "epic");
    EXPECT_EQ(VOCombatItem::ItemStringToTypeDict().begin()->first, "armor");
    EXPECT_THROW(Parse<VOCombatItemBonus>("item_kind,candidate_bonus_effect\nbow,inc_health 5"), std::logic_error);
}

TEST(CombatItemRecords, MasteryValuesFollowTheType) {
    // The type decides how value is read: as an effect, as a number for coins, or not at all for
    // stars, where the odd text passes and IntValue stays 0.
    const auto masteries = Parse<VOCombatMastery>(
        "kind,rarity,type,value\nms_a,rare,effect,inc_health 5\nms_b,epic,stars,whatever\nms_c,common,coins,4");
    EXPECT_EQ(masteries[0]->Effect->Kind, "inc_health");
    EXPECT_EQ(masteries[1]->Effect, nullptr);
    EXPECT_EQ(masteries[1]->IntValue, 0);
    EXPECT_EQ(masteries[2]->IntValue, 4);
    EXPECT_THROW(Parse<VOCombatMastery>("kind,type,value\nms,coins,"), std::invalid_argument);
    EXPECT_EQ(ErrorOf([] { Parse<VOCombatMastery>("kind,type\nms,luck"); }),
              "unexpected typeStr: 'luck' (Parameter 'typeStr')");
}

TEST(CombatItemRecords, EffectRowsNeedAKnownCategory) {
    const auto effects = Parse<VOCombatEffect>("kind,category,icon\nstun,negative,i\nstun,positive,j");
    // Kind and category together form the key, so stun may appear once as negative and once as
    // positive.
    EXPECT_EQ(effects.size(), 2u);
    EXPECT_TRUE(effects[0]->IsNegative());
    EXPECT_THROW(Parse<VOCombatEffect>("kind,category\nstun,"), std::out_of_range);
}

TEST(PassiveRecords, PassivesAreBuiltAnewFromTheirValueOnEveryCall) {
    config_test::RegisterFixtureEffects();
    config_test::LoadConf();
    const auto passives =
        Parse<VOPassive>("kind,passive1_kind,passive1,passive1_value,passive2_kind,passive2,passive2_value\n"
                         "hr_a,pa_cool,on_cooldown_active,1.5,,on_start_mana,oops\n"
                         "hr_b,pa_far,on_distance_active,3;2.5,pa_buff,buff_extra_effect,bow;inc_health 5\n"
                         "hr_c,pa_mana,on_start_mana,x,pa_hide,apply_effect,stun 2");
    ASSERT_EQ(passives.size(), 3u);
    const auto cool = passives[0]->GetPassive1();
    ASSERT_NE(dynamic_cast<OnCooldownActive*>(cool.get()), nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<OnCooldownActive&>(*cool).Cooldown(), 1.5f);
    EXPECT_EQ(cool->PassiveKind, "pa_cool");
    // Each call builds a separate object, so a caller that relies on a passive's state must hold
    // on to the one it got.
    EXPECT_NE(passives[0]->GetPassive1().get(), cool.get());
    // An empty passive2_kind means there is no second passive, so the unusable value oops causes
    // no failure.
    EXPECT_EQ(passives[0]->GetPassive2(), nullptr);

    const auto far = passives[1]->GetPassive1();
    EXPECT_EQ(dynamic_cast<OnDistanceActive&>(*far).Range(), 3);
    const auto buff = passives[1]->GetPassive2();
    // The value is split at the semicolon: the buff type before it, the effect text after it.
    EXPECT_EQ(dynamic_cast<BuffExtraEffectPassive&>(*buff).Type(), BuffType::Bow);
    EXPECT_EQ(dynamic_cast<BuffExtraEffectPassive&>(*buff).Effect()->DescKind(), "inc_health");

    // A malformed value fails when the passive is built, not when the table loads.
    EXPECT_THROW(passives[2]->GetPassive1(), std::invalid_argument);
    EXPECT_EQ(dynamic_cast<ApplyEffectPassive&>(*passives[2]->GetPassive2()).EffectKind(), "stun");
    // The passive's name is checked while the table loads, unlike its value.
    EXPECT_EQ(ErrorOf([] { Parse<VOPassive>("kind,passive1_kind,passive1\nhr,pa,on_start"); }),
              "unexpected str: 'on_start' (Parameter 'str')");
}

// Loads the configuration before each test, because values such as that of target_effect look for
// an effect row in it.
class SpellRecords : public ::testing::Test {
protected:
    void SetUp() override { config_test::LoadConf(); }

    // Builds one spell from the extra columns and then runs ParseSpellActions, a separate second
    // step that the table load does not do by itself. Errors may come from either step.
    static Conf::Table<VOCombatPlayerSpell> Spells(const std::string& columns, const std::string& row) {
        auto spells =
            Parse<VOCombatPlayerSpell>("kind,level,speed_cast,targeting," + columns + "\nsp_x,1,normal,self," + row);
        for (const auto& spell : spells) spell->ParseSpellActions();
        return spells;
    }
};

TEST_F(SpellRecords, ActionColumnsStopAtTheFirstMissingNumber) {
    // There is no action3 column, so reading ends after number 2 and the shield in action4 is not
    // loaded.
    const auto spells = Spells("action1,value1,action2,value2,action4,value4",
                               "target_heal,5,target_physical_damage,120,self_shield,30");
    ASSERT_EQ(spells[0]->RawActions.size(), 2u);
    // Sorted by priority, the file order kept beside it.
    EXPECT_EQ(spells[0]->Actions[0]->Action, SpellAction::TargetPhysicalDamage);
    EXPECT_EQ(spells[0]->Actions[1]->Action, SpellAction::TargetHeal);
    EXPECT_EQ(spells[0]->UnsortedActions[0]->Action, SpellAction::TargetHeal);
    EXPECT_EQ(dynamic_cast<const DamageSkillData&>(*spells[0]->Actions[0]->ActionValue).DamageMultiplier, 120);
    EXPECT_EQ(dynamic_cast<const HealSkillData&>(*spells[0]->Actions[1]->ActionValue).Heal, 5);
}

TEST_F(SpellRecords, AnEmptyActionCellSkipsOnlyItsPair) {
    // The first cell is empty but its column exists, so reading goes on to action2. The taunt has
    // no value, which gives a null ActionValue rather than an error.
    const auto spells = Spells("action1,value1,action2,value2", ",,target_taunt,");
    ASSERT_EQ(spells[0]->Actions.size(), 1u);
    EXPECT_EQ(spells[0]->Actions[0]->Action, SpellAction::TargetTaunt);
    EXPECT_EQ(spells[0]->Actions[0]->ActionValue, nullptr);
}

TEST_F(SpellRecords, ValueRecordsReadTheirWords) {
    const auto spells =
        Spells("action1,value1,action2,value2,action3,value3,action4,value4,action5,value5,action6,value6",
               "target_magical_chain,80 3 2 40,target_effect,stun 1.5,area_eot,2.5 inc_health 5,target_cleanse,debuffs,"
               "area_physical_dot,50 3.5,target_holy_damage,60 2");
    // Values are words split by blanks and read by position. UnsortedActions is used because its
    // indices follow the columns, whereas Actions is ordered by priority.
    const auto& actions = spells[0]->UnsortedActions;
    const auto& chain = dynamic_cast<const ChainDamageSkillData&>(*actions[0]->ActionValue);
    EXPECT_EQ((std::vector{chain.DamageMultiplier, chain.HitCount, chain.HitRange, chain.DamageFallback}),
              (std::vector{80, 3, 2, 40}));
    const auto& effect = dynamic_cast<const EffectSkillData&>(*actions[1]->ActionValue);
    // The cell text does not say this; it follows from the effect row of stun.
    EXPECT_TRUE(effect.IsNegative);
    EXPECT_EQ(effect.Desc->Values, (std::vector<std::string>{"1.5"}));
    // The first word is the duration, and the rest forms the effect description.
    const auto& overTime = dynamic_cast<const EffectOverTimeSkillData&>(*actions[2]->ActionValue);
    EXPECT_FLOAT_EQ(overTime.Duration, 2.5f);
    EXPECT_EQ(overTime.Desc->Kind, "inc_health");
    EXPECT_TRUE(dynamic_cast<const CleanseData&>(*actions[3]->ActionValue).IsNegative);
    EXPECT_FLOAT_EQ(dynamic_cast<const DamageOverTimeSkillData&>(*actions[4]->ActionValue).DamageDuration, 3.5f);
    EXPECT_EQ(dynamic_cast<const HolyDamageSkillData&>(*actions[5]->ActionValue).HolyStacks, 2);
}

TEST_F(SpellRecords, UnusableActionsAndBadValuesFailTheLoad) {
    struct Case {
        const char* action;
        const char* value;
        const char* error;
    };
    // phys_damage is a known action that spells cannot use here, while fireball is no action word
    // at all, hence two different messages. An empty value, allowed for a taunt, fails where a
    // number is needed.
    const Case cases[] = {
        {"phys_damage", "10", "unsupported spell action: 'phys_damage' (Parameter 'Action')"},
        {"fireball", "10", "unexpected str: 'fireball' (Parameter 'str')"},
        {"target_cleanse", "all", "all (Parameter 'type')"},
        {"target_physical_damage", "", "The input string '' was not in a correct format."},
        {"target_physical_chain", "10 2", "skill action value: missing word 3"},
        {"target_effect", "poison 5", "EffectSkillData: no effect row for 'poison'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf([&] { Spells("action1,value1", std::string(c.action) + "," + c.value); }), c.error)
            << c.action;
}

TEST_F(SpellRecords, RowFieldsAndClassRules) {
    const auto spells =
        Parse<VOCombatPlayerSpell>("kind,level,speed_cast,targeting,class,subclass,requirement,type,enabled\n"
                                   "sp_a,2,long,wounded_ally,warrior;paladin,hr_knight,hero hr_knight,magic,false");
    const auto& spell = *spells[0];
    EXPECT_EQ(spell.SpeedCast, VOAnimationSpeedType::Long);
    EXPECT_EQ(spell.Targeting, VOSpellTargeting::WoundedAlly);
    EXPECT_EQ(spell.Type, VOSpellType::Magic);
    // The cell says false, but as with CSV::GetBool, text other than 0 reads as true.
    EXPECT_TRUE(spell.Enabled);
    EXPECT_EQ(spell.Requirement->Variance, VORequirement::HERO);
    EXPECT_TRUE(spell.IsOkHeroClass("paladin"));
    EXPECT_TRUE(spell.IsFailedHeroClass("mage"));
    EXPECT_TRUE(spell.IsFailedHeroSubclass("hr_paladin"));
    // A subclass narrows a class, so a row that has just the subclass is refused; the message
    // names kind and level.
    EXPECT_EQ(ErrorOf([] {
                  Parse<VOCombatPlayerSpell>("kind,level,speed_cast,targeting,subclass\nsp_b,3,fast,self,hr_knight");
              }),
              "VOCombatSpell has subclass but no class: sp_b/3");
    EXPECT_EQ(ErrorOf([] { Parse<VOCombatPlayerSpell>("kind,level,speed_cast,targeting\nsp_b,3,,self"); }),
              "unexpected str: '' (Parameter 'str')");
    EXPECT_EQ(VOCombatSpell::GetSpellHitTypeIcon(VOSpellHitType::Cold), "freezing");
    EXPECT_FALSE(VOCombatSpell::GetSpellHitTypeIcon(VOSpellHitType::None).has_value());
    EXPECT_EQ(VOCombatSpell::GetActionPriority(SpellAction::Custom), 4);
    EXPECT_THROW(VOCombatSpell::GetActionPriority(static_cast<SpellAction>(34)), std::out_of_range);
}

TEST(EquipmentRecords, SpecialsNeedAPositiveKnownEffect) {
    config_test::LoadConf();
    const std::string header = "kind,level,rarity,class,special,special_2\n";
    const auto plain = Parse<VOEquipment>(header + "wp_a,1,rare,all,,");
    EXPECT_TRUE(plain[0]->SpecialEffectDescArr().empty());
    EXPECT_TRUE(plain[0]->SpecialEffectArr().empty());
    // The arrays hold filled specials only, so the second column's effect sits at index 0 while
    // SpecialEffectDesc, the first column, stays null.
    const auto second = Parse<VOEquipment>(header + "wp_b,1,rare,all,,inc_health 5");
    ASSERT_EQ(second[0]->SpecialEffectDescArr().size(), 1u);
    EXPECT_EQ(second[0]->SpecialEffectArr()[0]->DescKind(), "inc_health");
    EXPECT_EQ(second[0]->SpecialEffectDesc, nullptr);

    // An item special must exist in the effect table and must not be negative, otherwise the load
    // ends.
    EXPECT_EQ(
        ErrorOf([&] { Parse<VOEquipment>(header + "wp_c,1,rare,all,stun 2,"); }),
        "VOEquipment.AssignSpecial: cant create effect because bad Category: 'Negative', Kind: 'stun', key: 'special'");
    EXPECT_EQ(ErrorOf([&] { Parse<VOEquipment>(header + "wp_d,1,rare,all,,haste 5"); }),
              "AssignSpecial: null conf data for 'haste', key: 'special_2'");
}

TEST(EquipmentRecords, FusionRowsNeedALevelOneItem) {
    config_test::LoadConf();
    const std::string header = "kind,special1,special2,special3,special4\n";
    // Fusion specials may be negative: stun is accepted here, though an equipment row refuses it.
    // Empty cells leave null.
    const auto fusion = Parse<VOFusionSpecial>(header + "ar_plate,inc_health 2,,stun 1,");
    EXPECT_NE(fusion[0]->Special1Effect, nullptr);
    EXPECT_EQ(fusion[0]->Special2Desc, nullptr);
    EXPECT_EQ(fusion[0]->Special3Effect->DescKind(), "stun");
    EXPECT_EQ(fusion[0]->Special4Effect, nullptr);
    EXPECT_EQ(ErrorOf([&] { Parse<VOFusionSpecial>(header + "ar_nothing,,,,"); }),
              "VOFusionSpecial.Assign: null conf data for 'ar_nothing'");
    EXPECT_EQ(ErrorOf([&] { Parse<VOFusionSpecial>(header + "ar_plate,,haste 1 2,,"); }),
              "VOFusionSpecial.GetSpecial: null conf data for 'haste 1 2', key: 'special2'");
}

TEST(EquipmentRecords, ForgingAndUpgradeRows) {
    const auto upturns = Parse<VOUpturn>("rarity,level,resources\nrare,3,steel 20;silver 5\nepic,1,");
    ASSERT_EQ(upturns[0]->Cost->size(), 2u);
    EXPECT_EQ((*upturns[0]->Cost)[1]->Kind, "silver");
    EXPECT_FALSE(upturns[1]->Cost.has_value());
    EXPECT_EQ(ErrorOf([] { Parse<VOForging>("type,rarity,cost\n,rare,steel 1"); }),
              "unexpected type: '' (Parameter 'type')");
}

TEST(ShopRecords, ItemsBoxesAndOffers) {
    // An empty price_type means the default. The unknown category misc falls back to None without
    // an exception.
    const auto items = Parse<VOShopItem>("kind,price_type,category\nsh_a,,equip\nsh_b,ads,misc");
    EXPECT_EQ(items[0]->PriceType(), VOShopItemPriceType::Default);
    EXPECT_EQ(items[0]->Category, VOShopItemCategory::Equipment);
    EXPECT_EQ(items[1]->PriceType(), VOShopItemPriceType::ShowAds);
    EXPECT_EQ(items[1]->Category, VOShopItemCategory::None);

    const std::string boxHeader =
        "kind,lootbox_type,normal_reward,reward_probability,limit_drop,open_ads_init_timeout\n";
    const auto boxes = Parse<VOShopLootBox>(boxHeader + "lb_a,card,hr_knight 3;hr_nerida 2,12.5;0.05,10,\n"
                                                        "lb_b,default,steel 1,100,0,0\n"
                                                        "lb_c,gold_coin,gold_coin 1,100,0,1H");
    EXPECT_EQ(boxes[0]->GuaranteedDropCardsSum(), 5);
    // The random part is what the drop limit leaves: 10 minus the guaranteed 3 + 2.
    EXPECT_EQ(boxes[0]->RandomDropCardsSum(), 5);
    // Probabilities are stored times ten as whole numbers: 12.5 becomes 125, and 0.05 becomes 0.
    EXPECT_EQ(boxes[0]->RewardProbabilityScaled, (std::vector<std::int32_t>{125, 0}));
    EXPECT_TRUE(boxes[0]->IsSpellCardLootBox());
    EXPECT_FALSE(boxes[0]->OpenAdsInitTimeout.has_value());
    // An empty timeout and 0 both mean none; 1H is 3600 seconds.
    EXPECT_FALSE(boxes[1]->OpenAdsInitTimeout.has_value());
    EXPECT_EQ(boxes[2]->OpenAdsInitTimeout, 3600.0);
    EXPECT_EQ(ErrorOf([&] { Parse<VOShopLootBox>(boxHeader + "lb_d,chest,steel 1,100,0,"); }), "bad s: 'chest'");
    EXPECT_THROW(Parse<VOShopLootBox>(boxHeader + "lb_e,default,,100,0,"), std::invalid_argument);
    EXPECT_THROW(Parse<VOShopLootBox>(boxHeader + "lb_f,default,steel 1,,0,"), std::invalid_argument);

    const std::string offerHeader = "slot_number,possible_reward,possible_reward_price,possible_reward_weight,type\n";
    const auto offers =
        Parse<VOShopDailyOffer>(offerHeader + "1;2;3,steel 5,20,10,\n1;2;3,steel 5,,10,next_rarity_from_prev_slot");
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0]->SlotNumber, (std::vector<std::int32_t>{1, 2, 3}));
    // The price cell is a bare number that counts as crystals, and an empty one means 0.
    EXPECT_EQ(offers[0]->PossibleRewardPrice->Kind, "crystal");
    EXPECT_EQ(offers[0]->PossibleRewardPrice->Count(), 20);
    EXPECT_EQ(offers[1]->PossibleRewardPrice->Count(), 0);
    EXPECT_EQ(offers[1]->Type, VOShopDailyOfferType::NextRarityFromPrevSlot);
    // Empty slots and weights have no default and fail the load, unlike an empty price.
    EXPECT_THROW(Parse<VOShopDailyOffer>(offerHeader + "1;;3,steel 5,1,1,"), std::invalid_argument);
    EXPECT_THROW(Parse<VOShopDailyOffer>(offerHeader + "1,steel 5,1,,"), std::invalid_argument);
    EXPECT_EQ(ErrorOf([&] { Parse<VOShopDailyOffer>(offerHeader + "1,steel 5,1,1,best"); }),
              "VOShopDailyOffer.Assign: bad typeStr: 'best'");
}

TEST(QuestRecords, TaskWordsKindsAndKeys) {
    const auto quests = Parse<VODailyQuest>(
        "task,count\nwatch_ads,1\ncombat_kill_en_boss_fire,3\ncombat_complete_map,2\ncombat_kill_en_goblin,1\n"
        "combat_kill_en_boss_fire,9\ncombat_use_hr_knight,4");
    // The second en_boss_fire row is the duplicate: task and kind form the key, and the count
    // plays no part.
    ASSERT_EQ(quests.size(), 5u);
    EXPECT_TRUE(quests[0]->IsAdsQuest);
    EXPECT_FALSE(quests[0]->Kind.has_value());
    EXPECT_EQ(quests[1]->Task, DailyQuestTask::CombatKill);
    // Everything after the task word is the kind, underscores included. combat_complete_map is a
    // task as a whole and needs none.
    EXPECT_EQ(quests[1]->Kind, "en_boss_fire");
    EXPECT_EQ(quests[2]->Task, DailyQuestTask::CombatCompleteMap);
    EXPECT_EQ(quests[4]->Task, DailyQuestTask::CombatUse);
    EXPECT_THROW(Parse<VODailyQuest>("task\ncombat_use"), std::out_of_range);
}

TEST(QuestRecords, DailyRewardsDungeonEffectsAndBlessings) {
    const auto days = Parse<VODailyReward>("day,rewards\n1,\n2,steel 1");
    EXPECT_FALSE(days[0]->Rewards.has_value());
    EXPECT_EQ(days[1]->Rewards->size(), 1u);
    // A record made in code starts with an empty list, but reading an empty cell replaces it with
    // no value.
    EXPECT_EQ(VODailyReward().Rewards, CostList{});

    const auto effects = Parse<VODungeonEffect>("index,upside_target,upside_effect,downside_target,downside_effect\n"
                                                "0,player,inc_health 5,enemy,");
    EXPECT_EQ(effects[0]->DownsideTarget, UnitTeam::TeamEnemy);
    // An empty effect cell still gives a descriptor, one with an empty kind, so a null test does
    // not detect it.
    EXPECT_EQ(effects[0]->DownsideEffect->Kind, "");
    EXPECT_THROW(Parse<VODungeonEffect>("index,upside_target\n0,both"), std::out_of_range);

    config_test::LoadConf();
    const auto bonuses = Parse<VOBlessingBonus>("kind,level,effect,drops_bonus,requirement\n"
                                                "ad_damage,1,inc_phys_damage 5,0,0\nad_damage,1,inc_phys_damage 6,0,0\n"
                                                "ad_x_bonus,0,inc_health 1,0,2\nad_x_bonus,0,inc_health 1,0,3\n"
                                                "ad_resources,1,,20,0");
    // The second ad_damage row repeats kind and level and is dropped. The two ad_x_bonus rows also
    // share both but differ in requirement, and stay.
    ASSERT_EQ(bonuses.size(), 4u);
    EXPECT_TRUE(bonuses[1]->IsExtraBonus());
    EXPECT_TRUE(bonuses[3]->IsMainBonus());
    // For blessings an empty effect gives null, not a descriptor with an empty kind.
    EXPECT_EQ(bonuses[3]->EffectDesc, nullptr);
    EXPECT_EQ(bonuses[3]->ApplicableEffect, nullptr);
    EXPECT_EQ(bonuses[3]->DropsBonus, 20);
    EXPECT_EQ(bonuses[0]->ApplicableEffect->Source().Type, EffectSourceType::Buff);
}

TEST(EffectDescriptors, WordsGroupsAndCopies) {
    // Quotes join words into one value, so a whole inner effect description can be carried as one
    // argument. Doubled blanks outside quotes yield an empty value.
    const auto nested = EffectDesc::Parse("on_hit_apply_effect 25 'stun 1.5'");
    EXPECT_EQ(nested->Kind, "on_hit_apply_effect");
    EXPECT_EQ(nested->Values, (std::vector<std::string>{"25", "stun 1.5"}));
    EXPECT_EQ(EffectDesc::Parse("block  2")->Values, (std::vector<std::string>{"", "2"}));
    EXPECT_EQ(EffectDesc::Parse("stun '2'")->Values, (std::vector<std::string>{"2"}));
    EXPECT_EQ(EffectDesc::Parse("")->Kind, "");
    EXPECT_EQ(ErrorOf([] { EffectDesc::Parse("stun '2"); }), "SplitEffectDesc: substringChar is not closed");
    EffectDesc bare;
    bare.Kind = "holy_stack";
    // A descriptor without values is copied as such; the copy does not turn it into an empty list.
    EXPECT_FALSE(bare.GetCopy()->Values.has_value());
    const auto copy = nested->GetCopy();
    EXPECT_EQ(copy->Values, nested->Values);
    EXPECT_NE(copy.get(), nested.get());
    // Parsing accepts an unknown kind; the failure comes when the effect is created.
    EXPECT_THAT(ErrorOf([] { EffectFactory::Create(EffectDesc::Parse("no_such_kind 1"), EffectSourceType::Proc); }),
                ::testing::HasSubstr("desc.Kind: 'no_such_kind', type: 'Proc'"));
}

}  // namespace
