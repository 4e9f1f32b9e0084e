#include "game/screens/castle/ModePage.h"

#include "game/ui/ScreenFitting.h"
#include "platform/input/ScreenFit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Game {

void FitModePageToFrame(platform::RectTransform& page, platform::RectTransform& backdrop) {
    // A portrait window is exactly the frame's width, so there this changes nothing.
    page.SetAnchors({0.5f, 0}, {0.5f, 1});
    page.SetPivot({0.5f, 0.5f});
    page.SetSizeDelta({platform::ScreenFit::ReferenceWidth, 0});
    page.SetAnchoredPosition({0, 0});
    if (backdrop.GetGameObject().GetComponent<FullScreenStretcher>() == nullptr)
        backdrop.GetGameObject().AddComponent<FullScreenStretcher>();
}

}  // namespace Game
