/*
 * Builds the admin panel's controls by composing theme parts, then fixing their sizes and text
 * settings for dense rows. Labelled fields share one shape: a row object with a "Label" child and
 * a "Control" child that carries the input component, which is why FieldLabel can go from a
 * control to its parent and back down. Window and ScrollColumn give the outer frame, whose columns
 * size the rows inside. Style classes are stored by name on the element, and the look is applied
 * once, when the name is first added.
 */
#include "game/admin/AdminWidgets.h"

#include "game/ui/DropdownLook.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace Game::AdminUi {

using platform::GameObject;

bool StyleClassesHas(const StyleClasses& styles, const std::string& name) {
    return std::find(styles.classes.begin(), styles.classes.end(), name) != styles.classes.end();
}

}  // namespace Game::AdminUi

namespace Game {

bool StyleClasses::Has(const std::string& name) const { return AdminUi::StyleClassesHas(*this, name); }

namespace AdminUi {

namespace {

void StyleOption(GameObject& element) {
    // A raised box around the option's fields and button.
    if (element.GetComponent<platform::Graphic>() == nullptr)
        element.AddComponent<platform::Picture>().SetColor(Theme::RaisedColor);
    if (auto* column = element.GetComponent<platform::VerticalLayoutGroup>())
        column->SetPadding({Theme::Step * 2, Theme::Step * 2, Theme::Step, Theme::Step * 2});
    if (auto* row = element.GetComponent<platform::HorizontalLayoutGroup>())
        row->SetPadding({Theme::Step * 2, Theme::Step * 2, 0, 0});
}

// Colours the label as it is now, so the button needs its label before the class is added.
void StyleSelectedTab(GameObject& element) {
    // The selected tab reads brighter than the others, as a game's tab bar does.
    if (auto* button = element.GetComponent<UIButton>())
        if (auto* label = button->Label()) label->SetColor(Theme::MainColor);
}

}  // namespace

// Adding a name twice changes nothing, since the early return comes before the styling. A name
// other than the two below is only recorded, and can still be found with HasStyleClass.
void AddStyleClass(GameObject& element, const std::string& name) {
    auto* styles = element.GetComponent<StyleClasses>();
    if (styles == nullptr) styles = &element.AddComponent<StyleClasses>();
    if (styles->Has(name)) return;
    styles->classes.push_back(name);
    if (name == "debug-option") StyleOption(element);
    if (name == "tab--selected") StyleSelectedTab(element);
}

bool HasStyleClass(const GameObject& element, const std::string& name) {
    const auto* styles = element.GetComponent<StyleClasses>();
    return styles != nullptr && styles->Has(name);
}

void Clear(GameObject& container) {
    // A copy of the list is walked, because SetParent(nullptr) takes each child out of the
    // container during the loop.
    const auto children = container.Children();
    for (const auto& child : children) {
        if (child->IsDestroyed()) continue;
        child->SetActive(false);
        child->SetParent(nullptr);
        platform::Object::Destroy(*child);
    }
}

// The fitter makes the column as tall as its children prefer, and with forced expansion off they
// keep their own heights and do not share out spare room.
platform::RectTransform& Column(const std::string& name, GameObject& parent, float spacing) {
    auto& rect = Theme::Rect(name, parent);
    Theme::Column(rect.GetGameObject(), spacing).SetChildForceExpandHeight(false);
    rect.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    return rect;
}

UIText& Text(const std::string& name, GameObject& parent, const std::string& text, float height) {
    auto& label = Theme::Label(name, parent, "", TextRole::Small, platform::Alignment::MiddleLeft);
    label.SetFontSize(TextSize);
    label.SetAutoSize(false);
    label.SetText(text);
    // Without a height the line gets 30 * 1.4 = 42 units. The flexible width set next lets the
    // text take what fixed neighbours in a row leave over.
    auto& element = Theme::Size(label.GetGameObject(), 0, height > 0 ? height : TextSize * 1.4f);
    element.SetFlexibleWidth(1);
    return label;
}

// The header declares ButtonKind without its enumerators, so a default argument there could not
// name Main; this overload supplies it.
UIButton& Button(const std::string& name, GameObject& parent, const std::string& text, float width) {
    return Button(name, parent, text, width, ButtonKind::Main);
}

UIButton& Button(const std::string& name, GameObject& parent, const std::string& text, float width, ButtonKind kind) {
    auto& button = Theme::Button(name, parent, kind, "", width);
    Theme::Size(button.GetGameObject(), width, RowHeight);
    // A width of zero or less means "fill the row". The LayoutElement is used unchecked, so the
    // sizing call above has to stay before this line.
    if (width <= 0) button.GetGameObject().GetComponent<platform::LayoutElement>()->SetFlexibleWidth(1);
    if (auto* label = button.Label()) {
        label->SetText(text);
        // Long captions shrink from 30 down to 22 before they run out of room. The offsets below
        // keep the text a step away from the sides and clear of the PressSink strip at the bottom.
        label->SetAutoSize(true, 22, TextSize);
        label->GetRectTransform().SetOffsetMin({Theme::Step, Theme::PressSink});
        label->GetRectTransform().SetOffsetMax({-Theme::Step, 0});
    }
    return button;
}

WindowParts Window(GameObject& parent, const std::string& panelName, const std::string& title,
                   const std::string& closeName, float endInset) {
    auto& panel = Theme::Panel(panelName, parent);
    auto& rect = panel.GetRectTransform();
    // The panel first fills its parent and is then pulled in by the offsets, so the parent's size
    // decides the window's size.
    rect.Stretch();
    rect.SetOffsetMin({Theme::Gap, endInset});
    rect.SetOffsetMax({-Theme::Gap, -endInset});
    Theme::Column(panel.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap})
        .SetChildForceExpandHeight(false);
    auto& header = Theme::Rect("Header", panel.GetGameObject());
    Theme::Row(header.GetGameObject(), Theme::Step).SetChildAlignment(platform::Alignment::MiddleLeft);
    Theme::Size(header.GetGameObject(), 0, RowHeight);
    // The title has flexible width and the close button a fixed 200, so the button is pushed to
    // the far end of the header.
    auto& label = Text("Title", header.GetGameObject(), title, RowHeight);
    label.SetFontSize(40);
    auto& close = Button(closeName, header.GetGameObject(), "Close", 200);
    return {&panel, &label, &close};
}

ScrollParts ScrollColumn(GameObject& parent, const std::string& viewName, const std::string& contentName,
                         float spacing) {
    auto& view = Theme::Panel(viewName, parent, PanelKind::Well);
    // The preferred height is zero and the flexible height 1, so the view takes only what its
    // siblings leave; the parent must be a layout column for this to work.
    Theme::Size(view.GetGameObject(), 0, 0).SetFlexibleHeight(1);
    view.GetGameObject().AddComponent<platform::RectMask>();
    auto& content = Theme::Rect(contentName, view.GetGameObject());
    // Anchored and pivoted at the top edge, the content keeps its first row in place and grows
    // downwards as rows are added. A zero size delta makes it as wide as the view.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    Theme::Column(content.GetGameObject(), spacing, {spacing, spacing, spacing, spacing})
        .SetChildForceExpandHeight(false);
    content.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = view.GetGameObject().AddComponent<platform::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&view.GetRectTransform());
    scroll.SetHorizontal(false);
    return {&view, &content};
}

namespace {

// A row that holds a field: its label above, the control below.
GameObject& FieldRow(const std::string& name, GameObject& parent, const std::string& label) {
    // With the default sizes the row comes to 42 for the label, 4 of spacing and 84 for the
    // control, 130 in all.
    auto& row = Column(name, parent, 4);
    Text("Label", row.GetGameObject(), label);
    return row.GetGameObject();
}

platform::Picture& Face(GameObject& row) {
    auto& face = Theme::Panel("Control", row, PanelKind::Well);
    Theme::Size(face.GetGameObject(), 0, RowHeight).SetFlexibleWidth(1);
    // A long value stays inside its field.
    face.GetGameObject().AddComponent<platform::RectMask>();
    return face;
}

UIText& FaceText(GameObject& face, const std::string& name) {
    auto& text = Theme::Label(name, face, "", TextRole::Body, platform::Alignment::MiddleLeft);
    // A field built inside a hidden panel wakes when the panel first shows; it keeps this look then,
    // and a placeholder its quiet colour, rather than going back to the style's.
    text.uiStyle = nullptr;
    text.SetFontSize(TextSize);
    text.SetAutoSize(false);
    text.SetWrap(false);
    // Markup in a typed value is shown as plain characters and does not change the look of the
    // field.
    text.SetRichText(false);
    text.GetRectTransform().SetOffsetMin({Theme::Step * 2, 0});
    text.GetRectTransform().SetOffsetMax({-Theme::Step * 2, 0});
    return text;
}

}  // namespace

// The returned component sits on the "Control" object, not on the row. A caller that renames the
// field's object leaves the row under the given name, and one that wants to size the whole field
// must go to its parent.
platform::InputField& TextField(const std::string& name, GameObject& parent, const std::string& label,
                                const std::string& placeholder) {
    auto& row = FieldRow(name, parent, label);
    auto& face = Face(row);
    auto& field = face.GetGameObject().AddComponent<platform::InputField>();
    field.SetTargetGraphic(&face);
    auto& text = FaceText(face.GetGameObject(), "Text");
    field.SetTextComponent(&text);
    auto& hint = FaceText(face.GetGameObject(), "Placeholder");
    hint.SetColor(Theme::QuietColor);
    hint.SetText(placeholder);
    field.SetPlaceholder(&hint);
    field.SetCaretColor(Theme::TextColor);
    return field;
}

// Here the label stands beside the box, not above it, but both are still children of the row, so
// FieldLabel works for toggles too. The box is a square of 84 - 12 = 72.
platform::Toggle& ToggleField(const std::string& name, GameObject& parent, const std::string& label) {
    auto& row = Theme::Rect(name, parent);
    Theme::Row(row.GetGameObject(), Theme::Gap).SetChildAlignment(platform::Alignment::MiddleLeft);
    Theme::Size(row.GetGameObject(), 0, RowHeight);
    auto& box = Theme::Panel("Control", row.GetGameObject(), PanelKind::Well);
    Theme::Size(box.GetGameObject(), RowHeight - 12, RowHeight - 12);
    auto& check = Theme::Label("Check", box.GetGameObject(), "", TextRole::Heading);
    check.SetText("✓");
    check.SetColor(Theme::ConfirmColor);
    auto& toggle = box.GetGameObject().AddComponent<platform::Toggle>();
    toggle.SetTargetGraphic(&box);
    toggle.SetCheckGraphic(&check);
    // Sets the starting state without raising the change event.
    toggle.SetIsOnWithoutNotify(false);
    Text("Label", row.GetGameObject(), label, RowHeight);
    return toggle;
}

// Builds the control with its caption and list style only; the caller fills in the options.
platform::Dropdown& DropdownField(const std::string& name, GameObject& parent, const std::string& label) {
    auto& row = FieldRow(name, parent, label);
    auto& face = Face(row);
    auto& dropdown = face.GetGameObject().AddComponent<platform::Dropdown>();
    dropdown.SetTargetGraphic(&face);
    auto& caption = FaceText(face.GetGameObject(), "Caption");
    dropdown.SetCaptionText(&caption);
    auto style = DropdownLook(Theme::BodyFont(), TextSize, RowHeight);
    style.sortOrder = 30000;
    dropdown.SetStyle(style);
    return dropdown;
}

// Tests a child's own name, then its whole subtree, before the next sibling. A match nested under
// the first child therefore wins over a direct child that comes later. The root's own name is not
// tested.
GameObject* FindDeep(GameObject& root, const std::string& name) {
    for (const auto& child : root.Children()) {
        if (child->IsDestroyed()) continue;
        if (child->Name() == name) return child.get();
        if (auto* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
}

// Expects the object that carries the input component, as the field builders return it. Gives null
// when there is no parent, no "Label" or no text on it.
UIText* FieldLabel(GameObject& control) {
    auto* row = control.Parent();
    auto* label = row != nullptr ? row->Find("Label") : nullptr;
    return label != nullptr ? label->GetComponent<UIText>() : nullptr;
}

}  // namespace AdminUi

}  // namespace Game
