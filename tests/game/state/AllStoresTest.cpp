// Every store of the game together: a late-game player with a run in progress survives a restart whole.
#include "StateFixture.h"

#include "game/combat/units/Buff.h"
#include "game/combat/units/BuffData.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/Conf.h"
#include "game/state/Equipment.h"
#include "game/state/Hero.h"

#include <gtest/gtest.h>

#include <map>

using namespace Game;
using namespace state_tests;

namespace {

// Fills the stores through their own methods and compares the text they write before and after a
// restart.
class AllStoresTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        LoadAllTables();
        // The flag, the tables and the templates for the kinds used below are in place before
        // StartGame() runs.
        allStores = true;
        for (const char* kind : {"hr_knight", "en_goblin"})
            templates.unitSettingsItems.push_back({kind, std::make_shared<UnitTemplate>(), nullptr, nullptr, nullptr});
        templates.buffSettingsItems.push_back({"sword_common", std::make_shared<BuffTemplate>()});
        StartGame();
        FinishTutorials();
    }
    std::map<std::string, std::string> Documents() {
        // Saving first brings the files up to date with memory; otherwise the texts read below
        // could be older than the state under test.
        saves->Save(true);
        std::map<std::string, std::string> documents;
        // A store missing from this list is not compared, so a new store has to be added here.
        for (IStorage* store : std::initializer_list<IStorage*>{statistics, user, shop, barracks, dungeon, blessing,
                                                                combat, castle, tutorial, quests, dailyReward})
            documents[store->FileName()] = fs->Text(store->FileName());
        return documents;
    }
};

TEST_F(AllStoresTest, ALateGamePlayerInARunIsWrittenReadAndWrittenAgainUnchanged) {
    user->ChangeCost("gold_coin", 5000);
    user->ChangeCost("crystal", 300);
    user->ChangeCost("hr_knight", 40);
    barracks->UpgradeHero("hr_knight");
    auto& knight = *barracks->Heroes.at("hr_knight");
    knight.EquipItem(barracks->AddEquipment(EquipmentType::Armor, "ar_plate", 1, 2), false);
    knight.UpdateSpecialEffects();
    barracks->AddEquipment(EquipmentType::Weapon, "wp_sword", 1, 0);
    // Completes maps 0 to 5 before the run on map 5 begins, so permanent progress and a run are
    // saved together.
    for (std::int32_t map = 0; map < 6; ++map) castle->TryCompleteMap(map);
    blessing->ActivateMainBonus("ad_damage");
    dailyReward->TakeDailyReward();
    quests->TryProgressTask(DailyQuestTask::CombatHeal, 77);
    shop->CreateOrUpdateLootBoxesGroup(ShopEnv::AmmunitionLootBoxesGroupKind);
    shop->OpenLootBox(ShopEnv::AmmunitionLootBoxesGroupKind, "sh_lb_chest", ShopEnv::OpenLootBoxReason::Price,
                      user->GetCurrentTimeSeconds());
    // The time passed in lies 18000 seconds, or five hours, ahead of the current time.
    shop->GenerateAdsBonuses(user->GetCurrentTimeSeconds() + 18000, Conf::ShopLootBoxes[0]->NormalReward);
    shop->GenerateDailyOffers();

    combat->InitMap(5);
    castle->SetCombat(true, false);
    combat->NextLevel();
    combat->ChangeCoins(20);
    combat->BuyPlacementLimit();
    combat->AddMastery(Conf::GetCombatMastery("ms_sharp", TRarity::Common));
    auto unit = combat->GetUnitSource("hr_knight", 3);
    unit->Position = {2, 1};
    unit->Data->ApplyBuff(std::make_shared<BuffData>(BuffType::Sword, BuffRarity::Common));
    combat->AddSourceObject(unit);
    auto item = combat->GetBuffSource(BuffType::Sword, BuffRarity::Rare);
    item->Position = {0, 0};
    combat->AddSourceObject(item);
    // This item goes to the drop buffer and is not a source object, which is why two objects, the
    // unit and the rare sword, are expected after the restart.
    combat->AddDropBuffer(combat->GetBuffSource(BuffType::Armor, BuffRarity::Common));

    const auto written = Documents();
    // Two empty documents would compare equal, so emptiness is ruled out first.
    for (const auto& [name, text] : written) EXPECT_FALSE(text.empty()) << name;
    Restart();
    EXPECT_TRUE(castle->InCombat());
    EXPECT_EQ(combat->SourceObjects().size(), 2u);
    EXPECT_EQ(barracks->Heroes.at("hr_knight")->Level, 2);
    EXPECT_TRUE(blessing->HasActiveMainBonus());
    // Documents() saves again from the restored stores, so a field lost in either reading or
    // writing shows up as a difference.
    EXPECT_EQ(Documents(), written);
}

}  // namespace
