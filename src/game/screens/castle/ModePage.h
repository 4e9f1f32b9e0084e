#pragma once
// The full-screen page of a castle mode (shop, barracks, forge) is laid out for the portrait frame.
// In a wider window it stays that wide, centred, while its backdrop still covers the whole window.

namespace platform {
class RectTransform;
}

namespace Game {

void FitModePageToFrame(platform::RectTransform& page, platform::RectTransform& backdrop);

}  // namespace Game
