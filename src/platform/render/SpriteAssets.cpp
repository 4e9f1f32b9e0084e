/*
 * Loads sprites from plain pictures and from atlas index files, and registers both ways with the
 * asset catalogue. A request for an atlas sprite goes through LoadAtlas, which parses the index,
 * loads one picture and cuts every listed sprite from it, and then through Get by name. Loaded
 * atlases are found again through a process-wide map of weak pointers, so the map alone never
 * keeps an atlas alive.
 */
#include "platform/render/SpriteAssets.h"

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/SpriteAtlasIndex.h"
#include "platform/render/Image.h"

#include <fstream>
#include <sstream>

namespace platform {
namespace {

std::map<std::string, std::weak_ptr<const SpriteAtlas>>& Atlases() {
    static std::map<std::string, std::weak_ptr<const SpriteAtlas>> atlases;
    return atlases;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError("Cannot read '" + file.string() + "'");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::shared_ptr<const Sprite> SpriteAtlas::Get(std::string_view name) const {
    // The map's std::less<> comparator accepts a string_view directly; a std::string is built only
    // for the error text.
    auto it = sprites.find(name);
    if (it == sprites.end())
        throw AssetError("Sprite '" + std::string(name) + "' is not in the atlas '" + (texture ? texture->Name() : "") +
                         "'");
    return it->second;
}

std::shared_ptr<const SpriteAtlas> SpriteAssets::LoadAtlas(const std::filesystem::path& indexFile) {
    // Normalising makes "a/./b" and "a/b" share one entry. It works on the text alone and does not
    // resolve symbolic links.
    const std::string key = indexFile.lexically_normal().string();
    // A path not seen before gets an empty weak pointer here, and lock() returns null for that
    // just as for an expired atlas, so both go on to load.
    if (auto existing = Atlases()[key].lock()) return existing;
    const SpriteAtlasIndex index = SpriteAtlasIndex::Parse(ReadAll(indexFile));
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->texture = std::make_shared<Texture>(Image::LoadPng((indexFile.parent_path() / index.ImageFile()).string()),
                                               indexFile.stem().string());
    for (const auto& entry : index.Sprites()) {
        const glm::vec4 border(entry.border.left, entry.border.bottom, entry.border.right, entry.border.top);
        auto sprite = Sprite::FromPixels(atlas->texture, entry.name, entry.rect.x, entry.rect.y, entry.rect.width,
                                         entry.rect.height, border);
        sprite.pivot = {entry.pivotX, entry.pivotY};
        // If the index lists a name twice, the later entry replaces the earlier one.
        atlas->sprites[entry.name] = std::make_shared<const Sprite>(std::move(sprite));
    }
    // Stored last, so a load that throws leaves nothing to share and the next call tries again.
    Atlases()[key] = atlas;
    return atlas;
}

void SpriteAssets::Register() {
    AssetCatalogue::RegisterLoader<Sprite>([](const std::filesystem::path& file,
                                              const std::string& subName) -> std::shared_ptr<Sprite> {
        if (file.extension() == ".spriteatlasv2") {
            if (subName.empty()) throw AssetError("An atlas address needs a sprite name: '" + file.string() + "'");
            auto atlas = LoadAtlas(file);
            const Sprite* sprite = atlas->Get(subName).get();
            // The handed-out sprite shares ownership of its whole atlas, which stays cached while in use.
            return std::shared_ptr<Sprite>(std::const_pointer_cast<SpriteAtlas>(atlas), const_cast<Sprite*>(sprite));
        }
        // This loader keeps no record of plain pictures: each call makes a new texture.
        auto texture = std::make_shared<Texture>(Image::LoadPng(file.string()), file.stem().string());
        return std::make_shared<Sprite>(Sprite::Whole(std::move(texture), file.stem().string()));
    });
}

}  // namespace platform
