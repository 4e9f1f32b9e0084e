#pragma once
// The administrator's time-forward input: a number of seconds, or parts like "2d 3h 30m 15s", moves the
// player's clock on; "end" (or "evend") jumps to the end of what the hosting screen counts down, plus
// an optional number of seconds.

#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {
class InputField;
}

namespace Game {

class UIButton;

class ForwardTimePanel : public platform::Component {
public:
    platform::Handle<platform::InputField> m_InputField;
    platform::Handle<UIButton> m_Button;
    static const std::map<char, std::int32_t> SecondsDict;

    platform::InputField* InputField() const { return m_InputField.TryGet(); }
    static ForwardTimePanel& Build(const std::string& name, platform::GameObject& parent);
    void Init(std::function<std::optional<std::int32_t>()> getRemainingTime,
              std::function<void(std::int32_t)> overrideForwardTime);
    // Throws when the player is no administrator or the text does not parse.
    void OnClick();
    // The seconds a text of parts stands for; throws when it does not parse.
    static std::int32_t ParseSeconds(const std::string& text);

protected:
    void Awake() override;

private:
    std::function<std::optional<std::int32_t>()> _getRemainingTime;
    std::function<void(std::int32_t)> _overrideForwardTime;
};

}  // namespace Game
