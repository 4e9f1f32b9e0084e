/*
 * Signs the player in through the device's games service and holds the account id in one state
 * shared by the static methods. A new id goes through SetSocialId: with a current filesystem the
 * storage takes the change over, otherwise _SetSocialId sends it to the backend and stores it when
 * the answer comes. Sign-ins asked for before Activate wait in a list that Activate empties.
 */
#include "hollowgate/social/SocialManager.h"

#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/server/Server.h"
#include "hollowgate/storage/Storage.h"
#include "platform/device/DeviceServices.h"

#include <fmt/format.h>

#include <memory>

namespace Hollowgate::HGSocial {
namespace {

struct State {
    bool activated = false;
    std::vector<SocialManager::AuthCallback> onActivated;
    bool authenticated = false;
    std::optional<std::string> socialId;
    platform::Event<> socialChanged;
};

// The state sits behind a pointer so that ResetForTests can replace it whole; a reference taken
// from S() before a reset must not be used after it.
std::unique_ptr<State>& Held() {
    static auto state = std::make_unique<State>();
    return state;
}
State& S() { return *Held(); }

}  // namespace

void SocialManager::ResetForTests() { Held() = std::make_unique<State>(); }

void SocialManager::Activate() {
    auto& s = S();
    if (s.activated) return;
    platform::DeviceServices::Games().Activate();
    s.activated = true;
    // The list is moved out before it is walked and the flag is already set, so a callback that
    // calls Authenticate signs in directly and does not alter the list.
    auto waiting = std::exchange(s.onActivated, {});
    for (auto& callback : waiting) SignIn(std::move(callback));
}

void SocialManager::Authenticate(AuthCallback callback, bool) {
    if (!S().activated) {
        S().onActivated.push_back(std::move(callback));
        return;
    }
    SignIn(std::move(callback));
}

void SocialManager::SignIn(AuthCallback callback) {
    auto& games = platform::DeviceServices::Games();
    games.Authenticate([callback](bool success, const std::string& message) {
        Hollowgate::Log(fmt::format("OnAuth: {0}", success));
        const auto user = platform::DeviceServices::Games().LocalUser();
        if (success && user.authenticated) SetSocialId(user.id);
        // A failed sign-in updates this flag but leaves the stored id alone.
        S().authenticated = success;
        if (callback) callback(success, message);
    });
}

void SocialManager::ValidateSocial() {
    auto& s = S();
    Hollowgate::Log("validate social");
    const auto user = platform::DeviceServices::Games().LocalUser();
    // Compares the device's sign-in state with the remembered one. A sign-out clears the id,
    // signed out on both sides ends here, and otherwise the ids are compared, so a stored "A" with
    // the device now on "B" leads to SetSocialId("B").
    if (user.authenticated != s.authenticated) {
        s.authenticated = user.authenticated;
        if (!user.authenticated) {
            SetSocialId(std::nullopt);
            return;
        }
    } else if (!user.authenticated) {
        return;
    }
    if (!s.socialId || *s.socialId != user.id) SetSocialId(user.id);
}

void SocialManager::SetSocialId(const std::optional<std::string>& socialId) {
    Hollowgate::Log(
        fmt::format("SetSocialID: {0}, storage: {1}", socialId.value_or(""), HGStorage::Storage::IsInitialized()));
    if (HGStorage::Storage::CurrentFS() != nullptr) {
        HGStorage::Storage::ChangeSocialId(socialId);
        return;
    }
    _SetSocialId(socialId, nullptr, nullptr);
}

void SocialManager::_SetSocialId(const std::optional<std::string>& socialId, ServerErrorCallback onError,
                                 ChangedCallback onChanged) {
    auto& s = S();
    Hollowgate::Log("_SetSocialId: " + socialId.value_or(""));
    // An unchanged id, including none to none, is answered as not changed without an event or a
    // request.
    if (socialId == s.socialId) {
        if (onChanged) onChanged(false, std::nullopt);
        return;
    }
    Hollowgate::SendEvent(HollowgateEvents::Event::HG_SET_SOCIAL_ID,
                          {{"social_id", socialId.value_or("null")}, {"social_platform", SocialPlatform()}});
    bool sent = false;
    if (auto* server = Server::Instance()) {
        sent = server->SetSocialId(
            socialId,
            [socialId, onChanged](bool changed, const std::optional<GameSave>& save) {
                // The id is stored first, so both the caller's callback and the listeners raised
                // after it see the new value.
                S().socialId = socialId;
                if (onChanged) onChanged(changed, save);
                S().socialChanged.Raise();
            },
            std::move(onError));
    }
    // When no request went out no answer will store the id, so it is taken over here at once.
    if (!sent) s.socialId = socialId;
}

const std::optional<std::string>& SocialManager::SocialId() { return S().socialId; }

// On the "Google" platform the id "123" becomes "g_123", the form in which save metadata holds it.
std::optional<std::string> SocialManager::SocialIdWithPrefix() {
    if (!S().socialId) return std::nullopt;
    return SoclialPlatformPrefix() + *S().socialId;
}

std::string SocialManager::SocialPlatform() {
    const auto store = Hollowgate::Platform();
    if (store == "Google") return "Google";
    if (store == "RuStore") return "VK";
    if (store == "Apple") return "Apple";
    if (store == "FacebookInstant") return "Facebook";
    if (store == "YandexGames") return "YandexGames";
    if (store == "VKDirect") return "VK";
    return "Unknown";
}

// RuStore and VKDirect share one prefix, so the same id gives the same prefixed text on both.
// FSMeta also uses these prefixes to migrate old saves, so changing one stops existing files from
// matching.
std::string SocialManager::SoclialPlatformPrefix() {
    const auto store = Hollowgate::Platform();
    if (store == "Google") return "g_";
    if (store == "RuStore") return "vk_";
    if (store == "Apple") return "a_";
    if (store == "FacebookInstant") return "fb_";
    if (store == "YandexGames") return "yg_";
    if (store == "VKDirect") return "vk_";
    return "unk_";
}

bool SocialManager::Authenticated() { return S().authenticated; }
bool SocialManager::Activated() { return S().activated; }
platform::Event<>& SocialManager::SocialChanged() { return S().socialChanged; }

}  // namespace Hollowgate::HGSocial
