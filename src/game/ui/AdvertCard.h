#pragma once
// The advert as the desktop mediation service plays it: a card over the whole screen for two seconds,
// after which the advert counts as watched. Its close button ends it early, and then nothing is paid.
// The card stays over scene changes, so that every advert it starts is also finished.

#include "platform/scene/Component.h"

#include <functional>

namespace platform {
class DesktopAdMediation;
}

namespace Game {

class UIButton;
class UIText;

class AdvertCard : public platform::Component {
public:
    static constexpr const char* ObjectName = "AdvertCard";
    static constexpr float Duration = 2.0f;

    platform::Handle<UIText> m_CountdownLabel;
    platform::Handle<UIButton> m_CloseButton;

    // Makes the service show a card for every advert it displays.
    static void Install(platform::DesktopAdMediation& service);
    // Builds a card over everything; `finish` hears, once, whether the advert was watched to the end.
    static AdvertCard& Show(std::function<void(bool watched)> finish);

    // The player closes the card before the end: no reward.
    void CloseEarly();
    float Remaining() const { return _remaining; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Finish(bool watched);
    void ShowRemaining();

    std::function<void(bool)> _finish;
    float _remaining = Duration;
};

}  // namespace Game
