/*
 * Answers sign-in before Authenticate returns, so a caller must be ready for the answer inside its
 * own call.
 */
#include "platform/device/GamesServices.h"

#include "platform/core/Log.h"

namespace platform {

void DesktopGamesServices::Authenticate(AuthenticateAnswer answer) {
    if (_signInAs) {
        // Set before the answer runs, so that the callback already finds the user in LocalUser.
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

void DesktopGamesServices::ShowLeaderboard() {
    Log::Info("[device] games services have no leaderboard on this device");
}

}  // namespace platform
