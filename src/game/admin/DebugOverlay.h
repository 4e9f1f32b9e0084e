#pragma once
// The administrator's performance overlay: a smoothed frame rate with the frame's CPU and GPU times,
// the graphics API and screen size, and the memory in use, rebuilt twice a second.

#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace Game {

class UIText;

class DebugOverlay : public platform::Component {
public:
    platform::Handle<UIText> m_Label;

    static constexpr float _fpsSmoothing = 0.1f;
    static constexpr float _updateInterval = 0.5f;
    // Frame times below this count as this, so that a zero never turns the average into infinity or NaN.
    static constexpr float MinFrameTime = 1e-6f;

    // Builds the overlay's label on the dialog canvas; it starts hidden.
    static DebugOverlay& Build(platform::GameObject& canvas);

    float SmoothedFps() const { return _fpsSmoothed; }
    std::string BuildLabel() const;
    // One frame of the given unscaled length.
    void Tick(float unscaledDeltaTime);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    float _fpsSmoothed = 0.0f;
    std::optional<double> _totalUsedMem;
    std::optional<double> _gfxUsedMem;
    float _timer = 0.0f;
};

}  // namespace Game
