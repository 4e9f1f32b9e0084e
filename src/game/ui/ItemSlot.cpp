/*
 * Builds square item cells and fills them from an ItemSlotData record. The CreateData family turns
 * buffs, combat items, equipment and costs into such a record, and Assign turns the record into a
 * background, an icon, a count and a hint. The record's Kind and IsCost decide where the pictures
 * come from, so the factories and Assign must agree on them. Build has to come before Assign,
 * because Assign reaches the children through the handles Build stores and skips those that are
 * empty. ItemSlotGridCell holds both an item slot and a hero card and shows one of them, chosen by
 * Kind.
 */
#include "game/ui/ItemSlot.h"

#include "game/combat/units/Buff.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/EquipmentRecords.h"
#include "game/config/VOCost.h"
#include "game/screens/castle/Castle.h"
#include "game/state/Equipment.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"

#include <algorithm>
#include <cctype>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char can hold for bytes above 127.
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A transparent picture over the whole cell that takes its presses, whether or not its pictures loaded.
platform::Picture& HitArea(GameObject& object) {
    auto& hit = object.AddComponent<platform::Picture>();
    hit.SetColor({1, 1, 1, 0});
    return hit;
}

// The count in the lower right corner, outlined so that it reads over any picture.
UIText& CountLabel(GameObject& parent, float size, Handle<GameObject>& panelOut) {
    auto& panel = Theme::Rect("CountPanel", parent);
    // Anchored to the full bottom edge with the pivot at the bottom, so the height and the lift
    // scale with the cell: a size of 200 gives a strip 72 high, raised by 8.
    panel.SetAnchors({0, 0}, {1, 0});
    panel.SetPivot({0.5f, 0});
    panel.SetSizeDelta({0, size * 0.36f});
    panel.SetAnchoredPosition({0, size * 0.04f});
    auto& label = Theme::Label("Count", panel.GetGameObject(), "", TextRole::Button, platform::Alignment::MiddleRight);
    // The font follows the cell but does not start below the theme's small size. At size 200 the
    // cell asks for 48, and auto sizing gets 24 and that same starting size as its limits, so a
    // long count can shrink.
    label.SetFontSize(std::max(Theme::SmallSize, size * 0.24f));
    label.SetAutoSize(true, 24, std::max(Theme::SmallSize, size * 0.24f));
    label.SetOutline(5, Theme::Outline);
    label.GetRectTransform().SetOffsetMin({Theme::Step, 0});
    label.GetRectTransform().SetOffsetMax({-size * 0.08f, 0});
    // Handed out apart from the label because ItemSlot::Assign shows and hides the whole strip,
    // not just the text.
    panelOut = Handle<GameObject>(&panel.GetGameObject());
    return label;
}

AddressableImage& FullImage(const std::string& name, GameObject& parent, float inset) {
    auto& rect = Theme::Fill(name, parent, inset);
    auto& image = rect.GetGameObject().AddComponent<AddressableImage>();
    // Presses must reach the hit area on the parent, so pictures laid over it take no raycasts.
    image.SetRaycastTarget(false);
    image.SetFittingMode(STRETCH_RATIO);
    return image;
}

}  // namespace

// Passes on the result of TryGet, so the caller has to test for null before use.
UIButton* ItemSlot::Button() const { return m_Button.TryGet(); }
Game::HintTrigger* ItemSlot::HintTrigger() const { return m_HintTrigger.TryGet(); }

ItemSlot& ItemSlot::Build(GameObject& parent, float size, const std::string& name) {
    auto& rect = Theme::Rect(name, parent);
    rect.SetSizeDelta({size, size});
    Theme::Size(rect.GetGameObject(), size, size);
    auto& hit = HitArea(rect.GetGameObject());
    auto& slot = rect.GetGameObject().AddComponent<ItemSlot>();
    auto& bg = FullImage("Bg", rect.GetGameObject(), 0);
    // Replaces the ratio-keeping mode set by FullImage, so the background fills the cell while the
    // icon keeps its proportions.
    bg.SetFittingMode(STRETCH);
    // The inset applies per side, so a cell of 100 leaves 14 around the icon and 72 for the
    // picture.
    auto& icon = FullImage("Icon", rect.GetGameObject(), size * 0.14f);
    Handle<GameObject> countPanel;
    auto& count = CountLabel(rect.GetGameObject(), size, countPanel);
    auto& button = rect.GetGameObject().AddComponent<UIButton>();
    button.SetTargetGraphic(&hit);
    button.SetPressSink(Theme::PressSink * 0.5f);
    auto& trigger = rect.GetGameObject().AddComponent<Game::HintTrigger>();
    slot.m_Bg = Handle<AddressableImage>(&bg);
    slot.m_Icon = Handle<AddressableImage>(&icon);
    slot.m_CountPanel = countPanel;
    slot.m_CountLabel = Handle<UIText>(&count);
    slot.m_Button = Handle<UIButton>(&button);
    slot.m_HintTrigger = Handle<Game::HintTrigger>(&trigger);
    return slot;
}

// The word becomes the first half of the icon's sprite name in Assign, so it must match the atlas.
// A value outside the listed cases falls through to its number as text.
std::string ItemSlot::TypeWord(BuffType type) {
    switch (type) {
        case BuffType::Sword: return "sword";
        case BuffType::Staff: return "staff";
        case BuffType::Armor: return "armor";
        case BuffType::Bow: return "bow";
        case BuffType::Shield: return "shield";
        case BuffType::Book: return "book";
    }
    return Lower(std::to_string(static_cast<int>(type)));
}

// Used twice by Assign, in the background name and in the icon name, so Rare gives "slot_rare"
// and, for a sword, "sword_rare". Changing a word here affects both pictures.
std::string ItemSlot::RarityWord(BuffRarity rarity) {
    switch (rarity) {
        case BuffRarity::Common: return "common";
        case BuffRarity::Rare: return "rare";
        case BuffRarity::Epic: return "epic";
        case BuffRarity::Legend: return "legend";
    }
    return std::to_string(static_cast<int>(rarity));
}

std::string ItemSlot::CreateDataKind(const std::string& typeStr, const std::string& rarityStr) {
    return typeStr + "_" + rarityStr;
}

// The words come from VOCombatItem, not from TypeWord and RarityWord, so Kind and the sprite names
// have separate sources and a change to one does not carry over to the other.
std::string ItemSlot::CreateDataKind(BuffType type, BuffRarity rarity) {
    return CreateDataKind(VOCombatItem::GetTypeStr(type), VOCombatItem::GetRarityStr(rarity));
}

ItemSlotDataPtr ItemSlot::CreateData(const IBuffData& buffData) {
    auto data = std::make_shared<ItemSlotData>();
    // Kind contains at least the joining underscore, so it is never empty and Assign does not take
    // this record for an empty cell.
    data->Kind = CreateDataKind(buffData.GetBuffType(), buffData.GetBuffRarity());
    data->Type = buffData.GetBuffType();
    data->Rarity = buffData.GetBuffRarity();
    // Outside the cost case Assign hides a count of exactly 1, so a single item shows no number.
    data->Count = 1;
    return data;
}

ItemSlotDataPtr ItemSlot::CreateData(const Buff& buff) {
    // The next line dereferences the pointer, so a buff without data is refused here with an
    // exception.
    if (!buff.Data()) throw std::invalid_argument("ItemSlot.CreateData: the item has no data");
    return CreateData(*buff.Data());
}

// Takes the type and rarity words from the record itself instead of deriving them from the enums,
// and is the one combat item factory here that accepts a hint.
ItemSlotDataPtr ItemSlot::CreateData(const VOCombatItem& combatItem,
                                     std::shared_ptr<Game::HintTriggerData> hintTriggerData) {
    auto data = std::make_shared<ItemSlotData>();
    data->Kind = CreateDataKind(combatItem.TypeStr, combatItem.RarityStr);
    data->Type = combatItem.Type;
    data->Rarity = combatItem.Rarity;
    data->Count = 1;
    data->HintTriggerData = std::move(hintTriggerData);
    return data;
}

ItemSlotDataPtr ItemSlot::CreateData(const std::shared_ptr<Equipment>& equipment, bool haveHintData, bool usingNow) {
    if (!equipment) throw std::invalid_argument("ItemSlot.CreateData: no equipment");
    auto data = std::make_shared<ItemSlotData>();
    // Equipment is drawn through the cost branch of Assign, which finds its pictures from Kind
    // alone. That is why Type and Rarity are not filled in.
    data->IsCost = true;
    data->Kind = equipment->Kind;
    data->Count = 1;
    // The cost branch shows the count unless told otherwise, so this is what keeps a "1" off the
    // equipment cell.
    data->OverrideShowCount = false;
    if (haveHintData) data->HintTriggerData = CreateHintData(equipment);
    data->UsingNow = usingNow;
    return data;
}

// For places that may hold nothing: null gives a default record here, where CreateData would
// throw.
ItemSlotDataPtr ItemSlot::CreateDataOrEmpty(const std::shared_ptr<Equipment>& equipment, bool haveHintData,
                                            bool usingNow) {
    if (!equipment) return std::make_shared<ItemSlotData>();
    return CreateData(equipment, haveHintData, usingNow);
}

ItemSlotDataPtr ItemSlot::CreateDataCost(const std::string& kind, int count,
                                         std::optional<std::string> overrideCountStr,
                                         std::optional<std::pair<std::string, HintTextType>> overrideHintTitle) {
    auto data = std::make_shared<ItemSlotData>();
    data->IsCost = true;
    data->Kind = kind;
    data->Count = count;
    // With no override text, Assign prints Count itself.
    data->OverrideCountStr = std::move(overrideCountStr);
    data->HintTriggerData = CreateHintData(kind, overrideHintTitle);
    return data;
}

// The bonus goes only into the preview text; Count keeps the cost's own number. Since Assign
// prefers the override text, that text is what the player sees.
ItemSlotDataPtr ItemSlot::CreateDataCost(const VOCost& cost, int dropBonus, bool detailedCount, bool detailedHint) {
    auto data = CreateDataCost(cost.Kind, cost.Count(), cost.GetPreviewCountString(detailedCount, dropBonus),
                               detailedHint ? TryGetDetailedHint(&cost) : std::nullopt);
    // Only a VOHaveCost can say whether the player has enough. For other costs IsHaveCost keeps
    // the default of the record.
    if (const auto* have = dynamic_cast<const VOHaveCost*>(&cost)) data->IsHaveCost = have->IsHave();
    return data;
}

ItemSlotDataPtr ItemSlot::CreateDataCost(const VOCost& cost, bool detailedCount, bool detailedHint) {
    // The explicit 0 selects the overload with a drop bonus, so this call does not come back to
    // itself.
    return CreateDataCost(cost, 0, detailedCount, detailedHint);
}

std::shared_ptr<Game::HintTriggerData>
ItemSlot::CreateHintData(const std::string& kind,
                         const std::optional<std::pair<std::string, HintTextType>>& overrideHintTitle) {
    // A cost names only a kind, while the equipment hint needs an item, so a temporary one is made
    // from the level 1 row with no fusion. The title override is not used on this path.
    if (Equipment::IsValid(kind)) {
        const EquipmentType type = Equipment::GetType(kind);
        auto row = Conf::GetEquipment(type, kind, 1);
        // Without a row there is nothing to fill the item from, and the lines below read through
        // the pointer.
        if (!row) throw std::invalid_argument("ItemSlot.CreateHintData: no level-1 row for " + kind);
        auto item = std::make_shared<Equipment>();
        item->EquipmentData = row;
        item->Kind = row->Kind;
        item->Level = row->Level;
        item->Type = type;
        item->Fusion = 0;
        return CreateHintData(item);
    }
    auto hint = std::make_shared<TextHintTriggerData>();
    // An override with text wins; otherwise the kind itself is the title. With no override at all
    // it is marked as a language key, so the kind needs an entry in the language data.
    hint->TitleText = overrideHintTitle && !overrideHintTitle->first.empty() ? overrideHintTitle->first : kind;
    hint->TitleTextType = overrideHintTitle ? overrideHintTitle->second : HintTextType::LangKey;
    hint->PreferredSide = HintPanel::HintSide::Above;
    return hint;
}

// Does not test for null. Within this file CreateData has already refused a null item, and the
// overload by kind passes one it has just made.
std::shared_ptr<Game::HintTriggerData> ItemSlot::CreateHintData(const std::shared_ptr<Equipment>& equipment) {
    auto hint = std::make_shared<EquipmentHintTriggerData>();
    hint->ExternalObjectData = std::make_shared<EquipmentHintPanelData>(EquipmentHintPanelData{equipment, true});
    hint->PreferredSide = HintPanel::HintSide::Above;
    return hint;
}

// Gives a ready title for costs that are a chance or a range, and nullopt for the rest, which
// makes CreateHintData fall back to the kind. The texts are looked up and filled in here, so they
// are marked Raw and must not be treated as language keys again.
std::optional<std::pair<std::string, HintTextType>> ItemSlot::TryGetDetailedHint(const VOCost* cost) {
    if (cost == nullptr) return std::nullopt;
    const auto& lang = Hollowgate::Lang::Instance();
    if (const auto* chance = dynamic_cast<const VOChanceCost*>(cost))
        return std::pair{lang.getReplaceString(cost->Kind + "_chance", "__CHANCE__", std::to_string(chance->Chance)),
                         HintTextType::Raw};
    // A range with equal ends is a fixed amount and gets no range title: 5 to 5 yields nullopt,
    // while 3 to 7 fills both placeholders in the text found under the kind plus "_range".
    if (const auto* range = dynamic_cast<const VORangeCost*>(cost); range != nullptr && range->Min != range->Max)
        return std::pair{lang.getReplaceString(cost->Kind + "_range", {{"__MIN__", std::to_string(range->Min)},
                                                                       {"__MAX__", std::to_string(range->Max)}}),
                         HintTextType::Raw};
    return std::nullopt;
}

void ItemSlot::Assign(const ItemSlotDataPtr& data) {
    // Returns before Data or any child is touched, so the cell goes on showing its previous
    // record.
    if (!data) {
        Hollowgate::Hollowgate::ReportError("ItemSlot", "Assign: null data arg");
        return;
    }
    // Keeps the shared record, not a copy, because OnShopClicked reads Kind from it later.
    // Changing the record afterwards does not redraw the cell; Assign must be called again.
    Data = data;
    std::string bgPath;
    std::string iconPath;
    bool showCount = false;
    // Tested first, so a record with no Kind is drawn as an empty common slot even if IsCost is
    // set. The icon path stays empty and the count stays hidden.
    if (data->Kind.empty()) {
        bgPath = AddressableImage::GetAtlasedSpritePath(SlotAtlas, "slot_common");
    } else if (data->IsCost) {
        bgPath = VOCost::GetBgPath(data->Kind, data->UsingNow);
        iconPath = VOCost::GetIconPath(data->Kind);
        showCount = data->OverrideShowCount.value_or(true);
    } else {
        bgPath = AddressableImage::GetAtlasedSpritePath(SlotAtlas, "slot_" + RarityWord(data->Rarity));
        iconPath = AddressableImage::GetAtlasedSpritePath(CombatItemAtlas,
                                                          TypeWord(data->Type) + "_" + RarityWord(data->Rarity));
        // Shows 0 and 3 but not 1.
        showCount = data->Count != 1;
    }
    if (auto* bg = m_Bg.TryGet()) bg->Load(bgPath);
    if (auto* icon = m_Icon.TryGet()) {
        // Cells can be assigned again and again. Switching the object both ways hides the previous
        // icon for an empty slot and brings it back for the next item.
        icon->GetGameObject().SetActive(!iconPath.empty());
        if (!iconPath.empty()) icon->Load(iconPath);
    }
    if (auto* panel = m_CountPanel.TryGet()) panel->SetActive(showCount);
    if (showCount) {
        if (auto* label = m_CountLabel.TryGet()) {
            // The override text replaces the number entirely: a Count of 5 with the text "3-7"
            // shows "3-7".
            label->SetText(data->OverrideCountStr.value_or(std::to_string(data->Count)));
            // White is set back explicitly, since an earlier record may have left the label in the
            // warning colour.
            if (m_HasNotEnoughTextColor) label->SetColor(data->IsHaveCost ? glm::vec4(1.0f) : m_NotEnoughTextColor);
        }
        // AddNotEnoughShopButton sets the flag and the handle. The button appears only for gold
        // coins the player lacks; a shortage of another kind is shown by the label colour alone,
        // where one is set.
        if (m_HasNotEnoughShopButton)
            if (auto* shop = m_NotEnoughShopButton.TryGet())
                shop->GetGameObject().SetActive(!data->IsHaveCost && data->Kind == VOCost::GoldCoin);
    }
    // Runs for every record, with null hint data too, so the trigger is given the hint state of
    // the new record and not just new hints.
    if (auto* trigger = m_HintTrigger.TryGet()) trigger->Assign(data->HintTriggerData);
}

// Assign loads the background picture but never changes whether its object is active, so this
// choice lasts through later assignments.
void ItemSlot::SetBgActive(bool value) {
    if (auto* bg = m_Bg.TryGet()) bg->GetGameObject().SetActive(value);
}

// Optional addition to a built slot. Call it before the Assign that should decide the button's
// visibility, since the button starts hidden and nothing here looks at a record already assigned.
UIButton& ItemSlot::AddNotEnoughShopButton() {
    // Reads the current width of the cell, so the cell needs its size first. A width of 200 gives
    // a side of 80; a width of 100 would give 40 and is raised to 56.
    const float side = std::max(56.0f, GetRectTransform().Size().x * 0.4f);
    auto& shop = Theme::IconButton("ShopButton", GetGameObject(), ButtonKind::Confirm, "+", side);
    auto& rect = shop.GetRectTransform();
    rect.SetAnchors({1, 1}, {1, 1});
    // Pulls the button in from the top right corner by 0.3 of its side, which is 24 for a side of
    // 80.
    rect.SetAnchoredPosition({-side * 0.3f, -side * 0.3f});
    shop.GetGameObject().SetActive(false);
    m_HasNotEnoughShopButton = true;
    m_NotEnoughShopButton = Handle<UIButton>(&shop);
    // On an active slot OnEnable may have run before the button existed, so the listener is added
    // now. On an inactive slot it is left to OnEnable.
    if (IsActiveAndEnabled()) ListenShopButton();
    return shop;
}

void ItemSlot::OnEnable() { ListenShopButton(); }

void ItemSlot::OnDisable() {
    if (auto* shop = m_NotEnoughShopButton.TryGet(); shop != nullptr && _shopClick != 0)
        shop->Clicked().Remove(_shopClick);
    // Cleared even when the button is already gone, because a leftover id would stop
    // ListenShopButton from subscribing at the next enable.
    _shopClick = 0;
}

void ItemSlot::ListenShopButton() {
    // A non-zero id means already subscribed. Both OnEnable and AddNotEnoughShopButton come here,
    // and a second listener would open the shop twice for one click.
    if (_shopClick != 0) return;
    if (auto* shop = m_NotEnoughShopButton.TryGet())
        _shopClick = shop->Clicked().Add(*this, [this] { OnShopClicked(); });
}

void ItemSlot::OnShopClicked() {
    // Outside the castle there is no scene to switch, so the click does nothing. Inside it, the
    // Kind of the last assigned record goes along, or an empty string if there was none.
    if (Castle::HasInstance()) Castle::Instance().ChangeCastleMode(CastleSceneVariant::Shop, Data ? Data->Kind : "");
}

HeroCardSlot& HeroCardSlot::Build(GameObject& parent, float size) {
    auto& rect = Theme::Rect("HeroCardSlot", parent);
    rect.SetSizeDelta({size, size});
    Theme::Size(rect.GetGameObject(), size, size);
    auto& hit = HitArea(rect.GetGameObject());
    auto& slot = rect.GetGameObject().AddComponent<HeroCardSlot>();
    // The frame colour is fixed when the card is built; Assign does not change it to suit the
    // record.
    auto& frame = Theme::Cell("Frame", rect.GetGameObject(), Theme::RarityColor(2));
    frame.GetRectTransform().Stretch();
    frame.SetRaycastTarget(false);
    auto& avatar = FullImage("Avatar", rect.GetGameObject(), size * 0.06f);
    Handle<GameObject> countPanel;
    auto& count = CountLabel(rect.GetGameObject(), size, countPanel);
    auto& button = rect.GetGameObject().AddComponent<UIButton>();
    button.SetTargetGraphic(&hit);
    auto& trigger = rect.GetGameObject().AddComponent<HintTrigger>();
    slot.avatarImage = Handle<AddressableImage>(&avatar);
    slot.countLabel = Handle<UIText>(&count);
    slot.m_Button = Handle<UIButton>(&button);
    slot.m_HintTrigger = Handle<HintTrigger>(&trigger);
    return slot;
}

// Reads Kind as a unit's kind to find the portrait. Unlike ItemSlot it shows the count at all
// times, 1 included, and does not look at OverrideShowCount or IsHaveCost.
void HeroCardSlot::Assign(const ItemSlotDataPtr& data) {
    if (!data) {
        Hollowgate::Hollowgate::ReportError("ItemSlot", "Assign: null data arg");
        return;
    }
    if (auto* avatar = avatarImage.TryGet()) avatar->Load(UIHelper::GetUnitAvatarIconPath(data->Kind));
    if (auto* label = countLabel.TryGet()) label->SetText(data->OverrideCountStr.value_or(std::to_string(data->Count)));
    if (auto* trigger = m_HintTrigger.TryGet()) trigger->Assign(data->HintTriggerData);
}

// Makes both views at once so that Assign can switch between them without building anything. The
// card starts hidden, leaving the item slot as the initial view.
ItemSlotGridCell& ItemSlotGridCell::Build(GameObject& parent, float size) {
    auto& rect = Theme::Rect("ItemSlotGridCell", parent);
    rect.SetSizeDelta({size, size});
    Theme::Size(rect.GetGameObject(), size, size);
    auto& cell = rect.GetGameObject().AddComponent<ItemSlotGridCell>();
    auto& item = ItemSlot::Build(rect.GetGameObject(), size);
    auto& card = HeroCardSlot::Build(rect.GetGameObject(), size);
    card.GetGameObject().SetActive(false);
    cell.m_ItemSlot = Handle<ItemSlot>(&item);
    cell.m_HeroCardSlot = Handle<HeroCardSlot>(&card);
    return cell;
}

bool ItemSlotGridCell::IsHeroCard(const std::string& kind) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "hr_knight" passes and "my_hr_knight" does not.
    return kind == "hero_card_random" || kind.rfind("hr_", 0) == 0;
}

void ItemSlotGridCell::Assign(const ItemSlotDataPtr& data) {
    // Null counts as not a hero card, so it goes to ItemSlot::Assign, which reports it and keeps
    // its old content. The test for data must stay first, as Kind is read through it.
    const bool heroCard = data && IsHeroCard(data->Kind);
    if (auto* card = m_HeroCardSlot.TryGet()) {
        card->GetGameObject().SetActive(heroCard);
        if (heroCard) card->Assign(data);
    }
    if (auto* item = m_ItemSlot.TryGet()) {
        // The opposite of the card's state, so exactly one view is active while both handles are
        // valid. Only the visible view gets the record; the hidden one keeps what it had.
        item->GetGameObject().SetActive(!heroCard);
        if (!heroCard) item->Assign(data);
    }
}

}  // namespace Game
