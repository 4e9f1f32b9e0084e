#pragma once
// How the administrator's panel shows one option. An action becomes a DebugOptionView: a field per
// parameter, typed by the parameter, and a button that converts the fields and runs it; an action with
// one parameter and a result is asked for its current value (called with nothing) as it is built, and
// every click writes its result back into the first field. A value becomes a property view: a toggle,
// a text field or a drop-down that reads the property and writes it back on every change.

#include "hollowgate/admin/DebugMembers.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Dropdown;
class GameObject;
class InputField;
class Toggle;
}  // namespace platform

namespace Game {

using Hollowgate::DebugMethodInfo;
using Hollowgate::DebugPropertyInfo;
using Hollowgate::DebugValue;

// Keeps a view alive exactly as long as its element.
class DebugViewHolder : public platform::Component {
public:
    std::shared_ptr<void> view;
};

class DebugOptionView : public std::enable_shared_from_this<DebugOptionView> {
public:
    struct ArgData {
        std::function<std::string()> Getter;
        std::function<void(const DebugValue&)> Setter;
    };

    // Builds the view under the parent; the view lives as long as its element.
    static std::shared_ptr<DebugOptionView> Create(const DebugMethodInfo& methodInfo, platform::GameObject& parent);

    platform::GameObject& Element() const;
    std::function<void()> OnClicked;
    // The fields in parameter order.
    const std::vector<ArgData>& Arguments() const { return _parametersInfo; }
    void Click();

private:
    void Build(platform::GameObject& parent);
    ArgData MakeField(const Hollowgate::DebugParameter& parameter, bool hideLabel);

    platform::Handle<platform::GameObject> _root;
    DebugMethodInfo _methodInfo;
    std::vector<ArgData> _parametersInfo;
};

class IDebugPropertyView {
public:
    virtual ~IDebugPropertyView() = default;
    virtual platform::GameObject& Element() const = 0;
    virtual const DebugPropertyInfo& PropertyInfo() const = 0;
    virtual void SetPropertyInfo(DebugPropertyInfo info) = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual std::string GetName() const = 0;
    virtual void UpdateValue() = 0;
    virtual void UpdateName() = 0;
};

template <typename T>
class BaseDebugPropertyView : public IDebugPropertyView {
public:
    const DebugPropertyInfo& PropertyInfo() const override { return _propertyInfo; }
    void SetPropertyInfo(DebugPropertyInfo info) override { _propertyInfo = std::move(info); }
    std::string GetName() const override {
        return _propertyInfo.Name.empty() ? _propertyInfo.Property.name : _propertyInfo.Name;
    }
    void SetReadOnly(bool readOnly) override;
    T Get() const { return FromValue(_propertyInfo.Property.getter()); }
    void Set(T value) {
        _propertyInfo.Property.setter(DebugValue{std::move(value)});
        UpdateValue();
    }

protected:
    static T FromValue(const DebugValue& value) {
        if (const auto* typed = std::get_if<T>(&value)) return *typed;
        return T{};
    }
    DebugPropertyInfo _propertyInfo;
    platform::Handle<platform::GameObject> _element;
};

class BoolDebugPropertyView final : public BaseDebugPropertyView<bool> {
public:
    explicit BoolDebugPropertyView(platform::GameObject& parent);
    platform::GameObject& Element() const override;
    void UpdateValue() override;
    void UpdateName() override;
    void SetReadOnly(bool readOnly) override;
    platform::Toggle* Control() const { return _toggle.TryGet(); }

private:
    platform::Handle<platform::Toggle> _toggle;
};

class StringDebugPropertyView final : public BaseDebugPropertyView<std::string> {
public:
    explicit StringDebugPropertyView(platform::GameObject& parent);
    platform::GameObject& Element() const override;
    void UpdateValue() override;
    void UpdateName() override;
    void SetReadOnly(bool readOnly) override;
    platform::InputField* Control() const { return _field.TryGet(); }
    bool IsReadOnly() const { return _readOnly; }

private:
    platform::Handle<platform::InputField> _field;
    bool _readOnly = false;
};

class EnumDebugPropertyView final : public BaseDebugPropertyView<std::int32_t> {
public:
    EnumDebugPropertyView(platform::GameObject& parent, const Hollowgate::DebugType& type);
    platform::GameObject& Element() const override;
    void UpdateValue() override;
    void UpdateName() override;
    void SetReadOnly(bool readOnly) override;
    platform::Dropdown* Control() const { return _dropdown.TryGet(); }

private:
    platform::Handle<platform::Dropdown> _dropdown;
    std::vector<std::string> _enumNames;
    std::vector<std::int32_t> _enumValues;
};

class DebugPropertyViewFactory {
public:
    // Throws an argument error for a type that has no view.
    static std::shared_ptr<IDebugPropertyView> Create(const Hollowgate::DebugType& type, platform::GameObject& parent);
};

}  // namespace Game
