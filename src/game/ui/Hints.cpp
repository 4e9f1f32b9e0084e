#include "game/ui/Hints.h"

#include "game/ui/CanvasManager.h"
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

bool HintPanel::IsShowing() const { return HasGameObject() && GetGameObject().ActiveSelf(); }

platform::CanvasGroup& HintPanel::Group() {
    auto* group = GetComponent<platform::CanvasGroup>();
    if (group == nullptr) group = &GetGameObject().AddComponent<platform::CanvasGroup>();
    return *group;
}

HintPanel::HintSide HintPanel::ChooseSide(const RectTransform& target, HintSide preferred) {
    auto* canvas = GetRectTransform().FindRootCanvas();
    if (canvas == nullptr) return preferred;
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
    const float x = parent->GetTransform().GetGameObject().GetComponent<platform::UIBehaviour>() != nullptr
                        ? static_cast<const RectTransform&>(parent->GetTransform()).GetRect().Center().x
                        : 0.0f;
    if (side == HintSide::Above)
        rect.SetAnchoredPosition(
            {x + m_ExtraOffsetAbove.x, box.YMax() + height * rect.Pivot().y + m_ExtraOffsetAbove.y});
    else
        rect.SetAnchoredPosition(
            {x + m_ExtraOffsetBelow.x, box.y - height * (1 - rect.Pivot().y) + m_ExtraOffsetBelow.y});
}

void HintPanel::InternalShow(const RectTransform& target, HintSide preferredSide) {
    if (!_baseTaken) {
        _baseScale = GetTransform().LocalScale();
        _baseTaken = true;
    }
    GetGameObject().SetActive(true);
    auto& group = Group();
    group.SetBlocksRaycasts(true);
    group.SetInteractable(true);
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(GetRectTransform());
    const HintSide side = m_AutoFlipIfNoSpace ? ChooseSide(target, preferredSide) : preferredSide;
    Place(target, side);
    ApplyProgress();
    Animate(++_version, true).Forget();
}

void HintPanel::Hide(bool instant) {
    if (!HasGameObject() || !GetGameObject().ActiveSelf()) return;
    auto& group = Group();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    ++_version;
    if (instant || m_AnimDuration <= 0) {
        _progress = 0;
        ApplyProgress();
        GetGameObject().SetActive(false);
        return;
    }
    Animate(_version, false).Forget();
}

void HintPanel::ApplyProgress() {
    const float eased = platform::Evaluate(platform::Ease::OutCubic, std::clamp(_progress, 0.0f, 1.0f));
    Group().SetAlpha(eased);
    const float scale = m_AnimStartScale + (m_AnimEndScale - m_AnimStartScale) * eased;
    GetTransform().SetLocalScale(_baseScale * scale);
}

platform::Task<void> HintPanel::Animate(int version, bool forward) {
    // Playing on from wherever the last animation stopped, so a hide can interrupt a show and back.
    while (version == _version && !IsDestroyed()) {
        const float step = m_AnimDuration > 0 ? platform::Time::UnscaledDeltaTime() / m_AnimDuration : 1.0f;
        _progress = std::clamp(_progress + (forward ? step : -step), 0.0f, 1.0f);
        ApplyProgress();
        if (forward && _progress >= 1.0f) co_return;
        if (!forward && _progress <= 0.0f) {
            GetGameObject().SetActive(false);
            co_return;
        }
        bool cancelled = false;
        try {
            co_await platform::NextFrame(LifetimeToken());
        } catch (const platform::OperationCanceled&) {
            cancelled = true;
        }
        if (cancelled) co_return;
    }
}

TextHintPanel& TextHintPanel::Build(platform::GameObject& parent) {
    auto& panel = Theme::Panel("TextHintPanel", parent, PanelKind::Raised);
    auto& rect = panel.GetRectTransform();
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
        label->GetGameObject().SetActive(!title.empty());
    }
    if (auto* label = m_DescText.TryGet()) {
        label->SetText(desc);
        label->GetGameObject().SetActive(!desc.empty());
    }
    InternalShow(target, preferredSide);
}

std::string HintTrigger::ResolveText(const std::string& text, HintTextType type) {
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
    auto* panel = manager.textHintPanel.TryGet();
    if (panel != nullptr) panel->Hide(true);
    _activeHintPanel.Reset();
    const TextHintTriggerData* text = dynamic_cast<const TextHintTriggerData*>(_overrideData.get());
    if (text == nullptr) text = &m_TextHintTriggerData;
    const std::string title = ResolveText(text->TitleText, text->TitleTextType);
    const std::string desc = ResolveText(text->DescriptionText, text->DescriptionTextType);
    if (panel == nullptr || (title.empty() && desc.empty())) return;
    panel->Show(title, desc, GetRectTransform(), text->PreferredSide);
    _activeHintPanel = platform::Handle<HintPanel>(panel);
}

void HintTrigger::OnPointerUp(platform::PointerEventData&) {
    if (auto* panel = _activeHintPanel.TryGet()) panel->Hide(false);
    _activeHintPanel.Reset();
}

void HintTrigger::OnDisable() {
    // A hint left up by a trigger that went away would block every touch.
    if (auto* panel = _activeHintPanel.TryGet()) panel->Hide(true);
    _activeHintPanel.Reset();
}

}  // namespace Game
