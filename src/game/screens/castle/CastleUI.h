#pragma once
// The castle's 2D layer over the courtyard: the HUD's buttons (settings, play, daily activities,
// dungeon, blessing) with their marks, the roster pager and the squad panel placed over the 3D cells,
// and one label per hero figure with its name, lock and level card. LevelHeroPanel is that card: the
// hero's level and the progress of its cards towards the next level or the unlock.

#include "game/state/LevelHeroData.h"
#include "platform/core/Event.h"
#include "platform/ui/UIBehaviour.h"

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class RectMask;
class Transform;
}  // namespace platform

namespace Game {

class ArrowPanel;
class CastleCell;
class HintTrigger;
class MainBottomMenu;
class UIButton;
class UIText;

class LevelHeroPanel : public platform::UIBehaviour {
public:
    platform::Handle<platform::GameObject> levelPanel;
    platform::Handle<UIText> levelLabel;
    platform::Handle<platform::GameObject> progressContainer;
    platform::Handle<UIText> progressLabel;
    platform::Handle<platform::RectMask> progressMask;
    std::vector<platform::Handle<platform::GameObject>> readyDecorations;
    bool hideArrow = false;

    platform::Event<bool>& OnReadyChanged() { return _onReadyChanged; }
    bool IsReady() const { return _isReady; }

    static LevelHeroPanel& Build(const std::string& name, platform::GameObject& parent);
    void Assign(const std::string& kind, const LevelHeroData& data);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The bar's fill is worked out from its laid-out width and scale; a card filled before its screen was
    // laid out, or while the screen's opening animation scales it, is filled again once they settle.
    void LateUpdate() override;

private:
    void RefreshProgress(int current);
    void ApplyProgress();

    std::string _kind;
    LevelHeroData _data;
    int _maxCards = 0;
    int _cards = 0;
    glm::vec2 _barMeasure{0, 0};
    bool _isReady = false;
    platform::Event<bool> _onReadyChanged;
    platform::Subscription _resources;
};

class UnitIconView : public platform::UIBehaviour {
public:
    platform::Handle<LevelHeroPanel> levelHeroPanel;
    platform::Handle<platform::GameObject> lockIcon;
    platform::Handle<UIText> nameText;

    const std::string& Kind() const { return _kind; }
    static UnitIconView& Build(platform::GameObject& parent);
    void Assign(const std::string& kind, const std::optional<LevelHeroData>& data, bool isLocked);
    // Reads the name again, after a change of language.
    void SyncName();

private:
    std::string _kind;
};

class CastleUI : public platform::UIBehaviour {
public:
    std::function<UnitIconView&(platform::GameObject&)> labelTemplate;
    platform::Handle<platform::RectTransform> labelContainer;
    platform::Handle<MainBottomMenu> mainMenu;
    platform::Handle<UIButton> settingsButton;
    platform::Handle<UIButton> playButton;
    platform::Handle<UIButton> hubButton;
    platform::Handle<UIButton> dungeonButton;
    platform::Handle<UIButton> blessingsButton;
    platform::Handle<platform::GameObject> dungeonActive;
    platform::Handle<platform::GameObject> dungeonNotification;
    platform::Handle<platform::GameObject> hubNotification;
    platform::Handle<platform::GameObject> blessingsNotification;
    platform::Handle<HintTrigger> dungeonHintTrigger;
    platform::Handle<Game::ArrowPanel> arrowPanel;
    platform::Handle<platform::RectTransform> partyPanel;
    // Administrators' cheats: a toggle, and behind it the change-cost button and the time input.
    platform::Handle<UIButton> cheatsToggle;
    platform::Handle<platform::GameObject> cheatsPanel;
    platform::Handle<UIButton> cheatChangeCost;
    void OnCheatToggleClicked();
    void OnCheatChangeCostClicked();

    Game::ArrowPanel& ArrowPanel() const;
    MainBottomMenu& MainMenu() const;
    const std::vector<platform::Handle<UnitIconView>>& LockIcons() const { return _lockIcons; }
    const std::vector<platform::Handle<UnitIconView>>& SelectionIcons() const { return _selectionIcons; }

    // The HUD over the courtyard; the bottom menu is built by the scene beside the dialogs.
    static CastleUI& Build(platform::GameObject& parent);

    void Play(const platform::Transform& unitsRoot, const platform::Transform& selectedRoot);
    void SyncLockIcons(const std::vector<CastleCell>& unitCells, const std::vector<CastleCell>& selectedCells);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void PlaceAt(UnitIconView& label, const CastleCell& cell);
    static void BuildCheats(CastleUI& hud, platform::GameObject& root);

    std::vector<platform::Handle<UnitIconView>> _lockIcons;
    std::vector<platform::Handle<UnitIconView>> _selectionIcons;
    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _listeners;
    platform::Subscription _langSubscription;
};

}  // namespace Game
