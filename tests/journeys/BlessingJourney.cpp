// The blessing by finger: a player picks the defence blessing, takes it for free, and meets it in the next
// run as more health on every hero it pulls, before and after the game restarts in the middle of that run.

#include "journeys/CastleSteps.h"
#include "journeys/JourneyFixture.h"
#include "journeys/RunSteps.h"

#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitData.h"
#include "game/combat/units/UnitManager.h"
#include "game/state/BlessingEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"

#include <fmt/format.h>

#include <string>

namespace journey {
namespace {

// Each of the player's figures on the board as its health against the health it was made with.
std::string PlayerHealth() {
    std::string seen;
    for (const auto& [index, handle] : Game::UnitManager::Instance().Objects()) {
        auto* unit = dynamic_cast<Game::Unit*>(handle.TryGet());
        if (unit == nullptr || unit->Team() != Game::UnitTeam::TeamPlayer) continue;
        seen += fmt::format("{} {}/{} ", unit->Data()->Kind(), unit->Balance().MaxHealth(), unit->Data()->Health());
    }
    return seen;
}

// Whether every figure of the player's carries the blessing's tenth more health.
bool Blessed() {
    int figures = 0;
    for (const auto& [index, handle] : Game::UnitManager::Instance().Objects()) {
        auto* unit = dynamic_cast<Game::Unit*>(handle.TryGet());
        if (unit == nullptr || unit->Team() != Game::UnitTeam::TeamPlayer) continue;
        ++figures;
        const int base = unit->Data()->Health();
        if (unit->Balance().MaxHealth() != base + base / 10) return false;
    }
    return figures > 0;
}

TEST_F(JourneyTest, AFreeBlessingIsMetInTheNextRunAndStaysWithItAcrossARestart) {
    // Three maps behind: the blessing is open.
    ASSERT_TRUE(Play([](Player& player) { StartPastTheTutorials(player, 3); }));

    ASSERT_TRUE(Play([](Player& player) {
        WaitForCastle(player);
        player.TapWhenShown("BlessingsButton");
        player.TapWhenShown("MainBonusDefence");
        player.Tap("FreeBonusActivationButton");
        const auto& blessing = Game::BlessingEnv::Instance();
        EXPECT_EQ(blessing.ActiveMainBonusKind().value_or(""), "ad_defence");
        EXPECT_EQ(blessing.ActivationsCounter(), 1);
        player.Advance(0.5);
        EXPECT_FALSE(player.Shown("FreeBonusActivationButton")) << "an active blessing offers nothing more";
        player.Tap("CloseButton");

        player.TapWhenShown("PlayButton");
        player.TapWhenShown("LevelPoint4");
        player.TapWhenShown("EnterButton");
        player.WaitForScene(Game::SceneVariance::Combat);
        player.TapWhenShown("PullHeroButton");
        player.Advance(1.0);
        EXPECT_TRUE(Blessed()) << PlayerHealth();
        player.Quit();
    }));

    ASSERT_TRUE(Play([](Player& player) {
        player.WaitForScene(Game::SceneVariance::Combat);
        player.Wait("PlayButton");
        EXPECT_TRUE(Game::CastleEnv::Instance().InCombat());
        EXPECT_EQ(Game::CombatEnv::Instance().CurrentMap(), 3);
        EXPECT_EQ(Game::BlessingEnv::Instance().ActiveMainBonusKind().value_or(""), "ad_defence");
        EXPECT_EQ(Game::BlessingEnv::Instance().ActivationsCounter(), 1);
        EXPECT_TRUE(Blessed()) << PlayerHealth();
        player.Quit();
    }));
}

}  // namespace
}  // namespace journey
