#include "journeys/RunSteps.h"

#include "game/app/Loader.h"
#include "game/app/MainManager.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/UnitManager.h"
#include "game/ui/BaseDialog.h"
#include "platform/scene/GameObject.h"

namespace journey {

namespace {

bool InCombatScene() {
    return Game::MainManager::HasInstance() &&
           Game::MainManager::Instance().CurrentScene() == Game::SceneVariance::Combat && Game::Combat::HasInstance();
}

}  // namespace

bool ReadyForRound() {
    return InCombatScene() && !Game::Loader::HasInstance() && Game::Combat::Instance().IsPlacementMode() &&
           !Game::CombatManager::Instance().IsPlaying() && Game::BaseDialog::List().empty();
}

bool ItemLiesOn(Game::CellPosition cell) {
    if (!Game::UnitManager::HasInstance()) return false;
    for (const Game::Buff* item : Game::UnitManager::Instance().GetBuffs())
        if (item->Position() == cell && item->GetGameObject().ActiveInHierarchy()) return true;
    return false;
}

void FightRound(Player& player, double seconds) {
    player.TapWhenShown("PlayButton");
    player.WaitUntil([] { return !InCombatScene() || !Game::CombatManager::Instance().IsPlaying(); },
                     "the round to end", seconds);
}

void ContinueAfterRound(Player& player, double seconds) {
    const int frames = static_cast<int>(seconds * 60.0);
    for (int frame = 0; frame < frames; ++frame) {
        if (!InCombatScene() || ReadyForRound()) return;
        for (const char* answer : {"ContinueButton", "MasteryCard0", "CloseButton"}) {
            // The shop's close button reads "Continue"; the resurrection offer's reads "Give up" and is
            // only ever pressed on purpose.
            if (Game::BaseDialog::List().empty()) break;
            const std::string top = Game::BaseDialog::List().back().TryGet() != nullptr
                                        ? Game::BaseDialog::List().back()->GetGameObject().Name()
                                        : std::string();
            if (top.find("Resurrection") != std::string::npos) return;
            if (player.Shown(answer)) {
                player.Tap(answer);
                break;
            }
        }
        player.Driver().RunFrames(1);
    }
    std::string open;
    for (const auto& dialog : Game::BaseDialog::List())
        if (const auto* shown = dialog.TryGet()) open += " " + shown->GetGameObject().Name();
    throw playtest::PlaytestError("the board never came back for the next round; open dialogs:" +
                                  (open.empty() ? std::string(" none") : open));
}

}  // namespace journey
