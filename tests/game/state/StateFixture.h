#pragma once
// A set of player-state stores on one scene object, registered with a save manager over an in-memory save
// that counts its transactions. A test can throw the whole set away and build a new one over the same
// save, as a restarted game would.

#include "../config/ConfFixture.h"

#include "game/app/StatisticsManager.h"
#include "game/app/TutorialManager.h"
#include "game/state/BarracksEnv.h"
#include "game/state/BlessingEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/DailyQuestsEnv.h"
#include "game/state/DailyRewardEnv.h"
#include "game/state/DungeonEnv.h"
#include "game/state/SaveManager.h"
#include "game/state/ShopEnv.h"
#include "game/state/UserEnv.h"
#include "hollowgate/FrameworkTest.h"
#include "hollowgate/storage/Filesystem.h"
#include "hollowgate/storage/Transaction.h"
#include "platform/services/Bytes.h"

#include <map>
#include <memory>
#include <string>

namespace state_tests {

namespace HG = Hollowgate::HGStorage;

// Tables for every store. Quests: nine rows a board besides the advert quest (so the weekly board always
// holds all nine) and reward rows that exactly fill each rarity's quota; four more balance rows give base
// damages from which scaled targets are easy to tell. Shop: a box of each kind in its own group, and
// daily offers of a common item, a rare set item, the next rarity after it and three resource slots.
inline std::map<std::string, std::string> StoreTables() {
    const std::string quests = "combat_kill_en_goblin,10,0,\n"
                               "combat_kill_en_troll_boss,2,0,\n"
                               "combat_physical_damage,5,1,\n"
                               "castle_spend_energy,10,0,\n"
                               "combat_complete_map,1,0,\n"
                               "shop_open_chest,1,0,\n"
                               "combat_heal,500,0,\n"
                               "combat_stun,5,0,\n"
                               "combat_enemies_killed,20,0,\n";
    const std::string rewards = "id,rarity,reward\n1,common,gold_coin 50\n2,common,gold_coin 60\n3,common,steel 5\n"
                                "4,rare,steel 10\n5,rare,gold_coin 100\n6,rare,crystal 5\n7,epic,crystal 10\n"
                                "8,epic,crystal 12\n9,legend,hero_card_random 2\n";
    return {{"daily_quests/daily_quests", "task,count,scale_count,requirement\nwatch_ads,1,0,\n" + quests},
            {"daily_quests/weekly_quests", "task,count,scale_count,requirement\n" + quests},
            {"daily_quests/daily_quest_rewards", rewards},
            {"daily_quests/weekly_quest_rewards", rewards},
            {"combat_difficulties/normal/level_difficulties",
             "map_id,base_damage,base_health,base_defence,add_damage,add_health,add_defence\n"
             "1,1,1,1,0.1,0.1,0\n2,1.4,1.5,1.2,0.1,0.15,0\n3,150,1,1,0,0,0\n4,250,1,1,0,0,0\n"
             "5,350,1,1,0,0,0\n6,500,1,1,0,0,0\n"},
            {"shop_loot_boxes",
             "kind,group,lootbox_type,is_big_view,init_reward,normal_reward,reward_probability,normal_reward_count,"
             "limit_drop,cool_reward,cool_reward_open_count,open_price_1,open_price_2,open_ads_enabled,"
             "open_ads_init_timeout,open_ads_normal_timeout\n"
             "sh_lb_chest,sh_lbgr_ammunition,default,0,,steel 5;silver 2;gold_coin 50,50;12.5;37.5,3,0,crystal 7,5,"
             "crystal 20,,1,1H,4H\n"
             "sh_lb_heroes,sh_lbgr_hero_cards,hero_card,1,hr_knight 5,hr_knight 3;hr_nerida 2;hr_knight_holy 1,"
             "40;40;20,0,0,hr_nerida 4,2,crystal 60,,0,,0\n"
             "sh_lb_gold,sh_lbgr_gold_coins,gold_coin,0,,gold_coin 100,100,1,0,,0,crystal 5,,1,,1H\n"},
            {"shop_daily_offers",
             "slot_number,possible_reward,possible_reward_price,possible_reward_weight,type,hidden\n"
             "1,equip_common,30,10,,0\n2,equip_rare_set,60,10,,0\n3,equip_epic,90,10,next_rarity_from_prev_slot,0\n"
             "4;5;6,steel 20,10,10,,0\n4;5;6,silver 5,15,10,,0\n4;5;6,gold_coin 100,12,10,,0\n"
             "4;5;6,mithril 3,20,10,,0\n4;5;6,duranium 2,20,10,,0\n4;5;6,vibranium 1,20,10,,0\n"
             "4;5;6,crystal 1,20,10,,1\n"}};
}

// Passes everything to a real save and counts the transactions that were started.
class CountingFilesystem : public HG::IFilesystem {
public:
    explicit CountingFilesystem(std::shared_ptr<HG::Filesystem> inner) : inner(std::move(inner)) {}
    std::unique_ptr<HG::Transaction> CreateTransaction() override {
        ++transactions;
        return inner->CreateTransaction();
    }
    std::shared_ptr<HG::File> Load(const std::string& path) override { return inner->Load(path); }
    bool Exists(const std::string& path) override { return inner->Exists(path); }
    Hollowgate::Guid GameId() const override { return inner->GameId(); }
    std::string ID() const override { return inner->ID(); }
    std::int64_t Progress() const override { return inner->Progress(); }
    std::optional<std::string> Nickname() const override { return inner->Nickname(); }
    std::vector<std::shared_ptr<HG::File>> FilesCollection() const override { return inner->FilesCollection(); }
    const HG::ResourceList& Resources() const override { return inner->Resources(); }
    void ApplyResourceTransactions(std::vector<std::string> names, std::function<void(const HG::ResourceChanges&)> ok,
                                   std::function<void()> error) override {
        inner->ApplyResourceTransactions(std::move(names), std::move(ok), std::move(error));
    }
    void TrySetNickname(const std::string& nickname, std::function<void(bool)> callback) override {
        inner->TrySetNickname(nickname, std::move(callback));
    }

    std::string Text(const std::string& path) {
        auto file = inner->Load(path);
        return file ? platform::ToText(file->Data()) : std::string();
    }
    void Put(const std::string& path, const std::string& text) {
        auto t = inner->CreateTransaction();
        t->Write(path, platform::ToBytes(text));
        t->End();
    }

    std::shared_ptr<HG::Filesystem> inner;
    int transactions = 0;
};

class StateTest : public hollowgate_tests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // 2026-06-10 12:00 UTC
        clock->SetWallClock(1781092800.0);
        fs = std::make_unique<CountingFilesystem>(HG::Filesystem::CreateEmpty(std::nullopt));
    }
    void TearDown() override {
        DestroyStores();
        FrameworkTest::TearDown();
    }

    // The stores in their save order, without loading them: the core four, or with allStores every store
    // of the game (which needs the configuration tables).
    void CreateStores() {
        stores = &platform::GameObject::Create("stores");
        if (allStores) statistics = &stores->AddComponent<Game::StatisticsManager>();
        user = &stores->AddComponent<Game::UserEnv>();
        if (allStores) {
            shop = &stores->AddComponent<Game::ShopEnv>();
            barracks = &stores->AddComponent<Game::BarracksEnv>();
            dungeon = &stores->AddComponent<Game::DungeonEnv>();
            blessing = &stores->AddComponent<Game::BlessingEnv>();
        }
        combat = &stores->AddComponent<Game::CombatEnv>();
        combat->combatTemplates = templates;
        castle = &stores->AddComponent<Game::CastleEnv>();
        tutorial = &stores->AddComponent<Game::TutorialManager>();
        if (allStores) {
            quests = &stores->AddComponent<Game::DailyQuestsEnv>();
            dailyReward = &stores->AddComponent<Game::DailyRewardEnv>();
        }
        saves = &stores->AddComponent<Game::SaveManager>();
        if (allStores) saves->AddStorage(*statistics);
        saves->AddStorage(*user);
        if (allStores) {
            saves->AddStorage(*shop);
            saves->AddStorage(*barracks);
            saves->AddStorage(*dungeon);
            saves->AddStorage(*blessing);
        }
        saves->AddStorage(*combat);
        saves->AddStorage(*castle);
        saves->AddStorage(*tutorial);
        if (allStores) {
            saves->AddStorage(*quests);
            saves->AddStorage(*dailyReward);
        }
    }
    // A started game: the stores loaded from the save (or cleared where it has no document).
    void StartGame() {
        CreateStores();
        saves->InitializationSuccess(*fs);
    }
    void FinishTutorials() {
        tutorial->SetSteps(Game::CombatTutorialStep::Completed, Game::CastleTutorialStep::Completed,
                           Game::Castle2TutorialStep::Completed);
    }
    void DestroyStores() {
        if (!stores) return;
        platform::Object::Destroy(*stores);
        stores = nullptr;
        RunFrames(1);
    }
    void Restart() {
        DestroyStores();
        StartGame();
    }

    // The configuration for every store: the small tables with those above.
    void LoadAllTables() {
        static const std::filesystem::path root = config_test::FixtureWith(StoreTables());
        config_test::LoadConf(root);
    }
    // Set before the stores are made: every store of the game, and the templates the run's board uses.
    bool allStores = false;
    // Not empty, so the run store keeps it rather than building the shipped set, whose board looks these
    // small tables lack.
    Game::CombatTemplates templates = [] {
        Game::CombatTemplates set;
        set.obstacleSettingsItems.push_back(
            {Game::RegionBiome::ForestAdventures, std::make_shared<Game::ObstacleTemplate>()});
        return set;
    }();

    std::unique_ptr<CountingFilesystem> fs;
    platform::GameObject* stores = nullptr;
    Game::UserEnv* user = nullptr;
    Game::CombatEnv* combat = nullptr;
    Game::CastleEnv* castle = nullptr;
    Game::TutorialManager* tutorial = nullptr;
    Game::SaveManager* saves = nullptr;
    Game::StatisticsManager* statistics = nullptr;
    Game::ShopEnv* shop = nullptr;
    Game::BarracksEnv* barracks = nullptr;
    Game::DungeonEnv* dungeon = nullptr;
    Game::BlessingEnv* blessing = nullptr;
    Game::DailyQuestsEnv* quests = nullptr;
    Game::DailyRewardEnv* dailyReward = nullptr;
};

}  // namespace state_tests
