/*
 * Holds one State for the whole process, which the static accessors reach through S(), so every
 * caller shares the same fonts, atlas, default font and resolver.
 */
#include "platform/ui/TextResources.h"

namespace platform {

namespace {
struct State {
    FontLibrary fonts;
    GlyphAtlas atlas;
    std::shared_ptr<const Font> defaultFont;
    TextResources::SpriteResolver resolver;
};
State& S() {
    // Built on the first call, so it is ready whichever accessor is used first.
    static State state;
    return state;
}
}  // namespace

FontLibrary& TextResources::Fonts() { return S().fonts; }
GlyphAtlas& TextResources::Atlas() { return S().atlas; }
std::shared_ptr<const Font> TextResources::DefaultFont() { return S().defaultFont; }
void TextResources::SetDefaultFont(std::shared_ptr<const Font> font) { S().defaultFont = std::move(font); }
void TextResources::SetSpriteResolver(SpriteResolver resolver) { S().resolver = std::move(resolver); }

std::shared_ptr<const Sprite> TextResources::ResolveSprite(std::string_view name) {
    // Calling an empty std::function would throw, so a resolver that was never set counts as no
    // picture.
    return S().resolver ? S().resolver(name) : nullptr;
}

}  // namespace platform
