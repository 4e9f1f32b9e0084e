#include "platform/render/text/Font.h"

#include "platform/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <atomic>
#include <limits>
#include <stdexcept>

#include <hb.h>

namespace platform {

namespace {

// One FreeType library for all faces; each face holds a share so that the library outlives it.
std::shared_ptr<FT_LibraryRec_> SharedLibrary() {
    static std::weak_ptr<FT_LibraryRec_> shared;
    if (auto library = shared.lock()) return library;
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) throw std::runtime_error("FreeType could not start");
    std::shared_ptr<FT_LibraryRec_> library(raw, [](FT_Library lib) { FT_Done_FreeType(lib); });
    shared = library;
    return library;
}

uint32_t NextFontId() {
    static std::atomic<uint32_t> next{1};
    return next++;
}

}  // namespace

struct Font::Impl {
    std::shared_ptr<FT_LibraryRec_> library;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    float unitsPerEm = 1.f;
    int spread = 0;  // the distance spread FreeType was last set to

    ~Impl() {
        if (shaper != nullptr) hb_font_destroy(shaper);
        if (face != nullptr) FT_Done_Face(face);
    }
};

std::shared_ptr<Font> Font::Load(std::string name, const std::filesystem::path& path) {
    auto impl = std::make_unique<Impl>();
    impl->library = SharedLibrary();
    const std::string file = path.string();
    if (FT_New_Face(impl->library.get(), file.c_str(), 0, &impl->face) != 0)
        throw std::runtime_error("cannot load font '" + name + "' from " + file);
    if (!FT_IS_SCALABLE(impl->face) || impl->face->units_per_EM == 0)
        throw std::runtime_error("font '" + name + "' in " + file + " has no outlines");

    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (blob == nullptr) throw std::runtime_error("cannot read font '" + name + "' from " + file);
    hb_face_t* hbFace = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    impl->shaper = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    // Shaping at the font's own design units gives exact positions; they scale linearly to any size.
    const auto upem = static_cast<int>(impl->face->units_per_EM);
    hb_font_set_scale(impl->shaper, upem, upem);
    impl->unitsPerEm = static_cast<float>(upem);

    auto font = std::shared_ptr<Font>(new Font(std::move(name), std::move(impl)));
    return font;
}

Font::Font(std::string name, std::unique_ptr<Impl> impl)
    : _name(std::move(name)), _id(NextFontId()), _impl(std::move(impl)) {
    const FT_Face face = _impl->face;
    const float upem = _impl->unitsPerEm;
    _ascender = static_cast<float>(face->ascender) / upem;
    _descender = static_cast<float>(face->descender) / upem;
    _lineHeight = static_cast<float>(face->height) / upem;
    if (_lineHeight <= 0.f) _lineHeight = _ascender - _descender;
}

Font::~Font() = default;

uint32_t Font::GlyphIndex(char32_t c) const { return FT_Get_Char_Index(_impl->face, c); }

std::vector<Font::ShapedGlyph> Font::Shape(std::u32string_view text, size_t start, size_t length, bool kerning) const {
    std::vector<ShapedGlyph> out;
    if (length == 0 || start + length > text.size()) return out;
    constexpr auto kMaxLength = static_cast<size_t>(std::numeric_limits<int>::max());
    if (text.size() > kMaxLength) throw std::length_error("text too long to shape");

    hb_buffer_t* buffer = hb_buffer_create();
    static_assert(sizeof(char32_t) == sizeof(uint32_t));
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(start), static_cast<int>(length));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    const hb_feature_t noKerning{HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_impl->shaper, buffer, kerning ? nullptr : &noKerning, kerning ? 0U : 1U);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    out.reserve(count);
    const float upem = _impl->unitsPerEm;
    for (unsigned i = 0; i < count; ++i) {
        out.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) / upem,
                       static_cast<float>(positions[i].x_offset) / upem,
                       static_cast<float>(positions[i].y_offset) / upem});
    }
    hb_buffer_destroy(buffer);
    return out;
}

Font::SdfImage Font::RenderSdf(uint32_t glyph, int pixelSize, int spread) const {
    SdfImage image;
    FT_Library library = _impl->library.get();
    if (_impl->spread != spread) {
        // The spread is a property of FreeType's two distance-field renderers, the one working from
        // outlines and the one working from bitmaps.
        FT_Property_Set(library, "sdf", "spread", &spread);
        FT_Property_Set(library, "bsdf", "spread", &spread);
        _impl->spread = spread;
    }
    const FT_Face face = _impl->face;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return image;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        Log::Warning("font '{}': glyph {} could not be loaded", _name, glyph);
        return image;
    }
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_contours <= 0) return image;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
        // The outline renderer gives up on some self-intersecting outlines; going through a coverage
        // bitmap always works, at a little less precision.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
            Log::Warning("font '{}': glyph {} could not be rendered", _name, glyph);
            return image;
        }
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return image;
    image.width = static_cast<int>(bitmap.width);
    image.height = static_cast<int>(bitmap.rows);
    image.left = slot->bitmap_left;
    image.top = slot->bitmap_top;
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    for (int row = 0; row < image.height; ++row) {
        const unsigned char* source =
            bitmap.pitch >= 0 ? bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch
                              : bitmap.buffer + static_cast<ptrdiff_t>(image.height - 1 - row) * -bitmap.pitch;
        std::copy(source, source + image.width, image.pixels.begin() + static_cast<ptrdiff_t>(row) * image.width);
    }
    return image;
}

}  // namespace platform
