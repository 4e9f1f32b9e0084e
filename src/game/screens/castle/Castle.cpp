/*
 * Switches the castle between its modes and keeps the badges in step with the stores. Subscribe
 * ties store events to the Update methods, which read the stores afresh instead of using the
 * event's payload. Init waits for the managers it needs and prepares CastleManager; Play then
 * enters Battle mode and draws the first badges. ChangeCastleMode hides the courtyard and closes
 * the dialogs before it shows the new mode. The two Exit methods set up the combat state before
 * they ask MainManager for the combat scene.
 */
#include "game/screens/castle/Castle.h"

#include "game/app/MainManager.h"
#include "game/app/SoundManager.h"
#include "game/app/TutorialManager.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/References.h"
#include "game/config/RequirementChecker.h"
#include "game/screens/barracks/BarracksDialog.h"
#include "game/screens/castle/CastleManager.h"
#include "game/screens/castle/CastleUI.h"
#include "game/screens/castle/MainBottomMenu.h"
#include "game/screens/forge/ForgeDialog.h"
#include "game/screens/shop/ShopDialog.h"
#include "game/state/BarracksEnv.h"
#include "game/state/BlessingEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/DailyQuestsEnv.h"
#include "game/state/DailyRewardEnv.h"
#include "game/state/DungeonEnv.h"
#include "game/state/ShopEnv.h"
#include "game/state/UserEnv.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Hints.h"
#include "game/ui/Theme.h"
#include "game/ui/TutorialPanel.h"
#include "game/ui/UIButton.h"
#include "game/ui/UITimeTicker.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

#include <typeinfo>

namespace Game {

// Dereferences the handle without a check, so callers need a live HUD; HideCastleContent goes
// through TryGet instead.
Game::CastleUI& Castle::CastleUI() const { return *castleUI; }

void Castle::OnAwake() { Subscribe(); }

// A store that has no instance when the castle awakes is skipped, and nothing subscribes to it
// later.
void Castle::Subscribe() {
    // The stores outlive the scene: every handler is tied to this castle and removed with it.
    if (BarracksEnv::HasInstance()) {
        auto& barracks = BarracksEnv::Instance();
        _subscriptions.push_back(
            barracks.OnBarracksNewIconChange.Subscribe(*this, [this](int) { UpdateMainMenuAlerts(); }));
        _subscriptions.push_back(barracks.FusionNewChanged.Subscribe(*this, [this](bool) { UpdateMainMenuAlerts(); }));
    }
    if (DailyQuestsEnv::HasInstance())
        _subscriptions.push_back(DailyQuestsEnv::Instance().DailyQuestNotificationEvent.Subscribe(
            *this, [this] { UpdateHubNotification(); }));
    if (DailyRewardEnv::HasInstance())
        _subscriptions.push_back(
            DailyRewardEnv::Instance().DailyRewardChanged.Subscribe(*this, [this] { UpdateHubNotification(); }));
    if (DungeonEnv::HasInstance())
        _subscriptions.push_back(
            DungeonEnv::Instance().DungeonRefreshEvent.Subscribe(*this, [this] { UpdateDungeonButton(); }));
    if (UserEnv::HasInstance())
        _subscriptions.push_back(
            UserEnv::Instance().ResourceChanged().Subscribe(*this, [this](const ResourceChangedEventArgs& args) {
                // Only kinds that begin with shard_ refresh the menu badges; a change of another
                // resource leaves them as they are.
                if (args.Kind.starts_with("shard_")) UpdateMainMenuAlerts();
            }));
    if (ShopEnv::HasInstance())
        _subscriptions.push_back(
            ShopEnv::Instance().AdsBonusesUpdated.Subscribe(*this, [this] { UpdateMainMenuAlerts(); }));
    if (BlessingEnv::HasInstance())
        _subscriptions.push_back(
            BlessingEnv::Instance().ActiveMainBonusChanged.Subscribe(*this, [this] { UpdateBlessingsButton(); }));
}

void Castle::ReleaseInstance() {
    // The handlers capture this, so they are dropped before the base class releases the instance.
    _subscriptions.clear();
    Singleton<Castle>::ReleaseInstance();
}

platform::Task<void> Castle::Init(std::shared_ptr<ISceneArgs> sceneArgs) {
    // Looks again each frame until all three exist, so the order in which they awake does not
    // matter.
    while (!CastleManager::HasInstance() || !CanvasManager::HasInstance() || !UITimeTicker::HasInstance())
        co_await platform::NextFrame();
    // Creates the cells and figures that CastleManager::Play lays out, so it has to run before
    // Play.
    CastleManager::Instance().Init();
    // The settings button stays usable under the tutorial's blocker.
    if (auto* panel = CanvasManager::Instance().TutorialPanel())
        if (auto* settings = CastleUI().settingsButton.TryGet()) panel->Init(&settings->GetRectTransform());
    if (SoundManager::HasInstance()) SoundManager::Instance().ChangeBackground(BackgroundMusic::Castle);
}

platform::Task<void> Castle::Play(std::shared_ptr<ISceneArgs> sceneArgs) {
    std::shared_ptr<CastleSceneArgs> args;
    // Null arguments are allowed and open no extra dialog; arguments of another type throw instead
    // of passing for none.
    if (sceneArgs) {
        args = std::dynamic_pointer_cast<CastleSceneArgs>(sceneArgs);
        if (!args) throw std::bad_cast();
    }
    if (auto* root = castleRoot.TryGet()) {
        const glm::vec3 offset = CanvasManager::Instance().AlignRootWithCanvasSceneRoot(*root);
        GetTransform().SetPosition(GetTransform().Position() + offset);
    }
    CastleManager::Instance().Play();
    ChangeCastleMode(Game::CastleSceneVariant::Battle, "");
    UpdateMainMenuAlerts();
    UpdateHubNotification();
    // Both dialogs are opened after ChangeCastleMode, which closes all dialogs and would take them
    // down again.
    if (args && args->ShowRateApp && UserEnv::Instance().CanShowRateApp())
        CanvasManager::Instance().ShowRateAppDialog(true);
    if (args && args->ShowEnterDungeon) CanvasManager::Instance().ShowEnterDungeonDialog();
    // Nothing above awaits, so this co_return is what makes the function a coroutine.
    co_return;
}

// The data goes only to the shop and barracks dialogs. CastleManager::OnClick, for example, passes
// a hero's kind together with Lobby, and the barracks dialog receives it; Battle ignores it.
void Castle::ChangeCastleMode(Game::CastleSceneVariant variant, const std::string& data) {
    _castleSceneVariant = variant;
    // The forge's own button leads back to its base panel while a workshop is open.
    if (variant == Game::CastleSceneVariant::Forge)
        if (auto forge = CanvasManager::FindMediator<ForgeMediator>()) {
            forge->ReopenBase();
            // Returning here skips CloseAllDialogs, which would close the forge as well.
            return;
        }
    // A drag that a mode change interrupts ends as a drop on nothing.
    if (CastleManager::HasInstance()) CastleManager::Instance().CancelDrag();
    // Each mode starts from a hidden courtyard and HUD; only Battle brings them back, through
    // ShowBattle.
    HideCastleContent();
    auto& menu = CastleUI().MainMenu();
    menu.UpdateButtons(variant);
    // Must come before the switch, or the dialog opened there would be closed at once.
    CanvasManager::CloseAllDialogs();
    auto* tutorial = TutorialManager::HasInstance() ? &TutorialManager::Instance() : nullptr;
    switch (variant) {
        case Game::CastleSceneVariant::Forge: menu.UpdateLayer(CanvasManager::Instance().ShowForgeDialog()); return;
        case Game::CastleSceneVariant::Shop: menu.UpdateLayer(CanvasManager::Instance().ShowShopDialog(data)); return;
        case Game::CastleSceneVariant::Library:
            // The library has no screen of its own: its mode shows nothing.
            return;
        case Game::CastleSceneVariant::Lobby:
            if (tutorial != nullptr) {
                tutorial->TryCompleteCastleStep(CastleTutorialStep::SelectMageForest);
                // The second tutorial waits for two completed maps: with 1 the step is not tried,
                // with 2 it is.
                if (CastleEnv::Instance().MaxMapCompletedNumber() >= 2 &&
                    tutorial->Castle2TutorialStep() != Castle2TutorialStep::Completed)
                    tutorial->TryCompleteCastle2Step(Castle2TutorialStep::SelectPaladin);
            }
            menu.UpdateLayer(CanvasManager::Instance().ShowBarracksDialog(data));
            return;
        case Game::CastleSceneVariant::Battle:
            if (tutorial != nullptr) {
                // The next step is shown only when this switch completes ToLobby, so other returns
                // to the courtyard do not advance the tutorial.
                if (tutorial->TryCompleteCastleStep(CastleTutorialStep::ToLobby))
                    tutorial->TryShowCastleStep(CastleTutorialStep::SetFirstHero);
                if (tutorial->TryCompleteCastle2Step(Castle2TutorialStep::ToLobby))
                    tutorial->TryShowCastle2Step(Castle2TutorialStep::SetSecondHero);
            }
            ShowBattle();
            return;
    }
    // Reached only by a value without a case above; by then the mode is stored and the courtyard
    // hidden.
    throw ArgumentOutOfRangeError("variant", "");
}

// Undoes HideCastleContent. The figures are laid out before the content is switched on, and the
// two buttons check their unlock requirements again on each return, besides the refreshes that
// store events bring.
void Castle::ShowBattle() {
    CastleManager::Instance().SyncUnits();
    if (auto* content = castleContent.TryGet()) content->SetActive(true);
    CastleUI().GetGameObject().SetActive(true);
    CastleUI().MainMenu().GetGameObject().SetActive(true);
    UpdateDungeonButton();
    UpdateBlessingsButton();
}

void Castle::HideCastleContent() {
    if (auto* content = castleContent.TryGet()) content->SetActive(false);
    if (auto* hud = castleUI.TryGet()) hud->GetGameObject().SetActive(false);
}

void Castle::ExitCastleToMap(int map) {
    // The combat state is set up before the scene change starts, so the combat scene finds the map
    // already chosen.
    CombatEnv::Instance().InitMap(map);
    CastleEnv::Instance().SetCombat(true, true);
    // The task is not awaited: the method returns while the scene change may still be running.
    MainManager::Instance().ChangeScene(SceneVariance::Combat, nullptr).Forget();
}

void Castle::ExitCastleToDungeon() {
    // The dungeon store is prepared first, then the combat store; the rest follows
    // ExitCastleToMap.
    DungeonEnv::Instance().InitDungeon();
    CombatEnv::Instance().InitDungeon();
    CastleEnv::Instance().SetCombat(true, true);
    MainManager::Instance().ChangeScene(SceneVariance::Combat, nullptr).Forget();
}

// A store without an instance counts as nothing new. Shop and lobby reach the menu as counts and
// the alert map as flags: 3 shop bonuses give a true flag and the number 3. The Battle and Library
// flags are only read back here, not set.
void Castle::UpdateMainMenuAlerts() {
    auto& castle = CastleEnv::Instance();
    const int lobby = BarracksEnv::HasInstance() ? BarracksEnv::Instance().GetBarrackNewCount() : 0;
    const bool forge = (BarracksEnv::HasInstance() && BarracksEnv::Instance().FusionNew) ||
                       (UserEnv::HasInstance() && ForgeMediator::HasForgeNew());
    const int shop = ShopEnv::HasInstance() ? ShopEnv::Instance().GetAdsBonusesCount() : 0;
    castle.SetMenuAlert(Game::CastleSceneVariant::Shop, shop > 0);
    castle.SetMenuAlert(Game::CastleSceneVariant::Lobby, lobby > 0);
    castle.SetMenuAlert(Game::CastleSceneVariant::Forge, forge);
    const auto& alerts = castle.MenuAlerts();
    // A mode without an entry in the map counts as having no alert.
    auto flag = [&alerts](Game::CastleSceneVariant variant) {
        const auto it = alerts.find(variant);
        return it != alerts.end() && it->second;
    };
    CastleUI().MainMenu().AssignAlerts(shop, lobby, flag(Game::CastleSceneVariant::Battle),
                                       flag(Game::CastleSceneVariant::Library), flag(Game::CastleSceneVariant::Forge));
}

// One reason is enough to light the mark: a daily bonus, a quest notification, or unclaimed quest
// rewards for either value of the argument. Without both stores the mark goes off.
void Castle::UpdateHubNotification() {
    bool show = DailyRewardEnv::HasInstance() && DailyRewardEnv::Instance().DailyBonusAvailable();
    if (DailyQuestsEnv::HasInstance()) {
        const auto& quests = DailyQuestsEnv::Instance();
        show = show || quests.HubNotification() || quests.DailyQuestHasUnclaimedRewards(false) ||
               quests.DailyQuestHasUnclaimedRewards(true);
    }
    if (auto* mark = CastleUI().hubNotification.TryGet()) mark->SetActive(show);
}

void Castle::UpdateDungeonButton() {
    auto& hud = CastleUI();
    const bool unlocked = RequirementChecker::CheckRequirement(References::DUNGEON_REQ.get());
    // Button and hint are opposites: while the dungeon is locked the button does not react and the
    // hint trigger is enabled.
    if (auto* button = hud.dungeonButton.TryGet()) button->SetInteractable(unlocked);
    if (auto* hint = hud.dungeonHintTrigger.TryGet()) hint->SetEnabled(!unlocked);
    bool tries = false;
    bool reward = false;
    // Both values stay false while the dungeon is locked, so the marks go off too.
    if (unlocked && DungeonEnv::HasInstance()) {
        tries = DungeonEnv::Instance().GetNotificationTries();
        reward = DungeonEnv::Instance().GetNotificationReward();
    }
    if (auto* mark = hud.dungeonActive.TryGet()) mark->SetActive(tries);
    // A waiting reward without tries lights this mark alone; tries light both.
    if (auto* mark = hud.dungeonNotification.TryGet()) mark->SetActive(tries || reward);
}

void Castle::UpdateBlessingsButton() {
    auto& hud = CastleUI();
    const bool unlocked = RequirementChecker::CheckRequirement(References::BLESSING_LOCK_REQUIREMENT.get());
    // A locked blessing button is hidden altogether, unlike the dungeon button, which stays in
    // view.
    if (auto* button = hud.blessingsButton.TryGet()) button->GetGameObject().SetActive(unlocked);
    const bool active = BlessingEnv::HasInstance() && BlessingEnv::Instance().HasActiveMainBonus();
    // The mark calls for a choice: it shows while blessings are unlocked and no main bonus is
    // active, which includes having no blessing store.
    if (auto* mark = hud.blessingsNotification.TryGet()) mark->SetActive(unlocked && !active);
}

}  // namespace Game
