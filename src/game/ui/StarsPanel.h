#pragma once
// The star row of a unit: one or two stars of the unit's tier, bigger and with a decoration behind them
// once the tier is legendary.

#include "platform/ui/UIBehaviour.h"

#include <vector>

namespace Game {

class AddressableImage;

class StarsPanel : public platform::UIBehaviour {
public:
    platform::Handle<platform::GameObject> starsContainer;
    std::vector<platform::Handle<AddressableImage>> stars;
    platform::Handle<platform::GameObject> legendStarsDecor;
    float defaultStarScale = 1.0f;
    float legendStarScale = 1.125f;

    static StarsPanel& Build(platform::GameObject& parent, float starSize = 60);
    void RefreshStars(int starsCount);
};

}  // namespace Game
