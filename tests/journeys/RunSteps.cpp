#include "journeys/RunSteps.h"

#include "game/app/Loader.h"
#include "game/app/MainManager.h"
#include "game/app/TutorialManager.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/BuffData.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitData.h"
#include "game/combat/units/UnitManager.h"
#include "game/state/CombatEnv.h"
#include "game/ui/BaseDialog.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <sstream>
#include <vector>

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

void PlayCombatTutorial(Player& player) {
    using Game::CombatTutorialStep;
    auto step = [] { return Game::TutorialManager::Instance().CombatCurrentStep(); };
    player.WaitForScene(Game::SceneVariance::Combat);

    // First fight: pull a knight, put it on the board, fight.
    player.TapWhenShown("PullHeroButton");
    EXPECT_EQ(step(), CombatTutorialStep::DragHero);
    player.Drag("cell:3,1", "cell:3,4");
    EXPECT_EQ(step(), CombatTutorialStep::StartCombat);
    FightRound(player);
    ContinueAfterRound(player);
    ASSERT_TRUE(ReadyForRound());
    EXPECT_EQ(Game::CombatEnv::Instance().CurrentLevel(), 1);

    // Second fight: equip the item that dropped, pull a second knight and merge it onto the first.
    EXPECT_EQ(step(), CombatTutorialStep::EquipBuff);
    player.WaitUntil([] { return ItemLiesOn({3, 1}); }, "the dropped item on the bench");
    player.Advance(2.0);  // the item is on its cell from the start of its flight there; let it land
    player.Drag("cell:3,1", "cell:3,4");
    EXPECT_EQ(step(), CombatTutorialStep::PullSecondHero);
    player.TapWhenShown("PullHeroButton");
    player.Drag("cell:3,1", "cell:3,4");
    EXPECT_EQ(step(), CombatTutorialStep::StartSecondCombat);
    FightRound(player);
    EXPECT_EQ(step(), CombatTutorialStep::Completed);
    ContinueAfterRound(player);
}

void WinFirstMap(Player& player) {
    PlayCombatTutorial(player);
    while (player.Shown("PullHeroButton") && Game::CombatEnv::Instance().Coins() >= 3) {
        player.Tap("PullHeroButton");
        player.Advance(0.5);
    }
    player.TapWhenShown("MergeHeroesButton");
    FightRound(player);
    ContinueAfterRound(player);
    player.WaitForScene(Game::SceneVariance::Castle);
}

std::string BoardAsSeen() {
    std::vector<std::string> seen;
    for (const auto& [index, handle] : Game::UnitManager::Instance().Objects()) {
        auto* object = handle.TryGet();
        if (object == nullptr) continue;
        std::ostringstream out;
        if (auto* unit = dynamic_cast<Game::Unit*>(object)) out << unit->Data()->Kind() << "*" << unit->Data()->Stars();
        else if (auto* item = dynamic_cast<Game::Buff*>(object))
            out << "item" << static_cast<int>(item->Data()->GetBuffType()) << "/"
                << static_cast<int>(item->Data()->GetBuffRarity());
        out << "@" << object->Position().x << "," << object->Position().y;
        seen.push_back(out.str());
    }
    std::sort(seen.begin(), seen.end());
    std::string text;
    for (const auto& entry : seen) text += entry + " ";
    return text;
}

}  // namespace journey
