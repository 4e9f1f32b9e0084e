#pragma once
// The fonts the game has loaded, by name, and the fallback fonts that supply characters a text's own font
// lacks (such as the triangles of value changes).

#include "platform/render/text/Font.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FontLibrary {
public:
    // Loads the font at `path` under `name`, replacing any font of that name. Throws when it cannot be read.
    std::shared_ptr<const Font> Load(const std::string& name, const std::filesystem::path& path);
    // Loads every .ttf and .otf file in `folder`, each named after its file without extension
    // ("Manrope-Bold"). Throws when the folder cannot be read.
    void LoadFolder(const std::filesystem::path& folder);

    // Null when no font has the name.
    std::shared_ptr<const Font> Find(std::string_view name) const;
    // Throws std::out_of_range when no font has the name.
    std::shared_ptr<const Font> Get(std::string_view name) const;

    // Fallbacks are tried in the order they were added.
    void AddFallback(std::shared_ptr<const Font> font);
    const std::vector<std::shared_ptr<const Font>>& Fallbacks() const { return _fallbacks; }

    // The first of `primary` and the fallbacks that has the character; `primary` when none has it.
    const Font& FontFor(const Font& primary, char32_t c) const;

private:
    std::vector<std::shared_ptr<const Font>> _fonts;
    std::vector<std::shared_ptr<const Font>> _fallbacks;
};

}  // namespace platform
