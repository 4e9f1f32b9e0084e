#pragma once
// One font face loaded from a TrueType or OpenType file: which characters it covers, its metrics, shaping of
// a run of text into positioned glyphs, and glyph images as signed distance fields for the glyph atlas.
// Lengths are in ems (1 is the font size) unless a pixel size is named.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Font {
public:
    // A glyph of shaped text. `cluster` is the index, in the text given to Shape, of the first character
    // the glyph stands for.
    struct ShapedGlyph {
        uint32_t glyph = 0;
        uint32_t cluster = 0;
        float advance = 0.f;
        float offsetX = 0.f;
        float offsetY = 0.f;
    };

    // A glyph's distance field: 8 bits a pixel, rows from the top, the glyph's edge at value 128, inside
    // above it, and `spread` pixels of distance each way spanning 0 to 255. `left` and `top` place the
    // image's top-left corner relative to the pen on the baseline, in pixels, y up.
    struct SdfImage {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<uint8_t> pixels;
    };

    // Throws std::runtime_error when the file is missing or is no font.
    static std::shared_ptr<Font> Load(std::string name, const std::filesystem::path& path);

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    const std::string& Name() const { return _name; }
    // Unique within the process; keys the atlas.
    uint32_t Id() const { return _id; }

    // 0 (the missing-glyph box) when the font lacks the character.
    uint32_t GlyphIndex(char32_t c) const;
    bool HasChar(char32_t c) const { return GlyphIndex(c) != 0; }

    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; }  // below the baseline, so negative
    float LineHeight() const { return _lineHeight; }

    // Shapes text[start, start + length) left to right, with the rest of `text` as context. Without
    // `kerning` the font's pair adjustments are not applied.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, size_t start, size_t length, bool kerning) const;

    // An empty image for a glyph with no outline, such as a space.
    SdfImage RenderSdf(uint32_t glyph, int pixelSize, int spread) const;

private:
    struct Impl;
    Font(std::string name, std::unique_ptr<Impl> impl);

    std::string _name;
    uint32_t _id = 0;
    std::unique_ptr<Impl> _impl;
    float _ascender = 0.f;
    float _descender = 0.f;
    float _lineHeight = 0.f;
};

}  // namespace platform
