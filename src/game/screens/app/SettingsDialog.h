#pragma once
// The settings screen: music and sound switches, the player's support id copied to the clipboard, a
// mail to support and, in a run after the castle tutorial, leaving the run. SettingsToggle is the
// sliding switch of its rows.

#include "game/ui/AddressableImage.h"
#include "game/ui/BaseDialog.h"

#include <string>
#include <vector>

namespace platform {
class Picture;
}

namespace Game {

class UIButton;

// A row of handles with a sliding selector and a filler; with two handles, an on-off switch.
class SettingsToggle : public platform::UIBehaviour {
public:
    platform::Handle<platform::Picture> m_Filler;
    platform::Handle<platform::RectTransform> m_HandleArea;
    std::vector<platform::Handle<UIButton>> m_Handles;
    platform::Handle<platform::RectTransform> m_HandleSelector;
    platform::Handle<UIButton> m_Button;
    // What a handle shows: empty while it is locked, filled otherwise.
    SpriteReference m_EmptyHandleRefSprite;
    SpriteReference m_FilledHandleRefSprite;

    int ActiveIndex() const { return _activeIndex; }
    bool IsLocked(int index) const;
    platform::Event<SettingsToggle&, int, bool>& Clicked() { return _clicked; }

    static SettingsToggle& Build(const std::string& name, platform::GameObject& parent);
    void Assign(int activeIndex, std::vector<bool> locks);

protected:
    void Start() override;

private:
    std::optional<int> NextHandle(int index) const;
    void HandleClicked(int index);
    void Advance();
    void ApplyClick(int index);
    void Refresh();

    int _activeIndex = 0;
    std::vector<bool> _isLockedArr;
    platform::Event<SettingsToggle&, int, bool> _clicked;
    bool _wired = false;
};

class SettingsDialog : public BaseDialog {
public:
    platform::Handle<UIButton> m_CloseButton;
    platform::Handle<platform::Button> m_BgCloseButton;
    platform::Handle<UIButton> m_ExitCombatButton;
    platform::Handle<UIButton> m_CopyIdButton;
    platform::Handle<UIButton> m_SupportButton;
    platform::Handle<SettingsToggle> m_MusicToggle;
    platform::Handle<platform::GameObject> m_MusicDisabledIcon;
    platform::Handle<SettingsToggle> m_SoundToggle;
    platform::Handle<platform::GameObject> m_SoundDisabledIcon;

    static SettingsDialog& Build(platform::GameObject& parent);
    void RefreshMusicToggle();
    void RefreshSoundToggle();

private:
    static void RefreshToggle(SettingsToggle* toggle, platform::GameObject* offIcon, bool enabled);
};

class SettingsMediator : public DialogMediator<SettingsDialog> {
public:
    static constexpr const char* Placement = "SettingsMediator";
    // The support mailbox, a setting of the deployment.
    static std::string& SupportEmail();
    // A run may be left from here only in the combat scene once the castle tutorial is over.
    static bool CanExitRun();

    static void CopyToClipboard(const std::string& text);
    static void ShowContactSupportEmailWindow();
    static void ResetGame();

    void OnInit(SettingsDialog& dialog) override;
    void OnShow() override;
    void OnRemove() override;

private:
    std::vector<std::pair<platform::Handle<platform::Button>, std::uint64_t>> _listeners;
    std::vector<platform::Subscription> _toggleSubscriptions;
};

}  // namespace Game
