#pragma once
// A label: UTF-8 text laid out in its rectangle with a font, size, colour, alignment, wrapping, optional
// auto-sizing and outline, and the rich tags for colour, size and inline sprites. The text is laid out
// again only when something that affects it changes, so a still screen shapes nothing. As a layout
// element it asks for its natural width and the height it needs at its width.

#include "platform/render/text/TextLayout.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutGroup.h"

#include <string>

namespace platform {

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // Null uses the default font of TextResources.
    const std::shared_ptr<const Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<const Font> font);
    float FontSize() const { return _style.size; }
    void SetFontSize(float size);
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment);
    bool Wrap() const { return _style.wrap; }
    void SetWrap(bool wrap);
    // Picks the largest size from min to max at which the text fits its rectangle.
    bool AutoSize() const { return _style.autoSize; }
    void SetAutoSize(bool on, float minSize = 12.0f, float maxSize = 72.0f);
    void SetOutline(float width, glm::vec4 color);
    bool RichText() const { return _style.richText; }
    void SetRichText(bool on);
    void SetLineSpacing(float spacing);

    // The laid-out result for the current rectangle (laid out first if needed).
    const TextLayoutResult& Layout();
    // How many times any text was laid out anew; tests use it to see that a still screen shapes nothing.
    static std::uint64_t LayoutCount();

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

protected:
    void UpdateContent() override;
    void PopulateMesh(MeshBuilder& mesh) override;

private:
    TextStyle CurrentStyle() const;
    void Changed();
    bool Lay(TextLayout& layout, glm::vec2 rect) const;

    std::string _text;
    std::shared_ptr<const Font> _font;
    TextStyle _style;
    Alignment _alignment = Alignment::UpperLeft;
    TextLayout _layout;
    // Measuring for layout groups lays out at other sizes; those keep their own caches.
    mutable TextLayout _widthMeasure;
    mutable TextLayout _heightMeasure;
};

}  // namespace platform
