/*
 * Turns a string and its style into quads in two stages. Setters ignore equal values and otherwise
 * mark both vertices and layout dirty through Changed. UpdateContent then lays the text out for
 * the current rectangle into _layout, and PopulateMesh turns that result into sprite and glyph
 * quads. Lay is the one route into TextLayout, shared by drawing and by the preferred-size
 * queries, which measure into layouts of their own so that they never replace the result being
 * drawn.
 */
#include "platform/ui/Text.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TextResources.h"

#include <set>

namespace platform {

namespace {
// Counts across all Text objects, measuring passes included, but only when Update reports that it
// laid the text out anew.
std::uint64_t layouts = 0;

// Relies on Alignment running row by row, three columns to a row: value 5 gives 5 % 3 = 2, Right,
// and in Vertical 5 / 3 = 1, Middle.
TextAlign Horizontal(Alignment a) {
    switch (static_cast<int>(a) % 3) {
        case 0: return TextAlign::Left;
        case 1: return TextAlign::Center;
        default: return TextAlign::Right;
    }
}

TextVerticalAlign Vertical(Alignment a) {
    switch (static_cast<int>(a) / 3) {
        case 0: return TextVerticalAlign::Top;
        case 1: return TextVerticalAlign::Middle;
        default: return TextVerticalAlign::Bottom;
    }
}
}  // namespace

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Changed();
}

void Text::SetFont(std::shared_ptr<const Font> font) {
    if (font == _font) return;
    _font = std::move(font);
    Changed();
}

void Text::SetFontSize(float size) {
    if (size == _style.size) return;
    _style.size = size;
    Changed();
}

void Text::SetAlignment(Alignment alignment) {
    if (alignment == _alignment) return;
    _alignment = alignment;
    Changed();
}

void Text::SetWrap(bool wrap) {
    if (wrap == _style.wrap) return;
    _style.wrap = wrap;
    Changed();
}

void Text::SetAutoSize(bool on, float minSize, float maxSize) {
    if (on == _style.autoSize && minSize == _style.minSize && maxSize == _style.maxSize) return;
    _style.autoSize = on;
    _style.minSize = minSize;
    _style.maxSize = maxSize;
    Changed();
}

void Text::SetOutline(float width, glm::vec4 color) {
    if (width == _style.outlineWidth && color == _style.outlineColor) return;
    _style.outlineWidth = width;
    _style.outlineColor = color;
    Changed();
}

void Text::SetRichText(bool on) {
    if (on == _style.richText) return;
    _style.richText = on;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == _style.lineSpacing) return;
    _style.lineSpacing = spacing;
    Changed();
}

// Both flags are needed: the quads are out of date, and the preferred size that a layout group
// reads may have changed as well.
void Text::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

// _style holds only what the setters wrote. Font, colour and alignment are filled in at each call,
// so a new default font reaches texts without their own font the next time they are laid out.
TextStyle Text::CurrentStyle() const {
    TextStyle style = _style;
    style.font = _font ? _font : TextResources::DefaultFont();
    style.color = Color();
    style.align = Horizontal(_alignment);
    style.verticalAlign = Vertical(_alignment);
    return style;
}

// Returns false only when neither the text nor TextResources supplies a font; the layout is then
// left as it was. True does not mean new work was done, since Update may find nothing changed.
bool Text::Lay(TextLayout& layout, glm::vec2 rect) const {
    const TextStyle style = CurrentStyle();
    if (!style.font) return false;
    if (layout.Update(_text, style, rect, TextResources::Fonts(), TextResources::Atlas())) ++layouts;
    return true;
}

std::uint64_t Text::LayoutCount() { return layouts; }

const TextLayoutResult& Text::Layout() {
    UpdateContent();
    return _layout.Result();
}

void Text::UpdateContent() {
    if (!HasRect()) return;
    const uint64_t before = _layout.Revision();
    if (!Lay(_layout, GetRectTransform().Size())) {
        // Shared by all texts and keyed by object name, so the error appears once per name instead
        // of at every update.
        static std::set<std::string> warned;
        if (warned.insert(GetGameObject().Name()).second)
            Log::Error("Text '{}' has no font to draw with", GetGameObject().Name());
        return;
    }
    // The revision tells a real new layout from a call that found nothing to do, so an unchanged
    // text does not mark its mesh dirty.
    if (_layout.Revision() != before) SetVerticesDirty();
}

float Text::PreferredWidth() const {
    if (!Lay(_widthMeasure, {0, 0})) return 0;
    return _widthMeasure.Result().size.x;
}

float Text::PreferredHeight() const {
    // Height depends on width only when wrapping: a wrapping text 200 units wide is measured with
    // {200, 0}, a non-wrapping one with {0, 0}.
    if (!HasRect() || !Lay(_heightMeasure, {_style.wrap ? GetRectTransform().Size().x : 0.0f, 0.0f})) return 0;
    return _heightMeasure.Result().size.y;
}

void Text::PopulateMesh(MeshBuilder& mesh) {
    if (_layout.Revision() == 0) return;
    const TextLayoutResult& result = _layout.Result();
    const UIRect rect = GetRectTransform().GetRect();
    const glm::vec2 origin{rect.x, rect.YMax()};  // the layout's origin is the top-left corner
    // The tint is multiplied in while building quads and is not part of the style given to the
    // layout, so it does not affect shaping.
    const glm::vec4 tint = TintColor();
    for (const auto& sprite : result.sprites) {
        auto picture = TextResources::ResolveSprite(sprite.name);
        if (!picture) {
            Log::Error("Text '{}': no sprite named '{}'", GetGameObject().Name(), sprite.name);
            // A missing picture costs only its own quad; the remaining sprites and the glyphs are
            // still added.
            continue;
        }
        mesh.AddRect(UIRect::MinMax(origin + sprite.min, origin + sprite.max), SpriteUvMin(*picture),
                     SpriteUvMax(*picture), sprite.color * tint, picture->texture);
    }
    for (const auto& glyph : result.glyphs) {
        // Layout y is measured from the top edge, so points below it are negative: with an origin
        // of (-50, 20), a glyph minimum of (10, -15) lands at (-40, 5).
        const glm::vec2 lo = origin + glyph.min;
        const glm::vec2 hi = origin + glyph.max;
        // Atlas rows run downwards, so the glyph's top takes the smaller v.
        UIQuad& quad = mesh.AddRect(UIRect::MinMax(lo, hi), {glyph.uvTopLeft.x, glyph.uvBottomRight.y},
                                    {glyph.uvBottomRight.x, glyph.uvTopLeft.y}, glyph.color * tint);
        quad.material = UIMaterial::SdfText;
        quad.glyphPage = glyph.page;
        // The outline takes the same tint as the fill, so the two fade together.
        quad.outlineColor = glyph.outlineColor * tint;
        quad.outlineEdge = glyph.outlineEdge;
    }
}

}  // namespace platform
