#pragma once
// Draws the canvases with the renderer. Overlay canvases go through a screen-pixel camera of their own
// that draws after every other camera; a camera canvas is drawn by the camera it lies before, after that
// camera's scene. Each canvas's quads become one sprite batch, rebuilt only when its draw list changed;
// glyphs come from the text atlas, whose pages are uploaded as they fill.

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteBatch.h"
#include "platform/ui/DrawData.h"

#include <map>
#include <memory>
#include <vector>

namespace platform {

class CanvasRenderer : public Renderer {
public:
    // The one canvas renderer, with its overlay camera, made on first use and kept across scenes.
    static CanvasRenderer& Install();

    Camera& OverlayCamera() const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list, const Camera& camera) override;

    // The batch a canvas's draw list turned into; for tests and statistics.
    static void BuildBatch(const CanvasDrawList& drawList, SpriteBatch& batch,
                           const std::vector<std::shared_ptr<Texture>>& glyphPages,
                           const std::function<const Material*(const UIQuad&)>& textMaterial);

private:
    struct Cached {
        std::uint64_t revision = 0;
        SpriteBatch batch;
    };
    void PlaceOverlayCamera() const;
    void UploadGlyphPages();
    const Material* TextMaterial(const UIQuad& quad);

    Handle<Camera> _overlay;
    std::map<const Canvas*, Cached> _batches;
    std::vector<std::shared_ptr<Texture>> _glyphPages;
    // Replaced pages, alive until the frame that replaced them is over.
    std::vector<std::shared_ptr<Texture>> _retiredGlyphPages;
    std::uint64_t _retiredFrame = 0;
    std::uint64_t _atlasRevision = ~0ull;
    std::map<std::tuple<float, float, float, float, float>, std::unique_ptr<Material>> _textMaterials;
};

}  // namespace platform
