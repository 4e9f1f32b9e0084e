#pragma once
// The root of a UI tree, or a nested part of one that sorts on its own. A root canvas fits itself to the
// screen: the 1080x1920 frame scaled to fit (see Screen), centred, y up. An overlay canvas is drawn over
// everything, in screen pixels; a camera canvas lies in the world before its camera, so that world points
// and canvas points convert both ways. Each frame a changed canvas collects its graphics into a draw list,
// in drawing order; an unchanged one keeps the list it has.

#include "platform/input/PointerHitFilter.h"
#include "platform/render/Camera.h"
#include "platform/ui/DrawData.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIBehaviour.h"

#include <string>
#include <vector>

namespace platform {

class GameObject;

class Canvas : public UIBehaviour {
public:
    // A root object with a rectangle, a canvas and its pointer raycaster.
    static Canvas& CreateRoot(std::string name, CanvasRenderMode mode = CanvasRenderMode::ScreenSpaceOverlay,
                              Camera* camera = nullptr);

    CanvasRenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(CanvasRenderMode mode);
    // The camera a camera canvas lies before; null for overlay canvases (and until one is set).
    const Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    // How far in front of its camera a camera canvas lies, in world units.
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);

    // Root canvases and nested ones that override sorting draw in sort order; higher is on top.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order);
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value);
    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // The sort order this canvas's graphics draw with: its own when it sorts on its own, else its parent's.
    int EffectiveSortOrder() const;

    // Whether a root canvas sizes and places itself to fit the screen (on by default).
    bool FitsScreen() const { return _fitsScreen; }
    void SetFitsScreen(bool value);
    // Screen pixels per canvas unit.
    float ScaleFactor() const;

    // The screen's safe area (see ScreenFit::SafeArea) in the root rectangle's local units.
    UIRect SafeAreaRect();
    // Between screen pixels and the root rectangle's local units.
    glm::vec2 ScreenToCanvasPoint(glm::vec2 screen);
    glm::vec2 CanvasToScreenPoint(glm::vec2 canvasPoint);
    // Between world points and the root rectangle's local units (through the camera for camera canvases).
    glm::vec2 WorldToCanvasPoint(const glm::vec3& world);
    glm::vec3 CanvasToWorldPoint(glm::vec2 canvasPoint);

    // The draw list of this canvas (a root, or a nested canvas that sorts on its own).
    const CanvasDrawList& DrawList() const { return _drawList; }
    // Every canvas's draw list, bottom first, after running the frame's pending UI work.
    static std::vector<const CanvasDrawList*> CollectDrawLists();
    // Runs the pending UI work now: layout, graphics, draw lists.
    static void ForceUpdateCanvases();
    // The graphics of this canvas's draw list, in the order they draw.
    const std::vector<Handle<Graphic>>& DrawnGraphics() const { return _drawnGraphics; }
    // How many times this canvas collected its draw list.
    std::uint64_t DrawListBuildCount() const { return _buildCount; }
    // Something drawn on this canvas changed; a root collects its list again before the next frame draws.
    void MarkDrawDirty() { _drawDirty = true; }

    // Sizes and places a root canvas that fits the screen; nothing for others.
    void FitToScreen();
    // Fits the root to the screen and rebuilds the draw list when anything drawn changed.
    void UpdateRoot();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    struct Walk;
    void Build();
    void Visit(GameObject& object, Walk walk, std::vector<Canvas*>& nested);

    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Handle<Camera> _camera;
    float _planeDistance = 100.0f;
    int _sortOrder = 0;
    bool _overrideSorting = false;
    bool _fitsScreen = true;
    CanvasDrawList _drawList;
    std::vector<Handle<Graphic>> _drawnGraphics;
    bool _drawDirty = true;
    std::uint64_t _buildCount = 0;
};

// Fades, disables and makes transparent to pointers a whole subtree at once.
class CanvasGroup : public UIBehaviour, public IPointerHitFilter {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    // Whether the controls below it take input.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Whether pointer hits on anything below it count.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    // Whether groups above it stop applying below it.
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    bool AcceptsPointerHit(glm::vec2 screenPoint, const Camera* camera) const override { return _blocksRaycasts; }

    // Whether the groups at and above the object let its controls take input.
    static bool AllowsInteraction(const GameObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

// Clips what is drawn below it to its rectangle, shrunk by a padding in canvas units, and refuses pointer
// hits outside it on everything below it. Its own object's graphic (the frame of a list) is not clipped.
// Masks nest: the visible part is where all of them overlap.
class RectMask : public UIBehaviour, public IPointerHitFilter {
public:
    const Padding& GetPadding() const { return _padding; }
    void SetPadding(Padding padding);

    // The clipping rectangle in the root canvas's units.
    UIRect ClipRectInRoot() const;

    bool AcceptsPointerHit(glm::vec2 screenPoint, const Camera* camera) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Padding _padding;
};

}  // namespace platform
