#include "platform/device/GamesServices.h"

namespace platform {

void DesktopGamesServices::Authenticate(AuthenticateAnswer answer) {
    if (_signInAs) {
        _user = *_signInAs;
        _user.authenticated = true;
        if (answer) {
            answer(true, "");
        }
        return;
    }
    if (answer) {
        answer(false, UnavailableMessage);
    }
}

void DesktopGamesServices::ShowLeaderboard() {}

}  // namespace platform
