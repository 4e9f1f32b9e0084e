/*
 * Exercises the barracks store: heroes and their cards, items and the slots that refer to them,
 * and the save record that carries both. Tests change the store through its methods and read the
 * results from Heroes, Equipments and EquipmentsByIndex, or pass a hand-made record through
 * Reload(). Items are identified by their index, which links hero slots, new flags and saved
 * entries. The last tests go through the JSON bytes instead of the record, so they also cover
 * field names, types and migration on load.
 */
#include "RosterFixture.h"

#include "game/config/VOCost.h"
#include "platform/services/Bytes.h"

#include <gtest/gtest.h>

using namespace Game;

namespace {

class BarracksEnvTest : public roster_test::StateTest {
protected:
    // Replaces the pointers with kind and count pairs, so that EXPECT_EQ compares contents. The
    // order is kept and is therefore part of what a test checks.
    std::vector<std::pair<std::string, std::int32_t>> Costs(const std::vector<std::shared_ptr<VOCost>>& costs) {
        std::vector<std::pair<std::string, std::int32_t>> out;
        for (const auto& cost : costs) out.emplace_back(cost->Kind, cost->Count());
        return out;
    }
    BarracksSave Saved() {
        BarracksSave save;
        barracks->SaveContent(save);
        return save;
    }
    // Content is cleared first so that nothing from before can pass for loaded data. Taking the
    // record by value lets a const one be passed and keeps the caller's copy as it was.
    void Reload(BarracksSave save) {
        barracks->ResetContent();
        barracks->LoadContent(save);
    }
};

TEST_F(BarracksEnvTest, ANewPlayerOwnsTheThreeStartingHeroesAtLevelOne) {
    // Heroes has an entry for locked heroes too, at level 1, so presence or level there says
    // nothing about ownership; IsUnlockedHero() does.
    EXPECT_EQ(barracks->Heroes.size(), Conf::HeroKindList.size());
    for (const auto& [kind, hero] : barracks->Heroes) EXPECT_EQ(hero->Level, 1) << kind;
    for (const char* kind : {"hr_knight", "hr_nerida", "hr_knight_holy"}) EXPECT_TRUE(barracks->IsUnlockedHero(kind));
    EXPECT_FALSE(barracks->IsUnlockedHero("hr_mage_forest"));
    EXPECT_TRUE(barracks->EquipmentsByIndex.empty());
    EXPECT_EQ(barracks->StorageEquipmentSortingType, "equip_sort_best");
    std::vector<EquipmentType> keys;
    for (const auto& [type, items] : barracks->Equipments) keys.push_back(type);
    // Each type has its entry even with no items, and the comparison fixes the iteration order as
    // well as the set of types.
    EXPECT_EQ(keys, (std::vector<EquipmentType>{EquipmentType::Accessory, EquipmentType::Armor, EquipmentType::Weapon,
                                                EquipmentType::Helmet, EquipmentType::Boots, EquipmentType::Gloves,
                                                EquipmentType::Special}));
}

TEST_F(BarracksEnvTest, HeroesUnlockAndRiseWithTheirCards) {
    auto& cards = user->Resources();
    cards.Add("hr_mage_forest", 25);
    barracks->UpgradeHero("hr_mage_forest");
    EXPECT_TRUE(barracks->IsUnlockedHero("hr_mage_forest"));
    EXPECT_EQ(barracks->Heroes.at("hr_mage_forest")->Level, 1);
    // Unlocking takes 20 of the 25 cards and leaves the level at 1; it does not count as a step to
    // level 2.
    EXPECT_EQ(cards.GetCount("hr_mage_forest"), 5);

    cards.Add("hr_knight", 30);
    // The two steps use up the 30 cards: 10 for level 2, as the level data test shows, and the
    // other 20 for level 3.
    barracks->UpgradeHero("hr_knight");
    barracks->UpgradeHero("hr_knight");
    EXPECT_EQ(barracks->Heroes.at("hr_knight")->Level, 3);
    EXPECT_EQ(cards.GetCount("hr_knight"), 0);
    EXPECT_EQ(barracks->GetUsedHeroCardsCount("hr_knight"), 30);
    // The inner handler checks the message and throws again, so that EXPECT_THROW can still check
    // the type.
    EXPECT_THROW(
        {
            try {
                barracks->UpgradeHero("hr_knight");
            } catch (const std::runtime_error& error) {
                // The number in the message is the level that was asked for, 4, not the hero's
                // current level 3.
                EXPECT_STREQ(error.what(), "UpdateHero: already max level: hr_knight/4");
                throw;
            }
        },
        std::runtime_error);

    try {
        barracks->UpgradeHero("hr_paladin");
        // Reached only if no exception came, which would otherwise let the test pass unnoticed.
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        // For a locked hero the level asked for is 1, and the failed payment must leave the hero
        // locked.
        EXPECT_STREQ(error.what(), "UpdateHero: cant pay cost: hr_paladin/1");
    }
    EXPECT_FALSE(barracks->IsUnlockedHero("hr_paladin"));
    // A kind unknown to the store gives out_of_range, a different type from the runtime_error of a
    // refused upgrade.
    EXPECT_THROW(barracks->UpgradeHero("hr_nobody"), std::out_of_range);
}

TEST_F(BarracksEnvTest, LevelDataShowsLockedMaxAndSoonHeroes) {
    auto locked = barracks->CreateLevelHeroData("hr_paladin");
    ASSERT_TRUE(locked);
    // Level data reports 0 for a locked hero, although the entry in Heroes stands at level 1.
    EXPECT_EQ(locked->Level, 0);
    EXPECT_TRUE(locked->IsUnlockRequired());
    EXPECT_EQ(locked->CardsRequired, 30);
    auto knight = barracks->CreateLevelHeroData("hr_knight");
    EXPECT_EQ(knight->Level, 1);
    EXPECT_FALSE(knight->IsMaxLevel);
    EXPECT_EQ(knight->CardsRequired, 10);
    auto nerida = barracks->CreateLevelHeroData("hr_nerida");
    // This hero is at its highest level from the start, so there is no next step and the card
    // requirement is 0.
    EXPECT_TRUE(nerida->IsMaxLevel);
    EXPECT_EQ(nerida->CardsRequired, 0);
    // A hero without level data yields a null result instead of an exception, so callers have to
    // test for it.
    EXPECT_FALSE(barracks->CreateLevelHeroData("hr_cat"));
}

TEST_F(BarracksEnvTest, RewardedItemsAreFlaggedAndTheThirdOfAKindLightsTheFusionHint) {
    std::vector<std::int32_t> counts;
    std::vector<bool> hints;
    // The listeners are added before the first item arrives, so that they record the complete
    // sequence.
    barracks->OnBarracksNewIconChange.Add([&](std::int32_t count) { counts.push_back(count); });
    barracks->FusionNewChanged.Add([&](bool value) { hints.push_back(value); });
    barracks->ChangeItemCount("gl_leather", 2);
    EXPECT_TRUE(hints.empty());
    barracks->ChangeItemCount("gl_leather", 2);
    // The hint is raised once, when the third item arrives; the fourth, added in the same call,
    // does not raise it again.
    EXPECT_EQ(hints, std::vector<bool>{true});
    // The count is reported per item and not per call: two calls of 2 give four events.
    EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(barracks->GetItemCount("gl_leather"), 4);

    const auto first = barracks->GetEquipments("gl_leather").front();
    // The flag is already set, so no event follows and the number of events stays at 4.
    barracks->SetNewFlag(first->ItemIndex(), true);
    EXPECT_EQ(counts.size(), 4u);
    barracks->SetNewFlag(first->ItemIndex(), false);
    EXPECT_FALSE(barracks->IsNew(first));
    EXPECT_EQ(counts.back(), 3);

    // Asking to remove 5 of 4 stops at zero instead of failing, and the new flags go with the
    // items.
    barracks->ChangeItemCount("gl_leather", -5);
    EXPECT_EQ(barracks->GetItemCount("gl_leather"), 0);
    EXPECT_EQ(barracks->GetBarrackNewCount(), 0);
    EXPECT_TRUE(barracks->EquipmentsByIndex.empty());
}

TEST_F(BarracksEnvTest, RemovingAWornItemTakesItOffItsHero) {
    auto plate = Add("ar_plate");
    auto& knight = *barracks->Heroes.at("hr_knight");
    knight.EquipItem(plate, false);
    knight.UpdateSpecialEffects();
    EXPECT_EQ(barracks->GetOwner(plate), "hr_knight");
    std::optional<std::string> wearer;
    EXPECT_TRUE(barracks->IsEquippedItem(plate, wearer));
    EXPECT_EQ(wearer, "hr_knight");
    barracks->RemoveEquipment(plate);
    EXPECT_FALSE(knight.Armor());
    EXPECT_TRUE(knight.SpecialEffectDescList().empty());
    // The store has forgotten the item, but the test's own handle still works and supplies the
    // index.
    EXPECT_FALSE(barracks->GetEquipment(plate->ItemIndex()));
    EXPECT_FALSE(barracks->IsEquippedItem(plate, wearer));
    // The variable held "hr_knight" from the earlier call, so this shows that the output is
    // cleared for an item nobody wears.
    EXPECT_FALSE(wearer);
}

TEST_F(BarracksEnvTest, TheSaveRestoresItemsSlotsAndFlags) {
    auto plate = Add("ar_plate", 1, 2);
    auto cap = Add("hl_cap");
    auto robe = Add("ar_robe", 2);
    barracks->SetNewFlag(robe->ItemIndex(), true);
    auto& knight = *barracks->Heroes.at("hr_knight");
    knight.EquipItem(plate, false);
    knight.EquipItem(cap, false);
    barracks->SetFusionNew(true, false);
    barracks->StorageEquipmentSortingType = "equip_sort_level";
    const BarracksSave save = Saved();
    ASSERT_EQ(save.Equipment.size(), 3u);
    // Entries are written in ascending index order, whatever the equipment type.
    EXPECT_LT(save.Equipment[0].index, save.Equipment[1].index);
    EXPECT_LT(save.Equipment[1].index, save.Equipment[2].index);

    // Puts the counter back so that the check after the reload proves loading raises it again, to
    // the robe's index, the highest loaded. Otherwise later items could reuse an index that is
    // taken.
    Equipment::ResetGlobalIndexCount();
    Reload(save);
    EXPECT_EQ(Equipment::GlobalIndex(), robe->ItemIndex());
    const auto& loaded = *barracks->Heroes.at("hr_knight");
    ASSERT_TRUE(loaded.Armor());
    EXPECT_EQ(loaded.Armor()->ItemIndex(), plate->ItemIndex());
    EXPECT_EQ(loaded.Armor()->Fusion, 2);
    EXPECT_EQ(loaded.Helmet()->ItemIndex(), cap->ItemIndex());
    // Loading fills the effect list itself; this test makes no call to UpdateSpecialEffects().
    EXPECT_EQ(loaded.SpecialEffectDescList().size(), 2u);
    EXPECT_EQ(barracks->NewIndexList, std::vector<std::int32_t>{robe->ItemIndex()});
    EXPECT_TRUE(barracks->FusionNew);
    EXPECT_EQ(barracks->StorageEquipmentSortingType, "equip_sort_level");
    EXPECT_EQ(barracks->Equipments.at(EquipmentType::Armor).size(), 2u);
}

TEST_F(BarracksEnvTest, LoadingDropsSlotsThatBreakTheClassRuleOrNameNoItem) {
    BarracksSave save;
    // The fields are index, kind, level and fusion; the slot fields below refer to the index.
    save.Equipment = {{3, "ar_robe", 1, 0}, {4, "gl_leather", 1, 0}};
    HeroSave knight;
    knight.kind = "hr_knight";
    knight.level = 2;
    knight.armorIndex = 3;  // a mage's robe
    knight.glovesIndex = 4;
    // No item has index 99, so this slot loads empty, while the valid gloves beside it are kept.
    knight.helmetIndex = 99;
    HeroSave stranger;
    // An unknown hero kind is passed over and does not stop the knight from loading.
    stranger.kind = "hr_unknown";
    save.Heroes = {knight, stranger};
    Reload(save);
    const auto& hero = *barracks->Heroes.at("hr_knight");
    EXPECT_EQ(hero.Level, 2);
    EXPECT_FALSE(hero.Armor());
    EXPECT_FALSE(hero.Helmet());
    ASSERT_TRUE(hero.Gloves());
    EXPECT_EQ(hero.Gloves()->ItemIndex(), 4);
    // Only the slot is dropped: the robe itself stays in the storage.
    EXPECT_EQ(barracks->GetEquipments("ar_robe").size(), 1u);
}

TEST_F(BarracksEnvTest, ASavedHeroLevelTheTablesLackLoadsAtTheHighestRow) {
    BarracksSave save;
    HeroSave knight;
    knight.kind = "hr_knight";
    knight.level = 7;
    save.Heroes = {knight};
    // The expected error is announced before the load that logs it.
    testing_support::ExpectLoggedError("no row for hero hr_knight at level 7, using level 3");
    Reload(save);
    EXPECT_EQ(barracks->Heroes.at("hr_knight")->Level, 3);
    // The level and the table row must agree: both fall back to 3, so the saved 7 does not survive
    // in either.
    EXPECT_EQ(barracks->Heroes.at("hr_knight")->HeroData, Conf::GetHero("hr_knight", 3));
}

TEST_F(BarracksEnvTest, BrokenItemsInASaveFailTheLoad) {
    BarracksSave unknown;
    unknown.Equipment = {{1, "xx_thing", 1, 0}};
    // Unlike a bad slot, which is dropped, an item of unknown kind stops the load.
    EXPECT_THROW(Reload(unknown), std::invalid_argument);
    BarracksSave twice;
    // Slots and flags find items by index, so two items sharing index 1 are refused even though
    // their kinds differ.
    twice.Equipment = {{1, "gl_leather", 1, 0}, {1, "ar_robe", 1, 0}};
    EXPECT_THROW(Reload(twice), std::runtime_error);
}

TEST_F(BarracksEnvTest, MigrationCapsFusionAtFour) {
    BarracksSave save;
    save.ContentVersion = 1;
    // The first item's fusion of 6 comes down to 4; the second already stands at the limit and
    // stays.
    save.Equipment = {{1, "ar_plate", 3, 6}, {2, "ar_plate", 1, 4}};
    barracks->MigrateSave(save);
    EXPECT_EQ(save.Equipment[0].fusion, 4);
    EXPECT_EQ(save.Equipment[1].fusion, 4);
    const std::string name = barracks->DisplayText();
    // The message gives kind, level and the fusion after the change, hence 3/4 and not 3/6.
    EXPECT_TRUE(testing_support::Logged("[" + name + "/MigrateSave] Downgrade equipment fusion: ar_plate/3/4",
                                        platform::LogLevel::Info));
    EXPECT_TRUE(testing_support::Logged("[" + name + "/MigrateSave] Migration from content version 1 complete",
                                        platform::LogLevel::Info));
}

TEST_F(BarracksEnvTest, FusionGivesTheFirstWearerANewItemOneLevelHigher) {
    auto high = Add("ar_plate", 1, 1);
    auto low1 = Add("ar_plate", 1, 1);
    auto low2 = Add("ar_plate", 1, 1);
    barracks->Heroes.at("hr_knight")->EquipItem(low1, false);
    barracks->Heroes.at("hr_paladin")->EquipItem(high, false);
    // The order of the list decides who wears the result. The paladin's item comes first, so the
    // paladin gets it, although the knight was equipped earlier.
    auto fused = barracks->FuseEquipment({high, low1, low2});
    EXPECT_EQ(fused->Fusion, 2);
    // The result is a new item with a fresh index, not one of the three raised in place.
    EXPECT_GT(fused->ItemIndex(), low2->ItemIndex());
    EXPECT_FALSE(barracks->IsNew(fused));
    EXPECT_EQ(barracks->Heroes.at("hr_paladin")->Armor(), fused);
    EXPECT_FALSE(barracks->Heroes.at("hr_knight")->Armor());
    // Three items go in and one comes out, and the knight's slot is emptied because its item was
    // used up.
    EXPECT_EQ(barracks->EquipmentsByIndex.size(), 1u);
}

TEST_F(BarracksEnvTest, ForgingMakesALevelOneItemOfTheRarityFlaggedNew) {
    auto item = barracks->ForgeEquipment(TRarity::Rare, 0, EquipmentType::Armor);
    EXPECT_EQ(item->Kind, "ar_plate");
    EXPECT_EQ(item->Level, 1);
    EXPECT_TRUE(barracks->IsNew(item));
    // There is no match for this rarity and type, so forging throws, and the count below shows
    // that no item was left behind.
    EXPECT_THROW(barracks->ForgeEquipment(TRarity::Legend, 0, EquipmentType::Armor), std::runtime_error);
    EXPECT_EQ(barracks->EquipmentsByIndex.size(), 1u);
}

TEST_F(BarracksEnvTest, DismantleRewardsCountThreeToTheFusionPerRarity) {
    auto a = Add("gl_leather");
    auto b = Add("gl_leather");
    auto rare = Add("ar_plate", 1, 2);
    // An item is worth 3 to the power of its fusion: the two leather gloves at fusion 0 give 1 + 1
    // = 2, and the plate at fusion 2 gives 9. The gloves are merged although the plate stands
    // between them.
    EXPECT_EQ(Costs(barracks->GetDismantleRewards({a->ItemIndex(), rare->ItemIndex(), b->ItemIndex()})),
              (std::vector<std::pair<std::string, std::int32_t>>{{"shard_common", 2}, {"shard_rare", 9}}));
    barracks->Heroes.at("hr_knight")->EquipItem(rare, false);
    // One worn item makes the whole request fail, even with a free item next to it; an unknown
    // index does the same.
    EXPECT_THROW(barracks->GetDismantleRewards({a->ItemIndex(), rare->ItemIndex()}), std::runtime_error);
    EXPECT_THROW(barracks->GetDismantleRewards({12345}), std::runtime_error);
}

}  // namespace

namespace {

// Shares the helpers above but works on bytes, and its tests register the file name before saving
// or loading.
class BarracksDocumentTest : public BarracksEnvTest {};

TEST_F(BarracksDocumentTest, TheDocumentUsesTheFieldNamesAndReadsBackEqual) {
    barracks->RegisterFileName();
    auto plate = Add("ar_plate", 1, 1);
    barracks->Heroes.at("hr_knight")->EquipItem(plate, false);
    const std::string text = platform::ToText(barracks->SaveBytes());
    const auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json["ContentVersion"], 2);
    EXPECT_EQ(json["Equipment"][0]["kind"], "ar_plate");
    EXPECT_EQ(json["Equipment"][0]["fusion"], 1);
    EXPECT_EQ(json["Heroes"][0]["kind"], "hr_knight");
    EXPECT_EQ(json["Heroes"][0]["armorIndex"], plate->ItemIndex());
    // An empty slot is written as null instead of being left out, so the key is there to read.
    EXPECT_TRUE(json["Heroes"][0]["helmetIndex"].is_null());
    barracks->LoadBytes(platform::ToBytes(text));
    EXPECT_TRUE(barracks->SaveLoaded());
    // Writing again after the load must give the same text, which also covers fields not checked
    // one by one above.
    EXPECT_EQ(platform::ToText(barracks->SaveBytes()), text);
}

TEST_F(BarracksDocumentTest, WrongTypesFailTheLoadAndAVersionOneDocumentIsMigrated) {
    barracks->RegisterFileName();
    // Wrong types are not converted: a number for a flag, a string for an index and a fraction for
    // a level each fail the load.
    for (const char* text :
         {R"({"ContentVersion":2,"FusionNew":1})",
          R"({"ContentVersion":2,"Equipment":[{"index":"1","kind":"ar_plate","level":1,"fusion":0}]})",
          R"({"ContentVersion":2,"Heroes":[{"kind":"hr_knight","level":1.5}]})"})
        EXPECT_THROW(barracks->LoadBytes(platform::ToBytes(text)), std::exception) << text;
    // The version 1 document passes through migration on the way in, so fusion 6 arrives as 4. Its
    // hero has no level field and gets level 1.
    barracks->LoadBytes(platform::ToBytes(
        R"({"ContentVersion":1,"Equipment":[{"index":4,"kind":"ar_plate","level":1,"fusion":6}],"Heroes":[{"kind":"hr_knight"}]})"));
    EXPECT_EQ(barracks->GetEquipment(4)->Fusion, 4);
    EXPECT_EQ(barracks->Heroes.at("hr_knight")->Level, 1);
}

}  // namespace
