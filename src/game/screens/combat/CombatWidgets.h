#pragma once
// The rewarded-advert button of the run's dialogs: the video mark beside a label on the advert colour.

#include <string>

namespace platform {
class GameObject;
}

namespace Game {

class AdsButton;

namespace CombatWidgets {

AdsButton& BuildAdsButton(const std::string& name, platform::GameObject& parent, const std::string& key,
                          float width = 0);

}  // namespace CombatWidgets

}  // namespace Game
