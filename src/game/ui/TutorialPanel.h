#pragma once
// The tutorial's overlay, drawn over every dialog: a dim that swallows touches except through one
// opening, a tapping hand that stays on a button or on a point of the world, a hand that shows a drag,
// and a bubble that says what to do. The tutorial service decides what is shown; the panel keeps the
// hands on their targets every frame and decides which touches pass.

#include "platform/input/PointerHitFilter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIBehaviour.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Tween;
}

namespace Game {

class UIText;
class UnitAnimator;

// The dim of the overlay, cut open where the player is meant to touch and look.
class TutorialBlocker : public platform::Graphic {
public:
    // Openings in the blocker's own space; the dim is drawn everywhere else.
    void SetHoles(std::vector<platform::UIRect> holes);
    const std::vector<platform::UIRect>& Holes() const { return _holes; }

protected:
    void PopulateMesh(platform::MeshBuilder& mesh) override;

private:
    std::vector<platform::UIRect> _holes;
};

class TutorialPanel : public platform::UIBehaviour, public platform::IPointerHitFilter {
public:
    platform::Handle<TutorialBlocker> tutorialBlocker;
    platform::Handle<platform::RectTransform> tutorialTap;
    platform::Handle<platform::RectTransform> tutorialHold;
    platform::Handle<UnitAnimator> tutorialHoldAnimator;
    platform::Handle<platform::RectTransform> tutorialHoldRect;
    platform::Handle<platform::RectTransform> tutorialBubble;
    platform::Handle<UIText> tutorialBubbleText;
    // Where touches pass through the blocker; none lets nothing through.
    platform::Handle<platform::RectTransform> RaycastTarget;

    // Builds the overlay over everything else of the canvas root, hidden.
    static TutorialPanel& Build(platform::GameObject& canvasRoot);

    // The settings button stays usable through the blocker while an opening is set.
    void Init(platform::RectTransform* settingsTransform);
    // Shows the tapping hand on a widget, or on a point of the world (the hold rectangle follows it).
    void SetTapTarget(platform::RectTransform& target, glm::vec3 offset);
    void SetTapTarget(glm::vec3 worldPosition, glm::vec3 offset);
    void ClearTapTarget();
    // The end of a drag hint, in the panel's space: left open in the dim and kept clear of the bubble.
    void SetDragEnd(std::optional<glm::vec2> point) { _dragEnd = point; }
    const std::optional<glm::vec2>& DragEnd() const { return _dragEnd; }
    // The bubble's text by key; an empty key hides the bubble.
    void ShowText(const std::string& key);

    bool HasTapTarget() const { return _tutorialTapTarget.IsAlive() || _hasWorldTapTarget; }
    bool AcceptsPointerHit(glm::vec2 screenPoint, const platform::Camera* camera) const override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void PlaceTapHand();
    void PlaceBubble();
    void CutHoles();
    static bool Inside(const platform::RectTransform& rect, glm::vec2 screenPoint);

    platform::Handle<platform::RectTransform> _settingsTarget;
    platform::Handle<platform::RectTransform> _tutorialTapRect;
    platform::Handle<platform::RectTransform> _tutorialTapRoot;
    platform::Handle<platform::RectTransform> _tutorialTapTarget;
    glm::vec3 _tutorialTapTargetPosition{0.0f};
    glm::vec3 _tutorialTapOffset{0.0f};
    bool _hasWorldTapTarget = false;
    bool _hadUiTapTarget = false;
    std::optional<glm::vec2> _dragEnd;
    // How far into its tapping movement the hand is, 0 to 1, and the endless tween that moves it.
    float _press = 0.0f;
    bool _flipped = false;
    std::shared_ptr<platform::Tween> _pressTween;
};

}  // namespace Game
