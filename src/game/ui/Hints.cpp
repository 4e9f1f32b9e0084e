/*
 * Drives the press-and-hold hint panels from touch to fade-out. Pressing a trigger closes the
 * shared panels at once, tries the payload as equipment, then as an item, then as text, and shows
 * the matching panel; releasing or disabling the trigger hides the panel it opened. The Show
 * methods fill their widgets before calling InternalShow, since the side and position depend on
 * the laid-out height. Showing and hiding share one progress value and a version counter, so a
 * newer call retires the running loop and plays on from the same point.
 */
#include "game/ui/Hints.h"

#include "game/config/EquipmentRecords.h"
#include "game/state/Equipment.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/InfoPanels.h"
#include "game/ui/MergeStatList.h"
#include "game/ui/StatBlock.h"
#include "game/ui/Theme.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/animation/Ease.h"
#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutElement.h"

#include <algorithm>

namespace Game {

using platform::RectTransform;

// Stays true while a hide is still fading, because the object is switched off at the end of that
// animation.
bool HintPanel::IsShowing() const { return HasGameObject() && GetGameObject().ActiveSelf(); }

platform::CanvasGroup& HintPanel::Group() {
    auto* group = GetComponent<platform::CanvasGroup>();
    if (group == nullptr) group = &GetGameObject().AddComponent<platform::CanvasGroup>();
    return *group;
}

// The preferred side wins unless it lacks room and the other side has it; when neither fits, the
// preference stands. With a target top of 900, a height of 200, an offset of 12 and a padded safe
// top of 1000, the hint would reach 1112, so it goes below if there is room.
HintPanel::HintSide HintPanel::ChooseSide(const RectTransform& target, HintSide preferred) {
    auto* canvas = GetRectTransform().FindRootCanvas();
    if (canvas == nullptr) return preferred;
    // The target is measured in the canvas's space so that it can be compared with the safe area,
    // while Place measures it in the parent's space, where the position is set.
    const platform::UIRect box = target.RectIn(canvas->GetTransform());
    platform::UIRect safe = canvas->SafeAreaRect();
    const float safeTop = safe.YMax() - m_SafeAreaPadding;
    const float safeBottom = safe.y + m_SafeAreaPadding;
    const float height = GetRectTransform().Size().y;
    const bool roomAbove = box.YMax() + height + m_ExtraOffsetAbove.y <= safeTop;
    const bool fitsBelow = box.y - height + m_ExtraOffsetBelow.y >= safeBottom;
    if (preferred == HintSide::Above) return !roomAbove && fitsBelow ? HintSide::Below : HintSide::Above;
    return fitsBelow || !roomAbove ? HintSide::Below : HintSide::Above;
}

void HintPanel::Place(const RectTransform& target, HintSide side) {
    auto* canvas = GetRectTransform().FindRootCanvas();
    auto* parent = GetGameObject().Parent();
    if (canvas == nullptr || parent == nullptr) return;
    auto& rect = GetRectTransform();
    const platform::UIRect box = target.RectIn(parent->GetTransform());
    const float height = rect.Size().y;
    // The hint is centred on its parent, not on the target. A UI component on the parent is taken
    // as the sign that its transform is a RectTransform, which the cast relies on; otherwise x
    // starts from 0.
    const float x = parent->GetTransform().GetGameObject().GetComponent<platform::UIBehaviour>() != nullptr
                        ? static_cast<const RectTransform&>(parent->GetTransform()).GetRect().Center().x
                        : 0.0f;
    // The position addresses the pivot, so the pivot's share of the height is added to bring the
    // near edge next to the target. With pivot 0.5, height 200, a target top of 300 and an offset
    // of 12, y is 412 and the hint's lower edge lies at 312. Below the target the share above the
    // pivot is subtracted instead.
    if (side == HintSide::Above)
        rect.SetAnchoredPosition(
            {x + m_ExtraOffsetAbove.x, box.YMax() + height * rect.Pivot().y + m_ExtraOffsetAbove.y});
    else
        rect.SetAnchoredPosition(
            {x + m_ExtraOffsetBelow.x, box.y - height * (1 - rect.Pivot().y) + m_ExtraOffsetBelow.y});
}

void HintPanel::InternalShow(const RectTransform& target, HintSide preferredSide) {
    // The scale is read once, before ApplyProgress first changes it. Reading it on each show could
    // take an already shrunken scale as the base, and the panel would get smaller from show to
    // show.
    if (!_baseTaken) {
        _baseScale = GetTransform().LocalScale();
        _baseTaken = true;
    }
    GetGameObject().SetActive(true);
    auto& group = Group();
    group.SetBlocksRaycasts(true);
    group.SetInteractable(true);
    // The texts have just changed, so the layout is rebuilt now; otherwise ChooseSide and Place
    // would read the height of the previous content.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(GetRectTransform());
    const HintSide side = m_AutoFlipIfNoSpace ? ChooseSide(target, preferredSide) : preferredSide;
    Place(target, side);
    // Puts the current progress on the panel before it is drawn, so a fresh show starts
    // transparent and slightly small instead of flashing at full size.
    ApplyProgress();
    Animate(++_version, true).Forget();
}

void HintPanel::Hide(bool instant) {
    if (!HasGameObject() || !GetGameObject().ActiveSelf()) return;
    auto& group = Group();
    // Touches are released at once, not after the fade, so a closing hint does not block the
    // widgets under it.
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    // Stops a running animation loop on the instant path too, where no new loop starts to replace
    // it.
    ++_version;
    if (instant || m_AnimDuration <= 0) {
        // The next show must start from the beginning, not from where this one was cut off.
        _progress = 0;
        ApplyProgress();
        GetGameObject().SetActive(false);
        return;
    }
    Animate(_version, false).Forget();
}

void HintPanel::ApplyProgress() {
    // At progress 0.5 the cubic ease gives 0.875, so alpha is 0.875 and, with the default scales,
    // the size is 0.92 + 0.08 * 0.875 = 0.99 of the base.
    const float eased = platform::Evaluate(platform::Ease::OutCubic, std::clamp(_progress, 0.0f, 1.0f));
    Group().SetAlpha(eased);
    const float scale = m_AnimStartScale + (m_AnimEndScale - m_AnimStartScale) * eased;
    GetTransform().SetLocalScale(_baseScale * scale);
}

platform::Task<void> HintPanel::Animate(int version, bool forward) {
    // Playing on from wherever the last animation stopped, so a hide can interrupt a show and back.
    while (version == _version && !IsDestroyed()) {
        // With the default 0.12 seconds, a frame of 0.016 seconds moves the progress by about
        // 0.133, so a full run takes eight steps. A duration of zero or less gives a step of 1 and
        // finishes in one pass.
        const float step = m_AnimDuration > 0 ? platform::Time::UnscaledDeltaTime() / m_AnimDuration : 1.0f;
        _progress = std::clamp(_progress + (forward ? step : -step), 0.0f, 1.0f);
        ApplyProgress();
        if (forward && _progress >= 1.0f) co_return;
        if (!forward && _progress <= 0.0f) {
            // Reached only by a hide that ran to its end; one overtaken by a new show leaves at
            // the version test, and the panel stays active.
            GetGameObject().SetActive(false);
            co_return;
        }
        bool cancelled = false;
        try {
            co_await platform::NextFrame(LifetimeToken());
        } catch (const platform::OperationCanceled&) {
            cancelled = true;
        }
        // Leaves before the loop test reads members of a panel whose lifetime has ended.
        if (cancelled) co_return;
    }
}

TextHintPanel& TextHintPanel::Build(platform::GameObject& parent) {
    auto& panel = Theme::Panel("TextHintPanel", parent, PanelKind::Raised);
    auto& rect = panel.GetRectTransform();
    // The height of 0 is a placeholder: the fitter below sets it from the title and description.
    rect.SetSizeDelta({840, 0});
    Theme::Column(panel.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap});
    panel.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& hint = panel.GetGameObject().AddComponent<TextHintPanel>();
    auto& title = Theme::Label("Title", panel.GetGameObject(), "", TextRole::Heading);
    auto& desc = Theme::Label("Description", panel.GetGameObject(), "", TextRole::Body);
    hint.m_TitleText = platform::Handle<UIText>(&title);
    hint.m_DescText = platform::Handle<UIText>(&desc);
    panel.SetRaycastTarget(false);
    panel.GetGameObject().SetActive(false);
    return hint;
}

void TextHintPanel::Show(const std::string& title, const std::string& desc, const RectTransform& target,
                         HintSide preferredSide) {
    if (auto* label = m_TitleText.TryGet()) {
        label->SetText(title);
        // An empty label is switched off so that the column keeps no room for it.
        label->GetGameObject().SetActive(!title.empty());
    }
    if (auto* label = m_DescText.TryGet()) {
        label->SetText(desc);
        label->GetGameObject().SetActive(!desc.empty());
    }
    InternalShow(target, preferredSide);
}

std::string HintTrigger::ResolveText(const std::string& text, HintTextType type) {
    // Empty text is a normal case, a hint with just a title for example, so it skips the language
    // lookup.
    if (text.empty()) return {};
    switch (type) {
        case HintTextType::Raw: return text;
        case HintTextType::LangKey: return Hollowgate::Lang::Instance().GetString(text);
    }
    Hollowgate::Hollowgate::ReportError(
        "HintTrigger", "unexpected textType: '" + std::to_string(static_cast<int>(type)) + "', text: '" + text + "'");
    return text;
}

void HintTrigger::OnPointerDown(platform::PointerEventData&) {
    if (!CanvasManager::HasInstance()) return;
    auto& manager = CanvasManager::Instance();
    auto* textPanel = manager.textHintPanel.TryGet();
    auto* itemPanel = manager.itemInfoHintPanel.TryGet();
    auto* equipmentPanel = manager.equipmentHintPanel.TryGet();
    // The panels are shared between triggers, so one left by another finger or still fading is
    // closed here. The instant hide also resets its progress, and the new hint pops in from the
    // start.
    for (HintPanel* panel : {static_cast<HintPanel*>(textPanel), static_cast<HintPanel*>(itemPanel),
                             static_cast<HintPanel*>(equipmentPanel)})
        if (panel != nullptr) panel->Hide(true);
    _activeHintPanel.Reset();
    // The cast yields null for a missing payload as well as for one of another kind. A payload
    // without data is reported and then falls through to the text hint.
    if (const auto* equipment = dynamic_cast<const EquipmentHintTriggerData*>(_overrideData.get())) {
        if (!equipment->ExternalObjectData)
            Hollowgate::Hollowgate::ReportError("HintTrigger",
                                                "TryShowEquipmentHintPanel: null data.ExternalObjectData");
        else if (equipmentPanel != nullptr) {
            equipmentPanel->Show(*equipment->ExternalObjectData, GetRectTransform(), equipment->PreferredSide);
            _activeHintPanel = platform::Handle<HintPanel>(equipmentPanel);
            return;
        }
    }
    if (const auto* item = dynamic_cast<const ItemInfoHintTriggerData*>(_overrideData.get())) {
        if (!item->ExternalObjectData)
            Hollowgate::Hollowgate::ReportError("HintTrigger",
                                                "TryShowItemInfoHintPanel: null data.ExternalObjectData");
        else if (itemPanel != nullptr) {
            itemPanel->Show(*item->ExternalObjectData, GetRectTransform(), item->PreferredSide);
            _activeHintPanel = platform::Handle<HintPanel>(itemPanel);
            return;
        }
    }
    const TextHintTriggerData* text = dynamic_cast<const TextHintTriggerData*>(_overrideData.get());
    // With no text payload assigned, the trigger's own text fields are used.
    if (text == nullptr) text = &m_TextHintTriggerData;
    const std::string title = ResolveText(text->TitleText, text->TitleTextType);
    const std::string desc = ResolveText(text->DescriptionText, text->DescriptionTextType);
    // With nothing to say no panel opens, and the active handle stays empty, so the release has
    // nothing to hide.
    if (textPanel == nullptr || (title.empty() && desc.empty())) return;
    textPanel->Show(title, desc, GetRectTransform(), text->PreferredSide);
    _activeHintPanel = platform::Handle<HintPanel>(textPanel);
}

ItemInfoHintPanel& ItemInfoHintPanel::Build(platform::GameObject& parent) {
    auto& rect = Theme::Rect("ItemInfoHintPanel", parent);
    rect.SetSizeDelta({900, 0});
    Theme::Column(rect.GetGameObject(), 0);
    rect.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& hint = rect.GetGameObject().AddComponent<ItemInfoHintPanel>();
    auto& panel = ItemInfoPanel::Build(rect.GetGameObject());
    hint.m_ItemInfoPanel = platform::Handle<ItemInfoPanel>(&panel);
    rect.GetGameObject().SetActive(false);
    return hint;
}

void ItemInfoHintPanel::Show(const ItemInfoPanelData& data, const RectTransform& target, HintSide preferredSide) {
    // The inner panel keeps a shared pointer to its data, so it gets a copy of its own instead of
    // depending on the caller's object.
    if (auto* panel = m_ItemInfoPanel.TryGet()) panel->Assign(std::make_shared<ItemInfoPanelData>(data));
    InternalShow(target, preferredSide);
}

EquipmentHintPanel& EquipmentHintPanel::Build(platform::GameObject& parent) {
    auto& panel = Theme::Panel("EquipmentHintPanel", parent, PanelKind::Raised);
    panel.GetRectTransform().SetSizeDelta({840, 0});
    Theme::Column(panel.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap});
    panel.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    panel.SetRaycastTarget(false);
    auto& hint = panel.GetGameObject().AddComponent<EquipmentHintPanel>();
    auto& title = Theme::Label("Title", panel.GetGameObject(), "", TextRole::Heading);
    auto& locked = Theme::Label("Locked", panel.GetGameObject(), "lb_equip_locked", TextRole::Body);
    locked.SetColor(Theme::DangerColor);
    auto& stats = StatBlocks::Build(panel.GetGameObject());
    auto& special = Theme::Label("Special", panel.GetGameObject(), "", TextRole::Body);
    special.SetFontSize(Theme::SmallSize);
    auto& merge = MergeStatList::Build(panel.GetGameObject());
    hint.m_TitleLabel = platform::Handle<UIText>(&title);
    hint.m_LockedLabel = platform::Handle<UIText>(&locked);
    hint.m_StatBlocks = platform::Handle<StatBlocks>(&stats);
    hint.m_SpecialLabel = platform::Handle<UIText>(&special);
    hint.m_MergeStatList = platform::Handle<MergeStatList>(&merge);
    panel.GetGameObject().SetActive(false);
    return hint;
}

void EquipmentHintPanel::Show(const EquipmentHintPanelData& data, const RectTransform& target, HintSide preferredSide) {
    if (auto* label = m_LockedLabel.TryGet()) label->GetGameObject().SetActive(!data.CanUse);
    const auto& item = data.Equipment;
    if (auto* label = m_TitleLabel.TryGet())
        label->SetText(item ? Hollowgate::Lang::Instance().GetString(item->Kind) : std::string());
    if (auto* stats = m_StatBlocks.TryGet()) {
        if (item) stats->Assign(*item);
        else
            stats->Clear();
    }
    // A missing item leaves the row null, which hides the special and fusion parts below, while
    // the title is emptied and the stats are cleared above.
    const auto* row = item ? item->EquipmentData.get() : nullptr;
    if (auto* label = m_SpecialLabel.TryGet()) {
        // The item's own specials, each as its effect reads.
        const auto special = row != nullptr ? row->GetSpecialEquipmentString() : std::nullopt;
        label->SetText(special.value_or(""));
        label->GetGameObject().SetActive(special.has_value() && !special->empty());
    }
    if (auto* merge = m_MergeStatList.TryGet()) {
        const bool hasFusion = row != nullptr && row->FusionSpecial != nullptr;
        merge->GetGameObject().SetActive(hasFusion);
        // The item can be dereferenced here because hasFusion needs a row, and a row exists only
        // with an item.
        if (hasFusion) merge->Assign(item->Fusion, *row->FusionSpecial, false);
    }
    InternalShow(target, preferredSide);
}

void HintTrigger::OnPointerUp(platform::PointerEventData&) {
    if (auto* panel = _activeHintPanel.TryGet()) panel->Hide(false);
    // Forgetting the panel matters, as it is shared: otherwise disabling this trigger later could
    // close a hint that another trigger has opened since.
    _activeHintPanel.Reset();
}

void HintTrigger::OnDisable() {
    // A hint left up by a trigger that went away would block every touch.
    if (auto* panel = _activeHintPanel.TryGet()) panel->Hide(true);
    _activeHintPanel.Reset();
}

}  // namespace Game
