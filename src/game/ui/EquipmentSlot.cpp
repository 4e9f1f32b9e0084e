/*
 * Builds equipment and skill cells in code, fills them from shared data objects and orders
 * equipment for sorting. Both Build functions create the child objects and then store handles to
 * them; the Assign functions reach the parts through those handles and skip a part whose handle
 * gives null. A cell keeps the data object it was given, and AssignSelection writes the selected
 * flag back into it, so the data must be stored before the selection is applied. The comparers
 * reduce each data object to a small key and compare it field by field, leaving the last two
 * fields to a shared helper.
 */
#include "game/ui/EquipmentSlot.h"

#include "game/config/EquipmentRecords.h"
#include "game/state/Equipment.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"

#include <stdexcept>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

constexpr const char* MarkersAtlas = "UI/Markers/Markers";

// Anchors and pivot share one point, so the offset runs from that corner of the parent to the same
// corner of the child. With corner {1, 0} and offset {size * 0.04, -size * 0.04}, the portrait of
// a 192 cell sticks out about 7.7 units to the right and below.
platform::RectTransform& Corner(const std::string& name, GameObject& parent, glm::vec2 corner, glm::vec2 size,
                                glm::vec2 offset) {
    auto& rect = Theme::Rect(name, parent);
    rect.SetAnchors(corner, corner);
    rect.SetPivot(corner);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return rect;
}

AddressableImage& Marker(const std::string& name, GameObject& parent, const std::string& sprite, glm::vec2 corner,
                         float size, glm::vec2 offset) {
    auto& rect = Corner(name, parent, corner, {size, size}, offset);
    auto& image = rect.GetGameObject().AddComponent<AddressableImage>();
    image.SetRaycastTarget(false);
    image.SetFittingMode(STRETCH_RATIO);
    // An empty name creates the image but loads nothing into it.
    if (!sprite.empty()) image.Load(AddressableImage::GetAtlasedSpritePath(MarkersAtlas, sprite));
    return image;
}

// Turns an ordering test into a compare result: -1 puts a first, 1 puts b first. Equal values must
// be ruled out before the call, because there is no 0 here.
int Sign(bool aFirst) { return aFirst ? -1 : 1; }

}  // namespace

// The order decides which stats survive when GetStatsList is given a limit. Each name needs its
// own branch there, or that function throws, and it also serves as a sprite name in the stat icon
// atlas.
const std::vector<std::string>& EquipmentSlot::statPriorityList() {
    static const std::vector<std::string> list = {"damage", "magic_damage", "heal",        "shield",
                                                  "crit",   "crit_rate",    "speed_attack"};
    return list;
}

void EquipmentSlotStat::Assign(const std::string& statName) {
    if (auto* icon = m_Icon.TryGet())
        icon->Load(AddressableImage::GetAtlasedSpritePath(StatBlock::StatIconsAtlas, statName));
}

// The cell has no button of its own; this is the one in the item cell inside it. The result is
// null when that item cell is gone, so callers check it, as AssignInteractable does.
UIButton* EquipmentSlot::Button() const {
    auto* slot = m_ItemSlot.TryGet();
    return slot != nullptr ? slot->Button() : nullptr;
}

AlertSignIcon* EquipmentSlot::NewIcon() const { return m_NewIcon.TryGet(); }

EquipmentSlot& EquipmentSlot::Build(GameObject& parent, float size) {
    auto& rect = Theme::Rect("EquipmentSlot", parent);
    rect.SetSizeDelta({size, size});
    Theme::Size(rect.GetGameObject(), size, size);
    auto& cell = rect.GetGameObject().AddComponent<EquipmentSlot>();

    // A gold glow behind the cell marks the selection.
    auto& selection = Theme::Cell("Selection", rect.GetGameObject(), Theme::MainColor);
    // Stretching ties the frame to the cell's edges, and the offsets then push it out by one
    // Theme::Step on each side. Without them it would lie entirely behind the item cell, which is
    // stretched over the same area.
    selection.GetRectTransform().Stretch();
    selection.GetRectTransform().SetOffsetMin({-Theme::Step, -Theme::Step});
    selection.GetRectTransform().SetOffsetMax({Theme::Step, Theme::Step});
    selection.SetRaycastTarget(false);
    selection.GetGameObject().SetActive(false);

    auto& slot = Game::ItemSlot::Build(rect.GetGameObject(), size);
    slot.GetRectTransform().Stretch();

    // Level and stats live under one object so that Assign can hide both at once when there is no
    // item. The pips, portrait, lock and badge sit outside it and are switched separately.
    auto& content = Theme::Fill("Content", rect.GetGameObject());
    auto& levelRect = Corner("Level", content.GetGameObject(), {0, 1}, {size * 0.6f, size * 0.3f}, {size * 0.07f, 0});
    auto& level =
        Theme::Label("Label", levelRect.GetGameObject(), "", TextRole::Button, platform::Alignment::UpperLeft);
    // The text scales with the cell but does not go below the theme's small size: a 192 cell asks
    // for 38.4 and gets the larger of the two. Auto-sizing is turned off next so that this size
    // stands.
    level.SetFontSize(std::max(Theme::SmallSize, size * 0.2f));
    level.SetAutoSize(false);
    level.SetOutline(4, Theme::Outline);
    auto& stats = Corner("Stats", content.GetGameObject(), {0, 0}, {size, size * 0.24f}, {size * 0.05f, size * 0.04f});
    Theme::Row(stats.GetGameObject(), 2).SetChildAlignment(platform::Alignment::LowerLeft);
    std::vector<EquipmentSlotStat*> statViews;
    // Three icons, matching the limit of 3 that Assign passes to GetStatsList and the three
    // handles stored at the end.
    for (int i = 0; i < 3; ++i) {
        auto& icon = Theme::Icon("Stat" + std::to_string(i + 1), stats.GetGameObject(), "", size * 0.22f);
        // The stat component sits on the icon's own object, so deactivating the stat hides its
        // icon too.
        auto& stat = icon.GetGameObject().AddComponent<EquipmentSlotStat>();
        stat.m_Icon = Handle<AddressableImage>(&icon);
        statViews.push_back(&stat);
    }

    // Three pips of 0.18 take 0.54 of the cell's size, which fits the column's height of 0.6 with
    // no spacing.
    auto& pips =
        Corner("Fusion", rect.GetGameObject(), {1, 1}, {size * 0.2f, size * 0.6f}, {-size * 0.05f, -size * 0.06f});
    Theme::Column(pips.GetGameObject(), 0).SetChildControlWidth(false);
    std::vector<AddressableImage*> pipViews;
    for (int i = 0; i < 3; ++i)
        pipViews.push_back(&Theme::Icon("Pip" + std::to_string(i + 1), pips.GetGameObject(), "", size * 0.18f));

    auto& avatarRect =
        Corner("Avatar", rect.GetGameObject(), {1, 0}, {size * 0.36f, size * 0.36f}, {size * 0.04f, -size * 0.04f});
    auto& avatarFrame = Theme::Badge("Frame", avatarRect.GetGameObject(), "", Theme::RaisedColor);
    avatarFrame.GetRectTransform().Stretch();
    avatarFrame.SetRaycastTarget(false);
    auto& avatarImageRect = Theme::Fill("Image", avatarRect.GetGameObject(), 4);
    auto& avatar = avatarImageRect.GetGameObject().AddComponent<AddressableImage>();
    avatar.SetRaycastTarget(false);
    avatar.SetFittingMode(STRETCH_RATIO);

    // The shade takes no raycasts, so showing the lock does not by itself stop presses on the
    // cell; AssignInteractable disables the button for that.
    auto& lock = Theme::Fill("Lock", rect.GetGameObject());
    auto& shade = lock.GetGameObject().AddComponent<platform::Picture>();
    shade.SetColor(Hex(0x1B1730, 0.6f));
    shade.SetRaycastTarget(false);
    Marker("Icon", lock.GetGameObject(), "lock", {0.5f, 0.5f}, size * 0.4f, {0, 0});
    lock.GetGameObject().SetActive(false);

    // Assign does not touch this marker. Code that turns it on through UpgradeIcon() also has to
    // turn it off when the cell gets another item.
    auto& upgrade =
        Marker("UpgradeIcon", rect.GetGameObject(), "upgrade", {0, 0}, size * 0.3f, {-size * 0.06f, -size * 0.06f});
    upgrade.GetGameObject().SetActive(false);

    auto& badge = Theme::Badge("NewIcon", rect.GetGameObject(), "");
    badge.GetRectTransform().SetAnchors({1, 1}, {1, 1});
    badge.GetRectTransform().SetAnchoredPosition({-Theme::Step, -Theme::Step});
    badge.SetRaycastTarget(false);
    auto& alert = badge.GetGameObject().AddComponent<AlertSignIcon>();
    alert.label = Handle<UIText>(badge.GetGameObject().GetComponentInChildren<UIText>(true));
    badge.GetGameObject().SetActive(false);

    cell.m_ItemSlot = Handle<Game::ItemSlot>(&slot);
    cell.m_Content = Handle<GameObject>(&content.GetGameObject());
    cell.m_LevelLabel = Handle<UIText>(&level);
    cell.m_Selection = Handle<GameObject>(&selection.GetGameObject());
    cell.m_NewIcon = Handle<AlertSignIcon>(&alert);
    cell.m_UpgradeIcon = Handle<GameObject>(&upgrade.GetGameObject());
    // Assign passes the pip's position to GetFusionType as its order, so the handles must follow
    // the order of creation: pipViews[0] is the first to light up.
    cell.m_FusionIcon1 = Handle<AddressableImage>(pipViews[0]);
    cell.m_FusionIcon2 = Handle<AddressableImage>(pipViews[1]);
    cell.m_FusionIcon3 = Handle<AddressableImage>(pipViews[2]);
    cell.m_Stat1 = Handle<EquipmentSlotStat>(statViews[0]);
    cell.m_Stat2 = Handle<EquipmentSlotStat>(statViews[1]);
    cell.m_Stat3 = Handle<EquipmentSlotStat>(statViews[2]);
    cell.m_Lock = Handle<GameObject>(&lock.GetGameObject());
    cell.m_AvatarPanel = Handle<GameObject>(&avatarRect.GetGameObject());
    cell.m_AvatarIcon = Handle<AddressableImage>(&avatar);
    return cell;
}

// Walks the priority list and keeps only values above zero, stopping once the limit is reached.
// With damage 12, shield 5, crit 1.5, crit_rate 0.1, the rest 0 and a limit of 3, the result is
// damage, shield, crit; crit_rate is not reached. Without a limit every positive stat is returned.
StatList EquipmentSlot::GetStatsList(const Equipment& source, std::optional<int> maxStatsCount) {
    StatList stats;
    for (const auto& name : statPriorityList()) {
        StatValue value;
        if (name == "damage") {
            if (const int v = source.Damage(); v > 0) value = v;
        } else if (name == "magic_damage") {
            if (const int v = source.MagickDamage(); v > 0) value = v;
        } else if (name == "heal") {
            if (const int v = source.Heal(); v > 0) value = v;
        } else if (name == "shield") {
            if (const int v = source.Armor(); v > 0) value = v;
        } else if (name == "crit") {
            if (const float v = source.CriticalDamage(); v > 0) value = v;
        } else if (name == "crit_rate") {
            if (const float v = source.CriticalChance(); v > 0) value = v;
        } else if (name == "speed_attack") {
            if (const int v = source.ActionSpeed(); v > 0) value = v;
        } else {
            // Catches a name added to statPriorityList without a matching branch here.
            throw std::logic_error("GetStatsList: unknown stat " + name);
        }
        // A value still unset means the stat was zero or negative, so it takes up none of the
        // limit.
        if (value.has_value()) stats.emplace_back(name, std::move(value));
        if (maxStatsCount && static_cast<int>(stats.size()) >= *maxStatsCount) break;
    }
    return stats;
}

// Fusion counts in tiers of three, and order is the pip's position from 0. Fusion 1 to 3 lights
// that many pips of kind "1", 4 to 6 starts again with kind "2", and 7 upwards uses kind "3". For
// fusion 5, 5 - 3 = 2, so orders 0 and 1 give "2" and order 2 gives nothing. The min keeps
// anything above 9 at three pips.
std::optional<std::string> EquipmentSlot::GetFusionType(int fusion, int order) {
    if (fusion <= 0) return std::nullopt;
    if (fusion <= 3) return order < fusion ? std::optional<std::string>("1") : std::nullopt;
    if (fusion <= 6) return order < fusion - 3 ? std::optional<std::string>("2") : std::nullopt;
    return order < std::min(fusion - 6, 3) ? std::optional<std::string>("3") : std::nullopt;
}

// Null data is reported and the cell keeps showing what it had. An empty cell is made instead by
// data whose Equipment and FakeSource are both null.
void EquipmentSlot::Assign(const EquipmentSlotDataPtr& data) {
    if (!data) {
        Hollowgate::Hollowgate::ReportError("EquipmentSlot", "Assign: null data arg");
        return;
    }
    // Stored before AssignSelection runs below; otherwise the new flag would be written into the
    // previous item's data.
    Data = data;
    const auto& shown = data->GetFakeOrRealSource();
    if (auto* slot = m_ItemSlot.TryGet()) slot->Assign(data->ItemSlot);
    if (auto* content = m_Content.TryGet()) content->SetActive(shown != nullptr);
    if (shown) {
        if (auto* label = m_LevelLabel.TryGet()) label->SetText(std::to_string(shown->Level));
        const StatList stats = GetStatsList(*shown, 3);
        const std::array<EquipmentSlotStat*, 3> views = {m_Stat1.TryGet(), m_Stat2.TryGet(), m_Stat3.TryGet()};
        for (std::size_t i = 0; i < views.size(); ++i) {
            if (views[i] == nullptr) continue;
            // Unused stat icons are deactivated, so a reused cell does not keep icons from an item
            // with more stats.
            views[i]->GetGameObject().SetActive(i < stats.size());
            if (i < stats.size()) views[i]->Assign(stats[i].first);
        }
    }
    // Without an item the fusion is 0, which gives no kind for any pip, so the loop releases all
    // three.
    const int fusion = shown ? shown->Fusion : 0;
    const std::array<AddressableImage*, 3> pips = {m_FusionIcon1.TryGet(), m_FusionIcon2.TryGet(),
                                                   m_FusionIcon3.TryGet()};
    for (std::size_t i = 0; i < pips.size(); ++i) {
        if (pips[i] == nullptr) continue;
        const auto kind = GetFusionType(fusion, static_cast<int>(i));
        if (!kind) {
            pips[i]->Release();
            continue;
        }
        // The kind completes the sprite name: fusion 5 loads "merge_item_2" into the first two
        // pips.
        pips[i]->Load(AddressableImage::GetAtlasedSpritePath(Game::ItemSlot::SlotAtlas, "merge_item_" + *kind));
    }
    if (auto* lock = m_Lock.TryGet()) lock->SetActive(!data->CanUse);
    AssignSelection(data->Selection);
    if (auto* badge = m_NewIcon.TryGet()) badge->GetGameObject().SetActive(data->IsNew);
    // An empty path means there is no wearer to show, so the whole panel goes, frame included.
    if (auto* panel = m_AvatarPanel.TryGet()) {
        panel->SetActive(!data->AvatarPath.empty());
        if (!data->AvatarPath.empty())
            if (auto* avatar = m_AvatarIcon.TryGet()) avatar->Load(data->AvatarPath);
    }
}

// Writes the flag into the shared data as well as the frame, so assigning the same data again, to
// this cell or another, restores the selection. Before any Assign there is no data and only the
// frame changes.
void EquipmentSlot::AssignSelection(bool selection) {
    if (Data) Data->Selection = selection;
    if (auto* frame = m_Selection.TryGet()) frame->SetActive(selection);
}

// Lock and button move together here. A later Assign sets the lock from CanUse again but leaves
// the button as it is, so the order of the two calls matters.
void EquipmentSlot::AssignInteractable(bool interactable) {
    if (auto* lock = m_Lock.TryGet()) lock->SetActive(!interactable);
    if (auto* button = Button()) button->SetInteractable(interactable);
}

// Changes only the shade; the button keeps its state and CanUse in the data is not updated.
void EquipmentSlot::AssignLock(bool value) {
    if (auto* lock = m_Lock.TryGet()) lock->SetActive(value);
}

namespace {

// The fields both sort orders compare. The kind is a pointer to avoid copying a string for each
// comparison, so a key must not outlive the item it was taken from.
struct Keys {
    bool canUse;
    int rarity;
    int level;
    int fusion;
    const std::string* kind;
};

Keys KeysOf(const EquipmentSlotData& data) {
    // Static, because the returned key points to it after the function has ended.
    static const std::string none;
    const auto& item = data.Equipment;
    const auto* row = item ? item->EquipmentData.get() : nullptr;
    return {data.CanUse, row ? static_cast<int>(row->Rarity) : -1, row ? row->Level : -1, item ? item->Fusion : -1,
            item ? &item->Kind : &none};
}

// Higher fusion goes first, then the kind in descending text order: "sword" comes before "axe". A
// result of 0 means that all five fields match.
int CompareTail(const Keys& a, const Keys& b) {
    if (a.fusion != b.fusion) return Sign(a.fusion > b.fusion);
    const int kind = a.kind->compare(*b.kind);
    if (kind != 0) return Sign(kind > 0);
    return 0;
}

}  // namespace

// Usable items go first whatever their rarity, then rarity and level, both descending. With both
// usable, rarity 2 at level 10 against rarity 3 at level 1 gives 1, so the second goes first.
int RarityEquipComparer::Compare(const EquipmentSlotData& a, const EquipmentSlotData& b) const {
    const Keys x = KeysOf(a);
    const Keys y = KeysOf(b);
    if (x.canUse != y.canUse) return Sign(x.canUse);
    if (x.rarity != y.rarity) return Sign(x.rarity > y.rarity);
    if (x.level != y.level) return Sign(x.level > y.level);
    return CompareTail(x, y);
}

// Level outranks rarity here: the same pair, level 10 against level 1, gives -1 and the first goes
// first.
int LevelEquipComparer::Compare(const EquipmentSlotData& a, const EquipmentSlotData& b) const {
    const Keys x = KeysOf(a);
    const Keys y = KeysOf(b);
    if (x.canUse != y.canUse) return Sign(x.canUse);
    if (x.level != y.level) return Sign(x.level > y.level);
    if (x.rarity != y.rarity) return Sign(x.rarity > y.rarity);
    return CompareTail(x, y);
}

const RarityEquipComparer& BarracksEquipSortingTypes::RarityComparer() {
    static const RarityEquipComparer comparer;
    return comparer;
}

const LevelEquipComparer& BarracksEquipSortingTypes::LevelComparer() {
    static const LevelEquipComparer comparer;
    return comparer;
}

// The returned reference is to a static object, so callers may keep it. A name other than the two
// constants throws.
const IEquipComparer& BarracksEquipSortingTypes::GetComparer(const std::string& type) {
    if (type == Best) return RarityComparer();
    if (type == Level) return LevelComparer();
    throw std::out_of_range("type");
}

// Returns the name to pass to GetComparer, not a comparer. Anything other than Best, even an
// unknown name, leads to Best, so the result is valid for GetComparer.
std::string BarracksEquipSortingTypes::GetNextComparer(const std::string& type) { return type == Best ? Level : Best; }

SkillItem& SkillItem::Build(GameObject& parent, float size) {
    auto& rect = Theme::Rect("SkillItem", parent);
    rect.SetSizeDelta({size, size});
    Theme::Size(rect.GetGameObject(), size, size);
    auto& item = rect.GetGameObject().AddComponent<SkillItem>();
    auto& selection = Theme::Cell("Selection", rect.GetGameObject(), Theme::MainColor);
    selection.GetRectTransform().Stretch();
    selection.GetRectTransform().SetOffsetMin({-Theme::Step * 0.5f, -Theme::Step * 0.5f});
    selection.GetRectTransform().SetOffsetMax({Theme::Step * 0.5f, Theme::Step * 0.5f});
    selection.SetRaycastTarget(false);
    selection.GetGameObject().SetActive(false);
    auto& frame = Theme::Cell("Frame", rect.GetGameObject());
    frame.GetRectTransform().Stretch();
    auto& iconRect = Theme::Fill("Icon", rect.GetGameObject(), 4);
    auto& icon = iconRect.GetGameObject().AddComponent<AddressableImage>();
    icon.SetRaycastTarget(false);
    icon.SetFittingMode(STRETCH_RATIO);
    // The placeholder is inset by a fifth of the size, 24 units in a cell of 120. Show switches
    // between it and the icon.
    auto& empty = Theme::Fill("Empty", rect.GetGameObject(), size * 0.2f);
    auto& emptyImage = empty.GetGameObject().AddComponent<platform::Picture>();
    emptyImage.SetColor(Theme::WellColor);
    emptyImage.SetRaycastTarget(false);
    auto& lock = Theme::Fill("Lock", rect.GetGameObject());
    auto& shade = lock.GetGameObject().AddComponent<platform::Picture>();
    shade.SetColor(Hex(0x1B1730, 0.6f));
    shade.SetRaycastTarget(false);
    Marker("Icon", lock.GetGameObject(), "lock", {0.5f, 0.5f}, size * 0.45f, {0, 0});
    lock.GetGameObject().SetActive(false);
    auto& button = rect.GetGameObject().AddComponent<UIButton>();
    // The button sits on the root object, so it is given the frame as the graphic it acts on.
    button.SetTargetGraphic(&frame);
    auto& trigger = rect.GetGameObject().AddComponent<HintTrigger>();
    item.m_Button = Handle<UIButton>(&button);
    item.m_Icon = Handle<AddressableImage>(&icon);
    item.m_EmptyIcon = Handle<GameObject>(&empty.GetGameObject());
    item.m_Selection = Handle<GameObject>(&selection.GetGameObject());
    item.m_Lock = Handle<GameObject>(&lock.GetGameObject());
    item.m_HintTrigger = Handle<HintTrigger>(&trigger);
    return item;
}

// Null data and data without a spell kind look the same: placeholder on, icon off. The lock is
// cleared on each call, so a caller that wants it must turn it on afterwards.
void SkillItem::Show(const std::shared_ptr<AbstractSkillItemData>& data) {
    // Has to precede AssignSelection, which writes into Data; with the old pointer still in place,
    // the previous skill's flag would be overwritten.
    Data = data;
    if (auto* lock = m_Lock.TryGet()) lock->SetActive(false);
    const bool empty = !data || data->IsEmpty();
    if (auto* placeholder = m_EmptyIcon.TryGet()) placeholder->SetActive(empty);
    if (auto* icon = m_Icon.TryGet()) {
        icon->GetGameObject().SetActive(!empty);
        if (!empty) icon->Load(UIHelper::GetSpellIconPath(data->SpellKind));
    }
    // With null data this passes false, which just hides the frame.
    AssignSelection(data && data->Selection);
}

void SkillItem::Assign(const std::shared_ptr<SkillItemData>& data) { Show(data); }

void SkillItem::AssignPassive(const std::shared_ptr<PassiveSkillItemData>& data) {
    Show(data);
    // The trigger is assigned on every call and gets null when there is no data.
    if (auto* trigger = m_HintTrigger.TryGet()) trigger->Assign(data ? data->HintTriggerData : nullptr);
}

void SkillItem::AssignSelection(bool selection) {
    if (Data) Data->Selection = selection;
    if (auto* frame = m_Selection.TryGet()) frame->SetActive(selection);
}

}  // namespace Game
