/*
 * Keeps triangle data on the CPU, checks it once on construction and uploads it on the first Bind.
 * The GPU handles are a cache tagged with the device generation: Bind rebuilds them under a new
 * device, and Release deletes them only while their own device is current. Moving a mesh hands the
 * handles over, so one mesh owns them at a time.
 */
#include "platform/render/Mesh.h"

#include "platform/render/GraphicsDevice.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <stdexcept>

namespace platform {

void Bounds::Encapsulate(const glm::vec3& point) {
    // The first point replaces the zero defaults; merging with them would wrongly pull the origin
    // into the box.
    if (empty) {
        min = max = point;
        empty = false;
        return;
    }
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    if (other.empty) return;
    // The two extreme corners are enough to cover an axis-aligned box.
    Encapsulate(other.min);
    Encapsulate(other.max);
}

Bounds Bounds::Transformed(const glm::mat4& m) const {
    Bounds out;
    if (empty) return out;
    // The bits of i choose the corner: i = 5 takes max x, min y, max z. The result is again
    // axis-aligned, so it can be larger than the shape: a box from -1 to 1 turned 45 degrees about
    // z reaches about 1.41 in x and y. w is dropped without a divide, so the matrix should be
    // affine.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
        out.Encapsulate(glm::vec3(m * glm::vec4(corner, 1.0f)));
    }
    return out;
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices, std::string name)
    : name_(std::move(name)), vertices_(std::move(vertices)), indices_(std::move(indices)) {
    if (indices_.size() % 3 != 0) throw std::invalid_argument("Mesh " + name_ + ": index count is not a multiple of 3");
    // Checked here because the GPU later reads vertices by these indices. A bad mesh throws before
    // it can be drawn.
    for (auto index : indices_) {
        if (index >= vertices_.size()) throw std::invalid_argument("Mesh " + name_ + ": index past the last vertex");
    }
    for (const auto& v : vertices_) bounds_.Encapsulate(v.position);
}

Mesh::~Mesh() { Release(); }

// The handles start at 0 through their member defaults, so the Release inside the assignment finds
// nothing to delete.
Mesh::Mesh(Mesh&& other) noexcept { *this = std::move(other); }

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    if (this == &other) return *this;
    Release();
    name_ = std::move(other.name_);
    vertices_ = std::move(other.vertices_);
    indices_ = std::move(other.indices_);
    bounds_ = other.bounds_;
    vao_ = other.vao_;
    vbo_ = other.vbo_;
    ibo_ = other.ibo_;
    generation_ = other.generation_;
    // Without this the source's destructor would delete GPU objects that now belong to this mesh.
    other.vao_ = other.vbo_ = other.ibo_ = 0;
    return *this;
}

void Mesh::Release() {
    // Handles from an earlier context must not be deleted, since the same numbers may name other
    // objects in the current one.
    if (vao_ == 0 || GraphicsDevice::RenderingOff() || generation_ != GraphicsDevice::Generation()) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    vao_ = vbo_ = ibo_ = 0;
}

bool Mesh::Bind() const {
    if (GraphicsDevice::RenderingOff() || indices_.empty()) return false;
    if (vao_ != 0 && generation_ == GraphicsDevice::Generation()) {
        glBindVertexArray(vao_);
        return true;
    }
    // Reached on the first draw or under a new device. Stale handles are simply overwritten, as
    // their objects went away with the old context.
    generation_ = GraphicsDevice::Generation();
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(MeshVertex)), vertices_.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &ibo_);
    // The vertex array records this index buffer binding and the attribute layout below, so it
    // must be bound first. Later calls then need only glBindVertexArray.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    // Locations 0 to 4 are position, normal, uv, bone and outline; a vertex shader drawing this
    // mesh has to declare its inputs at the same numbers.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, bone)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, outline)));
    return true;
}

Mesh Mesh::Cube(float size) {
    std::vector<MeshVertex> v;
    std::vector<std::uint32_t> idx;
    const float h = size * 0.5f;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& n : normals) {
        // u must not be parallel to n, or the cross product would be zero, so the top and bottom
        // faces use the x axis.
        const glm::vec3 u = glm::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 w = glm::cross(n, u);
        const auto base = static_cast<std::uint32_t>(v.size());
        const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        // Each face gets four vertices of its own so that its normal stays flat, 24 in all. For
        // size 2 the first corner of the +x face is (1, -1, -1) with uv (0, 0).
        for (const auto& c : corners) v.push_back({(n + u * c.x + w * c.y) * h, n, c * 0.5f + 0.5f, 0.0f});
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Faces wind counter-clockwise seen from outside: u x w equals n for every face.
    return Mesh(std::move(v), std::move(idx), "Cube");
}

}  // namespace platform
