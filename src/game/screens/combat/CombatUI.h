#pragma once
// The combat screen's overlay: a health bar over every unit on the board, the stage label and the
// final-stage banner, the run's coins, lives and placement count, and the buttons through which the
// player acts before a round. It holds no game state: the combat manager pushes every value in through
// the setters, and the buttons call the combat scene's operations.

#include "game/combat/board/CellPosition.h"
#include "platform/ui/UIBehaviour.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class InputField;
class Picture;
class RectMask;
}  // namespace platform

namespace Game {

class AddressableImage;
class LogPanelBoardUI;
class ScaleAnimationComponent;
class StarsPanel;
class Unit;
class UIButton;
class UIText;

// The bar over one unit: health with its shield, mana, stars, a resistance and a weakness mark, and the
// items it carries.
class HealthBar : public platform::UIBehaviour {
public:
    platform::Handle<platform::RectTransform> healthContainer;
    platform::Handle<platform::RectMask> healthMask;
    platform::Handle<platform::Picture> healthFill;
    glm::vec4 playerHealthFillColor{0.37f, 0.8f, 0.35f, 1};
    glm::vec4 enemyHealthFillColor{0.94f, 0.32f, 0.31f, 1};
    platform::Handle<platform::RectMask> shieldMask;
    platform::Handle<platform::RectMask> manaMask;
    platform::Handle<StarsPanel> starsPanel;
    platform::Handle<platform::RectTransform> equipBuffContainerRect;
    platform::Handle<platform::GameObject> buffEquipHighlight;
    platform::Handle<AddressableImage> resistanceIcon;
    platform::Handle<AddressableImage> weaknessIcon;
    float _healthBarW = 0;
    float _shieldBarW = 0;
    float _manaBarW = 0;
    std::vector<platform::Handle<platform::RectTransform>> _items;
    platform::Handle<Unit> _unit;

    static HealthBar& Build(platform::GameObject& parent);
    void Assign(Unit& unit);
    void Sync();
    void SyncEquipBuffContainer(bool isCombatMode);
    void SetDragMode(bool dragging, bool isDragUnit);
    void SetHighlight(bool highlighted);
    Unit* GetUnit() const { return _unit.TryGet(); }

private:
    void ShowItems(int cells);
    bool _dragItem = false;
};

// The banner of a map's last stage.
class FinalStagePanel : public platform::UIBehaviour {
public:
    void Show();
    void Hide();
    void OnShowAnimationFinished() {}
};

class CombatUI : public platform::UIBehaviour {
public:
    platform::Handle<platform::RectTransform> healthBarRect;
    platform::Handle<UIText> stageLabel;
    platform::Handle<FinalStagePanel> finalStagePanel;
    platform::Handle<UIButton> playDemoButton;
    platform::Handle<UIButton> pullHeroButton;
    platform::Handle<UIText> pullHeroButtonCostLabel;
    platform::Handle<ScaleAnimationComponent> pullHeroScaleAnimation;
    platform::Handle<UIButton> buyLimitButton;
    platform::Handle<UIText> buyLimitButtonCostLabel;
    platform::Handle<ScaleAnimationComponent> buyLimitScaleAnimation;
    platform::Handle<UIButton> sortButton;
    platform::Handle<UIButton> mergeHeroesButton;
    platform::Handle<UIButton> mergeItemsButton;
    // The administrators' item button beside the board tools; usable when they are.
    platform::Handle<UIButton> debugAddBuff;
    platform::Handle<UIText> buffBufferLabel;
    platform::Handle<UIText> coinsLabel;
    platform::Handle<UIText> limitLabel;
    std::vector<platform::Handle<platform::GameObject>> healthItems;
    platform::Handle<LogPanelBoardUI> logPanel;
    platform::Handle<UIButton> settingsButton;
    platform::Handle<platform::GameObject> sellHint;
    platform::Handle<UIText> singleSellHintLabel;
    platform::Handle<UIText> allSellHintLabel;
    platform::Handle<UIButton> masteryListButton;
    // Administrators' cheats, shown and wired only for them.
    platform::Handle<UIButton> toggleCheatsContentButton;
    platform::Handle<platform::GameObject> cheatsContent;
    platform::Handle<platform::InputField> cheatAddCoinsInput;
    platform::Handle<UIButton> cheatAddCoinsButton;
    platform::Handle<UIButton> cheatNextLevelButton;
    platform::Handle<UIButton> cheatPrevLevelButton;
    platform::Handle<UIButton> cheatAddBuffButton;
    platform::Handle<UIButton> cheatAddBookButton;
    platform::Handle<UIButton> cheatX3Button;
    platform::Handle<UIText> cheatX3Label;
    platform::Handle<UIButton> cheatFillSpawnButton;
    platform::Handle<UIText> cheatLevelLabel;
    void OnCheatX3Button();

    // Builds the overlay under the combat scene's canvas.
    static CombatUI& Build(platform::GameObject& canvas);

    void SetMap(int stage, int maxStage, int level);
    void SetCoins(int coins);
    void SetHealth(int lives);
    void SetPlacementLimit(int limit, int placed);
    void SetBuffBuffer(int count);
    void SetSellHint(bool show, int singleCoins = 0, int allCoins = 0);
    void SyncButtons(bool inCombat, bool canPull, bool canBuyLimit, int buyLimitCost);
    void AddHealthBar(Unit& unit);
    void RemoveHealthBar(int objectIndex);
    void Clear();
    void SyncHealthBarEquipBuff(int objectIndex);
    void SyncHealthBarEquipBuffs(bool isCombatMode);
    void SyncHealthBarDragMode(bool dragging, bool isDragUnit);
    void SyncHealthBarHighlightTarget(std::optional<CellPosition> cell);
    void HideLogPanel();
    void UpdateHealthBars();

    const std::vector<platform::Handle<HealthBar>>& HealthBars() const { return _healthBars; }
    // The unit a damage-log row stands for: by index and kind, else the first of that kind, else none.
    static Unit* FindLogRowUnit(int objectIndex, const std::string& unitKind);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayDemoButton();
    static void BuildCheats(CombatUI& ui, platform::GameObject& root);
    void WireCheats();
    // The speed a press of the speed cheat switches to.
    void SyncCheatX3Label();
    void SyncCheatLevelLabel();
    void LogPanelVarianceHandler(unsigned variance, const std::any& data);
    void SyncHealthBar(HealthBar& bar);

    std::vector<platform::Handle<HealthBar>> _healthBars;
    std::vector<platform::Handle<HealthBar>> _healthBarsCache;
    int _stage = 0;
    int _maxStage = 0;
    int _level = 0;
    int _buffBuffer = 0;
    bool _wired = false;
    std::vector<platform::Subscription> _subscriptions;
};

}  // namespace Game
