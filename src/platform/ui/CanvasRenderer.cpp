#include "platform/ui/CanvasRenderer.h"

#include "platform/input/ScreenFit.h"
#include "platform/render/DrawList.h"
#include "platform/render/LayerMask.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextResources.h"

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
    GlyphAtlas& atlas = TextResources::Atlas();
    if (atlas.Revision() == _atlasRevision && static_cast<int>(_glyphPages.size()) == atlas.PageCount()) return;
    _atlasRevision = atlas.Revision();
    const int size = atlas.GetSettings().pageSize;
    _glyphPages.resize(static_cast<std::size_t>(atlas.PageCount()));
    for (int page = 0; page < atlas.PageCount(); ++page) {
        auto& texture = _glyphPages[static_cast<std::size_t>(page)];
        if (atlas.TakeDirty(page) || !texture)
            texture = Texture::FromAlpha(size, size, atlas.PagePixels(page).data(), "Glyphs " + std::to_string(page));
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

void CanvasRenderer::BuildBatch(const CanvasDrawList& drawList, SpriteBatch& batch,
                                const std::vector<std::shared_ptr<Texture>>& glyphPages,
                                const std::function<const Material*(const UIQuad&)>& textMaterial) {
    batch.Clear();
    for (const UIQuad& quad : drawList.quads) {
        SpriteVertex corners[4];
        for (int i = 0; i < 4; ++i) {
            const UIVertex& v = quad.vertices[static_cast<std::size_t>(i)];
            corners[i] = SpriteVertex::Make({v.position, 0.0f}, v.uv, v.color);
        }
        const Texture* texture = Texture::White().get();
        const Material* material = nullptr;
        switch (quad.material) {
            case UIMaterial::Sprite:
                if (quad.texture) texture = quad.texture.get();
                break;
            case UIMaterial::RenderTexture:
                if (quad.renderTexture) texture = quad.renderTexture->ColourTexture().get();
                break;
            case UIMaterial::SdfText: {
                const auto page = static_cast<std::size_t>(quad.glyphPage);
                if (quad.glyphPage < 0 || page >= glyphPages.size()) continue;
                texture = glyphPages[page].get();
                material = textMaterial(quad);
                break;
            }
        }
        UIRect clipRect;
        Rect clip;
        if (quad.clip) {
            clipRect = *quad.clip;
            clip = Rect{clipRect.Min(), clipRect.Max()};
        }
        batch.DrawQuad(texture, material, corners, quad.clip ? &clip : nullptr);
    }
}

void CanvasRenderer::Submit(DrawList& list, const Camera& camera) {
    const bool overlay = &camera == _overlay.TryGet();
    if (overlay) PlaceOverlayCamera();
    const auto lists = Canvas::CollectDrawLists();
    UploadGlyphPages();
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
