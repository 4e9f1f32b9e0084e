#include "game/ui/TutorialPanel.h"

#include "game/combat/units/UnitAnimator.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Theme.h"
#include "game/ui/UIText.h"
#include "platform/animation/Tweens.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>

namespace Game {

using platform::Handle;
using platform::RectTransform;
using platform::UIRect;

namespace {

// Above every dialog and hint, below the loading screen.
constexpr int PanelSortOrder = 100;
constexpr const char* TutorialAtlas = "UI/Tutorial/Tutorial";
// The hand pictures, and where their fingertip lies (a fraction of the picture from its bottom-left).
constexpr glm::vec2 HandSize{192, 208};
constexpr glm::vec2 Fingertip{70.0f / 192.0f, 1.0f - 42.0f / 208.0f};
// The opening round a world point or the start of a drag: about one figure or one board cell.
constexpr glm::vec2 HoldRectSize{216, 216};
// The dim stays this far off the opening, and the opening's gold frame is this thick.
constexpr float HolePadding = Theme::Step;
constexpr float FrameWidth = 6;
constexpr float BubbleWidth = 840;
// How long one drag movement of the hold hand lasts when its animator knows no better.
constexpr float HoldDuration = 1.6f;
constexpr glm::vec4 BlockerDim = Theme::Dim;
// The tapping hand presses towards its target and back, this far and this often.
constexpr float PressDepth = 18;
constexpr float PressDuration = 0.45f;

UIRect Grow(const UIRect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

AddressableImage& Hand(const std::string& name, platform::GameObject& parent, const std::string& sprite) {
    auto& hand = Theme::Icon(name, parent, AddressableImage::GetAtlasedSpritePath(TutorialAtlas, sprite), HandSize.x);
    auto& rect = hand.GetRectTransform();
    rect.SetSizeDelta(HandSize);
    // The hand's position is where its fingertip touches.
    rect.SetPivot(Fingertip);
    hand.GetGameObject().SetActive(false);
    return hand;
}

}  // namespace

// --- TutorialBlocker -----------------------------------------------------------------------------

void TutorialBlocker::SetHoles(std::vector<UIRect> holes) {
    if (holes == _holes) return;
    _holes = std::move(holes);
    SetVerticesDirty();
}

void TutorialBlocker::PopulateMesh(platform::MeshBuilder& mesh) {
    const UIRect whole = GetRectTransform().GetRect();
    // The dim is cut on the grid of every opening's edges; a grid cell inside an opening stays clear.
    std::vector<float> xs{whole.x, whole.XMax()};
    std::vector<float> ys{whole.y, whole.YMax()};
    std::vector<UIRect> holes;
    for (const auto& hole : _holes) {
        const UIRect clipped = Grow(hole, HolePadding).Intersect(whole);
        if (clipped.width <= 0 || clipped.height <= 0) continue;
        holes.push_back(clipped);
        xs.insert(xs.end(), {clipped.x, clipped.XMax()});
        ys.insert(ys.end(), {clipped.y, clipped.YMax()});
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    const glm::vec4 color = VertexColor();
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const UIRect cell = UIRect::MinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]});
            const glm::vec2 centre = cell.Center();
            const bool open =
                std::any_of(holes.begin(), holes.end(), [centre](const UIRect& hole) { return hole.Contains(centre); });
            if (!open) mesh.AddRect(cell, {0, 0}, {1, 1}, color);
        }
    // A gold frame round each opening draws the eye to it.
    const glm::vec4 frame = Theme::MainColor * glm::vec4(1, 1, 1, color.a > 0 ? 1.0f : 0.0f);
    for (const auto& hole : holes) {
        mesh.AddRect({hole.x, hole.y, hole.width, FrameWidth}, {0, 0}, {1, 1}, frame);
        mesh.AddRect({hole.x, hole.YMax() - FrameWidth, hole.width, FrameWidth}, {0, 0}, {1, 1}, frame);
        mesh.AddRect({hole.x, hole.y, FrameWidth, hole.height}, {0, 0}, {1, 1}, frame);
        mesh.AddRect({hole.XMax() - FrameWidth, hole.y, FrameWidth, hole.height}, {0, 0}, {1, 1}, frame);
    }
}

// --- TutorialPanel -------------------------------------------------------------------------------

TutorialPanel& TutorialPanel::Build(platform::GameObject& canvasRoot) {
    auto& root = Theme::Fill("TutorialPanel", canvasRoot);
    auto& canvas = root.GetGameObject().AddComponent<platform::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortOrder(PanelSortOrder);
    auto& panel = root.GetGameObject().AddComponent<TutorialPanel>();

    auto& blockerRect = Theme::Fill("TutorialBlocker", root.GetGameObject());
    auto& blocker = blockerRect.GetGameObject().AddComponent<TutorialBlocker>();
    blocker.SetColor(BlockerDim);
    blockerRect.GetGameObject().SetActive(false);
    panel.tutorialBlocker = Handle<TutorialBlocker>(&blocker);

    auto& holdRect = Theme::Rect("TutorialHoldRect", root.GetGameObject());
    holdRect.SetSizeDelta(HoldRectSize);
    panel.tutorialHoldRect = Handle<RectTransform>(&holdRect);

    // The bubble: what the step asks, on a raised panel that sizes itself to the text.
    auto& bubble = Theme::Panel("TutorialBubble", root.GetGameObject(), PanelKind::Raised);
    bubble.SetRaycastTarget(false);
    auto& bubbleRect = bubble.GetRectTransform();
    bubbleRect.SetSizeDelta({BubbleWidth, 0});
    Theme::Column(bubble.GetGameObject(), Theme::Step, {Theme::Inset, Theme::Inset, Theme::Gap, Theme::Gap + 8});
    bubble.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& text = Theme::Label("TutorialText", bubble.GetGameObject(), "", TextRole::Heading);
    text.SetRaycastTarget(false);
    bubble.GetGameObject().SetActive(false);
    panel.tutorialBubble = Handle<RectTransform>(&bubbleRect);
    panel.tutorialBubbleText = Handle<UIText>(&text);

    auto& tap = Hand("TutorialTap", root.GetGameObject(), "hand_tap");
    panel.tutorialTap = Handle<RectTransform>(&tap.GetRectTransform());
    auto& hold = Hand("TutorialHold", root.GetGameObject(), "hand_hold");
    panel.tutorialHold = Handle<RectTransform>(&hold.GetRectTransform());
    auto& animator = hold.GetGameObject().AddComponent<UnitAnimator>();
    animator.tagDurations.items.push_back({"TutorialHold", HoldDuration, 0, 0, 0});
    panel.tutorialHoldAnimator = Handle<UnitAnimator>(&animator);
    panel.Awake();
    return panel;
}

void TutorialPanel::Awake() {
    if (auto* tap = tutorialTap.TryGet()) _tutorialTapRect = Handle<RectTransform>(tap);
    if (auto* hold = tutorialHold.TryGet())
        if (auto* parent = hold->Parent())
            _tutorialTapRoot = Handle<RectTransform>(static_cast<RectTransform*>(parent));
}

void TutorialPanel::Init(RectTransform* settingsTransform) {
    _settingsTarget = Handle<RectTransform>(settingsTransform);
}

bool TutorialPanel::Inside(const RectTransform& rect, glm::vec2 screenPoint) {
    if (!rect.GetGameObject().ActiveInHierarchy()) return false;
    glm::vec2 local{0.0f};
    const auto* canvas = rect.FindRootCanvas();
    const platform::Camera* camera = canvas != nullptr ? canvas->WorldCamera() : nullptr;
    if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
        return false;
    return rect.GetRect().Contains(local);
}

bool TutorialPanel::AcceptsPointerHit(glm::vec2 screenPoint, const platform::Camera* /*camera*/) const {
    const auto* target = RaycastTarget.TryGet();
    if (target == nullptr) return true;
    if (Inside(*target, screenPoint)) return false;
    const auto* settings = _settingsTarget.TryGet();
    return settings == nullptr || !Inside(*settings, screenPoint);
}

namespace {

std::shared_ptr<platform::Tween> StartPress(TutorialPanel& panel, float& press) {
    auto* tap = panel.tutorialTap.TryGet();
    if (tap == nullptr) return nullptr;
    float* value = &press;
    auto tween = platform::Tweens::To([value] { return *value; }, [value](const float& at) { *value = at; }, 1.0f,
                                      PressDuration);
    tween->From(0.0f);
    tween->SetEase(platform::Ease::InOutSine)
        .SetLoops(platform::Tween::Infinite, platform::LoopType::Yoyo)
        .SetUpdate(platform::TimeKind::Unscaled);
    // The panel owns the value; its destruction ends the tween.
    tween->SetLink(panel);
    tween->SetTarget(*tap);
    return tween;
}

}  // namespace

void TutorialPanel::SetTapTarget(RectTransform& target, glm::vec3 offset) {
    _tutorialTapTarget = Handle<RectTransform>(&target);
    _hadUiTapTarget = true;
    _hasWorldTapTarget = false;
    _tutorialTapOffset = offset;
    if (auto* tap = tutorialTap.TryGet()) tap->GetGameObject().SetActive(true);
    if (!_pressTween || !_pressTween->IsActive()) _pressTween = StartPress(*this, _press);
    PlaceTapHand();
}

void TutorialPanel::SetTapTarget(glm::vec3 worldPosition, glm::vec3 offset) {
    _tutorialTapTarget = nullptr;
    _hadUiTapTarget = false;
    _hasWorldTapTarget = true;
    _tutorialTapTargetPosition = worldPosition;
    _tutorialTapOffset = offset;
    if (auto* tap = tutorialTap.TryGet()) tap->GetGameObject().SetActive(true);
    if (!_pressTween || !_pressTween->IsActive()) _pressTween = StartPress(*this, _press);
    PlaceTapHand();
}

void TutorialPanel::ClearTapTarget() {
    _tutorialTapTarget = nullptr;
    _hadUiTapTarget = false;
    _hasWorldTapTarget = false;
    if (auto tween = std::move(_pressTween)) tween->Kill();
    _press = 0.0f;
    if (auto* tap = tutorialTap.TryGet()) tap->GetGameObject().SetActive(false);
}

void TutorialPanel::ShowText(const std::string& key) {
    auto* bubble = tutorialBubble.TryGet();
    auto* text = tutorialBubbleText.TryGet();
    if (bubble == nullptr || text == nullptr) return;
    if (key.empty()) {
        bubble->GetGameObject().SetActive(false);
        return;
    }
    text->SetLangKey(key);
    bubble->GetGameObject().SetActive(true);
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*bubble);
    PlaceBubble();
}

void TutorialPanel::LateUpdate() {
    PlaceTapHand();
    CutHoles();
    PlaceBubble();
}

void TutorialPanel::PlaceTapHand() {
    auto* tap = _tutorialTapRect.TryGet();
    auto* root = _tutorialTapRoot.TryGet();
    if (tap == nullptr || root == nullptr || !tap->GetGameObject().ActiveSelf()) return;
    if (_hadUiTapTarget && !_tutorialTapTarget) {
        // The button went away with its screen: nothing is left to point at, and a blocker kept up
        // without its opening would shut the player out of the game.
        ClearTapTarget();
        RaycastTarget = nullptr;
        if (auto* blocker = tutorialBlocker.TryGet()) blocker->GetGameObject().SetActive(false);
        ShowText("");
        return;
    }
    glm::vec2 at{0.0f};
    if (auto* target = _tutorialTapTarget.TryGet()) {
        at = target->RectIn(*root).Center();
    } else if (_hasWorldTapTarget && CanvasManager::HasInstance()) {
        at = glm::vec2(CanvasManager::Instance().WorldToScreenPosition(_tutorialTapTargetPosition, root));
        if (auto* hold = tutorialHoldRect.TryGet()) hold->SetAnchoredPosition(at);
    } else {
        return;
    }
    // The hand reaches up at its target from below; a hand set above its target (a raised offset), or one
    // that would hang off the lower edge, reaches down at it instead.
    const glm::vec2 offset(_tutorialTapOffset);
    const bool raised = offset.y > 0;
    const bool flip = raised || at.y - Fingertip.y * HandSize.y < root->GetRect().y;
    tap->SetPivot(raised ? glm::vec2(Fingertip.x, 0.0f) : Fingertip);
    tap->SetLocalScale({1.0f, flip ? -1.0f : 1.0f, 1.0f});
    tap->SetAnchoredPosition(at + offset);
    // The tapping movement lifts the fingertip off its target and back: down for a hand below the
    // target, up for one above it.
    tap->SetRenderOffset({0.0f, (flip ? 1.0f : -1.0f) * PressDepth * _press});
}

void TutorialPanel::CutHoles() {
    auto* blocker = tutorialBlocker.TryGet();
    auto* root = _tutorialTapRoot.TryGet();
    if (blocker == nullptr || root == nullptr || !blocker->IsActiveAndEnabled()) return;
    std::vector<UIRect> holes;
    if (auto* target = RaycastTarget.TryGet(); target != nullptr && target->GetGameObject().ActiveInHierarchy())
        holes.push_back(target->RectIn(blocker->GetTransform()));
    if (_dragEnd) {
        const glm::vec2 size = HoldRectSize;
        const auto centre =
            glm::vec2(blocker->GetTransform().InverseTransformPoint(root->TransformPoint(glm::vec3(*_dragEnd, 0.0f))));
        holes.push_back({centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y});
    }
    blocker->SetHoles(std::move(holes));
}

void TutorialPanel::PlaceBubble() {
    auto* bubble = tutorialBubble.TryGet();
    auto* root = _tutorialTapRoot.TryGet();
    if (bubble == nullptr || root == nullptr || !bubble->GetGameObject().ActiveSelf()) return;
    // The bubble keeps clear of what the player should look at: the tapped target with its hand, or
    // both ends of a drag.
    std::optional<UIRect> box;
    const auto include = [&box](const UIRect& rect) {
        box = box ? UIRect::MinMax(glm::min(box->Min(), rect.Min()), glm::max(box->Max(), rect.Max())) : rect;
    };
    if (auto* target = _tutorialTapTarget.TryGet()) include(target->RectIn(*root));
    if (auto* tap = _tutorialTapRect.TryGet(); tap != nullptr && tap->GetGameObject().ActiveSelf())
        include(tap->RectIn(*root));
    if (auto* hold = tutorialHold.TryGet(); hold != nullptr && hold->GetGameObject().ActiveSelf()) {
        if (auto* start = tutorialHoldRect.TryGet()) include(start->RectIn(*root));
        if (_dragEnd) include({_dragEnd->x - HandSize.x, _dragEnd->y - HandSize.y, 2 * HandSize.x, 2 * HandSize.y});
    }
    if (!box) {
        bubble->GetGameObject().SetActive(false);
        return;
    }
    const UIRect area = root->GetRect();
    const glm::vec2 size = bubble->Size();
    const float margin = Theme::Inset;
    const float roomAbove = area.YMax() - box->YMax();
    const float roomBelow = box->y - area.y;
    // Below the target where it fits: a button low on a panel has the panel's content above it (its
    // costs, its rewards), and below it only the screen's edge or a menu that the dim holds back anyway.
    // It may come closer to the lower edge than to the others: only the bottom menu lies there.
    const float lowMargin = Theme::Step;
    const bool fitsBelow = roomBelow >= size.y + Theme::Gap + lowMargin;
    float centreY =
        fitsBelow || roomBelow > roomAbove ? box->y - Theme::Gap - size.y / 2 : box->YMax() + Theme::Gap + size.y / 2;
    // Near the top the HUD's title and buttons sit, so the bubble stays below them.
    const float top = area.YMax() - 3 * Theme::ButtonHeight;
    centreY = std::clamp(centreY, area.y + lowMargin + size.y / 2,
                         std::max(area.y + lowMargin + size.y / 2, top - size.y / 2));
    const float halfWidth = size.x / 2;
    const float centreX = std::clamp(box->Center().x, area.x + margin + halfWidth,
                                     std::max(area.x + margin + halfWidth, area.XMax() - margin - halfWidth));
    bubble->SetPivot({0.5f, 0.5f});
    bubble->SetAnchoredPosition({centreX, centreY});
}

}  // namespace Game
