/*
 * Tells a first run from later ones by comparing a stored version number with the current one.
 */
#include "game/app/IntroSave.h"

#include "platform/device/Preferences.h"

namespace Game {

bool IntroSave::TryNew() {
    // Raising IntroVersion from 1 to 2 would make this true once more on devices that stored 1.
    if (platform::Preferences::GetInt(VersionKey, 0) >= IntroVersion) return false;
    platform::Preferences::SetInt(VersionKey, IntroVersion);
    platform::Preferences::Save();
    return true;
}

}  // namespace Game
