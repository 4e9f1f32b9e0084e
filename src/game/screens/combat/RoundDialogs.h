#pragma once
// The dialogs that close a round: the resurrection offer after the last try is lost (once a run, for
// crystals or for an advert), and the result of a round in one of four looks (a won stage, a lost try,
// a won map with its rewards, a lost run with what it earned).

#include "game/config/CSV.h"
#include "game/screens/combat/DialogAdvert.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/UIGrid.h"

#include <functional>
#include <memory>
#include <vector>

namespace Game {

class AdsButton;
class AddressableImage;
class ItemSlot;
class ItemSlotGridCell;
class UIButton;
class UIText;
class VOCost;

struct ResurrectionDialogData {
    bool WasResurrection = false;
    std::shared_ptr<const VOCost> ResurrectionPrice;
};

class ResurrectionDialog : public BaseDialog {
public:
    platform::Handle<UIButton> m_CloseButton;
    platform::Handle<ItemSlot> m_LoseCoinReward;
    platform::Handle<UIButton> m_ResurrectForCrystalsButton;
    platform::Handle<UIText> m_ResurrectForCrystalsLabel;
    platform::Handle<AddressableImage> m_ResurrectForCrystalsIcon;
    platform::Handle<AdsButton> m_ResurrectForAdsButton;
    ResurrectionDialogData Data;

    UIButton* CloseButton() const { return m_CloseButton.TryGet(); }
    AdsButton* ResurrectForAdsButton() const { return m_ResurrectForAdsButton.TryGet(); }
    UIButton* ResurrectForCrystalsButton() const { return m_ResurrectForCrystalsButton.TryGet(); }
    static ResurrectionDialog& Build(platform::GameObject& parent);
    void Assign(const ResurrectionDialogData& data);
};

class ResurrectionMediator : public DialogMediator<ResurrectionDialog> {
public:
    static constexpr const char* Placement = "ResurrectionDlg";
    explicit ResurrectionMediator(std::function<void()> onResurrection) : _onResurrection(std::move(onResurrection)) {}

    static ResurrectionDialogData GetDialogData();
    void OnInit(ResurrectionDialog& dialog) override;
    void OnShow() override;
    void OnRemove() override;

private:
    void OnCrystals();
    void OnAds();
    void Resurrect(const std::string& reason);

    std::function<void()> _onResurrection;
    std::vector<std::pair<platform::Handle<platform::Button>, std::uint64_t>> _listeners;
    bool _resurrected = false;
    DialogAdvert _advert;
};

class CombatResultDialog : public GridBaseDialog<ItemSlotGridCell> {
public:
    enum class Template { StageVictory, AttemptDefeat, LevelVictory, FullDefeat };

    platform::Handle<UIGrid> m_Grid;
    bool m_HasLoseCoinReward = false;
    platform::Handle<ItemSlot> m_LoseCoinReward;
    platform::Handle<UIButton> m_ContinueButton;
    CostList _dataRewards;

    static CombatResultDialog& Build(platform::GameObject& parent, Template kind);
    void Assign(const CostList* rewards);
    // The end of the hide animation: the dialog closes itself, once.
    void OnHideAnimationFinished();

    int GetItemCount() override { return static_cast<int>(_dataRewards.size()); }
    void OnCreateCellT(ItemSlotGridCell*) override {}
    void OnDestroyCellT(ItemSlotGridCell*) override {}
    void SetCellT(ItemSlotGridCell* cell, int index) override;

private:
    platform::Task<void> HideThenClose();
    bool _hiding = false;
};

}  // namespace Game
