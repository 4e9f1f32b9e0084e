#pragma once
// What every UI text shares: the loaded fonts, the glyph atlas the renderer uploads, the font a text uses
// when it names none, and where inline <sprite> pictures come from.

#include "platform/render/Sprite.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/GlyphAtlas.h"

#include <functional>
#include <memory>
#include <string_view>

namespace platform {

class TextResources {
public:
    using SpriteResolver = std::function<std::shared_ptr<const Sprite>(std::string_view name)>;

    static FontLibrary& Fonts();
    static GlyphAtlas& Atlas();
    static std::shared_ptr<const Font> DefaultFont();
    static void SetDefaultFont(std::shared_ptr<const Font> font);
    // Looks up the picture of an inline sprite tag; null when there is none (the text logs it).
    static void SetSpriteResolver(SpriteResolver resolver);
    static std::shared_ptr<const Sprite> ResolveSprite(std::string_view name);
};

}  // namespace platform
