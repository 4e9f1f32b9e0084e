#include "platform/ui/CanvasUpdateRegistry.h"

#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderPipeline.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"

#include <algorithm>
#include <unordered_map>

namespace platform {

namespace {

struct Registry {
    std::vector<Handle<Graphic>> graphics;
    std::vector<Canvas*> canvases;
    // The enabled canvases by the object they sit on, so that a mark finds its canvases by walking up.
    std::unordered_multimap<const GameObject*, Canvas*> byObject;
    std::weak_ptr<int> hookAlive;
    Subscription hook;
    bool updating = false;
};

Registry& R() {
    static Registry registry;
    return registry;
}

}  // namespace

void CanvasUpdateRegistry::MarkDrawDirty(const GameObject& object) {
    const auto& byObject = R().byObject;
    if (byObject.empty()) return;
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        auto [first, last] = byObject.equal_range(o);
        for (auto it = first; it != last; ++it) it->second->MarkDrawDirty();
    }
}

void CanvasUpdateRegistry::MarkDrawDirty(const Component& component) {
    if (component.HasGameObject()) MarkDrawDirty(component.GetGameObject());
}

void CanvasUpdateRegistry::QueueGraphic(Graphic& graphic) {
    R().graphics.emplace_back(&graphic);
    EnsureHooked();
}

void CanvasUpdateRegistry::EnsureHooked() {
    auto& r = R();
    if (!r.hookAlive.expired()) return;
    // The hook holds the token; when the frame loop drops its hooks (tests reset it) the token goes too
    // and the next call hooks again.
    auto alive = std::make_shared<int>(0);
    r.hookAlive = alive;
    r.hook = FrameLoop::AddHook(FramePhase::Render, [alive] {
        Graphic::TickColorFades();
        PerformUpdate();
    });
}

void CanvasUpdateRegistry::PerformUpdate() {
    auto& r = R();
    if (r.updating) return;
    r.updating = true;
    // Once there is something to draw on, the canvases are drawn.
    if (RenderPipeline::AttachedWindow() != nullptr && !GraphicsDevice::RenderingOff())
        FrameLoop::Guarded("canvas renderer", [] { CanvasRenderer::Install(); });
    for (Canvas* canvas : std::vector(r.canvases))
        if (canvas->IsRootCanvas()) FrameLoop::Guarded("canvas placement", [&] { canvas->FitToScreen(); });
    // Graphics that change size (text that shaped anew) mark layouts again; a few rounds settle them.
    for (int round = 0; round < 4; ++round) {
        if (LayoutRebuilder::HasPending()) FrameLoop::Guarded("layout", [] { LayoutRebuilder::RebuildPending(); });
        if (r.graphics.empty()) break;
        auto graphics = std::move(r.graphics);
        r.graphics.clear();
        for (const auto& handle : graphics) {
            Graphic* graphic = handle.TryGet();
            if (graphic == nullptr || !graphic->IsActiveAndEnabled()) continue;
            FrameLoop::Guarded("graphic rebuild", [&] { graphic->Rebuild(); });
        }
        if (!LayoutRebuilder::HasPending() && r.graphics.empty()) break;
    }
    for (Canvas* canvas : std::vector(r.canvases))
        if (canvas->IsRootCanvas()) FrameLoop::Guarded("canvas draw list", [&] { canvas->UpdateRoot(); });
    r.updating = false;
}

void CanvasUpdateRegistry::AddCanvas(Canvas& canvas) {
    auto& r = R();
    if (std::find(r.canvases.begin(), r.canvases.end(), &canvas) == r.canvases.end()) {
        r.canvases.push_back(&canvas);
        r.byObject.emplace(&canvas.GetGameObject(), &canvas);
    }
    EnsureHooked();
}

void CanvasUpdateRegistry::RemoveCanvas(Canvas& canvas) {
    auto& r = R();
    std::erase(r.canvases, &canvas);
    std::erase_if(r.byObject, [&](const auto& entry) { return entry.second == &canvas; });
}

const std::vector<Canvas*>& CanvasUpdateRegistry::Canvases() { return R().canvases; }

}  // namespace platform
