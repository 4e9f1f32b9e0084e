/*
 * Builds the UI root and holds one builder function per dialog, which the Show methods hand to
 * ShowDialog, some with a mediator and others filling the returned view through Assign.
 * HookCloseStages wires what Close later runs: the first stage takes the view off the shared stack
 * in BaseDialog::List() and detaches its mediator, the second hides and destroys it. OnDialogShow
 * and that first stage both call BaseDialog::OnChanged, which keeps visibility and the background
 * right. The rest converts between world, screen and canvas positions and fits or shakes the
 * scene's camera, which is known only from Start on.
 */
#include "game/ui/CanvasManager.h"

#include "game/admin/AdminOptions.h"
#include "game/admin/ChangeCostDialog.h"
#include "game/admin/DebugHeroDialog.h"
#include "game/admin/DebugOverlay.h"
#include "game/app/SoundManager.h"
#include "game/screens/app/AlertDialog.h"
#include "game/screens/app/InfoDialog.h"
#include "game/screens/app/RateAppDialog.h"
#include "game/screens/app/SettingsDialog.h"
#include "game/screens/barracks/BarracksMediator.h"
#include "game/screens/blessing/BlessingDialog.h"
#include "game/screens/castle/Castle.h"
#include "game/screens/combat/MasteryDialogs.h"
#include "game/screens/combat/RoundDialogs.h"
#include "game/screens/combat/ShopItemsDialog.h"
#include "game/screens/forge/ForgeDialog.h"
#include "game/screens/hub/GetEnergyDialog.h"
#include "game/screens/hub/HubDialog.h"
#include "game/screens/info/UnitInfoDialogs.h"
#include "game/screens/region_map/EnterDungeon.h"
#include "game/screens/region_map/EnterLevel.h"
#include "game/screens/region_map/RegionMap.h"
#include "game/screens/shop/ReturnsDialog.h"
#include "game/screens/shop/ShopMediator.h"
#include "game/state/BlessingEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/DungeonEnv.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/FlyTextPanel.h"
#include "game/ui/Hints.h"
#include "game/ui/Object3D.h"
#include "game/ui/SceneDecoration.h"
#include "game/ui/Theme.h"
#include "game/ui/TutorialPanel.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/PointerHitFilter.h"
#include "platform/render/Camera.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Game {

using platform::Handle;

// The event lives in a function-local static, so it is created on first use and listeners can
// subscribe before any manager exists.
platform::Event<int>& CanvasManager::OnDialogCountChanged() {
    static platform::Event<int> event;
    return event;
}

// Builds the whole UI tree in code and returns the manager that sits on its root. The dialogs
// themselves are not built here: each field gets a function that builds one under a given parent
// when it is called, so a dialog type costs nothing until it is shown. A null parent leaves the
// root where CreateRoot put it.
CanvasManager& CanvasManager::Create(platform::GameObject* parent) {
    Theme::Load();
    auto& root = platform::Canvas::CreateRoot("UI");
    if (parent != nullptr) root.GetGameObject().SetParent(parent);
    auto& dialogs = Theme::Fill("Dialogs", root.GetGameObject());
    auto& bg = Theme::DimLayer("DialogBackground", dialogs.GetGameObject());
    // Starts switched off; BaseDialog::OnChanged turns it on once an open dialog asks for a
    // background.
    bg.GetGameObject().SetActive(false);
    auto& manager = root.GetGameObject().AddComponent<CanvasManager>();
    manager.canvas = Handle<platform::Canvas>(&root);
    manager.canvasRect = Handle<platform::RectTransform>(&root.GetRectTransform());
    manager.dialogRect = Handle<platform::RectTransform>(&dialogs);
    manager.dialogRectBg = Handle<platform::GameObject>(&bg.GetGameObject());
    // The two alert templates differ only in the flag given to Build; GetAlertDialogPrefab picks
    // between them for yes/no alerts.
    manager.alertDialog = [](platform::GameObject& at) -> AlertDialog& { return AlertDialog::Build(at, false); };
    manager.greenNoAlertDialog = [](platform::GameObject& at) -> AlertDialog& { return AlertDialog::Build(at, true); };
    manager.settingsDialog = [](platform::GameObject& at) -> SettingsDialog& { return SettingsDialog::Build(at); };
    manager.heroDialog = [](platform::GameObject& at) -> HeroDialog& { return HeroDialog::Build(at); };
    manager.heroExtraInfoDialog = [](platform::GameObject& at) -> HeroExtraInfoDialog& {
        return HeroExtraInfoDialog::Build(at);
    };
    manager.buffDialog = [](platform::GameObject& at) -> BuffDialog& { return BuffDialog::Build(at); };
    manager.returnsDialog = [](platform::GameObject& at) -> ReturnsDialog& {
        return ReturnsDialog::Build(at, "you_received_title");
    };
    // The same view type as returnsDialog, built with another title key, so both are filled
    // through the same Assign.
    manager.dailyChestPreviewDialog = [](platform::GameObject& at) -> ReturnsDialog& {
        return ReturnsDialog::Build(at, "lb_contains");
    };
    manager.returnsEquipmentDialog = [](platform::GameObject& at) -> ReturnsEquipmentDialog& {
        return ReturnsEquipmentDialog::Build(at);
    };
    manager.shopOpenChestDialog = [](platform::GameObject& at) -> ShopOpenChestDialog& {
        return ShopOpenChestDialog::Build(at);
    };
    manager.shopDialog = [](platform::GameObject& at) -> ShopDialog& { return ShopDialog::Build(at); };
    // The one builder here that also needs data at build time. ShowShopInfoChestDialog binds the
    // chest to get the single-argument form that ShowDialog is given elsewhere.
    manager.shopInfoChestDialog = [](platform::GameObject& at, const VOShopLootBox& chest) -> ShopInfoChestDialog& {
        return ShopInfoChestDialog::Build(at, chest);
    };
    manager.shopInfoPileDialog = [](platform::GameObject& at) -> ShopInfoPileDialog& {
        return ShopInfoPileDialog::Build(at);
    };
    manager.shopInfoOffersDialog = [](platform::GameObject& at) -> ShopInfoOffersDialog& {
        return ShopInfoOffersDialog::Build(at);
    };
    using Result = CombatResultDialog::Template;
    // Makes one builder per kind of combat result. The inner lambda copies the kind, because it is
    // stored in the manager and outlives this call.
    const auto result = [](Result kind) {
        return [kind](platform::GameObject& at) -> CombatResultDialog& { return CombatResultDialog::Build(at, kind); };
    };
    manager.levelVictoryCombatDialog = result(Result::LevelVictory);
    manager.stageVictoryCombatDialog = result(Result::StageVictory);
    manager.fullDefeatCombatDialog = result(Result::FullDefeat);
    manager.attemptDefeatCombatDialog = result(Result::AttemptDefeat);
    manager.resurrectionDialog = [](platform::GameObject& at) -> ResurrectionDialog& {
        return ResurrectionDialog::Build(at);
    };
    manager.selectMasteryDialog = [](platform::GameObject& at) -> SelectMasteryDialog& {
        return SelectMasteryDialog::Build(at);
    };
    manager.shopItemsDialog = [](platform::GameObject& at) -> ShopItemsDialog& { return ShopItemsDialog::Build(at); };
    manager.masteryListDialog = [](platform::GameObject& at) -> MasteryListDialog& {
        return MasteryListDialog::Build(at);
    };
    manager.regionMapDialog = [](platform::GameObject& at) -> RegionMapDialog& { return RegionMapDialog::Build(at); };
    manager.enterLevelDialog = [](platform::GameObject& at) -> EnterLevelDialog& {
        return EnterLevelDialog::Build(at);
    };
    manager.enterDungeonDialog = [](platform::GameObject& at) -> EnterDungeonDialog& {
        return EnterDungeonDialog::Build(at);
    };
    manager.blessingDialog = [](platform::GameObject& at) -> BlessingDialog& { return BlessingDialog::Build(at); };
    manager.getEnergyDialog = [](platform::GameObject& at) -> GetEnergyDialog& { return GetEnergyDialog::Build(at); };
    manager.hubDialog = [](platform::GameObject& at) -> HubDialog& { return HubDialog::Build(at); };
    manager.rateAppDialog = [](platform::GameObject& at) -> RateAppDialog& { return RateAppDialog::Build(at); };
    manager.infoDialog = [](platform::GameObject& at) -> InfoDialog& { return InfoDialog::Build(at); };
    manager.forgeDialog = [](platform::GameObject& at) -> ForgeDialog& { return ForgeDialog::Build(at); };
    manager.barracksDialog = [](platform::GameObject& at) -> BarracksDialog& { return BarracksDialog::Build(at); };
    auto& hints = Theme::Fill("Hints", root.GetGameObject());
    manager.textHintPanel = platform::Handle<Game::TextHintPanel>(&TextHintPanel::Build(hints.GetGameObject()));
    manager.itemInfoHintPanel =
        platform::Handle<Game::ItemInfoHintPanel>(&ItemInfoHintPanel::Build(hints.GetGameObject()));
    manager.equipmentHintPanel =
        platform::Handle<Game::EquipmentHintPanel>(&EquipmentHintPanel::Build(hints.GetGameObject()));
    manager.tutorialPanel = platform::Handle<Game::TutorialPanel>(&TutorialPanel::Build(root.GetGameObject()));
    auto& flyTexts = FlyTextPanel::Build(root.GetGameObject());
    manager.flyTextRect = Handle<platform::RectTransform>(&flyTexts.GetRectTransform());
    manager.flyTextPanel = Handle<FlyTextPanel>(&flyTexts);
    // Set already here, and again in Start, so that a dialog shown between the two finds its
    // background when OnChanged runs.
    BaseDialog::Bg = manager.dialogRectBg;
    // An Object3D that already exists is kept, so building the UI again does not make a second
    // one.
    if (!Object3D::HasInstance()) Object3D::Create();
    manager.changeCostDialog = [](platform::GameObject& at) -> ChangeCostDialog& {
        return ChangeCostDialog::Build(at);
    };
    manager.debugHeroDialog = [](platform::GameObject& at) -> DebugHeroDialog& { return DebugHeroDialog::Build(at); };
    manager.debugOverlay = Handle<platform::GameObject>(&DebugOverlay::Build(root.GetGameObject()).GetGameObject());
    // The finger's follower in the scene, which also reports the player's first touch.
    Blade::Build("Blade");
    return manager;
}

void CanvasManager::OnAwake() {}

// The camera is taken before FitArea, which returns without doing anything while the handle is
// empty. The hint panels, built visible or not, are put away with the immediate flag, and the
// debug overlay stays on only when the player is an admin and the option is set too.
void CanvasManager::Start() {
    _camera = Handle<platform::Camera>(platform::Camera::Main());
    FitArea(uiSettings.CameraFitAreaSize.x, uiSettings.CameraFitAreaSize.y);
    BaseDialog::Bg = dialogRectBg;
    if (auto* hint = textHintPanel.TryGet()) hint->Hide(true);
    if (auto* hint = itemInfoHintPanel.TryGet()) hint->Hide(true);
    if (auto* hint = equipmentHintPanel.TryGet()) hint->Hide(true);
    if (auto* overlay = debugOverlay.TryGet())
        overlay->SetActive(Hollowgate::Hollowgate::IsAdmin() && AdminOptions::DebugOverlay());
}

// For a player who is not an admin the call does nothing and reports nothing, so callers need no
// check of their own.
void CanvasManager::ShowAdminChangeCostDialog() {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    ShowDialog<ChangeCostDialog>(changeCostDialog, std::make_shared<ChangeCostMediator>());
}

void CanvasManager::ShowDebugHeroDialog(Unit& unit) {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    ShowDialog<DebugHeroDialog>(debugHeroDialog, std::make_shared<DebugHeroMediator>(unit));
}

// Sets the camera so that the whole area fits whatever the shape of the screen. The orthographic
// size is half the visible height, so the width is first turned into the height it needs. An area
// 10 wide and 16 high at aspect 0.5 gives 8 by height and 10 / 0.5 * 0.5 = 10 by width; the
// larger, 10, shows 20 units of height and exactly 10 of width. An aspect of zero or less would
// break the division, so then only the height counts.
void CanvasManager::FitArea(float areaWidthX, float areaHeightY) {
    auto* camera = _camera.TryGet();
    if (camera == nullptr) return;
    const float aspect = camera->Aspect();
    const float byWidth = aspect > 0 ? areaWidthX / aspect * 0.5f : 0.0f;
    camera->orthographicSize = std::max(areaHeightY * 0.5f, byWidth);
}

// Goes from world to screen through the scene's camera, then from screen to a local point of the
// rectangle: the given root, or the whole canvas when root is null. The result is therefore
// relative to that rectangle and fits only children placed in its coordinates, with z always zero.
// A missing camera, a missing rectangle or a failed conversion throws, so callers must be ready
// for it.
glm::vec3 CanvasManager::WorldToScreenPosition(const glm::vec3& worldPosition, platform::RectTransform* root) const {
    // The scene's camera is taken when the service starts; a scene that is still waking uses the main one.
    const platform::Camera* camera = _camera ? _camera.TryGet() : platform::Camera::Main();
    const glm::vec2 screen = platform::RectTransformUtility::WorldToScreenPoint(camera, worldPosition);
    platform::RectTransform* rect = root != nullptr ? root : canvasRect.TryGet();
    // The screen point becomes a point of the rectangle through the canvas's own camera: none for an
    // overlay canvas, which lies in screen space itself.
    const platform::Camera* canvasCamera = canvas ? canvas->WorldCamera() : nullptr;
    glm::vec2 local(0.0f);
    if (camera == nullptr || rect == nullptr ||
        !platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, canvasCamera, local))
        throw std::runtime_error("Failed to convert world position to screen position");
    return {local.x, local.y, 0.0f};
}

void CanvasManager::ShowFlyText(const std::string& text, FlyTextType type, const platform::Transform* target,
                                bool randomPos, float punchSize) {
    // The panel is looked up before the position is worked out, so without a panel the call ends
    // quietly and the conversion, which can throw, is not reached. Without a target the text
    // starts at the canvas's local origin.
    auto* panel = flyTextPanel.TryGet();
    if (panel == nullptr) return;
    const glm::vec3 position = target != nullptr ? WorldToScreenPosition(target->Position()) : glm::vec3(0.0f);
    panel->FlyTextAsync(text, type, position, randomPos, punchSize);
}

void CanvasManager::ShowFlyText(const std::string& text, FlyTextType type, glm::vec3 worldPosition, bool randomPos,
                                float punchSize) {
    auto* panel = flyTextPanel.TryGet();
    if (panel == nullptr) return;
    panel->FlyTextAsync(text, type, WorldToScreenPosition(worldPosition), randomPos, punchSize);
}

// The opposite direction, but not an exact inverse of WorldToScreenPosition: the point found lies
// on the plane of the canvas rectangle, not at some depth in the scene. It throws when the canvas
// is gone or the point cannot be projected onto that plane.
glm::vec3 CanvasManager::ScreenToWorldPosition(glm::vec2 screenPosition) const {
    auto* rect = canvasRect.TryGet();
    glm::vec3 world{0.0f};
    const auto* uiCamera = canvas ? canvas->WorldCamera() : nullptr;
    if (rect == nullptr ||
        !platform::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screenPosition, uiCamera, world))
        throw std::runtime_error("Failed to convert screen position to world position");
    return world;
}

namespace {

// Ten random offsets a second, each up to the strength, with no fade; the camera ends where it began.
platform::Task<void> ShakeCamera(platform::Handle<platform::Camera> camera, float duration, float strength) {
    auto* held = camera.TryGet();
    if (held == nullptr) co_return;
    auto& transform = held->GetTransform();
    const glm::vec3 origin = transform.Position();
    const double start = platform::Time::Now();
    auto& random = platform::Random::Global();
    // Starting at zero makes the first pass pick an offset at once, since elapsed is already at or
    // past it.
    float nextStep = 0.0f;
    glm::vec3 from = origin;
    glm::vec3 to = origin;
    while (camera && platform::Time::Now() - start < duration) {
        const auto elapsed = static_cast<float>(platform::Time::Now() - start);
        if (elapsed >= nextStep) {
            // Each step starts from the previous target rather than from the origin, so the camera
            // glides from offset to offset without a jump.
            from = to;
            const float angle = random.Range(0.0f, 6.2831853f);
            // The offset is taken from the origin and not from the current position, so steps do
            // not add up and the camera stays within strength of where it began. The z component
            // is untouched.
            to = origin + glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * random.Range(0.0f, strength);
            nextStep += 0.1f;
        }
        // The share of the current tenth of a second that has passed: at elapsed 0.13 with
        // nextStep 0.2 it is 1 - 0.07 / 0.1 = 0.3. The clamp covers slow frames, because nextStep
        // grows by one step per pass: a jump to elapsed 0.35 while nextStep becomes 0.2 would give
        // 2.5 and throw the camera far past its target.
        const float t = std::clamp(1.0f - (nextStep - elapsed) / 0.1f, 0.0f, 1.0f);
        camera->GetTransform().SetPosition(from + (to - from) * t);
        bool cancelled = false;
        try {
            // Waiting on the camera's own lifetime token ends the shake when the camera goes. The
            // exception is turned into a plain return, and nothing touches the camera after it.
            co_await platform::NextFrame(camera->LifetimeToken());
        } catch (const platform::OperationCanceled&) {
            cancelled = true;
        }
        if (cancelled) co_return;
    }
    // The loop stops somewhere between two offsets, so the exact start position is put back here.
    if (auto* last = camera.TryGet()) last->GetTransform().SetPosition(origin);
}

}  // namespace

// Returns at once while the shake runs on by itself over the following frames. With no camera yet,
// the coroutine ends on its first check.
void CanvasManager::Shake(float duration, float strength) { ShakeCamera(_camera, duration, strength).Forget(); }

namespace {

// Second close stage: plays the hide, then destroys the object. It works through a handle because
// the object can go away while the hide is awaited, for example with its scene; the handle is
// therefore resolved again after the await and not kept as a pointer across it.
platform::Task<void> LateClose(Handle<platform::GameObject> object) {
    co_await DialogAnimatorExtensions::TryHideAsync(object.TryGet());
    if (auto* held = object.TryGet()) platform::Object::Destroy(held);
}

}  // namespace

namespace {

// Lets a button take no touch for a moment after it appears; the tap falls on the panel behind it, which
// swallows it, and the button neither presses nor looks pressed.
class OpeningTapGuard : public platform::UIBehaviour, public platform::IPointerHitFilter {
public:
    // In seconds of unscaled time, so a slowed or paused game does not stretch it. For a button
    // enabled at 10.0, a tap at 10.2 is refused and one at 10.5 is taken.
    static constexpr double Seconds = 0.35;
    bool AcceptsPointerHit(glm::vec2, const platform::Camera*) const override {
        return platform::Time::UnscaledNow() - _shownAt >= Seconds;
    }

protected:
    // The moment is stamped on every enable, so the wait starts afresh when the button is switched
    // off and on again.
    void OnEnable() override { _shownAt = platform::Time::UnscaledNow(); }

private:
    double _shownAt = 0;
};

}  // namespace

// Gives the dialog the handlers for both of its close stages. This has to happen before anyone
// calls Close, which throws while either stage is empty. The close button simply calls Close, so a
// tap and a call from code take the same path.
void CanvasManager::HookCloseStages(BaseDialog& dialog, bool hasMediator) {
    std::uint64_t closeListener = 0;
    if (auto* closeButton = dialog.CloseBt.TryGet()) {
        closeListener = closeButton->Clicked().Add(dialog, [&dialog] { dialog.Close(); });
        if (dialog.IgnoresOpeningTaps && closeButton->GetComponent<OpeningTapGuard>() == nullptr)
            closeButton->GetGameObject().AddComponent<OpeningTapGuard>();
    }
    // The stages hold a handle and not the reference, so a dialog destroyed by other means turns
    // them into no-ops.
    Handle<BaseDialog> handle(&dialog);
    // First stage, and its order matters. IsClosed is set early, so OnChanged and a repeated run
    // both skip this view. The view leaves the stack before OnChanged, which then shows the dialog
    // below. The mediator hears of the removal last, when the stack no longer holds its dialog and
    // it can open another one.
    dialog.OnClose.Add([handle, hasMediator, closeListener] {
        auto* view = handle.TryGet();
        if (view == nullptr || view->IsClosed) return;
        if (auto* closeButton = view->CloseBt.TryGet()) closeButton->Clicked().Remove(closeListener);
        view->IsClosed = true;
        // A closing dialog takes no more presses while it hides: a double tap cannot pay twice.
        auto* group = view->GetComponent<platform::CanvasGroup>();
        if (group == nullptr) group = &view->GetGameObject().AddComponent<platform::CanvasGroup>();
        group->SetInteractable(false);
        // Handles whose dialog is already gone are swept out in the same pass.
        std::erase_if(BaseDialog::List(), [view](const auto& entry) { return entry == view || !entry; });
        // Moved out of the view so that the view drops its mediator now, while this local keeps it
        // alive until its OnRemove below has returned.
        auto mediator = std::move(view->Mediator);
        view->OnRemove();
        BaseDialog::OnChanged();
        if (hasMediator && mediator) mediator->OnRemove();
    });
    // Starts the hide and returns without waiting for it, so Close comes back while the view is
    // still on screen. By then the first stage has already taken it off the stack.
    dialog.OnLateClose.Add([handle] {
        if (auto* view = handle.TryGet()) LateClose(Handle<platform::GameObject>(&view->GetGameObject())).Forget();
    });
}

// Brings a new dialog on screen. One that was closed before it got this far is left alone, so it
// neither plays its show nor counts. Setting the activity to Normal is what makes
// AcceptsPointerHit let touches through. Visibility is re-applied before the show animation, so
// the object is active when that starts.
void CanvasManager::OnDialogShow(BaseDialog& dialog) {
    if (dialog.IsClosed) return;
    dialog.Activity = DialogActivity::Normal;
    BaseDialog::OnChanged();
    DialogAnimatorExtensions::TryShow(&dialog.GetGameObject());
    if (SoundManager::HasInstance() && !dialog.OpenSoundEvent.empty())
        SoundManager::Instance().PlayOneShot(dialog.OpenSoundEvent);
    if (OnDialogCountChanged().HasHandlers()) OnDialogCountChanged().Raise(static_cast<int>(BaseDialog::List().size()));
}

// Closes from the newest down, reading the top afresh on each pass because close handlers may
// change the stack. The loop ends only because the first close stage takes the dialog off the
// list; a Close that left it there would keep the loop running. Handles of dialogs already gone
// have no stage to run and are popped by hand.
void CanvasManager::CloseAllDialogs() {
    auto& list = BaseDialog::List();
    while (!list.empty()) {
        auto* top = list.back().TryGet();
        if (top == nullptr) {
            list.pop_back();
            continue;
        }
        top->Close();
    }
}

// An alert with a single close button. The alert is closed before the callback runs, so a callback
// that opens another dialog finds the alert already off the stack. The handle guards against a
// click that comes after the view is gone; the callback still runs then.
void CanvasManager::ShowAlert(const std::string& header, const std::string& body, std::function<void()> onCloseClick) {
    auto& dialog = ShowDialog<AlertDialog>(alertDialog);
    Handle<AlertDialog> handle(&dialog);
    dialog.Assign(
        header, body,
        [handle, onCloseClick] {
            if (auto* view = handle.TryGet()) view->Close();
            if (onCloseClick) onCloseClick();
        },
        nullptr, nullptr);
}

AlertDialog& CanvasManager::ShowYesNoAlert(const std::string& header, const std::string& body,
                                           std::function<void()> onYesClick, std::function<void()> onNoClick,
                                           bool isGreenNo) {
    auto& dialog = ShowDialog<AlertDialog>(GetAlertDialogPrefab(isGreenNo));
    Handle<AlertDialog> handle(&dialog);
    // Wraps each answer in the same order as ShowAlert: close first, then the callback. An empty
    // callback leaves a button that only closes.
    const auto closeThen = [handle](std::function<void()> callback) {
        return [handle, callback] {
            if (auto* view = handle.TryGet()) view->Close();
            if (callback) callback();
        };
    };
    // Assign takes the single close handler first, then no, then yes, the reverse of this method's
    // own parameters. The close handler is null here, which leaves the two answers.
    dialog.Assign(header, body, nullptr, closeThen(std::move(onNoClick)), closeThen(std::move(onYesClick)));
    return dialog;
}

SettingsDialog& CanvasManager::ShowSettingsDialog() {
    return ShowDialog<SettingsDialog>(settingsDialog, std::make_shared<SettingsMediator>());
}

void CanvasManager::ShowHeroDialog(Unit& unit) {
    ShowDialog<HeroDialog>(heroDialog, std::make_shared<HeroMediator>(unit));
}

void CanvasManager::ShowHeroExtraInfoDialog(const std::string& unitKind) {
    ShowDialog<HeroExtraInfoDialog>(heroExtraInfoDialog, std::make_shared<HeroExtraInfoMediator>(unitKind));
}

void CanvasManager::ShowBuffDialog(Buff& buff) {
    ShowDialog<BuffDialog>(buffDialog, std::make_shared<BuffMediator>(buff));
}

// Has no mediator: the dialog is put up first and filled straight after. The callers below that
// show received rewards pass the texts in; the daily preview uses its own template.
ReturnsDialog& CanvasManager::ShowReturnsDialog(const CostList& rewards, const std::string& overrideTitleText,
                                                const std::string& overrideButtonText) {
    auto& dialog = ShowDialog<ReturnsDialog>(returnsDialog);
    dialog.Assign(&rewards, overrideTitleText, overrideButtonText);
    return dialog;
}

ReturnsEquipmentDialog& CanvasManager::ShowReturnsEquipmentDialog(const std::vector<std::shared_ptr<Equipment>>& items,
                                                                  const std::string& overrideTitleText,
                                                                  const std::string& overrideButtonText) {
    auto& dialog = ShowDialog<ReturnsEquipmentDialog>(returnsEquipmentDialog);
    dialog.Assign(&items, overrideTitleText, overrideButtonText);
    return dialog;
}

// The same dialog and template as above, for callers that hold slot data instead of finished
// equipment; Assign has an overload for each.
ReturnsEquipmentDialog&
CanvasManager::ShowReturnsEquipmentDialog(const std::vector<std::shared_ptr<EquipmentSlotData>>& items,
                                          const std::string& overrideTitleText, const std::string& overrideButtonText) {
    auto& dialog = ShowDialog<ReturnsEquipmentDialog>(returnsEquipmentDialog);
    dialog.Assign(items, overrideTitleText, overrideButtonText);
    return dialog;
}

namespace {

// Looked up on each call rather than stored, so the text follows the language in force when the
// dialog opens.
std::string ReceivedTitle() { return Hollowgate::Lang::Instance().GetString("you_received_title"); }
std::string ReceivedButton() { return Hollowgate::Lang::Instance().GetString("you_received_ok_bt"); }

}  // namespace

ReturnsDialog& CanvasManager::ShowYouReceivedDialog(const CostList& rewards) {
    return ShowReturnsDialog(rewards, ReceivedTitle(), ReceivedButton());
}

ReturnsEquipmentDialog& CanvasManager::ShowYouReceivedDialog(const std::vector<std::shared_ptr<Equipment>>& items) {
    return ShowReturnsEquipmentDialog(items, ReceivedTitle(), ReceivedButton());
}

ReturnsEquipmentDialog&
CanvasManager::ShowYouReceivedDialog(const std::vector<std::shared_ptr<EquipmentSlotData>>& items) {
    return ShowReturnsEquipmentDialog(items, ReceivedTitle(), ReceivedButton());
}

ReturnsDialog& CanvasManager::ShowDailyChestPreviewDialog(const CostList& rewards) {
    auto& dialog = ShowDialog<ReturnsDialog>(dailyChestPreviewDialog);
    const auto& lang = Hollowgate::Lang::Instance();
    dialog.Assign(&rewards, lang.GetString("lb_contains"), lang.GetString("you_received_ok_bt"));
    return dialog;
}

void CanvasManager::ShowShopOpenChestDialog(const VOShopLootBox& chest, const CostList& rewards) {
    // A box that is not opened with a chest's keys (the gold pile, bought for crystals) opens as a common
    // chest: what it gave is already given, and the dialog must show it.
    TRarity rarity = TRarity::Common;
    // Only the lookup's out_of_range means a box without a chest rarity; any other exception still
    // reaches the caller.
    try {
        rarity = ShopOpenChestDialog::GetChestRarity(chest);
    } catch (const std::out_of_range&) {
        rarity = TRarity::Common;
    }
    ShowDialog<ShopOpenChestDialog>(shopOpenChestDialog).Assign(rarity, rewards);
}

ShopDialog& CanvasManager::ShowShopDialog(const std::optional<std::string>& search) {
    return ShowDialog<ShopDialog>(shopDialog, std::make_shared<ShopMediator>(search));
}

ShopInfoChestDialog& CanvasManager::ShowShopInfoChestDialog(const PossibleDropDialogData& data) {
    const auto& chest = *data.LootBoxData.Conf;
    // ShowDialog gets a builder that takes just the parent, so the chest is bound here by
    // reference. Conf is dereferenced above without a check and must be set.
    auto& dialog = ShowDialog<ShopInfoChestDialog>(
        [this, &chest](platform::GameObject& at) -> ShopInfoChestDialog& { return shopInfoChestDialog(at, chest); });
    dialog.Assign(data);
    // While it is open the chest can be opened from here, through the shop.
    if (auto shop = FindMediator<ShopMediator>(); shop && dialog.LootBox() != nullptr) {
        // Needs both an open shop, whose mediator handles the opening, and a card in the dialog.
        // Without either the dialog only informs.
        shop->InitLootBox(*dialog.LootBox());
        const Handle<LootBox> card(dialog.LootBox());
        // The shop that is open when this closes, if any, lets go of the card; the one from the opening
        // may have closed already.
        dialog.OnClose.Add([card] {
            auto* live = card.TryGet();
            if (auto open = FindMediator<ShopMediator>(); open && live != nullptr) open->ClearLootBox(*live);
        });
    }
    return dialog;
}

// The bonus text is used only when both the bonus amount and its interval are positive: 100, 50
// and 0 give the plain text. All three replacements are passed in either case.
ShopInfoPileDialog& CanvasManager::ShowShopInfoPileDialog(int normalCount, int coolCount, int coolOpenCount) {
    auto& dialog = ShowDialog<ShopInfoPileDialog>(shopInfoPileDialog);
    if (auto* label = dialog.DescLabel())
        // A pile without a bonus says nothing of one, rather than "every 0 openings".
        label->SetText(Hollowgate::Lang::Instance().getReplaceString(
            coolCount > 0 && coolOpenCount > 0 ? "sh_lb_gold_coins_desc" : "sh_lb_gold_coins_desc_plain",
            {{"__REWARD__", std::to_string(normalCount)},
             {"__COOL_REWARD__", std::to_string(coolCount)},
             {"__COOL_COUNT__", std::to_string(coolOpenCount)}}));
    return dialog;
}

ShopInfoOffersDialog& CanvasManager::ShowShopInfoOffersDialog(const OfferData& data,
                                                              const std::function<void(Offer&)>& initOffer,
                                                              const std::function<void(Offer&)>& clearOffer) {
    auto& dialog = ShowDialog<ShopInfoOffersDialog>(shopInfoOffersDialog);
    dialog.Assign(data);
    if (auto* card = dialog.Offer()) {
        if (initOffer) initOffer(*card);
        const Handle<Offer> handle(card);
        // Copies clearOffer, because the reference parameter may be long gone when the dialog
        // closes. The card is held by handle and skipped if it has been destroyed. With no card in
        // the dialog neither callback is ever called.
        dialog.OnClose.Add([clearOffer, handle] {
            if (auto* live = handle.TryGet(); live != nullptr && clearOffer) clearOffer(*live);
        });
    }
    return dialog;
}

ReturnsDialog* CanvasManager::FindYouReceivedDialog() { return FindDialog<ReturnsDialog>(0); }

void CanvasManager::ShowLevelVictoryCombatDialog(std::function<void()> callback,
                                                 const std::vector<std::shared_ptr<VOCost>>& rewards) {
    ShowCombatResultDialog(levelVictoryCombatDialog, std::move(callback), &rewards);
}

void CanvasManager::ShowStageVictoryCombatDialog(std::function<void()> callback) {
    ShowCombatResultDialog(stageVictoryCombatDialog, std::move(callback), nullptr);
}

void CanvasManager::ShowFullDefeatCombatDialog(std::function<void()> callback,
                                               const std::vector<std::shared_ptr<VOCost>>& rewards) {
    ShowCombatResultDialog(fullDefeatCombatDialog, std::move(callback), &rewards);
}

void CanvasManager::ShowAttemptDefeatCombatDialog(std::function<void()> callback) {
    ShowCombatResultDialog(attemptDefeatCombatDialog, std::move(callback), nullptr);
}

// Shared by all four combat endings, which differ in template and in whether they have rewards; a
// null list marks an ending without any. The callback joins the first close stage, so it runs as
// soon as the dialog is closed and does not wait for the hide to finish.
void CanvasManager::ShowCombatResultDialog(const DialogTemplate<CombatResultDialog>& prefab,
                                           std::function<void()> callback,
                                           const std::vector<std::shared_ptr<VOCost>>* rewards) {
    auto& dialog = ShowDialog<CombatResultDialog>(prefab);
    dialog.Assign(rewards);
    if (callback) dialog.OnClose.Add(std::move(callback));
}

// The two callbacks take different paths: onResurrection belongs to the mediator, while onClose
// hangs on the first close stage and so runs whichever way the dialog is closed.
ResurrectionDialog& CanvasManager::ShowResurrectionDialog(std::function<void()> onResurrection,
                                                          std::function<void()> onClose) {
    auto& dialog = ShowDialog<ResurrectionDialog>(resurrectionDialog,
                                                  std::make_shared<ResurrectionMediator>(std::move(onResurrection)));
    if (onClose) dialog.OnClose.Add(std::move(onClose));
    return dialog;
}

void CanvasManager::ShowSelectMasteryDialog(int masteryLevel,
                                            const std::vector<std::shared_ptr<VOCombatMastery>>& masteries) {
    ShowDialog<SelectMasteryDialog>(selectMasteryDialog,
                                    std::make_shared<SelectMasteryMediator>(masteryLevel, &masteries));
}

void CanvasManager::ShowShopItemsDialog(ShopItemsDialogData data) {
    ShowDialog<ShopItemsDialog>(shopItemsDialog, std::make_shared<ShopItemsMediator>(std::move(data)));
}

// Gathers what is in effect now from whichever services exist, so it also opens outside a run,
// with null for the masteries and the dungeon and whatever the blessings give.
MasteryListDialog& CanvasManager::ShowMasteryListDialog() {
    auto& dialog = ShowDialog<MasteryListDialog>(masteryListDialog);
    const auto* run = CombatEnv::HasInstance() ? &CombatEnv::Instance() : nullptr;
    const auto* masteries = run != nullptr ? &run->SelectedMasteryItems() : nullptr;
    const VODungeonEffect* dungeon = nullptr;
    if (run != nullptr && run->InDungeon() && DungeonEnv::HasInstance())
        dungeon = DungeonEnv::Instance().Effects().get();
    std::vector<std::shared_ptr<EffectDesc>> blessing;
    if (BlessingEnv::HasInstance()) blessing = BlessingEnv::Instance().GetCombatEffects();
    // The level is one past the masteries already chosen: three chosen give 4, and no run gives 1.
    const int level = static_cast<int>(masteries != nullptr ? masteries->size() : 0) + 1;
    // The blessing list is a local of this method, so its address is good only during the Assign
    // call.
    dialog.Assign(level, masteries, dungeon, &blessing);
    return dialog;
}

RegionMapDialog& CanvasManager::ShowRegionMapDialog(int regionNumber) {
    auto& dialog = ShowDialog<RegionMapDialog>(regionMapDialog, std::make_shared<RegionMapMediator>(regionNumber));
    if (Castle::HasInstance()) Castle::Instance().HideCastleContent();
    return dialog;
}

// The template is just a function, so the check needs a real dialog to run on. It is built
// directly and not through ShowDialog, which keeps it off the stack and without a mediator.
void CanvasManager::CheckWithConf() const {
    if (!regionMapDialog) return;
    // A copy of the template under a hidden holder, gone again at the end of the frame.
    auto& holder = platform::GameObject::Create("RegionMapCheck");
    holder.SetActive(false);
    regionMapDialog(holder).CheckWithConf();
    platform::Object::Destroy(holder);
}

EnterLevelDialog& CanvasManager::ShowEnterLevelDialog(const EnterLevelArgs& args) {
    return ShowDialog<EnterLevelDialog>(enterLevelDialog, std::make_shared<EnterLevelMediator>(args));
}

EnterDungeonDialog& CanvasManager::ShowEnterDungeonDialog() {
    return ShowDialog<EnterDungeonDialog>(enterDungeonDialog, std::make_shared<EnterDungeonMediator>());
}

BlessingDialog& CanvasManager::ShowBlessingDialog() {
    return ShowDialog<BlessingDialog>(blessingDialog, std::make_shared<BlessingMediator>());
}

GetEnergyDialog& CanvasManager::ShowGetEnergyDialog() {
    return ShowDialog<GetEnergyDialog>(getEnergyDialog, std::make_shared<GetEnergyMediator>());
}

GetEnergyDialog& CanvasManager::ShowGetEnergyDialog(const GetEnergyDialogArgs& args) {
    return ShowDialog<GetEnergyDialog>(getEnergyDialog, std::make_shared<GetEnergyMediator>(args));
}

HubDialog& CanvasManager::ShowHubDialog() { return ShowDialog<HubDialog>(hubDialog, std::make_shared<HubMediator>()); }

RateAppDialog& CanvasManager::ShowRateAppDialog(bool updateRateApp) {
    auto& dialog = ShowDialog<RateAppDialog>(rateAppDialog);
    dialog.Assign(updateRateApp);
    return dialog;
}

void CanvasManager::ShowInfoDialog(const std::string& type, bool showBack) {
    ShowDialog<InfoDialog>(infoDialog).Assign(type, showBack);
}

ForgeDialog& CanvasManager::ShowForgeDialog() {
    return ShowDialog<ForgeDialog>(forgeDialog, std::make_shared<ForgeMediator>());
}

// Returns the offset to add to the root's position so that it appears under the marker point of
// the canvas. The marker goes to the screen through the canvas's camera, and from there a ray goes
// into the scene through the scene's camera. Without a camera or a marker the offset is zero and
// the root stays put.
glm::vec3 CanvasManager::AlignRootWithCanvasSceneRoot(const platform::Transform& root) const {
    const auto* camera = _camera ? _camera.TryGet() : platform::Camera::Main();
    const auto* point = sceneRootPoint.TryGet();
    if (camera == nullptr || point == nullptr) return {0.0f, 0.0f, 0.0f};
    const auto* canvasCamera = canvas ? canvas->WorldCamera() : nullptr;
    const glm::vec2 screen = platform::RectTransformUtility::WorldToScreenPoint(canvasCamera, point->Position());
    const platform::Ray ray = camera->ScreenPointToRay(screen);
    const glm::vec3 target = root.Position();
    // Distance along the ray to the point nearest the root; this needs a direction of unit length,
    // and the lower bound keeps the point from falling behind the ray's origin. With origin (0, 0,
    // -10), direction (0, 0, 1) and root (3, 0, 5), t is 15, the point is (0, 0, 5) and the offset
    // is (-3, 0, 0).
    const float t = std::max(0.0f, glm::dot(ray.direction, target - ray.origin));
    return ray.origin + ray.direction * t - target;
}

BarracksDialog& CanvasManager::ShowBarracksDialog(const std::string& heroKind) {
    return ShowDialog<BarracksDialog>(Instance().barracksDialog, std::make_shared<BarracksMediator>(heroKind));
}

// Without a manager the default of a freshly made UISettings is used, so descriptions can be
// coloured before the UI exists.
glm::vec4 CanvasManager::SkillDescValueColor() {
    return HasInstance() ? Instance().UISettings().SkillDescValueColor : Game::UISettings{}.SkillDescValueColor;
}

}  // namespace Game
