#pragma once
// The castle's bottom menu: five mode buttons (shop, barracks, the castle itself, the library and the
// forge) that switch the castle's mode, each with an alert badge, and a blocker that other screens raise
// over the menu while they want it out of reach. It stays visible in every mode and draws above the
// full-screen dialog of the mode.

#include "game/state/CastleSceneVariant.h"
#include "platform/core/Event.h"
#include "platform/ui/UIBehaviour.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
}

namespace Game {

class AlertSignIcon;
class BaseDialog;
class HintTrigger;
class UIButton;
class VORequirement;

enum class MainBottomButtonState : std::int32_t { Disabled = 0, Normal = 1, Current = 2 };

class MainBottomButton : public platform::UIBehaviour {
public:
    CastleSceneVariant variant = CastleSceneVariant::Battle;
    platform::Handle<UIButton> disabled;
    platform::Handle<UIButton> normal;
    platform::Handle<UIButton> current;
    platform::Handle<HintTrigger> disabledHintTrigger;
    platform::Handle<AlertSignIcon> alertIcon;
    platform::Handle<platform::GameObject> lockIcon;

    platform::Event<CastleSceneVariant>& OnPress() { return _onPress; }
    HintTrigger* DisabledHintTrigger() const;
    MainBottomButtonState State() const { return _state; }

    // The button of a mode: its picture and name in three looks, the badge and the lock.
    static MainBottomButton& Build(const std::string& name, platform::GameObject& parent, CastleSceneVariant variant,
                                   const std::string& icon, const std::string& labelKey);

    void Assign(MainBottomButtonState state);
    void SetCurrentClickable(bool value);
    // A plain mark, without a number.
    void SetAlert(bool value);
    // A badge with the count, shown while the count is above 0.
    void SetAlert(int count);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Event<CastleSceneVariant> _onPress;
    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _listeners;
    MainBottomButtonState _state = MainBottomButtonState::Normal;
};

class MainBottomMenu : public platform::UIBehaviour {
public:
    platform::Handle<MainBottomButton> shopButton;
    platform::Handle<MainBottomButton> lobbyButton;
    platform::Handle<MainBottomButton> battleButton;
    platform::Handle<MainBottomButton> libraryButton;
    platform::Handle<MainBottomButton> forgeButton;
    platform::Handle<platform::Button> blocker;

    MainBottomButton* LobbyButton() const;
    MainBottomButton* BattleButton() const;
    platform::Event<>& BlockerClicked() { return _blockerClicked; }
    bool IsBlockerShown() const;

    static MainBottomMenu& Build(platform::GameObject& parent);

    void UpdateButtons(CastleSceneVariant current);
    // Moves the menu to the dialog's place among its siblings, so that it draws just above it.
    void UpdateLayer(const BaseDialog& dialog);
    void AssignAlerts(int shop, int lobby, bool battle, bool library, bool forge);
    void SetCurrentClickable(CastleSceneVariant variant, bool value);

    void ShowBlocker(const platform::Object* requester);
    void HideBlocker(const platform::Object* requester);
    void ClearBlocker();

    // Whether the shop has opened; otherwise the requirement still to meet.
    static bool CheckShopAvailable(std::shared_ptr<const VORequirement>& requirement);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshBlocker();
    MainBottomButton* ButtonOf(CastleSceneVariant variant) const;

    platform::Event<> _blockerClicked;
    std::vector<platform::Handle<platform::Object>> _blockerRequesters;
    std::vector<std::pair<platform::Handle<MainBottomButton>, std::uint64_t>> _pressListeners;
    std::uint64_t _blockerListener = 0;
};

}  // namespace Game
