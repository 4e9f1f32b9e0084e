#include "platform/ui/CanvasUpdateRegistry.h"

#include "platform/scene/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"

#include <algorithm>

namespace platform {

namespace {

struct Registry {
    std::vector<Handle<Graphic>> graphics;
    std::vector<Canvas*> canvases;
    std::weak_ptr<int> hookAlive;
    Subscription hook;
    bool updating = false;
};

Registry& R() {
    static Registry registry;
    return registry;
}

}  // namespace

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
    auto& canvases = R().canvases;
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
    EnsureHooked();
}

void CanvasUpdateRegistry::RemoveCanvas(Canvas& canvas) { std::erase(R().canvases, &canvas); }

const std::vector<Canvas*>& CanvasUpdateRegistry::Canvases() { return R().canvases; }

}  // namespace platform
