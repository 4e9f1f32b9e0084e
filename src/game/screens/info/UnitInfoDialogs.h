/*
 * Pairs three dialogs with three mediators: a mediator is constructed with the subject, and the
 * dialog's Assign takes that subject and fills the widgets. The unit and item pairs are about
 * objects on the board, which their mediators keep as handles that can run empty. The extra-info
 * pair works from a unit kind string and needs no live unit.
 */
#pragma once
// What the combat board explains when tapped: the unit dialog (its info panel and one panel per item it
// carries, with buttons to take items off during placement), the unit's extra-info dialog (name, story
// and, for heroes, a description) and the dialog of an item lying on the board. Each checks its subject
// whenever it is shown and closes itself when the subject is gone or dead.

#include "game/ui/BaseDialog.h"
#include "game/ui/InfoPanels.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Picture;
}

namespace Game {

class Buff;
class IBuffData;
class ItemInfoPanel;
class UI3DDragRotateY;
class UIButton;
class UIText;
class Unit;
class UnitInfoPanel;

class HeroDialog : public BaseDialog {
public:
    // The mediator's OnVariance receives these as plain unsigned numbers, so they have to differ
    // from one another for the presses to be told apart.
    static constexpr unsigned UnequipAllButtonVariance = 10;
    static constexpr unsigned UnequipButtonVariance = 11;
    static constexpr unsigned ExtraInfoButtonVariance = 20;
    static constexpr unsigned ShowDebugButtonVariance = 990;

    platform::Handle<UnitInfoPanel> m_UnitInfoPanel;
    platform::Handle<platform::GameObject> m_ItemsContainer;
    platform::Handle<UIButton> unequipAllButton;
    platform::Handle<UIButton> m_ShowDebugButton;

    static HeroDialog& Build(platform::GameObject& parent);

    void Assign(Unit* unit);
    static bool CanUnequip(const Unit& unit);
    static bool CanUnequipAll(const Unit& unit);
    // Static, so the panel data can be made without a dialog. BuffDialog's counterpart takes no
    // unit, since an item lying on the board has no carrier.
    static std::shared_ptr<ItemInfoPanelData> CreateData(const std::shared_ptr<IBuffData>& item, const Unit& unit);
    // Null when there is no live unit behind the handle, so callers have to check the result.
    Unit* Subject() const { return _unit.TryGet(); }
    const std::vector<platform::Handle<ItemInfoPanel>>& Items() const { return _items; }

protected:
    void Awake() override;

private:
    platform::Handle<Unit> _unit;
    // Handles do not keep the panels alive: an entry may outlast its panel and has to be resolved
    // before use.
    std::vector<platform::Handle<ItemInfoPanel>> _items;
};

class HeroMediator : public DialogMediator<HeroDialog> {
public:
    explicit HeroMediator(Unit& unit);
    void OnInit(HeroDialog& dialog) override;
    void OnShow() override;
    void OnRemove() override;

private:
    bool IsAlive() const;
    void TryAssignOrClose();
    void OnVariance(unsigned variance, const std::any& data);
    // The constructor takes a reference, so the unit must exist then; afterwards it may vanish
    // from the board, which a handle can tell and a reference could not.
    platform::Handle<Unit> _unit;
};

class HeroExtraInfoDialog : public BaseDialog {
public:
    platform::Handle<platform::GameObject> m_Bg;
    platform::Handle<UIButton> m_CloseButton;
    platform::Handle<platform::Button> m_BgCloseButton;
    platform::Handle<UIText> m_TitleText;
    platform::Handle<UIText> m_DescText;
    platform::Handle<UIText> m_StoryText;
    platform::Handle<platform::Picture> m_Object3DImage;
    platform::Handle<UI3DDragRotateY> m_Object3DDragRotate;

    UIButton* CloseButton() const;
    platform::Button* BgCloseButton() const { return m_BgCloseButton.TryGet(); }
    platform::Picture* Object3DImage() const { return m_Object3DImage.TryGet(); }
    UI3DDragRotateY* Object3DDragRotate() const { return m_Object3DDragRotate.TryGet(); }

    static HeroExtraInfoDialog& Build(platform::GameObject& parent);
    // False for an empty kind, which is reported.
    bool Assign(const std::string& unitKind);
    static std::string GetTotalStoryText(const std::string& unitKind);
    static std::string GetTotalText(const std::string& key);
    const std::string& UnitKind() const { return _unitKind; }

private:
    std::string _unitKind;
};

class HeroExtraInfoMediator : public DialogMediator<HeroExtraInfoDialog> {
public:
    // Taking the string by value and moving it gives the mediator its own copy, whatever happens
    // to the caller's string.
    explicit HeroExtraInfoMediator(std::string unitKind) : _unitKind(std::move(unitKind)) {}
    void OnInit(HeroExtraInfoDialog& dialog) override;
    void OnShow() override;
    void OnRemove() override;
    static double CurTime();

private:
    std::string _unitKind;
    double _showStartTime = 0;
    // Plain ids release nothing when the mediator goes away, unlike a platform::Subscription: a
    // listener added under one stays until it is removed explicitly.
    std::uint64_t _closeListener = 0;
    std::uint64_t _bgCloseListener = 0;
};

class BuffDialog : public BaseDialog {
public:
    platform::Handle<ItemInfoPanel> m_ItemInfoPanel;
    platform::Handle<platform::GameObject> m_DebugPanel;
    platform::Handle<UIText> m_DebugText;

    static BuffDialog& Build(platform::GameObject& parent);
    void Assign(Buff& buff);
    static std::shared_ptr<ItemInfoPanelData> CreateData(const std::shared_ptr<IBuffData>& item);
};

class BuffMediator : public DialogMediator<BuffDialog> {
public:
    explicit BuffMediator(Buff& buff);
    void OnInit(BuffDialog& dialog) override;
    void OnShow() override;
    void OnRemove() override;

private:
    platform::Handle<Buff> _buff;
};

}  // namespace Game
