#pragma once
// The link to the platform's games-services sign-in: activates it, signs the player in when asked, keeps
// the signed-in account's id as the player's social id and links that id to the player's backend save.
#include "hollowgate/server/ServerError.h"
#include "hollowgate/server/ServerRecords.h"
#include "platform/core/Event.h"

#include <functional>
#include <optional>
#include <string>

namespace Hollowgate::HGSocial {

class SocialManager {
public:
    using AuthCallback = std::function<void(bool, const std::string&)>;
    using ChangedCallback = std::function<void(bool, const std::optional<GameSave>&)>;

    static void Activate();
    static void Authenticate(AuthCallback callback, bool force);
    static void ValidateSocial();
    static void SetSocialId(const std::optional<std::string>& socialId);
    static void _SetSocialId(const std::optional<std::string>& socialId, ServerErrorCallback onError,
                             ChangedCallback onChanged);
    static const std::optional<std::string>& SocialId();
    static std::optional<std::string> SocialIdWithPrefix();
    static std::string SocialPlatform();
    static std::string SoclialPlatformPrefix();
    static bool Authenticated();
    static bool Activated();
    static platform::Event<>& SocialChanged();

    static void ResetForTests();

private:
    static void SignIn(AuthCallback callback);
};

}  // namespace Hollowgate::HGSocial
