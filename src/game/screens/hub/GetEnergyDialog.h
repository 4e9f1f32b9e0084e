#pragma once
// The energy dialog: the meter with the time to the next point and a bar of the time to a full meter,
// and two ways to energy at once: a full refill for crystals, and a few points for a rewarded advert,
// limited by the energy's advert limiter. A refill may take the meter past its top.

#include "game/ui/BaseDialog.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class InputField;
}  // namespace platform

namespace Game {

class AddressableImage;
class AdsButton;
class EntityAdsViewsHelper;
class UIButton;
class UIText;
class UITimeTicker;
class UserEnergyController;
class UserEnv;
class UserResourcesController;
class VOCost;

struct GetEnergyDialogData {
    std::shared_ptr<const VOCost> BuyPrice;
};

struct GetEnergyDialogArgs {
    platform::Handle<platform::RectTransform> Target;
    float VerticalOffsetFactor = 0;
    GetEnergyDialogArgs(platform::Handle<platform::RectTransform> target, float verticalOffsetFactor)
        : Target(std::move(target)), VerticalOffsetFactor(verticalOffsetFactor) {}
};

class GetEnergyDialog : public BaseDialog {
public:
    platform::Handle<platform::RectTransform> m_Content;
    platform::Handle<UIText> m_TimeText;
    platform::Handle<UIText> m_CountLabel;
    platform::Handle<platform::RectTransform> m_Progressbar;
    platform::Handle<platform::RectTransform> m_ProgressbarFiller;
    platform::Handle<UIButton> m_BuyButton;
    platform::Handle<UIText> m_BuyButtonPriceText;
    platform::Handle<AddressableImage> m_BuyButtonPriceIcon;
    platform::Handle<UIText> m_BuyRewardLabel;
    platform::Handle<AdsButton> m_ShowAdsButton;
    platform::Handle<UIText> m_ShowAdsButtonCooldownTimer;
    platform::Handle<UIText> m_ShowAdsRewardLabel;
    platform::Handle<platform::InputField> m_CheatInputField;
    platform::Handle<UIButton> m_CheatIncButton;
    platform::Handle<UIButton> m_CheatDecButton;
    std::string m_OpenEnergyDialogEvent;
    std::string m_BuyEnergyEvent;
    std::string m_AdEnergyEvent;

    const GetEnergyDialogData& Data() const { return _data; }
    UIButton* BuyButton() const { return m_BuyButton.TryGet(); }
    UIButton* ShowAdsButton() const;
    float ProgressbarW() const { return m_ProgressbarW; }

    static Game::UserEnv& UserEnv();
    static UserEnergyController& UserEnergy();
    static UserResourcesController& UserResources();
    static EntityAdsViewsHelper& EnergyAdsViewsHelper();

    static GetEnergyDialog& Build(platform::GameObject& parent);
    void Assign(const GetEnergyDialogData& data);
    // The per-second refresh: meter, bar, next point, and what can be bought now.
    void OnSecondPassed();
    // Administrators only: crystals change by the typed amount, up for +1 and down for -1.
    void OnCheatButtonClicked(int sign);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Wake();

    GetEnergyDialogData _data;
    float m_ProgressbarW = 0;
    platform::Subscription _ticker;
    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _cheatListeners;
};

class GetEnergyMediator : public DialogMediator<GetEnergyDialog>,
                          public std::enable_shared_from_this<GetEnergyMediator> {
public:
    std::optional<GetEnergyDialogArgs> args;

    explicit GetEnergyMediator(std::optional<GetEnergyDialogArgs> arguments = std::nullopt)
        : args(std::move(arguments)) {}

    static GetEnergyDialogData GetDialogData();
    static void AddEnergy(int amount, const std::string& buttonText);

    void OnInit(GetEnergyDialog& dialog) override;
    void OnShow() override;
    void OnRemove() override;

    void Assign();
    void OnBuyButtonClicked();
    void OnShowAdsButtonClicked();

private:
    std::uint64_t _buyListener = 0;
    std::uint64_t _adsListener = 0;
    platform::Handle<UIButton> _buy;
    platform::Handle<UIButton> _ads;
};

}  // namespace Game
