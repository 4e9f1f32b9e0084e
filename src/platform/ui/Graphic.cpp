/*
 * Keeps each graphic's quads cached behind a dirty flag: a change of colour, tint or size marks
 * the graphic and queues it with the canvas registry, and the next Rebuild or Geometry call builds
 * the quads once. Colour fades live in one shared list rather than in the graphics; every tick
 * moves the tints and marks those graphics dirty again. The drawn colour is the graphic's own
 * colour times its tint.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/Layout.h"

#include <algorithm>

namespace platform {

namespace {
std::uint64_t geometryBuilds = 0;

struct ColorFade {
    Handle<Graphic> graphic;
    glm::vec4 from;
    glm::vec4 to;
    float duration;
    float elapsed;
    bool unscaled;
};

std::vector<ColorFade>& Fades() {
    static std::vector<ColorFade> fades;
    return fades;
}

}  // namespace

UIQuad& MeshBuilder::AddRect(const UIRect& rect, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
                             std::shared_ptr<const Texture> texture) {
    UIQuad quad;
    quad.vertices[0] = {{rect.x, rect.y}, {uvMin.x, uvMin.y}, color};
    quad.vertices[1] = {{rect.x, rect.YMax()}, {uvMin.x, uvMax.y}, color};
    quad.vertices[2] = {{rect.XMax(), rect.YMax()}, {uvMax.x, uvMax.y}, color};
    quad.vertices[3] = {{rect.XMax(), rect.y}, {uvMax.x, uvMin.y}, color};
    quad.texture = std::move(texture);
    return Add(std::move(quad));
}

void Graphic::SetColor(glm::vec4 color) {
    if (color == _color) return;
    _color = color;
    SetVerticesDirty();
}

void Graphic::SetMaskable(bool value) {
    if (value == _maskable) return;
    _maskable = value;
    CanvasUpdateRegistry::MarkDrawDirty(*this);
}

void Graphic::SetVerticesDirty() {
    _verticesDirty = true;
    CanvasUpdateRegistry::QueueGraphic(*this);
    CanvasUpdateRegistry::MarkDrawDirty(*this);
}

void Graphic::SetLayoutDirty() {
    if (HasRect()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

const std::vector<UIQuad>& Graphic::Geometry() {
    if (_verticesDirty) Rebuild();
    return _geometry;
}

void Graphic::Rebuild() {
    UpdateContent();
    // Tested after UpdateContent, since fresh content may itself mark the quads dirty. Clearing
    // the flag before PopulateMesh keeps a mark made while building.
    if (!_verticesDirty) return;
    _verticesDirty = false;
    _geometry.clear();
    MeshBuilder mesh(_geometry);
    PopulateMesh(mesh);
    ++geometryBuilds;
}

void Graphic::PopulateMesh(MeshBuilder& mesh) {
    mesh.AddRect(GetRectTransform().GetRect(), {0, 0}, {1, 1}, VertexColor());
}

std::uint64_t Graphic::GeometryBuildCount() { return geometryBuilds; }

void Graphic::OnEnable() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    CanvasUpdateRegistry::MarkDrawDirty(*this);
    SetLayoutDirty();
    _depth = -1;
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
    // A layout pass that resizes this graphic must not ask for another layout, so just the quads
    // are marked then.
    if (!CanvasUpdateRegistry::IsRebuildingLayout()) SetLayoutDirty();
}

void Graphic::CrossFadeColor(glm::vec4 target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = _tint.a;
    auto& fades = Fades();
    // A graphic has at most one fade. The new one starts from the tint reached so far, so
    // interrupting a fade causes no jump.
    std::erase_if(fades, [this](const ColorFade& f) { return f.graphic.RawUnchecked() == this; });
    // A zero duration is applied here and never queued, because the tick divides by it.
    if (duration <= 0 || _tint == target) {
        if (_tint != target) {
            _tint = target;
            SetVerticesDirty();
        }
        return;
    }
    fades.push_back({Handle<Graphic>(this), _tint, target, duration, 0, ignoreTimeScale});
    CanvasUpdateRegistry::EnsureHooked();
}

void Graphic::TickColorFades() {
    auto& fades = Fades();
    if (fades.empty()) return;
    // The list is emptied, then refilled with the unfinished fades. Going from 1 to 0.5 over 0.2
    // s, the first 0.05 s gives t = 0.25 and a tint of 0.875.
    auto running = std::move(fades);
    fades.clear();
    for (auto& fade : running) {
        Graphic* graphic = fade.graphic.TryGet();
        if (graphic == nullptr) continue;
        fade.elapsed += fade.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        const float t = std::clamp(fade.elapsed / fade.duration, 0.0f, 1.0f);
        graphic->_tint = fade.from + (fade.to - fade.from) * t;
        graphic->SetVerticesDirty();
        if (t < 1) fades.push_back(fade);
    }
}

}  // namespace platform
