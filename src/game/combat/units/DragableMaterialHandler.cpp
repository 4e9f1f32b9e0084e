/*
 * Switches a board object's look by swapping whole material arrays on its renderers. The
 * constructor collects the renderers, records their current materials as the base variant and, if
 * asked, derives a transparent variant from it. SetTransparent then changes a flag, and
 * UpdateMaterial assigns the arrays of whichever variant that flag selects. The arrays are built
 * once, so a switch creates no new materials. Renderers are held through handles that may outlive
 * them, which is why each is resolved before use.
 */
#include "game/combat/units/DragableMaterialHandler.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"

#include <stdexcept>

namespace Game {

using platform::Material;

// Property names are turned into ids once, at static initialisation, and the ids are reused for
// each material.
const int DragableMaterialHandler::MainTex = Material::PropertyToID("_MainTex");
const int DragableMaterialHandler::BaseMap = Material::PropertyToID("_BaseMap");
const int DragableMaterialHandler::Surface = Material::PropertyToID("_Surface");
const int DragableMaterialHandler::Blend = Material::PropertyToID("_Blend");
const int DragableMaterialHandler::BaseColor = Material::PropertyToID("_BaseColor");
const int DragableMaterialHandler::ReceiveShadows = Material::PropertyToID("_ReceiveShadows");
const int DragableMaterialHandler::SrcBlend = Material::PropertyToID("_SrcBlend");
const int DragableMaterialHandler::DstBlend = Material::PropertyToID("_DstBlend");
const int DragableMaterialHandler::ZWrite = Material::PropertyToID("_ZWrite");

// Linear search by renderer identity. The result points into Materials, so it must not be kept
// after the set is changed or disposed. Pass a live renderer: null would match any handle that no
// longer resolves.
const MaterialArray* MaterialVariantSet::Find(const platform::Renderer* renderer) const {
    for (const auto& [handle, materials] : Materials)
        if (handle.TryGet() == renderer) return &materials;
    return nullptr;
}

void MaterialVariantSet::Dispose() {
    // Drops this set's ownership; a material still shared by a renderer or another holder lives on
    // until that holder releases it.
    _ownedMaterials.clear();
    Materials.clear();
}

DragableMaterialHandler::DragableMaterialHandler(platform::GameObject& boardObject, bool buildTransparent) {
    for (auto* renderer : boardObject.GetComponentsInChildren<platform::SkinnedMeshRenderer>(true))
        _meshRenderers.emplace_back(renderer);
    for (auto* renderer : boardObject.GetComponentsInChildren<platform::MeshRenderer>(true))
        _meshRenderers.emplace_back(renderer);
    auto base = std::make_unique<MaterialVariantSet>();
    for (const auto& renderer : _meshRenderers) base->Materials.emplace_back(renderer, renderer->SharedMaterials());
    // The base variant must be registered before CreateVariant runs, because that method reads it
    // with at(), which throws when the entry is absent.
    RegisterVariant(DragableMaterialVariant::Base, std::move(base));
    // Without this variant SetTransparent does nothing, and the object keeps its base look.
    if (buildTransparent)
        RegisterVariant(DragableMaterialVariant::Transparent, CreateVariant(CloneTransparentMaterial, true));
}

void DragableMaterialHandler::SetTransparent(bool value) {
    // The flag is left untouched when there is no transparent variant, so it never claims a look
    // that cannot be shown. This also makes calls after Dispose harmless, as the variants are gone
    // by then.
    if (_isTransparent == value || !HasVariant(DragableMaterialVariant::Transparent)) return;
    _isTransparent = value;
    UpdateMaterial();
}

const MaterialVariantSet& DragableMaterialHandler::GetVariantMaterials(DragableMaterialVariant variant) const {
    const auto found = _variants.find(variant);
    if (found == _variants.end())
        throw std::out_of_range("DragableMaterialHandler: no variant " + std::to_string(static_cast<int>(variant)));
    return *found->second;
}

DragableMaterialVariant DragableMaterialHandler::GetActiveVariant() const {
    // Falls back to the base variant if the transparent one is not registered, whatever the flag
    // says.
    if (_isTransparent && HasVariant(DragableMaterialVariant::Transparent)) return DragableMaterialVariant::Transparent;
    return DragableMaterialVariant::Base;
}

void DragableMaterialHandler::UpdateMaterial() {
    const auto variant = GetActiveVariant();
    // Skips reassigning the arrays when the look has not changed.
    if (variant == _activeVariant) return;
    _activeVariant = variant;
    const auto found = _variants.find(variant);
    if (found == _variants.end()) return;
    for (const auto& renderer : _meshRenderers) {
        auto* alive = renderer.TryGet();
        // A renderer can be destroyed before the handler; it is passed over and the rest are still
        // updated.
        if (alive == nullptr) continue;
        if (const auto* materials = found->second->Find(alive)) alive->SetSharedMaterials(*materials);
    }
}

// Does not assign the base materials back, so an object that is to live on should be switched to
// its base look first. Calling it twice is fine, since both containers are empty the second time.
void DragableMaterialHandler::Dispose() {
    for (auto& [variant, set] : _variants)
        if (set) set->Dispose();
    _variants.clear();
    _meshRenderers.clear();
}

void DragableMaterialHandler::RegisterVariant(DragableMaterialVariant variant,
                                              std::unique_ptr<MaterialVariantSet> set) {
    // The replaced set is disposed explicitly before the new one takes its place.
    if (auto found = _variants.find(variant); found != _variants.end() && found->second) found->second->Dispose();
    _variants[variant] = std::move(set);
}

std::unique_ptr<MaterialVariantSet> DragableMaterialHandler::CreateVariant(const MaterialFactory& factory,
                                                                           bool fallbackToSharedMaterial) const {
    auto set = std::make_unique<MaterialVariantSet>();
    const auto& base = *_variants.at(DragableMaterialVariant::Base);
    for (const auto& [renderer, baseMaterials] : base.Materials) {
        // Sized like the base array so that slot numbers keep matching. Base slots A, empty, B
        // become copy of A, empty, copy of B; closing the gap would put B's copy on the wrong
        // slot.
        MaterialArray materials(baseMaterials.size());
        for (std::size_t slot = 0; slot < baseMaterials.size(); ++slot) {
            const auto& source = baseMaterials[slot];
            if (!source) continue;
            auto made = factory(source);
            if (made) {
                materials[slot] = made;
                // Only a newly made material is owned. A factory may return the source itself,
                // which stays shared and must not be counted as this set's own.
                if (made != source) set->Own(made);
            } else if (fallbackToSharedMaterial) {
                materials[slot] = source;
            }
        }
        set->Materials.emplace_back(renderer, std::move(materials));
    }
    return set;
}

// Null materials and materials without a shader give false, so callers need no check of their own.
bool DragableMaterialHandler::IsPipelineMaterial(const std::shared_ptr<Material>& material) {
    return material && material->GetShader() && material->GetShader()->Name().starts_with(PipelineShaderPrefix);
}

std::shared_ptr<Material> DragableMaterialHandler::CloneTransparentMaterial(const std::shared_ptr<Material>& source) {
    // Works on a copy because the source is shared, and editing it would change every renderer
    // that uses it. A material with another shader is still copied, but its settings stay as they
    // were.
    auto copy = std::make_shared<Material>(*source);
    if (IsPipelineMaterial(source)) MakePipelineTransparent(*copy);
    return copy;
}

void DragableMaterialHandler::MakePipelineTransparent(Material& material) {
    material.SetFloat(Surface, 1.0f);
    material.SetFloat(Blend, 0.0f);
    // The remaining properties are set only if the shader has them. Surface and Blend are written
    // without a check, so call this for pipeline materials only.
    if (material.HasColor(BaseColor)) {
        auto colour = material.GetColor(BaseColor);
        // Replaces the alpha and does not multiply it: colours with alpha 1.0 and 0.5 both end at
        // 0.35, while red, green and blue are kept.
        colour.a = 0.35f;
        material.SetColor(BaseColor, colour);
    }
    if (material.HasProperty(ReceiveShadows)) material.SetFloat(ReceiveShadows, 0.0f);
    if (material.HasProperty(SrcBlend)) material.SetFloat(SrcBlend, 5.0f);
    if (material.HasProperty(DstBlend)) material.SetFloat(DstBlend, 10.0f);
    if (material.HasProperty(ZWrite)) material.SetFloat(ZWrite, 0.0f);
    // The three alpha keywords are set together so that blending is the only one left on, whatever
    // the source material had enabled.
    material.DisableKeyword("_ALPHATEST_ON");
    material.EnableKeyword("_ALPHABLEND_ON");
    material.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    // Moves the material to the transparent queue, which is drawn after opaque geometry, so there
    // is something behind it to blend with.
    material.SetRenderQueue(platform::RenderQueue::Transparent);
}

}  // namespace Game
