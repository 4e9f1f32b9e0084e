#pragma once
// Triangles with positions, normals, texture coordinates and the bone each vertex follows. The
// CPU copy stays, so bounds, triangle counts and hit tests work with rendering off; the GPU copy
// is made on first draw.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    float bone = 0.0f;
    float outline = 1.0f;  // how far the outline hull grows here, as a part of the material's width
};

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool empty = true;

    void Encapsulate(const glm::vec3& point);
    void Encapsulate(const Bounds& other);
    glm::vec3 Centre() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    // The box around the eight corners after a transform.
    Bounds Transformed(const glm::mat4& m) const;
};

class Mesh {
public:
    Mesh() = default;
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices, std::string name);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(Mesh&& other) noexcept;

    const std::string& Name() const { return name_; }
    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    std::size_t TriangleCount() const { return indices_.size() / 3; }
    // Bounds of the vertices as stored, every bone at its origin.
    const Bounds& LocalBounds() const { return bounds_; }

    // Binds the vertex array, uploading it the first time; false with rendering off.
    bool Bind() const;

    // A unit cube around the origin, for proxies and warm-up.
    static Mesh Cube(float size = 1.0f);

private:
    void Release();
    std::string name_;
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    mutable unsigned vao_ = 0;
    mutable unsigned vbo_ = 0;
    mutable unsigned ibo_ = 0;
    mutable std::uint32_t generation_ = 0;
};

}  // namespace platform
