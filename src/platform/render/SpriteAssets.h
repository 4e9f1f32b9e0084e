#pragma once
// Sprites by address: a plain picture ("Assets/2D/Icons/Equipments/wp_sword.png") or one sprite of an
// atlas ("Assets/2D/Rares/Rares.spriteatlasv2[gold_coin]"). An atlas's picture is loaded once and shared
// by every sprite cut from it for as long as any of them is in use.

#include "platform/render/Sprite.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace platform {

struct SpriteAtlas {
    std::shared_ptr<Texture> texture;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;

    // The named sprite; throws AssetError naming the atlas when it has none of that name.
    std::shared_ptr<const Sprite> Get(std::string_view name) const;
};

class SpriteAssets {
public:
    // Teaches the asset catalogue to load sprites; the game calls this once at start-up.
    static void Register();
    // The atlas whose index file this is, shared while anything holds it.
    static std::shared_ptr<const SpriteAtlas> LoadAtlas(const std::filesystem::path& indexFile);
};

}  // namespace platform
