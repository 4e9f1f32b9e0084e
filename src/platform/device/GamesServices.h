#pragma once
// The platform's games-services sign-in: activation, the local user and its authenticate call, and the
// leaderboard view. The desktop has no such service: its local user is never signed in and
// authenticating answers failure at once, with a message, so start-up goes on offline.

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct GamesServicesUser {
    bool authenticated = false;
    std::string id;
    std::string name;
};

class GamesServices {
public:
    using AuthenticateAnswer = std::function<void(bool success, const std::string& message)>;

    virtual ~GamesServices() = default;
    virtual void Activate() = 0;
    virtual GamesServicesUser LocalUser() const = 0;
    virtual void Authenticate(AuthenticateAnswer answer) = 0;
    virtual void ShowLeaderboard() = 0;
};

class DesktopGamesServices final : public GamesServices {
public:
    static constexpr const char* UnavailableMessage = "games services are not available on this device";

    void Activate() override { _activated = true; }
    GamesServicesUser LocalUser() const override { return _user; }
    void Authenticate(AuthenticateAnswer answer) override;
    void ShowLeaderboard() override;

    // For tests: a user who signs in, and the answer that authenticating gives.
    void SetSignedInUser(GamesServicesUser user) { _signInAs = std::move(user); }
    bool Activated() const { return _activated; }

private:
    bool _activated = false;
    GamesServicesUser _user;
    std::optional<GamesServicesUser> _signInAs;
};

}  // namespace platform
