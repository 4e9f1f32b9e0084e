#pragma once
// The hero's card in the barracks (portrait, level and card progress) and the upgrade hint that a tap
// on it opens: what the next step gives, the same level card, and the button that spends the cards to
// unlock the hero or raise its level, replaced by a locked one while the cards do not suffice.

#include "game/state/LevelHeroData.h"
#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIBehaviour.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class AddressableImage;
class CanvasRaycastFilter;
class LevelHeroPanel;
class UIButton;
class UIText;

class HeroUpgradeCard : public platform::UIBehaviour {
public:
    platform::Handle<AddressableImage> avatar;
    platform::Handle<platform::GameObject> selectFrame;
    platform::Handle<LevelHeroPanel> levelPanel;
    platform::Handle<UIButton> button;

    UIButton* Button() const { return button.TryGet(); }

    static HeroUpgradeCard& Build(const std::string& name, platform::GameObject& parent);
    void Assign(const std::string& heroKind, bool isSoonInGame, const std::optional<LevelHeroData>& levelData);
    void AssignSelection(bool selection);
};

class HeroUpgradeHint : public platform::UIBehaviour {
public:
    platform::Handle<platform::Button> m_BgButton;
    platform::Handle<CanvasRaycastFilter> m_CanvasRaycastFilter;
    platform::Handle<UIButton> upgradeButton;
    platform::Handle<UIButton> upgradeLockedButton;
    platform::Handle<LevelHeroPanel> levelHeroPanel;
    platform::Handle<platform::GameObject> unlockHeroPanel;
    platform::Handle<AddressableImage> unlockHeroAvatar;
    platform::Handle<UIText> HeaderLabel;
    platform::Handle<UIText> BodyLabel;
    platform::Handle<UIText> ButtonLabel;
    platform::Handle<UIText> Button2Label;

    UIButton* UpgradeButton() const { return upgradeButton.TryGet(); }
    bool IsActive() const;

    static HeroUpgradeHint& Build(platform::GameObject& parent);

    void Show(const std::string& kind, const LevelHeroData& data, std::function<void()> onHide,
              std::function<void()> onUpgrade, const std::vector<platform::RectTransform*>& allowedTargets);
    void Hide();
    void UpdateLevelData(const std::string& kind, const LevelHeroData& data);
    void UpdateButton(bool isReady);
    void UpdateLangs(bool isUnlock);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Wires the background and both buttons, once the parts are set.
    void Wire();
    std::function<void()> _onHide;
    std::function<void()> _onUpgrade;
    platform::Subscription _readySubscription;
    std::vector<std::pair<platform::Handle<platform::Button>, std::uint64_t>> _listeners;
};

}  // namespace Game
