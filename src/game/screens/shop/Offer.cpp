/*
 * Builds an offer card and its details dialog entirely in code, then fills both from an OfferData.
 * Each Build creates the objects, stores handles to them and calls Awake last, because Awake works
 * through those handles. Assign can run again on the same card: it replaces the texts and reward
 * pictures and decides afresh whether the buy button shows. Clicks leave the card as events that
 * carry the card. The dialog embeds a card of its own and acts as the source for its reward grid,
 * so its list must be set before the grid syncs.
 */
#include "game/screens/shop/Offer.h"

#include "game/config/ShopRecords.h"
#include "game/config/VOCost.h"
#include "game/state/ShopEnv.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/lang/Lang.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"

#include <algorithm>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

constexpr const char* OffersAtlas = "Shop/ShopOffers/ShopOffers";
constexpr float RewardIcon = 96;

// Compares the kind with the purchased list one by one. Without a ShopEnv instance it answers
// false, so the offer then counts as not bought.
bool IsBought(const std::string& kind) {
    if (!ShopEnv::HasInstance()) return false;
    const auto& bought = ShopEnv::Instance().PurchasedChests();
    return std::find(bought.begin(), bought.end(), kind) != bought.end();
}

}  // namespace

// Reads through Conf, which must not be null.
const std::string& OfferData::Kind() const { return Conf->Kind(); }

Offer& Offer::Build(const std::string& name, GameObject& parent, bool withInfoButton) {
    auto& panel = Theme::Panel(name, parent, PanelKind::Raised);
    panel.GetRectTransform().SetSizeDelta({Width, Height});
    Theme::Size(panel.GetGameObject(), Width, Height);
    auto& card = panel.GetGameObject().AddComponent<Offer>();
    Theme::Column(panel.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap});

    auto& title = Theme::Label("Name", panel.GetGameObject(), "", TextRole::Heading);
    // Long names shrink to fit, down to size 28, instead of needing a taller row.
    title.SetAutoSize(true, 28, Theme::HeadingSize);
    Theme::Size(title.GetGameObject(), 0, 64);
    card.m_HasNameText = true;
    card.m_NameText = Handle<UIText>(&title);

    auto& well = Theme::Panel("Well", panel.GetGameObject(), PanelKind::Well);
    Theme::Size(well.GetGameObject(), 0, 330);
    auto& icon = Theme::Icon("Icon", well.GetGameObject(), "", 300);
    icon.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    card.m_HasIcon = true;
    card.m_Icon = Handle<AddressableImage>(&icon);

    // What the bundle holds, as small pictures under the big one.
    auto& rewards = Theme::Rect("Rewards", panel.GetGameObject());
    // Slightly taller than the pictures: 96 + 8 = 104.
    Theme::Size(rewards.GetGameObject(), 0, RewardIcon + 8);
    Theme::Row(rewards.GetGameObject(), Theme::Step);
    card.m_RewardsRow = Handle<GameObject>(&rewards.GetGameObject());

    auto& buy = Theme::Button(name + "_Buy", panel.GetGameObject(), ButtonKind::Main, "");
    Theme::Size(buy.GetGameObject(), 0, Theme::ButtonHeight);
    // The button comes with a label of its own, which makes way for the icon and price pair below.
    // It has to be fetched before SetLabel points the button at the new text.
    if (auto* old = buy.Label()) platform::Object::Destroy(old->GetGameObject());
    auto& face = Theme::Fill("Price", buy.GetGameObject());
    // The bottom inset exceeds the top one by PressSink, so the price sits above the part of the
    // button kept for the press movement.
    face.SetOffsetMin({Theme::Gap, Theme::PressSink + 4});
    face.SetOffsetMax({-Theme::Gap, -4});
    Theme::Row(face.GetGameObject(), Theme::Step);
    auto& priceIcon = Theme::Icon("PriceIcon", face.GetGameObject(), "", 84);
    auto& priceText = Theme::Label("PriceText", face.GetGameObject(), "", TextRole::Button);
    Theme::Size(priceText.GetGameObject(), 160, 112);
    buy.SetLabel(&priceText);
    card.m_OpenForPriceButton = Handle<UIButton>(&buy);
    card.m_OpenForPriceLabel = Handle<UIText>(&priceText);
    card.m_OpenForPriceIcon = Handle<AddressableImage>(&priceIcon);

    if (withInfoButton) {
        auto& info = Theme::IconButton(name + "_Info", panel.GetGameObject(), ButtonKind::Advert, "i", 96);
        auto& rect = info.GetRectTransform();
        // Anchors and pivot all sit at the top right corner, so the negative offsets below move
        // the button inwards by one step on both axes.
        rect.SetAnchors({1, 1}, {1, 1});
        rect.SetPivot({1, 1});
        rect.SetAnchoredPosition({-Theme::Step, -Theme::Step});
        // Keeps the panel's column from placing the button as one more row, which would undo the
        // corner position.
        info.GetGameObject().AddComponent<platform::LayoutElement>().SetIgnoreLayout(true);
        card.m_InfoButton = Handle<UIButton>(&info);
    }
    // Called by hand once the handles are stored. An earlier run would have found them empty and
    // registered nothing, so the guard in Awake still lets this one through.
    card.Awake();
    return card;
}

void Offer::Awake() {
    // A second run would register the same clicks again, and one press would then raise its event
    // twice.
    if (!_listeners.empty()) return;
    if (auto* buy = m_OpenForPriceButton.TryGet())
        _listeners.emplace_back(Handle<UIButton>(buy),
                                buy->Clicked().Add([this] { _openForPriceClicked.Raise(*this); }));
    if (auto* info = m_InfoButton.TryGet())
        _listeners.emplace_back(Handle<UIButton>(info), info->Clicked().Add([this] { _infoClicked.Raise(*this); }));
}

// The click callbacks capture this card, so they are taken off before it goes. A button may
// already have been destroyed, hence the check on its handle; clearing the list makes a repeated
// call harmless.
void Offer::OnDestroy() {
    for (auto& [button, id] : _listeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _listeners.clear();
}

// Needs a non-null Conf. The data is stored first, so a listener that receives the card finds the
// offer it now shows.
void Offer::Assign(const OfferData& data) {
    Data = data;
    const auto& conf = *data.Conf;
    if (auto* name = m_NameText.TryGet(); name != nullptr && m_HasNameText)
        name->SetText(Hollowgate::Lang::Instance().GetString(data.Kind()));
    if (auto* icon = m_Icon.TryGet(); icon != nullptr && m_HasIcon)
        icon->Load(AddressableImage::GetAtlasedSpritePath(OffersAtlas, data.Kind()));
    if (auto* row = m_RewardsRow.TryGet()) {
        // Walks a copy of the child list, so destroying children cannot disturb the loop. Without
        // this step a second Assign would add its pictures to the old ones.
        for (const auto& child : std::vector(row->Children())) platform::Object::Destroy(*child);
        if (conf.Rewards)
            for (const auto& reward : *conf.Rewards) {
                // Null entries get no picture.
                if (!reward) continue;
                auto& icon =
                    Theme::Icon("Reward", *row, VOCost::GetIconPath(VOCost::GetGenericKind(reward->Kind)), RewardIcon);
                // How many, in the corner, as on every reward cell of the game.
                auto& count =
                    Theme::Label("Count", icon.GetGameObject(), "", TextRole::Value, platform::Alignment::LowerRight);
                count.SetText(std::to_string(reward->Count()));
                count.SetAutoSize(true, 16, 30);
                // Stretching comes first, so the offsets below count from the icon's edges. On a
                // 96 icon the label becomes 96 + 24 + 10 = 130 wide and 96 + 10 = 106 high,
                // leaving room for long counts.
                count.GetRectTransform().Stretch();
                count.GetRectTransform().SetOffsetMin({-24, -10});
                count.GetRectTransform().SetOffsetMax({10, 0});
                // The label reaches beyond its icon and would otherwise catch presses there.
                count.SetRaycastTarget(false);
            }
    }
    // A bought offer never sells again, also from a card that is still in sight.
    const bool priced = conf.PriceType() == VOShopItemPriceType::Default && !IsBought(data.Kind());
    // Set in both directions and before the early return, so a card reused for another offer gets
    // its button back after a bought one. A price type other than Default hides it as well.
    if (auto* buy = m_OpenForPriceButton.TryGet()) buy->GetGameObject().SetActive(priced);
    if (!priced || !conf.Price) return;
    if (auto* label = m_OpenForPriceLabel.TryGet()) label->SetText(std::to_string(conf.Price->Count()));
    if (auto* icon = m_OpenForPriceIcon.TryGet()) icon->Load(VOCost::GetIconPath(conf.Price->Kind));
}

ShopInfoOffersDialog& ShopInfoOffersDialog::Build(GameObject& parent) {
    auto& root = Theme::Fill("ShopInfoOffersDialog", parent);
    root.GetGameObject().AddComponent<DialogAnimator>();
    auto& dialog = root.GetGameObject().AddComponent<ShopInfoOffersDialog>();
    dialog.ShowBackground = true;
    dialog.ShowNextSibling = true;
    auto& panel = Theme::DialogPanel(root.GetGameObject(), 1008, {Theme::Gap, Theme::Gap, Theme::Step, Theme::Gap});

    auto& head = Theme::Rect("Head", panel.GetGameObject());
    Theme::Size(head.GetGameObject(), 0, Theme::RibbonHeight);
    auto& title = Theme::Title("Title", head.GetGameObject(), "");
    // What gets stretched over the head is the object holding the title text, not the text itself.
    title.GetGameObject().Parent()->GetComponent<platform::RectTransform>()->Stretch();
    dialog.titleText = Handle<UIText>(&title);
    auto& close = Theme::IconButton("CloseButton", head.GetGameObject(), ButtonKind::Danger, "\u2715", 96);
    auto& closeRect = close.GetRectTransform();
    closeRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    closeRect.SetPivot({1, 0.5f});
    closeRect.SetAnchoredPosition({-Theme::Step, 0});
    dialog.CloseBt = Handle<platform::Button>(&close);

    auto& top = Theme::Rect("Top", panel.GetGameObject());
    Theme::Size(top.GetGameObject(), 0, 200);
    auto& icon = Theme::Icon("OfferIcon", top.GetGameObject(), "", 200);
    icon.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    dialog.offerIcon = Handle<AddressableImage>(&icon);
    auto& contains = Theme::Label("Contains", panel.GetGameObject(), "lb_contains", TextRole::Heading);
    Theme::Size(contains.GetGameObject(), 0, 56);

    auto& well = Theme::Panel("Well", panel.GetGameObject(), PanelKind::Well);
    Theme::Column(well.GetGameObject(), 0, {Theme::Step, Theme::Step, Theme::Step, Theme::Step});
    auto& view = Theme::Rect("Grid", well.GetGameObject());
    auto& grid = Theme::VerticalGrid(view);
    grid.Mode = UIGridMode::REWARD | UIGridMode::CENTER;
    grid.m_GridSize = 5;
    grid.m_HorizontalSpacing = static_cast<int>(Theme::Step);
    grid.m_VerticalSpacing = static_cast<int>(Theme::Step);
    GridCellTemplate cell;
    // The cell is built at the same 168 that the grid is told to reserve below; change both
    // together, or cells and their places no longer match.
    cell.build = [](GameObject& at) -> GridCell& { return ItemSlotGridCell::Build(at, 168); };
    cell.size = {168, 168};
    grid.m_CellPrefab = cell;
    // A starting height of one row of cells, which Assign replaces with the measured height.
    Theme::Size(view.GetGameObject(), 0, 168);
    dialog.chestGrid = Handle<UIGrid>(&grid);

    // The card to buy from, without its own info button.
    auto& holder = Theme::Rect("OfferHolder", panel.GetGameObject());
    Theme::Size(holder.GetGameObject(), 0, Offer::Height);
    // Passing false leaves m_InfoButton empty, so Awake hooks up just the buy button on this card.
    auto& card = Offer::Build("Offer", holder.GetGameObject(), false);
    card.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    dialog.offer = Handle<Game::Offer>(&card);
    dialog.Awake();
    return dialog;
}

// Connects the grid to this dialog as its source but leaves filling it to Assign, as there is no
// reward list yet. The IsInited check makes a repeated call skip the set-up.
void ShopInfoOffersDialog::Awake() {
    BaseDialog::Awake();
    if (auto* grid = chestGrid.TryGet(); grid != nullptr && !grid->IsInited()) grid->InitWithoutSync(this);
}

void ShopInfoOffersDialog::Assign(const OfferData& data) {
    // Copied before the Sync below, which asks this dialog for the count and the cells. An offer
    // without rewards gives an empty list.
    _data = data.Conf->Rewards ? *data.Conf->Rewards : CostList{};
    if (auto* card = offer.TryGet()) card->Assign(data);
    if (auto* grid = chestGrid.TryGet()) {
        grid->Sync(1, 0, false);
        const auto* content = grid->Content();
        // Measured after the sync, since the content's size depends on the new list. With no
        // content or a height of 0 the grid is given 1; a content height of 352 is used as it is.
        const float height = content != nullptr ? content->Size().y : 0;
        Theme::Size(grid->GetGameObject(), 0, std::max(height, 1.0f));
    }
    if (auto* icon = offerIcon.TryGet()) icon->Load(AddressableImage::GetAtlasedSpritePath(OffersAtlas, data.Kind()));
    if (auto* title = titleText.TryGet()) title->SetText(Hollowgate::Lang::Instance().GetString(data.Kind()));
}

void ShopInfoOffersDialog::SetCellT(ItemSlotGridCell* cell, int index) {
    // With three rewards, indexes 0 to 2 pass and 3 is turned away, which keeps the access below
    // within the list.
    if (cell == nullptr || index < 0 || index >= GetItemCount()) return;
    const auto& reward = _data[static_cast<std::size_t>(index)];
    // A null reward still counts towards GetItemCount, so it keeps its place in the grid and its
    // cell is left as it was.
    if (reward) cell->Assign(ItemSlot::CreateDataCost(*reward));
}

}  // namespace Game
