/*
 * Forwards the round and tutorial steps to the playtest functions of the same names, passing on
 * the player's driver where one is needed. The first map's win chains those steps with taps of its
 * own, while the set-up and the board's summary touch no screen and go straight to the game's
 * shared instances.
 */
#include "journeys/RunSteps.h"

#include "CampaignSteps.h"

#include "game/app/TutorialManager.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/BuffData.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitData.h"
#include "game/combat/units/UnitManager.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/SaveManager.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace journey {

bool ReadyForRound() { return playtest::ReadyForRound(); }

bool ItemLiesOn(Game::CellPosition cell) { return playtest::ItemLiesOn(cell); }

void FightRound(Player& player, double seconds) { playtest::FightRound(player.Driver(), seconds); }

void ContinueAfterRound(Player& player, double seconds) { playtest::ContinueAfterRound(player.Driver(), seconds); }

void PlayCombatTutorial(Player& player) { playtest::PlayCombatTutorial(player.Driver()); }

void WinFirstMap(Player& player) {
    PlayCombatTutorial(player);
    // Coins are read anew before each pull, so this ends with fewer than three left or once the
    // button is no longer shown.
    while (player.Shown("PullHeroButton") && Game::CombatEnv::Instance().Coins() >= 3) {
        player.Tap("PullHeroButton");
        player.Advance(0.5);
    }
    player.TapWhenShown("MergeHeroesButton");
    FightRound(player);
    ContinueAfterRound(player);
    player.WaitForScene(Game::SceneVariance::Castle);
}

void SetUpPastTheTutorialsWithTheFirstMapWon() {
    Game::TutorialManager::Instance().SetSteps(Game::CombatTutorialStep::Completed, Game::CastleTutorialStep::Completed,
                                               Game::Castle2TutorialStep::Completed);
    auto& castle = Game::CastleEnv::Instance();
    castle.TryCompleteMap(0);
    castle.SetCombat(false, true);
    // Saving comes last so that the steps, the won map and the cleared combat state are all in
    // place when it runs.
    Game::SaveManager::Instance().Save(true);
}

std::string BoardAsSeen() {
    std::vector<std::string> seen;
    for (const auto& [index, handle] : Game::UnitManager::Instance().Objects()) {
        auto* object = handle.TryGet();
        // A handle whose object is gone adds no entry.
        if (object == nullptr) continue;
        std::ostringstream out;
        // A two-star unit of kind K at 1,2 reads "K*2@1,2"; an object that is neither unit nor
        // item leaves just its position.
        if (auto* unit = dynamic_cast<Game::Unit*>(object)) out << unit->Data()->Kind() << "*" << unit->Data()->Stars();
        else if (auto* item = dynamic_cast<Game::Buff*>(object))
            out << "item" << static_cast<int>(item->Data()->GetBuffType()) << "/"
                << static_cast<int>(item->Data()->GetBuffRarity());
        out << "@" << object->Position().x << "," << object->Position().y;
        seen.push_back(out.str());
    }
    // Sorting makes the text independent of the manager's order, so equal boards compare equal as
    // strings.
    std::sort(seen.begin(), seen.end());
    std::string text;
    for (const auto& entry : seen) text += entry + " ";
    return text;
}

}  // namespace journey
