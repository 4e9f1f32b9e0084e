#include "platform/render/text/RichText.h"

#include "platform/render/text/Utf8.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace platform {

namespace {

using Text = std::u32string_view;

bool StartsWith(Text text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (text[i] != static_cast<unsigned char>(prefix[i])) return false;
    return true;
}

bool IsBlank(char32_t c) { return c == U' '; }

Text TrimBlanks(Text text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

Text Unquote(Text text) {
    if (text.size() >= 2 && text.front() == U'"' && text.back() == U'"') return text.substr(1, text.size() - 2);
    return text;
}

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<glm::vec4> ParseColor(Text text) {
    text = Unquote(text);
    if (text.empty() || text.front() != U'#') return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    glm::vec4 color{1.f};
    for (size_t channel = 0; channel * 2 < text.size(); ++channel) {
        const int high = HexDigit(text[channel * 2]);
        const int low = HexDigit(text[channel * 2 + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        color[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.f;
    }
    return color;
}

// "N%" with N a plain decimal number; the result is a fraction (150% is 1.5).
std::optional<float> ParsePercent(Text text) {
    text = Unquote(text);
    if (text.size() < 2 || text.back() != U'%') return std::nullopt;
    text.remove_suffix(1);
    std::string ascii;
    for (char32_t c : text) {
        if (!((c >= U'0' && c <= U'9') || c == U'.')) return std::nullopt;
        ascii.push_back(static_cast<char>(c));
    }
    float value = 0.f;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc{} || end != ascii.data() + ascii.size()) return std::nullopt;
    // Bounds the glyphs one tag can ask for; ten times the size is far beyond any use.
    constexpr float kLargest = 10.f;
    return std::min(value / 100.f, kLargest);
}

// name="x" and tint=0/1 in any order, separated by blanks; nothing else.
std::optional<RichTextSprite> ParseSprite(Text attributes) {
    RichTextSprite sprite;
    bool named = false;
    while (true) {
        attributes = TrimBlanks(attributes);
        if (attributes.empty()) break;
        size_t end = 0;
        if (StartsWith(attributes, "name=\"")) {
            end = attributes.find(U'"', 6);
            if (end == Text::npos) return std::nullopt;
            sprite.name = EncodeUtf8(attributes.substr(6, end - 6));
            ++end;
            named = true;
        } else if (StartsWith(attributes, "name=")) {
            end = std::min(attributes.find(U' '), attributes.size());
            sprite.name = EncodeUtf8(attributes.substr(5, end - 5));
            named = true;
        } else if (StartsWith(attributes, "tint=")) {
            end = std::min(attributes.find(U' '), attributes.size());
            const Text value = Unquote(attributes.substr(5, end - 5));
            if (value == U"1") sprite.tint = true;
            else if (value == U"0")
                sprite.tint = false;
            else
                return std::nullopt;
        } else {
            return std::nullopt;
        }
        if (end < attributes.size() && !IsBlank(attributes[end])) return std::nullopt;
        attributes.remove_prefix(end);
    }
    if (!named || sprite.name.empty()) return std::nullopt;
    return sprite;
}

class Parser {
public:
    explicit Parser(RichText& out) : _out(out) {}

    // Applies the tag whose text lies between the brackets; false when it is no tag we know.
    bool Apply(Text tag) {
        if (tag == U"/color") {
            if (!_colorStack.empty()) _colorStack.pop_back();
            return true;
        }
        if (tag == U"/size") {
            if (!_sizeStack.empty()) _sizeStack.pop_back();
            return true;
        }
        if (StartsWith(tag, "color=")) {
            const auto color = ParseColor(tag.substr(6));
            if (!color) return false;
            _colorStack.push_back(static_cast<int>(_out.colors.size()));
            _out.colors.push_back(*color);
            return true;
        }
        if (StartsWith(tag, "size=")) {
            const auto scale = ParsePercent(tag.substr(5));
            if (!scale) return false;
            _sizeStack.push_back(*scale);
            return true;
        }
        if (StartsWith(tag, "sprite ")) {
            auto sprite = ParseSprite(tag.substr(7));
            if (!sprite) return false;
            RichText::CharStyle style = Current();
            style.sprite = static_cast<int>(_out.sprites.size());
            _out.sprites.push_back(std::move(*sprite));
            _out.chars.push_back(RichText::kSpriteChar);
            _out.styles.push_back(style);
            return true;
        }
        return false;
    }

    void Add(char32_t c) {
        if (c == U'\t') c = U' ';
        if (c == RichText::kSpriteChar || (c < 0x20 && c != U'\n') || c == 0x7F) return;
        _out.chars.push_back(c);
        _out.styles.push_back(Current());
    }

private:
    RichText::CharStyle Current() const {
        RichText::CharStyle style;
        if (!_colorStack.empty()) style.color = _colorStack.back();
        if (!_sizeStack.empty()) style.scale = _sizeStack.back();
        return style;
    }

    RichText& _out;
    std::vector<int> _colorStack;
    std::vector<float> _sizeStack;
};

}  // namespace

RichText RichText::Parse(std::string_view utf8, bool tags) {
    const std::u32string input = DecodeUtf8(utf8);
    RichText out;
    out.chars.reserve(input.size());
    out.styles.reserve(input.size());
    Parser parser(out);
    const Text text(input);
    size_t i = 0;
    while (i < text.size()) {
        if (tags && text[i] == U'<') {
            const size_t close = text.find(U'>', i + 1);
            // A tag never spans another opening bracket, so "<a <b>" shows "<a " and reads <b>.
            const size_t nextOpen = text.find(U'<', i + 1);
            if (close != Text::npos && close < nextOpen && parser.Apply(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        parser.Add(text[i]);
        ++i;
    }
    return out;
}

}  // namespace platform
