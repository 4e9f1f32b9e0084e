/*
 * Fits rectangles to the screen, its safe area and the root canvas, and filters pointer hits by
 * rectangle. SafeArea and FullScreenStretcher recompute when their dimensions change, with a flag
 * that keeps their own writes from starting another pass; PinToSafeArea instead compares the
 * screen values with the last applied ones in Update. CanvasRaycastFilter keeps a list of handles
 * and tests them at each hit.
 */
#include "game/ui/ScreenFitting.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace Game {

using platform::ScreenFit;

void SafeArea::Refresh() {
    const auto area = ScreenFit::SafeArea();
    const glm::vec2 screen = ScreenFit::Size();
    if (screen.x <= 0 || screen.y <= 0) return;
    _refreshing = true;
    // Dividing by the screen gives fractions: on a height of 2000, a safe area from 100 to 1900
    // gives anchors 0.05 and 0.95.
    GetRectTransform().SetAnchors(area.Min() / screen, area.Max() / screen);
    _refreshing = false;
    _refreshed.Raise();
}

void SafeArea::OnRectTransformDimensionsChange() {
    if (!_refreshing && HasRect()) Refresh();
}

// Both answers come from the anchors, so they are as recent as the last Refresh.
bool SafeArea::HasSafeAreaTop() const { return GetRectTransform().AnchorMax().y < 1.0f; }
bool SafeArea::HasSafeAreaBottom() const { return GetRectTransform().AnchorMin().y > 0.0f; }

void PinToSafeArea::Start() {
    if (auto* parent = GetGameObject().Parent())
        if (auto* canvas = parent->GetComponentInParent<platform::Canvas>(true))
            m_ParentCanvas = platform::Handle<platform::Canvas>(canvas);
}

void PinToSafeArea::Update() {
    const auto area = ScreenFit::SafeArea();
    const glm::ivec2 screen{ScreenFit::Width(), ScreenFit::Height()};
    const float scale = m_ParentCanvas ? m_ParentCanvas->ScaleFactor() : 1.0f;
    if (area == m_LastSafeArea && screen == m_LastScreenSize && scale == m_LastParentCanvasScaleFactor) return;
    ApplySafeArea();
}

void PinToSafeArea::ApplySafeArea() {
    const auto area = ScreenFit::SafeArea();
    const glm::vec2 screen = ScreenFit::Size();
    const float s = m_ParentCanvas && m_ParentCanvas->ScaleFactor() > 0 ? m_ParentCanvas->ScaleFactor() : 1.0f;
    auto& rect = GetRectTransform();
    // Screen pixels are divided by the canvas scale: with a height of 2000, a safe area from 100
    // to 1900 and a scale of 2, the bottom offset is 50 and the top one -50.
    rect.SetOffsetMin({area.x / s, area.y / s});
    rect.SetOffsetMax({-(screen.x - (area.x + area.width)) / s, -(screen.y - (area.y + area.height)) / s});
    m_LastSafeArea = area;
    m_LastScreenSize = {ScreenFit::Width(), ScreenFit::Height()};
    // The raw scale is kept, not s: Update compares raw values, and a scale of 0 stored as 1 would
    // re-apply on every frame.
    m_LastParentCanvasScaleFactor = m_ParentCanvas ? m_ParentCanvas->ScaleFactor() : 1.0f;
    platform::Log::Info("ApplySafeArea end, frame '{}', this={}", platform::Time::FrameCount(), DisplayText());
}

void FullScreenStretcher::OverrideRootCanvasAndRefresh(platform::RectTransform* root) {
    _overrideRootCanvasRT = platform::Handle<platform::RectTransform>(root);
    Refresh();
}

void FullScreenStretcher::OnRectTransformDimensionsChange() {
    if (!_refreshing && HasRect()) Refresh();
}

void FullScreenStretcher::Refresh() {
    // The override goes first, then the canvas already known, then a fresh lookup; without any of
    // them the rectangle is left alone.
    platform::RectTransform* root = _overrideRootCanvasRT.TryGet();
    if (root == nullptr && m_RootCanvas) root = &m_RootCanvas->GetRectTransform();
    if (root == nullptr)
        if (auto* canvas = GetRectTransform().FindRootCanvas()) root = &canvas->GetRectTransform();
    if (!m_RootCanvas)
        if (auto* canvas = GetRectTransform().FindRootCanvas())
            m_RootCanvas = platform::Handle<platform::Canvas>(canvas);
    if (root == nullptr) return;
    _refreshing = true;
    auto& rect = GetRectTransform();
    rect.SetSizeWithCurrentAnchors(0, root->Size().x);
    rect.SetSizeWithCurrentAnchors(1, root->Size().y);
    if (auto* parent = GetGameObject().Parent();
        parent != nullptr && parent->GetComponent<platform::UIBehaviour>() != nullptr) {
        // The centre of the root, in the parent's space, becomes the anchored position.
        const auto& parentRect = static_cast<const platform::RectTransform&>(parent->GetTransform());
        const platform::UIRect inParent = root->RectIn(parentRect);
        const platform::UIRect parentLocal = parentRect.GetRect();
        // The point midway between the anchors, from which the anchored position is measured. The
        // pivot term below then allows for an off-centre pivot: with pivot x 0 and a root 1000
        // wide it moves 500 left of the centre.
        const glm::vec2 anchorRef =
            parentLocal.Min() + parentLocal.Size() * (rect.AnchorMin() + rect.AnchorMax()) * 0.5f;
        rect.SetAnchoredPosition(inParent.Center() - anchorRef + (rect.Pivot() - glm::vec2(0.5f)) * root->Size());
    }
    _refreshing = false;
}

void CanvasRaycastFilter::SetAllowedTargets(const std::vector<platform::RectTransform*>& targets) {
    _allowedRects.clear();
    for (auto* target : targets)
        if (target != nullptr) _allowedRects.emplace_back(target);
}

bool CanvasRaycastFilter::AcceptsPointerHit(glm::vec2 screenPoint, const platform::Camera*) const {
    if (_allowedRects.empty()) return true;
    for (const auto& handle : _allowedRects) {
        auto* rect = handle.TryGet();
        // A destroyed or inactive target opens no hole in the blocker.
        if (rect == nullptr || !rect->GetGameObject().ActiveInHierarchy()) continue;
        auto* canvas = rect->FindRootCanvas();
        if (canvas == nullptr) continue;
        const glm::vec2 point = canvas->ScreenToCanvasPoint(screenPoint);
        if (rect->RectIn(canvas->GetTransform()).Contains(point)) return false;
    }
    return true;
}

}  // namespace Game
