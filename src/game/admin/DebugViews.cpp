/*
 * Turns described methods and properties into controls and carries values between the two. For a
 * method, the fields yield text, Click converts that text into typed arguments, and the result
 * goes back into the first field. For a property, a change in the control calls Set, which writes
 * the property and then reads it back into the control. Controls are refreshed through the setters
 * that do not notify, so a refresh does not start another write. Views refer to their elements by
 * handle, while a holder component on the element owns the view.
 */
#include "game/admin/DebugViews.h"

#include "game/admin/AdminWidgets.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

#include <stdexcept>

namespace Game {

using Hollowgate::DebugType;
using Hollowgate::DebugTypeKind;
using Hollowgate::DebugValueText;
using platform::GameObject;
using platform::Handle;

namespace {

// Ties the view's life to the element. The property views' listeners capture a plain this, so they
// rely on this holder keeping the view in existence while its control can still fire.
template <typename View>
std::shared_ptr<View> Hold(std::shared_ptr<View> view, GameObject& element) {
    element.AddComponent<DebugViewHolder>().view = view;
    return view;
}

void SetInteractableBelow(GameObject& element, bool interactable) {
    for (auto* selectable : element.GetComponentsInChildren<platform::Selectable>(true))
        selectable->SetInteractable(interactable);
}

// Keeps the order of enumMembers, so a position in this list is also the position of the member
// and of its drop-down option.
std::vector<std::string> EnumNames(const DebugType& type) {
    std::vector<std::string> names;
    names.reserve(type.enumMembers.size());
    for (const auto& member : type.enumMembers) names.push_back(member.first);
    return names;
}

int IndexOf(const std::vector<std::string>& names, const std::string& text) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) return static_cast<int>(i);
    return -1;
}

// The reverse of picking a name: with members A = 0 and B = 5, the value 5 gives "B". A number
// without a member, or a value that is no int32, falls back to its general text.
std::string EnumName(const DebugType& type, const DebugValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value))
        for (const auto& [name, member] : type.enumMembers)
            if (member == *number) return name;
    return DebugValueText(value);
}

}  // namespace

// Construction and Build are separate steps because Build calls shared_from_this, which works only
// once a shared_ptr owns the object.
std::shared_ptr<DebugOptionView> DebugOptionView::Create(const DebugMethodInfo& methodInfo, GameObject& parent) {
    auto view = std::make_shared<DebugOptionView>();
    view->_methodInfo = methodInfo;
    view->Build(parent);
    return view;
}

GameObject& DebugOptionView::Element() const { return *_root.Get(); }

void DebugOptionView::Build(GameObject& parent) {
    auto& root = AdminUi::Column("Option_" + _methodInfo.Method.name, parent, 8);
    _root = Handle<GameObject>(&root.GetGameObject());
    root.GetGameObject().AddComponent<DebugViewHolder>().view = shared_from_this();
    const auto& method = _methodInfo.Method;
    // Such a method gets neither field nor button, but its empty column stays, so Element still
    // works on the returned view.
    if (method.result && method.parameters.empty()) {
        platform::Log::Error("[DebugOptionView] Method '{}' has no parameters but returns a value. Use "
                             "[DebugProperty] for read-only values instead.",
                             _methodInfo.Name);
        return;
    }
    for (const auto& parameter : method.parameters) {
        auto field = MakeField(parameter, method.parameters.size() == 1);
        // The new field is filled from a call that passes one default-constructed value. The
        // method therefore already runs while the panel is being built and has to treat that
        // argument as a query.
        if (method.result) field.Setter(method.invoke({DebugValue{}}));
        _parametersInfo.push_back(std::move(field));
    }
    auto& button = AdminUi::Button("Run_" + method.name, root.GetGameObject(), _methodInfo.Name);
    // A strong pointer here would let the button's listener prolong the view's life. With the weak
    // one, a click after the view has gone does nothing.
    const std::weak_ptr<DebugOptionView> weak = weak_from_this();
    button.Clicked().Add(button, [weak] {
        if (auto view = weak.lock()) view->Click();
    });
}

// Whatever the control, the Getter returns text and the Setter takes a DebugValue, so Click needs
// no knowledge of control types. The lambdas hold handles and copies, not references to the
// parameter, and so can outlive this call.
DebugOptionView::ArgData DebugOptionView::MakeField(const Hollowgate::DebugParameter& parameter, bool hideLabel) {
    auto& root = *_root.Get();
    const auto& type = parameter.type;
    const std::string fieldName = "Field_" + parameter.name;
    // Unique across the panel, so that a script can find the field of one option.
    const std::string controlName = _methodInfo.Method.name + "." + parameter.name;
    ArgData data;
    if (type.kind == DebugTypeKind::Bool) {
        auto& toggle = AdminUi::ToggleField(fieldName, root, parameter.name);
        const Handle<platform::Toggle> handle(&toggle);
        data.Getter = [handle] { return std::string(handle->IsOn() ? "True" : "False"); };
        data.Setter = [handle](const DebugValue& value) {
            handle->SetIsOnWithoutNotify(Hollowgate::DebugValueBool(value));
        };
        toggle.GetGameObject().SetName(controlName);
        if (hideLabel)
            if (auto* label = AdminUi::FieldLabel(toggle.GetGameObject())) label->GetGameObject().SetActive(false);
    } else if (type.kind == DebugTypeKind::Enum) {
        auto& dropdown = AdminUi::DropdownField(fieldName, root, parameter.name);
        dropdown.AddOptions(EnumNames(type));
        // An empty enum has no option to select, hence -1 in place of the first index.
        dropdown.SetValueWithoutNotify(type.enumMembers.empty() ? -1 : 0);
        const Handle<platform::Dropdown> handle(&dropdown);
        dropdown.GetGameObject().SetName(controlName);
        // With no valid selection the getter returns an empty string, and the conversion in Click
        // decides what becomes of it.
        data.Getter = [handle] {
            const auto& dd = *handle.Get();
            return dd.Value() >= 0 && dd.Value() < static_cast<int>(dd.Options().size()) ? dd.Options()[dd.Value()].text
                                                                                         : std::string();
        };
        // Goes from number to name to index, since the drop-down selects by position: with A = 0
        // and B = 5, the value 5 selects index 1. A name that is not in the list gives -1.
        data.Setter = [handle, type](const DebugValue& value) {
            auto& dd = *handle.Get();
            std::vector<std::string> names = EnumNames(type);
            dd.SetValueWithoutNotify(IndexOf(names, EnumName(type, value)));
        };
        if (hideLabel)
            if (auto* label = AdminUi::FieldLabel(dropdown.GetGameObject())) label->GetGameObject().SetActive(false);
    } else {
        const std::string label = parameter.name + ":" + type.name;
        // With its label hidden, the field still says what it takes while it is empty.
        auto& field = AdminUi::TextField(fieldName, root, label, hideLabel ? label : std::string());
        const Handle<platform::InputField> handle(&field);
        field.GetGameObject().SetName(controlName);
        data.Getter = [handle] { return handle->GetText(); };
        data.Setter = [handle](const DebugValue& value) { handle->SetTextWithoutNotify(DebugValueText(value)); };
        if (hideLabel)
            if (auto* label = AdminUi::FieldLabel(field.GetGameObject())) label->GetGameObject().SetActive(false);
    }
    return data;
}

// Converts all fields before invoking anything, so one bad field stops the click without the
// method having run. OnClicked fires only after a call that returned normally, and by then the
// first field already shows the result.
void DebugOptionView::Click() {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    const auto& method = _methodInfo.Method;
    std::vector<DebugValue> arguments;
    for (std::size_t i = 0; i < method.parameters.size(); ++i) {
        // Build adds one field per parameter in the same order, which is what lets one index serve
        // both lists.
        const auto text = _parametersInfo.at(i).Getter();
        const auto& type = method.parameters[i].type;
        auto converted = Hollowgate::ConvertDebugValue(text, type);
        if (!converted) {
            platform::Log::Warning("Can't convert '{0}' to {1} type", text, type.name);
            return;
        }
        arguments.push_back(std::move(*converted));
    }
    // An action that cannot run here (a dialog of another scene, a store that refuses) fails this click
    // only: it is reported, no field changes, and the panel stays usable.
    DebugValue result;
    try {
        result = method.invoke(arguments);
    } catch (const std::exception& e) {
        platform::Log::Error("[DebugOptionView] '{0}' failed: {1}", _methodInfo.Name, e.what());
        return;
    }
    if (method.result && !_parametersInfo.empty()) _parametersInfo.front().Setter(result);
    if (OnClicked) OnClicked();
}

template <typename T>
void BaseDebugPropertyView<T>::SetReadOnly(bool readOnly) {
    if (auto* element = _element.TryGet()) SetInteractableBelow(*element, !readOnly);
}

// The body of SetReadOnly is in this source file, so other files can link only to the
// instantiations listed here. A view over another value type needs its own line.
template class BaseDebugPropertyView<bool>;
template class BaseDebugPropertyView<std::string>;
template class BaseDebugPropertyView<std::int32_t>;

// The listener and the two update methods use _propertyInfo, which the constructor leaves at its
// default. SetPropertyInfo has to come first, then UpdateName and UpdateValue to fill the control.
BoolDebugPropertyView::BoolDebugPropertyView(GameObject& parent) {
    auto& toggle = AdminUi::ToggleField("Value", parent, "");
    _toggle = Handle<platform::Toggle>(&toggle);
    _element = Handle<GameObject>(toggle.GetGameObject().Parent());
    // Set reads the property back after writing, so if the property's setter ignores the change,
    // the toggle returns to the stored state.
    toggle.ValueChanged().Add(toggle, [this](bool on) { Set(on); });
}

GameObject& BoolDebugPropertyView::Element() const { return *_element.Get(); }
void BoolDebugPropertyView::UpdateValue() { _toggle->SetIsOnWithoutNotify(Get()); }
void BoolDebugPropertyView::UpdateName() {
    if (auto* label = AdminUi::FieldLabel(_toggle->GetGameObject())) label->SetText(GetName());
    // Objects are named after the property itself, while the label shows GetName, which prefers
    // the display name. Changing the display name leaves the object names alone.
    Element().SetName("Value_" + _propertyInfo.Property.name);
    _toggle->GetGameObject().SetName(_propertyInfo.Property.name);
}
void BoolDebugPropertyView::SetReadOnly(bool readOnly) { _toggle->SetInteractable(!readOnly); }

StringDebugPropertyView::StringDebugPropertyView(GameObject& parent) {
    auto& field = AdminUi::TextField("Value", parent, "");
    _field = Handle<platform::InputField>(&field);
    _element = Handle<GameObject>(field.GetGameObject().Parent());
    field.ValueChanged().Add(field, [this](const std::string& text) {
        // A read-only value can be focused but not edited: the edit is put back at once.
        if (_readOnly) {
            UpdateValue();
            return;
        }
        Set(text);
    });
}

GameObject& StringDebugPropertyView::Element() const { return *_element.Get(); }
void StringDebugPropertyView::UpdateValue() { _field->SetTextWithoutNotify(Get()); }
void StringDebugPropertyView::UpdateName() {
    if (auto* label = AdminUi::FieldLabel(_field->GetGameObject())) label->SetText(GetName());
    Element().SetName("Value_" + _propertyInfo.Property.name);
    _field->GetGameObject().SetName(_propertyInfo.Property.name);
}
// Only records the flag, leaving the field interactable; the change listener enforces it by
// restoring the stored text.
void StringDebugPropertyView::SetReadOnly(bool readOnly) { _readOnly = readOnly; }

// Fills _enumNames and _enumValues side by side; the same index must mean the same member in both,
// as the listener and UpdateValue depend on it.
EnumDebugPropertyView::EnumDebugPropertyView(GameObject& parent, const DebugType& type) {
    auto& dropdown = AdminUi::DropdownField("Value", parent, "");
    _dropdown = Handle<platform::Dropdown>(&dropdown);
    _element = Handle<GameObject>(dropdown.GetGameObject().Parent());
    for (const auto& [name, value] : type.enumMembers) {
        _enumNames.push_back(name);
        _enumValues.push_back(value);
    }
    dropdown.AddOptions(_enumNames);
    dropdown.SetValueWithoutNotify(_enumNames.empty() ? -1 : 0);
    dropdown.ValueChanged().Add(dropdown, [this](int index) {
        const auto& options = _dropdown->Options();
        if (index < 0 || index >= static_cast<int>(options.size())) return;
        // Maps the chosen text back to its number: with A = 0 and B = 5, choosing "B" finds index
        // 1 and stores 5, not 1.
        const int found = IndexOf(_enumNames, options[index].text);
        if (found >= 0) Set(_enumValues[found]);
    });
}

GameObject& EnumDebugPropertyView::Element() const { return *_element.Get(); }
void EnumDebugPropertyView::UpdateValue() {
    // Reads the getter directly because Get would turn a value of another type into 0 and could
    // select an unrelated member. Here such a value leaves the selection as it is, as does a
    // number that no member has.
    const auto value = _propertyInfo.Property.getter();
    const auto* number = std::get_if<std::int32_t>(&value);
    if (number == nullptr) return;
    for (std::size_t i = 0; i < _enumValues.size(); ++i)
        if (_enumValues[i] == *number) _dropdown->SetValueWithoutNotify(static_cast<int>(i));
}
void EnumDebugPropertyView::UpdateName() {
    if (auto* label = AdminUi::FieldLabel(_dropdown->GetGameObject())) label->SetText(GetName());
    Element().SetName("Value_" + _propertyInfo.Property.name);
    _dropdown->GetGameObject().SetName(_propertyInfo.Property.name);
}
void EnumDebugPropertyView::SetReadOnly(bool readOnly) { _dropdown->SetInteractable(!readOnly); }

// The returned view is built and owned by its element, but has no property yet; the caller must
// supply one before the control is used. An unsupported kind throws before anything is created
// under the parent.
std::shared_ptr<IDebugPropertyView> DebugPropertyViewFactory::Create(const DebugType& type, GameObject& parent) {
    std::shared_ptr<IDebugPropertyView> view;
    switch (type.kind) {
        case DebugTypeKind::Bool: view = std::make_shared<BoolDebugPropertyView>(parent); break;
        case DebugTypeKind::String: view = std::make_shared<StringDebugPropertyView>(parent); break;
        case DebugTypeKind::Enum: view = std::make_shared<EnumDebugPropertyView>(parent, type); break;
        default: throw std::invalid_argument("There is no suitable view for the passed type " + type.name);
    }
    return Hold(view, view->Element());
}

}  // namespace Game
