#pragma once
// Images loaded from the asset catalogue by address. A sprite inside an atlas has an address of its own.

#include <string>

namespace Game {

class AddressableImage {
public:
    // The address of a named sprite inside the atlas at the path.
    static std::string GetAtlasedSpritePath(const std::string& atlasPath, const std::string& spriteName) {
        return atlasPath + ".spriteatlasv2[" + spriteName + "]";
    }
};

}  // namespace Game
