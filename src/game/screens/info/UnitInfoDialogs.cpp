/*
 * Builds and drives three dialogs about combat subjects: a unit with its equipped items, a unit
 * kind's story beside a turnable model, and one item on its own. A dialog lays out its widgets in
 * Build and fills them in Assign, while its mediator holds the subject, calls Assign from OnShow
 * and lets go in OnRemove. In the unit and item dialogs presses come back through VarianceHandler
 * as a number with optional data; the story dialog listens to its two close buttons directly. The
 * subject is held by handle or by kind name, and the handles are tested before use because a unit
 * or item may be gone by then.
 */
#include "game/screens/info/UnitInfoDialogs.h"

#include "game/app/StatisticsManager.h"
#include "game/combat/effects/AbstractEffect.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/Unit.h"
#include "game/config/CombatRecords.h"
#include "game/state/CombatEnv.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/LangHelper.h"
#include "game/ui/Object3D.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

glm::vec4 ValueColor() { return CanvasManager::SkillDescValueColor(); }

// A dialog page: the dim layer behind, a scrolling column of panels in the safe area, and a close button
// in the upper corner.
struct Page {
    // Plain pointers into the freshly built tree, meant for use during building; the callers wrap
    // in a Handle whatever the dialog keeps.
    platform::RectTransform* root;
    GameObject* column;
    UIButton* close;
};

// The nesting is root, then View as the clipped viewport, then Content as the scrolled column.
// Callers add their dialog component to the root and their panels to the column; the close button
// hangs on the root, so it doesn't scroll away with the panels.
Page BuildPage(const std::string& name, GameObject& parent) {
    auto& root = Theme::Fill(name, parent);
    root.GetGameObject().AddComponent<DialogAnimator>();
    auto& view = Theme::Fill("View", root.GetGameObject());
    view.SetOffsetMin({Theme::Gap, Theme::Inset * 2});
    view.SetOffsetMax({-Theme::Gap, -Theme::Inset * 3});
    auto& viewport = view.GetGameObject().AddComponent<platform::Picture>();
    viewport.SetColor({1, 1, 1, 0});
    view.GetGameObject().AddComponent<platform::RectMask>();
    auto& content = Theme::Rect("Content", view.GetGameObject());
    // Anchored along the top edge with the pivot there too, so the column keeps the view's width
    // and grows downwards. Its height isn't set here: the fitter below takes it from the panels'
    // preferred heights, which gives the scroll its range.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    Theme::Column(content.GetGameObject(), Theme::Gap);
    content.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = view.GetGameObject().AddComponent<platform::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&view);
    scroll.SetHorizontal(false);
    auto& close = Theme::IconButton("CloseButton", root.GetGameObject(), ButtonKind::Danger, "✕", 108);
    auto& closeRect = close.GetRectTransform();
    closeRect.SetAnchors({1, 1}, {1, 1});
    closeRect.SetPivot({1, 1});
    closeRect.SetAnchoredPosition({-Theme::Gap, -Theme::Gap});
    // The button keeps the corner position set above instead of being placed by a layout.
    // IconButton has to supply the LayoutElement, as the result is used without a test.
    close.GetGameObject().GetComponent<platform::LayoutElement>()->SetIgnoreLayout(true);
    return {&root, &content.GetGameObject(), &close};
}

// How far a model has been turned about the vertical axis, in degrees from 0 up to 360: the heading of its
// front seen from above, so that a whole turn reads as such and not folded into a quarter either way.
float TurnAboutY(const platform::Transform& model) {
    // Turns the forward axis by the model's rotation and measures where it points in the
    // horizontal plane. A quarter turn gives a front of (1, 0, 0), so atan2(1, 0) is 90 degrees;
    // three quarters give (-1, 0, 0), which atan2 reports as -90 and the next step lifts to 270.
    const glm::vec3 front = model.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    float degrees = glm::degrees(std::atan2(front.x, front.z));
    if (degrees < 0.0f) degrees += 360.0f;
    // A hair below a whole turn would otherwise print as "360.0".
    return degrees >= 359.95f ? 0.0f : degrees;
}

// A missing effect becomes an empty string, so the debug dump can list an item that has no base
// effect.
std::string EffectText(const EffectPtr& effect) { return effect ? effect->GetEffectString() : std::string(); }

// Shared by both item views, which differ in the efficacy they pass. It is a percentage applied to
// the base effect's value; the item itself must not be null.
std::shared_ptr<ItemInfoPanelData> ItemData(const std::shared_ptr<IBuffData>& item, int efficacy) {
    auto data = std::make_shared<ItemInfoPanelData>();
    data->ItemSlot = ItemSlot::CreateData(*item);
    data->BuffData = item;
    // Without a base effect the description and value fields keep their defaults.
    if (const auto& base = item->BaseEffect()) {
        data->BaseEffectConf = base->EffectData();
        // The shown number comes from the first mechanic alone, or is 0 when the effect has none.
        // The scaled result is rounded up: a value of 7 at an efficacy of 150 is 10.5 and shows as
        // 11, and at 100 it stays 7.
        const float value = base->EffectMechanics().empty() ? 0.0f : base->EffectMechanics().front().second;
        data->BaseEffectMechanicValue =
            platform::Numbers::Format(std::ceil(value * static_cast<float>(efficacy) / 100.0f));
    }
    // Effects that are null or lack a description are left out. The list is handed over even when
    // empty, so BonusEffects is not null after this call.
    auto bonus = std::make_shared<std::vector<std::shared_ptr<const EffectDesc>>>();
    for (const auto& effect : item->Effects())
        if (effect && effect->Desc()) bonus->push_back(effect->Desc());
    data->BonusEffects = bonus;
    return data;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------

HeroDialog& HeroDialog::Build(GameObject& parent) {
    const Page page = BuildPage("HeroDialog", parent);
    auto& dialog = page.root->GetGameObject().AddComponent<HeroDialog>();
    dialog.ShowBackground = true;
    dialog.CloseBt = Handle<platform::Button>(page.close);
    auto& panel = UnitInfoPanel::Build(*page.column);
    auto& items = Theme::Rect("Items", *page.column);
    Theme::Column(items.GetGameObject(), Theme::Step);
    auto& unequip = Theme::Button("UnequipAllButton", *page.column, ButtonKind::Main, "lb_unequip_all");
    // The variance is the number by which HeroMediator::OnVariance tells this button from the
    // others.
    unequip.SetVariance(UnequipAllButtonVariance);
    auto& debug = Theme::Button("ShowDebugButton", *page.column, ButtonKind::Advert, "");
    if (auto* label = debug.Label()) label->SetText("Debug");
    dialog.m_UnitInfoPanel = Handle<UnitInfoPanel>(&panel);
    dialog.m_ItemsContainer = Handle<GameObject>(&items.GetGameObject());
    dialog.unequipAllButton = Handle<UIButton>(&unequip);
    dialog.m_ShowDebugButton = Handle<UIButton>(&debug);
    // Called by hand and last, because Awake reaches the panel and the debug button through the
    // handles set just above.
    dialog.Awake();
    return dialog;
}

// Tags the buttons that Build left without a variance; with their handles still empty, those steps
// would be skipped silently.
void HeroDialog::Awake() {
    BaseDialog::Awake();
    if (auto* panel = m_UnitInfoPanel.TryGet())
        if (auto* button = panel->ExtraInfoButton()) button->SetVariance(ExtraInfoButtonVariance);
    if (auto* button = m_ShowDebugButton.TryGet()) {
        button->SetVariance(ShowDebugButtonVariance);
        // Hidden from players who aren't admins; the button stays in the tree, so its handle
        // remains valid for them too.
        button->GetGameObject().SetActive(Hollowgate::Hollowgate::IsAdmin());
    }
}

// Items come off during placement only, and only from the player's own units. The per-item delete
// button and the unequip-all button both depend on this test.
bool HeroDialog::CanUnequip(const Unit& unit) { return unit.IsPlacementMode() && unit.Team() == UnitTeam::TeamPlayer; }

// Asks in addition for at least one equipped item, so the button goes away once the last one is
// removed and the dialog is assigned again.
bool HeroDialog::CanUnequipAll(const Unit& unit) {
    return CanUnequip(unit) && unit.Data() != nullptr && !unit.Data()->Buffs().empty();
}

// Scales the base value by the unit's own buff efficacy, so the same item may show a different
// number here than in BuffDialog, which uses 100.
std::shared_ptr<ItemInfoPanelData> HeroDialog::CreateData(const std::shared_ptr<IBuffData>& item, const Unit& unit) {
    auto data = ItemData(item, unit.Balance().BuffEfficacy());
    data->ShowDeleteButton = CanUnequip(unit);
    return data;
}

// May be called repeatedly on an open dialog: the mediator does so after items are removed, to
// bring the list and buttons up to date. A null unit is reported and leaves the current content as
// it is.
void HeroDialog::Assign(Unit* unit) {
    if (unit == nullptr) {
        Hollowgate::Hollowgate::ReportError("HeroDialog", "Assign: null unit arg");
        return;
    }
    _unit = Handle<Unit>(unit);
    if (auto* panel = m_UnitInfoPanel.TryGet())
        panel->Assign(std::make_shared<UnitInfoPanelData>(UnitInfoPanelData{Handle<Unit>(unit)}));
    // Null entries are skipped, and a unit without data yields an empty list, which hides the
    // container below.
    std::vector<std::shared_ptr<ItemInfoPanelData>> items;
    if (unit->Data() != nullptr)
        for (const auto& item : unit->Data()->Buffs())
            if (item) items.push_back(CreateData(item, *unit));
    if (auto* container = m_ItemsContainer.TryGet()) {
        container->SetActive(!items.empty());
        ItemPoolUtils::RefreshItemPool<ItemInfoPanel, std::shared_ptr<ItemInfoPanelData>>(
            _items, items, [](GameObject& at) -> ItemInfoPanel& { return ItemInfoPanel::Build(at); }, *container,
            [](ItemInfoPanel& view, const std::shared_ptr<ItemInfoPanelData>& data) { view.Assign(data); },
            [](ItemInfoPanel& view) {
                // The event carries a handle to the panel rather than the item, so the mediator
                // reads the item the panel holds at the moment of the press. The payload must stay
                // exactly a Handle<ItemInfoPanel>: the receiver's any_cast gives null for another
                // type, and the press would then remove nothing.
                view.DeleteButtonClicked().Add(view, [](ItemInfoPanel& panel) {
                    UIButton::EmitVariance(panel.GetTransform(), UnequipButtonVariance,
                                           std::any(Handle<ItemInfoPanel>(&panel)));
                });
            });
    }
    if (auto* button = unequipAllButton.TryGet()) button->GetGameObject().SetActive(CanUnequipAll(*unit));
}

HeroMediator::HeroMediator(Unit& unit) : _unit(&unit) {}

// The handle alone isn't enough: a unit that still exists may have lost its game object or be
// dead, and in both cases the dialog should close.
bool HeroMediator::IsAlive() const {
    const auto* unit = _unit.TryGet();
    return unit != nullptr && unit->HasGameObject() && !unit->IsDead();
}

// The handler captures this mediator by plain pointer, which is why OnRemove has to clear it.
void HeroMediator::OnInit(HeroDialog& dialog) {
    dialog.VarianceHandler = [this](unsigned variance, const std::any& data) { OnVariance(variance, data); };
}

void HeroMediator::OnShow() { TryAssignOrClose(); }

void HeroMediator::OnRemove() {
    // Cut the link before the mediator goes, or a late press would call into it through the
    // captured pointer.
    if (auto* dialog = Dialog.TryGet()) dialog->VarianceHandler = nullptr;
    _unit.Reset();
}

// Serves both the first fill and the refresh after a removal. A removal may change whether the
// unit qualifies, so the life test is repeated each time.
void HeroMediator::TryAssignOrClose() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr || dialog->IsClosed) return;
    if (IsAlive()) dialog->Assign(_unit.TryGet());
    else
        dialog->Close();
}

// The unit may have died since the dialog was filled, so it is tested again before a press acts on
// it; a press for a dead unit just closes the dialog.
void HeroMediator::OnVariance(unsigned variance, const std::any& data) {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr || dialog->IsClosed) return;
    if (!IsAlive()) {
        dialog->Close();
        return;
    }
    auto& unit = *_unit.TryGet();
    switch (variance) {
        case HeroDialog::UnequipAllButtonVariance:
            // No list means all items, whereas the single-item case below passes a list of one.
            // Without a combat manager nothing is removed, and the dialog is merely refreshed.
            if (CombatManager::HasInstance()) CombatManager::Instance().RemoveBuffs(unit, std::nullopt, true);
            TryAssignOrClose();
            return;
        case HeroDialog::UnequipButtonVariance: {
            // The panel pressed names the one item to take off.
            const auto* panel = std::any_cast<Handle<ItemInfoPanel>>(&data);
            const auto* view = panel != nullptr ? panel->TryGet() : nullptr;
            if (view != nullptr && view->Data && view->Data->BuffData && CombatManager::HasInstance())
                CombatManager::Instance().RemoveBuffs(
                    unit, std::vector<std::shared_ptr<IBuffData>>{view->Data->BuffData}, true);
            TryAssignOrClose();
            return;
        }
        case HeroDialog::ExtraInfoButtonVariance:
            // Passes on just the kind, so the story dialog doesn't depend on this unit staying
            // alive.
            if (unit.Data() != nullptr) CanvasManager::Instance().ShowHeroExtraInfoDialog(unit.Data()->Kind());
            return;
        case HeroDialog::ShowDebugButtonVariance: CanvasManager::Instance().ShowDebugHeroDialog(unit); return;
        // A number not named above closes the dialog, so a new button that should leave it open
        // needs a case of its own.
        default: dialog->Close(); return;
    }
}

// ---------------------------------------------------------------------------------------------------

UIButton* HeroExtraInfoDialog::CloseButton() const { return m_CloseButton.TryGet(); }

HeroExtraInfoDialog& HeroExtraInfoDialog::Build(GameObject& parent) {
    auto& root = Theme::Fill("HeroExtraInfoDialog", parent);
    root.GetGameObject().AddComponent<DialogAnimator>();
    auto& dialog = root.GetGameObject().AddComponent<HeroExtraInfoDialog>();
    dialog.ShowBackground = true;
    dialog.ShowNextSibling = true;
    // A tap beside the panel closes it, as the close button does.
    auto& bg = Theme::Fill("Bg", root.GetGameObject());
    // Invisible at alpha 0, yet needed as the target graphic of the background button.
    auto& bgImage = bg.GetGameObject().AddComponent<platform::Picture>();
    bgImage.SetColor({1, 1, 1, 0});
    auto& bgButton = bg.GetGameObject().AddComponent<platform::Button>();
    bgButton.SetTargetGraphic(&bgImage);

    auto& panel = Theme::DialogPanel(root.GetGameObject(), 984);
    auto& title = Theme::Title("Title", panel.GetGameObject(), "");
    // The unit's model stands on a stage of its own; dragging across it turns the model.
    auto& stage = Theme::Panel("Stage", panel.GetGameObject(), PanelKind::Well);
    Theme::Size(stage.GetGameObject(), 0, 600);
    auto& imageRect = Theme::Fill("Object3DImage", stage.GetGameObject(), 8);
    auto& image = imageRect.GetGameObject().AddComponent<platform::Picture>();
    image.SetColor(glm::vec4(1.0f));
    // Has no target yet: the mediator points it at the stage's model in OnShow and resets it in
    // OnRemove.
    auto& rotate = imageRect.GetGameObject().AddComponent<UI3DDragRotateY>();
    auto& desc = Theme::Label("Description", panel.GetGameObject(), "", TextRole::Value);
    // With auto-sizing off the text keeps the body size, and the fitter below adapts the label's
    // height to it instead. The story text is set up the same way.
    desc.SetAutoSize(false);
    desc.SetFontSize(Theme::BodySize);
    desc.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& well = Theme::Panel("StoryWell", panel.GetGameObject(), PanelKind::Well);
    Theme::Column(well.GetGameObject(), Theme::Step, {Theme::Inset, Theme::Inset, Theme::Gap, Theme::Gap});
    Theme::Label("StoryTitle", well.GetGameObject(), "lb_unit_story", TextRole::Heading,
                 platform::Alignment::MiddleLeft);
    auto& story = Theme::Label("Story", well.GetGameObject(), "", TextRole::Body, platform::Alignment::UpperLeft);
    story.SetAutoSize(false);
    story.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& close = Theme::Button("CloseButton", panel.GetGameObject(), ButtonKind::Main, "lb_ok");

    dialog.m_Bg = Handle<GameObject>(&bg.GetGameObject());
    dialog.m_BgCloseButton = Handle<platform::Button>(&bgButton);
    dialog.m_CloseButton = Handle<UIButton>(&close);
    dialog.m_TitleText = Handle<UIText>(&title);
    dialog.m_DescText = Handle<UIText>(&desc);
    dialog.m_StoryText = Handle<UIText>(&story);
    dialog.m_Object3DImage = Handle<platform::Picture>(&image);
    dialog.m_Object3DDragRotate = Handle<UI3DDragRotateY>(&rotate);
    return dialog;
}

// Looks the key up in the current language, then fills in the global replacements, coloured like
// the values in skill descriptions.
std::string HeroExtraInfoDialog::GetTotalText(const std::string& key) {
    return LangHelper::ApplyGlobalReplace(Hollowgate::Lang::Instance().GetString(key), ValueColor());
}

// The language key is the kind with a prefix: a kind "hr_x" reads "story_hr_x", and its
// description "info_hr_x".
std::string HeroExtraInfoDialog::GetTotalStoryText(const std::string& unitKind) {
    return GetTotalText("story_" + unitKind);
}

// Returns false for an empty kind, which tells the mediator to close the dialog instead of showing
// it blank.
bool HeroExtraInfoDialog::Assign(const std::string& unitKind) {
    if (unitKind.empty()) {
        Hollowgate::Hollowgate::ReportError("HeroExtraInfoDialog", "Assign: null unitKind arg");
        return false;
    }
    _unitKind = unitKind;
    if (auto* label = m_TitleText.TryGet()) label->SetText(LangHelper::GetUnitName(unitKind));
    if (auto* label = m_StoryText.TryGet()) label->SetText(GetTotalStoryText(unitKind));
    // Searching backwards from position 0 makes this a test for the prefix: "hr_x" gives 0, while
    // "x_hr_" gives npos. Kinds without it have the description label hidden, not left empty.
    const bool hero = unitKind.rfind("hr_", 0) == 0;
    if (auto* label = m_DescText.TryGet()) {
        label->GetGameObject().SetActive(hero);
        if (hero) label->SetText(GetTotalText("info_" + unitKind));
    }
    return true;
}

// Unscaled time, so pausing or speeding up the game doesn't distort the measured viewing time.
double HeroExtraInfoMediator::CurTime() { return platform::Time::UnscaledNow(); }

void HeroExtraInfoMediator::OnInit(HeroExtraInfoDialog& dialog) {
    Handle<HeroExtraInfoDialog> handle(&dialog);
    // Both buttons share this closure. It holds a handle rather than a reference and tests
    // IsClosed, so a second press on a closed dialog does nothing.
    const auto close = [handle] {
        if (auto* view = handle.TryGet(); view != nullptr && !view->IsClosed) view->Close();
    };
    // The listener ids are kept so that OnRemove can take off exactly these two.
    if (auto* button = dialog.CloseButton()) _closeListener = button->Clicked().Add(*button, close);
    if (auto* button = dialog.BgCloseButton()) _bgCloseListener = button->Clicked().Add(*button, close);
    _showStartTime = CurTime();
}

void HeroExtraInfoMediator::OnShow() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    auto* image = dialog->Object3DImage();
    // The model is optional: with no stage, image or kind the dialog goes on with its text alone,
    // and an empty kind is then turned away by Assign below.
    if (Object3D::HasInstance() && image != nullptr && !_unitKind.empty()) {
        // The stage renders at the image's laid-out size.
        UIHelper::ForceRebuildLayouts(dialog->GetRectTransform());
        auto& stage = Object3D::Instance();
        // Units differ in the scale they need on the stage; outside combat there are no templates
        // to ask, so 1 is used.
        const float scale = CombatEnv::HasInstance()
                                ? CombatEnv::Instance().combatTemplates.GetUnitInfoDlgScaleFactor(_unitKind)
                                : 1.0f;
        stage.Assign(*image, Object3D::UnitModel(_unitKind), glm::vec3(0.0f), "HeroExtraInfoDialog", scale);
        // Read after the stage has been assigned, so that dragging turns the model just placed
        // there.
        if (auto* rotate = dialog->Object3DDragRotate()) rotate->target = Handle<platform::Transform>(stage.Target());
    }
    // A refused kind closes the dialog before the "Show" fact is sent.
    if (!dialog->Assign(_unitKind)) {
        dialog->Close();
        return;
    }
    StatisticsManager::SendFactToStat("UnitExtraInfo", "Show", std::nullopt, false, {{"unitKind", _unitKind}});
}

// The order matters: the facts need the kind, the start time and the model's final rotation, so
// they are gathered and sent before the stage is cleared and the fields are reset.
void HeroExtraInfoMediator::OnRemove() {
    // Both figures with exactly one decimal, "3.0" and not "3".
    const auto oneDecimal = [](double value) { return fmt::format("{:.1f}", value); };
    // Counted from OnInit, where the start time is taken, so it includes the time spent laying out
    // and filling the dialog. 12.34 seconds is sent as "12.3".
    const double duration = CurTime() - _showStartTime;
    // The dash stands when there is no stage or no model, which keeps that case apart from a model
    // left at "0.0".
    std::string rotY = "-";
    if (Object3D::HasInstance())
        if (const auto* model = Object3D::Instance().Target())
            rotY = oneDecimal(static_cast<double>(TurnAboutY(*model)));
    StatisticsManager::SendFactToStat("UnitExtraInfo", "Hide", std::nullopt, false,
                                      {{"unitKind", _unitKind}, {"duration", oneDecimal(duration)}, {"rotY", rotY}});
    if (auto* dialog = Dialog.TryGet()) {
        if (auto* button = dialog->CloseButton()) button->Clicked().Remove(_closeListener);
        if (auto* button = dialog->BgCloseButton()) button->Clicked().Remove(_bgCloseListener);
        // Let go of the model before the stage is cleared, so the drag component isn't left
        // pointing at it.
        if (auto* rotate = dialog->Object3DDragRotate()) rotate->target.Reset();
        if (auto* image = dialog->Object3DImage(); image != nullptr && Object3D::HasInstance())
            Object3D::Instance().Clear(*image);
    }
    _unitKind.clear();
    _showStartTime = 0;
}

// ---------------------------------------------------------------------------------------------------

BuffDialog& BuffDialog::Build(GameObject& parent) {
    const Page page = BuildPage("BuffDialog", parent);
    auto& dialog = page.root->GetGameObject().AddComponent<BuffDialog>();
    dialog.ShowBackground = true;
    dialog.CloseBt = Handle<platform::Button>(page.close);
    // The item's panel sits in the middle of the screen rather than at the top of the page.
    page.column->GetComponent<platform::VerticalLayoutGroup>()->SetPadding({0, 0, 360, 0});
    auto& panel = ItemInfoPanel::Build(*page.column);
    auto& debug = Theme::Panel("DebugPanel", *page.column, PanelKind::Well);
    Theme::Column(debug.GetGameObject(), 0, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap});
    debug.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& debugText = Theme::Label("Text", debug.GetGameObject(), "", TextRole::Small, platform::Alignment::UpperLeft);
    debugText.SetAutoSize(false);
    debugText.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    dialog.m_ItemInfoPanel = Handle<ItemInfoPanel>(&panel);
    dialog.m_DebugPanel = Handle<GameObject>(&debug.GetGameObject());
    dialog.m_DebugText = Handle<UIText>(&debugText);
    return dialog;
}

// An efficacy of 100 leaves the base value unscaled, though still rounded up: 2.5 shows as 3. The
// delete button flag keeps its default, as there is no unit here to take the item from.
std::shared_ptr<ItemInfoPanelData> BuffDialog::CreateData(const std::shared_ptr<IBuffData>& item) {
    return ItemData(item, 100);
}

// An item object without data leaves the panel and the debug text untouched; the debug well's
// visibility is still set, by admin rights alone.
void BuffDialog::Assign(Buff& buff) {
    const auto& item = buff.Data();
    const bool admin = Hollowgate::Hollowgate::IsAdmin();
    if (auto* panel = m_DebugPanel.TryGet()) panel->SetActive(admin);
    if (admin && item)
        if (auto* text = m_DebugText.TryGet()) {
            // The first line after the heading reads type/rarity and the object's index, followed
            // by one line for the base effect and one per bonus effect. A null effect still gets
            // its line, with nothing after the label.
            std::string dump = "BUFF:\n" + fmt::format("{}/{}, oindex:{}\n", ItemSlot::TypeWord(item->GetBuffType()),
                                                       ItemSlot::RarityWord(item->GetBuffRarity()), buff.ObjectIndex());
            dump += "Base Effect: " + EffectText(item->BaseEffect());
            for (const auto& effect : item->Effects()) dump += "\nBonus Effect: " + EffectText(effect);
            text->SetText(dump);
        }
    if (auto* panel = m_ItemInfoPanel.TryGet(); panel != nullptr && item) panel->Assign(CreateData(item));
}

BuffMediator::BuffMediator(Buff& buff) : _buff(&buff) {}

void BuffMediator::OnInit(BuffDialog& dialog) {
    Handle<BuffDialog> handle(&dialog);
    // Both arguments are ignored, so whatever button reports here closes the dialog. The closure
    // captures a handle and not the mediator, so unlike in HeroMediator it needn't be cleared on
    // removal.
    dialog.VarianceHandler = [handle](unsigned, const std::any&) {
        if (auto* view = handle.TryGet(); view != nullptr && !view->IsClosed) view->Close();
    };
}

void BuffMediator::OnShow() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr || dialog->IsClosed) return;
    auto* buff = _buff.TryGet();
    // The item may have left the field between the request and the showing, or carry no data; the
    // dialog then closes rather than appear empty.
    if (buff != nullptr && buff->HasGameObject() && buff->Data()) dialog->Assign(*buff);
    else
        dialog->Close();
}

void BuffMediator::OnRemove() { _buff.Reset(); }

}  // namespace Game
