/*
 * Runs the rating question from the first tap to the stored answer. RateAppDialog::Build creates
 * the stars and buttons, Start numbers the stars and connects the clicks, and Assign resets the
 * answer. A tap goes from a star's button through its OnClick event to OnStarClicked, which lights
 * the row and enables the rate button. OnRateClicked then either goes on to the store page and
 * closes, or swaps the buttons for a thank-you.
 */
#include "game/screens/app/RateAppDialog.h"

#include "game/config/References.h"
#include "game/state/UserEnv.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/SystemBridge.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

constexpr const char* MarkersAtlas = "UI/Markers/Markers";
constexpr float StarSize = 148;

std::string Setting(const char* name) {
    // An unset variable gives a null pointer, from which a std::string must not be built, so it is
    // turned into an empty string.
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

// --- RateAppStar ---------------------------------------------------------------------------------

RateAppStar& RateAppStar::Build(const std::string& name, GameObject& parent) {
    // The layers are created from back to front: the glow, then the empty and the filled star in
    // the same place. Change picks the ones that show.
    auto& root = Theme::Rect(name, parent);
    Theme::Size(root.GetGameObject(), StarSize, StarSize);
    auto& star = root.GetGameObject().AddComponent<RateAppStar>();
    // A larger, faint star shines behind a lit one.
    auto& glow = Theme::Icon("Glow", root.GetGameObject(),
                             AddressableImage::GetAtlasedSpritePath(MarkersAtlas, "star_filled"), StarSize + 36);
    // Centred at 148 + 36 = 184 units, the glow reaches 18 units past the star on each side.
    glow.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    glow.SetColor(Hex(0xFFE27A, 0.45f));
    star.starGlow = Handle<GameObject>(&glow.GetGameObject());
    auto& inactive = Theme::Icon("StarInactive", root.GetGameObject(),
                                 AddressableImage::GetAtlasedSpritePath(MarkersAtlas, "star_empty"), StarSize);
    inactive.GetRectTransform().Stretch();
    star.starInactive = Handle<AddressableImage>(&inactive);
    auto& active = Theme::Icon("StarActive", root.GetGameObject(),
                               AddressableImage::GetAtlasedSpritePath(MarkersAtlas, "star_filled"), StarSize);
    active.GetRectTransform().Stretch();
    star.starActive = Handle<AddressableImage>(&active);
    // The whole star takes the tap.
    auto& hit = root.GetGameObject().AddComponent<platform::Picture>();
    hit.SetColor({1, 1, 1, 0});
    auto& button = root.GetGameObject().AddComponent<UIButton>();
    button.SetTargetGraphic(&hit);
    button.SetExtendedTransition(UIButton::ExtendedTransition::Scale);
    star.button = Handle<UIButton>(&button);
    // The listener holds a handle instead of a reference and reads _index when the tap comes, so
    // the number that Assign gives after Build is the one raised.
    Handle<RateAppStar> self(&star);
    star._clickId = button.Clicked().Add(star, [self] {
        if (auto* live = self.TryGet()) live->OnClick.Raise(live->_index);
    });
    return star;
}

void RateAppStar::OnDestroy() {
    if (auto* live = button.TryGet()) live->Clicked().Remove(_clickId);
}

void RateAppStar::Assign(int index) { _index = index; }

// The filled star and the glow follow lit and the empty star does the opposite, so one of the two
// star images shows at a time.
void RateAppStar::Change(bool lit) {
    if (auto* image = starActive.TryGet()) image->GetGameObject().SetActive(lit);
    if (auto* image = starInactive.TryGet()) image->GetGameObject().SetActive(!lit);
    if (auto* glow = starGlow.TryGet()) glow->SetActive(lit);
}

// --- RateAppDialog -------------------------------------------------------------------------------

std::string& RateAppDialog::IosStorePage() {
    // The variable is read once, on the first call. Callers get a reference, so an address they
    // assign stays in force for later calls.
    static std::string address = Setting("EV_STORE_PAGE_IOS");
    return address;
}

std::string& RateAppDialog::AndroidStorePage() {
    static std::string address = Setting("EV_STORE_PAGE_ANDROID");
    return address;
}

RateAppDialog& RateAppDialog::Build(GameObject& parent) {
    auto& root = Theme::Fill("RateAppDialog", parent);
    auto& dialog = root.GetGameObject().AddComponent<RateAppDialog>();
    dialog.ShowBackground = true;
    root.GetGameObject().AddComponent<DialogAnimator>();

    auto& panel = Theme::Panel("Panel", root.GetGameObject());
    auto& panelRect = panel.GetRectTransform();
    panelRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The height of 0 is a placeholder; the fitter below sets it from the content.
    panelRect.SetSizeDelta({940, 0});
    Theme::Column(panel.GetGameObject(), Theme::Gap, {Theme::Inset, Theme::Inset, Theme::Step, Theme::Inset})
        .SetChildAlignment(platform::Alignment::UpperCenter);
    panel.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    Theme::Title("Title", panel.GetGameObject(), "rate_title");
    auto& desc = Theme::Label("Desc", panel.GetGameObject(), "rate_desc", TextRole::Body);
    desc.SetAutoSize(true, 28, Theme::BodySize);
    Theme::Size(desc.GetGameObject(), 0, 120);

    auto& row = Theme::Rect("Stars", panel.GetGameObject());
    Theme::Size(row.GetGameObject(), 0, StarSize + 28);
    Theme::Row(row.GetGameObject(), Theme::Step);
    // The order of creation is the order of rating, since Start numbers the stars by their place
    // in this list.
    for (int i = 0; i < 5; ++i)
        dialog.stars.emplace_back(&RateAppStar::Build(fmt::format("Star{}", i + 1), row.GetGameObject()));

    auto& buttons = Theme::Rect("Buttons", panel.GetGameObject());
    Theme::Size(buttons.GetGameObject(), 0, Theme::ButtonHeight);
    Theme::Row(buttons.GetGameObject(), Theme::Gap);
    auto& later = Theme::Button("LaterButton", buttons.GetGameObject(), ButtonKind::Main, "bt_rate_later", 360);
    auto& rate = Theme::Button("RateButton", buttons.GetGameObject(), ButtonKind::Confirm, "bt_rate", 360);
    auto& thanks = Theme::Button("ThanksButton", buttons.GetGameObject(), ButtonKind::Confirm, "bt_rate_thanks", 560);
    dialog.laterButton = Handle<UIButton>(&later);
    dialog.rateButton = Handle<UIButton>(&rate);
    dialog.thanksButton = Handle<UIButton>(&thanks);
    // The thank-you button only closes the dialog.
    Handle<RateAppDialog> self(&dialog);
    thanks.Clicked().Add(dialog, [self] {
        if (auto* live = self.TryGet(); live != nullptr && !live->IsClosed) live->Close();
    });
    // Hidden until OnRateClicked puts it in place of the other two buttons.
    thanks.GetGameObject().SetActive(false);
    return dialog;
}

void RateAppDialog::Start() {
    // A second run would subscribe to every star and button again, and one tap would then count
    // twice.
    if (_started) return;
    _started = true;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        auto* star = stars[i].TryGet();
        if (star == nullptr) continue;
        // Numbers start at 1, which leaves 0 in _currentIndex to mean that no star is chosen.
        star->Assign(static_cast<int>(i) + 1);
        // The second call decides: each star starts unlit, in line with a _currentIndex of 0.
        star->Change(true);
        star->Change(false);
        _subscriptions.push_back(star->OnClick.Subscribe(*this, [this](int index) { OnStarClicked(index); }));
    }
    // Keeps each listener id beside its button for OnDestroy and skips a button that is missing.
    auto wire = [this](const Handle<UIButton>& handle, std::function<void()> action) {
        if (auto* button = handle.TryGet())
            _listeners.emplace_back(handle, button->Clicked().Add(*this, std::move(action)));
    };
    wire(laterButton, [this] { OnLaterClicked(); });
    wire(rateButton, [this] { OnRateClicked(); });
}

void RateAppDialog::OnDestroy() {
    _subscriptions.clear();
    for (auto& [button, id] : _listeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _listeners.clear();
}

// Resets the answer and brings back the two question buttons. updateRateApp decides whether the
// answer or postponement of this showing is stored.
void RateAppDialog::Assign(bool updateRateApp) {
    _currentIndex = 0;
    _thanks = false;
    _updateRateApp = updateRateApp;
    if (auto* rate = rateButton.TryGet()) {
        // Off until a star is tapped, so that OnRateClicked does not store a rating of 0.
        rate->SetInteractable(false);
        rate->GetGameObject().SetActive(true);
    }
    if (auto* later = laterButton.TryGet()) later->GetGameObject().SetActive(true);
    if (auto* thanks = thanksButton.TryGet()) thanks->GetGameObject().SetActive(false);
}

void RateAppDialog::OnStarClicked(int index) {
    // Once the player has been thanked, the rating is settled and further taps change nothing.
    if (_thanks) return;
    _currentIndex = index;
    // Lights all stars up to the tapped one: a tap on the third gives 3 >= 1, 2 and 3, while the
    // fourth and fifth go dark. Tapping a lower star later takes the rating back down.
    for (const auto& handle : stars)
        if (auto* star = handle.TryGet()) star->Change(_currentIndex >= star->Index());
    if (auto* rate = rateButton.TryGet()) rate->SetInteractable(true);
}

void RateAppDialog::OnLaterClicked() {
    // No rating is passed, which is how a postponement differs from an answer.
    if (_updateRateApp) UserEnv::Instance().UpdateRateApp(std::nullopt);
    Close();
}

void RateAppDialog::OnRateClicked() {
    // Stored before the two outcomes part, so high and low ratings are both recorded.
    if (_updateRateApp) UserEnv::Instance().UpdateRateApp(_currentIndex);
    if (_currentIndex >= References::RATE_APP_MINIMAL_STORE_RATE) {
        const std::string& page = AndroidStorePage();
        // Without a configured page nothing is opened, but the dialog still closes.
        if (!page.empty()) platform::DeviceServices::System().OpenUrl(page);
        Close();
        return;
    }
    // A low rating keeps the dialog open: the question buttons give way to the thank-you button,
    // which closes it.
    if (auto* later = laterButton.TryGet()) later->GetGameObject().SetActive(false);
    if (auto* rate = rateButton.TryGet()) rate->GetGameObject().SetActive(false);
    if (auto* thanks = thanksButton.TryGet()) thanks->GetGameObject().SetActive(true);
    _thanks = true;
}

}  // namespace Game
