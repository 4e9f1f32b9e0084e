/*
 * Assembles an advert button with two faces stacked on one UIButton: a video mark with a label,
 * and a plain label for free adverts. The AdsButton component receives handles to both panels and
 * to the free label.
 */
#include "game/screens/combat/CombatWidgets.h"

#include "game/app/AdsHelper.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"

namespace Game::CombatWidgets {

using platform::GameObject;
using platform::Handle;

AdsButton& BuildAdsButton(const std::string& name, GameObject& parent, const std::string& key, float width) {
    auto& button = Theme::Button(name, parent, ButtonKind::Advert, "", width);
    auto& ads = button.GetGameObject().AddComponent<AdsButton>();
    ads.m_Button = Handle<UIButton>(&button);
    // The watch face: the video mark beside the label.
    auto& watch = Theme::Fill("WatchAds", button.GetGameObject());
    watch.SetOffsetMin({Theme::Gap, Theme::PressSink + 4});
    watch.SetOffsetMax({-Theme::Gap, -4});
    Theme::Row(watch.GetGameObject(), Theme::Step);
    Theme::Icon("Video", watch.GetGameObject(),
                AddressableImage::GetAtlasedSpritePath("Combat/HudIcons/HudIcons", "video"), 72);
    // The button comes with a label of its own, which would sit outside the watch face. It is
    // destroyed and the new one registered through SetLabel, so Label() does not keep pointing at
    // the destroyed object.
    if (auto* old = button.Label()) platform::Object::Destroy(old->GetGameObject());
    auto& label = Theme::Label("Label", watch.GetGameObject(), key, TextRole::Button);
    label.SetAutoSize(true, 28, Theme::ButtonTextSize);
    Theme::Size(label.GetGameObject(), 0, 96);
    button.SetLabel(&label);
    ads.m_WatchAdsPanel = Handle<platform::RectTransform>(&watch);
    auto& free = Theme::Fill("FreeAds", button.GetGameObject());
    auto& freeLabel = Theme::Label("Label", free.GetGameObject(), "", TextRole::Button);
    ads.m_FreeAdsPanel = Handle<platform::RectTransform>(&free);
    ads.m_FreeAdsLabel = Handle<UIText>(&freeLabel);
    // Both faces fill the same button, so the free one starts hidden to keep them from
    // overlapping.
    free.GetGameObject().SetActive(false);
    return ads;
}

}  // namespace Game::CombatWidgets
