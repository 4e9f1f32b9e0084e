// What the fight reports to the daily quests: hits by kind, kills with the killed kind, stuns on
// enemies, heals that ask to count, shields, resurrections and merges of the player's side, and
// nothing for the other side.
#include "../state/StateFixture.h"
#include "CombatFixture.h"

#include "game/combat/board/ArenaManager.h"
#include "game/combat/effects/CombatEffects.h"
#include "game/combat/effects/EffectFactory.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/BuffData.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/QuestRecords.h"
#include "game/state/DailyService.h"
#include "platform/assets/AssetCatalogue.h"

#include <fmt/format.h>

#include <functional>

namespace {

using namespace Game;

// Runs a fight inside a started game, so that what units do reaches the real quest service. The
// base fixture supplies the game state, and this class adds the combat scene on top.
class UnitQuestProgressTest : public state_tests::StateTest {
protected:
    // The order matters: the tables are loaded before the game starts, and the combat objects are
    // created only once the game is running.
    void SetUp() override {
        StateTest::SetUp();
        LoadAllTables();
        allStores = true;
        StartGame();
        FinishTutorials();
        castle->SetCombat(false, false);
        // Adds configuration rows for the effects used below, before any effect is made, because
        // Stun() looks its row up by kind. The category separates the helpful resurrection from
        // the harmful stun and poison.
        for (const std::string kind : {"stun", "physical_dot_poison", "pa_resurrect"}) {
            auto row = std::make_shared<VOCombatEffect>();
            row->Kind = kind;
            row->Category = kind == "pa_resurrect" ? EffectCategory::Positive : EffectCategory::Negative;
            Conf::CombatEffects.push_back(row);
        }
        auto& root = platform::GameObject::Create("Combat");
        run = &root.AddComponent<Combat>();
        manager = &root.AddComponent<CombatManager>();
        platform::AssetCatalogue::SetRoot(EV_SOURCE_ASSETS);
        auto& arena = platform::GameObject::Create("Arena").AddComponent<ArenaManager>();
        arena.Init();
        arena.InitArena(RegionBiome::ForestAdventures);
        // Units are created after the arena, as they are placed on its cells.
        units = &platform::GameObject::Create("Units").AddComponent<UnitManager>();
        units->Init();
        run->StartGameplayLoop();
        run->SetPlacementMode(false);
        // Effects do not tick while the manager is not playing.
        manager->SetPlaying(true);
    }

    // The kind matters here, as kill quests are matched against it. Indices only go up and are not
    // used again after a unit is removed, so later units cannot be mistaken for earlier ones.
    Unit& AddUnit(const std::string& kind, UnitTeam team, int health, CellPosition cell) {
        UnitSource source;
        source.ObjectIndex = nextIndex++;
        source.Position = cell;
        source.Data = std::make_shared<UnitData>(kind, team, health, 100, 100, 0, 100, 1, 0.0f, 0.0f,
                                                 std::vector<EffectPtr>{}, std::vector<EffectPtr>{},
                                                 std::vector<VOSpellHitType>{}, std::vector<VOSpellHitType>{});
        return units->AddUnit(source, false, false);
    }
    // Returns the progress of the first weekly quest with this task and kind. Without a kind it
    // matches only quests that name none, so a kill quest for a goblin must be asked for as such.
    // A quest that is not on the board throws, so that its absence is not read as a progress of
    // zero.
    int Weekly(DailyQuestTask task, const std::optional<std::string>& kind = std::nullopt) {
        for (const auto& quest : quests->WeeklyQuests())
            if (quest.QuestData->Task == task && quest.QuestData->Kind == kind) return quest.TaskCount;
        throw std::logic_error("no weekly quest of that task");
    }
    // This week's board holds one quest of each task, with a target well above what a case reports.
    void PutWeeklyQuests(const std::vector<DailyQuestTask>& tasks) {
        std::string board;
        // Each task adds one JSON object, with a comma before every one but the first. Doubled
        // braces stand for single ones in the format text, and the task is written as its number.
        for (auto task : tasks)
            board += fmt::format(R"({0}{{"QuestData":{{"IsAdsQuest":false,"Task":{1},"Kind":null,"TaskCount":1000,)"
                                 R"("ScaleCount":false,"Requirement":null}},"RewardId":1,"TaskCount":0,)"
                                 R"("IsRewardTaken":false,"IsWeekly":true}})",
                                 board.empty() ? "" : ",", static_cast<int>(task));
        // The board carries the current day and week of the user's own service, so that it is
        // loaded as the present one and not as one from another week.
        const auto& days = user->DailyService();
        quests->LoadBytes(platform::ToBytes(
            fmt::format(R"({{"ContentVersion":1,"currentDay":{0},"currentWeek":{1},"mapId":1,"weeklyQuests":[{2}]}})",
                        days.CurrentDay(), days.CurrentWeek(), board)));
    }
    static EffectPtr Effect(const std::string& text) {
        return EffectFactory::Create(EffectDesc::Parse(text), EffectSourceType::Buff, nullptr);
    }
    // Made directly: the configuration fixture gives the factory a stand-in for this kind.
    static EffectPtr Stun() {
        auto stun = std::make_shared<StunEffect>(Conf::GetCombatEffect("stun"), EffectDesc::Parse("stun 1"),
                                                 EffectSource(EffectSourceType::Buff));
        // The factory is not involved, so the incapacitation and the duration of one second are
        // added by hand.
        stun->AddMechanic(EffectMechanic::Incapacitation, -1.0f);
        stun->AddDuration(1.0f);
        return stun;
    }
    // Hits are direct and cannot be evaded, so the counts below do not depend on chance.
    static UnitDamageData Hit(DamageScaling scaling, int damage, bool critical = false) {
        return UnitDamageData::Create(scaling, VOSpellHitType::None, true, critical, false, false, damage);
    }

    // The game objects own these components; the fixture only points at them.
    Combat* run = nullptr;
    CombatManager* manager = nullptr;
    UnitManager* units = nullptr;
    int nextIndex = 1;
};

TEST_F(UnitQuestProgressTest, HitsOnEnemiesCountByKindAndAKillCountsItsKind) {
    // This test uses the weekly quests that the started game dealt, so they must include the tasks
    // and kinds asked for below.
    auto& hero = AddUnit("hr_knight", UnitTeam::TeamPlayer, 1000, {3, 3});
    auto& goblin = AddUnit("en_goblin", UnitTeam::TeamEnemy, 3, {3, 6});
    auto& wolf = AddUnit("en_wolf", UnitTeam::TeamEnemy, 1000, {4, 6});
    auto magic = Hit(DamageScaling::Magical, 2);
    hero.ApplyDamage(&wolf, magic);
    // Magical damage must leave the physical quest alone.
    EXPECT_EQ(Weekly(DailyQuestTask::CombatPhysicalDamage), 0);
    auto physical = Hit(DamageScaling::Physical, 2);
    hero.ApplyDamage(&wolf, physical);
    EXPECT_EQ(Weekly(DailyQuestTask::CombatPhysicalDamage), 2);
    auto poison = Hit(DamageScaling::Physical, 1);
    // The scaling is still physical, so only the marks of damage over time keep this hit out of
    // the count.
    poison.IsDot = true;
    poison.DotType = DOTType::Poison;
    poison.IsDirectHit = false;
    hero.ApplyDamage(&wolf, poison);
    EXPECT_EQ(Weekly(DailyQuestTask::CombatPhysicalDamage), 2);  // damage over time is not a plain hit

    // The goblin has 3 health, so 3 of the 50 damage count. With the 2 from the wolf the quest
    // stands at 5.
    auto kill = Hit(DamageScaling::Physical, 50);
    hero.ApplyDamage(&goblin, kill);
    ASSERT_TRUE(kill.IsKill);
    EXPECT_EQ(Weekly(DailyQuestTask::CombatEnemiesKilled), 1);
    EXPECT_EQ(Weekly(DailyQuestTask::CombatKill, "en_goblin"), 1);
    // The kill must not reach a quest for another kind.
    EXPECT_EQ(Weekly(DailyQuestTask::CombatKill, "en_troll_boss"), 0);

    EXPECT_EQ(Weekly(DailyQuestTask::CombatPhysicalDamage), 2 + 3);  // the killing hit's damage applied
    // The enemy's hits on the player's heroes count nothing of these.
    auto back = Hit(DamageScaling::Physical, 2);
    wolf.ApplyDamage(&hero, back);
    EXPECT_EQ(Weekly(DailyQuestTask::CombatPhysicalDamage), 5);
}

TEST_F(UnitQuestProgressTest, CountedHealsOnHeroesProgress) {
    auto& hero = AddUnit("hr_knight", UnitTeam::TeamPlayer, 1000, {3, 3});
    auto& wolf = AddUnit("en_wolf", UnitTeam::TeamEnemy, 1000, {4, 6});
    auto wound = Hit(DamageScaling::Physical, 300);
    wolf.ApplyDamage(&hero, wound);
    // The third argument decides whether a heal counts. This one does not, yet it still raises the
    // health from 700 to 800, which matters for the amounts below.
    hero.Heal(100, false, false, false);
    EXPECT_EQ(Weekly(DailyQuestTask::CombatHeal), 0);
    hero.Heal(120, false, true, false);
    EXPECT_EQ(Weekly(DailyQuestTask::CombatHeal), 120);
    // The hero is at 920 of 1000 after the previous heal, so only 80 of the 400 are healed: 120 +
    // 80 = 200.
    hero.Heal(400, false, true, false);  // only the missing health counts
    EXPECT_EQ(Weekly(DailyQuestTask::CombatHeal), 200);
    wolf.Heal(50, false, true, false);
    EXPECT_EQ(Weekly(DailyQuestTask::CombatHeal), 200);
}

// Each case acts on a fresh hero and wolf and names the one quest it must move, and by how much.
struct FightReport {
    const char* what;
    DailyQuestTask task;
    // The expected change, not the total. Zero means that the action must not move the quest.
    int progress;
    std::function<void(Unit& hero, Unit& wolf)> act;
};

TEST_F(UnitQuestProgressTest, StunsShieldsAndResurrectionsCountOnlyOnTheRightSide) {
    // The board is replaced so that it surely holds the three tasks; Weekly would throw otherwise.
    PutWeeklyQuests({DailyQuestTask::CombatStun, DailyQuestTask::CombatShieldDamage, DailyQuestTask::CombatResurrect});
    const FightReport cases[] = {
        {"a stun on an enemy", DailyQuestTask::CombatStun, 1,
         [](Unit&, Unit& wolf) { wolf.AddCombatEffect(Stun(), false, false); }},
        {"a stun on a hero", DailyQuestTask::CombatStun, 0,
         [](Unit& hero, Unit&) { hero.AddCombatEffect(Stun(), false, false); }},
        {"a hero's shield taking a hit", DailyQuestTask::CombatShieldDamage, 30,
         [](Unit& hero, Unit& wolf) {
             // The shield of 50 takes the whole hit, so all 30 count.
             hero.AddShield(50);
             auto hit = Hit(DamageScaling::Physical, 30);
             wolf.ApplyDamage(&hero, hit);
         }},
        {"a hit beyond a hero's shield", DailyQuestTask::CombatShieldDamage, 20,
         [](Unit& hero, Unit& wolf) {
             // Only what the shield takes counts: 20 of the 60.
             hero.AddShield(20);
             auto hit = Hit(DamageScaling::Physical, 60);
             wolf.ApplyDamage(&hero, hit);
         }},
        {"an enemy's shield taking a hit", DailyQuestTask::CombatShieldDamage, 0,
         [](Unit& hero, Unit& wolf) {
             wolf.AddShield(50);
             auto hit = Hit(DamageScaling::Physical, 30);
             hero.ApplyDamage(&wolf, hit);
         }},
        {"a hero rising again", DailyQuestTask::CombatResurrect, 1,
         [](Unit& hero, Unit& wolf) {
             hero.AddCombatEffect(Effect("pa_resurrect 50"), false, false);
             auto kill = Hit(DamageScaling::Physical, 5000);
             wolf.ApplyDamage(&hero, kill);
             // Makes sure that the hero did rise. A failed ASSERT leaves only this lambda, so the
             // loop below still compares the progress and removes the units.
             ASSERT_FALSE(hero.IsDead());
         }},
        {"an enemy rising again", DailyQuestTask::CombatResurrect, 0,
         [](Unit& hero, Unit& wolf) {
             wolf.AddCombatEffect(Effect("pa_resurrect 50"), false, false);
             auto kill = Hit(DamageScaling::Physical, 5000);
             hero.ApplyDamage(&wolf, kill);
             // Here the check matters more, as a progress of zero would also fit a wolf that
             // simply died.
             ASSERT_FALSE(wolf.IsDead());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& hero = AddUnit("hr_knight", UnitTeam::TeamPlayer, 1000, {3, 3});
        auto& wolf = AddUnit("en_wolf", UnitTeam::TeamEnemy, 1000, {4, 6});
        // Progress adds up on one board over all cases, so each case is measured against the count
        // it began with.
        const int before = Weekly(c.task);
        c.act(hero, wolf);
        EXPECT_EQ(Weekly(c.task) - before, c.progress);
        // Both units leave the board, because the next case puts a new pair on the same two cells.
        units->RemoveUnit(hero.ObjectIndex());
        units->RemoveUnit(wolf.ObjectIndex());
    }
}

TEST_F(UnitQuestProgressTest, MergesCountForHeroesPastFourStarsAndItemsReachingLegend) {
    // Only these two tasks are on the board, one for heroes and one for items.
    PutWeeklyQuests({DailyQuestTask::CombatMergeHeroEpic, DailyQuestTask::CombatMergeBuffLegend});
    combat_test::UseSwordItems();
    // Only the data of a hero is made and no unit is placed; a merge is reported by the data
    // itself when its stars go up.
    const auto hero = [](int stars, UnitTeam team = UnitTeam::TeamPlayer) {
        return std::make_shared<UnitData>("hr_knight", team, 100, 10, 10, 0, 100, stars, 0.0f, 0.0f,
                                          std::vector<EffectPtr>{}, std::vector<EffectPtr>{},
                                          std::vector<VOSpellHitType>{}, std::vector<VOSpellHitType>{});
    };
    // Merging two swords of the same rarity lifts the first by one step. The result is thrown
    // away, because only the report to the quests is of interest.
    const auto raise = [](BuffRarity from) {
        BuffData item(BuffType::Sword, from);
        item.Upgrade(BuffData(BuffType::Sword, from));
    };
    // Unlike the cases of the fight, an action here takes no units and builds what it needs
    // itself.
    struct Merge {
        const char* what;
        DailyQuestTask task;
        int progress;
        std::function<void()> act;
    };
    // The cases stand on both sides of each limit: the fourth star does not count and the fifth
    // does, epic does not count and legend does. The enemy case repeats the counting step to show
    // that the team alone rules it out. The actions capture the two helpers by reference, so these
    // must outlive the list.
    const Merge cases[] = {
        {"a hero of three stars gaining its fourth", DailyQuestTask::CombatMergeHeroEpic, 0,
         [&] { hero(3)->UpgradeStars(); }},
        {"a hero of four stars gaining its fifth", DailyQuestTask::CombatMergeHeroEpic, 1,
         [&] { hero(4)->UpgradeStars(); }},
        {"an enemy of four stars gaining a star", DailyQuestTask::CombatMergeHeroEpic, 0,
         [&] { hero(4, UnitTeam::TeamEnemy)->UpgradeStars(); }},
        {"an item raised from rare to epic", DailyQuestTask::CombatMergeBuffLegend, 0,
         [&] { raise(BuffRarity::Rare); }},
        {"an item raised from epic to legend", DailyQuestTask::CombatMergeBuffLegend, 1,
         [&] { raise(BuffRarity::Epic); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Weekly(c.task);
        c.act();
        // The difference is compared, as the fifth star gained in an earlier case stays on the
        // board.
        EXPECT_EQ(Weekly(c.task) - before, c.progress);
    }
}

}  // namespace
