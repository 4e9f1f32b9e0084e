/*
 * Turns the settings text of an atlas into checked values, then joins them with a packed layout to
 * give the index. Parse comes first, as it fills the path, scale and sprite settings that
 * BuildIndex reads. Borders stay in source units until BuildIndex scales them and checks them
 * against the packed size, which is not known while parsing. Bad input ends in an exception, so no
 * partly checked config or index is returned.
 */
#include "AtlasConfig.h"

#include <fmt/format.h>

#include <cmath>
#include <set>
#include <stdexcept>

namespace tools {

namespace {

// A missing key gives the fallback, but a present one must hold a number, as get throws on text or
// null. Zero passes, so Parse tests the scale for it separately.
double NonNegative(const nlohmann::json& object, const char* key, double fallback) {
    if (!object.contains(key)) {
        return fallback;
    }
    const double value = object.at(key).get<double>();
    if (!std::isfinite(value) || value < 0) {
        throw std::runtime_error(fmt::format("'{}' must be a number of zero or more", key));
    }
    return value;
}

// lround takes halves away from zero: a border of 7.25 at scale 2 is 14.5 and becomes 15 pixels.
int ToPixels(double units, double scale) { return static_cast<int>(std::lround(units * scale)); }

}  // namespace

AtlasConfig AtlasConfig::Parse(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    AtlasConfig config;
    config._atlasPath = json.at("atlas").get<std::string>();
    // The search for '..' covers the whole text, so a name such as 'a..b' is refused as well as a
    // real step upwards.
    if (config._atlasPath.empty() || config._atlasPath.front() == '/' ||
        config._atlasPath.find("..") != std::string::npos) {
        throw std::runtime_error(
            fmt::format("atlas path '{}' must be relative and stay below the 2D folder", config._atlasPath));
    }
    config._scale = NonNegative(json, "scale", 1);
    if (config._scale <= 0) {
        throw std::runtime_error("'scale' must be above zero");
    }
    if (json.contains("sprites")) {
        for (const auto& [name, entry] : json.at("sprites").items()) {
            SpriteSettings settings;
            // Errors from one entry are thrown again with the sprite's name, since the inner
            // messages do not carry it.
            try {
                if (entry.contains("border")) {
                    const nlohmann::json& border = entry.at("border");
                    settings.left = NonNegative(border, "left", 0);
                    settings.bottom = NonNegative(border, "bottom", 0);
                    settings.right = NonNegative(border, "right", 0);
                    settings.top = NonNegative(border, "top", 0);
                }
                // A pivot may be left out, but one that is given needs both x and y, as at()
                // throws on a missing key.
                if (entry.contains("pivot")) {
                    settings.pivotX = entry.at("pivot").at("x").get<double>();
                    settings.pivotY = entry.at("pivot").at("y").get<double>();
                }
            } catch (const std::exception& e) {
                throw std::runtime_error(fmt::format("sprite '{}': {}", name, e.what()));
            }
            config._sprites.emplace(name, settings);
        }
    }
    return config;
}

nlohmann::json AtlasConfig::BuildIndex(const AtlasLayout& layout, const std::vector<std::string>& names,
                                       const std::string& imageFile) const {
    if (names.size() != layout.rects.size()) {
        throw std::invalid_argument("layout and names differ in count");
    }
    // Catches two pictures of one name inside the loop, and after it shows which configured
    // sprites had a picture.
    std::set<std::string> seen;
    nlohmann::json sprites = nlohmann::json::object();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        if (!seen.insert(name).second) {
            throw std::runtime_error(fmt::format("sprite '{}' appears twice", name));
        }
        const PackedRect& rect = layout.rects[i];
        const auto found = _sprites.find(name);
        const SpriteSettings settings = found != _sprites.end() ? found->second : SpriteSettings{};
        nlohmann::json sprite = {{"x", rect.x},
                                 {"y", rect.y},
                                 {"width", rect.width},
                                 {"height", rect.height},
                                 {"pivot", {{"x", settings.pivotX}, {"y", settings.pivotY}}}};
        const int left = ToPixels(settings.left, _scale);
        const int right = ToPixels(settings.right, _scale);
        const int bottom = ToPixels(settings.bottom, _scale);
        const int top = ToPixels(settings.top, _scale);
        // Borders may meet but not cross: at scale 2, 10 + 10 units make 40 pixels, which fit a
        // sprite 40 pixels wide but not one of 39.
        if (left + right > rect.width || bottom + top > rect.height) {
            throw std::runtime_error(fmt::format("sprite '{}': borders {}+{} x {}+{} exceed its size {}x{}", name, left,
                                                 right, bottom, top, rect.width, rect.height));
        }
        if (left + right + bottom + top > 0) {
            sprite["border"] = {{"left", left}, {"bottom", bottom}, {"right", right}, {"top", top}};
        }
        sprites[name] = std::move(sprite);
    }
    // Without this pass, settings under a misspelt name would be dropped in silence.
    for (const auto& [name, settings] : _sprites) {
        if (!seen.contains(name)) {
            throw std::runtime_error(fmt::format("atlas.json names sprite '{}' but there is no picture of it", name));
        }
    }
    return nlohmann::json{{"image", imageFile},
                          {"width", layout.width},
                          {"height", layout.height},
                          {"pixelsPerUnit", _scale},
                          {"sprites", std::move(sprites)}};
}

}  // namespace tools
