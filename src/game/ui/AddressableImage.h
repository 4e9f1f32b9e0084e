#pragma once
// The picture of every data-dependent image on the game's screens (item icons, slot backgrounds,
// avatars, stat icons, stars, resources). It loads its sprite by key from the asset catalogue and shares
// loaded sprites with every other image through a cache of counted entries, so a key loaded once shows
// at once on later screens. A key is a picture under "Assets/2D", or one sprite of an atlas written
// "<atlas>.spriteatlasv2[<sprite>]". The image is disabled while it has no sprite and ignores loads it
// no longer wants.

#include "platform/assets/AssetCatalogue.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Picture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace Game {

// One loaded key, held by a count of images.
class SpriteItem {
public:
    static inline std::uint16_t CurWeakLayer = 1;
    static inline std::uint16_t MainWeakLayer = 1;
    static std::unordered_map<std::string, std::shared_ptr<SpriteItem>>& Cache();
    // How a key is loaded; the asset catalogue's sprite load unless a test replaces it.
    static std::function<platform::AssetHandle<platform::Sprite>(const std::string&)>& Loader();

    std::string Id;
    platform::AssetHandle<platform::Sprite> Handle;
    unsigned Counter = 0;
    std::uint16_t WeakLayer = 0;

    static std::shared_ptr<SpriteItem> GetItem(const std::string& key, std::uint16_t weakLayer);
    static void FreeItem(const std::shared_ptr<SpriteItem>& item, bool isGCForce);
    static void FreeItem(const std::string& key, bool isGCForce);
    static bool CheckItem(const std::string& key) { return Cache().contains(key); }
    static void GC();
    // The sprite when the load has finished (null after a failure) and true; false while it runs.
    bool GetTarget(std::shared_ptr<const platform::Sprite>& target) const;
    void Clear();
};

enum FittingMode : unsigned {
    STRETCH_RATIO = 1,
    STRETCH = 2,
    NO_STRETCH = 4,
    LEFT = 8,
    RIGHT = 16,
    TOP = 32,
    BOTTOM = 64,
    ASSET_WEAK = 128,
    SET_NATIVE_SIZE = 256,
    STRETCH_EXPAND = 512,
};

// An editor-style reference to a sprite: an asset id and, inside an atlas, the sprite's name.
struct SpriteReference {
    std::string id;
    std::string subObjectName;
    std::string RuntimeKey() const {
        if (id.empty()) return {};
        return subObjectName.empty() ? id : id + "[" + subObjectName + "]";
    }
};

class AddressableImage : public platform::Picture {
public:
    static constexpr const char* RootFolderPath = "Assets/2D";
    static constexpr const char* DotAndAtlasFileExt = ".spriteatlasv2";

    std::shared_ptr<SpriteItem> Item;  // the entry this image holds
    SpriteReference AddressableReference;
    unsigned Fitting = 0;
    std::uint16_t WeakLayer = 0;

    void Load(const std::string& key);
    void Load(const SpriteReference& reference) { RawLoad(reference.RuntimeKey()); }
    void LoadPng(const std::string& key) { Load(key + ".png"); }
    void RawLoad(const std::string& key);
    void Release();
    virtual void ApplySprite(std::shared_ptr<const platform::Sprite> sprite);
    void SyncView();
    AddressableImage& SetFittingMode(unsigned mode) {
        Fitting = mode;
        SetVerticesDirty();
        return *this;
    }
    platform::Task<void> WaitLoad();
    platform::Task<std::shared_ptr<platform::Sprite>> GetLoadTask();

    static std::string GetAtlasedSpritePath(const std::string& atlasPath, const std::string& spriteName) {
        return atlasPath + DotAndAtlasFileExt + "[" + spriteName + "]";
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void PopulateMesh(platform::MeshBuilder& mesh) override;

private:
    static void AwaitAndApply(platform::Handle<AddressableImage> image, std::shared_ptr<SpriteItem> item);
    bool _loadedOnce = false;
};

// Teaches the asset catalogue to load sprites: a whole picture from a .png file, or one sprite of a
// built atlas. Textures of an atlas are shared by its sprites.
void RegisterSpriteLoader();

}  // namespace Game
