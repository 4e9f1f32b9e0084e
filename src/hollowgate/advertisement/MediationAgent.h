#pragma once
// The advertising agent over the platform's ads mediation service: it initialises the service with the
// app key and the player's profile id, keeps one rewarded, one interstitial and one banner object, turns
// the service's callbacks into agent events, reloads the rewarded advert after every close and hands
// every impression's revenue to the framework.
#include "hollowgate/advertisement/IAgent.h"
#include "platform/device/AdMediationService.h"

#include <memory>

namespace Hollowgate::HGAdvertisement {

class MediationAgent final : public IAgent {
public:
    static constexpr const char* ADS_TESTSUITE = "ADS_TESTSUITE";
    MediationAgent();
    void Init(const HollowgateSettings& settings, const std::string& userId) override;
    std::string GetAdvertiserId() override { return "the mediation service offers no advertiser id"; }
    void OnApplicationPause(bool) override {}
    void ShowInterstitial() override;
    bool IsInterstitialReady() override;
    void LoadInterstitial() override;
    bool IsRewardedVideoAvailable() override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;
    void ShowRewardedVideo(const std::string& placement) override;
    void LoadBanner(BannerSize size, BannerPosition position, const std::string& placement) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void TestSuite() override;
    static AdvertisementError ConvertError(const platform::AdError& error) { return {error.code, error.message}; }

private:
    void InitRewardedVideo();
    void InitInterstitial();
    std::unique_ptr<platform::FullScreenAd> _rewardedAd;
    std::unique_ptr<platform::FullScreenAd> _interstitialAd;
    std::unique_ptr<platform::BannerAd> _bannerAd;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    platform::Subscription _poll;
};

// An agent that needs no mediation service: every advert is ready at once and plays as a fixed, always
// successful sequence of events over a few frames.
class Simulation final : public IAgent {
public:
    void Init(const HollowgateSettings&, const std::string&) override {}
    std::string GetAdvertiserId() override { return "fake_advertisement_id"; }
    void OnApplicationPause(bool) override {}
    void ShowInterstitial() override;
    bool IsInterstitialReady() override { return true; }
    void LoadInterstitial() override;
    bool IsRewardedVideoAvailable() override { return true; }
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;
    void ShowRewardedVideo(const std::string&) override { ShowRewardedVideo(); }
    void LoadBanner(BannerSize, BannerPosition, const std::string&) override;
    void DisplayBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void TestSuite() override {}
    platform::Event<> OnInterstitialReadyEvent;
    platform::Event<> OnInterstitialOpenedEvent;

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Hollowgate::HGAdvertisement
