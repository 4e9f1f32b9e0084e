/*
 * Plays the stretches of the game that long plays share by sending touches to the driver and
 * reading the game's singletons between frames. WaitUntil carries the scene and round waits: each
 * hands it a condition, and one that stays false ends in a PlaytestError. PlayCombatTutorial
 * chains the other steps in a fixed order of scene, pull, drag, FightRound and ContinueAfterRound,
 * and checks the tutorial's own step along the way. The castle tutorials are lookup tables
 * instead, which turn a step into a HintMove for DoHintMove to carry out.
 */
#include "CampaignSteps.h"

#include "game/app/Loader.h"
#include "game/app/MainManager.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/UnitManager.h"
#include "game/state/CombatEnv.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/TutorialPanel.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

#include <stdexcept>

namespace playtest {

// The condition is asked before each frame, so one that already holds costs no game time. Seconds
// turn into frames at 60 a second: the default 30 s allows 1800 frames.
void WaitUntil(Driver& driver, const std::function<bool()>& condition, const std::string& description, double seconds) {
    const int frames = static_cast<int>(seconds * 60.0);
    for (int frame = 0; frame < frames; ++frame) {
        if (condition()) return;
        driver.RunFrames(1);
    }
    // The last frame may have fulfilled the condition after the loop's final look at it, so it is
    // asked once more before giving up.
    if (!condition()) throw PlaytestError(fmt::format("waited {:.0f} s for {}", seconds, description));
}

void WaitForScene(Driver& driver, Game::SceneVariance scene, double seconds) {
    WaitUntil(
        driver,
        [scene] {
            // This runs on every frame of the wait, including those with no main manager yet, so
            // HasInstance has to come before Instance.
            return !Game::Loader::HasInstance() && Game::MainManager::HasInstance() &&
                   Game::MainManager::Instance().CurrentScene() == scene;
        },
        fmt::format("the {} scene", scene == Game::SceneVariance::Castle ? "castle" : "combat"), seconds);
}

void TapWhenShown(Driver& driver, const std::string& target, double seconds) {
    driver.Wait(target, seconds);
    driver.Tap(target);
}

bool Shown(const Driver& driver, const std::string& target) { return driver.Locate(target, nullptr).has_value(); }

bool InCombatScene() {
    return Game::MainManager::HasInstance() &&
           Game::MainManager::Instance().CurrentScene() == Game::SceneVariance::Combat && Game::Combat::HasInstance();
}

// InCombatScene must stay first: it covers Combat::HasInstance, which the call to Combat::Instance
// relies on.
bool ReadyForRound() {
    return InCombatScene() && !Game::Loader::HasInstance() && Game::Combat::Instance().IsPlacementMode() &&
           !Game::CombatManager::Instance().IsPlaying() && Game::BaseDialog::List().empty();
}

bool ItemLiesOn(Game::CellPosition cell) {
    if (!Game::UnitManager::HasInstance()) return false;
    // An item that holds the cell's position while its object is inactive does not count as lying
    // there.
    for (const Game::Buff* item : Game::UnitManager::Instance().GetBuffs())
        if (item->Position() == cell && item->GetGameObject().ActiveInHierarchy()) return true;
    return false;
}

std::string TopDialog() {
    if (Game::BaseDialog::List().empty()) return {};
    // The list's last entry is the top one. Its handle can come back null, and the result is then
    // empty, just as with no dialog open.
    const auto* top = Game::BaseDialog::List().back().TryGet();
    return top != nullptr ? top->GetGameObject().Name() : std::string();
}

void FightRound(Driver& driver, double seconds) {
    TapWhenShown(driver, "PlayButton");
    // Leaving the combat scene ends the wait too. It is tested first so that the combat manager is
    // not asked once the scene has gone.
    WaitUntil(
        driver, [] { return !InCombatScene() || !Game::CombatManager::Instance().IsPlaying(); }, "the round to end",
        seconds);
}

void ContinueAfterRound(Driver& driver, double seconds) {
    const int frames = static_cast<int>(seconds * 60.0);
    for (int frame = 0; frame < frames; ++frame) {
        if (!InCombatScene() || ReadyForRound()) return;
        // The order is the priority, and at most one answer is tapped before a frame runs, so the
        // next look sees what that tap changed.
        for (const char* answer : {"ContinueButton", "MasteryCard0", "CloseButton"}) {
            // The shop's close button reads "Continue"; the resurrection offer's reads "Give up".
            if (Game::BaseDialog::List().empty()) break;
            // Matched by part of the name. The offer stays open for the caller, so a normal return
            // does not prove that the board is ready.
            if (TopDialog().find("Resurrection") != std::string::npos) return;
            if (Shown(driver, answer)) {
                driver.Tap(answer);
                break;
            }
        }
        driver.RunFrames(1);
    }
    // The names of the dialogs still open go into the error, since one of them is the likely
    // reason that the board stayed blocked.
    std::string open;
    for (const auto& dialog : Game::BaseDialog::List())
        if (const auto* shown = dialog.TryGet()) open += " " + shown->GetGameObject().Name();
    throw PlaytestError("the board never came back for the next round; open dialogs:" +
                        (open.empty() ? std::string(" none") : open));
}

void PlayCombatTutorial(Driver& driver) {
    using Game::CombatTutorialStep;
    // Compares the tutorial's step with the one the last move should have led to, so a failure
    // names the move after which the two parted.
    auto expect = [](CombatTutorialStep step, const char* when) {
        const auto now = Game::TutorialManager::Instance().CombatCurrentStep();
        if (now != step)
            throw PlaytestError(fmt::format("the combat tutorial stands at step {} {}, not at {}",
                                            static_cast<int>(now), when, static_cast<int>(step)));
    };
    WaitForScene(driver, Game::SceneVariance::Combat);

    // First fight: pull a knight, put it on the board, fight.
    TapWhenShown(driver, "PullHeroButton");
    expect(CombatTutorialStep::DragHero, "after the first pull");
    // A pulled knight arrives on cell 3,1 and the dropped item lands there as well, so all three
    // drags start from that cell.
    driver.Drag("cell:3,1", "cell:3,4");
    expect(CombatTutorialStep::StartCombat, "with the knight placed");
    FightRound(driver);
    ContinueAfterRound(driver);
    // Levels count from 0, so 1 is the second level. ContinueAfterRound also returns when the
    // scene was left or a resurrection is offered, hence the check for the board.
    if (!ReadyForRound() || Game::CombatEnv::Instance().CurrentLevel() != 1)
        throw PlaytestError("the first tutorial fight did not lead to the second level's board");

    // Second fight: equip the item that dropped, pull a second knight and merge it onto the first.
    expect(CombatTutorialStep::EquipBuff, "on the second level");
    WaitUntil(driver, [] { return ItemLiesOn({3, 1}); }, "the dropped item on the bench");
    driver.Advance(2.0);  // the item is on its cell from the start of its flight there; let it land
    driver.Drag("cell:3,1", "cell:3,4");
    expect(CombatTutorialStep::PullSecondHero, "with the item equipped");
    TapWhenShown(driver, "PullHeroButton");
    // The second knight goes onto the very cell where the first one stands, which is what merges
    // them.
    driver.Drag("cell:3,1", "cell:3,4");
    expect(CombatTutorialStep::StartSecondCombat, "with the knights merged");
    FightRound(driver);
    // Checked before the dialogs are answered: the step has to be complete as soon as the round is
    // over.
    expect(CombatTutorialStep::Completed, "after the second fight");
    ContinueAfterRound(driver);
}

// The fields are the target, the drop place and the control held back. An empty drop place means a
// tap, so ToBattle taps PlayButton, while SetFirstHero drags the hero onto squad:3. Completed has
// no move and ends in the throw, so callers must stop before it.
HintMove CastleHintMove(Game::CastleTutorialStep step) {
    using Game::CastleTutorialStep;
    switch (step) {
        case CastleTutorialStep::SelectMageForest: return {"hero:hr_mage_forest", "", "PlayButton"};
        case CastleTutorialStep::OpenUpgradeHint: return {"HeroCard", "", "NextHeroButton"};
        case CastleTutorialStep::UpgradeHero: return {"HeroUpgradeButton", "", "ShopButton"};
        case CastleTutorialStep::EnterArmors: return {"ArmorSlot", "", "WeaponSlot"};
        case CastleTutorialStep::EquipArmor: return {"EquipButton", "", "StorageCloseButton"};
        case CastleTutorialStep::EnterUpgrade: return {"StorageUpgradeButton", "", "UnequipButton"};
        case CastleTutorialStep::UpgradeArmor: return {"UpgradeButton", "", "UpgradeCloseButton"};
        case CastleTutorialStep::ToLobby: return {"BattleButton", "", "ShopButton"};
        case CastleTutorialStep::SetFirstHero: return {"hero:hr_mage_forest", "squad:3", "PlayButton"};
        case CastleTutorialStep::ToBattle: return {"PlayButton", "", "ShopButton"};
        case CastleTutorialStep::ToMap2: return {"LevelPoint2", "", "LevelPoint1"};
        case CastleTutorialStep::EnterBattle: return {"EnterButton", "", "CloseButton"};
        case CastleTutorialStep::Completed: break;
    }
    throw std::logic_error("no move for a finished tutorial");
}

// Works as CastleHintMove does, for the second tutorial's steps. Its hero goes to squad:4, which
// leaves squad:3 from the first tutorial alone.
HintMove Castle2HintMove(Game::Castle2TutorialStep step) {
    using Game::Castle2TutorialStep;
    switch (step) {
        case Castle2TutorialStep::SelectPaladin: return {"hero:hr_paladin", "", "PlayButton"};
        case Castle2TutorialStep::OpenUpgradeHint: return {"HeroCard", "", "NextHeroButton"};
        case Castle2TutorialStep::UpgradeHero: return {"HeroUpgradeButton", "", "ShopButton"};
        case Castle2TutorialStep::ToLobby: return {"BattleButton", "", "ShopButton"};
        case Castle2TutorialStep::SetSecondHero: return {"hero:hr_paladin", "squad:4", "PlayButton"};
        case Castle2TutorialStep::Completed: break;
    }
    throw std::logic_error("no move for a finished tutorial");
}

bool TutorialHintUp() {
    if (!Game::CanvasManager::HasInstance() || Game::CanvasManager::Instance().TutorialPanel() == nullptr) return false;
    auto& overlay = *Game::CanvasManager::Instance().TutorialPanel();
    const auto* blocker = overlay.tutorialBlocker.TryGet();
    // The panel can exist with no hint showing, so the blocker must be active and the target it
    // lets touches through to must still be alive.
    return blocker != nullptr && blocker->IsActiveAndEnabled() && overlay.RaycastTarget.IsAlive();
}

void DoHintMove(Driver& driver, const HintMove& move) {
    if (move.dropOn.empty()) driver.Tap(move.target);
    else
        driver.Drag(move.target, move.dropOn);
}

}  // namespace playtest
