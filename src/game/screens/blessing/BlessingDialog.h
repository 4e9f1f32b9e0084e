/*
 * Declares what passes between game state and the blessing screen: plain data structs, the view
 * classes that show them, and the mediator that links the two. The mediator builds a whole
 * BlessingDialogData and hands it to the dialog through Assign, so the view works from a snapshot
 * and not from live state. Presses on the activation buttons go back to the mediator, which finds
 * the chosen card through the dialog, changes the state and assigns a new snapshot.
 */
#pragma once
// The blessing: a bonus for the next run bought in the castle. Three main bonuses (damage, defence,
// drops) as cards to choose from, each rising a level with every activation; extra bonuses that open for
// good as the lifetime count of activations grows, on a bar with the count at its edge; and the
// activation buttons: free for the first two, then a rewarded advert, and crystals at any time.

#include "game/config/CSV.h"
#include "game/ui/BaseDialog.h"
#include "platform/ui/UIBehaviour.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class RectMask;
}

namespace Game {

class AddressableImage;
class AdsButton;
class PointerLongPressHandler;
class UIButton;
class UIText;
class VOBlessingBonus;
class VOCost;

// None on a card means that no main bonus is running at all, while Inactive means that one of the
// other cards is the running one. At most one kind is Active in a snapshot.
enum class BlessingActivationStatus : std::int32_t { None = 0, Inactive = 1, Active = 2 };

struct MainBonusData {
    std::string Kind;
    std::string Desc;
    // Level is the one reached so far, but Desc may describe the level after it, so the two must
    // not be assumed to match.
    int Level = 0;
    // The highest level among the configuration rows of this kind, not a separately stored limit.
    int MaxLevel = 0;
    // Filled as true only for the active kind, so a snapshot taken with no active bonus arrives
    // with no card selected.
    bool IsSelected = false;
    // The type is qualified because the member has the same name and hides it inside this struct.
    Game::BlessingActivationStatus BlessingActivationStatus = Game::BlessingActivationStatus::None;

    float LevelProgress() const;
};

// Opening and working are separate: with 12 activations a row that requires 10 is open, yet
// IsActive is also true only while some main bonus is running.
struct ExtraBonusData {
    std::string Kind;
    std::string Desc;
    bool IsOpened = false;
    bool IsActive = false;
    int RequiredActivations = 0;
};

// One complete picture of the screen. GetDialogData throws if it can't fill all three main
// bonuses, so a partly filled snapshot is never returned.
struct BlessingDialogData {
    int CurActivations = 0;
    int MaxActivations = 0;
    std::shared_ptr<const VOCost> ActivationPrice;
    MainBonusData MainBonusDamage;
    MainBonusData MainBonusDefence;
    MainBonusData MainBonusDrops;
    // Ordered by rising RequiredActivations; rows with equal thresholds keep their configuration
    // order.
    std::vector<ExtraBonusData> ExtraBonuses;
};

class BlessingMainBonus : public platform::UIBehaviour {
public:
    platform::Handle<UIButton> m_Button;
    platform::Handle<PointerLongPressHandler> m_PointerLongPressHandler;
    platform::Handle<AddressableImage> m_Icon;
    platform::Handle<UIText> m_NameText;
    platform::Handle<UIText> m_DescText;
    platform::Handle<platform::GameObject> m_SelectedFrame;
    platform::Handle<platform::RectMask> m_Progressbar;
    platform::Handle<UIText> m_ProgressbarText;
    // Kind in here is what the mediator passes on when this card is activated, so it decides which
    // bonus is raised.
    MainBonusData Data;

    UIButton* Button() const { return m_Button.TryGet(); }

    static BlessingMainBonus& Build(const std::string& name, platform::GameObject& parent);
    void Assign(const MainBonusData& data);
    void PlayShake();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<platform::Subscription> _subscriptions;
};

class BlessingExtraBonus : public platform::UIBehaviour {
public:
    platform::Handle<platform::GameObject> m_InactiveBg;
    platform::Handle<platform::GameObject> m_ActiveBg;
    platform::Handle<UIText> m_DescText;
    platform::Handle<AddressableImage> m_Icon;
    platform::Handle<UIText> m_RequiredActivationsText;
    platform::Handle<platform::GameObject> m_ClosedIcon;
    platform::Handle<platform::GameObject> m_OpenedIcon;
    ExtraBonusData Data;

    static const std::vector<std::pair<std::string, std::string>>& ExtraBonusHeroStatDict();

    static BlessingExtraBonus& Build(platform::GameObject& parent);
    void Assign(const ExtraBonusData& data);
};

class BlessingDialog : public BaseDialog {
public:
    platform::Handle<UIText> m_SelectLabel;
    platform::Handle<UIText> m_ActivatedLabel;
    platform::Handle<BlessingMainBonus> m_MainBonusDamage;
    platform::Handle<BlessingMainBonus> m_MainBonusDefence;
    platform::Handle<BlessingMainBonus> m_MainBonusDrops;
    platform::Handle<platform::GameObject> m_ExtraBonusesContainer;
    // A factory and not an object to clone: called with a parent, it returns a reference to a row.
    std::function<BlessingExtraBonus&(platform::GameObject&)> m_ExtraBonusPrototype;
    platform::Handle<platform::RectMask> m_ProgressMask;
    platform::Handle<platform::RectTransform> m_ProgressMark;
    platform::Handle<UIText> m_ProgressMarkLabel;
    platform::Handle<platform::GameObject> m_ActivationPanel;
    platform::Handle<AdsButton> m_AdBonusActivationButton;
    platform::Handle<UIButton> m_CurrencyBonusActivationButton;
    platform::Handle<AddressableImage> m_ActivationPriceIcon;
    platform::Handle<UIText> m_ActivationPriceText;
    platform::Handle<UIButton> m_FreeBonusActivationButton;
    platform::Handle<UIButton> m_CheatDeactivateMainBonusButton;
    platform::Handle<UIButton> m_CheatActivateNTimesMainBonusButton;
    platform::Handle<UIButton> m_CheatActivateToPreMaxMainBonusButton;
    BlessingDialogData Data;

    // May give null, as may the two getters below; the mediator then leaves that button unwired.
    // The handle holds an AdsButton, which is only forward-declared here, so it can't be converted
    // to a UIButton inline.
    UIButton* AdBonusActivationButton() const;
    UIButton* CurrencyBonusActivationButton() const { return m_CurrencyBonusActivationButton.TryGet(); }
    UIButton* FreeBonusActivationButton() const { return m_FreeBonusActivationButton.TryGet(); }
    const std::vector<platform::Handle<BlessingMainBonus>>& MainBonuses() const { return m_MainBonuses; }
    const std::vector<platform::Handle<BlessingExtraBonus>>& ExtraBonuses() const { return m_ExtraBonuses; }

    static BlessingDialog& Build(platform::GameObject& parent);

    void Assign(const BlessingDialogData& data);
    // Null when there is no selected card, and callers must check for it: the player's buttons
    // then shake the cards, the cheats quietly do nothing.
    BlessingMainBonus* GetSelectedMainBonus() const;
    bool IsActivated(BlessingMainBonus*& active) const;
    // Needs no dialog instance, and the mediator asks again at the moment of the press.
    static bool CanFreeActivation();
    void PlayShakeMainBonuses();
    // Each gap between two consecutive thresholds takes an equal share of the bar, whatever its width.
    static float GetNormalizedProgress(const std::vector<int>& thresholds, float current);
    void UpdateMaskProgress(float progress);
    void UpdateMarkProgress(float progress);
    void OnMainBonusClicked(BlessingMainBonus& card);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Lists the cards and wires their buttons, and collects the extra-bonus rows already built.
    void Wake();
    // The bar's height in the canvas's units.
    float ProgressHeight() const;

    std::vector<platform::Handle<BlessingMainBonus>> m_MainBonuses;
    std::vector<platform::Handle<BlessingExtraBonus>> m_ExtraBonuses;
    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _cardListeners;
    float _progress = 0;
    float _barScale = 0;
};

// Must be owned by a shared_ptr: the advert callback keeps a weak reference taken from it, and
// without such an owner that reference would be empty and the redraw after the reward would be
// skipped.
class BlessingMediator : public DialogMediator<BlessingDialog>, public std::enable_shared_from_this<BlessingMediator> {
public:
    static BlessingDialogData GetDialogData();
    static std::string GetBlessingShortDesc(const VOBlessingBonus& bonus);
    static std::string GetBlessingDesc(const VOBlessingBonus& bonus);

    void OnInit(BlessingDialog& dialog) override;
    void OnShow() override;
    void OnRemove() override;

    void Assign();
    // A null price means that nothing is charged; the selection is still required.
    void HandleBonusActivationButtonClicked(std::shared_ptr<const VOCost> activationPrice, const std::string& reason);
    // Static and keyed by the kind alone, so it can run when neither the dialog nor the mediator
    // exists any more.
    static void ActivateMainBonus(const std::string& kind, const std::string& buttonType);
    void ActivateMainBonus(BlessingMainBonus& card, const std::string& buttonType);
    static void DeactivateMainBonus();

    void OnFreeBonusActivationButtonClicked();
    void OnCurrencyBonusActivationButtonClicked();
    void OnAdBonusActivationButtonClicked();
    void CheatDeactivateMainBonus();
    void CheatActivateNTimesMainBonus();
    void CheatActivateToPreMaxMainBonus();

private:
    // Each listener's id with a handle to its button, not a bare pointer, because a button may be
    // destroyed before OnRemove runs.
    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _listeners;
};

}  // namespace Game
