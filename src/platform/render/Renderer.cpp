/*
 * Keeps the list of enabled renderers, which OnEnable appends to and OnDisable removes from, and
 * replaces a renderer's first material.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

namespace platform {
namespace {

std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

}  // namespace

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Slots after the first keep their materials.
    if (materials_.empty()) materials_.push_back(std::move(material));
    else
        materials_.front() = std::move(material);
}

const std::vector<Renderer*>& Renderer::EnabledRenderers() { return Registry(); }

void Renderer::OnEnable() { Registry().push_back(this); }

void Renderer::OnDisable() { std::erase(Registry(), this); }

}  // namespace platform
