/*
 * Gathers the meshes and sprites to draw and sorts them into drawing order. SetViewer has to come
 * before the Add calls, because each item's distance is worked out as it is added. All bone
 * matrices share one array into which items point by index, and items hold plain pointers to their
 * mesh, material or batch, which must outlive the list's use.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace platform {

void DrawList::Clear() {
    items_.clear();
    bones_.clear();
    next_ = 0;
}

void DrawList::SetViewer(const glm::vec3& position, const glm::vec3& forward) {
    viewer_ = position;
    forward_ = forward;
}

// Measures depth along the view direction, not straight-line distance; it is negative behind the
// viewer.
float DrawList::DistanceOf(const glm::mat4& model) const { return glm::dot(glm::vec3(model[3]) - viewer_, forward_); }

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& model,
                       std::span<const glm::mat4> bones) {
    DrawItem item;
    item.mesh = &mesh;
    item.material = &material;
    item.model = model;
    item.firstBone = static_cast<std::uint32_t>(bones_.size());
    // No more than 32 bones are kept, the size of the mesh shader's palette.
    item.boneCount = static_cast<std::uint32_t>(std::min<std::size_t>(bones.size(), 32));
    bones_.insert(bones_.end(), bones.begin(), bones.begin() + item.boneCount);
    item.queue = material.GetRenderQueue();
    item.distance = DistanceOf(model);
    item.order = next_++;
    items_.push_back(item);
}

void DrawList::AddSprites(const SpriteBatch& batch, const glm::mat4& model, int queue, const glm::vec3* sortAt) {
    if (batch.Empty()) return;
    DrawItem item;
    item.sprites = &batch;
    item.model = model;
    item.queue = queue;
    item.distance = sortAt ? glm::dot(*sortAt - viewer_, forward_) : DistanceOf(model);
    item.order = next_++;
    items_.push_back(item);
}

void DrawList::Append(const DrawList& other) {
    const auto boneBase = static_cast<std::uint32_t>(bones_.size());
    bones_.insert(bones_.end(), other.bones_.begin(), other.bones_.end());
    for (DrawItem item : other.items_) {
        // The copied bones now start at boneBase, so an item whose first bone was 4 points to 104
        // when 100 were here before.
        item.firstBone += boneBase;
        item.order = next_++;
        items_.push_back(item);
    }
}

void DrawList::Sort() {
    // std::sort with the submission order as the last key is a stable order without a buffer.
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        // From queue 2500 on, far items come first so that nearer ones blend over them. Below it,
        // items are grouped by shader and then by material, which saves state changes.
        const bool transparent = a.queue >= 2500;
        if (transparent) {
            if (a.distance != b.distance) return a.distance > b.distance;
        } else {
            const void* sa = a.material ? a.material->GetShader().get() : nullptr;
            const void* sb = b.material ? b.material->GetShader().get() : nullptr;
            if (sa != sb) return std::less<const void*>()(sa, sb);
            if (a.material != b.material) return std::less<const void*>()(a.material, b.material);
        }
        return a.order < b.order;
    });
}

}  // namespace platform
