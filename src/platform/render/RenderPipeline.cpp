/*
 * Renders the scene: for each camera it gathers draw items from the enabled renderers, sorts them
 * and issues the GL calls. A frame runs from RenderFrame through RenderCameras and Render to
 * ExecuteView, which walks the sorted items and lets DrawMeshRun and DrawSpriteRun join neighbours
 * into fewer draws. Both paths end in BindPass, which sets program, uniforms, textures, blending
 * and depth writes for a pass. Window, light, sprite buffers and merged meshes live in
 * function-level statics shared by all cameras. Cached GL objects carry the device generation they
 * were made under and are rebuilt once it changes.
 */
#include "platform/render/RenderPipeline.h"

#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/LayerMask.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

#include <GLES3/gl3.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <span>

namespace platform {
namespace {

// State shared by the whole pipeline. The two generation numbers tell which device the sprite
// buffers and the soft dot belong to.
struct State {
    Window* window = nullptr;
    Subscription hook;
    Lighting light;
    GLuint spriteVao = 0;
    GLuint spriteVbo = 0;
    GLuint spriteIbo = 0;
    std::shared_ptr<Material> spriteMaterial;
    std::uint32_t buffersGeneration = 0;
    std::shared_ptr<Texture> softDot;
    std::uint32_t softDotGeneration = 0;
    State() { light.SetFromEuler({50.0f, -30.0f, 0.0f}); }
};

// Built on first call, so code that runs during static initialisation elsewhere can already use
// the light.
State& S() {
    static State state;
    return state;
}

GLenum ToGl(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::DstColor: return GL_DST_COLOR;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::SrcAlphaSaturate: return GL_SRC_ALPHA_SATURATE;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    // Reached only by a value outside the enum, for instance one cast from an integer.
    return GL_ONE;
}

// What a pass needs to know of the camera, so that warm-up can draw with an identity view and no
// Camera at all.
struct View {
    glm::mat4 viewProj{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
};

// Binds a pass's program with the view, the light and the material's values; false when the
// program is not there (rendering off or a shader that failed to build).
bool BindPass(Shader& shader, std::size_t pass, const Material& material, const View& view, const glm::mat4& model) {
    // Program throws when a shader fails to build; the error is logged and the pass skipped, so
    // the rest of the frame still draws.
    GLuint program = 0;
    try {
        program = shader.Program(pass);
    } catch (const std::exception& e) {
        Log::Error("{}", e.what());
        return false;
    }
    if (program == 0) return false;
    glUseProgram(program);
    const auto& light = S().light;
    auto u = [&](const char* name) { return shader.Uniform(pass, name); };
    glUniformMatrix4fv(u("u_ViewProj"), 1, GL_FALSE, glm::value_ptr(view.viewProj));
    glUniformMatrix4fv(u("u_Model"), 1, GL_FALSE, glm::value_ptr(model));
    glUniform3fv(u("u_LightDir"), 1, glm::value_ptr(light.direction));
    glUniform3fv(u("u_LightColor"), 1, glm::value_ptr(light.colour));
    glUniform3fv(u("u_Ambient"), 1, glm::value_ptr(light.ambient));
    // One view direction serves the whole draw: it is the reversed camera axis, not a direction
    // worked out for each vertex.
    const glm::vec3 toViewer = -view.forward;
    glUniform3fv(u("u_ViewDir"), 1, glm::value_ptr(toViewer));
    // Wrapped every hour while still a double, since a float of many hours would move in visible
    // steps.
    glUniform1f(u("u_Time"), static_cast<float>(std::fmod(Time::Now(), 3600.0)));
    glUniform1f(u("u_OutlinePass"), shader.Pass(pass).outline ? 1.0f : 0.0f);

    int unit = 0;
    for (const auto& property : shader.Properties()) {
        const GLint location = shader.Uniform(pass, property.name);
        // A property that this pass does not use has no location, so it takes no texture unit.
        if (location < 0) continue;
        if (property.type == PropertyType::Texture) {
            auto texture = material.GetTexture(property.id);
            // A missing texture becomes plain white, which leaves a colour multiplied by it
            // unchanged.
            const Texture* t = texture ? texture.get() : Texture::White().get();
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            glBindTexture(GL_TEXTURE_2D, t->Handle());
            glUniform1i(location, unit);
            ++unit;
        } else if (property.type == PropertyType::Colour) {
            const glm::vec4 c = material.GetColor(property.id);
            glUniform4fv(location, 1, glm::value_ptr(c));
        } else {
            glUniform1f(location, material.GetFloat(property.id));
        }
    }

    const BlendFactor src = material.SrcBlend();
    const BlendFactor dst = material.DstBlend();
    // One and Zero just replace the target, so blending can be off.
    if (src == BlendFactor::One && dst == BlendFactor::Zero) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // Alpha has its own factors, so the target gathers coverage whatever the colour blend is:
        // 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
        glBlendFuncSeparate(ToGl(src), ToGl(dst), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glDepthMask(material.ZWrite() ? GL_TRUE : GL_FALSE);
    return true;
}

// The bone palette of the mesh shader, which a merged draw fills with the matrices of all its pieces.
constexpr std::size_t PaletteSize = 32;

// Draws a mesh through each pass of its shader; bones, when given, fill the palette.
void DrawMeshPasses(const Material& material, std::size_t indexCount, std::size_t triangles, const glm::mat4& model,
                    std::span<const glm::mat4> bones, const View& view, FrameStatistics& stats) {
    auto& shader = *material.GetShader();
    static const glm::mat4 identity(1.0f);
    // A see-through figure first lays down its depth alone, so that only its nearest surface shows
    // and its outline stays on the silhouette instead of every hidden part.
    const bool depthPrepass = material.IsTransparent() && !material.ZWrite();
    for (std::size_t pass = depthPrepass ? 0 : 1; pass <= shader.PassCount(); ++pass) {
        const bool prepass = pass == 0;
        const std::size_t index = prepass ? 0 : pass - 1;
        if (!prepass && depthPrepass) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        if (!BindPass(shader, index, material, view, model)) continue;
        if (prepass) {
            // Must come after BindPass, which sets the depth mask from the material and would turn
            // depth writes off again. The colour passes that follow still draw over this depth
            // because ExecuteView sets the depth test to less-or-equal.
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glDepthMask(GL_TRUE);
        }
        const GLint location = shader.Uniform(index, "u_Bones[0]");
        if (location >= 0) {
            if (!bones.empty()) {
                glUniformMatrix4fv(location, static_cast<GLsizei>(bones.size()), GL_FALSE, glm::value_ptr(bones[0]));
            } else {
                // Uniforms keep their values between draws of a program, so without this a rigid
                // mesh would be moved by slot 0 of whatever palette was drawn before it.
                glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(identity));
            }
        }
        glEnable(GL_CULL_FACE);
        // Outline passes show only the faces turned away from the viewer, so the shell appears
        // around the body and not over it.
        glCullFace(shader.Pass(index).outline ? GL_FRONT : GL_BACK);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        stats.triangles += triangles;
    }
    // Repeated after the loop because a failed bind skips the rest of a pass; later draws and
    // clears need colour writes on.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Draws one item by itself, with its own model matrix and its slice of the list's bones. An item
// without bones gives an empty span, which DrawMeshPasses answers with the identity.
void DrawMeshItem(const DrawItem& item, const DrawList& list, const View& view, FrameStatistics& stats) {
    auto& shader = *item.material->GetShader();
    if (shader.Layout() != VertexLayout::Mesh || !item.mesh->Bind()) return;
    const std::span<const glm::mat4> bones(list.Bones().data() + item.firstBone, item.boneCount);
    DrawMeshPasses(*item.material, item.mesh->Indices().size(), item.mesh->TriangleCount(), item.model, bones, view,
                   stats);
}

// Meshes of one material drawn one after the other (a board's tiles, a biome's stones) become one mesh
// whose pieces each follow their own slots of the palette. The merged mesh is kept while the same pieces
// keep coming, so a still board uploads nothing but the palette.
// A mesh as a merged one knows it: its address and enough of its contents that a new mesh made where
// a gone one was is not taken for it.
struct Piece {
    const Mesh* mesh = nullptr;
    std::size_t vertices = 0;
    std::size_t indices = 0;
    glm::vec3 firstPosition{0.0f};
    glm::vec2 firstUv{0.0f};
    glm::vec3 lastPosition{0.0f};
    glm::vec2 lastUv{0.0f};
    bool operator==(const Piece&) const = default;

    static Piece Of(const Mesh& mesh) {
        const auto& v = mesh.Vertices();
        Piece piece{&mesh, v.size(), mesh.Indices().size()};
        // An empty mesh keeps zeros here, since front and back may not be called on an empty
        // vector.
        if (!v.empty()) {
            piece.firstPosition = v.front().position;
            piece.firstUv = v.front().uv;
            piece.lastPosition = v.back().position;
            piece.lastUv = v.back().uv;
        }
        return piece;
    }
};

// One cached vertex and index buffer for a particular sequence of pieces. Pieces and slots
// together are the key: the same meshes in another order, or with other bone counts, need other
// slot numbers in their vertices.
struct MergedMesh {
    std::vector<Piece> pieces;
    std::vector<std::uint32_t> slots;  // bones a piece takes: 0 for a mesh that only has its model matrix
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    std::size_t indexCount = 0;
    std::uint32_t generation = 0;
    std::uint64_t lastUsed = 0;
};

// A mesh vertex with its place in the merged palette added, which the shader reads from attribute
// 5.
struct MergedVertex {
    MeshVertex vertex;
    float slot = 0.0f;
};

struct MergedMeshes {
    std::vector<MergedMesh> meshes;
    std::uint64_t frame = 0;
};

MergedMeshes& Merged() {
    static MergedMeshes merged;
    return merged;
}

// Frees the GL objects only if the device that made them is still current. After a change of
// device the old names mean nothing, or may by now belong to other objects, so they are simply
// dropped.
void ReleaseMerged(MergedMesh& mesh) {
    if (mesh.vao == 0 || mesh.generation != GraphicsDevice::Generation()) return;
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ibo);
    mesh.vao = mesh.vbo = mesh.ibo = 0;
}

// Concatenates the pieces into one buffer and writes a palette slot into each vertex. It reads the
// meshes through the pointers in pieces, so it may run only while those meshes are alive, as they
// are when DrawMeshRun has just collected them.
void Upload(MergedMesh& merged) {
    std::vector<MergedVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::uint32_t slot = 0;
    for (std::size_t p = 0; p < merged.pieces.size(); ++p) {
        const Mesh& mesh = *merged.pieces[p].mesh;
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const std::uint32_t bones = merged.slots[p];
        for (const MeshVertex& v : mesh.Vertices()) {
            // Adding 0.5 rounds the float index to the nearest bone, and the max keeps negative
            // ones from wrapping in the unsigned cast. The result is then held within the piece's
            // own bones, so that no vertex follows a neighbour's matrix.
            const auto own = static_cast<std::uint32_t>(std::max(0.0f, v.bone + 0.5f));
            const std::uint32_t offset = bones == 0 ? 0 : std::min(own, bones - 1);
            vertices.push_back({v, static_cast<float>(slot + offset)});
        }
        for (std::uint32_t index : mesh.Indices()) indices.push_back(base + index);
        // A piece without bones still takes one slot for its model matrix. After two such pieces a
        // third one starts at slot 2, and its bone 3 becomes slot 5; DrawMeshRun fills the palette
        // in the same order.
        slot += std::max<std::uint32_t>(bones, 1);
    }
    merged.indexCount = indices.size();
    merged.generation = GraphicsDevice::Generation();
    glGenVertexArrays(1, &merged.vao);
    glBindVertexArray(merged.vao);
    glGenBuffers(1, &merged.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, merged.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MergedVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &merged.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, merged.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MergedVertex));
    auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, offsetof(MergedVertex, vertex) + offsetof(MeshVertex, position));
    attribute(1, 3, offsetof(MergedVertex, vertex) + offsetof(MeshVertex, normal));
    attribute(2, 2, offsetof(MergedVertex, vertex) + offsetof(MeshVertex, uv));
    attribute(3, 1, offsetof(MergedVertex, vertex) + offsetof(MeshVertex, bone));
    attribute(4, 1, offsetof(MergedVertex, vertex) + offsetof(MeshVertex, outline));
    attribute(5, 1, offsetof(MergedVertex, slot));
}

// Finds the cached mesh for this sequence or uploads a new one, and marks it as used in this
// frame. The reference points into a vector, so it holds only until the next call adds an entry.
MergedMesh& FindMerged(const std::vector<Piece>& pieces, const std::vector<std::uint32_t>& slots) {
    auto& merged = Merged();
    for (auto& mesh : merged.meshes)
        if (mesh.pieces == pieces && mesh.slots == slots && mesh.generation == GraphicsDevice::Generation()) {
            mesh.lastUsed = merged.frame;
            return mesh;
        }
    auto& mesh = merged.meshes.emplace_back();
    mesh.pieces = pieces;
    mesh.slots = slots;
    mesh.lastUsed = merged.frame;
    Upload(mesh);
    return mesh;
}

// Merged meshes that no frame asked for in a while go (a fight's board after the fight).
void ForgetUnusedMerged() {
    auto& merged = Merged();
    ++merged.frame;
    std::erase_if(merged.meshes, [&](MergedMesh& mesh) {
        if (mesh.generation == GraphicsDevice::Generation() && merged.frame - mesh.lastUsed < 120) return false;
        ReleaseMerged(mesh);
        return true;
    });
}

// Transparent items stay out because each needs its own depth prepass and its place in the sorted
// order. An item with more bones than the palette holds is drawn by itself.
bool Mergeable(const DrawItem& item) {
    return item.mesh && item.material && !item.material->IsTransparent() &&
           item.material->GetShader()->Layout() == VertexLayout::Mesh && !item.mesh->Indices().empty() &&
           item.boneCount <= PaletteSize;
}

// Draws the run of opaque items of one material that starts here as few merged draws as the palette
// allows; returns how many items it drew.
std::size_t DrawMeshRun(const std::vector<DrawItem>& items, std::size_t first, const DrawList& list, const View& view,
                        FrameStatistics& stats) {
    const DrawItem& head = items[first];
    if (!Mergeable(head)) {
        DrawMeshItem(head, list, view, stats);
        return 1;
    }
    std::size_t last = first;
    std::size_t used = 0;
    // Takes neighbours until the palette is full. Items with 0, 20 and 12 bones use 1, then 21,
    // and the third would make 33, over the limit of 32, so it starts the next run.
    while (last < items.size() && items[last].material == head.material && Mergeable(items[last]) &&
           used + std::max<std::size_t>(items[last].boneCount, 1) <= PaletteSize) {
        used += std::max<std::size_t>(items[last].boneCount, 1);
        ++last;
    }
    // A single item gains nothing from merging and would only add an entry to the cache.
    if (last - first < 2) {
        DrawMeshItem(head, list, view, stats);
        return 1;
    }
    std::vector<Piece> pieces;
    std::vector<std::uint32_t> slots;
    std::vector<glm::mat4> palette;
    std::size_t triangles = 0;
    for (std::size_t i = first; i < last; ++i) {
        const DrawItem& item = items[i];
        pieces.push_back(Piece::Of(*item.mesh));
        slots.push_back(item.boneCount);
        triangles += item.mesh->TriangleCount();
        if (item.boneCount == 0) {
            palette.push_back(item.model);
        } else {
            // The model matrix is folded into each bone here, because the merged draw has one
            // model matrix for all pieces and it is the identity.
            for (std::uint32_t b = 0; b < item.boneCount; ++b)
                palette.push_back(item.model * list.Bones()[item.firstBone + b]);
        }
    }
    MergedMesh& merged = FindMerged(pieces, slots);
    glBindVertexArray(merged.vao);
    DrawMeshPasses(*head.material, merged.indexCount, triangles, glm::mat4(1.0f), palette, view, stats);
    return last - first;
}

// Creates the sprite vertex array and its buffers once per device generation. The layout is
// recorded in the vertex array, so DrawSprites only has to bind it; colour bytes are normalised to
// 0-1.
void EnsureSpriteBuffers() {
    auto& s = S();
    if (s.spriteVao && s.buffersGeneration == GraphicsDevice::Generation()) return;
    s.buffersGeneration = GraphicsDevice::Generation();
    glGenVertexArrays(1, &s.spriteVao);
    glBindVertexArray(s.spriteVao);
    glGenBuffers(1, &s.spriteVbo);
    glGenBuffers(1, &s.spriteIbo);
    glBindBuffer(GL_ARRAY_BUFFER, s.spriteVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.spriteIbo);
    const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, colour)));
}

// Draws sprite triangles from client memory, batch by batch, each with its material and texture.
void DrawSprites(std::span<const SpriteVertex> vertices, std::span<const std::uint32_t> indices,
                 std::span<const SpriteBatch::Batch> batches, const glm::mat4& model, const View& view,
                 FrameStatistics& stats) {
    EnsureSpriteBuffers();
    auto& s = S();
    if (!s.spriteMaterial) s.spriteMaterial = std::make_shared<Material>("Ember/Sprite", "Sprite");
    // The vertex array goes first, since the index buffer binding below is stored in whichever one
    // is bound.
    glBindVertexArray(s.spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.spriteVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.spriteIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
    // Sprites may be mirrored or seen from behind, so neither winding is dropped. DrawMeshPasses
    // turns culling on again for itself.
    glDisable(GL_CULL_FACE);
    static const int mainTex = Material::PropertyToID("_MainTex");
    for (const auto& b : batches) {
        const Material& material = b.material ? *b.material : *s.spriteMaterial;
        auto& shader = *material.GetShader();
        if (shader.Layout() != VertexLayout::Sprite) continue;
        if (!BindPass(shader, 0, material, view, model)) continue;
        // The batch's texture stands in for the material's main texture.
        if (b.texture) {
            const GLint location = shader.Uniform(0, "_MainTex");
            if (location >= 0) {
                int unit = 0;
                for (const auto& property : shader.Properties()) {
                    if (property.type != PropertyType::Texture) continue;
                    if (property.id == mainTex) break;
                    ++unit;
                }
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
                glBindTexture(GL_TEXTURE_2D, b.texture->Handle());
            }
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(b.firstIndex) * sizeof(std::uint32_t)));
        ++stats.drawCalls;
        ++stats.batches;
        stats.triangles += b.indexCount / 3;
    }
}

void DrawSpriteItem(const DrawItem& item, const View& view, FrameStatistics& stats) {
    const SpriteBatch& batch = *item.sprites;
    DrawSprites(batch.Vertices(), batch.Indices(), batch.Batches(), item.model, view, stats);
}

// Asks for exactly one batch on each side, because DrawSpriteRun copies only batch 0 and draws the
// whole run with the first item's material and texture.
bool DrawsAlike(const SpriteBatch& a, const SpriteBatch& b) {
    return a.Batches().size() == 1 && b.Batches().size() == 1 && a.Batches()[0].material == b.Batches()[0].material &&
           a.Batches()[0].texture == b.Batches()[0].texture;
}

// Consecutive sprite items of one material and texture each (the blob shadows of a board) go out as one
// draw: their vertices are taken into the world here, so the order among them stays as sorted.
std::size_t DrawSpriteRun(const std::vector<DrawItem>& items, std::size_t first, const View& view,
                          FrameStatistics& stats) {
    std::size_t last = first + 1;
    while (last < items.size() && items[last].sprites && !items[last].mesh &&
           DrawsAlike(*items[first].sprites, *items[last].sprites))
        ++last;
    if (last - first < 2) {
        DrawSpriteItem(items[first], view, stats);
        return 1;
    }
    // Static so that their capacity carries over from run to run; rendering has to stay on one
    // thread because of it.
    static std::vector<SpriteVertex> vertices;
    static std::vector<std::uint32_t> indices;
    vertices.clear();
    indices.clear();
    for (std::size_t i = first; i < last; ++i) {
        const SpriteBatch& batch = *items[i].sprites;
        const auto& range = batch.Batches()[0];
        // Indices count from the start of their own batch. If the first item has 4 vertices, index
        // 2 of the second becomes 6.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (SpriteVertex v : batch.Vertices()) {
            v.position = glm::vec3(items[i].model * glm::vec4(v.position, 1.0f));
            vertices.push_back(v);
        }
        for (std::uint32_t k = range.firstIndex; k < range.firstIndex + range.indexCount; ++k)
            indices.push_back(base + batch.Indices()[k]);
    }
    SpriteBatch::Batch merged = items[first].sprites->Batches()[0];
    merged.firstIndex = 0;
    merged.indexCount = static_cast<std::uint32_t>(indices.size());
    DrawSprites(vertices, indices, std::span(&merged, 1), glm::mat4(1.0f), view, stats);
    return last - first;
}

// Sets the state common to all items and walks the sorted list. Each branch moves the index on by
// the number of items it drew, which is at least one, so the loop ends.
void ExecuteView(const DrawList& list, const View& view) {
    auto* device = GraphicsDevice::Current();
    if (!device) return;
    auto& stats = device->Counting();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The scene is left-handed (+Z away from the camera), so front faces wind clockwise on screen.
    glFrontFace(GL_CW);
    // Meshes drawn on their own take their bones from their own vertices.
    glVertexAttrib4f(5, -1.0f, 0.0f, 0.0f, 1.0f);
    const auto& items = list.Items();
    for (std::size_t i = 0; i < items.size();) {
        const DrawItem& item = items[i];
        if (item.mesh && item.material) {
            i += DrawMeshRun(items, i, list, view, stats);
        } else if (item.sprites) {
            i += DrawSpriteRun(items, i, view, stats);
        } else {
            ++i;
        }
    }
    glBindVertexArray(0);
    // A depth clear obeys the depth mask, so leaving it off after a transparent item would keep
    // the next camera from clearing its depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Size comes first: the window takes in a resize and Screen learns the new size before any camera
// works out its pixel rectangle.
void RenderFrame() {
    auto& s = S();
    if (!s.window || !s.window->Device()) return;
    s.window->OnResized();
    Screen::SetSize(s.window->DrawableSize(), s.window->PixelDensity());
    auto* device = s.window->Device();
    device->BeginFrame();
    RenderPipeline::RenderCameras();
    device->EndFrame();
    s.window->Present();
}

}  // namespace

void Lighting::SetFromEuler(const glm::vec3& degrees) {
    const glm::quat q(glm::radians(degrees));
    // Negated, so direction points towards the light. Angles of (90, 0, 0) turn forward to
    // straight down and give (0, 1, 0), a light overhead.
    direction = -glm::normalize(q * glm::vec3(0.0f, 0.0f, 1.0f));
}

void RenderPipeline::Attach(Window* window) {
    auto& s = S();
    // Emptied before the early returns, so a null window, or one with rendering off, leaves no
    // render hook behind.
    s.hook = {};
    s.window = window;
    if (!window) return;
    Screen::SetSize(window->DrawableSize(), window->PixelDensity());
    if (window->RenderingOff()) return;
    s.hook = FrameLoop::AddHook(FramePhase::Render, [] { RenderFrame(); });
}

Window* RenderPipeline::AttachedWindow() { return S().window; }

Lighting& RenderPipeline::Light() { return S().light; }

FrameStatistics RenderPipeline::LastFrame() {
    if (auto* device = GraphicsDevice::Current()) return device->LastFrame();
    FrameStatistics none;
    none.apiName = "none";
    return none;
}

void RenderPipeline::RenderCameras() {
    if (GraphicsDevice::RenderingOff()) return;
    ForgetUnusedMerged();
    for (Camera* camera : Camera::AllCameras()) Render(*camera);
}

// Builds, sorts and draws the list of one camera. Extra items join before the sort and so take
// their place among the renderers' own.
void RenderPipeline::Render(Camera& camera, const DrawList* extra) {
    auto* device = GraphicsDevice::Current();
    if (!device) return;
    device->BindTarget(camera.targetTexture.get());
    const glm::vec4 rect = camera.PixelRect();
    device->SetViewport(static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.z),
                        static_cast<int>(rect.w));
    if (camera.clearFlags != CameraClear::Nothing) {
        device->Clear(camera.backgroundColour, camera.clearFlags == CameraClear::SolidColour, true);
    }
    const auto buildStart = std::chrono::steady_clock::now();
    DrawList list;
    const auto& t = camera.GetTransform();
    list.SetViewer(t.Position(), t.Forward());
    const auto renderers = Renderer::EnabledRenderers();  // a copy: submitting may enable others
    for (Renderer* r : renderers) {
        // Asked again for each one, because an earlier Submit in this loop may have switched it
        // off since the copy was made.
        if (!r->IsActiveAndEnabled()) continue;
        if ((camera.cullingMask & LayerMask::Bit(r->GetGameObject().Layer())) == 0) continue;
        FrameLoop::Guarded("Renderer::Submit", [&] { r->Submit(list, camera); });
    }
    if (extra) list.Append(*extra);
    list.Sort();
    // Added up, not assigned, so that the figure covers all cameras of the frame.
    device->Counting().buildMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - buildStart).count();
    Execute(list, camera);
}

// Draws a finished list with this camera's view. It binds no target, sets no viewport and clears
// nothing, so the caller must have done so, as Render does.
void RenderPipeline::Execute(const DrawList& list, const Camera& camera) {
    const auto& t = camera.GetTransform();
    ExecuteView(list, View{camera.ViewProjection(), t.Position(), t.Forward()});
}

// Renders the cameras afresh and reads the window without presenting it. An empty image comes back
// when no window or device is there.
Image RenderPipeline::Screenshot() {
    auto& s = S();
    if (!s.window || !s.window->Device()) return {};
    s.window->OnResized();
    Screen::SetSize(s.window->DrawableSize(), s.window->PixelDensity());
    RenderCameras();
    return s.window->Screenshot();
}

// Builds every shader pass, then draws once with each shader into a tiny target, since drivers
// often put off part of the work until the first draw. Returns the number of passes that have a
// program; one that fails to build is logged and the others go on.
int RenderPipeline::WarmUpShaders() {
    if (GraphicsDevice::RenderingOff()) return 0;
    auto* device = GraphicsDevice::Current();
    RenderTexture target(16, 16, 16, "ShaderWarmUp");
    device->BindTarget(&target);
    device->Clear(glm::vec4(0.0f), true, true);
    static const Mesh cube = Mesh::Cube();
    SpriteBatch quad;
    quad.DrawSimple(Sprite::Whole(Texture::White()), Rect{{-0.5f, -0.5f}, {0.5f, 0.5f}}, glm::vec4(1.0f));
    int prepared = 0;
    View view;
    view.viewProj = glm::mat4(1.0f);
    std::vector<Material> materials;
    for (const auto& shader : Shader::All()) {
        for (std::size_t pass = 0; pass < shader->PassCount(); ++pass) {
            try {
                if (shader->Program(pass) != 0) ++prepared;
            } catch (const std::exception& e) {
                Log::Error("{}", e.what());
            }
        }
        materials.emplace_back(shader, shader->Name());
    }
    // Starts only after the vector is complete, because the draws take the address of a material
    // and growth would move them.
    for (const auto& material : materials) {
        DrawList list;
        if (material.GetShader()->Layout() == VertexLayout::Mesh) {
            list.AddMesh(cube, material, glm::mat4(1.0f));
        } else {
            SpriteBatch single;
            single.DrawSimple(Sprite::Whole(Texture::White()), Rect{{-0.5f, -0.5f}, {0.5f, 0.5f}}, glm::vec4(1.0f),
                              &material);
            list.AddSprites(single, glm::mat4(1.0f));
            // Drawn inside this branch because the list refers to the local batch, which is gone
            // once the branch ends.
            ExecuteView(list, view);
            continue;
        }
        ExecuteView(list, view);
    }
    // Waits until the GPU has done the warm-up draws before their target is let go.
    glFinish();
    device->BindTarget(nullptr);
    return prepared;
}

// Makes a 64 by 64 white dot whose alpha fades from the centre, and keeps it until the device
// generation changes. Colour stays white to the edge, so tinting comes from the vertices alone.
const std::shared_ptr<Texture>& RenderPipeline::SoftDot() {
    auto& s = S();
    if (s.softDot && s.softDotGeneration == GraphicsDevice::Generation()) return s.softDot;
    constexpr int size = 64;
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Takes the pixel's centre and maps it to the range -1 to 1, which keeps the dot
            // symmetrical.
            const float dx = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // A bright core with a soft falloff reads as a glowing ember.
            float a = std::clamp(1.0f - r, 0.0f, 1.0f);
            // Smooths both ends of the fade: at r = 0.75 the linear 0.25 becomes 0.0625 * 2.5 =
            // 0.156, an alpha byte of 40. Corners lie beyond r = 1 and were clamped to 0.
            a = a * a * (3.0f - 2.0f * a);
            image.Set(x, y, 0xFFFFFF00u | static_cast<std::uint32_t>(std::lround(a * 255.0f)));
        }
    }
    s.softDot = std::make_shared<Texture>(image, "SoftDot", TextureFilter::Linear);
    s.softDotGeneration = GraphicsDevice::Generation();
    return s.softDot;
}

}  // namespace platform
