#pragma once
// A one-line text box. Tapping it starts editing: typed text arrives from the input layer (the window's
// text events, or the playtest tool), a caret blinks after the text, Backspace deletes, Return submits and
// ends editing, and tapping elsewhere ends it too. A placeholder shows while it is empty.

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <string>

namespace platform {

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
public:
    const std::string& GetText() const { return _text; }
    // Cut to the character limit; raises ValueChanged when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    Text* TextComponent() const { return _textComponent.TryGet(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return _placeholder.TryGet(); }
    void SetPlaceholder(Graphic* placeholder);
    // In characters; 0 for no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    glm::vec4 CaretColor() const { return _caretColor; }
    void SetCaretColor(glm::vec4 color) { _caretColor = color; }

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // Whether the blinking caret is showing now.
    bool CaretVisible() const;

    Event<const std::string&>& ValueChanged() { return _valueChanged; }
    Event<const std::string&>& EndEdit() { return _endEdit; }
    Event<const std::string&>& Submitted() { return _submitted; }

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnKey(EditKey key) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Apply(std::string text, bool notify);
    void Refresh();
    void PlaceCaret();
    Picture& Caret();

    std::string _text;
    Handle<Text> _textComponent;
    Handle<Graphic> _placeholder;
    Handle<Picture> _caret;
    int _characterLimit = 0;
    glm::vec4 _caretColor{1.0f};
    bool _focused = false;
    double _blinkStart = 0;
    Event<const std::string&> _valueChanged;
    Event<const std::string&> _endEdit;
    Event<const std::string&> _submitted;
};

}  // namespace platform
