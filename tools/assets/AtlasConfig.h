#pragma once
// The settings of one atlas folder, read from the atlas.json beside its pictures: where the atlas goes,
// the scale its pictures are drawn at, and each sprite's nine-slice borders and pivot. It also writes the
// index that the game reads beside the packed image.

#include "AtlasPacker.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct SpriteSettings {
    // Nine-slice borders in source units; the index stores them in pixels of the packed image.
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
    // Fraction of the sprite's size from its bottom-left corner.
    double pivotX = 0.5;
    double pivotY = 0.5;
};

class AtlasConfig {
public:
    static AtlasConfig Parse(std::string_view json);

    const std::string& AtlasPath() const { return _atlasPath; }
    double Scale() const { return _scale; }
    const std::map<std::string, SpriteSettings>& Sprites() const { return _sprites; }

    // Index of a packed atlas. Throws when a configured sprite is missing from the names, or when a
    // sprite's borders overlap.
    nlohmann::json BuildIndex(const AtlasLayout& layout, const std::vector<std::string>& names,
                              const std::string& imageFile) const;

private:
    std::string _atlasPath;
    double _scale = 1;
    std::map<std::string, SpriteSettings> _sprites;
};

}  // namespace tools
