/*
 * Puts up a full-screen card that stands for an advert and reports through a callback whether it
 * was watched to the end. Show builds the card and stores the callback, and Update counts the time
 * down. Running out, closing early and being destroyed all end in Finish, which takes the callback
 * out so that it is called once.
 */
#include "game/ui/AdvertCard.h"

#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/Time.h"
#include "platform/device/DesktopAdMediation.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <string>
#include <utility>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {
// Above the loading screen, the dialogs and every scene.
constexpr int CardSortOrder = 2000;
}  // namespace

void AdvertCard::Install(platform::DesktopAdMediation& service) {
    service.SetPresenter([](const platform::DesktopAdMediation::ShowRequest&, std::function<void(bool)> finish) {
        Show(std::move(finish));
    });
}

// `finish` must not be empty: Update and Finish both take an empty callback to mean that the card
// has already ended.
AdvertCard& AdvertCard::Show(std::function<void(bool watched)> finish) {
    Theme::Load();
    auto& canvas = platform::Canvas::CreateRoot(ObjectName);
    canvas.SetSortOrder(CardSortOrder);
    auto& root = canvas.GetGameObject();
    GameObject::DontDestroyOnLoad(root);

    // The whole screen goes dark and takes every tap, as an advert over the game does.
    auto& shade = Theme::Fill("Shade", root);
    shade.GetGameObject().AddComponent<platform::Picture>().SetColor(Theme::Outline);

    auto& panel = Theme::DialogPanel(root, 936);
    Theme::Title("Title", panel.GetGameObject(), "ad_card_title");
    auto& well = Theme::Panel("Screen", panel.GetGameObject(), PanelKind::Well);
    Theme::Size(well.GetGameObject(), 0, 480);
    auto& mark = Theme::Label("Mark", well.GetGameObject(), "ad_card_mark", TextRole::Heading);
    mark.SetOutline(4, Theme::Outline);
    auto& countdown = Theme::Label("Countdown", panel.GetGameObject(), "", TextRole::Quiet);
    Theme::Size(countdown.GetGameObject(), 0, 64);

    auto& close = Theme::IconButton("AdvertCloseButton", panel.GetGameObject(), ButtonKind::Danger, "\u2715", 108);
    // Taken out of the panel's layout so that the anchors below can pin it to the upper right
    // corner.
    close.GetGameObject().GetComponent<platform::LayoutElement>()->SetIgnoreLayout(true);
    auto& closeRect = close.GetRectTransform();
    closeRect.SetAnchors({1, 1}, {1, 1});
    closeRect.SetAnchoredPosition({-12, -12});

    auto& card = root.AddComponent<AdvertCard>();
    card._finish = std::move(finish);
    card.m_CountdownLabel = Handle<UIText>(&countdown);
    card.m_CloseButton = Handle<UIButton>(&close);
    // Fills the label now, so it is not blank before the first Update.
    card.ShowRemaining();
    return card;
}

void AdvertCard::Start() {
    // Subscribes here because Show sets the handles only after AddComponent has returned.
    if (auto* close = m_CloseButton.TryGet()) close->Clicked().Add(*this, [this] { CloseEarly(); });
}

void AdvertCard::Update() {
    if (!_finish) return;
    // Unscaled time keeps the countdown independent of the game's time scale.
    _remaining -= platform::Time::UnscaledDeltaTime();
    if (_remaining <= 0) {
        _remaining = 0;
        Finish(true);
        return;
    }
    ShowRemaining();
}

void AdvertCard::CloseEarly() { Finish(false); }

void AdvertCard::OnDestroy() {
    // A card taken down from outside (the game is quitting) still ends its advert, unpaid.
    Finish(false);
}

void AdvertCard::Finish(bool watched) {
    // The callback is moved out before anything else, so the OnDestroy that follows finds none and
    // does not report a second, unwatched end. The local copy also stays valid whatever happens to
    // the card.
    auto finish = std::exchange(_finish, nullptr);
    if (!finish) return;
    platform::Object::Destroy(GetGameObject());
    finish(watched);
}

// Rounds up, so 1.2 seconds left shows 2 and 0.4 shows 1. Zero is not shown, because Update
// finishes the card first.
void AdvertCard::ShowRemaining() {
    if (auto* label = m_CountdownLabel.TryGet())
        label->SetText(Hollowgate::Lang::Instance().getReplaceString(
            "ad_card_reward_in", "__VALUE__", std::to_string(static_cast<int>(std::ceil(_remaining)))));
}

}  // namespace Game
