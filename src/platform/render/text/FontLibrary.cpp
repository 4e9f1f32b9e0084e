#include "platform/render/text/FontLibrary.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

std::shared_ptr<const Font> FontLibrary::Load(const std::string& name, const std::filesystem::path& path) {
    std::shared_ptr<const Font> font = Font::Load(name, path);
    const auto same = std::find_if(_fonts.begin(), _fonts.end(), [&](const auto& f) { return f->Name() == name; });
    if (same != _fonts.end()) *same = font;
    else
        _fonts.push_back(font);
    return font;
}

void FontLibrary::LoadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".ttf" || extension == ".otf")) files.push_back(entry.path());
    }
    // Directory order differs between machines; loading in name order keeps font ids reproducible.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) Load(file.stem().string(), file);
}

std::shared_ptr<const Font> FontLibrary::Find(std::string_view name) const {
    const auto found = std::find_if(_fonts.begin(), _fonts.end(), [&](const auto& f) { return f->Name() == name; });
    return found != _fonts.end() ? *found : nullptr;
}

std::shared_ptr<const Font> FontLibrary::Get(std::string_view name) const {
    auto font = Find(name);
    if (!font) throw std::out_of_range("no font named '" + std::string(name) + "'");
    return font;
}

void FontLibrary::AddFallback(std::shared_ptr<const Font> font) {
    if (font && std::find(_fallbacks.begin(), _fallbacks.end(), font) == _fallbacks.end())
        _fallbacks.push_back(std::move(font));
}

const Font& FontLibrary::FontFor(const Font& primary, char32_t c) const {
    if (primary.HasChar(c)) return primary;
    for (const auto& fallback : _fallbacks)
        if (fallback->HasChar(c)) return *fallback;
    return primary;
}

}  // namespace platform
