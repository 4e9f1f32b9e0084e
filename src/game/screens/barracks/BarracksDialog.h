#pragma once
// The barracks: the castle's full-screen hero screen. One hero at a time (name, class, its card with
// level and card progress, a 3D figure to turn, seven stats, two skills and two passives, the story),
// paged with the previous and next buttons, with its equipment slots, the item storage, the hero
// upgrade hint and the item upgrade panel. The skill hint and the story panel are its small overlays.

#include "game/config/EquipmentType.h"
#include "game/screens/barracks/HeroPanel.h"
#include "game/state/LevelHeroData.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/InfoPanels.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Picture;
}

namespace Game {

class CanvasRaycastFilter;
class Hero;
class HeroUpgradeCard;
class HeroUpgradeHint;
class SkillItem;
class StoragePanel;
class UI3DDragRotateY;
class UIButton;
class UIText;
class Unit;
class UpgradePanel;

struct BarracksDialogData {
    std::shared_ptr<Game::Hero> Hero;
    platform::Handle<Game::Unit> Unit;
    std::optional<LevelHeroData> UnitLevelData;
    std::vector<SpellInfoPanelData> Skills;
    bool IsSoonInGame = false;
    bool IsLockedHero = false;
};

// The description of one skill or passive, over everything but the skill cells and the hero card.
class SkillHint : public platform::UIBehaviour {
public:
    platform::Handle<platform::Button> m_BgButton;
    platform::Handle<CanvasRaycastFilter> m_CanvasRaycastFilter;
    platform::Handle<SpellInfoPanel> m_SpellInfoPanel;

    bool IsActive() const { return GetGameObject().ActiveSelf(); }
    SkillItem* Item() const { return _skillItem.TryGet(); }

    static SkillHint& Build(platform::GameObject& parent);
    void Show(SkillItem& cell, const SpellInfoPanelData& data, std::function<void()> onHide,
              const std::vector<platform::RectTransform*>& allowedTargets);
    void ShowPassive(SkillItem& cell, const PassiveInfoPanelData& data, std::function<void()> onHide,
                     const std::vector<platform::RectTransform*>& allowedTargets);
    void Hide();

protected:
    void OnDestroy() override;

private:
    // Wires the background to Hide, once the parts are set.
    void Wire();
    void Open(SkillItem& cell, std::function<void()> onHide, const std::vector<platform::RectTransform*>& targets);
    std::function<void()> _onHide;
    platform::Handle<SkillItem> _skillItem;
    std::uint64_t _bgListener = 0;
};

// The hero's story.
class HistoryPanel : public platform::UIBehaviour {
public:
    platform::Handle<UIButton> m_CloseButton;
    platform::Handle<platform::Button> m_BgCloseButton;
    platform::Handle<UIText> m_StoryText;

    UIButton* CloseButton() const { return m_CloseButton.TryGet(); }
    bool IsActive() const { return GetGameObject().ActiveSelf(); }

    static HistoryPanel& Build(platform::GameObject& parent);
    void Show(const std::string& unitKind, std::function<void()> onHide);
    void Hide();

protected:
    void OnDestroy() override;

private:
    // Wires both close buttons to Hide, once the parts are set.
    void Wire();
    std::function<void()> _onHide;
    std::vector<std::pair<platform::Handle<platform::Button>, std::uint64_t>> _listeners;
};

class BarracksDialog : public BaseDialog {
public:
    platform::Handle<UIText> m_HeroNameLabel;
    platform::Handle<UIText> m_HeroClassLabel;
    platform::Handle<HeroUpgradeCard> m_HeroCard;
    platform::Handle<platform::Picture> m_Object3DImage;
    platform::Handle<UI3DDragRotateY> m_Object3DDragRotate;
    platform::Handle<platform::GameObject> m_LockedHeroPanel;
    platform::Handle<UIButton> m_PrevHeroButton;
    platform::Handle<UIButton> m_NextHeroButton;
    platform::Handle<Game::HeroStats> m_HeroStats;
    platform::Handle<UIButton> m_StatItemsButton;
    platform::Handle<SkillItem> m_AttackSkillItem;
    platform::Handle<SkillItem> m_UltimateSkillItem;
    platform::Handle<SkillItem> m_ActiveSkillItem;
    platform::Handle<SkillItem> m_PassiveSkillItem;
    platform::Handle<Game::SkillHint> m_SkillHint;
    platform::Handle<Game::HeroUpgradeHint> m_HeroUpgradeHint;
    platform::Handle<Game::HeroPanel> m_HeroPanel;
    platform::Handle<Game::StoragePanel> m_StoragePanel;
    platform::Handle<Game::UpgradePanel> m_UpgradePanel;
    platform::Handle<Game::HistoryPanel> m_HistoryPanel;
    platform::Handle<platform::GameObject> m_ActiveStorageBg;
    BarracksDialogData Data;

    HeroUpgradeCard* HeroCard() const { return m_HeroCard.TryGet(); }
    platform::Picture* Object3DImage() const { return m_Object3DImage.TryGet(); }
    UI3DDragRotateY* Object3DDragRotate() const { return m_Object3DDragRotate.TryGet(); }
    UIButton* PrevHeroButton() const { return m_PrevHeroButton.TryGet(); }
    UIButton* NextHeroButton() const { return m_NextHeroButton.TryGet(); }
    UIButton* StatItemsButton() const { return m_StatItemsButton.TryGet(); }
    Game::SkillHint* SkillHint() const { return m_SkillHint.TryGet(); }
    Game::HeroUpgradeHint* HeroUpgradeHint() const { return m_HeroUpgradeHint.TryGet(); }
    Game::HeroPanel* HeroPanel() const { return m_HeroPanel.TryGet(); }
    Game::StoragePanel* StoragePanel() const { return m_StoragePanel.TryGet(); }
    Game::UpgradePanel* UpgradePanel() const { return m_UpgradePanel.TryGet(); }
    Game::HistoryPanel* HistoryPanel() const { return m_HistoryPanel.TryGet(); }
    platform::GameObject* ActiveStorageBg() const { return m_ActiveStorageBg.TryGet(); }
    // The attack, ultimate, first-passive and second-passive cells, in this order.
    std::vector<SkillItem*> SkillItems() const;
    bool IsLockedHero() const { return Data.IsLockedHero; }

    static BarracksDialog& Build(platform::GameObject& parent);

    void Assign(const BarracksDialogData& data, const std::optional<HeroStats::CustomArgs>& args);
    void SyncHeroStats(const std::optional<HeroStats::CustomArgs>& args);
    void AssignHeroPanel();
    void SyncHeroPanelNotifications();
    std::shared_ptr<Equipment> GetHeroEquipment(EquipmentType type) const;

private:
    void AssignSkillItems();
};

}  // namespace Game
