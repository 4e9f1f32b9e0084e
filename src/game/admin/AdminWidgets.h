#pragma once
// The small controls of the administrator's panel, built from the theme's parts: labelled text fields,
// toggles and drop-downs, compact buttons, and the panel's two style classes ("debug-option" boxes and
// "tab--selected" tab buttons), which an element carries by name so that its look follows from them.

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace platform {
class Picture;
class Dropdown;
class GameObject;
class InputField;
class RectTransform;
class Toggle;
}  // namespace platform

namespace Game {

class UIButton;
class UIText;
enum class ButtonKind;

class StyleClasses : public platform::Component {
public:
    std::vector<std::string> classes;
    bool Has(const std::string& name) const;
};

namespace AdminUi {

constexpr float RowHeight = 84;
constexpr float TextSize = 30;

void AddStyleClass(platform::GameObject& element, const std::string& name);
bool HasStyleClass(const platform::GameObject& element, const std::string& name);
// Destroys every child, at once out of the layout.
void Clear(platform::GameObject& container);

platform::RectTransform& Column(const std::string& name, platform::GameObject& parent, float spacing);
UIText& Text(const std::string& name, platform::GameObject& parent, const std::string& text, float height = 0);
UIButton& Button(const std::string& name, platform::GameObject& parent, const std::string& text, float width = 0);
UIButton& Button(const std::string& name, platform::GameObject& parent, const std::string& text, float width,
                 ButtonKind kind);
// The full-screen panel of an admin window, inset a gap from the sides and `endInset` from the top and
// bottom, its parts in a column under a header row of the title and a close button.
struct WindowParts {
    platform::Picture* panel;
    UIText* title;
    UIButton* close;
};
WindowParts Window(platform::GameObject& parent, const std::string& panelName, const std::string& title,
                   const std::string& closeName, float endInset);
// A vertical scroll view that takes the height left in a column: a well that clips a column of this
// spacing, which grows with what it holds.
struct ScrollParts {
    platform::Picture* view;
    platform::RectTransform* content;
};
ScrollParts ScrollColumn(platform::GameObject& parent, const std::string& viewName, const std::string& contentName,
                         float spacing);
// A field with its label above; the label object is "Label" under the returned row's object.
platform::InputField& TextField(const std::string& name, platform::GameObject& parent, const std::string& label,
                                const std::string& placeholder = "");
platform::Toggle& ToggleField(const std::string& name, platform::GameObject& parent, const std::string& label);
platform::Dropdown& DropdownField(const std::string& name, platform::GameObject& parent, const std::string& label);
// The first object of this name in the tree below, depth first.
platform::GameObject* FindDeep(platform::GameObject& root, const std::string& name);
// The label that a field built above carries, or null.
UIText* FieldLabel(platform::GameObject& control);

}  // namespace AdminUi

}  // namespace Game
