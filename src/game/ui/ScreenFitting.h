#pragma once
// Small components that fit UI rectangles to the device: SafeArea and PinToSafeArea keep content away
// from notches and rounded corners, FullScreenStretcher makes a rectangle cover the whole root canvas,
// and CanvasRaycastFilter lets a full-screen blocker catch touches except over chosen rectangles.

#include "platform/core/Event.h"
#include "platform/input/PointerHitFilter.h"
#include "platform/input/ScreenFit.h"
#include "platform/ui/UIBehaviour.h"

#include <vector>

namespace platform {
class Canvas;
}

namespace Game {

// Anchors its rectangle to the safe area, as fractions of the screen.
class SafeArea : public platform::UIBehaviour {
public:
    platform::Event<>& Refreshed() { return _refreshed; }
    void Refresh();
    bool HasSafeAreaTop() const;
    bool HasSafeAreaBottom() const;

protected:
    void Start() override { Refresh(); }
    void OnRectTransformDimensionsChange() override;

private:
    platform::Event<> _refreshed;
    bool _refreshing = false;
};

// Insets its rectangle by the safe area's margins, re-applying only when the safe area, the screen or
// the canvas scale changed.
class PinToSafeArea : public platform::UIBehaviour {
public:
    void ApplySafeArea();

protected:
    void Start() override;
    void Update() override;

private:
    platform::Handle<platform::Canvas> m_ParentCanvas;
    platform::ScreenRect m_LastSafeArea{-1, -1, -1, -1};
    glm::ivec2 m_LastScreenSize{-1, -1};
    float m_LastParentCanvasScaleFactor = -1;
};

// Sizes and places its rectangle over the whole root canvas (or a rectangle given in its place).
class FullScreenStretcher : public platform::UIBehaviour {
public:
    platform::Handle<platform::Canvas> m_RootCanvas;
    void Refresh();
    void OverrideRootCanvasAndRefresh(platform::RectTransform* root);

protected:
    void Start() override { Refresh(); }
    void OnRectTransformDimensionsChange() override;

private:
    platform::Handle<platform::RectTransform> _overrideRootCanvasRT;
    bool _refreshing = false;
};

// Catches every touch on its object except those over the allowed rectangles, which pass through.
class CanvasRaycastFilter : public platform::UIBehaviour, public platform::IPointerHitFilter {
public:
    void SetAllowedTargets(const std::vector<platform::RectTransform*>& targets);
    bool AcceptsPointerHit(glm::vec2 screenPoint, const platform::Camera* camera) const override;

private:
    std::vector<platform::Handle<platform::RectTransform>> _allowedRects;
};

}  // namespace Game
