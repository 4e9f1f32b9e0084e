/*
 * Builds the panel where equipment is picked for dismantling, keeps the selection and shows the
 * shards it would give. Assign takes the items, counts them by rarity and syncs the grid, whose
 * cells are filled through SetCell. A cell click only raises CellClicked; the selection changes
 * through the two ChangeItemSelection methods, and the reward counters change through
 * AssignReward. The selection holds item indexes, not grid positions, so it stays right when a
 * cell is reused for another item. The bulk picks and their frames rest on the counts and the
 * rarityDict made by CalcRarity, which must run whenever the items change.
 */
#include "game/screens/forge/DismantlePanel.h"

#include "game/config/EquipmentRecords.h"
#include "game/config/VOCost.h"
#include "game/screens/forge/ForgeLayout.h"
#include "game/state/Equipment.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/animation/Tweens.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

// Both heights enter the grid's offsets as well as their own bands, so changing one moves the
// grid's edge with it.
constexpr float BulkHeight = 132;
constexpr float RewardsHeight = 156;
constexpr float FadeSeconds = 0.5f;

// The order is the numeric order of TRarity, since a rarity is used directly as an index here. The
// tables of bulk buttons and reward counters follow the same order, so a change in one needs the
// same change in the others.
const std::array<const char*, 4> ShardKinds = {"shard_common", "shard_rare", "shard_epic", "shard_legend"};

// A bulk button: the rarity's shard on its colour with "All", and a gold frame while all of it is picked.
UIButton& BulkButton(const std::string& name, GameObject& parent, int rarity, Handle<GameObject>& frameOut) {
    auto& holder = Theme::Rect(name + "Holder", parent);
    Theme::Size(holder.GetGameObject(), 216, BulkHeight);
    // The frame is made before the button, so it lies behind it. The button is inset by one Step
    // on every side, and only that margin of the frame is seen.
    auto& frame = Theme::Cell("Frame", holder.GetGameObject(), Theme::MainColor);
    frame.GetRectTransform().Stretch();
    // The frame is decoration and must not catch clicks.
    frame.SetRaycastTarget(false);
    frame.GetGameObject().SetActive(false);
    frameOut = Handle<GameObject>(&frame.GetGameObject());
    auto& button = ForgeLayout::TileButton(name, holder.GetGameObject(), Theme::RarityColor(rarity), {0, 0});
    button.GetRectTransform().Stretch();
    button.GetRectTransform().SetOffsetMin({Theme::Step, Theme::Step});
    button.GetRectTransform().SetOffsetMax({-Theme::Step, -Theme::Step});
    auto& icon = Theme::Icon("Icon", button.GetGameObject(),
                             VOCost::GetIconPath(ShardKinds[static_cast<std::size_t>(rarity)]), 72);
    // The icon hangs on the left edge at half height. With its pivot in the middle, 72 wide and
    // centred at 52, it runs from 16 to 88, which is where the label begins.
    icon.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    icon.GetRectTransform().SetAnchoredPosition({52, 0});
    auto& label = Theme::Label("Label", button.GetGameObject(), "lb_dismantle_all", TextRole::Button);
    label.SetAutoSize(true, 28, Theme::ButtonTextSize);
    label.SetWrap(false);
    label.SetOutline(4, Theme::Outline);
    label.GetRectTransform().SetOffsetMin({88, 0});
    label.GetRectTransform().SetOffsetMax({-Theme::Step, 0});
    button.SetLabel(&label);
    return button;
}

}  // namespace

DismantlePanel::DismantlePanel() = default;

DismantlePanel& DismantlePanel::Build(GameObject& parent) {
    auto& root = Theme::Fill("DismantlePanel", parent);
    auto& panel = root.GetGameObject().AddComponent<DismantlePanel>();

    auto& hint = ForgeLayout::TopBand("Hint", root.GetGameObject(), 0, 64, Theme::Inset);
    auto& hintLabel = Theme::Label("Label", hint.GetGameObject(), "lb_dismantle_hint", TextRole::Heading);
    hintLabel.GetRectTransform().Stretch();
    hintLabel.SetOutline(4, Theme::Outline);

    auto& bulk = ForgeLayout::TopBand("Bulk", root.GetGameObject(), 76, BulkHeight, Theme::Inset - 12);
    Theme::Row(bulk.GetGameObject(), 0).SetChildAlignment(platform::Alignment::MiddleCenter);
    // Each row names a button and the two fields that receive its handles, so one loop fills them
    // all. The row number becomes the rarity: the first row is 0, Common, and the last is 3,
    // Legend.
    const std::array<std::tuple<const char*, Handle<UIButton>*, Handle<GameObject>*>, 4> bulkButtons = {{
        {"AllCommonButton", &panel.m_AllCommonButton, &panel.m_AllCommonFrame},
        {"AllRareButton", &panel.m_AllRareButton, &panel.m_AllRareFrame},
        {"AllEpicButton", &panel.m_AllEpicButton, &panel.m_AllEpicFrame},
        {"AllLegendButton", &panel.m_AllLegendButton, &panel.m_AllLegendFrame},
    }};
    int rarity = 0;
    for (const auto& [name, button, frame] : bulkButtons) {
        *button = Handle<UIButton>(&BulkButton(name, bulk.GetGameObject(), rarity++, *frame));
    }

    auto& gridArea = Theme::Rect("GridArea", root.GetGameObject());
    gridArea.SetAnchors({0, 0}, {1, 1});
    // Measured from the bottom, the grid clears the button row, a gap, the rewards box and one
    // Step.
    gridArea.SetOffsetMin({Theme::Inset, Theme::ButtonHeight + Theme::Gap + RewardsHeight + Theme::Step});
    // The bulk band starts at 76 and is 132 high, so it ends at 208; the grid begins one Step
    // below that.
    gridArea.SetOffsetMax({-Theme::Inset, -(76 + BulkHeight + Theme::Step)});
    panel.m_Grid = Handle<UIGrid>(&ForgeLayout::ItemGrid(gridArea.GetGameObject()));

    // What the picked items give, one counter a shard kind.
    auto& rewards = Theme::Panel("Rewards", root.GetGameObject(), PanelKind::Raised);
    auto& rewardsRect = rewards.GetRectTransform();
    rewardsRect.SetAnchors({0, 0}, {1, 0});
    rewardsRect.SetPivot({0.5f, 0});
    rewardsRect.SetOffsetMin({Theme::Inset, Theme::ButtonHeight + Theme::Gap});
    rewardsRect.SetOffsetMax({-Theme::Inset, Theme::ButtonHeight + Theme::Gap + RewardsHeight});
    auto& group = rewards.GetGameObject().AddComponent<platform::CanvasGroup>();
    // The box starts transparent but keeps its place in the layout. PlayAnim acts only on a change
    // of isRewardsVisible, so this alpha has to agree with the flag's starting value.
    group.SetAlpha(0);
    panel.m_RewardsGroup = Handle<platform::CanvasGroup>(&group);
    Theme::Row(rewards.GetGameObject(), Theme::Gap, {Theme::Inset, Theme::Step, Theme::Inset, Theme::Step})
        .SetChildAlignment(platform::Alignment::MiddleCenter);
    auto& gives = Theme::Label("Gives", rewards.GetGameObject(), "lb_dismantle_gives", TextRole::Heading);
    gives.SetWrap(false);
    gives.SetAutoSize(true, 28, Theme::HeadingSize);
    Theme::Size(gives.GetGameObject(), 300, 96);
    const std::array<std::pair<Handle<GameObject>*, Handle<UIText>*>, 4> counters = {{
        {&panel.m_RewardCommon, &panel.m_RewardCommonLabel},
        {&panel.m_RewardRare, &panel.m_RewardRareLabel},
        {&panel.m_RewardEpic, &panel.m_RewardEpicLabel},
        {&panel.m_RewardLegend, &panel.m_RewardLegendLabel},
    }};
    // The counters are built in ShardKinds order and start hidden; AssignReward finds them again
    // by the same index.
    for (std::size_t i = 0; i < counters.size(); ++i) {
        auto& counter = Theme::Rect(std::string("Reward") + ShardKinds[i], rewards.GetGameObject());
        Theme::Size(counter.GetGameObject(), 132, 120);
        auto& icon = Theme::Icon("Icon", counter.GetGameObject(), VOCost::GetIconPath(ShardKinds[i]), 84);
        icon.GetRectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
        icon.GetRectTransform().SetAnchoredPosition({0, -42});
        auto& count = Theme::Label("Count", counter.GetGameObject(), "", TextRole::Value);
        count.SetOutline(4, Theme::Outline);
        count.SetWrap(false);
        count.GetRectTransform().SetAnchors({0, 0}, {1, 0});
        count.GetRectTransform().SetPivot({0.5f, 0});
        count.GetRectTransform().SetSizeDelta({0, 44});
        counter.GetGameObject().SetActive(false);
        *counters[i].first = Handle<GameObject>(&counter.GetGameObject());
        *counters[i].second = Handle<UIText>(&count);
    }

    auto& buttons = ForgeLayout::BottomBand("Buttons", root.GetGameObject(), 0, Theme::ButtonHeight, Theme::Inset);
    Theme::Row(buttons.GetGameObject(), Theme::Gap).SetChildAlignment(platform::Alignment::MiddleCenter);
    panel.ExitBt = Handle<UIButton>(
        &Theme::IconButton("DismantleExitButton", buttons.GetGameObject(), ButtonKind::Danger, "\u2190", 132));
    panel.m_DismantleButton = Handle<UIButton>(
        &Theme::Button("DismantleSelectedButton", buttons.GetGameObject(), ButtonKind::Confirm, "bt_dismantle", 560));

    root.GetGameObject().SetActive(false);
    // Wake needs m_Grid, so it comes after the grid has been built. It is called directly, while
    // the panel is still inactive.
    panel.Wake();
    return panel;
}

// Runs once. The first Init sets the grid up with a size of 1 so that CalcVisibleLinesCount has a
// prepared grid to work on; the second Init applies the size it returned.
void DismantlePanel::Wake() {
    if (_awake) return;
    _awake = true;
    if (auto* grid = m_Grid.TryGet()) {
        grid->m_GridSize = 1;
        grid->Init(this, 0, false);
        grid->m_GridSize = grid->CalcVisibleLinesCount(0, 5, INT_MAX, false);
        grid->Init(this, 0, false);
    }
}

// The fade is stopped and the cell listeners are dropped before the base class does its own
// cleanup.
void DismantlePanel::OnDestroy() {
    if (_fade) _fade->Kill();
    _fade.reset();
    _cellClicks.Clear();
    UIBehaviour::OnDestroy();
}

bool DismantlePanel::IsSelected(std::int32_t index) const {
    return std::find(m_SelectedIndexes.begin(), m_SelectedIndexes.end(), index) != m_SelectedIndexes.end();
}

// The order matters. The selection is emptied and the data replaced before the grid is synced,
// because cells read both when they are filled, and the counts must be new before
// UpdateRaritySelection compares against them. A null reward hides the counters and fades the box
// out.
void DismantlePanel::Assign(const std::vector<EquipmentSlotDataPtr>& items) {
    m_SelectedIndexes.clear();
    if (auto* button = m_DismantleButton.TryGet()) button->SetInteractable(false);
    m_Data = items;
    CalcRarity();
    if (auto* grid = m_Grid.TryGet()) grid->Sync(1, 1, false);
    AssignReward(nullptr);
    UpdateRaritySelection();
}

// Starts from zero on each call. Entries without equipment data are left out of both the counts
// and the dictionary.
void DismantlePanel::CalcRarity() {
    commonCount = rareCount = epicCount = legendCount = 0;
    rarityDict.clear();
    for (const auto& entry : m_Data) {
        if (!entry || !entry->Equipment || !entry->Equipment->EquipmentData) continue;
        const TRarity rarity = entry->Equipment->EquipmentData->Rarity;
        switch (rarity) {
            case TRarity::Common: ++commonCount; break;
            case TRarity::Rare: ++rareCount; break;
            case TRarity::Epic: ++epicCount; break;
            case TRarity::Legend: ++legendCount; break;
            // This continue goes on with the next item of the loop, so an item of another rarity
            // never enters rarityDict. That keeps the rarities stored there within 0 to 3, as the
            // array in UpdateRaritySelection requires.
            default: continue;
        }
        rarityDict.Set(entry->Equipment->ItemIndex(), rarity);
    }
}

void DismantlePanel::UpdateDismantleButton() {
    if (auto* button = m_DismantleButton.TryGet()) button->SetInteractable(!m_SelectedIndexes.empty());
}

// Toggles one item: with 3 and 7 picked, a call for item 3 leaves 7, and a call for item 5 then
// gives 7 and 5. An empty cell is ignored. The rewards are not recalculated here.
void DismantlePanel::ChangeItemSelection(EquipmentSlot& cell) {
    if (!cell.Data || !cell.Data->Equipment) return;
    const std::int32_t index = cell.Data->Equipment->ItemIndex();
    if (auto it = std::find(m_SelectedIndexes.begin(), m_SelectedIndexes.end(), index); it != m_SelectedIndexes.end())
        m_SelectedIndexes.erase(it);
    else
        m_SelectedIndexes.push_back(index);
    cell.AssignSelection(IsSelected(index));
    UpdateDismantleButton();
    UpdateRaritySelection();
}

// Picks or drops all items of one rarity and leaves the others alone. With commons 1, 2 and 5 and
// only 2 picked, adding brings in 1 and 5. The search before adding keeps each index in the list
// once; a double would push the picked count past the total and turn the frame off.
void DismantlePanel::ChangeItemSelection(TRarity rarity, bool isAdd) {
    for (const auto& [index, itemRarity] : rarityDict) {
        if (itemRarity != rarity) continue;
        auto it = std::find(m_SelectedIndexes.begin(), m_SelectedIndexes.end(), index);
        if (isAdd && it == m_SelectedIndexes.end()) m_SelectedIndexes.push_back(index);
        if (!isAdd && it != m_SelectedIndexes.end()) m_SelectedIndexes.erase(it);
    }
    // Only cells that exist now and are bound to data need repainting; the others get their mark
    // from SetCell when they are filled.
    if (auto* grid = m_Grid.TryGet())
        for (const auto& handle : grid->ReadCellList())
            if (auto* cell = dynamic_cast<EquipmentSlot*>(handle.TryGet());
                cell != nullptr && cell->DataSourceIndex >= 0 && cell->Data && cell->Data->Equipment)
                cell->AssignSelection(IsSelected(cell->Data->Equipment->ItemIndex()));
    UpdateDismantleButton();
    UpdateRaritySelection();
}

// A rarity counts as fully picked when the number picked equals the number owned: 2 of 3 commons
// leaves the frame off, 3 of 3 turns it on. The test for more than zero is needed because with no
// epics at all 0 would equal 0 and light the frame. Indexes missing from rarityDict are passed
// over.
void DismantlePanel::UpdateRaritySelection() {
    std::array<int, 4> picked{};
    for (std::int32_t index : m_SelectedIndexes)
        if (const auto* rarity = rarityDict.TryGet(index)) ++picked[static_cast<std::size_t>(*rarity)];
    AllCommonSelected = commonCount > 0 && picked[0] == commonCount;
    AllRareSelected = rareCount > 0 && picked[1] == rareCount;
    AllEpicSelected = epicCount > 0 && picked[2] == epicCount;
    AllLegendSelected = legendCount > 0 && picked[3] == legendCount;
    if (auto* frame = m_AllCommonFrame.TryGet()) frame->SetActive(AllCommonSelected);
    if (auto* frame = m_AllRareFrame.TryGet()) frame->SetActive(AllRareSelected);
    if (auto* frame = m_AllEpicFrame.TryGet()) frame->SetActive(AllEpicSelected);
    if (auto* frame = m_AllLegendFrame.TryGet()) frame->SetActive(AllLegendSelected);
}

// Shows one counter for each entry: a list with only shard_rare and a count of 4 finds index 1 and
// shows the rare counter with 4. Null and an empty list both leave all counters hidden and the box
// faded out. An unknown kind, or the same kind twice, throws, so the caller must merge equal kinds
// first.
void DismantlePanel::AssignReward(const CostList* rewards) {
    const std::array<std::pair<Handle<GameObject>*, Handle<UIText>*>, 4> counters = {{
        {&m_RewardCommon, &m_RewardCommonLabel},
        {&m_RewardRare, &m_RewardRareLabel},
        {&m_RewardEpic, &m_RewardEpicLabel},
        {&m_RewardLegend, &m_RewardLegendLabel},
    }};
    // Used only in the error text, in the same order as the counters.
    const std::array<const char*, 4> names = {"m_RewardCommon", "m_RewardRare", "m_RewardEpic", "m_RewardLegend"};
    // All counters go off first, so a kind that is absent from the new list does not keep its old
    // number on screen.
    for (const auto& [counter, label] : counters)
        if (auto* live = counter->TryGet()) live->SetActive(false);
    if (rewards == nullptr) {
        PlayAnim(false);
        return;
    }
    PlayAnim(!rewards->empty());
    std::array<bool, 4> assigned{};
    for (const auto& cost : *rewards) {
        const auto* kind = std::find(ShardKinds.begin(), ShardKinds.end(), cost->Kind);
        if (kind == ShardKinds.end()) throw std::logic_error("ForgeDismantlePanel.AssignReward: unexpected reward");
        const auto i = static_cast<std::size_t>(kind - ShardKinds.begin());
        if (assigned[i])
            throw std::logic_error(std::string("ForgeDismantlePanel.AssignReward: already assigned: ") + names[i]);
        assigned[i] = true;
        if (auto* live = counters[i].first->TryGet()) live->SetActive(true);
        if (auto* label = counters[i].second->TryGet()) label->SetText(std::to_string(cost->Count()));
    }
}

// A call that does not change the state returns at once, so picking a further item does not
// restart the fade. On a change the running tween is killed first, or two tweens would write the
// same alpha.
void DismantlePanel::PlayAnim(bool visible) {
    if (visible == isRewardsVisible) return;
    isRewardsVisible = visible;
    if (_fade) _fade->Kill();
    _fade.reset();
    auto* group = m_RewardsGroup.TryGet();
    if (group == nullptr) return;
    // Each fade runs the full range: showing starts at 0 and reaches 1 after half a second, hiding
    // goes the other way.
    group->SetAlpha(visible ? 0.0f : 1.0f);
    // The tween can outlive the group, so it holds a handle: with the group gone it reads 0 and
    // writes nothing.
    Handle<platform::CanvasGroup> held(group);
    auto tween = platform::Tweens::Fade([held] { return held ? held->Alpha() : 0.0f; },
                                        [held](const float& value) {
                                            if (auto* live = held.TryGet()) live->SetAlpha(value);
                                        },
                                        visible ? 1.0f : 0.0f, FadeSeconds);
    // Unscaled time lets the fade run on even when game time is slowed or stopped.
    tween->SetEase(platform::Ease::Linear).SetUpdate(platform::TimeKind::Unscaled).SetTarget(*group);
    _fade = tween;
}

int DismantlePanel::GetItemCount() { return static_cast<int>(m_Data.size()); }

// Each cell is listened to from its creation until OnDestroyCell forgets it, not on each fill, so
// a reused cell does not gather listeners.
void DismantlePanel::OnCreateCell(GridCell& cell) {
    _cellClicks.Listen(cell, *this, [this](EquipmentSlot& slot) { OnCellClick(slot); });
}

void DismantlePanel::OnDestroyCell(GridCell& cell) { _cellClicks.Forget(cell); }

// Fills a cell for one item; an index outside the data is ignored. The object name counts from
// one, so index 0 becomes DismantleCell1.
void DismantlePanel::SetCell(GridCell& cell, int index) {
    auto* slot = dynamic_cast<EquipmentSlot*>(&cell);
    if (slot == nullptr || index < 0 || index >= GetItemCount()) return;
    slot->GetGameObject().SetName("DismantleCell" + std::to_string(index + 1));
    const auto& data = m_Data[static_cast<std::size_t>(index)];
    slot->Assign(data);
    // The cell may have shown another item before, so its mark is set again from the selection, on
    // or off.
    if (data->Equipment) slot->AssignSelection(IsSelected(data->Equipment->ItemIndex()));
}

// Passes the click on without touching the selection; cells with no equipment stay silent.
void DismantlePanel::OnCellClick(EquipmentSlot& cell) {
    if (cell.Data && cell.Data->Equipment) CellClicked.Raise(cell);
}

}  // namespace Game
