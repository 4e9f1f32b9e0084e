#pragma once
// An on/off control: tapping flips it and raises ValueChanged; its graphic (a check mark, a filled knob)
// shows only while it is on. Toggles in one ToggleGroup behave as radio buttons: turning one on turns the
// others off, and unless the group allows it the last one on cannot be turned off.

#include "platform/ui/Selectable.h"

#include <vector>

namespace platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Event<bool>& ValueChanged() { return _valueChanged; }

    // Shown while on.
    Graphic* CheckGraphic() const { return _graphic.TryGet(); }
    void SetCheckGraphic(Graphic* graphic);

    ToggleGroup* Group() const { return _group.TryGet(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool _isOn = false;
    Event<bool> _valueChanged;
    Handle<Graphic> _graphic;
    Handle<ToggleGroup> _group;
};

class ToggleGroup : public UIBehaviour {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }
    bool AnyTogglesOn() const;
    // The first toggle of the group that is on, or null.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle);

    std::vector<Handle<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};

}  // namespace platform
