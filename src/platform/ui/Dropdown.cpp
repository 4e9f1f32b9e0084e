/*
 * Holds a chosen index into a list of options, mirrors it in a caption, an image and a
 * placeholder, and opens a pop-up list to change it. A click toggles between Show, which builds
 * the whole list anew under the root canvas, and Hide, which destroys it along with its row
 * handles and click subscriptions. A row's click closes the list and then goes through Set, where
 * values are clamped and listeners told. An open list keeps the rows it was built with; changed
 * options appear at the next opening.
 */
#include "platform/ui/Dropdown.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRaycaster.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>

namespace platform {

namespace {

RectTransform& NewRect(const std::string& name, GameObject& parent) {
    auto& object = GameObject::Create<RectTransform>(name, parent);
    return static_cast<RectTransform&>(object.GetTransform());
}

}  // namespace

// Listeners are not told, even when a shorter list moves the value: with 5 chosen and three new
// options it becomes 2. The second refresh is needed because Set returns early on an unchanged
// index, whose text may still be new.
void Dropdown::SetOptions(std::vector<Option> options) {
    _options = std::move(options);
    Set(_value, false);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts) _options.push_back({text, nullptr});
    // The value needs no clamping as the list only grows, but index 0 of a list that was empty now
    // has a text to show.
    RefreshShownValue();
}

// Resets to 0, not -1, so the placeholder stays hidden and the caption is blank; no change is
// raised.
void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) { Set(value, true); }

void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

// Any negative value means nothing is chosen and becomes -1; the rest is capped at the last
// option. With four options, 9 becomes 3 and -7 becomes -1. An empty list gives 0, as the cap
// would otherwise yield -1. Listeners are called last, so they see the new value and caption, and
// setting the same value again raises nothing.
void Dropdown::Set(int value, bool notify) {
    const int clamped = value < 0 ? -1 : _options.empty() ? 0 : std::min(value, static_cast<int>(_options.size()) - 1);
    if (clamped == _value) return;
    _value = clamped;
    RefreshShownValue();
    if (notify) _valueChanged.Raise(_value);
}

void Dropdown::SetCaptionText(Text* text) {
    _captionText = Handle<Text>(text);
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Picture* image) {
    _captionImage = Handle<Picture>(image);
    RefreshShownValue();
}

void Dropdown::SetPlaceholder(GameObject* placeholder) {
    _placeholder = Handle<GameObject>(placeholder);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // False for 0 on an empty list as well; the placeholder looks only at the sign, so in that
    // case neither it nor a caption text shows.
    const bool chosen = _value >= 0 && _value < static_cast<int>(_options.size());
    const Option* option = chosen ? &_options[static_cast<std::size_t>(_value)] : nullptr;
    if (auto* placeholder = Placeholder()) placeholder->SetActive(_value < 0);
    if (auto* caption = CaptionText()) caption->SetText(option != nullptr ? option->text : std::string());
    if (auto* image = CaptionImage()) {
        image->SetSprite(option != nullptr ? option->image : nullptr);
        image->SetEnabled(option != nullptr && option->image != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    if (IsExpanded()) Hide();
    else
        Show();
}

GameObject* Dropdown::ItemObject(int index) const {
    if (index < 0 || index >= static_cast<int>(_rows.size())) return nullptr;
    return _rows[static_cast<std::size_t>(index)].TryGet();
}

void Dropdown::Show() {
    if (IsExpanded() || _options.empty() || !IsInteractable()) return;
    Canvas* root = GetRectTransform().FindRootCanvas();
    if (root == nullptr) return;
    RectTransform& rootRect = root->GetRectTransform();

    // Its own canvas, sorted above everything, so no mask or dialog of the screen cuts or covers it.
    RectTransform& layer = NewRect(GetGameObject().Name() + " List", root->GetGameObject());
    layer.Stretch();
    // A CanvasRaycaster on the root canvas also walks child canvases, so this one needs none of
    // its own to take hits.
    auto& layerCanvas = layer.GetGameObject().AddComponent<Canvas>();
    layerCanvas.SetOverrideSorting(true);
    layerCanvas.SetSortOrder(_style.sortOrder);
    _list = Handle<GameObject>(&layer.GetGameObject());

    // Tapping anywhere outside the list closes it.
    RectTransform& blocker = NewRect("Blocker", layer.GetGameObject());
    blocker.Stretch();
    auto& blockerImage = blocker.GetGameObject().AddComponent<Picture>();
    // Fully transparent: the picture only gives the pointer something to hit.
    blockerImage.SetColor({0, 0, 0, 0});
    auto& blockerButton = blocker.GetGameObject().AddComponent<Button>();
    blockerButton.SetTransition(Transition::None);
    blockerButton.SetPressSink(0);
    // Must be cleared before the blocker subscribes, since BuildRow appends the rows'
    // subscriptions to the same list.
    _rowClicks.clear();
    _rowClicks.push_back(blockerButton.Clicked().Subscribe(*this, [this] { Hide(); }));

    // The panel opens below the drop-down, or above it when there is no room below.
    const UIRect own = GetRectTransform().RectIn(rootRect);
    const UIRect screen = rootRect.GetRect();
    const float rows = static_cast<float>(_options.size());
    // Spacing lies only between rows: five rows of 60 with spacing 4 and 16 of padding make 300 +
    // 16 + 16 = 332.
    const float contentHeight = _style.listPadding.Vertical() + rows * _style.itemHeight + (rows - 1) * _style.spacing;
    const float height = std::min(contentHeight, _style.maxListHeight);
    // When the list fits on neither side, the roomier one wins, and a tie goes below. On a screen
    // from 0 to 1080, a drop-down from 300 to 360 with a list of 400 lacks room below, and 300 is
    // less than the 720 above, so it opens upwards.
    const bool below = own.y - height >= screen.y || own.y - screen.y >= screen.YMax() - own.YMax();
    RectTransform& panel = NewRect("Panel", layer.GetGameObject());
    // The pivot sits on the edge facing the drop-down, so the panel extends away from it whatever
    // its height.
    panel.SetPivot({0.5f, below ? 1.0f : 0.0f});
    panel.SetSizeDelta({own.width, height});
    panel.SetAnchoredPosition({own.Center().x, below ? own.y - 6.0f : own.YMax() + 6.0f});
    auto& panelImage = panel.GetGameObject().AddComponent<Picture>();
    panelImage.SetSprite(_style.listBackground);
    panelImage.SetType(Picture::Type::Sliced);
    panelImage.SetColor(_style.listColor);
    // Rows scrolled out of the panel take no hits either, as FiltersAccept asks this mask about
    // objects below it.
    panel.GetGameObject().AddComponent<RectMask>().SetPadding({4, 4, 4, 4});
    auto& scroll = panel.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);

    RectTransform& content = NewRect("Content", panel.GetGameObject());
    // Tied to the panel's top edge and full width, so offset 0 shows the first row.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, contentHeight});
    content.SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);
    auto& column = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.SetPadding(_style.listPadding);
    column.SetSpacing(_style.spacing);
    column.SetChildForceExpandHeight(false);

    _rows.clear();
    for (int i = 0; i < static_cast<int>(_options.size()); ++i)
        _rows.emplace_back(&BuildRow(content.GetGameObject(), i));
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // Open with the chosen option in view.
    if (contentHeight > height) {
        // Position 1 is the top. With content 332, panel 200, top padding 8 and rows of 60 plus 4,
        // option 1 starts at 72 and gives 1 - 72/132, about 0.45; option 3 starts at 200, past the
        // scroll range, and is clamped to 0, the bottom. The surrounding check also rules out a
        // division by zero.
        const float rowTop =
            _style.listPadding.top + static_cast<float>(std::max(_value, 0)) * (_style.itemHeight + _style.spacing);
        scroll.SetVerticalNormalizedPosition(1.0f - std::clamp(rowTop / (contentHeight - height), 0.0f, 1.0f));
    }
}

GameObject& Dropdown::BuildRow(GameObject& content, int index) {
    const Option& option = _options[static_cast<std::size_t>(index)];
    // With nothing chosen the value is -1, which matches no row.
    const bool chosen = index == _value;
    RectTransform& row = NewRect("Item " + std::to_string(index) + ": " + option.text, content);
    row.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(_style.itemHeight);
    auto& background = row.GetGameObject().AddComponent<Picture>();
    background.SetSprite(chosen && _style.selectedItemBackground ? _style.selectedItemBackground
                                                                 : _style.itemBackground);
    background.SetType(Picture::Type::Sliced);
    background.SetColor(chosen ? _style.selectedItemColor : _style.itemColor);
    auto& button = row.GetGameObject().AddComponent<Button>();
    _rowClicks.push_back(button.Clicked().Subscribe(*this, [this, index] {
        // Closing comes first, so listeners to the new value find the list already gone. Tapping
        // the chosen row just closes the list, as Set ignores an unchanged value.
        Hide();
        SetValue(index);
    }));

    // Room for the checkmark is kept in every row, chosen or not, so labels end at the same place:
    // at height 60 the mark is 30 and the label stops 66 from the right edge, or 36 when the style
    // has no mark.
    const float check = _style.checkmark ? _style.itemHeight * 0.5f : 0.0f;
    float left = 24;
    if (option.image) {
        RectTransform& icon = NewRect("Icon", row.GetGameObject());
        icon.SetAnchors({0, 0.5f}, {0, 0.5f});
        icon.SetPivot({0, 0.5f});
        icon.SetSizeDelta(glm::vec2(_style.itemHeight * 0.7f));
        icon.SetAnchoredPosition({left, 0});
        auto& image = icon.GetGameObject().AddComponent<Picture>();
        image.SetSprite(option.image);
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        // At row height 60 an icon moves the label's start from 24 to 24 + 42 + 12 = 78.
        left += _style.itemHeight * 0.7f + 12;
    }
    RectTransform& label = NewRect("Label", row.GetGameObject());
    label.Stretch();
    label.SetOffsetMin({left, 0});
    label.SetOffsetMax({-(check + 36), 0});
    auto& text = label.GetGameObject().AddComponent<Text>();
    text.SetFont(_style.font);
    text.SetFontSize(_style.fontSize);
    text.SetColor(_style.textColor);
    if (_style.textOutline > 0) text.SetOutline(_style.textOutline, _style.textOutlineColor);
    text.SetAlignment(Alignment::MiddleLeft);
    text.SetWrap(false);
    // Label, icon and checkmark let the pointer through, so the row's background takes the hit for
    // its button.
    text.SetRaycastTarget(false);
    text.SetText(option.text);
    if (chosen && _style.checkmark) {
        RectTransform& mark = NewRect("Checkmark", row.GetGameObject());
        mark.SetAnchors({1, 0.5f}, {1, 0.5f});
        mark.SetPivot({1, 0.5f});
        mark.SetSizeDelta(glm::vec2(check));
        mark.SetAnchoredPosition({-24, 0});
        auto& image = mark.GetGameObject().AddComponent<Picture>();
        image.SetSprite(_style.checkmark);
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
    }
    return row.GetGameObject();
}

// Does no harm when nothing is open, which lets every closing path call it unconditionally.
void Dropdown::Hide() {
    if (GameObject* list = _list.TryGet()) {
        list->SetActive(false);  // gone for the rest of this frame too
        Object::Destroy(list);
    }
    _list.Reset();
    _rows.clear();
    _rowClicks.clear();
}

void Dropdown::OnDisable() {
    // The list hangs under the root canvas, not under this object, so it would stay on screen if
    // it were not closed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() { Hide(); }

}  // namespace platform
