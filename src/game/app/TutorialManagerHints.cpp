// The tutorial's hints on the overlay: the blocker with its opening, the tapping hand on a widget or a
// point of the world, and the dragging hand. A hint takes effect a frame after it is asked for, so that
// the screen it points into has laid itself out; a reset in between drops it.

#include "game/app/TutorialManager.h"
#include "game/combat/board/ArenaManager.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/units/UnitAnimator.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/TutorialPanel.h"
#include "platform/animation/Tweens.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

namespace Game {

using platform::Handle;
using platform::RectTransform;

namespace {

// Key under which DragAsync asks the hand's animator for the length of one drag.
constexpr const char* HoldTag = "TutorialHold";

// A point of the canvas rectangle as a point of the overlay's own rectangle.
glm::vec2 CanvasToPanel(const TutorialPanel& panel, glm::vec3 canvasPoint) {
    // The point goes from the canvas rectangle into world space and from there into the panel's
    // local space, so the two rectangles may differ in position and scale. Without a canvas
    // rectangle, x and y are returned unchanged.
    auto& manager = CanvasManager::Instance();
    const auto* canvas = manager.canvasRect.TryGet();
    if (canvas == nullptr) return glm::vec2(canvasPoint);
    const glm::vec3 world = canvas->TransformPoint(canvasPoint);
    return glm::vec2(panel.GetTransform().InverseTransformPoint(world));
}

}  // namespace

// Null when there is no canvas manager. Hints ask again after a wait instead of keeping the
// pointer, because the panel can disappear with its canvas.
TutorialPanel* TutorialManager::Panel() {
    return CanvasManager::HasInstance() ? CanvasManager::Instance().TutorialPanel() : nullptr;
}

// Drops the hint on show as well as those still waiting. The version is raised before the panel is
// looked up, so pending hints are cancelled even when there is no overlay.
void TutorialManager::Reset() {
    ++_hintVersion;
    // The drag tween loops without end, so it has to be killed here or it would go on moving the
    // hidden hand.
    if (auto tween = std::move(tutorialHoldTweener)) tween->Kill();
    auto* panel = Panel();
    if (panel == nullptr) return;
    if (auto* blocker = panel->tutorialBlocker.TryGet()) {
        blocker->GetGameObject().SetActive(false);
        blocker->SetEnabled(false);
    }
    panel->RaycastTarget = nullptr;
    panel->ClearTapTarget();
    panel->SetDragEnd(std::nullopt);
    if (auto* hold = panel->tutorialHold.TryGet()) hold->GetGameObject().SetActive(false);
    panel->ShowText("");
}

void TutorialManager::SetActive(bool value) {
    if (auto* panel = Panel()) panel->GetGameObject().SetActive(value);
}

// The blocker's object is shown in either case; blockContent switches only the component on it.
void TutorialManager::SetBlockerActive(bool blockContent) {
    auto* panel = Panel();
    if (panel == nullptr) return;
    if (auto* blocker = panel->tutorialBlocker.TryGet()) {
        blocker->GetGameObject().SetActive(true);
        blocker->SetEnabled(blockContent);
    }
}

// The version is read at the time of the call, not after the wait. Setting a hint does not raise
// it, so a caller replacing another hint calls Reset first.
void TutorialManager::SetTapTarget(Handle<RectTransform> element, glm::vec3 offset, bool blockContent,
                                   std::string textKey) {
    TapElementAsync(std::move(element), offset, blockContent, std::move(textKey), _hintVersion).Forget();
}

void TutorialManager::SetTapTarget(glm::vec3 worldPoint, glm::vec3 offset, bool blockContent, std::string textKey) {
    TapWorldAsync(worldPoint, offset, blockContent, std::move(textKey), _hintVersion).Forget();
}

void TutorialManager::SetDragTarget(glm::vec3 from, glm::vec3 to, bool blockContent, std::string textKey) {
    DragAsync(from, to, blockContent, std::move(textKey), _hintVersion).Forget();
}

// The common start of the tap and drag hints. The blocker goes up at once, before the frame's
// wait, while the rest of the hint follows later. A null result tells the caller to stop without
// touching the overlay, which may by then belong to a newer hint.
platform::Task<TutorialPanel*> TutorialManager::OpenHintAsync(bool blockContent, unsigned version) {
    if (Panel() == nullptr) co_return nullptr;
    SetBlockerActive(blockContent);
    Panel()->RaycastTarget = nullptr;
    co_await platform::NextFrame();
    // A reset in between dropped this hint; the overlay may also have gone with the canvas.
    if (version != _hintVersion) co_return nullptr;
    // Looked up afresh, since a pointer taken before the wait could refer to a destroyed panel.
    co_return Panel();
}

platform::Task<void> TutorialManager::TapElementAsync(Handle<RectTransform> element, glm::vec3 offset,
                                                      bool blockContent, std::string textKey, unsigned version) {
    // An empty handle is caught before the blocker is raised. The reset also clears whatever hint
    // was there, so the player is not left behind a blocker with nothing to tap.
    if (!element) {
        Reset();
        co_return;
    }
    auto* panel = co_await OpenHintAsync(blockContent, version);
    if (panel == nullptr) co_return;
    auto* target = element.TryGet();
    if (target == nullptr) {
        // The widget went with its screen while the hint waited.
        Reset();
        co_return;
    }
    panel->RaycastTarget = element;
    panel->SetTapTarget(*target, offset);
    panel->ShowText(textKey);
}

platform::Task<void> TutorialManager::TapWorldAsync(glm::vec3 worldPoint, glm::vec3 offset, bool blockContent,
                                                    std::string textKey, unsigned version) {
    auto* panel = co_await OpenHintAsync(blockContent, version);
    if (panel == nullptr) co_return;
    // A point of the world has no widget of its own, so the hand's rectangle serves as the raycast
    // target.
    panel->RaycastTarget = panel->tutorialHoldRect;
    panel->SetTapTarget(worldPoint, offset);
    panel->ShowText(textKey);
}

// Places the start rectangle at one end and lets the hand travel from there to the other end, over
// and over, until Reset or another drag kills the tween.
platform::Task<void> TutorialManager::DragAsync(glm::vec3 from, glm::vec3 to, bool blockContent, std::string textKey,
                                                unsigned version) {
    auto* panel = co_await OpenHintAsync(blockContent, version);
    if (panel == nullptr) co_return;
    auto* start = panel->tutorialHoldRect.TryGet();
    auto* hand = panel->tutorialHold.TryGet();
    if (start == nullptr || hand == nullptr) co_return;
    // Both ends are converted after the frame's wait, when the layout is settled, because the
    // tween works on anchored positions within the panel.
    const glm::vec2 a = CanvasToPanel(*panel, from);
    const glm::vec2 b = CanvasToPanel(*panel, to);
    start->SetAnchoredPosition(a);
    panel->RaycastTarget = panel->tutorialHoldRect;
    panel->SetDragEnd(b);
    hand->SetAnchoredPosition(a);
    hand->GetGameObject().SetActive(true);
    // The duration is looked up once and kept for later drags. A result of 0 is not kept as an
    // answer: the next drag asks again, and the tween below uses 1 second meanwhile.
    if (_tutorialHoldDuration == 0.0f)
        if (auto* animator = panel->tutorialHoldAnimator.TryGet())
            _tutorialHoldDuration = animator->TryGetDuration(HoldTag).second;
    // Two drags without a reset between them share one hand, so the older tween must end before
    // the new one starts moving it.
    if (auto old = std::move(tutorialHoldTweener)) old->Kill();
    Handle<RectTransform> moved(hand);
    // The callbacks hold a handle instead of a pointer, because the loop can outlast the hand.
    // Once the hand is gone, the getter yields zero and the setter does nothing.
    auto tween = platform::Tweens::To([moved] { return moved ? moved->AnchoredPosition() : glm::vec2(0.0f); },
                                      [moved](const glm::vec2& at) {
                                          if (auto* rect = moved.TryGet()) rect->SetAnchoredPosition(at);
                                      },
                                      b, _tutorialHoldDuration > 0.0f ? _tutorialHoldDuration : 1.0f);
    tween->From(a);
    // Unscaled time keeps the hand moving while the game's time is slowed or stopped.
    tween->SetEase(platform::Ease::InOutCubic)
        .SetLoops(platform::Tween::Infinite)
        .SetUpdate(platform::TimeKind::Unscaled);
    tween->SetTarget(*hand);
    tutorialHoldTweener = tween;
    panel->ShowText(textKey);
}

// The world points are projected at the moment of the call, and DragAsync later treats the results
// as canvas points. A camera that moves afterwards is not followed. Drags requested here always
// block the content.
void TutorialManager::DragWorld(std::pair<glm::vec3, glm::vec3> points, const std::string& textKey) {
    if (!CanvasManager::HasInstance()) return;
    auto& canvas = CanvasManager::Instance();
    SetDragTarget(canvas.WorldToScreenPosition(points.first), canvas.WorldToScreenPosition(points.second), true,
                  textKey);
}

// The hero, equipment and merge steps share the same two cells and differ only in their text. If
// the board or one of the cells is absent, no hint appears.
void TutorialManager::DragBoardCells(const std::string& textKey) {
    if (!ArenaManager::HasInstance()) return;
    auto& arena = ArenaManager::Instance();
    auto* from = arena.GetCellAt(CombatTutorialStartPosition);
    auto* to = arena.GetCellAt(CombatTutorialEndPosition);
    if (from == nullptr || to == nullptr) return;
    DragWorld({from->GetTransform().Position(), to->GetTransform().Position()}, textKey);
}

}  // namespace Game
