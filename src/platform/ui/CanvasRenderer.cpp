#include "platform/ui/CanvasRenderer.h"

#include "platform/core/Time.h"
#include "platform/input/ScreenFit.h"
#include "platform/render/DrawList.h"
#include "platform/render/LayerMask.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextResources.h"

#include <algorithm>
#include <optional>

namespace platform {

namespace {

constexpr int OverlayQueue = 5000;
constexpr int CameraCanvasQueue = 4000;
constexpr float OverlayCameraDistance = 500.0f;

Handle<CanvasRenderer>& Installed() {
    static Handle<CanvasRenderer> installed;
    return installed;
}

}  // namespace

CanvasRenderer& CanvasRenderer::Install() {
    if (auto* renderer = Installed().TryGet()) return *renderer;
    GameObject& object = GameObject::Create("UI Renderer");
    GameObject::DontDestroyOnLoad(object);
    object.SetLayer(LayerMask::UI);
    auto& camera = object.AddComponent<Camera>();
    camera.orthographic = true;
    camera.clearFlags = CameraClear::DepthOnly;
    camera.cullingMask = LayerMask::Bit(LayerMask::UI);
    camera.depth = 1e6f;
    camera.nearClip = 1.0f;
    camera.farClip = OverlayCameraDistance * 2;
    auto& renderer = object.AddComponent<CanvasRenderer>();
    renderer._overlay = Handle<Camera>(&camera);
    renderer.PlaceOverlayCamera();
    Installed() = Handle<CanvasRenderer>(&renderer);
    return renderer;
}

Camera& CanvasRenderer::OverlayCamera() const { return *_overlay.Get(); }

Bounds CanvasRenderer::WorldBounds() const {
    Bounds everywhere;
    everywhere.Encapsulate(glm::vec3(-1e9f));
    everywhere.Encapsulate(glm::vec3(1e9f));
    return everywhere;
}

void CanvasRenderer::PlaceOverlayCamera() const {
    Camera* camera = _overlay.TryGet();
    if (camera == nullptr) return;
    // Overlay canvases lie in screen pixels at z = 0; the camera looks at them straight on.
    const glm::vec2 size = ScreenFit::Size();
    camera->orthographicSize = size.y * 0.5f;
    const glm::vec3 position{size * 0.5f, -OverlayCameraDistance};
    if (camera->GetTransform().LocalPosition() != position) camera->GetTransform().SetLocalPosition(position);
}

void CanvasRenderer::UploadGlyphPages() {
    if (Time::FrameCount() != _retiredFrame) {
        _retiredGlyphPages.clear();
        _retiredFrame = Time::FrameCount();
    }
    GlyphAtlas& atlas = TextResources::Atlas();
    if (atlas.Revision() == _atlasRevision && static_cast<int>(_glyphPages.size()) == atlas.PageCount()) return;
    _atlasRevision = atlas.Revision();
    const int size = atlas.GetSettings().pageSize;
    _glyphPages.resize(static_cast<std::size_t>(atlas.PageCount()));
    for (int page = 0; page < atlas.PageCount(); ++page) {
        auto& texture = _glyphPages[static_cast<std::size_t>(page)];
        if (atlas.TakeDirty(page) || !texture) {
            // Draw lists built earlier in this frame may still hold the page it replaces: that one is kept
            // to the next frame, and every cached batch is built again before it is drawn once more.
            if (texture) {
                _retiredGlyphPages.push_back(std::move(texture));
                for (auto& [canvas, cached] : _batches) cached.revision = ~0ull;
            }
            texture = Texture::FromAlpha(size, size, atlas.PagePixels(page).data(), "Glyphs " + std::to_string(page));
        }
    }
}

const Material* CanvasRenderer::TextMaterial(const UIQuad& quad) {
    // The shader's outline reaches from the fill's edge (half way) down to the outline's field value.
    const float width = quad.outlineColor.a > 0 ? std::max(0.0f, 0.5f - quad.outlineEdge) : 0.0f;
    const auto key =
        std::make_tuple(quad.outlineColor.r, quad.outlineColor.g, quad.outlineColor.b, quad.outlineColor.a, width);
    auto& slot = _textMaterials[key];
    if (!slot) {
        slot = std::make_unique<Material>("Ember/Text", "UI text");
        static const int outlineColor = Material::PropertyToID("_OutlineColor");
        static const int outlineWidth = Material::PropertyToID("_OutlineWidth");
        slot->SetColor(outlineColor, quad.outlineColor);
        slot->SetFloat(outlineWidth, width);
    }
    return slot.get();
}

namespace {

// A quad ready for the batch: its corners, what it is drawn with and the screen area it covers.
struct PreparedQuad {
    SpriteVertex corners[4];
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    std::optional<Rect> clip;
    Rect bounds;
};

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Quads that share a texture and material, drawn together where the draw order allows it.
struct QuadRun {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    Rect bounds;
    std::vector<std::size_t> quads;
};

// How many runs back a quad looks for one to join, and how many quads on the way it compares itself
// with, before it starts a run of its own: a long list costs a bounded amount a quad.
constexpr std::size_t RunLookBack = 48;
constexpr std::size_t OverlapTests = 256;

// Groups quads into runs of one texture and material: a quad joins the latest earlier run of its kind
// when it overlaps nothing drawn after that run, so moving it earlier changes no pixel. A screen of
// health bars (frame, fill, icon, number, each bar apart) becomes a run for each kind, not four a bar.
std::vector<QuadRun> GroupIntoRuns(const std::vector<PreparedQuad>& quads) {
    std::vector<QuadRun> runs;
    for (std::size_t index = 0; index < quads.size(); ++index) {
        const PreparedQuad& quad = quads[index];
        QuadRun* joined = nullptr;
        const std::size_t stop = runs.size() > RunLookBack ? runs.size() - RunLookBack : 0;
        std::size_t tests = 0;
        for (std::size_t r = runs.size(); r > stop; --r) {
            QuadRun& run = runs[r - 1];
            if (run.texture == quad.texture && run.material == quad.material) {
                joined = &run;
                break;
            }
            if (!Overlap(run.bounds, quad.bounds)) continue;
            tests += run.quads.size();
            if (tests > OverlapTests) break;
            const bool blocked = std::any_of(run.quads.begin(), run.quads.end(), [&](std::size_t other) {
                return Overlap(quads[other].bounds, quad.bounds);
            });
            if (blocked) break;
        }
        if (joined == nullptr) {
            runs.push_back({quad.texture, quad.material, quad.bounds, {}});
            joined = &runs.back();
        } else {
            joined->bounds = {glm::min(joined->bounds.min, quad.bounds.min),
                              glm::max(joined->bounds.max, quad.bounds.max)};
        }
        joined->quads.push_back(index);
    }
    return runs;
}

}  // namespace

void CanvasRenderer::BuildBatch(const CanvasDrawList& drawList, SpriteBatch& batch,
                                const std::vector<std::shared_ptr<Texture>>& glyphPages,
                                const std::function<const Material*(const UIQuad&)>& textMaterial) {
    batch.Clear();
    std::vector<PreparedQuad> prepared;
    prepared.reserve(drawList.quads.size());
    for (const UIQuad& quad : drawList.quads) {
        PreparedQuad out;
        glm::vec2 lo(quad.vertices[0].position);
        glm::vec2 hi = lo;
        for (int i = 0; i < 4; ++i) {
            const UIVertex& v = quad.vertices[static_cast<std::size_t>(i)];
            out.corners[i] = SpriteVertex::Make({v.position, 0.0f}, v.uv, v.color);
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        out.texture = Texture::White().get();
        switch (quad.material) {
            case UIMaterial::Sprite:
                if (quad.texture) out.texture = quad.texture.get();
                break;
            case UIMaterial::RenderTexture:
                if (quad.renderTexture) out.texture = quad.renderTexture->ColourTexture().get();
                break;
            case UIMaterial::SdfText: {
                const auto page = static_cast<std::size_t>(quad.glyphPage);
                if (quad.glyphPage < 0 || page >= glyphPages.size()) continue;
                out.texture = glyphPages[page].get();
                out.material = textMaterial(quad);
                break;
            }
        }
        out.bounds = Rect{lo, hi};
        if (quad.clip) {
            out.clip = Rect{quad.clip->Min(), quad.clip->Max()};
            out.bounds = out.bounds.Intersect(*out.clip);
            if (out.bounds.IsEmpty()) continue;
        }
        prepared.push_back(out);
    }
    for (const QuadRun& run : GroupIntoRuns(prepared))
        for (std::size_t index : run.quads) {
            const PreparedQuad& quad = prepared[index];
            batch.DrawQuad(quad.texture, quad.material, quad.corners, quad.clip ? &*quad.clip : nullptr);
        }
}

void CanvasRenderer::Submit(DrawList& list, const Camera& camera) {
    const bool overlay = &camera == _overlay.TryGet();
    if (overlay) PlaceOverlayCamera();
    const auto lists = Canvas::CollectDrawLists();
    UploadGlyphPages();
    // Batches of canvases that are gone are dropped.
    std::erase_if(_batches, [&](const auto& entry) {
        return std::none_of(lists.begin(), lists.end(),
                            [&](const CanvasDrawList* l) { return l->canvas == entry.first; });
    });
    int index = 0;
    for (const CanvasDrawList* drawList : lists) {
        ++index;
        const bool mine = overlay ? drawList->camera == nullptr : drawList->camera == &camera;
        if (!mine || drawList->quads.empty()) continue;
        Cached& cached = _batches[drawList->canvas];
        if (cached.revision != drawList->revision || cached.batch.Empty()) {
            BuildBatch(*drawList, cached.batch, _glyphPages, [this](const UIQuad& q) { return TextMaterial(q); });
            cached.revision = drawList->revision;
        }
        list.AddSprites(cached.batch, drawList->canvasToWorld, (overlay ? OverlayQueue : CameraCanvasQueue) + index);
    }
}

}  // namespace platform
