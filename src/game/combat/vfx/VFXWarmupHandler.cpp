/*
 * Plays particle assets and shows materials on a cube under a hidden root watched by an offscreen
 * camera, so that each is drawn into a texture ahead of its use. Collected assets go into a set
 * without duplicates, which leaves out those already in the handler's cache. The warm-up then
 * takes them one at a time through a single temporary player, waiting for frames between steps.
 * Assets and materials share the same root, camera and texture, which are built on first need and
 * last until Dispose. A run of assets must be followed by Dispose before another can start.
 */
#include "game/combat/vfx/VFXWarmupHandler.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <glm/gtc/quaternion.hpp>

#include <stdexcept>

namespace Game {

using platform::GameObject;

bool VFXAssetSet::Add(const std::shared_ptr<const platform::ParticleEffect>& asset) {
    // The null test must come first, as the id is read from the asset. The insert both looks up
    // and records the id, so a second asset with the same id returns false and the list keeps the
    // order of first arrival.
    if (!asset || !_ids.insert(asset->Id()).second) return false;
    _assets.push_back(asset);
    return true;
}

void VFXAssetSet::AddAll(const VFXAssetSet& other) {
    for (const auto& asset : other.Items()) Add(asset);
}

VFXWarmupHandler::~VFXWarmupHandler() {
    // An exception leaving a destructor would end the program, so whatever Dispose throws stops
    // here.
    try {
        Dispose();
    } catch (...) {  // the scene may already be gone at exit
    }
}

void VFXWarmupHandler::CollectUnder(const GameObject& root, VFXAssetSet& into) const {
    for (auto* player : root.GetComponentsInChildren<platform::ParticleSystem>(true)) {
        const auto& asset = player->Effect();
        // Assets warmed earlier by this handler are skipped, so collecting again after a warm-up
        // yields just the new ones.
        if (asset && !_cache.contains(asset->Id())) into.Add(asset);
    }
}

VFXAssetSet VFXWarmupHandler::CollectUniqueAssetsFromScenes() const {
    VFXAssetSet assets;
    for (auto* scene : platform::SceneManager::LoadedScenes())
        for (const auto& root : scene->Roots())
            if (root && !root->IsDestroyed()) CollectUnder(*root, assets);
    return assets;
}

VFXAssetSet
VFXWarmupHandler::CollectUniqueAssetsFromTemplates(const std::vector<platform::Handle<GameObject>>& templates) const {
    VFXAssetSet assets;
    for (const auto& entry : templates)
        if (auto* object = entry.TryGet()) CollectUnder(*object, assets);
    return assets;
}

bool VFXWarmupHandler::HasHiddenObjects() const {
    return static_cast<bool>(_tempObject) || static_cast<bool>(_offscreenRoot) || _offscreenTexture != nullptr;
}

GameObject& VFXWarmupHandler::GetOffscreenRoot() {
    // A root destroyed from elsewhere gives null here, and a new root, texture and camera replace
    // the old ones.
    if (auto* root = _offscreenRoot.TryGet()) return *root;
    auto& root = GameObject::Create("__Offscreen_Warmup__");
    _offscreenRoot = platform::Handle<GameObject>(root);
    _offscreenTexture = std::make_shared<platform::RenderTexture>(OffscreenTextureSize, OffscreenTextureSize, 16,
                                                                  "__Offscreen_Warmup_RT__");
    auto& cameraObject = GameObject::Create("__Offscreen_Warmup_Camera__", root);
    cameraObject.GetTransform().SetPosition({0.0f, 1.0f, -6.0f});
    // Looking along +Z with +Y up works out to no rotation at all. From z = -6, the clip planes at
    // 0.01 and 20 cover z from -5.99 to 14, which takes in the origin.
    cameraObject.GetTransform().SetRotation(
        glm::quatLookAtLH(glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 2.5f;
    camera.nearClip = 0.01f;
    camera.farClip = 20.0f;
    camera.backgroundColour = glm::vec4(0.0f);
    camera.targetTexture = _offscreenTexture;
    _offscreenCamera = platform::Handle<platform::Camera>(camera);
    // The renderer lights every figure with its own fixed key light, so no light object is needed here.
    return root;
}

platform::Task<void> VFXWarmupHandler::RenderOffscreenFramesAsync() {
    GetOffscreenRoot();
    // The first wait may just finish a frame that was already under way when the content changed;
    // the second lets a whole further frame pass with it in place.
    co_await platform::EndOfFrame();
    co_await platform::EndOfFrame();
}

// The set and the callback are taken by value because the coroutine uses them after it has
// suspended. On success the temporary object stays, and the next call throws until Dispose has
// cleared it.
platform::Task<void> VFXWarmupHandler::WarmupAssetsAsync(VFXAssetSet assets, Progress progress) {
    if (_tempObject) throw std::logic_error("WarmupAssetsAsync: already warming up");
    auto& temp = GameObject::Create("__VFX_Warmup__", GetOffscreenRoot());
    _tempObject = platform::Handle<GameObject>(temp);
    auto& player = temp.AddComponent<platform::ParticleSystem>();
    _tempVfx = platform::Handle<platform::ParticleSystem>(player);
    player.Pause();
    try {
        const std::size_t total = assets.Count();
        std::size_t i = 0;
        for (const auto& asset : assets.Items()) {
            try {
                // Recorded before the work starts, so an asset that fails below is not collected
                // again either.
                _cache.insert(asset->Id());
                auto& vfx = *_tempVfx;
                vfx.Pause();
                vfx.SetEffect(asset);
                vfx.Reinitialise();
                vfx.Simulate(_deltaTime * static_cast<float>(_simulateSteps), static_cast<int>(_simulateSteps));
                co_await RenderOffscreenFramesAsync();
            } catch (const platform::OperationCanceled&) {
                // Cancellation has to end the whole run, whereas the handler below logs a failure
                // and lets the loop go on to the next asset.
                throw;
            } catch (const std::exception& e) {
                platform::Log::Error("VFXWarmupHandler: warming {} failed: {}", asset->Name(), e.what());
            }
            // Failed assets count too: four assets report 0.25, 0.5, 0.75 and 1. With an empty set
            // the loop body does not run, so there is no division by zero and no report.
            if (progress) progress(static_cast<float>(i + 1) / static_cast<float>(total));
            co_await platform::NextFrame();
            ++i;
        }
        co_await platform::NextFrame();
        co_await platform::NextFrame();
    } catch (...) {
        // Whatever stopped the warm-up, the next try starts clean instead of finding it still running.
        Dispose();
        throw;
    }
}

platform::Task<void>
VFXWarmupHandler::WarmupMaterialsOffscreenAsync(std::vector<std::shared_ptr<platform::Material>> materials) {
    // Leaving here avoids building the offscreen root when there is nothing to draw.
    if (materials.empty()) co_return;
    auto& cube = GameObject::Create("__Material_Offscreen_Warmup_Proxy__", GetOffscreenRoot());
    // The cube could be destroyed during any of the waits below, so it is looked up through this
    // handle each time instead of through the reference.
    const platform::Handle<GameObject> cubeHandle(cube);
    auto& renderer = cube.AddComponent<platform::MeshRenderer>();
    renderer.SetMesh(std::make_shared<platform::Mesh>(platform::Mesh::Cube()));
    try {
        for (const auto& material : materials) {
            if (!material) continue;
            if (auto* object = cubeHandle.TryGet())
                object->GetComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
            co_await RenderOffscreenFramesAsync();
        }
    } catch (...) {
        if (auto* object = cubeHandle.TryGet()) platform::Object::Destroy(*object);
        throw;
    }
    if (auto* object = cubeHandle.TryGet()) platform::Object::Destroy(*object);
    co_await platform::NextFrame();
}

platform::Task<void> VFXWarmupHandler::WarmupAsync(VFXAssetSet assets,
                                                   std::vector<std::shared_ptr<platform::Material>> materials,
                                                   Progress progress) {
    try {
        // Dispose waits until both stages are over, so the materials reuse the root and camera
        // that the assets were drawn with.
        co_await WarmupAssetsAsync(std::move(assets), std::move(progress));
        co_await WarmupMaterialsOffscreenAsync(std::move(materials));
        co_await platform::NextFrame();
    } catch (...) {
        Dispose();
        throw;
    }
    Dispose();
}

void VFXWarmupHandler::Dispose() {
    // Every handle is cleared below, so a repeated call finds nothing to destroy; this matters
    // because a failed asset run calls Dispose itself and WarmupAsync then calls it again. The
    // cache of warmed ids is kept.
    if (auto* temp = _tempObject.TryGet()) platform::Object::Destroy(*temp);
    if (auto* root = _offscreenRoot.TryGet()) platform::Object::Destroy(*root);
    _offscreenTexture.reset();
    _tempObject = {};
    _tempVfx = {};
    _offscreenRoot = {};
    _offscreenCamera = {};
}

}  // namespace Game
