/*
 * Declares the view side of dismantling, a UI behaviour that also serves as a grid's data source,
 * answering with an item count and filling cells by index. ForgeMediator drives it from outside:
 * it hooks the public buttons and CellClicked when the dialog is shown, and passes a freshly made
 * item list to Assign at each opening. What is picked is kept as integer indexes, apart from the
 * item list itself.
 */
#pragma once
// The forge's dismantling workshop: every unworn item that is not ancient, picked one by one or a whole
// rarity at once, with a preview of the shards the picked items give.

#include "game/config/CSV.h"
#include "game/config/TRarity.h"
#include "game/screens/forge/ForgeLayout.h"
#include "game/ui/EquipmentSlot.h"
#include "game/ui/UIGrid.h"
#include "game/ui/UIText.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class CanvasGroup;
class Tween;
}  // namespace platform

namespace Game {

class UIButton;

class DismantlePanel : public platform::UIBehaviour, public IGridDataSource {
public:
    DismantlePanel();

    platform::Handle<platform::CanvasGroup> m_RewardsGroup;
    platform::Handle<platform::GameObject> m_RewardCommon;
    platform::Handle<UIText> m_RewardCommonLabel;
    platform::Handle<platform::GameObject> m_RewardRare;
    platform::Handle<UIText> m_RewardRareLabel;
    platform::Handle<platform::GameObject> m_RewardEpic;
    platform::Handle<UIText> m_RewardEpicLabel;
    platform::Handle<platform::GameObject> m_RewardLegend;
    platform::Handle<UIText> m_RewardLegendLabel;
    // The buttons are public because ForgeMediator attaches its own click listeners to them in
    // OnShow and takes them off again in OnRemove.
    platform::Handle<UIButton> m_DismantleButton;
    platform::Handle<UIButton> ExitBt;
    platform::Handle<UIButton> m_AllCommonButton;
    platform::Handle<platform::GameObject> m_AllCommonFrame;
    platform::Handle<UIButton> m_AllRareButton;
    platform::Handle<platform::GameObject> m_AllRareFrame;
    platform::Handle<UIButton> m_AllEpicButton;
    platform::Handle<platform::GameObject> m_AllEpicFrame;
    platform::Handle<UIButton> m_AllLegendButton;
    platform::Handle<platform::GameObject> m_AllLegendFrame;
    platform::Handle<UIGrid> m_Grid;
    std::vector<EquipmentSlotDataPtr> m_Data;
    std::vector<std::int32_t> m_SelectedIndexes;
    bool isRewardsVisible = false;
    platform::OrderedMap<std::int32_t, TRarity> rarityDict;
    int commonCount = 0;
    int rareCount = 0;
    int epicCount = 0;
    int legendCount = 0;
    bool AllCommonSelected = false;
    bool AllRareSelected = false;
    bool AllEpicSelected = false;
    bool AllLegendSelected = false;
    // Hands listeners the tapped cell itself by reference. ForgeMediator keeps the id it gets from
    // Add, since the listener can only be taken off by that id.
    platform::Event<EquipmentSlot&> CellClicked;

    static DismantlePanel& Build(platform::GameObject& parent);
    void Wake();

    // Returns the live vector, not a copy: a caller that changes the selection while walking
    // through it must copy it first.
    const std::vector<std::int32_t>& SelectedIndexes() const { return m_SelectedIndexes; }
    // Gives null once the button is gone or was never set, so the result needs a check before use.
    UIButton* DismantleButton() const { return m_DismantleButton.TryGet(); }

    void Assign(const std::vector<EquipmentSlotDataPtr>& items);
    void AssignReward(const CostList* rewards);
    void ChangeItemSelection(EquipmentSlot& cell);
    void ChangeItemSelection(TRarity rarity, bool isAdd);

    int GetItemCount() override;
    void OnCreateCell(GridCell& cell) override;
    void OnDestroyCell(GridCell& cell) override;
    void SetCell(GridCell& cell, int index) override;

protected:
    void OnDestroy() override;

private:
    void OnCellClick(EquipmentSlot& cell);
    void CalcRarity();
    void UpdateRaritySelection();
    void UpdateDismantleButton();
    void PlayAnim(bool visible);
    bool IsSelected(std::int32_t index) const;

    bool _awake = false;
    // A shared_ptr can be declared here while Tween is only forward-declared; a unique_ptr would
    // need the full type wherever it is destroyed.
    std::shared_ptr<platform::Tween> _fade;
    ForgeLayout::CellClicks _cellClicks;
};

}  // namespace Game
