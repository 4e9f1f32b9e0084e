#pragma once
// A drop-down: shows the chosen option in its caption and, when tapped, a list of all options over
// everything else. Choosing one closes the list, shows it and raises ValueChanged; tapping outside the
// list closes it without a change. Its look (list panel, rows, check mark, text) comes from its Style.

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace platform {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct Option {
        std::string text;
        std::shared_ptr<const Sprite> image;
    };

    struct Style {
        std::shared_ptr<const Sprite> listBackground;          // nine-sliced
        std::shared_ptr<const Sprite> itemBackground;          // nine-sliced
        std::shared_ptr<const Sprite> selectedItemBackground;  // the chosen row's; the row's own when unset
        std::shared_ptr<const Sprite> checkmark;
        glm::vec4 listColor{1.0f};
        glm::vec4 itemColor{1.0f};
        glm::vec4 selectedItemColor{1.0f};
        glm::vec4 textColor{1.0f};
        glm::vec4 textOutlineColor{0.0f};
        float textOutline = 0.0f;
        std::shared_ptr<const Font> font;
        float fontSize = 36.0f;
        float itemHeight = 96.0f;
        float spacing = 12.0f;
        float maxListHeight = 720.0f;
        Padding listPadding{12, 12, 12, 12};
        int sortOrder = 30000;  // the list draws above every other canvas
    };

    const std::vector<Option>& Options() const { return _options; }
    void SetOptions(std::vector<Option> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    // The chosen option, or -1 for no choice, when the caption gives way to the placeholder.
    int Value() const { return _value; }
    // Clamped to the options, a negative value meaning no choice; raises ValueChanged when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    Event<int>& ValueChanged() { return _valueChanged; }

    Text* CaptionText() const { return _captionText.TryGet(); }
    void SetCaptionText(Text* text);
    Picture* CaptionImage() const { return _captionImage.TryGet(); }
    void SetCaptionImage(Picture* image);
    // What the drop-down shows while nothing is chosen.
    GameObject* Placeholder() const { return _placeholder.TryGet(); }
    void SetPlaceholder(GameObject* placeholder);
    const Style& GetStyle() const { return _style; }
    void SetStyle(Style style) { _style = std::move(style); }

    void Show();
    void Hide();
    bool IsExpanded() const { return _list.IsAlive(); }
    // The open list's row for an option, for tests and the playtest tool; null when closed.
    GameObject* ItemObject(int index) const;

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int value, bool notify);
    void RefreshShownValue();
    GameObject& BuildRow(GameObject& content, int index);

    std::vector<Option> _options;
    int _value = 0;
    Event<int> _valueChanged;
    Handle<Text> _captionText;
    Handle<Picture> _captionImage;
    Handle<GameObject> _placeholder;
    Style _style;
    Handle<GameObject> _list;
    std::vector<Handle<GameObject>> _rows;
    std::vector<Subscription> _rowClicks;
};

}  // namespace platform
