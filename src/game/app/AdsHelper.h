#pragma once
// The one way a screen grants something for a rewarded advert: it checks that an advert is ready, pauses
// the music while it plays and runs the screen's reward only when the advert service says it was earned.
// AdsButton is the button those screens show for it.

#include "platform/ui/UIBehaviour.h"

#include <functional>
#include <string>

namespace Game {

class UIButton;
class UIText;

class AdsHelper {
public:
    static inline bool CheckAdsForReady = true;
    static inline std::string DefaultRewardedVideoPlacement = "Home_Screen";

    // onEnded, when given, runs once the advert is over, whether it paid or not, and at once when none
    // can be shown.
    static void ShowRewardedVideo(std::function<void()> onReward, const std::string& placement,
                                  std::function<void()> onEnded = {});
};

class AdsButton : public platform::UIBehaviour {
public:
    platform::Handle<UIButton> m_Button;
    platform::Handle<platform::RectTransform> m_WatchAdsPanel;
    platform::Handle<platform::RectTransform> m_FreeAdsPanel;
    platform::Handle<UIText> m_FreeAdsLabel;

    UIButton* Button() const { return m_Button.TryGet(); }
    std::uint64_t AddOnClickListener(std::function<void()> listener);
    void RemoveOnClickListener(std::uint64_t listener);
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace Game
