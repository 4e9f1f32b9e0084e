#pragma once
// The framework's settings, one read-only asset shipped with the application (the resource
// "HollowgateSettings"), completed on load from the build's "BuildInfo" and the optional
// "HollowgateSettingsPatch". Every framework part reads it; nothing writes it at run time.
#include "hollowgate/lang/Lang.h"

#include <optional>
#include <string>
#include <vector>

namespace Hollowgate {

enum class MmpEnvironment : int { Sandbox = 0, Production = 1 };

class HollowgateSettings {
public:
    // Read at run time.
    bool syncServerTime = false;
    int syncTimeInterval = 15;
    float saveRequestDelay = 0.5f;
    int networkConnectionCheckInterval = 5;
    bool useDeepLinkHandler = false;
    bool socialAuthenticate = false;
    std::string serverPath;
    bool enableDebug = false;
    std::vector<Lang::Locale> langs;
    std::string analyticsApiKey;
    int analyticsSessionTimeout = 10;
    std::string mmpAppTokenGoogle;
    MmpEnvironment mmpEnvironment = MmpEnvironment::Sandbox;
    std::string adsAndroidAppKey;
    bool enableRewardedAd = false;
    std::string rewardedAdUnitAndroid;
    std::string interstitialAdUnitAndroid;
    std::string bannerAdUnitAndroid;
    // Plays every advert with the simulated agent instead of the mediation service.
    bool advertisementSimulation = false;
    std::string appIdentifier;
    std::string buildVersion;
    std::string buildNumber;
    std::string platform;

    // Read only by the build tooling of other platforms and editions.
    int hollowgateAppId = 0;
    std::string attributionDevKey;
    std::string appleAppId;
    std::string mmpAppTokenApple;
    bool requestTrackingAuthorization = false;
    std::string adsIOSAppKey;
    std::string rewardedAdUnitIOS;
    bool enableInterstitial = false;
    std::string interstitialAdUnitIOS;
    bool enableBannerAd = false;
    std::string bannerAdUnitIOS;
    std::string translatorProjectName;
    int translatorPort = 8189;
    std::string nativeLocalePath = "Editor/NativeLocale/iOS";
    bool includeNSAdsIdentifies = true;
    bool setNSAdvertisingAttributionReportEndpoint = true;
    std::string iCloudName;
    std::string urlScheme;

    // The settings, loaded on first use; null when the application ships no settings asset.
    static HollowgateSettings* Instance();
    // The settings, or a clear error when there are none: the framework cannot run without them.
    static HollowgateSettings& Get();
    // Replaces the loaded settings (tests); none forgets them so the next read loads the asset again.
    static void Override(std::optional<HollowgateSettings> settings);

    // Reads a settings asset text and completes it with the optional build information and patch texts.
    static HollowgateSettings Parse(const std::string& assetJson, const std::optional<std::string>& buildInfo,
                                    const std::optional<std::string>& patch);

    const std::string& RewardedAdUnit() const { return rewardedAdUnitAndroid; }
    const std::string& InterstitialAdUnit() const { return interstitialAdUnitAndroid; }
    const std::string& BannerAdUnit() const { return bannerAdUnitAndroid; }
    const std::string& AdsAppKey() const { return adsAndroidAppKey; }
};

}  // namespace Hollowgate
