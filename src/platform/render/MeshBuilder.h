#pragma once
// Turns the rigid parts of a figure (rounded boxes, spheres, cylinders and cones, capsules,
// lathed and extruded outlines) into triangles in the space of their bones.
#include "platform/render/Mesh.h"
#include "platform/render/ModelData.h"

#include <cstdint>
#include <vector>

namespace platform {

class MeshBuilder {
public:
    // Appends one part; every vertex takes the texture coordinate uv (its palette colour) and the
    // part's bone index.
    void AddPart(const PartData& part, glm::vec2 uv);

    std::vector<MeshVertex>& Vertices() { return vertices_; }
    std::vector<std::uint32_t>& Indices() { return indices_; }
    std::size_t TriangleCount() const { return indices_.size() / 3; }

    // Triangulates a simple polygon given counter-clockwise or clockwise; throws
    // std::invalid_argument when it has no area or crosses itself so that no ear can be cut.
    static std::vector<std::uint32_t> Triangulate(const std::vector<glm::vec2>& polygon);

private:
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace platform
