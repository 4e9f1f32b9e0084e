#pragma once
// Switches the look of a board object between a few material variants: its own materials (Base), a
// see-through copy (Transparent) shown while the player drags something this object cannot take, and
// for units a stealth look and the dissolve that burns a dying unit away. A variant holds the
// material array of every renderer of the object; variants other than Base own the copies they made.

#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class GameObject;
}

namespace Game {

enum class DragableMaterialVariant : std::int32_t { Base = 0, Transparent = 1, Stealth = 2, Dissolve = 3 };

using MaterialArray = std::vector<std::shared_ptr<platform::Material>>;

class MaterialVariantSet {
public:
    // Renderer to its materials in this variant, slot by slot, in the handler's renderer order.
    std::vector<std::pair<platform::Handle<platform::Renderer>, MaterialArray>> Materials;

    void Own(const std::shared_ptr<platform::Material>& material) { _ownedMaterials.insert(material); }
    bool Owns(const std::shared_ptr<platform::Material>& material) const { return _ownedMaterials.contains(material); }
    std::size_t OwnedCount() const { return _ownedMaterials.size(); }
    const MaterialArray* Find(const platform::Renderer* renderer) const;
    // Lets go of the materials this set made and forgets the renderers.
    void Dispose();

private:
    std::set<std::shared_ptr<platform::Material>> _ownedMaterials;
};

class DragableMaterialHandler {
public:
    // The render pipeline's own shaders are named with this prefix.
    static inline const std::string PipelineShaderPrefix = "Ember/";
    static const int MainTex, BaseMap, Surface, Blend, BaseColor, ReceiveShadows, SrcBlend, DstBlend, ZWrite;

    using MaterialFactory =
        std::function<std::shared_ptr<platform::Material>(const std::shared_ptr<platform::Material>&)>;

    DragableMaterialHandler(platform::GameObject& boardObject, bool buildTransparent);
    virtual ~DragableMaterialHandler() = default;
    DragableMaterialHandler(const DragableMaterialHandler&) = delete;
    DragableMaterialHandler& operator=(const DragableMaterialHandler&) = delete;

    void SetTransparent(bool value);
    bool IsTransparent() const { return _isTransparent; }
    bool HasVariant(DragableMaterialVariant variant) const { return _variants.contains(variant); }
    // Throws std::out_of_range for a variant that does not exist.
    const MaterialVariantSet& GetVariantMaterials(DragableMaterialVariant variant) const;
    DragableMaterialVariant ActiveVariant() const { return _activeVariant; }

    virtual DragableMaterialVariant GetActiveVariant() const;
    virtual void UpdateMaterial();
    virtual void Dispose();

    void RegisterVariant(DragableMaterialVariant variant, std::unique_ptr<MaterialVariantSet> set);
    std::unique_ptr<MaterialVariantSet> CreateVariant(const MaterialFactory& factory,
                                                      bool fallbackToSharedMaterial) const;

    static bool IsPipelineMaterial(const std::shared_ptr<platform::Material>& material);
    static std::shared_ptr<platform::Material>
    CloneTransparentMaterial(const std::shared_ptr<platform::Material>& source);
    static void MakePipelineTransparent(platform::Material& material);

protected:
    std::vector<platform::Handle<platform::Renderer>> _meshRenderers;
    std::map<DragableMaterialVariant, std::unique_ptr<MaterialVariantSet>> _variants;
    DragableMaterialVariant _activeVariant = DragableMaterialVariant::Base;
    bool _isTransparent = false;
};

}  // namespace Game
