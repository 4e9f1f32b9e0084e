#pragma once
// Asks the player for one to five stars. A high rating sends the player to the game's store page, a
// lower one is thanked for; the answer, or a postponement, is stored so that the question is not
// repeated for ever.

#include "game/ui/BaseDialog.h"
#include "platform/core/Event.h"
#include "platform/ui/UIBehaviour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

class AddressableImage;
class UIButton;

class RateAppStar : public platform::UIBehaviour {
public:
    platform::Handle<UIButton> button;
    platform::Handle<AddressableImage> starInactive;
    platform::Handle<AddressableImage> starActive;
    platform::Handle<platform::GameObject> starGlow;
    platform::Event<int> OnClick;

    int Index() const { return _index; }
    static RateAppStar& Build(const std::string& name, platform::GameObject& parent);
    void Assign(int index);
    void Change(bool lit);

protected:
    void OnDestroy() override;

private:
    int _index = 0;
    std::uint64_t _clickId = 0;
};

class RateAppDialog : public BaseDialog {
public:
    std::vector<platform::Handle<RateAppStar>> stars;
    platform::Handle<UIButton> laterButton;
    platform::Handle<UIButton> rateButton;
    platform::Handle<UIButton> thanksButton;

    int CurrentIndex() const { return _currentIndex; }
    bool IsThanks() const { return _thanks; }

    // The store page addresses are deployment settings; this build runs on no iPhone, so the Android
    // page is the one opened.
    static std::string& IosStorePage();
    static std::string& AndroidStorePage();

    static RateAppDialog& Build(platform::GameObject& parent);
    void Assign(bool updateRateApp);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnStarClicked(int index);
    void OnLaterClicked();
    void OnRateClicked();

    int _currentIndex = 0;
    bool _updateRateApp = false;
    bool _thanks = false;
    bool _started = false;
    std::vector<platform::Subscription> _subscriptions;
    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _listeners;
};

}  // namespace Game
