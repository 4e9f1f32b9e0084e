/*
 * Requests and their outcomes are kept apart here. Methods such as LoadInterstitial or
 * ShowRewardedVideo return nothing, and an implementation reports what happened by raising the
 * event members, which live in the base so that a subscriber needs no more than an IAgent
 * reference. Readiness questions are answered directly by a bool. Failures travel as
 * AdvertisementError and an earned reward as RewardedVideoReward.
 */
#pragma once
// The contract of an advertising agent, the thing the advertising facade talks to: initialisation,
// rewarded adverts, interstitials and banners, each with their events.
#include "platform/core/Event.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>

namespace Hollowgate {
class HollowgateSettings;
}

namespace Hollowgate::HGAdvertisement {

struct AdvertisementError {
    std::int32_t Code = 0;
    std::string Description;
    // Code 3 with the description "no fill" gives the text 3: 'no fill'.
    std::string ToString() const { return fmt::format("{0}: '{1}'", Code, Description); }
};

struct RewardedVideoReward {
    std::string Name;
    std::int32_t Amount = 0;
    std::string Placement;
    // Blank name and placement with amount 0; Simulation hands this to its reward handlers.
    static RewardedVideoReward Empty() { return {}; }
};

// MediationAgent::LoadBanner maps these four values one by one and throws std::out_of_range for
// another number, so a new size needs a case there too.
enum class BannerSize : int { Banner = 0, Large = 1, Rectangle = 2, Smart = 3 };
// Numbering starts at 1, so a zeroed value is neither TOP nor BOTTOM; MediationAgent::LoadBanner
// centres the banner in that case.
enum class BannerPosition : int { TOP = 1, BOTTOM = 2 };

class IAgent {
public:
    virtual ~IAgent() = default;
    virtual void Init(const HollowgateSettings& settings, const std::string& userId) = 0;
    platform::Event<> InitializationSuccess;
    platform::Event<> InitializationFailed;
    virtual std::string GetAdvertiserId() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void LoadInterstitial() = 0;
    platform::Event<> OnInterstitialLoadedEvent;
    platform::Event<const AdvertisementError&> OnInterstitialLoadFailedEvent;
    platform::Event<> OnInterstitialShowSucceededEvent;
    platform::Event<const AdvertisementError&> OnInterstitialShowFailedEvent;
    platform::Event<> OnInterstitialClosedEvent;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    platform::Event<> OnRewardedVideoLoaded;
    platform::Event<const AdvertisementError&> OnRewardedVideoLoadFailed;
    platform::Event<> OnRewardedVideoOpenedEvent;
    platform::Event<const RewardedVideoReward&> OnRewardedVideoRewarded;
    platform::Event<const AdvertisementError&> OnRewardedVideoShowFailed;
    platform::Event<> OnRewardedVideoClosed;
    virtual void LoadBanner(BannerSize size, BannerPosition position, const std::string& placement) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    platform::Event<> OnBannerLoadedEvent;
    platform::Event<const AdvertisementError&> OnBannerLoadFailedEvent;
    platform::Event<> OnBannerScreenDismissedEvent;
    platform::Event<> OnBannerScreenPresentedEvent;
    virtual void TestSuite() = 0;
};

}  // namespace Hollowgate::HGAdvertisement
