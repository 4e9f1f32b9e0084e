#pragma once
// What one camera draws in one frame: meshes with their materials and bone matrices, and sprite
// batches. Renderers add to it; the pipeline sorts it (opaque front to back by material, then see-
// through back to front, each by render queue) and draws it.
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SpriteBatch.h"

#include <glm/mat4x4.hpp>

#include <span>
#include <vector>

namespace platform {

struct DrawItem {
    const Mesh* mesh = nullptr;            // a mesh, or
    const SpriteBatch* sprites = nullptr;  // a sprite batch
    const Material* material = nullptr;    // meshes only; sprite batches carry theirs
    glm::mat4 model{1.0f};
    std::uint32_t firstBone = 0;
    std::uint32_t boneCount = 0;
    int queue = 2000;
    float distance = 0.0f;  // from the camera, for ordering
    std::uint32_t order = 0;
};

class DrawList {
public:
    void Clear();
    void SetViewer(const glm::vec3& position, const glm::vec3& forward);

    void AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& model,
                 std::span<const glm::mat4> bones = {});
    // A batch keeps its submission order among items of equal queue and distance.
    // sortAt, when given, is the world point the batch is ordered by instead of the model's origin.
    void AddSprites(const SpriteBatch& batch, const glm::mat4& model, int queue = 3000,
                    const glm::vec3* sortAt = nullptr);

    // Adds every item of another list.
    void Append(const DrawList& other);
    // Sorts for drawing.
    void Sort();
    const std::vector<DrawItem>& Items() const { return items_; }
    const std::vector<glm::mat4>& Bones() const { return bones_; }

private:
    float DistanceOf(const glm::mat4& model) const;
    std::vector<DrawItem> items_;
    std::vector<glm::mat4> bones_;
    glm::vec3 viewer_{0.0f};
    glm::vec3 forward_{0.0f, 0.0f, 1.0f};
    std::uint32_t next_ = 0;
};

}  // namespace platform
