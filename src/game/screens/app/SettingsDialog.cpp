/*
 * Builds the settings panel and connects it to sound, language, support and the current run.
 * SettingsDialog creates the view and can show the state of its two switches, while
 * SettingsMediator holds the behaviour: OnInit attaches the listeners, OnShow brings the view up
 * to date and OnRemove detaches everything. A SettingsToggle wires its own buttons in Start and
 * reports a tap through its clicked event; the mediator passes the choice to SoundManager and has
 * the dialog redraw from SoundManager's state. OnInit switches the tutorial off and OnRemove
 * switches it on again, so the two belong together.
 */
#include "game/screens/app/SettingsDialog.h"

#include "game/app/MainManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StatisticsManager.h"
#include "game/app/TutorialManager.h"
#include "game/combat/run/Combat.h"
#include "game/state/SaveManager.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/LangDropdown.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceServices.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"

namespace Game {

using platform::GameObject;
using platform::Handle;
using platform::Picture;

// --- SettingsToggle -------------------------------------------------------------------------------

namespace {

constexpr glm::vec2 ToggleSize{216, 96};
constexpr float KnobSize = 84;
constexpr float PipSize = 36;
// The centre of the knob at either end of the track.
constexpr float KnobEnd = 6 + KnobSize * 0.5f;
// The full path of the atlas file, root folder and extension included, as the sprite references of
// the pips need it. SwitchRow gets its icons from the same atlas through GetAtlasedSpritePath
// instead.
std::string ToggleAtlas() {
    return std::string(AddressableImage::RootFolderPath) + "/UI/SettingsIcons/SettingsIcons" +
           AddressableImage::DotAndAtlasFileExt;
}

}  // namespace

// Stacks the switch from back to front: track, coloured filling, the two tappable halves with
// their pips, and the knob on top. The track has a button of its own, which leads to Advance.
SettingsToggle& SettingsToggle::Build(const std::string& name, GameObject& parent) {
    auto& track = Theme::Panel(name, parent, PanelKind::Well);
    track.GetRectTransform().SetSizeDelta(ToggleSize);
    Theme::Size(track.GetGameObject(), ToggleSize.x, ToggleSize.y);
    auto& toggle = track.GetGameObject().AddComponent<SettingsToggle>();
    auto& advance = track.GetGameObject().AddComponent<UIButton>();
    advance.SetTargetGraphic(&track);
    advance.SetPressSink(0);
    toggle.m_Button = Handle<UIButton>(&advance);

    auto& fillRect = Theme::Fill("Filler", track.GetGameObject(), 6);
    auto* filler = &fillRect.GetGameObject().AddComponent<Picture>();
    filler->SetColor(Theme::ConfirmColor);
    filler->SetRaycastTarget(false);
    // A horizontally filled picture, so Refresh can show the position by setting a fill amount
    // between 0 and 1.
    filler->SetType(Picture::Type::Filled);
    filler->SetFillMethod(Picture::FillMethod::Horizontal);
    toggle.m_Filler = Handle<Picture>(filler);

    // The positions: a pip at each end that the knob slides over, each half of the track tapping its own.
    auto& area = Theme::Fill("Handles", track.GetGameObject());
    toggle.m_HandleArea = Handle<platform::RectTransform>(&area);
    toggle.m_EmptyHandleRefSprite = {ToggleAtlas(), "toggle_handle_empty"};
    toggle.m_FilledHandleRefSprite = {ToggleAtlas(), "toggle_handle_filled"};
    for (int i = 0; i < 2; ++i) {
        auto& half = Theme::Rect(i == 0 ? "Off" : "On", area.GetGameObject());
        // Anchored to the left middle like the knob, so Refresh can copy a half's x straight to
        // the knob.
        half.SetAnchors({0, 0.5f}, {0, 0.5f});
        half.SetSizeDelta({ToggleSize.x * 0.5f, ToggleSize.y});
        // KnobEnd is 6 + 84 / 2 = 48, so Off sits at x = 48 and On at 216 - 48 = 168.
        half.SetAnchoredPosition({i == 0 ? KnobEnd : ToggleSize.x - KnobEnd, 0});
        // The half itself is invisible; this transparent picture is what its button is tapped on.
        auto& hit = half.GetGameObject().AddComponent<Picture>();
        hit.SetColor(glm::vec4(0));
        auto& pipRect = Theme::Rect("Pip", half.GetGameObject());
        pipRect.SetSizeDelta({PipSize, PipSize});
        auto& pip = pipRect.GetGameObject().AddComponent<AddressableImage>();
        pip.SetRaycastTarget(false);
        auto& handle = half.GetGameObject().AddComponent<UIButton>();
        handle.SetTargetGraphic(&hit);
        handle.SetPressSink(0);
        // The place in this list is the index of the position: 0 is off, 1 is on.
        toggle.m_Handles.emplace_back(&handle);
    }
    auto& knobRect = Theme::Rect("Knob", track.GetGameObject());
    auto& knob = knobRect.GetGameObject().AddComponent<Picture>();
    // Falls back to a plain coloured square when the theme has no such sprite.
    if (auto sprite = Theme::Sprite("button_main")) {
        knob.SetSprite(sprite);
        knob.SetType(Picture::Type::Sliced);
    } else {
        knob.SetColor(Theme::MainColor);
    }
    knobRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    knobRect.SetSizeDelta({KnobSize, KnobSize});
    // The knob lets taps through to the half below it, which is why a tap on the active side has
    // to work too; see HandleClicked.
    knob.SetRaycastTarget(false);
    toggle.m_HandleSelector = Handle<platform::RectTransform>(&knobRect);
    // Puts knob, pips and filling in place for the starting index, before any Assign.
    toggle.Refresh();
    return toggle;
}

void SettingsToggle::Start() {
    // Wiring twice would handle each tap twice, and the second handling would undo the first.
    if (_wired) return;
    _wired = true;
    for (std::size_t i = 0; i < m_Handles.size(); ++i)
        if (auto* handle = m_Handles[i].TryGet())
            handle->Clicked().Add(*this, [this, i] { HandleClicked(static_cast<int>(i)); });
    if (auto* button = m_Button.TryGet()) button->Clicked().Add(*this, [this] { Advance(); });
}

// An index outside the list counts as unlocked, so an empty list locks nothing.
bool SettingsToggle::IsLocked(int index) const {
    return index >= 0 && index < static_cast<int>(_isLockedArr.size()) && _isLockedArr[static_cast<std::size_t>(index)];
}

// The neighbour that a tap moves to from an end of the track. With two positions 0 gives 1 and 1
// gives 0, so the switch flips. With three, 0 and 2 both give 1, while the middle one has
// neighbours on both sides and gives nothing, as does a toggle with fewer than two positions.
std::optional<int> SettingsToggle::NextHandle(int index) const {
    const int count = static_cast<int>(m_Handles.size());
    if (count < 2) return std::nullopt;
    if (index == 0) return 1;
    if (index == count - 1) return count - 2;
    return std::nullopt;
}

void SettingsToggle::HandleClicked(int index) {
    // A tap on the position that is already active moves on to its neighbour, so tapping the knob
    // flips the switch. Where NextHandle has no answer, the same index is applied again.
    if (index == _activeIndex)
        if (auto next = NextHandle(index)) index = *next;
    ApplyClick(index);
}

void SettingsToggle::Advance() {
    // A tap on the track names no position, so from the middle of a longer toggle nothing happens.
    if (auto next = NextHandle(_activeIndex)) ApplyClick(*next);
}

// A locked position does not become active, but the event is still raised with locked set, so that
// a listener can react to the attempt. For an open one the view is redrawn before listeners run,
// which lets them correct it with Assign.
void SettingsToggle::ApplyClick(int index) {
    const bool locked = IsLocked(index);
    if (!locked) {
        _activeIndex = index;
        Refresh();
    }
    _clicked.Raise(*this, index, locked);
}

// Sets the position from outside without raising the clicked event, so a listener can call it
// without starting a loop.
void SettingsToggle::Assign(int activeIndex, std::vector<bool> locks) {
    _activeIndex = activeIndex;
    _isLockedArr = std::move(locks);
    Refresh();
}

void SettingsToggle::Refresh() {
    const int count = static_cast<int>(m_Handles.size());
    for (int i = 0; i < count; ++i) {
        auto* handle = m_Handles[static_cast<std::size_t>(i)].TryGet();
        auto* image = handle != nullptr ? handle->GetComponentInChildren<AddressableImage>(true) : nullptr;
        // A locked position shows the empty pip, an open one the filled pip.
        if (image != nullptr) image->Load(IsLocked(i) ? m_EmptyHandleRefSprite : m_FilledHandleRefSprite);
    }
    // An index outside the list finds no handle, and the knob then stays where it is.
    auto* active = _activeIndex >= 0 && _activeIndex < count
                       ? m_Handles[static_cast<std::size_t>(_activeIndex)].TryGet()
                       : nullptr;
    if (auto* selector = m_HandleSelector.TryGet(); selector != nullptr && active != nullptr)
        selector->SetAnchoredPosition(
            {active->GetRectTransform().AnchoredPosition().x, selector->AnchoredPosition().y});
    // The share of the way along the track: 0 or 1 with two positions, 0, 0.5 or 1 with three. The
    // test for count avoids dividing by zero with a single position.
    if (auto* filler = m_Filler.TryGet())
        filler->SetFillAmount(count > 1 ? static_cast<float>(_activeIndex) / static_cast<float>(count - 1) : 0.0f);
}

// --- SettingsDialog ------------------------------------------------------------------------------

namespace {

// A row of the settings panel: a picture, its name and its switch.
SettingsToggle& SwitchRow(GameObject& parent, const std::string& name, const std::string& key, const std::string& icon,
                          Handle<GameObject>& offIcon) {
    auto& row = Theme::Panel(name, parent, PanelKind::Raised);
    Theme::Row(row.GetGameObject(), Theme::Gap, {Theme::Gap, Theme::Gap, Theme::Step, Theme::Step});
    Theme::Size(row.GetGameObject(), 0, 132);
    auto& tile = Theme::Panel("Icon", row.GetGameObject(), PanelKind::Well);
    Theme::Size(tile.GetGameObject(), 96, 96);
    Theme::Icon("Picture", tile.GetGameObject(),
                AddressableImage::GetAtlasedSpritePath("UI/SettingsIcons/SettingsIcons", icon), 76);
    // Crossed out while the switch is off.
    auto& off = Theme::Rect("Off", tile.GetGameObject());
    // A thin bar turned by 45 degrees, long enough at 104 units to cross most of the 96 wide
    // tile's diagonal.
    off.SetSizeDelta({104, 14});
    off.SetLocalEulerAngles({0, 0, 45});
    auto& slash = off.GetGameObject().AddComponent<Picture>();
    slash.SetColor(Theme::DangerColor);
    slash.SetRaycastTarget(false);
    // Handed back through the reference, so that the dialog can show and hide the bar together
    // with the switch.
    offIcon = Handle<GameObject>(&off.GetGameObject());
    auto& label = Theme::Label("Label", row.GetGameObject(), key, TextRole::Heading, platform::Alignment::MiddleLeft);
    // The label takes the free width and so pushes the switch to the right end of the row.
    Theme::Size(label.GetGameObject(), 0, 96).SetFlexibleWidth(1);
    return SettingsToggle::Build("Switch", row.GetGameObject());
}

}  // namespace

SettingsDialog& SettingsDialog::Build(GameObject& parent) {
    // Creates the view and fills the handles. No click is connected here: the buttons get their
    // listeners in SettingsMediator::OnInit, so until then they do nothing.
    auto& root = Theme::Fill("SettingsDialog", parent);
    auto& dialog = root.GetGameObject().AddComponent<SettingsDialog>();
    dialog.ShowBackground = true;
    root.GetGameObject().AddComponent<DialogAnimator>();

    // A tap on the dim area around the panel closes the dialog.
    auto& outside = Theme::Fill("BgCloseButton", root.GetGameObject());
    // Invisible, but it gives the area around the panel something that can be tapped. It is
    // created before the panel and therefore lies below it.
    auto& outsideHit = outside.GetGameObject().AddComponent<Picture>();
    outsideHit.SetColor(glm::vec4(0));
    auto& bgClose = outside.GetGameObject().AddComponent<platform::Button>();
    bgClose.SetTargetGraphic(&outsideHit);
    bgClose.SetPressSink(0);

    auto& panel = Theme::DialogPanel(root.GetGameObject(), 936);

    Theme::Title("Title", panel.GetGameObject(), "lb_settings");
    // The calls from here on set the order of the rows from top to bottom.
    auto& music = SwitchRow(panel.GetGameObject(), "MusicRow", "lb_music", "music", dialog.m_MusicDisabledIcon);
    auto& sound = SwitchRow(panel.GetGameObject(), "SoundRow", "lb_sound", "sound", dialog.m_SoundDisabledIcon);
    LangDropdown::Build(panel.GetGameObject());
    auto& copy = Theme::Button("CopyIdButton", panel.GetGameObject(), ButtonKind::Advert, "lb_copy_id");
    auto& support = Theme::Button("SupportButton", panel.GetGameObject(), ButtonKind::Main, "lb_support");
    auto& exit = Theme::Button("ExitCombatButton", panel.GetGameObject(), ButtonKind::Danger, "lb_exit_run");
    // The game's version, quietly at the foot.
    auto& version = Theme::Label("VersionLabel", panel.GetGameObject(), "", TextRole::Quiet);
    Theme::Size(version.GetGameObject(), 0, 48);
    version.GetGameObject().AddComponent<AppVersionLabel>().m_Label = Handle<platform::Text>(&version);

    auto& close = Theme::IconButton("CloseButton", panel.GetGameObject(), ButtonKind::Danger, "\u2715", 108);
    // Takes the cross out of the panel's column so that it can sit in the upper right corner, 12
    // units in from both edges.
    close.GetGameObject().GetComponent<platform::LayoutElement>()->SetIgnoreLayout(true);
    auto& closeRect = close.GetRectTransform();
    closeRect.SetAnchors({1, 1}, {1, 1});
    closeRect.SetAnchoredPosition({-12, -12});

    dialog.m_MusicToggle = Handle<SettingsToggle>(&music);
    dialog.m_SoundToggle = Handle<SettingsToggle>(&sound);
    dialog.m_CopyIdButton = Handle<UIButton>(&copy);
    dialog.m_SupportButton = Handle<UIButton>(&support);
    dialog.m_ExitCombatButton = Handle<UIButton>(&exit);
    dialog.m_CloseButton = Handle<UIButton>(&close);
    dialog.m_BgCloseButton = Handle<platform::Button>(&bgClose);
    return dialog;
}

void SettingsDialog::RefreshToggle(SettingsToggle* toggle, GameObject* offIcon, bool enabled) {
    // Position 1 is on and 0 is off, and neither is locked. The bar across the icon shows the
    // opposite of the switch.
    if (toggle != nullptr) toggle->Assign(enabled ? 1 : 0, {false, false});
    if (offIcon != nullptr) offIcon->SetActive(!enabled);
}

// Reads the state from SoundManager instead of keeping a copy here. Without a SoundManager the
// switch shows off.
void SettingsDialog::RefreshMusicToggle() {
    const bool on = SoundManager::HasInstance() && SoundManager::Instance().MusicEnabled();
    RefreshToggle(m_MusicToggle.TryGet(), m_MusicDisabledIcon.TryGet(), on);
}

void SettingsDialog::RefreshSoundToggle() {
    const bool on = SoundManager::HasInstance() && SoundManager::Instance().SoundEnabled();
    RefreshToggle(m_SoundToggle.TryGet(), m_SoundDisabledIcon.TryGet(), on);
}

// --- SettingsMediator ----------------------------------------------------------------------------

std::string& SettingsMediator::SupportEmail() {
    // Read from the environment once, on the first call; an unset variable gives an empty address.
    // The returned reference allows a caller to replace it.
    static std::string address = [] {
        const char* configured = std::getenv("EV_SUPPORT_EMAIL");
        return std::string(configured != nullptr ? configured : "");
    }();
    return address;
}

bool SettingsMediator::CanExitRun() {
    // Leaving is offered during combat and after the castle tutorial is completed. Each
    // HasInstance test stands before the matching Instance call, so a missing manager gives false.
    return MainManager::HasInstance() && MainManager::Instance().CurrentScene() == SceneVariance::Combat &&
           TutorialManager::HasInstance() &&
           TutorialManager::Instance().CastleTutorialStep() == CastleTutorialStep::Completed;
}

void SettingsMediator::CopyToClipboard(const std::string& text) {
    platform::DeviceServices::System().SetClipboardText(text);
}

void SettingsMediator::ShowContactSupportEmailWindow() {
    Hollowgate::Hollowgate::SendSupportMessage(SupportEmail(), "", "");
}

void SettingsMediator::ResetGame() {
    // Only administrators may wipe a game; the wipe runs on by itself.
    if (Hollowgate::Hollowgate::IsAdmin() && SaveManager::HasInstance()) SaveManager::Instance().ResetGame().Forget();
}

// Connects the view to the game. Each listener is recorded in _listeners or _toggleSubscriptions,
// from where OnRemove undoes it.
void SettingsMediator::OnInit(SettingsDialog& dialog) {
    // A missing button is skipped. The list holds handles to the base class, so the plain
    // background button and the styled ones fit in together.
    const auto listen = [this](platform::Button* button, std::function<void()> action) {
        if (button == nullptr) return;
        _listeners.emplace_back(Handle<platform::Button>(button), button->Clicked().Add(std::move(action)));
    };
    // The callbacks hold a handle instead of a reference and check it on each call, since the
    // dialog may be gone by then.
    Handle<SettingsDialog> view(&dialog);
    const auto close = [view] {
        if (auto* held = view.TryGet(); held != nullptr && !held->IsClosed) held->Close();
    };
    listen(dialog.m_CloseButton.TryGet(), close);
    listen(dialog.m_BgCloseButton.TryGet(), close);
    listen(dialog.m_CopyIdButton.TryGet(), [] {
        const std::string id = Hollowgate::Hollowgate::SupportID();
        CopyToClipboard(id);
        StatisticsManager::SendFactToStat(Placement, "CopyToClipboard", std::nullopt, false, {});
        platform::Log::Info("copied id to clipboard, id: {}", id);
    });
    listen(dialog.m_SupportButton.TryGet(), [] {
        StatisticsManager::SendFactToStat(Placement, "SendSupportMessage", std::nullopt, false, {});
        ShowContactSupportEmailWindow();
    });
    listen(dialog.m_ExitCombatButton.TryGet(), [] {
        // Without a canvas there is nowhere to ask, so the run goes on.
        if (!CanvasManager::HasInstance()) return;
        const auto& lang = Hollowgate::Lang::Instance();
        CanvasManager::Instance().ShowYesNoAlert(
            lang.GetString("lb_exit_h"), lang.GetString("lb_exit"),
            [] {
                // Combat is looked up when the question is answered, not when it is asked, because
                // the run may have ended in between.
                if (Combat::HasInstance()) Combat::Instance().ExitCombat();
            },
            nullptr, true);
    });
    // The switch has already moved when this runs. After the new setting is passed on, the view is
    // read back from SoundManager, so it shows what really applies: without a SoundManager a tap
    // on On falls back to off.
    if (auto* toggle = dialog.m_MusicToggle.TryGet())
        _toggleSubscriptions.push_back(toggle->Clicked().Subscribe([view](SettingsToggle&, int p, bool) {
            if (SoundManager::HasInstance()) SoundManager::Instance().SetMusicSwitch(p == 1);
            if (auto* held = view.TryGet()) held->RefreshMusicToggle();
            StatisticsManager::SendFactToStat(Placement, "SetMusicSwitch", std::nullopt, false,
                                              {{"index", std::to_string(p)}});
        }));
    // Same order as for music: set, read back, then record the position that was tapped.
    if (auto* toggle = dialog.m_SoundToggle.TryGet())
        _toggleSubscriptions.push_back(toggle->Clicked().Subscribe([view](SettingsToggle&, int p, bool) {
            if (SoundManager::HasInstance()) SoundManager::Instance().SetSoundSwitch(p == 1);
            if (auto* held = view.TryGet()) held->RefreshSoundToggle();
            StatisticsManager::SendFactToStat(Placement, "SetSoundSwitch", std::nullopt, false,
                                              {{"index", std::to_string(p)}});
        }));
    // The tutorial's overlay would cover the dialog and catch its taps.
    if (TutorialManager::HasInstance()) TutorialManager::Instance().SetActive(false);
}

void SettingsMediator::OnShow() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    // The settings and the running scene can change between two showings, so the switches and the
    // exit button are worked out anew on each one.
    dialog->RefreshMusicToggle();
    dialog->RefreshSoundToggle();
    if (auto* exit = dialog->m_ExitCombatButton.TryGet()) exit->GetGameObject().SetActive(CanExitRun());
}

void SettingsMediator::OnRemove() {
    // Removes each listener by the id it was added with; buttons that are already gone need
    // nothing.
    for (auto& [button, id] : _listeners)
        if (auto* held = button.TryGet()) held->Clicked().Remove(id);
    _listeners.clear();
    _toggleSubscriptions.clear();
    // Gives the tutorial back, which OnInit had switched off for the time of the dialog.
    if (TutorialManager::HasInstance()) TutorialManager::Instance().SetActive(true);
}

}  // namespace Game
