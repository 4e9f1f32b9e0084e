#pragma once
// The once-a-frame work of the UI, done just before drawing: fitting root canvases to the screen,
// rebuilding the layouts marked dirty, rebuilding graphics marked dirty and re-collecting the draw lists
// of canvases that changed. Each step does nothing when nothing was marked, so a still screen costs no
// layout, no text shaping and no draw-list building, and a health bar sliding along on one canvas does
// not make every other canvas collect its list again. Raycasts run it first, so they see the latest frame.

#include <cstdint>
#include <vector>

namespace platform {

class Canvas;
class Component;
class GameObject;
class Graphic;

class CanvasUpdateRegistry {
public:
    // Something drawn on this object moved, appeared, vanished or changed colour: the canvases at and
    // above it collect their lists again.
    static void MarkDrawDirty(const GameObject& object);
    static void MarkDrawDirty(const Component& component);

    static void QueueGraphic(Graphic& graphic);

    // Runs the pending work now. Safe to call often: with nothing marked it returns at once.
    static void PerformUpdate();
    static bool IsRebuildingLayout() { return _rebuildingLayout; }
    // The layout rebuilder marks its passes, during which layout marks are already being served.
    static void SetRebuildingLayout(bool value) { _rebuildingLayout = value; }

    // Hooks the update into the frame loop's render phase (once), before anything draws.
    static void EnsureHooked();

    static void AddCanvas(Canvas& canvas);
    static void RemoveCanvas(Canvas& canvas);
    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& Canvases();

private:
    static inline bool _rebuildingLayout = false;
};

}  // namespace platform
