/*
 * Edits one line of text whose caret stays at the end. Typing, Backspace and the setters all pass
 * through Apply, which filters and cuts the text, stores it, refreshes the display and then raises
 * the change event. Focus is a single flag switched by OnSelect and OnDeselect; activation and
 * deactivation go through the event system's selection first and call those handlers directly if
 * the flag has not followed. Gaining focus asks the input layer for text input, and losing it
 * withdraws that request.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Time.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/render/text/Utf8.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace platform {

namespace {
constexpr double BlinkSeconds = 0.5;
constexpr float CaretWidth = 4.0f;
}  // namespace

void InputField::SetText(std::string text) { Apply(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

void InputField::Apply(std::string text, bool notify) {
    std::u32string chars = DecodeUtf8(text);
    // One line: line breaks and other control characters are not part of a name or a number.
    std::erase_if(chars, [](char32_t c) { return c < 0x20 || c == 0x7F; });
    // The limit counts code points, not bytes: with a limit of 3, four two-byte letters are cut to
    // three, which is 6 bytes.
    if (_characterLimit > 0 && chars.size() > static_cast<std::size_t>(_characterLimit)) chars.resize(_characterLimit);
    std::string clean = EncodeUtf8(chars);
    // Compared after cleaning, so a character typed beyond the limit changes nothing and raises no
    // event.
    if (clean == _text) {
        Refresh();
        return;
    }
    _text = std::move(clean);
    Refresh();
    if (notify) _valueChanged.Raise(_text);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = Handle<Text>(text);
    if (text != nullptr) text->SetRichText(false);  // what the player types is shown as it stands
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = Handle<Graphic>(placeholder);
    Refresh();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(0, limit);
    // Runs the present text through the new limit; if that shortens it, ValueChanged is raised.
    Apply(_text, true);
}

void InputField::Refresh() {
    if (auto* text = TextComponent()) text->SetText(_text);
    if (auto* placeholder = Placeholder()) placeholder->SetEnabled(_text.empty());
    PlaceCaret();
}

Picture& InputField::Caret() {
    if (auto* caret = _caret.TryGet()) return *caret;
    Text* text = TextComponent();
    GameObject& parent = text != nullptr ? text->GetGameObject() : GetGameObject();
    auto& object = GameObject::Create<RectTransform>("Caret", parent);
    auto& rect = static_cast<RectTransform&>(object.GetTransform());
    // Anchor and pivot both sit at the parent's top-left corner, so PlaceCaret can give x
    // rightwards and a negative y downwards from there.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    auto& image = object.AddComponent<Picture>();
    image.SetRaycastTarget(false);
    image.SetEnabled(false);
    _caret = Handle<Picture>(&image);
    return image;
}

void InputField::PlaceCaret() {
    Text* text = TextComponent();
    if (text == nullptr || !_focused) {
        if (auto* caret = _caret.TryGet()) caret->SetEnabled(false);
        return;
    }
    Picture& caret = Caret();
    caret.SetColor(_caretColor);
    const TextLayoutResult& layout = text->Layout();
    const float size = layout.fontSize > 0 ? layout.fontSize : text->FontSize();
    const UIRect rect = text->GetRectTransform().GetRect();
    float x = 0;
    float top = 0;
    if (!layout.lines.empty()) {
        const TextLine& last = layout.lines.back();
        x = last.left + last.width;
        // The caret is 1.1 sizes tall and starts 0.8 above the baseline: at size 40 it is 44 tall,
        // with 32 above the baseline and 12 below.
        top = last.baseline + size * 0.8f;
    } else {
        // Empty: where the first character would go.
        const int column = static_cast<int>(text->GetAlignment()) % 3;
        // The alignment value is read as a three-by-three grid, row by row. Value 4 is column 1,
        // row 1: in a 300 by 100 box at size 40 that gives x = 150 and top = -(100 - 44) * 0.5 =
        // -28.
        const int row = static_cast<int>(text->GetAlignment()) / 3;
        x = rect.width * 0.5f * static_cast<float>(column);
        top = -(rect.height - size * 1.1f) * 0.5f * static_cast<float>(row);
    }
    caret.GetRectTransform().SetSizeDelta({CaretWidth, size * 1.1f});
    caret.GetRectTransform().SetAnchoredPosition({x + 2.0f, top});
    caret.SetEnabled(CaretVisible());
}

bool InputField::CaretVisible() const {
    if (!_focused) return false;
    // On for the first half of each one-second cycle: 1.3 s after the start the remainder is 0.3,
    // so it shows. Typing resets the start, which keeps the caret visible meanwhile.
    return std::fmod(Time::UnscaledNow() - _blinkStart, 2 * BlinkSeconds) < BlinkSeconds;
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (auto* events = EventSystem::Current(); events != nullptr && events->Selected() != &GetGameObject())
        events->SetSelected(&GetGameObject());
    // Covers having no event system, or being its selected object already. If the selection did
    // reach OnSelect, the flag is set and it does not run twice.
    if (!_focused) OnSelect();
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    if (auto* events = EventSystem::Current(); events != nullptr && events->Selected() == &GetGameObject())
        events->SetSelected(nullptr);
    // The selection may not have reached us (the object is already switching off).
    if (_focused) OnDeselect();
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect() {
    if (_focused || !IsInteractable()) return;
    _focused = true;
    _blinkStart = Time::UnscaledNow();
    Input::SetTextInputWanted(true);
    PlaceCaret();
}

void InputField::OnDeselect() {
    if (!_focused) return;
    // Cleared before EndEdit is raised, so a handler sees the field unfocused, and deactivating it
    // again from there does nothing.
    _focused = false;
    Input::SetTextInputWanted(false);
    PlaceCaret();
    _endEdit.Raise(_text);
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!_focused) return;
    _blinkStart = Time::UnscaledNow();
    SetText(_text + std::string(utf8));
}

void InputField::OnKey(EditKey key) {
    if (!_focused) return;
    _blinkStart = Time::UnscaledNow();
    switch (key) {
        case EditKey::Backspace: {
            std::u32string chars = DecodeUtf8(_text);
            if (chars.empty()) return;
            // Removes a whole code point; dropping the last byte instead could leave broken UTF-8.
            chars.pop_back();
            SetText(EncodeUtf8(chars));
            break;
        }
        case EditKey::Return:
            // Submitted comes before the EndEdit that deactivating raises.
            _submitted.Raise(_text);
            DeactivateInputField();
            break;
        case EditKey::Escape: DeactivateInputField(); break;
        default: break;
    }
}

void InputField::Update() {
    Selectable::Update();
    if (!_focused) return;
    if (auto* caret = _caret.TryGet(); caret != nullptr && caret->Enabled() != CaretVisible())
        caret->SetEnabled(CaretVisible());
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace platform
