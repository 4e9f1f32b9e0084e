#pragma once
// The game's button. Beyond the toolkit's button it carries a numeric code with a payload that travels
// up the hierarchy to the nearest IButtonVariance (as a rule the dialog, whose mediator handles it),
// plays the press sound, and shows its state by tinting its picture and decorations or by a scale pop.
// Like every button it sinks while held.

#include "platform/ui/Selectable.h"

#include <any>
#include <string>
#include <vector>

namespace platform {
class Graphic;
class Transform;
}  // namespace platform

namespace Game {

class UIText;

// A graphic inside a button that takes the button's tint along with its picture: its own text when it
// has one, else its own graphic.
class UIButtonDecor : public platform::Component {
public:
    virtual void CrossFadeColor(glm::vec4 targetColor, float duration, bool ignoreTimeScale, bool useAlpha);

protected:
    void Awake() override;

private:
    platform::Handle<platform::Graphic> _target;
};

class UIButton : public platform::Button {
public:
    enum class ExtendedTransition : int { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3, Scale = 100 };

    UIText* Label() const { return m_Label.TryGet(); }
    void SetLabel(UIText* label);
    unsigned Variance() const { return m_Variance; }
    void SetVariance(unsigned variance) { m_Variance = variance; }
    ExtendedTransition GetExtendedTransition() const { return m_ExtendedTransition; }
    // Set before the button wakes, as a template would.
    void SetExtendedTransition(ExtendedTransition transition) { m_ExtendedTransition = transition; }

    std::string m_StringData;
    int m_IntData = 0;
    std::any Data;
    std::string overridePressEventSound;

    // Sends a code on behalf of a view, starting at the parent of `start`.
    static void EmitVariance(platform::Transform& start, unsigned variance, const std::any& data);
    void EmitVariance(unsigned variance, const std::any& data);

    // The payload a click sends: Data, else the text, else the number.
    std::any Payload() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    void OnClick();

    platform::Handle<UIText> m_Label;
    ExtendedTransition m_ExtendedTransition = ExtendedTransition::ColorTint;
    unsigned m_Variance = 0;
    glm::vec3 originalScale{1.0f};
    std::vector<platform::Handle<UIButtonDecor>> cachedDecors;
    std::uint64_t _clickId = 0;
    bool _spriteSwapWarned = false;
};

// Lets another graphic act as a button's hit area.
class ClickToButtonInvoke : public platform::Component, public platform::IPointerClickHandler {
public:
    platform::Handle<platform::Button> m_TargetButton;
    void OnPointerClick(platform::PointerEventData& data) override;
};

}  // namespace Game
