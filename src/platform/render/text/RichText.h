#pragma once
// The visible characters of a text and the style of each, after its markup tags are read. The game marks
// up its texts with <color=#RRGGBBAA> (or #RRGGBB) ... </color>, <size=N%> ... </size> and
// <sprite name="x" tint=1>; anything else between angle brackets is shown as it stands.

#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An inline picture; `tint` means it takes the colour of the text around it.
struct RichTextSprite {
    std::string name;
    bool tint = false;
    bool operator==(const RichTextSprite&) const = default;
};

class RichText {
public:
    // The character that stands for an inline sprite in `chars`.
    static constexpr char32_t kSpriteChar = U'\uFFFC';

    struct CharStyle {
        int color = -1;     // index into `colors`; -1 is the style's own colour
        float scale = 1.f;  // font size relative to the style's size
        int sprite = -1;    // index into `sprites` when the character is kSpriteChar
        bool operator==(const CharStyle&) const = default;
    };

    // Reads UTF-8 text. With `tags` false no markup is read, which suits text the player typed.
    // Carriage returns and other control characters are dropped and tabs become spaces; newlines stay.
    static RichText Parse(std::string_view utf8, bool tags = true);

    std::u32string chars;
    std::vector<CharStyle> styles;  // one per character
    std::vector<glm::vec4> colors;
    std::vector<RichTextSprite> sprites;
};

}  // namespace platform
