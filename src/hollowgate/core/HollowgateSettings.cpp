/*
 * Loads the framework settings on first use and keeps them for the life of the process. Instance()
 * fetches three text resources and passes them to Parse(), which applies them in order: the
 * settings asset, the build information, then the patch, whose values win. Get() wraps Instance()
 * for callers that cannot go on without settings. Override() swaps the held object, and with it
 * what both return.
 */
#include "hollowgate/core/HollowgateSettings.h"

#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Hollowgate {
namespace {

// Empty means not loaded yet. Being a function-local static, it is built on the first call, so it
// is ready even for code that runs during static initialisation.
std::optional<HollowgateSettings>& Held() {
    static std::optional<HollowgateSettings> settings;
    return settings;
}
bool& InitWasCalled() {
    static bool called = false;
    return called;
}

// A missing or null member leaves the field at its default: without "syncTimeInterval" the value
// stays 15. A member of an incompatible type makes get() throw, which ends the whole parse.
template <typename T>
void Read(const nlohmann::json& json, const char* name, T& field) {
    if (auto it = json.find(name); it != json.end() && !it->is_null()) field = it->get<T>();
}

// Lets a patch give a key as a bare number: 12 becomes "12". Null, arrays and objects are refused.
std::string PatchText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return value.dump();
    throw std::runtime_error("HollowgateSettingsPatch: a value that is not text");
}

}  // namespace

HollowgateSettings HollowgateSettings::Parse(const std::string& assetJson, const std::optional<std::string>& buildInfo,
                                             const std::optional<std::string>& patch) {
    const auto json = nlohmann::json::parse(assetJson);
    HollowgateSettings s;
    Read(json, "syncServerTime", s.syncServerTime);
    Read(json, "syncTimeInterval", s.syncTimeInterval);
    Read(json, "saveRequestDelay", s.saveRequestDelay);
    Read(json, "networkConnectionCheckInterval", s.networkConnectionCheckInterval);
    Read(json, "useDeepLinkHandler", s.useDeepLinkHandler);
    Read(json, "socialAuthenticate", s.socialAuthenticate);
    Read(json, "serverPath", s.serverPath);
    Read(json, "enableDebug", s.enableDebug);
    // Unlike an unknown patch field, an unknown language code stops loading. Lang compares its
    // chosen locale with this list.
    if (auto it = json.find("langs"); it != json.end()) {
        for (const auto& code : *it) {
            auto locale = Lang::LocaleFromCode(code.get<std::string>());
            if (!locale)
                throw std::runtime_error("HollowgateSettings: unknown locale '" + code.get<std::string>() + "'");
            s.langs.push_back(*locale);
        }
    }
    Read(json, "analyticsApiKey", s.analyticsApiKey);
    Read(json, "analyticsSessionTimeout", s.analyticsSessionTimeout);
    Read(json, "mmpAppTokenGoogle", s.mmpAppTokenGoogle);
    // Read through an int because the asset stores the number: 1 gives Production, and an absent
    // member leaves 0, Sandbox.
    int environment = 0;
    Read(json, "mmpEnvironment", environment);
    s.mmpEnvironment = static_cast<MmpEnvironment>(environment);
    Read(json, "adsAndroidAppKey", s.adsAndroidAppKey);
    Read(json, "enableRewardedAd", s.enableRewardedAd);
    Read(json, "rewardedAdUnitAndroid", s.rewardedAdUnitAndroid);
    Read(json, "interstitialAdUnitAndroid", s.interstitialAdUnitAndroid);
    Read(json, "bannerAdUnitAndroid", s.bannerAdUnitAndroid);
    Read(json, "advertisementSimulation", s.advertisementSimulation);
    Read(json, "hollowgateAppId", s.hollowgateAppId);
    Read(json, "attributionDevKey", s.attributionDevKey);
    Read(json, "adsIOSAppKey", s.adsIOSAppKey);
    Read(json, "urlScheme", s.urlScheme);

    // Build information may be absent, leaving its four fields empty, but once present it must
    // hold all four members as strings, because at() and get() throw otherwise.
    if (buildInfo) {
        const auto info = nlohmann::json::parse(*buildInfo);
        s.appIdentifier = info.at("ApplicationIdentifier").get<std::string>();
        s.buildVersion = info.at("Version").get<std::string>();
        s.buildNumber = info.at("BuildNumber").get<std::string>();
        s.platform = info.at("Platform").get<std::string>();
    }
    // Runs last so that it replaces values read from the asset. Only these four names are
    // accepted; others are logged and skipped.
    if (patch) {
        const auto members = nlohmann::json::parse(*patch);
        for (const auto& [name, value] : members.items()) {
            if (name == "AttributionDevKey") s.attributionDevKey = PatchText(value);
            else if (name == "AnalyticsApiKey")
                s.analyticsApiKey = PatchText(value);
            else if (name == "AdsAndroidAppKey")
                s.adsAndroidAppKey = PatchText(value);
            else if (name == "AdsIOSAppKey")
                s.adsIOSAppKey = PatchText(value);
            else
                platform::Log::Warning("HollowgateSettingsPatch unknown field '{}'", name);
        }
    }
    return s;
}

HollowgateSettings* HollowgateSettings::Instance() {
    auto& held = Held();
    if (!held) {
        auto asset = platform::ApplicationResources::LoadText("HollowgateSettings");
        // Nothing is remembered about a missing asset, so each later call looks for it again.
        if (!asset) return nullptr;
        held = Parse(*asset, platform::ApplicationResources::LoadText("BuildInfo"),
                     platform::ApplicationResources::LoadText("HollowgateSettingsPatch"));
    }
    // Kept apart from loading so that settings put in by Override() are announced too, once, on
    // their first read.
    if (!InitWasCalled()) {
        if (held->enableDebug)
            platform::Log::Info("==========[ Hollowgate Settings loaded for {} platform ]==========", "Linux");
        InitWasCalled() = true;
    }
    return &*held;
}

HollowgateSettings& HollowgateSettings::Get() {
    auto* settings = Instance();
    if (settings == nullptr)
        throw std::runtime_error("The framework settings (Resources/HollowgateSettings) are missing");
    return *settings;
}

// Passing no value destroys the held settings, so pointers and references obtained earlier from
// Instance() or Get() must not be used afterwards.
void HollowgateSettings::Override(std::optional<HollowgateSettings> settings) {
    Held() = std::move(settings);
    InitWasCalled() = false;
}

}  // namespace Hollowgate
