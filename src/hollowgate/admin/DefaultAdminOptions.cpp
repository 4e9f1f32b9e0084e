/*
 * Builds the table of actions and values that the administrator's panel offers for the framework
 * itself. Each entry is a small lambda that forwards to the framework's static operations, the
 * stored preferences or the device services when the panel calls it, so getters read the current
 * state and the table holds no copies of it. Values cross as DebugValue: Flag wraps plain bool
 * accessors, and LocaleType supplies the names and numbers for the language. Describe builds the
 * table once and hands out the same one afterwards. Two entries, TestSuite and UseDevelServer, may
 * ask the frame loop to quit after storing a preference.
 */
#include "hollowgate/admin/DebugMembers.h"
#include "hollowgate/advertisement/Advertisement.h"
#include "hollowgate/advertisement/MediationAgent.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/core/HollowgateConstants.h"
#include "hollowgate/lang/Lang.h"
#include "hollowgate/server/Server.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/GamesServices.h"
#include "platform/device/Preferences.h"
#include "platform/device/SystemBridge.h"
#include "platform/scene/FrameLoop.h"

namespace Hollowgate {

namespace {

using Args = std::vector<DebugValue>;

// Each name is paired with the number of its Lang::Locale value, which the Language getter and
// setter cast to and from. The order of the list does not matter, as DebugType::Enum sorts by
// value.
DebugType LocaleType() {
    using L = Lang::Locale;
    const std::vector<std::pair<std::string, L>> names{
        {"EN", L::EN}, {"RU", L::RU}, {"DE", L::DE}, {"FR", L::FR}, {"PL", L::PL}, {"ZH", L::ZH}, {"ES", L::ES},
        {"LT", L::LT}, {"LV", L::LV}, {"IT", L::IT}, {"JA", L::JA}, {"VI", L::VI}, {"PT", L::PT}, {"KO", L::KO},
        {"TR", L::TR}, {"FA", L::FA}, {"AR", L::AR}, {"UA", L::UA}, {"ID", L::ID}, {"CZ", L::CZ}};
    std::vector<std::pair<std::string, std::int32_t>> members;
    members.reserve(names.size());
    for (const auto& [name, value] : names) members.emplace_back(name, static_cast<std::int32_t>(value));
    return DebugType::Enum("Locale", std::move(members));
}

// Without a set function the property's setter stays empty, and CanWrite then reports it as
// read-only. With one, the incoming value goes through DebugValueBool, so a value that is not a
// bool, including nothing, switches the flag off.
DebugProperty Flag(std::string name, std::function<bool()> get, std::function<void(bool)> set = {}) {
    DebugProperty property{std::move(name), DebugType::Bool(), [get] { return DebugValue{get()}; }, {}};
    if (set) property.setter = [set](const DebugValue& value) { set(DebugValueBool(value)); };
    return property;
}

// Turns a missing service into an exception, so callers can use the result without a null check.
// The reference lasts only until Advertisement::Create or ResetForTests replaces the instance, so
// fetch it for each use.
Advertisement& Ads() {
    auto* ads = Advertisement::Instance();
    if (ads == nullptr) throw std::runtime_error("the advertisement service is not running");
    return *ads;
}

// The ads service turns its test suite on when it starts, so switching it on from off needs a restart.
DebugValue TestSuite(const Args& args) {
    // The old setting has to be read before the write below, since the choice to quit depends on
    // the change. With 0 stored and true passed, 1 is written and the quit requested; with 1
    // stored and true passed, the running service opens its suite at once.
    const bool stored = platform::Preferences::GetInt(HGAdvertisement::MediationAgent::ADS_TESTSUITE, 0) == 1;
    // The parameter is optional: left empty, it arrives as nothing, and the action then only
    // reports the stored setting. An empty argument list makes at() throw.
    const auto* v = std::get_if<bool>(&args.at(0));
    if (v == nullptr) return DebugValue{stored};
    platform::Preferences::SetInt(HGAdvertisement::MediationAgent::ADS_TESTSUITE, *v ? 1 : 0);
    if (!stored && *v) platform::FrameLoop::RequestQuit();
    else
        Ads().TestSuite();
    return DebugValue{*v};
}

// Entries appear in the order they are added here. The first braces of each hold the custom name,
// tab kind and group; the second hold the member's own name, its types and its functions.
DebugClass Build() {
    DebugClass options{"DefaultAdminOptions", {}, {}};
    options.Method({"Copy Device Id", "", "deviceid"}, {"CopyDeviceId", {}, std::nullopt, [](const Args&) {
                                                            const auto id = Hollowgate::SupportID();
                                                            platform::DeviceServices::System().SetClipboardText(id);
                                                            platform::Log::Info("Copied DeviceId to buffer: '{}'", id);
                                                            // An empty value goes with the nullopt result type
                                                            // above: the action returns nothing to show.
                                                            return DebugValue{};
                                                        }});
    options.Method({"", "", ""}, {"ShowLeaderboard", {}, std::nullopt, [](const Args&) {
                                      platform::DeviceServices::Games().ShowLeaderboard();
                                      return DebugValue{};
                                  }});
    options.Method({"TestSuite", "Advertisement", ""},
                   {"TestSuite", {{"v", DebugType::Bool(true)}}, DebugType::Bool(), TestSuite});
    options.Method({"", "Advertisement", ""}, {"ShowInterstitial", {}, std::nullopt, [](const Args&) {
                                                   Advertisement::ShowInterstitialAd();
                                                   return DebugValue{};
                                               }});

    options.Property({"", "", ""}, {"Language", LocaleType(),
                                    [] { return DebugValue{static_cast<std::int32_t>(Lang::Instance().locale())}; },
                                    [](const DebugValue& value) {
                                        // Only a 32-bit integer, the form enumeration values
                                        // travel in, changes the language; anything else is
                                        // ignored, where a Flag setter would read it as false.
                                        if (const auto* locale = std::get_if<std::int32_t>(&value))
                                            Lang::SetLocale(static_cast<Lang::Locale>(*locale));
                                    }});
    options.Property({"", "", ""}, Flag(
                                       "SendStatistics", [] { return Hollowgate::SendStatistics(); },
                                       [](bool send) { Hollowgate::SetSendStatistics(send); }));
    // The empty last field leaves this value without a setter, and the group text is the same as
    // that of the Copy Device Id action.
    options.Property({"Device Id", "", "deviceid"},
                     {"DeviceId", DebugType::String(), [] { return DebugValue{Hollowgate::SupportID()}; }, {}});
    // The endpoint list is chosen at start-up, so a change takes effect on the next start.
    options.Property({"", "", ""}, Flag(
                                       "UseDevelServer",
                                       [] {
                                           const auto* key = HollowgateConstants::USE_DEVEL_SERVER;
                                           // A stored choice wins even when it is 0;
                                           // Server::UseDevelServer is asked only while the key
                                           // does not exist. Once the setter below has run, the
                                           // key exists and decides.
                                           if (platform::Preferences::HasKey(key))
                                               return platform::Preferences::GetInt(key) == 1;
                                           return Server::UseDevelServer();
                                       },
                                       [](bool use) {
                                           // The preference is written before the quit is
                                           // requested, so the next start finds it.
                                           platform::Preferences::SetInt(HollowgateConstants::USE_DEVEL_SERVER,
                                                                         use ? 1 : 0);
                                           platform::FrameLoop::RequestQuit();
                                       }));
    // Read-only, as no set function is passed. The answer already includes the advertising
    // switches, so it turns false when interstitials are switched off below.
    options.Property({"Is Interstitial Video Available", "Advertisement", ""},
                     Flag("IsInterstitialVideoAvailable", [] { return Advertisement::IsInterstitialReady(); }));
    options.Property({"Is Rewarded Video Available", "Advertisement", ""},
                     Flag("IsRewardedVideoAvailable", [] { return Advertisement::IsRewardedVideoAvailable(); }));
    // This switch and the ones after it work on static state and need no running advertising
    // service, unlike TestSuite, which goes through Ads.
    options.Property({"", "Advertisement", ""}, Flag(
                                                    "IsAdvertisementsEnabled", [] { return Advertisement::Enabled(); },
                                                    [](bool on) { Advertisement::SetEnabled(on); }));
    options.Property({"", "Advertisement", ""},
                     Flag(
                         "IsInterstitialsEnabled", [] { return Advertisement::EnabledInterstitials(); },
                         [](bool on) { Advertisement::SetEnabledInterstitials(on); }));
    options.Property({"", "Advertisement", ""},
                     Flag(
                         "IsRewardedEnabled", [] { return Advertisement::EnabledRewarded(); },
                         [](bool on) { Advertisement::SetEnabledRewarded(on); }));
    options.Property({"", "Advertisement", ""}, Flag(
                                                    "IsBannerEnabled", [] { return Advertisement::EnabledBanner(); },
                                                    [](bool on) { Advertisement::SetEnabledBanner(on); }));
    return options;
}

}  // namespace

const DebugClass& DefaultAdminOptions::Describe() {
    // A function-local static is built on the first call, and the language guarantees that
    // concurrent first calls build it once. The reference stays valid until the program's static
    // objects are destroyed.
    static const DebugClass options = Build();
    return options;
}

}  // namespace Hollowgate
