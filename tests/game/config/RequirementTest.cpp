/*
 * Checks that condition cells from the config tables open or lock against the player's progress.
 * The fixture loads a test configuration and puts the castle, barracks and user stores on one
 * scene object. The tests change those stores directly and then ask the checker again. The checker
 * is handed only the requirement, so the stores have to exist before the first check.
 */
#include "ConfFixture.h"

#include "game/config/RequirementChecker.h"
#include "game/config/VORequirement.h"
#include "game/state/BarracksEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/Hero.h"
#include "game/state/UserEnv.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;

class RequirementTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        config_test::LoadConf();
        auto& stores = platform::GameObject::Create("Stores");
        castle = &stores.AddComponent<CastleEnv>();
        barracks = &stores.AddComponent<BarracksEnv>();
        user = &stores.AddComponent<UserEnv>();
        // The tests read hr_knight and hr_nerida through Heroes.at, which throws on a missing key,
        // so the roster must be filled before a test body starts.
        barracks->ResetContent();
    }

    // Runs a cell through the same parser the tables use; the parsed requirement stays alive until
    // the checker has answered.
    static bool Check(const std::string& cell) {
        const auto requirement = CSV::GetRequirement(cell, false);
        return RequirementChecker::CheckRequirement(requirement.get());
    }

    CastleEnv* castle = nullptr;
    BarracksEnv* barracks = nullptr;
    UserEnv* user = nullptr;
};

TEST_F(RequirementTest, AMissingRequirementPassesAndAnUnknownOneNever) {
    EXPECT_TRUE(RequirementChecker::CheckRequirement(nullptr));
    VORequirement unknown;
    EXPECT_FALSE(RequirementChecker::CheckRequirement(&unknown));
    unknown.Variance = 42;
    EXPECT_FALSE(RequirementChecker::CheckRequirement(&unknown));
    // A mistyped condition locks for good; a lone condition word opens.
    EXPECT_FALSE(Check("levle 0"));
    EXPECT_TRUE(Check("level"));
}

TEST_F(RequirementTest, LevelCountsCompletedMaps) {
    // The number is a count of completed maps, not a map index: with 2 required, finishing map 0
    // is not enough and finishing map 1 as well opens it.
    const auto two = VORequirement::CreateLevelRequirement(2, CombatDifficulty::Normal);
    EXPECT_FALSE(RequirementChecker::CheckRequirement(two.get()));
    EXPECT_TRUE(Check("'level  '"));
    castle->TryCompleteMap(0);
    EXPECT_FALSE(RequirementChecker::CheckRequirement(two.get()));
    castle->TryCompleteMap(1);
    EXPECT_TRUE(RequirementChecker::CheckRequirement(two.get()));
    EXPECT_TRUE(Check("level 2"));
}

TEST_F(RequirementTest, HeroNeedsTheHeroUnlockedWhateverTheRoster) {
    EXPECT_TRUE(Check("hero hr_knight"));
    EXPECT_FALSE(Check("hero hr_paladin"));
    barracks->UnlockTutorialHeroes(false, true);
    EXPECT_TRUE(Check("hero hr_paladin"));
    // The roster has no record of a kind outside the hero table.
    barracks->Heroes.erase("hr_knight");
    // The requirement still passes with the record gone, so being unlocked is not read from
    // Heroes.
    EXPECT_TRUE(Check("hero hr_knight"));
}

TEST_F(RequirementTest, HeroLevelReadsTheRosterAndFailsForAHeroWithoutARecord) {
    EXPECT_TRUE(Check("hero_level hr_knight 1"));
    EXPECT_FALSE(Check("hero_level hr_knight 3"));
    barracks->Heroes.at("hr_knight")->Level = 3;
    EXPECT_TRUE(Check("hero_level hr_knight 3"));
    // Even level 0 is refused here, because there is no record to compare with.
    EXPECT_FALSE(Check("hero_level hr_unknown 0"));
}

TEST_F(RequirementTest, AnyHeroLevel) {
    EXPECT_TRUE(Check("any_hero_level 1"));
    EXPECT_FALSE(Check("any_hero_level 2"));
    barracks->Heroes.at("hr_nerida")->Level = 2;
    EXPECT_TRUE(Check("any_hero_level 2"));
    barracks->Heroes.clear();
    // With an empty roster no hero can meet the level.
    EXPECT_FALSE(Check("any_hero_level 1"));
}

TEST_F(RequirementTest, DefeatCountsLostRuns) {
    // Zero still asks for one lost run, so "defeat 0" fails at none and passes after the first.
    EXPECT_FALSE(Check("defeat  0"));
    user->OnMapDefeat();
    EXPECT_TRUE(Check("defeat  0"));
    EXPECT_FALSE(Check("defeat 2"));
    user->OnMapDefeat();
    EXPECT_TRUE(Check("defeat 2"));
}

TEST_F(RequirementTest, CompletingAMapRemembersItsFirstTime) {
    EXPECT_EQ(castle->MaxMapCompletedNumber(), 0);
    // True means a first completion. Finishing 4 and then 2 keeps the highest index at 4, and
    // repeating 2 returns false.
    EXPECT_TRUE(castle->TryCompleteMap(4));
    EXPECT_TRUE(castle->TryCompleteMap(2));
    EXPECT_EQ(castle->MaxMapCompletedIndex(), 4);
    EXPECT_FALSE(castle->TryCompleteMap(2));
}

}  // namespace
