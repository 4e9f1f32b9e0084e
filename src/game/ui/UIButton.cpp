/*
 * Turns a click into a sound and a numeric code sent up the hierarchy, and shows selection states
 * as a tint or a scale change. Awake records the resting scale, the decorations and the click
 * subscription, which DoStateTransition and OnDestroy later rely on. Colour fades go to the
 * button's graphic and its decorations with the same values, so they stay in step.
 */
#include "game/ui/UIButton.h"

#include "game/app/SoundManager.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/UIText.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace Game {

void UIButton::SetLabel(UIText* label) { m_Label = platform::Handle<UIText>(label); }

using platform::GameObject;

void UIButtonDecor::Awake() {
    // Text is looked up first, so an object carrying both a text and another graphic tints the
    // text.
    platform::Graphic* target = GetComponent<platform::Text>();
    if (target == nullptr) target = GetComponent<platform::Graphic>();
    _target = platform::Handle<platform::Graphic>(target);
}

void UIButtonDecor::CrossFadeColor(glm::vec4 targetColor, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (auto* target = _target.TryGet()) target->CrossFadeColor(targetColor, duration, ignoreTimeScale, useAlpha);
}

void UIButton::Awake() {
    Button::Awake();
    // The Scale transition works from this value, so in that mode a scale set later is replaced at
    // the next state change.
    originalScale = GetTransform().LocalScale();
    cachedDecors.clear();
    // Collected once; a decoration added after this is not tinted.
    for (auto* decor : GetGameObject().GetComponentsInChildren<UIButtonDecor>(false)) cachedDecors.emplace_back(decor);
    switch (m_ExtendedTransition) {
        case ExtendedTransition::None:
        // The base button is given None for Scale because DoStateTransition applies the scale
        // itself.
        case ExtendedTransition::Scale: SetTransition(Transition::None); break;
        case ExtendedTransition::ColorTint: SetTransition(Transition::ColorTint); break;
        case ExtendedTransition::SpriteSwap: SetTransition(Transition::SpriteSwap); break;
        case ExtendedTransition::Animation: SetTransition(Transition::Animation); break;
    }
    _clickId = Clicked().Add(*this, [this] { OnClick(); });
}

void UIButton::OnDestroy() {
    Clicked().Remove(_clickId);
    Button::OnDestroy();
}

// An empty text counts as unset, but the number is sent even when it is 0, so the result holds a
// value in every case.
std::any UIButton::Payload() const {
    if (Data.has_value()) return Data;
    if (!m_StringData.empty()) return m_StringData;
    return m_IntData;
}

void UIButton::OnClick() {
    if (SoundManager::HasInstance()) {
        if (overridePressEventSound.empty()) SoundManager::Instance().PlayGeneral(GeneralSound::PressButton);
        else
            SoundManager::Instance().PlayOneShot(overridePressEventSound);
    }
    // Code 0 means there is nothing to send; the sound has already played.
    if (m_Variance == 0) return;
    EmitVariance(GetTransform(), m_Variance, Payload());
}

void UIButton::EmitVariance(unsigned variance, const std::any& data) { EmitVariance(GetTransform(), variance, data); }

void UIButton::EmitVariance(platform::Transform& start, unsigned variance, const std::any& data) {
    // The walk starts above `start`, so a receiver on the same object is passed over. The nearest
    // one ends it; with none, the code is dropped.
    for (GameObject* object = start.GetGameObject().Parent(); object != nullptr; object = object->Parent()) {
        if (auto* receiver = object->GetComponent<IButtonVariance>()) {
            receiver->OnButtonVariance(variance, data);
            return;
        }
    }
}

void UIButton::DoStateTransition(SelectionState state, bool instant) {
    // Runs in every transition mode; leaving Pressed puts the offset back to zero.
    if (HasRect()) GetRectTransform().SetRenderOffset({0, state == SelectionState::Pressed ? -PressSink() : 0.0f});
    if (m_ExtendedTransition == ExtendedTransition::SpriteSwap && !_spriteSwapWarned) {
        _spriteSwapWarned = true;
        m_ExtendedTransition = ExtendedTransition::None;
        platform::Log::Warning("UIButton: SpriteSwap is not implemented for AddressableImage");
    }
    switch (m_ExtendedTransition) {
        case ExtendedTransition::ColorTint: {
            const auto& colors = Colors();
            glm::vec4 color(1.0f);
            switch (state) {
                case SelectionState::Normal: color = colors.normal; break;
                case SelectionState::Highlighted: color = colors.highlighted; break;
                case SelectionState::Pressed: color = colors.pressed; break;
                case SelectionState::Selected: color = colors.selected; break;
                case SelectionState::Disabled: color = colors.disabled; break;
            }
            // Scales alpha along with the colour channels.
            color *= colors.colorMultiplier;
            const float duration = instant ? 0.0f : colors.fadeDuration;
            if (auto* target = TargetGraphic()) target->CrossFadeColor(color, duration, true, true);
            for (const auto& decor : cachedDecors)
                if (auto* held = decor.TryGet()) held->CrossFadeColor(color, duration, true, true);
            break;
        }
        case ExtendedTransition::Scale:
            // Computed from the resting scale, not the current one, so repeated presses do not add
            // up: 1 goes to 0.95 and back to 1.
            GetTransform().SetLocalScale(state == SelectionState::Pressed ? originalScale * 0.95f : originalScale);
            break;
        default: platform::Button::DoStateTransition(state, instant); break;
    }
}

void ClickToButtonInvoke::OnPointerClick(platform::PointerEventData&) {
    // A target that is gone or not interactable ignores the click.
    if (auto* button = m_TargetButton.TryGet(); button != nullptr && button->IsInteractable()) button->Press();
}

}  // namespace Game
