#pragma once
// The base of controls the player presses: whether it is interactable (its own flag and the canvas groups
// above it), its visual state (normal, pressed, disabled) and how a state shows on its target graphic:
// a colour tint, a sprite swap, or whatever a subclass draws in DoStateTransition.

#include "platform/input/PointerHandlers.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

struct ColorBlock {
    glm::vec4 normal{1.0f};
    glm::vec4 highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 selected{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

struct SpriteState {
    std::shared_ptr<const Sprite> pressed;
    std::shared_ptr<const Sprite> disabled;
};

class Selectable : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class SelectionState : std::uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition : std::uint8_t { None, ColorTint, SpriteSwap, Animation };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Its own flag, with every canvas group above allowing interaction.
    bool IsInteractable() const;

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& Sprites() const { return _sprites; }
    void SetSprites(SpriteState sprites) { _sprites = std::move(sprites); }
    Graphic* TargetGraphic() const { return _targetGraphic.TryGet(); }
    void SetTargetGraphic(Graphic* graphic);

    SelectionState CurrentState() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Shows a state; subclasses extend or replace it (a scale pop, an animator trigger).
    virtual void DoStateTransition(SelectionState state, bool instant);
    void RefreshState(bool instant);

private:
    bool _interactable = true;
    bool _pressed = false;
    bool _lastInteractable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    SpriteState _sprites;
    std::shared_ptr<const Sprite> _normalSprite;
    bool _normalSpriteTaken = false;
    Handle<Graphic> _targetGraphic;
    SelectionState _shown = SelectionState::Normal;
    bool _hasShown = false;
};

// A push button: raises Clicked when pressed and released over it while interactable. It sinks while
// held: everything drawn below it moves down by PressSink canvas units, without moving its hit area.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& Clicked() { return _clicked; }
    float PressSink() const { return _pressSink; }
    void SetPressSink(float units) { _pressSink = units; }

    void OnPointerClick(PointerEventData& data) override;
    // Clicks as the player would, if interactable.
    void Press();

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    Event<> _clicked;
    float _pressSink = 6.0f;
};

}  // namespace platform
