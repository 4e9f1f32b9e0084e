/*
 * Shows sprites loaded by key, sharing each loaded sprite through a static cache of counted
 * entries. An image takes an entry, applies the sprite at once if the load is done or else when it
 * completes, and gives the entry back on release, on a new key or on destruction. An entry at
 * count zero may stay cached for reuse until it is cleared. Drawing fits the sprite into the
 * image's rectangle by the fitting flags. The loader registered at the end turns picture and atlas
 * files into sprites over shared textures.
 */
#include "game/ui/AddressableImage.h"

#include "hollowgate/core/Hollowgate.h"
#include "platform/assets/SpriteAtlasIndex.h"
#include "platform/core/Log.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace Game {

using platform::AssetHandle;
using platform::Sprite;

std::unordered_map<std::string, std::shared_ptr<SpriteItem>>& SpriteItem::Cache() {
    static std::unordered_map<std::string, std::shared_ptr<SpriteItem>> cache;
    return cache;
}

std::function<AssetHandle<Sprite>(const std::string&)>& SpriteItem::Loader() {
    static std::function<AssetHandle<Sprite>(const std::string&)> loader = [](const std::string& key) {
        return platform::AssetCatalogue::LoadAssetAsync<Sprite>(key);
    };
    return loader;
}

// Each call raises the count and must be matched by one FreeItem. The load starts only for a key
// not yet cached; later callers join the same handle, finished or not.
std::shared_ptr<SpriteItem> SpriteItem::GetItem(const std::string& key, std::uint16_t weakLayer) {
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it == cache.end()) {
        auto item = std::make_shared<SpriteItem>();
        item->Id = key;
        item->Handle = Loader()(key);
        it = cache.emplace(key, std::move(item)).first;
    }
    auto item = it->second;
    // The layer only rises: an entry first taken with 0 and then with 1 stays at 1 and can be
    // evicted from then on.
    if (weakLayer > item->WeakLayer) item->WeakLayer = weakLayer;
    ++item->Counter;
    return item;
}

void SpriteItem::FreeItem(const std::shared_ptr<SpriteItem>& item, bool isGCForce) {
    // A surplus free is ignored, as the unsigned count would otherwise wrap round from zero.
    if (!item || item->Counter == 0) return;
    --item->Counter;
    // Only layers from 1 to MainWeakLayer are evicted. An entry of layer 0 stays cached at count
    // zero, whatever the flag says.
    if (item->Counter == 0 && isGCForce && item->WeakLayer >= 1 && item->WeakLayer <= MainWeakLayer) item->Clear();
}

void SpriteItem::FreeItem(const std::string& key, bool isGCForce) {
    auto& cache = Cache();
    // Passes a copy of the pointer, because Clear erases the map's own one while the entry is
    // still in use.
    if (auto it = cache.find(key); it != cache.end()) FreeItem(std::shared_ptr<SpriteItem>(it->second), isGCForce);
}

void SpriteItem::GC() {
    // Collected first, since Clear erases from the map and would invalidate the iterator of a loop
    // over it.
    std::vector<std::shared_ptr<SpriteItem>> unused;
    for (const auto& [key, item] : Cache())
        if (item->Counter == 0 && item->WeakLayer >= 1 && item->WeakLayer <= MainWeakLayer) unused.push_back(item);
    for (const auto& item : unused) item->Clear();
}

bool SpriteItem::GetTarget(std::shared_ptr<const Sprite>& target) const {
    if (!Handle.IsDone()) {
        target = nullptr;
        return false;
    }
    target = Handle.Result();
    return true;
}

// Does not look at the count. The caller must hold a shared pointer, or erasing the cache's one
// could destroy this entry during the call.
void SpriteItem::Clear() {
    Handle.Release();
    Cache().erase(Id);
}

void AddressableImage::Awake() {
    Picture::Awake();
    WeakLayer = SpriteItem::CurWeakLayer;
    SyncView();
    // A load made before Awake wins. Without this test an empty reference would release the sprite
    // that code had already asked for.
    if (!_loadedOnce) Load(AddressableReference);
}

void AddressableImage::OnDestroy() {
    Release();
    Picture::OnDestroy();
}

// Failures while starting the load are reported and go no further, whereas RawLoad and the
// overload taking a reference let them through to the caller.
void AddressableImage::Load(const std::string& key) {
    try {
        RawLoad(std::string(RootFolderPath) + "/" + key);
    } catch (...) {
        Hollowgate::Hollowgate::ReportError(
            std::current_exception(),
            fmt::format("[AddressableImage] Load: failed, key: '{}', this: {}", key, DisplayText()));
    }
}

void AddressableImage::RawLoad(const std::string& key) {
    _loadedOnce = true;
    // Asking for the held key again changes nothing, so the image never counts twice on one entry.
    if (Item && Item->Id == key) return;
    if (Item) Release();
    if (key.empty()) return;
    // Without ASSET_WEAK the layer is 0, which keeps the entry out of both the forced free and GC.
    const std::uint16_t layer = (Fitting & ASSET_WEAK) != 0 ? WeakLayer : 0;
    Item = SpriteItem::GetItem(key, layer);
    std::shared_ptr<const Sprite> sprite;
    if (Item->GetTarget(sprite)) {
        ApplySprite(sprite);
        return;
    }
    AwaitAndApply(platform::Handle<AddressableImage>(this), Item);
}

void AddressableImage::AwaitAndApply(platform::Handle<AddressableImage> image, std::shared_ptr<SpriteItem> item) {
    // Many images may wait for one entry, so each hears of the completion rather than awaiting it.
    const auto task = item->Handle.GetTask();
    // Held weakly, so that a waiting callback does not itself keep an abandoned entry alive.
    std::weak_ptr<SpriteItem> weak = item;
    task.OnCompleted([image, weak, task] {
        auto entry = weak.lock();
        if (task.IsFaulted()) {
            try {
                std::rethrow_exception(task.Exception());
            } catch (const std::exception& error) {
                platform::Log::Warning("{}", error.what());
            }
            return;
        }
        auto* held = image.TryGet();
        // Only the load the image still wants is applied; a later key or a release has let go of it.
        if (held != nullptr && entry && held->Item == entry) held->ApplySprite(task.Result());
    });
}

void AddressableImage::Release() {
    SetSprite(nullptr);
    if (Item) {
        // An inactive image lets a weak entry be cleared at once. An active one leaves it cached
        // at count zero, so showing the same key again needs no new load until GC runs.
        const bool inactive = !HasGameObject() || !GetGameObject().ActiveInHierarchy();
        SpriteItem::FreeItem(std::exchange(Item, nullptr), inactive);
    }
    SyncView();
}

void AddressableImage::ApplySprite(std::shared_ptr<const Sprite> sprite) {
    SetSprite(std::move(sprite));
    if ((Fitting & SET_NATIVE_SIZE) != 0 && GetSprite()) SetNativeSize();
    SyncView();
}

void AddressableImage::SyncView() { SetEnabled(GetSprite() != nullptr); }

platform::Task<void> AddressableImage::WaitLoad() {
    if (!Item || Item->Handle.IsDone() || !Item->Handle.IsValid()) return platform::Task<void>::CompletedTask();
    // The entry is a parameter and not a capture, so the coroutine keeps its own copy and the
    // entry outlives a release during the wait.
    return [](std::shared_ptr<SpriteItem> item) -> platform::Task<void> { co_await item->Handle.GetTask(); }(Item);
}

platform::Task<std::shared_ptr<Sprite>> AddressableImage::GetLoadTask() {
    if (!Item || !Item->Handle.IsValid()) return platform::Task<std::shared_ptr<Sprite>>::FromResult(nullptr);
    return Item->Handle.GetTask();
}

void AddressableImage::PopulateMesh(platform::MeshBuilder& mesh) {
    const auto& sprite = GetSprite();
    // The base class draws these cases, and the fitting flags have no effect on them.
    if (!sprite || GetType() != Type::Simple || PreserveAspect()) {
        Picture::PopulateMesh(mesh);
        return;
    }
    const platform::UIRect rect = GetRectTransform().GetRect();
    const float w = sprite->size.x;
    const float h = sprite->size.y;
    float x = rect.x;
    float y = rect.y;
    float width = rect.width;
    float height = rect.height;
    if ((Fitting & STRETCH) == 0) {
        float fw = w;
        float fh = h;
        // With no flags a sprite is only shrunk: 40x40 in a 100x100 rectangle keeps its size,
        // while 200x100 is fitted. NO_STRETCH keeps the sprite's own size even when it is larger,
        // unless a ratio flag is set as well.
        const bool fit = (Fitting & (STRETCH_RATIO | STRETCH_EXPAND)) != 0 ||
                         ((Fitting & NO_STRETCH) == 0 && (w > width || h > height));
        if (fit) {
            if (w * w + h * h > 0 && height > 0) {
                const float ratio = w / h;
                const float rectRatio = width / height;
                // Take a 200x100 sprite (ratio 2) in a 100x100 rectangle (ratio 1). Normally the
                // width is matched, giving 100x50 inside the rectangle. STRETCH_EXPAND matches the
                // height instead, giving 200x100, which covers the rectangle and sticks out at the
                // sides.
                const bool toWidth = (Fitting & STRETCH_EXPAND) != 0 ? ratio < rectRatio : ratio > rectRatio;
                if (toWidth) {
                    fw = width;
                    fh = width / ratio;
                } else {
                    fw = height * ratio;
                    fh = height;
                }
            } else {
                fw = width;
                fh = height;
            }
        }
        // The share of the spare room put before the sprite: 100x50 in 100x100 moves up by 25 when
        // centred. With expansion the room is negative, so 200 in 100 starts at -50. LEFT wins
        // over RIGHT, and TOP over BOTTOM.
        const float f = (Fitting & LEFT) != 0 ? 0.0f : (Fitting & RIGHT) != 0 ? 1.0f : 0.5f;
        const float g = (Fitting & TOP) != 0 ? 1.0f : (Fitting & BOTTOM) != 0 ? 0.0f : 0.5f;
        x += f * (width - fw);
        y += g * (height - fh);
        width = fw;
        height = fh;
    }
    mesh.AddRect({x, y, width, height}, platform::SpriteUvMin(*sprite), platform::SpriteUvMax(*sprite), Color(),
                 sprite->texture);
}

namespace {

struct AtlasCache {
    std::map<std::string, std::weak_ptr<platform::Texture>> textures;
};

AtlasCache& Atlases() {
    static AtlasCache cache;
    return cache;
}

std::shared_ptr<platform::Texture> TextureOf(const std::filesystem::path& png) {
    // The slot is weak: a texture is shared while something still holds it, and is read from disk
    // again after that.
    auto& slot = Atlases().textures[png.string()];
    if (auto existing = slot.lock()) return existing;
    auto texture = std::make_shared<platform::Texture>(platform::Image::LoadPng(png.string()), png.stem().string());
    slot = texture;
    return texture;
}

}  // namespace

void RegisterSpriteLoader() {
    platform::AssetCatalogue::RegisterLoader<Sprite>(
        [](const std::filesystem::path& file, const std::string& subName) -> std::shared_ptr<Sprite> {
            if (file.extension() == AddressableImage::DotAndAtlasFileExt) {
                std::ifstream in(file);
                std::stringstream text;
                text << in.rdbuf();
                const auto index = platform::SpriteAtlasIndex::Parse(text.str());
                for (const auto& s : index.Sprites()) {
                    // A name the atlas does not contain falls out of the loop and yields null.
                    if (s.name != subName) continue;
                    auto texture = TextureOf(file.parent_path() / index.ImageFile());
                    const glm::vec4 border(s.border.left, s.border.bottom, s.border.right, s.border.top);
                    return std::make_shared<Sprite>(
                        Sprite::FromPixels(texture, s.name, s.rect.x, s.rect.y, s.rect.width, s.rect.height, border));
                }
                return nullptr;
            }
            return std::make_shared<Sprite>(Sprite::Whole(TextureOf(file), file.stem().string()));
        });
}

}  // namespace Game
