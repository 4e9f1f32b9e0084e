#pragma once
// Warms visual effects behind the loading screen, so that the first play of a particle asset or the
// first draw with a material does not stall a frame mid-fight: every particle asset the coming scene
// can show is simulated once on a hidden player, and the materials units switch to are drawn once on a
// hidden cube before a small offscreen camera. Assets once warmed are remembered for the process, so a
// later scene change only warms what is new.

#include "platform/core/Object.h"
#include "platform/core/Task.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace platform {
class Camera;
class GameObject;
class ParticleSystem;
class RenderTexture;
}  // namespace platform

namespace Game {

// Unique particle assets in the order they were found.
class VFXAssetSet {
public:
    bool Add(const std::shared_ptr<const platform::ParticleEffect>& asset);
    void AddAll(const VFXAssetSet& other);
    std::size_t Count() const { return _assets.size(); }
    bool Empty() const { return _assets.empty(); }
    const std::vector<std::shared_ptr<const platform::ParticleEffect>>& Items() const { return _assets; }

private:
    std::vector<std::shared_ptr<const platform::ParticleEffect>> _assets;
    std::set<int> _ids;
};

class VFXWarmupHandler {
public:
    static constexpr int OffscreenTextureSize = 64;
    using Progress = std::function<void(float)>;

    VFXWarmupHandler() = default;
    ~VFXWarmupHandler();
    VFXWarmupHandler(const VFXWarmupHandler&) = delete;
    VFXWarmupHandler& operator=(const VFXWarmupHandler&) = delete;

    VFXAssetSet CollectUniqueAssetsFromScenes() const;
    VFXAssetSet
    CollectUniqueAssetsFromTemplates(const std::vector<platform::Handle<platform::GameObject>>& templates) const;
    // Simulates each asset once and reports progress from 0 to 1. A warm-up already under way (not yet
    // disposed) makes this throw; a warm-up that fails part-way leaves nothing behind for the next try.
    platform::Task<void> WarmupAssetsAsync(VFXAssetSet assets, Progress progress);
    platform::Task<void> WarmupMaterialsOffscreenAsync(std::vector<std::shared_ptr<platform::Material>> materials);
    // The whole warm-up of a scene: assets, then materials, then a frame, and Dispose however it ends.
    platform::Task<void> WarmupAsync(VFXAssetSet assets, std::vector<std::shared_ptr<platform::Material>> materials,
                                     Progress progress);
    // Destroys the hidden objects and the render target; the record of warmed assets stays.
    void Dispose();

    bool IsWarmed(int assetId) const { return _cache.contains(assetId); }
    bool HasHiddenObjects() const;

private:
    platform::GameObject& GetOffscreenRoot();
    platform::Task<void> RenderOffscreenFramesAsync();
    void CollectUnder(const platform::GameObject& root, VFXAssetSet& into) const;

    std::uint32_t _simulateSteps = 10;
    float _deltaTime = 0.1f;
    platform::Handle<platform::GameObject> _tempObject;
    platform::Handle<platform::ParticleSystem> _tempVfx;
    platform::Handle<platform::GameObject> _offscreenRoot;
    std::shared_ptr<platform::RenderTexture> _offscreenTexture;
    platform::Handle<platform::Camera> _offscreenCamera;
    std::set<int> _cache;
};

}  // namespace Game
