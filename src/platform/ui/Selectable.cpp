/*
 * Keeps one visual state per control and pushes it to the target graphic. Pointer events, setters
 * and the per-frame check change flags and then call RefreshState, which works out the state
 * through CurrentState, drops repeats and hands the rest to the virtual DoStateTransition.
 * OnDisable skips that route and shows Normal directly. _shown and _hasShown remember what was
 * last displayed, and _lastInteractable lets Update notice changes made by canvas groups.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

void Selectable::Awake() {
    // A graphic assigned before Awake is kept; the lookup on the own object is only a fallback.
    if (!_targetGraphic) SetTargetGraphic(GetComponent<Graphic>());
}

void Selectable::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    // Dropping the press here keeps the control from coming back as Pressed when it is made
    // interactable again.
    if (!value) _pressed = false;
    RefreshState(false);
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }

void Selectable::SetTransition(Transition transition) {
    _transition = transition;
    RefreshState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    RefreshState(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = Handle<Graphic>(graphic);
    // The remembered normal sprite belongs to the previous graphic, so the next sprite swap must
    // take it afresh from the new one.
    _normalSpriteTaken = false;
}

Selectable::SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    return _pressed ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    _pressed = true;
    RefreshState(false);
}

void Selectable::OnPointerUp(PointerEventData& data) {
    // Interactability is not checked here, unlike on press, so a hold still ends if a canvas group
    // blocked the control meanwhile.
    if (data.button != PointerButton::Left) return;
    _pressed = false;
    RefreshState(false);
}

void Selectable::OnEnable() {
    _hasShown = false;
    RefreshState(true);
}

void Selectable::OnDisable() {
    _pressed = false;
    // Called directly because RefreshState returns early for an inactive control and could pick
    // Disabled instead of Normal.
    DoStateTransition(SelectionState::Normal, true);
    _hasShown = false;
}

void Selectable::Update() {
    // A canvas group above may have changed; follow it without anyone having to tell us.
    const bool interactable = IsInteractable();
    if (interactable != _lastInteractable) RefreshState(false);
}

void Selectable::RefreshState(bool instant) {
    if (!HasGameObject() || !IsActiveAndEnabled()) return;
    _lastInteractable = IsInteractable();
    const SelectionState state = CurrentState();
    // An instant refresh passes even when the state is unchanged, which is how SetColors and
    // SetTransition restyle a control that stays Normal.
    if (_hasShown && state == _shown && !instant) return;
    _shown = state;
    _hasShown = true;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* target = TargetGraphic();
    if (target == nullptr) return;
    switch (_transition) {
        case Transition::ColorTint: {
            glm::vec4 color = _colors.normal;
            switch (state) {
                case SelectionState::Normal: color = _colors.normal; break;
                case SelectionState::Highlighted: color = _colors.highlighted; break;
                case SelectionState::Pressed: color = _colors.pressed; break;
                case SelectionState::Selected: color = _colors.selected; break;
                case SelectionState::Disabled: color = _colors.disabled; break;
            }
            // The multiplier scales alpha too: the default disabled colour with a multiplier of 2
            // becomes (1.56, 1.56, 1.56, 1.0).
            target->CrossFadeColor(color * _colors.colorMultiplier, instant ? 0.0f : _colors.fadeDuration, true, true);
            break;
        }
        case Transition::SpriteSwap: {
            auto* image = dynamic_cast<Picture*>(target);
            if (image == nullptr) break;
            // Taken once, before the first SetSprite below; taking it later could store the
            // pressed sprite as the normal one.
            if (!_normalSpriteTaken) {
                _normalSprite = image->GetSprite();
                _normalSpriteTaken = true;
            }
            std::shared_ptr<const Sprite> sprite = _normalSprite;
            if (state == SelectionState::Pressed && _sprites.pressed) sprite = _sprites.pressed;
            if (state == SelectionState::Disabled && _sprites.disabled) sprite = _sprites.disabled;
            image->SetSprite(sprite);
            break;
        }
        case Transition::None:
        case Transition::Animation: break;
    }
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    _clicked.Raise();
}

void Button::DoStateTransition(SelectionState state, bool instant) {
    Selectable::DoStateTransition(state, instant);
    // Runs even when the base shows nothing, as with Transition::None. With the default sink of 6,
    // Pressed gives an offset of {0, -6} and every other state returns it to zero.
    if (HasRect()) GetRectTransform().SetRenderOffset({0, state == SelectionState::Pressed ? -_pressSink : 0.0f});
}

}  // namespace platform
