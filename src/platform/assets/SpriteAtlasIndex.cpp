/*
 * Reads the JSON index of a sprite atlas into a checked list of sprites and finds them by name.
 * Parse accepts the whole index or throws, so a caller never receives one with some sprites
 * missing. Sprites live in one list, and a separate table maps each name to a position in it,
 * which Find uses. SplitAddress is independent of any loaded index: it separates an address into
 * the atlas file and the sprite name that Find takes.
 */
#include "platform/assets/SpriteAtlasIndex.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace platform {

namespace {

// The key is required, and the value must be stored as a JSON integer, so 64.0 is refused. Reading
// into a wider type first lets a number too large for int be reported instead of wrapped.
int ReadInt(const nlohmann::json& object, const char* key, int low) {
    const nlohmann::json& value = object.at(key);
    if (!value.is_number_integer()) {
        throw std::runtime_error(fmt::format("'{}' is not a whole number", key));
    }
    const auto number = value.get<long long>();
    if (number < low || number > std::numeric_limits<int>::max()) {
        throw std::runtime_error(fmt::format("'{}' is out of range: {}", key, number));
    }
    return static_cast<int>(number);
}

// Only a missing key gives the fallback; a value of the wrong kind is an error.
float ReadFloat(const nlohmann::json& object, const char* key, float fallback) {
    if (!object.contains(key)) {
        return fallback;
    }
    const nlohmann::json& value = object.at(key);
    if (!value.is_number()) {
        throw std::runtime_error(fmt::format("'{}' is not a number", key));
    }
    const double number = value.get<double>();
    // Checked while still a double, because converting a value beyond float's range is undefined.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        throw std::runtime_error(fmt::format("'{}' is not a finite number", key));
    }
    return static_cast<float>(number);
}

SpriteAtlasIndex::Sprite ReadSprite(const std::string& name, const nlohmann::json& entry, int atlasWidth,
                                    int atlasHeight) {
    SpriteAtlasIndex::Sprite sprite;
    sprite.name = name;
    sprite.rect = {ReadInt(entry, "x", 0), ReadInt(entry, "y", 0), ReadInt(entry, "width", 1),
                   ReadInt(entry, "height", 1)};
    const SpriteAtlasIndex::Rect& r = sprite.rect;
    // Widened so that the sums cannot overflow before they are compared.
    if (static_cast<long long>(r.x) + r.width > atlasWidth || static_cast<long long>(r.y) + r.height > atlasHeight) {
        throw std::runtime_error(fmt::format("rectangle {},{} {}x{} lies outside the {}x{} image", r.x, r.y, r.width,
                                             r.height, atlasWidth, atlasHeight));
    }
    // The border is optional, but once present it needs all four sides.
    if (entry.contains("border")) {
        const nlohmann::json& border = entry.at("border");
        sprite.border = {ReadInt(border, "left", 0), ReadInt(border, "bottom", 0), ReadInt(border, "right", 0),
                         ReadInt(border, "top", 0)};
        const SpriteAtlasIndex::Border& b = sprite.border;
        // Opposite borders may meet but not overlap: on a sprite 8 wide, left 4 and right 4 pass,
        // left 5 and right 4 do not.
        if (static_cast<long long>(b.left) + b.right > r.width || static_cast<long long>(b.bottom) + b.top > r.height) {
            throw std::runtime_error("nine-slice borders are larger than the sprite");
        }
    }
    if (entry.contains("pivot")) {
        const nlohmann::json& pivot = entry.at("pivot");
        // Each axis falls back separately, so a pivot giving only x as 0 becomes (0, 0.5).
        sprite.pivotX = ReadFloat(pivot, "x", 0.5f);
        sprite.pivotY = ReadFloat(pivot, "y", 0.5f);
    }
    return sprite;
}

}  // namespace

SpriteAtlasIndex SpriteAtlasIndex::Parse(std::string_view json) {
    SpriteAtlasIndex index;
    try {
        const nlohmann::json root = nlohmann::json::parse(json);
        index._imageFile = root.at("image").get<std::string>();
        if (index._imageFile.empty()) {
            throw std::runtime_error("'image' is empty");
        }
        index._width = ReadInt(root, "width", 1);
        index._height = ReadInt(root, "height", 1);
        index._pixelsPerUnit = ReadFloat(root, "pixelsPerUnit", 1.0f);
        // Tested after narrowing to float, so a tiny positive number that rounds to zero is
        // refused too.
        if (!(index._pixelsPerUnit > 0)) {
            throw std::runtime_error("'pixelsPerUnit' must be above zero");
        }
        const nlohmann::json& sprites = root.at("sprites");
        if (!sprites.is_object()) {
            throw std::runtime_error("'sprites' is not an object");
        }
        for (const auto& [name, entry] : sprites.items()) {
            try {
                // The current size is the position the sprite takes on the next line, so these two
                // steps must stay together. If reading the sprite throws, the half-filled index is
                // dropped with the exception.
                index._byName.emplace(name, index._sprites.size());
                index._sprites.push_back(ReadSprite(name, entry, index._width, index._height));
            } catch (const std::exception& e) {
                // Adds the sprite's name, and the outer handler adds its own prefix, giving
                // "sprite atlas index: sprite 'gold': 'x' is out of range: -1".
                throw std::runtime_error(fmt::format("sprite '{}': {}", name, e.what()));
            }
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(fmt::format("sprite atlas index: {}", e.what()));
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(fmt::format("sprite atlas index: {}", e.what()));
    }
    return index;
}

// An address without the marker is not an atlas sprite and gives nothing, whereas one that has the
// marker but is badly formed throws.
std::optional<SpriteAtlasIndex::Address> SpriteAtlasIndex::SplitAddress(std::string_view address) {
    const std::string marker = std::string(Extension) + "[";
    const std::size_t at = address.find(marker);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t nameStart = at + marker.size();
    const std::size_t close = address.find(']', nameStart);
    // The first closing bracket must be the last character, so a sprite name can be neither empty
    // nor contain "]".
    if (close == std::string_view::npos || close + 1 != address.size() || close == nameStart) {
        throw std::runtime_error(fmt::format("malformed atlas sprite address '{}'", address));
    }
    return Address{std::string(address.substr(0, at + Extension.size())),
                   std::string(address.substr(nameStart, close - nameStart))};
}

// The pointer refers to this index's own storage, so it must not be used after the index is gone.
// An unknown name gives null.
const SpriteAtlasIndex::Sprite* SpriteAtlasIndex::Find(std::string_view name) const {
    const auto found = _byName.find(std::string(name));
    return found == _byName.end() ? nullptr : &_sprites[found->second];
}

}  // namespace platform
