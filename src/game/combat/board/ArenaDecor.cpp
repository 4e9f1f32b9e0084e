/*
 * Dresses the decor for a biome in one pass: it finds the ground texture, makes the land renderer
 * if there is none yet, sets the texture on its material and then swaps the scenery. It can be
 * called again for another biome, since the land is reused and the old props are destroyed first.
 */
#include "game/combat/board/ArenaDecor.h"

#include "game/combat/board/ArenaLook.h"
#include "platform/render/BoardLook.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

#include <stdexcept>
#include <string>

namespace Game {

void ArenaDecor::Assign(RegionBiome biome) {
    // Without options of its own the decor offers the ground of every biome that has a look.
    if (_options.empty())
        for (int value = 0; value <= static_cast<int>(RegionBiome::Dungeon); ++value) {
            // Relies on the biome values running from 0 to Dungeon without gaps; one added after
            // Dungeon would not be offered.
            const auto each = static_cast<RegionBiome>(value);
            _options.push_back({each, ArenaLook::LandTexture(ArenaLook::ForBiome(each))});
        }
    const ArenaDecorOption* option = nullptr;
    for (const auto& candidate : _options)
        if (candidate.Biome == biome) {
            option = &candidate;
            break;
        }
    // Checked before the land and scenery are touched, so an unknown biome leaves the previous
    // dressing in place.
    if (option == nullptr)
        throw std::out_of_range("ArenaDecor: no decor for biome " + std::to_string(static_cast<int>(biome)));
    const auto& look = ArenaLook::ForBiome(biome);
    // A renderer assigned beforehand is used as it is, with its own mesh and material.
    if (!_meshRenderer) {
        auto& land = platform::GameObject::Create("Land", GetGameObject());
        auto& renderer = land.AddComponent<platform::MeshRenderer>();
        renderer.SetMesh(ArenaLook::LandMesh());
        renderer.SetSharedMaterial(ArenaLook::LandMaterial());
        _meshRenderer = platform::Handle<platform::MeshRenderer>(renderer);
    }
    auto material = _meshRenderer->SharedMaterial();
    if (!material) throw std::logic_error("ArenaDecor: the decor has no material");
    material->SetTexture(platform::Material::PropertyToID("_MainTex"), option->Texture);

    // The decor lies in the look's own units, its ground level under the tiles' tops.
    GetTransform().SetLocalScale(glm::vec3(ArenaLook::LookScale));
    GetTransform().SetLocalPosition(ArenaLook::LookToBoard(glm::vec3(0.0f)));
    // Handles whose prop is already gone give null and are skipped.
    for (const auto& handle : _scenery)
        if (auto* prop = handle.TryGet()) platform::Object::Destroy(prop);
    _scenery.clear();
    for (const auto& placement : look.scenery) {
        auto& prop = ArenaLook::PlaceModel(ArenaLook::Prop(placement.prop), &GetGameObject(), placement.position,
                                           placement.yaw, placement.scale);
        _scenery.emplace_back(prop);
    }
}

}  // namespace Game
