#pragma once
// The dialog service of a scene: it owns the UI canvas with its dialog container and shared dim
// background, opens every dialog through one generic operation that links the view with its mediator,
// offers one show operation per dialog with that dialog's arguments, finds open dialogs and mediators,
// and closes them all when the scene changes.

#include "game/app/Singleton.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/UIHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Task.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {
class Camera;
class Canvas;
class RectTransform;
class Transform;
}  // namespace platform

namespace Game {

class AlertDialog;
class BarracksDialog;
class Buff;
class Equipment;
class ReturnsDialog;
class ReturnsEquipmentDialog;
class ShopOpenChestDialog;
class ShopDialog;
class ShopInfoChestDialog;
class ShopInfoOffersDialog;
class ShopInfoPileDialog;
class Offer;
struct OfferData;
struct PossibleDropDialogData;
class VOCost;
class VOShopLootBox;
struct EquipmentSlotData;
class BuffDialog;
class HeroDialog;
class HeroExtraInfoDialog;
class Unit;
class CombatResultDialog;
class MasteryListDialog;
class ResurrectionDialog;
class SelectMasteryDialog;
class SettingsDialog;
class ShopItemsDialog;
class VOCombatMastery;
class VOCost;
struct ShopItemsDialogData;
class EnterDungeonDialog;
class EnterLevelDialog;
class RegionMapDialog;
class SettingsDialog;
struct EnterLevelArgs;
class BlessingDialog;
class GetEnergyDialog;
class HubDialog;
class InfoDialog;
class RateAppDialog;
struct GetEnergyDialogArgs;
class TextHintPanel;
class ItemInfoHintPanel;
class EquipmentHintPanel;
class FlyTextPanel;
enum class FlyTextType;
class TutorialPanel;
class ForgeDialog;
class ChangeCostDialog;
class DebugHeroDialog;

// How a dialog is made: builds the view's tree under the dialog container and returns the view.
template <typename T>
using DialogTemplate = std::function<T&(platform::GameObject& parent)>;

class CanvasManager : public Singleton<CanvasManager> {
public:
    UISettings uiSettings;
    platform::Handle<platform::Canvas> canvas;
    platform::Handle<platform::RectTransform> canvasRect;
    platform::Handle<platform::RectTransform> dialogRect;
    platform::Handle<platform::GameObject> dialogRectBg;
    platform::Handle<TextHintPanel> textHintPanel;
    platform::Handle<ItemInfoHintPanel> itemInfoHintPanel;
    platform::Handle<EquipmentHintPanel> equipmentHintPanel;
    // The tutorial's overlay, above every dialog.
    platform::Handle<Game::TutorialPanel> tutorialPanel;
    // The canvas point where the 3D scene's root should appear.
    platform::Handle<platform::RectTransform> sceneRootPoint;
    // The layer of the rising numbers and notes, over the dialogs.
    platform::Handle<platform::RectTransform> flyTextRect;
    platform::Handle<Game::FlyTextPanel> flyTextPanel;

    DialogTemplate<AlertDialog> alertDialog;
    DialogTemplate<AlertDialog> greenNoAlertDialog;
    DialogTemplate<SettingsDialog> settingsDialog;
    DialogTemplate<HeroDialog> heroDialog;
    DialogTemplate<HeroExtraInfoDialog> heroExtraInfoDialog;
    DialogTemplate<BuffDialog> buffDialog;
    DialogTemplate<ReturnsDialog> returnsDialog;
    DialogTemplate<ReturnsDialog> dailyChestPreviewDialog;
    DialogTemplate<ReturnsEquipmentDialog> returnsEquipmentDialog;
    DialogTemplate<ShopOpenChestDialog> shopOpenChestDialog;
    DialogTemplate<ShopDialog> shopDialog;
    std::function<ShopInfoChestDialog&(platform::GameObject& parent, const VOShopLootBox& chest)> shopInfoChestDialog;
    DialogTemplate<ShopInfoPileDialog> shopInfoPileDialog;
    DialogTemplate<ShopInfoOffersDialog> shopInfoOffersDialog;
    DialogTemplate<CombatResultDialog> levelVictoryCombatDialog;
    DialogTemplate<CombatResultDialog> stageVictoryCombatDialog;
    DialogTemplate<CombatResultDialog> fullDefeatCombatDialog;
    DialogTemplate<CombatResultDialog> attemptDefeatCombatDialog;
    DialogTemplate<ResurrectionDialog> resurrectionDialog;
    DialogTemplate<SelectMasteryDialog> selectMasteryDialog;
    DialogTemplate<ShopItemsDialog> shopItemsDialog;
    DialogTemplate<MasteryListDialog> masteryListDialog;
    DialogTemplate<RegionMapDialog> regionMapDialog;
    DialogTemplate<EnterLevelDialog> enterLevelDialog;
    DialogTemplate<EnterDungeonDialog> enterDungeonDialog;
    DialogTemplate<BlessingDialog> blessingDialog;
    DialogTemplate<GetEnergyDialog> getEnergyDialog;
    DialogTemplate<HubDialog> hubDialog;
    DialogTemplate<RateAppDialog> rateAppDialog;
    DialogTemplate<InfoDialog> infoDialog;
    DialogTemplate<ForgeDialog> forgeDialog;
    DialogTemplate<ChangeCostDialog> changeCostDialog;
    DialogTemplate<DebugHeroDialog> debugHeroDialog;
    // The administrator's performance overlay, shown while its admin option is on.
    platform::Handle<platform::GameObject> debugOverlay;
    DialogTemplate<BarracksDialog> barracksDialog;

    static platform::Event<int>& OnDialogCountChanged();

    const UISettings& UISettings() const { return uiSettings; }
    // The colour of the numbers in skill and effect descriptions: the canvas's own, or the default one
    // before a canvas is up.
    static glm::vec4 SkillDescValueColor();
    TextHintPanel* TextHintPanel() const { return textHintPanel.TryGet(); }
    ItemInfoHintPanel* ItemInfoHintPanel() const { return itemInfoHintPanel.TryGet(); }
    EquipmentHintPanel* EquipmentHintPanel() const { return equipmentHintPanel.TryGet(); }
    Game::TutorialPanel* TutorialPanel() const { return tutorialPanel.TryGet(); }
    platform::Camera* Camera() const { return _camera.TryGet(); }

    // Builds a scene's canvas: the dialog container with its background, and this service on the root,
    // with the templates of the game's dialogs.
    static CanvasManager& Create(platform::GameObject* parent = nullptr);

    template <typename T>
    static T& ShowDialog(const DialogTemplate<T>& prefab, std::shared_ptr<DialogMediator<T>> mediator = nullptr);
    static void OnDialogShow(BaseDialog& dialog);
    static void CloseAllDialogs();

    template <typename T>
    static T* FindDialog(unsigned id) {
        T* found = nullptr;
        for (const auto& handle : BaseDialog::List())
            if (auto* dialog = dynamic_cast<T*>(handle.TryGet()); dialog != nullptr && dialog->Id == id) {
                if (found != nullptr) throw std::logic_error("FindDialog: more than one open dialog matches");
                found = dialog;
            }
        return found;
    }
    template <typename T>
    static std::shared_ptr<T> FindMediator() {
        for (const auto& handle : BaseDialog::List())
            if (auto* dialog = handle.TryGet())
                if (auto typed = std::dynamic_pointer_cast<T>(dialog->Mediator)) return typed;
        return nullptr;
    }
    template <typename T>
    static bool ReShowMediator() {
        auto mediator = FindMediator<T>();
        return mediator ? mediator->OnReShow() : false;
    }

    const DialogTemplate<AlertDialog>& GetAlertDialogPrefab(bool isGreenNo) const {
        return isGreenNo ? greenNoAlertDialog : alertDialog;
    }
    void FitArea(float areaWidthX, float areaHeightY);
    // A world point as a point of a canvas rectangle (the whole canvas without one), and a screen point
    // as the world point on the canvas's plane.
    glm::vec3 WorldToScreenPosition(const glm::vec3& worldPosition, platform::RectTransform* root = nullptr) const;
    glm::vec3 ScreenToWorldPosition(glm::vec2 screenPosition) const;
    // A rising text over the target's place on screen (the middle of the screen without a target); it
    // starts at once and goes its own way.
    void ShowFlyText(const std::string& text, FlyTextType type, const platform::Transform* target, bool randomPos,
                     float punchSize);
    void ShowFlyText(const std::string& text, FlyTextType type, glm::vec3 worldPosition, bool randomPos,
                     float punchSize);
    // Shakes the camera for a while and puts it back where it was.
    void Shake(float duration, float strength);

    // The game's message box; its button closes it and then runs the action.
    void ShowAlert(const std::string& header, const std::string& body, std::function<void()> onCloseClick = {});
    AlertDialog& ShowYesNoAlert(const std::string& header, const std::string& body, std::function<void()> onYesClick,
                                std::function<void()> onNoClick, bool isGreenNo);
    SettingsDialog& ShowSettingsDialog();
    // The run's info dialogs of a unit, its story and model, and an item lying on the board.
    void ShowHeroDialog(Unit& unit);
    void ShowHeroExtraInfoDialog(const std::string& unitKind);
    void ShowBuffDialog(Buff& buff);
    // What the player received, and what was given back first.
    ReturnsDialog& ShowReturnsDialog(const std::vector<std::shared_ptr<VOCost>>& rewards,
                                     const std::string& overrideTitleText, const std::string& overrideButtonText);
    ReturnsEquipmentDialog& ShowReturnsEquipmentDialog(const std::vector<std::shared_ptr<Equipment>>& items,
                                                       const std::string& overrideTitleText,
                                                       const std::string& overrideButtonText);
    ReturnsEquipmentDialog& ShowReturnsEquipmentDialog(const std::vector<std::shared_ptr<EquipmentSlotData>>& items,
                                                       const std::string& overrideTitleText,
                                                       const std::string& overrideButtonText);
    ReturnsDialog& ShowYouReceivedDialog(const std::vector<std::shared_ptr<VOCost>>& rewards);
    ReturnsEquipmentDialog& ShowYouReceivedDialog(const std::vector<std::shared_ptr<Equipment>>& items);
    ReturnsEquipmentDialog& ShowYouReceivedDialog(const std::vector<std::shared_ptr<EquipmentSlotData>>& items);
    ReturnsDialog& ShowDailyChestPreviewDialog(const std::vector<std::shared_ptr<VOCost>>& rewards);
    void ShowShopOpenChestDialog(const VOShopLootBox& chest, const std::vector<std::shared_ptr<VOCost>>& rewards);
    static ReturnsDialog* FindYouReceivedDialog();
    // The castle's shop, scrolled to the section the search text names; and its info dialogs, whose cards
    // buy and open through the open shop.
    ShopDialog& ShowShopDialog(const std::optional<std::string>& search);
    ShopInfoChestDialog& ShowShopInfoChestDialog(const PossibleDropDialogData& data);
    ShopInfoPileDialog& ShowShopInfoPileDialog(int normalCount, int coolCount, int coolOpenCount);
    ShopInfoOffersDialog& ShowShopInfoOffersDialog(const OfferData& data, const std::function<void(Offer&)>& initOffer,
                                                   const std::function<void(Offer&)>& clearOffer);

    // The run's dialogs.
    void ShowLevelVictoryCombatDialog(std::function<void()> callback,
                                      const std::vector<std::shared_ptr<VOCost>>& rewards);
    void ShowStageVictoryCombatDialog(std::function<void()> callback);
    void ShowFullDefeatCombatDialog(std::function<void()> callback,
                                    const std::vector<std::shared_ptr<VOCost>>& rewards);
    void ShowAttemptDefeatCombatDialog(std::function<void()> callback);
    void ShowCombatResultDialog(const DialogTemplate<CombatResultDialog>& prefab, std::function<void()> callback,
                                const std::vector<std::shared_ptr<VOCost>>* rewards);
    ResurrectionDialog& ShowResurrectionDialog(std::function<void()> onResurrection, std::function<void()> onClose);
    void ShowSelectMasteryDialog(int masteryLevel, const std::vector<std::shared_ptr<VOCombatMastery>>& masteries);
    void ShowShopItemsDialog(ShopItemsDialogData data);
    MasteryListDialog& ShowMasteryListDialog();
    // The campaign map of a region; it hides the castle's courtyard while it is open.
    RegionMapDialog& ShowRegionMapDialog(int regionNumber);
    EnterLevelDialog& ShowEnterLevelDialog(const EnterLevelArgs& args);
    EnterDungeonDialog& ShowEnterDungeonDialog();
    // The castle's blessing for the next run.
    BlessingDialog& ShowBlessingDialog();
    // Energy at once: a refill for crystals or a few points for an advert.
    GetEnergyDialog& ShowGetEnergyDialog();
    GetEnergyDialog& ShowGetEnergyDialog(const GetEnergyDialogArgs& args);
    // The daily activities: quests, the login calendar and the weekly quests.
    HubDialog& ShowHubDialog();
    // The request for a rating; with updateRateApp the answer is stored.
    RateAppDialog& ShowRateAppDialog(bool updateRateApp);
    // The help page of a topic, with a back button in place of the close button when asked.
    void ShowInfoDialog(const std::string& type, bool showBack);
    void ShowCardInfoDialog(bool showBack) { ShowInfoDialog("card", showBack); }
    void ShowForgeInfoDialog(bool showBack) { ShowInfoDialog("forge", showBack); }
    void ShowStatsInfoDialog(bool showBack) { ShowInfoDialog("stats", showBack); }
    // The castle's forge, on its base panel.
    ForgeDialog& ShowForgeDialog();
    // Administrators' tools; nothing opens for anyone else.
    void ShowAdminChangeCostDialog();
    void ShowDebugHeroDialog(Unit& unit);
    // The castle's hero screen on the hero of that kind; without one, on the first hero of its order.
    BarracksDialog& ShowBarracksDialog(const std::string& heroKind);

    // How far the root must move to stand on the line of sight through the canvas's scene-root point.
    glm::vec3 AlignRootWithCanvasSceneRoot(const platform::Transform& root) const;

    void Init() {}
    void Dispose() {}
    // Lets the region-map template check its regions against the level table; a mismatch is reported.
    void CheckWithConf() const;

protected:
    void OnAwake() override;
    void Start() override;

private:
    static void HookCloseStages(BaseDialog& dialog, bool hasMediator);
    platform::Handle<platform::Camera> _camera;
};

template <typename T>
T& CanvasManager::ShowDialog(const DialogTemplate<T>& prefab, std::shared_ptr<DialogMediator<T>> mediator) {
    auto& manager = Instance();
    if (!prefab) throw std::logic_error("ShowDialog: the dialog has no template");
    T& dialog = prefab(manager.dialogRect->GetGameObject());
    BaseDialog::List().emplace_back(&dialog);
    if (mediator) {
        dialog.Mediator = mediator;
        try {
            mediator->InitWith(dialog);
        } catch (...) {
            // A dialog that failed to start must not stay on the stack, where nothing could close it. It
            // leaves as a closed one does, so its mediator can undo what it had wired before failing.
            std::erase_if(BaseDialog::List(), [&dialog](const auto& handle) { return handle == &dialog; });
            dialog.Mediator.reset();
            dialog.IsClosed = true;
            dialog.OnRemove();
            BaseDialog::OnChanged();
            try {
                mediator->OnRemove();
            } catch (const std::exception& e) {
                platform::Log::Error("ShowDialog: a mediator failed to let go of its dialog: {}", e.what());
            }
            platform::Object::Destroy(dialog.GetGameObject());
            throw;
        }
    }
    HookCloseStages(dialog, mediator != nullptr);
    OnDialogShow(dialog);
    if (mediator) mediator->OnShow();
    return dialog;
}

}  // namespace Game
