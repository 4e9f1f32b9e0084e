/*
 * Holds on/off state and keeps the toggles of a group exclusive. Clicks and both setters go
 * through Toggle::Set, which may refuse, then stores the value, has the group turn the others off,
 * updates the graphic and raises the event. The two classes refer to each other through handles,
 * and each use checks that the other side still exists.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/GameObject.h"

namespace platform {

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _graphic = Handle<Graphic>(graphic);
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving the old group comes first, so a toggle is not listed in two groups. Joining while on
    // turns the new group's other toggles off.
    if (auto* old = _group.TryGet()) old->Unregister(*this);
    _group = Handle<ToggleGroup>(group);
    if (group == nullptr) return;
    group->Register(*this);
    if (_isOn) group->NotifyToggleOn(*this);
}

void Toggle::Set(bool value, bool notify) {
    if (_isOn == value) return;
    ToggleGroup* group = _group.TryGet();
    // The last toggle on in a group that must keep one on stays on.
    if (!value && group != nullptr && !group->AllowSwitchOff() && group->ActiveToggle() == this) return;
    _isOn = value;
    // The others are switched off before this toggle raises its own event, so its listeners hear
    // of the change after theirs.
    if (value && group != nullptr) group->NotifyToggleOn(*this);
    ShowGraphic();
    if (notify) _valueChanged.Raise(_isOn);
}

void Toggle::ShowGraphic() {
    if (auto* graphic = _graphic.TryGet()) graphic->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (auto* group = _group.TryGet()) group->Unregister(*this);
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& handle : _toggles)
        if (auto* toggle = handle.TryGet(); toggle != nullptr && toggle->_isOn) return toggle;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allow = _allowSwitchOff;
    // Set refuses to turn off the last active toggle while this is false, so it is lifted for the
    // loop and then restored.
    _allowSwitchOff = true;
    for (const auto& handle : std::vector(_toggles))
        if (auto* toggle = handle.TryGet()) toggle->SetIsOn(false);
    _allowSwitchOff = allow;
}

void ToggleGroup::Register(Toggle& toggle) {
    for (const auto& handle : _toggles)
        if (handle.TryGet() == &toggle) return;
    _toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Also sweeps out handles whose toggle no longer exists.
    std::erase_if(_toggles, [&](const Handle<Toggle>& h) { return !h || h.TryGet() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on) {
    // Iterates over a copy because listeners raised below may register or unregister toggles,
    // which would invalidate iterators into _toggles.
    for (const auto& handle : std::vector(_toggles)) {
        Toggle* toggle = handle.TryGet();
        if (toggle == nullptr || toggle == &on || !toggle->_isOn) continue;
        // Written directly instead of through Set. If A precedes B and B has just gone on,
        // ActiveToggle still returns A, and Set would refuse to turn A off.
        toggle->_isOn = false;
        toggle->ShowGraphic();
        toggle->_valueChanged.Raise(false);
    }
}

}  // namespace platform
