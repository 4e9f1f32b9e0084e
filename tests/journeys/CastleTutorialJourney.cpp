// The two castle tutorials by finger, following the hint overlay: the first after the first map (raise
// the mage, put on and raise an armour, put the mage in the squad, enter the second map), the second once
// two maps are won (raise the paladin, put it in the squad). Each is also quit at every one of its steps
// and played on in a new launch: it starts over, passes by itself what the save shows done, and ends.

#include "CampaignSteps.h"
#include "journeys/JourneyFixture.h"
#include "journeys/RunSteps.h"

#include "game/app/TutorialManager.h"
#include "game/config/Conf.h"
#include "game/config/HeroRecords.h"
#include "game/state/BarracksEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/Equipment.h"
#include "game/state/Hero.h"
#include "game/state/SaveManager.h"
#include "game/state/UserEnv.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/TutorialPanel.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

#include <chrono>
#include <iostream>

namespace journey {
namespace {

using Game::Castle2TutorialStep;
using Game::CastleTutorialStep;

Game::TutorialManager& Tutorial() { return Game::TutorialManager::Instance(); }

using Move = playtest::HintMove;

Move CastleMove(CastleTutorialStep step) { return playtest::CastleHintMove(step); }
Move Castle2Move(Castle2TutorialStep step) { return playtest::Castle2HintMove(step); }

Game::TutorialPanel& Overlay() { return *Game::CanvasManager::Instance().TutorialPanel(); }

bool HintUp() { return playtest::TutorialHintUp(); }

// Waits for the step's hint to open over its target, checks that the dim holds back the rest, and does
// what the hint shows; then waits for the tutorial to move on.
template <typename Step>
void Follow(Player& player, Step step, const std::function<Step()>& current, const Move& move) {
    player.WaitUntil([&] { return current() != step || (HintUp() && player.Shown(move.target)); },
                     fmt::format("the hint of step {} over '{}'", static_cast<int>(step), move.target));
    if (current() != step) return;
    std::string why;
    EXPECT_FALSE(player.Driver().Locate(move.heldBack, &why).has_value())
        << "step " << static_cast<int>(step) << " lets '" << move.heldBack << "' through";
    EXPECT_NE(why.find("covered by 'TutorialBlocker'"), std::string::npos)
        << "step " << static_cast<int>(step) << ": " << why;
    playtest::DoHintMove(player.Driver(), move);
    player.WaitUntil([&] { return current() != step; },
                     fmt::format("step {} to complete after '{}'", static_cast<int>(step), move.target), 10.0);
}

CastleTutorialStep CastleStep() { return Tutorial().CastleTutorialStep(); }
Castle2TutorialStep Castle2Step() { return Tutorial().Castle2TutorialStep(); }

const Game::Hero& RosterHero(const std::string& kind) {
    const auto* hero = Game::BarracksEnv::Instance().Heroes.TryGet(kind);
    if (hero == nullptr || !*hero) throw std::runtime_error("no hero " + kind + " in the barracks");
    return **hero;
}

std::optional<std::string> SquadCell(std::size_t index) {
    return Game::CastleEnv::Instance().SelectedUnits().at(index);
}

int WornArmorLevel(const std::string& kind) {
    const auto& armor = RosterHero(kind).GetEquipmentByType(Game::EquipmentType::Armor);
    return armor != nullptr ? armor->Level : 0;
}

// Whether the stores show the step's work done already, so that a hint for it would ask for nothing.
// (Every unlock here spends all of the hero's cards.)
bool AlreadyDone(CastleTutorialStep step) {
    const std::string mage = "hr_mage_forest";
    switch (step) {
        case CastleTutorialStep::OpenUpgradeHint:
        case CastleTutorialStep::UpgradeHero: return Game::BarracksEnv::Instance().IsUnlockedHero(mage);
        case CastleTutorialStep::EquipArmor: return WornArmorLevel(mage) > 0;
        case CastleTutorialStep::EnterUpgrade:
        case CastleTutorialStep::UpgradeArmor: return WornArmorLevel(mage) > 1;
        case CastleTutorialStep::SetFirstHero: return SquadCell(3) == std::optional<std::string>(mage);
        default: return false;
    }
}

bool AlreadyDone(Castle2TutorialStep step) {
    const std::string paladin = "hr_paladin";
    switch (step) {
        case Castle2TutorialStep::OpenUpgradeHint:
        case Castle2TutorialStep::UpgradeHero: return Game::BarracksEnv::Instance().IsUnlockedHero(paladin);
        case Castle2TutorialStep::SetSecondHero: return SquadCell(4) == std::optional<std::string>(paladin);
        default: return false;
    }
}

// Plays the first castle tutorial by its hints until the step is current with its hint up, or to its end.
// No hint may ask for what the stores show done.
void PlayCastleUntil(Player& player, CastleTutorialStep stop) {
    while (CastleStep() != stop && CastleStep() != CastleTutorialStep::Completed) {
        EXPECT_FALSE(AlreadyDone(CastleStep())) << "step " << static_cast<int>(CastleStep()) << " asked again";
        Follow<CastleTutorialStep>(player, CastleStep(), CastleStep, CastleMove(CastleStep()));
    }
    ASSERT_EQ(CastleStep(), stop);
    if (stop != CastleTutorialStep::Completed)
        player.WaitUntil([&] { return HintUp() && player.Shown(CastleMove(stop).target); }, "the hint to stop at");
}

void PlayCastle2Until(Player& player, Castle2TutorialStep stop) {
    while (Castle2Step() != stop && Castle2Step() != Castle2TutorialStep::Completed) {
        EXPECT_FALSE(AlreadyDone(Castle2Step())) << "step " << static_cast<int>(Castle2Step()) << " asked again";
        Follow<Castle2TutorialStep>(player, Castle2Step(), Castle2Step, Castle2Move(Castle2Step()));
    }
    ASSERT_EQ(Castle2Step(), stop);
    if (stop != Castle2TutorialStep::Completed)
        player.WaitUntil([&] { return HintUp() && player.Shown(Castle2Move(stop).target); }, "the hint to stop at");
}

// The second map won, as its first win leaves the stores: the paladin's cards paid, the castle next.
void WinSecondMapInTheStores(Player& player) {
    player.WaitForScene(Game::SceneVariance::Combat);
    Game::CombatEnv::Instance().Clear();
    auto& castle = Game::CastleEnv::Instance();
    castle.TryCompleteMap(1);
    Game::UserEnv::Instance().Resources().Add("hr_paladin", Game::Conf::GetHero("hr_paladin", 1)->Cards);
    castle.SetCombat(false, true);
    Game::SaveManager::Instance().Save(true);
    player.Quit();
}

// What the first tutorial leaves: the mage unlocked, wearing a raised armour, in the fourth squad cell.
void ExpectFirstTutorialKept() {
    EXPECT_EQ(CastleStep(), CastleTutorialStep::Completed);
    EXPECT_TRUE(Game::BarracksEnv::Instance().IsUnlockedHero("hr_mage_forest"));
    EXPECT_EQ(WornArmorLevel("hr_mage_forest"), 2);
    EXPECT_EQ(SquadCell(3), std::optional<std::string>("hr_mage_forest"));
}

void ExpectSecondTutorialKept() {
    EXPECT_EQ(Castle2Step(), Castle2TutorialStep::Completed);
    EXPECT_TRUE(Game::BarracksEnv::Instance().IsUnlockedHero("hr_paladin"));
    EXPECT_EQ(SquadCell(4), std::optional<std::string>("hr_paladin"));
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(JourneyTest, ANewPlayerFinishesBothCastleTutorialsByTheirHints) {
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Play([](Player& player) {
        WinFirstMap(player);
        ASSERT_EQ(Game::CastleEnv::Instance().MaxMapCompletedNumber(), 1);
        PlayCastleUntil(player, CastleTutorialStep::Completed);
        player.WaitForScene(Game::SceneVariance::Combat);
        EXPECT_EQ(Game::CombatEnv::Instance().CurrentMap(), 1);
        ExpectFirstTutorialKept();
        // Only the first tutorial is over: the second waits for the second map.
        EXPECT_EQ(Castle2Step(), Castle2TutorialStep::SelectPaladin);
        WinSecondMapInTheStores(player);
    }));
    ASSERT_TRUE(Play([](Player& player) {
        player.WaitForScene(Game::SceneVariance::Castle);
        PlayCastle2Until(player, Castle2TutorialStep::Completed);
        ExpectSecondTutorialKept();
        player.Quit();
    }));
    ASSERT_TRUE(Play([](Player& player) {
        player.WaitForScene(Game::SceneVariance::Castle);
        ExpectFirstTutorialKept();
        ExpectSecondTutorialKept();
        // No hint is left over the castle.
        player.Advance(1.0);
        EXPECT_FALSE(Overlay().tutorialBlocker->GetGameObject().ActiveInHierarchy());
        EXPECT_TRUE(player.Shown("PlayButton"));
        player.Quit();
    }));
    std::cout << fmt::format("[ journey ] both tutorials straight through: {:.1f} s\n", SecondsSince(start));
}

// A quit at a step, and where the tutorial stands after the next launch's first tap on its hero: the
// steps the save shows done pass by themselves.
template <typename Step>
struct Restart {
    Step quitAt;
    Step resumesAt;
};

constexpr Restart<CastleTutorialStep> CastleRestarts[] = {
    {CastleTutorialStep::SelectMageForest, CastleTutorialStep::OpenUpgradeHint},
    {CastleTutorialStep::OpenUpgradeHint, CastleTutorialStep::OpenUpgradeHint},
    {CastleTutorialStep::UpgradeHero, CastleTutorialStep::OpenUpgradeHint},
    // The mage's cards are spent: its upgrade is done.
    {CastleTutorialStep::EnterArmors, CastleTutorialStep::EnterArmors},
    {CastleTutorialStep::EquipArmor, CastleTutorialStep::EnterArmors},
    // The armour is worn: the storage, where its upgrade button is, opens from the armour slot again.
    {CastleTutorialStep::EnterUpgrade, CastleTutorialStep::EnterArmors},
    {CastleTutorialStep::UpgradeArmor, CastleTutorialStep::EnterArmors},
    // The armour is raised; the way out to the squad is asked for again.
    {CastleTutorialStep::ToLobby, CastleTutorialStep::ToLobby},
    {CastleTutorialStep::SetFirstHero, CastleTutorialStep::ToLobby},
    {CastleTutorialStep::ToBattle, CastleTutorialStep::ToLobby},
    {CastleTutorialStep::ToMap2, CastleTutorialStep::ToLobby},
    {CastleTutorialStep::EnterBattle, CastleTutorialStep::ToLobby},
};

constexpr Restart<Castle2TutorialStep> Castle2Restarts[] = {
    {Castle2TutorialStep::SelectPaladin, Castle2TutorialStep::OpenUpgradeHint},
    {Castle2TutorialStep::OpenUpgradeHint, Castle2TutorialStep::OpenUpgradeHint},
    {Castle2TutorialStep::UpgradeHero, Castle2TutorialStep::OpenUpgradeHint},
    // The paladin is unlocked and its cards spent.
    {Castle2TutorialStep::ToLobby, Castle2TutorialStep::ToLobby},
    {Castle2TutorialStep::SetSecondHero, Castle2TutorialStep::ToLobby},
};

// One launch per row: it plays on from where the last one quit until the row's step is current, quits
// there, and the next launch checks where the tutorial stands after its first step.
TEST_F(JourneyTest, BothCastleTutorialsPlayOnAfterAQuitAtEachOfTheirSteps) {
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Play([](Player& player) {
        WinFirstMap(player);
        ASSERT_EQ(Game::CastleEnv::Instance().MaxMapCompletedNumber(), 1);
        player.Quit();
    }));
    std::optional<CastleTutorialStep> expected;
    for (const auto& row : CastleRestarts) {
        SCOPED_TRACE(fmt::format("first tutorial quit at {}", static_cast<int>(row.quitAt)));
        ASSERT_TRUE(Play([&](Player& player) {
            player.WaitForScene(Game::SceneVariance::Castle);
            // Only completion is kept: every launch starts the tutorial over at its hero.
            ASSERT_EQ(CastleStep(), CastleTutorialStep::SelectMageForest);
            if (expected) {
                Follow<CastleTutorialStep>(player, CastleStep(), CastleStep,
                                           CastleMove(CastleTutorialStep::SelectMageForest));
                player.WaitUntil([] { return HintUp(); }, "the hint after the hero");
                EXPECT_EQ(CastleStep(), *expected);
            }
            PlayCastleUntil(player, row.quitAt);
            player.Quit();
        }));
        expected = row.resumesAt;
    }
    ASSERT_TRUE(Play([&](Player& player) {
        player.WaitForScene(Game::SceneVariance::Castle);
        Follow<CastleTutorialStep>(player, CastleStep(), CastleStep, CastleMove(CastleTutorialStep::SelectMageForest));
        player.WaitUntil([] { return HintUp(); }, "the hint after the hero");
        EXPECT_EQ(CastleStep(), *expected);
        PlayCastleUntil(player, CastleTutorialStep::Completed);
        player.WaitForScene(Game::SceneVariance::Combat);
        ExpectFirstTutorialKept();
        WinSecondMapInTheStores(player);
    }));
    const double first = SecondsSince(start);

    std::optional<Castle2TutorialStep> expected2;
    for (const auto& row : Castle2Restarts) {
        SCOPED_TRACE(fmt::format("second tutorial quit at {}", static_cast<int>(row.quitAt)));
        ASSERT_TRUE(Play([&](Player& player) {
            player.WaitForScene(Game::SceneVariance::Castle);
            ASSERT_EQ(Castle2Step(), Castle2TutorialStep::SelectPaladin);
            if (expected2) {
                Follow<Castle2TutorialStep>(player, Castle2Step(), Castle2Step,
                                            Castle2Move(Castle2TutorialStep::SelectPaladin));
                player.WaitUntil([] { return HintUp(); }, "the hint after the hero");
                EXPECT_EQ(Castle2Step(), *expected2);
            }
            PlayCastle2Until(player, row.quitAt);
            player.Quit();
        }));
        expected2 = row.resumesAt;
    }
    ASSERT_TRUE(Play([&](Player& player) {
        player.WaitForScene(Game::SceneVariance::Castle);
        Follow<Castle2TutorialStep>(player, Castle2Step(), Castle2Step,
                                    Castle2Move(Castle2TutorialStep::SelectPaladin));
        player.WaitUntil([] { return HintUp(); }, "the hint after the hero");
        EXPECT_EQ(Castle2Step(), *expected2);
        PlayCastle2Until(player, Castle2TutorialStep::Completed);
        player.Quit();
    }));
    ASSERT_TRUE(Play([](Player& player) {
        player.WaitForScene(Game::SceneVariance::Castle);
        ExpectFirstTutorialKept();
        ExpectSecondTutorialKept();
        player.Quit();
    }));
    std::cout << fmt::format("[ journey ] restarts: first tutorial {:.1f} s, both {:.1f} s\n", first,
                             SecondsSince(start));
}

}  // namespace
}  // namespace journey
