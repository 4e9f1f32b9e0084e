/*
 * Builds the upgrade panel's widgets in code and fills them from one UpgradePanelData. Build makes
 * the tree inactive and stores handles to its parts; Show turns it on and passes the data to
 * Assign, and Hide lets go of the data and turns it off. Assign compares the item with two
 * temporary copies, one level down and one level up, then sets the buttons and shows either the
 * cost row or the label for the top level. The cost cells come from a pool that is set up on the
 * first refresh and used again after that. The item itself is read here and not changed.
 */
#include "game/screens/barracks/UpgradePanel.h"

#include "game/config/EquipmentRecords.h"
#include "game/config/VOCost.h"
#include "game/screens/barracks/BarracksLayout.h"
#include "game/screens/castle/MainBottomMenu.h"
#include "game/state/Equipment.h"
#include "game/ui/EquipmentSlot.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/PressWidgets.h"
#include "game/ui/StatBlock.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIGrid.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

constexpr float CellSize = 168;
// Also the height of the label for the top level. That label and the cost row take turns in the
// column, so sharing one height keeps the rest of the panel from shifting when they swap.
constexpr float CostSize = 120;

// A button with a tap and a long press: held, its fill runs for a second and then it acts again.
ExpandingButton& PressButton(const std::string& name, GameObject& parent, ButtonKind kind, const std::string& key) {
    auto& button = Theme::Button(name, parent, kind, key, 460);
    auto& object = button.GetGameObject();
    auto& longPress = object.AddComponent<PointerLongPressHandler>();
    auto& expanding = object.AddComponent<ExpandingButton>();
    expanding.m_LongPressHandler = Handle<PointerLongPressHandler>(&longPress);
    // The colour the theme gave the button is read back as its interactable colour, so the look of
    // each ButtonKind is kept. Without a Picture the graphic and both colours stay at their
    // defaults.
    if (auto* picture = object.GetComponent<platform::Picture>()) {
        expanding.m_Graphic = Handle<platform::Graphic>(picture);
        expanding.m_InteractableColor = picture->Color();
        expanding.m_NotInteractableColor = Hex(0x8A84A8, 0.8f);
    }
    // Comes last, once the handler, the graphic and the colours are in place.
    expanding.Wire();
    return expanding;
}

}  // namespace

// Returns the panel inactive. The parts are made from top to bottom in the order the column stacks
// them, and the handles are filled in at the end, once everything exists.
UpgradePanel& UpgradePanel::Build(GameObject& parent) {
    using namespace BarracksLayout;
    auto& root = Theme::Panel("UpgradePanel", parent, PanelKind::Panel);
    auto& rect = root.GetRectTransform();
    // Stretched over the whole parent, then inset by the two offsets below. Offsets are measured
    // from the anchored corners, so the left and bottom margins are positive and the right and top
    // ones negative.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({Theme::Step, Bottom});
    rect.SetOffsetMax({-Theme::Step, -StatsTop});
    Theme::Column(root.GetGameObject(), Theme::Gap, {Theme::Inset, Theme::Inset, Theme::Gap, Theme::Gap});
    auto& panel = root.GetGameObject().AddComponent<UpgradePanel>();

    auto& header = Theme::Rect("Header", root.GetGameObject());
    Theme::Size(header.GetGameObject(), 0, 108);
    Theme::Row(header.GetGameObject(), Theme::Gap).SetChildAlignment(platform::Alignment::MiddleLeft);
    auto& name =
        Theme::Label("NameLabel", header.GetGameObject(), "", TextRole::Heading, platform::Alignment::MiddleLeft);
    name.SetAutoSize(true, 30, Theme::HeadingSize);
    name.SetOutline(4, Theme::Outline);
    // The flexible width gives the name all the room the row has left, which pushes the close
    // button to the right end.
    Theme::Size(name.GetGameObject(), 0, 108).SetFlexibleWidth(1);
    auto& close = Theme::IconButton("UpgradeCloseButton", header.GetGameObject(), ButtonKind::Danger, "\u2715", 108);

    // The item beside its stats: one level lower, now, one level higher.
    auto& body = Theme::Panel("Body", root.GetGameObject(), PanelKind::Well);
    // The other rows have fixed heights; the body takes what remains, so it absorbs any change in
    // the parent's height.
    Theme::Size(body.GetGameObject(), 0, 0).SetFlexibleHeight(1);
    Theme::Row(body.GetGameObject(), Theme::Gap, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap})
        .SetChildAlignment(platform::Alignment::UpperLeft);
    auto& cell = EquipmentSlot::Build(body.GetGameObject(), CellSize);
    auto& stats = GradeStatBlocks::Build(body.GetGameObject());
    Theme::Size(stats.GetGameObject(), 0, 0).SetFlexibleWidth(1);

    // What the next level costs, or the word that there is none.
    auto& costs = Theme::Rect("ReqResPanel", root.GetGameObject());
    Theme::Size(costs.GetGameObject(), 0, CostSize);
    Theme::Row(costs.GetGameObject(), Theme::Gap).SetChildAlignment(platform::Alignment::MiddleLeft);
    auto& costsLabel = Theme::Label("Label", costs.GetGameObject(), "lb_upgrade_cost", TextRole::Quiet,
                                    platform::Alignment::MiddleLeft);
    // Two lines and a smaller size if need be: the words are longer in some languages.
    costsLabel.SetAutoSize(true, 24, Theme::BodySize);
    Theme::Size(costsLabel.GetGameObject(), 260, CostSize);
    auto& slots = Theme::Rect("ReqResSlots", costs.GetGameObject());
    Theme::Size(slots.GetGameObject(), 0, CostSize).SetFlexibleWidth(1);
    Theme::Row(slots.GetGameObject(), Theme::Gap).SetChildAlignment(platform::Alignment::MiddleLeft);
    // Built beside the cost row rather than in place of it: Assign switches the two on and off as
    // opposites.
    auto& noUpgrade = Theme::Label("NoUpgradeLabel", root.GetGameObject(), "lb_item_max_level", TextRole::Heading);
    noUpgrade.SetColor(Theme::MainColor);
    Theme::Size(noUpgrade.GetGameObject(), 0, CostSize);

    auto& buttons = Theme::Rect("Buttons", root.GetGameObject());
    Theme::Size(buttons.GetGameObject(), 0, Theme::ButtonHeight);
    Theme::Row(buttons.GetGameObject(), Theme::Gap).SetChildAlignment(platform::Alignment::MiddleCenter);
    auto& downgrade = PressButton("DowngradeButton", buttons.GetGameObject(), ButtonKind::Danger, "bt_item_downgrade");
    auto& upgrade = PressButton("UpgradeButton", buttons.GetGameObject(), ButtonKind::Confirm, "bt_item_upgrade");
    auto& holdHint = Theme::Label("HoldHint", root.GetGameObject(), "lb_upgrade_hold", TextRole::Quiet);
    holdHint.SetAutoSize(true, 24, Theme::SmallSize);
    Theme::Size(holdHint.GetGameObject(), 0, 48);

    panel.m_CloseButton = Handle<UIButton>(&close);
    panel.m_NameLabel = Handle<UIText>(&name);
    panel.m_EquipmentSlot = Handle<EquipmentSlot>(&cell);
    panel.m_StatBlocks = Handle<GradeStatBlocks>(&stats);
    panel.m_UpgradeButton = Handle<ExpandingButton>(&upgrade);
    panel.m_DowngradeButton = Handle<ExpandingButton>(&downgrade);
    panel.m_NoUpgradeLabel = Handle<UIText>(&noUpgrade);
    panel.m_ReqResPanel = Handle<GameObject>(&costs.GetGameObject());
    panel.m_ReqResSlots = Handle<GameObject>(&slots.GetGameObject());
    // Makes one cost cell inside the given object; RefreshReqResSlots hands it to the pool. Each
    // cell gets a shop button from the start, and the refresh decides whether it may show.
    panel.m_ReqResSlotPrefab = [](GameObject& at) -> ItemSlot& {
        auto& slot = ItemSlot::Build(at, CostSize, "CostSlot");
        slot.m_HasNotEnoughTextColor = true;
        slot.AddNotEnoughShopButton();
        return slot;
    };
    root.GetGameObject().SetActive(false);
    return panel;
}

void UpgradePanel::Show(const std::shared_ptr<UpgradePanelData>& data) {
    GetGameObject().SetActive(true);
    Assign(data);
}

// Dropping Data releases the panel's hold on the item and its records, so Data is null until the
// next Assign that is given an item.
void UpgradePanel::Hide() {
    Data.reset();
    GetGameObject().SetActive(false);
}

// Makes a detached copy for the comparison. With a record the copy is one level up: an item at
// level 4 gives a copy at 5 with newData. Without one, at the top level, the copy keeps level 4
// and the item's own data, so both sides are equal.
std::shared_ptr<Equipment> UpgradePanel::CreateUpgradeEquipment(const Equipment& item,
                                                                const std::shared_ptr<VOEquipment>& newData) {
    auto copy = std::make_shared<Equipment>(item.ItemIndex());
    copy->Kind = item.Kind;
    copy->Type = item.Type;
    copy->Fusion = item.Fusion;
    copy->Level = newData ? item.Level + 1 : item.Level;
    copy->EquipmentData = newData ? newData : item.EquipmentData;
    return copy;
}

// Unlike the copy one level up, the level comes from the record and is not counted from the
// source: a record of level 3 gives a copy at 3. Without a record the copy equals the source.
std::shared_ptr<Equipment> UpgradePanel::CreateDowngradeEquipment(const Equipment& source,
                                                                  const std::shared_ptr<VOEquipment>& newData) {
    auto copy = std::make_shared<Equipment>(source.ItemIndex());
    copy->Kind = source.Kind;
    copy->Type = source.Type;
    copy->Fusion = source.Fusion;
    copy->Level = newData ? newData->Level : source.Level;
    copy->EquipmentData = newData ? newData : source.EquipmentData;
    return copy;
}

// Data that is null or has no item is ignored: the panel keeps its previous Data and contents.
void UpgradePanel::Assign(const std::shared_ptr<UpgradePanelData>& data) {
    if (!data || !data->Item) return;
    Data = data;
    const auto& item = *data->Item;
    if (auto* label = m_NameLabel.TryGet()) label->SetText(Hollowgate::Lang::Instance().GetString(item.Kind));
    if (auto* cell = m_EquipmentSlot.TryGet()) cell->Assign(data->EquipmentSlot);
    // A failure while filling the stats is reported and goes no further, so the buttons and the
    // costs below are still brought up to date.
    try {
        if (auto* stats = m_StatBlocks.TryGet()) {
            // Both copies live until the end of this block and are passed as bare pointers, so the
            // stat blocks may use them during the call but must not keep them.
            const auto lower = CreateDowngradeEquipment(item, data->DowngradeData);
            const auto higher = CreateUpgradeEquipment(item, data->NewData);
            stats->Assign(&item, lower.get(), higher.get());
        }
    } catch (...) {
        Hollowgate::Hollowgate::ReportError("UpgradePanel", "UpgradePanel.Assign: failed m_StatBlocks.Assign",
                                            std::current_exception());
    }
    // all_of is true for an empty list, so emptiness is tested first: no costs means no upgrade.
    // Otherwise one cost that is not covered is enough to turn the button off.
    const bool affordable = !data->Costs.empty() && std::all_of(data->Costs.begin(), data->Costs.end(),
                                                                [](const auto& cost) { return cost->IsHave(); });
    if (auto* button = m_UpgradeButton.TryGet()) button->SetInteractable(affordable);
    // Level 1 is the floor: an item at level 2 can still go down, one at level 1 cannot.
    if (auto* button = m_DowngradeButton.TryGet()) button->SetInteractable(item.Level > 1);
    const bool hasNext = data->NewData != nullptr;
    if (auto* label = m_NoUpgradeLabel.TryGet()) label->GetGameObject().SetActive(!hasNext);
    if (auto* costs = m_ReqResPanel.TryGet()) costs->SetActive(hasNext);
    // Skipped at the top level, where the row is hidden; its cells then keep their old contents
    // until an item with a next level is assigned.
    if (hasNext) RefreshReqResSlots(data->Costs);
}

void UpgradePanel::RefreshReqResSlots(const std::vector<std::shared_ptr<VOHaveCost>>& costs) {
    auto* container = m_ReqResSlots.TryGet();
    if (container == nullptr) return;
    // Done on the first refresh; the flag stops later ones from setting up the pool again, so they
    // carry on with the cells already in _reqResSlots.
    if (!_poolReady) {
        ItemPoolUtils::InitItemPool<ItemSlot>(_reqResSlots, *container);
        _poolReady = true;
    }
    std::vector<ItemSlotDataPtr> cells;
    for (const auto& cost : costs) {
        // With 30 owned and 50 needed the text below becomes "30/50", replacing the plain count.
        auto cell = ItemSlot::CreateDataCost(*cost, false, false);
        // Owned beside needed, in the warning colour while short.
        cell->OverrideCountStr = fmt::format("{}/{}", cost->HaveCount, cost->Count());
        cells.push_back(std::move(cell));
    }
    container->SetActive(!cells.empty());
    // Short gold leads to the shop, once the shop has opened.
    std::shared_ptr<const VORequirement> shopLock;
    // Asked once per refresh; the lambda below takes the answer by value, so all cells agree.
    const bool shopOpen = MainBottomMenu::CheckShopAvailable(shopLock);
    ItemPoolUtils::RefreshItemPool<ItemSlot, ItemSlotDataPtr>(
        _reqResSlots, cells, m_ReqResSlotPrefab, *container, [shopOpen](ItemSlot& slot, const ItemSlotDataPtr& data) {
            // Set before Assign, so that the cell fills itself in with the flag already right. The
            // button is also switched off directly, since a cell from the pool may still show it
            // from an earlier refresh.
            slot.m_HasNotEnoughShopButton = shopOpen;
            if (auto* shop = slot.m_NotEnoughShopButton.TryGet(); shop != nullptr && !shopOpen)
                shop->GetGameObject().SetActive(false);
            slot.Assign(data);
        });
}

}  // namespace Game
