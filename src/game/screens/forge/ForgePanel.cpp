/*
 * Builds and drives the forging view: an inner ring of rarities and an outer ring of equipment
 * types around a picture of the item to forge. Two tables tie each node to its button and glow,
 * and building, listening and assigning all walk them. Assign takes the choice and the prices,
 * sets up the nodes and replays a path of light from the rarity through the type to the forge
 * button. Presses leave through the callbacks given to AddListeners. Layout and animation share
 * one scale of eight ring positions, counted clockwise from 0 at the top.
 */
#include "game/screens/forge/ForgePanel.h"

#include "game/config/ArgumentOutOfRangeError.h"
#include "game/screens/forge/ForgeLayout.h"
#include "game/state/UserEnv.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/animation/Sequence.h"
#include "platform/animation/Tweens.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace Game {

using platform::GameObject;
using platform::Handle;
using platform::Picture;

namespace {

// Distances from the ring's centre to the middle of the nodes. Two nodes on one spoke are 392 -
// 232 = 160 apart and their halves take 78 + 64 = 142, so 18 remains between the buttons.
constexpr float InnerRadius = 232;
constexpr float OuterRadius = 392;
constexpr float RarityNodeSize = 156;
constexpr float TypeNodeSize = 128;

// The ring's nodes, listed once: each with its button and its glow on the panel.
struct RarityRingNode {
    const char* name;
    const char* shard;  // what the node spends: the shards of the rarity below its own
    TRarity rarity;
    // Pointers to members, not handles, so that one constant table serves any panel:
    // this->*spec.button reaches the handle of that panel.
    Handle<ForgePanelButton> ForgePanel::* button;
    Handle<Picture> ForgePanel::* circle;
};
// The members are named after the shard a node spends, not the rarity it makes: m_CommonShard is
// the Rare node. Common has no row because nothing lies below it to spend.
constexpr std::array<RarityRingNode, 4> RarityRing = {{
    {"RareShard", "shard_common", TRarity::Rare, &ForgePanel::m_CommonShard, &ForgePanel::m_CommonShardCircle},
    {"EpicShard", "shard_rare", TRarity::Epic, &ForgePanel::m_RareShard, &ForgePanel::m_RareShardCircle},
    {"LegendShard", "shard_epic", TRarity::Legend, &ForgePanel::m_EpicShard, &ForgePanel::m_EpicShardCircle},
    {"AncientShard", "shard_legend", TRarity::Ancient, &ForgePanel::m_LegendShard, &ForgePanel::m_LegendShardCircle},
}};

struct TypeRingNode {
    const char* name;
    std::optional<EquipmentType> type;  // none for the random type
    Handle<ForgePanelButton> ForgePanel::* button;
    Handle<Picture> ForgePanel::* circle;
};
// The order here is only the order of creation; a node's place comes from GetTypeStep. A new type
// therefore needs a row here, a step there and a picture in GetEquipmentIcon.
constexpr std::array<TypeRingNode, 7> TypeRing = {{
    {"RandomType", std::nullopt, &ForgePanel::m_Random, &ForgePanel::m_RandomCircle},
    {"WeaponType", EquipmentType::Weapon, &ForgePanel::m_Weapon, &ForgePanel::m_WeaponCircle},
    {"ArmorType", EquipmentType::Armor, &ForgePanel::m_Armor, &ForgePanel::m_ArmorCircle},
    {"BootsType", EquipmentType::Boots, &ForgePanel::m_Boots, &ForgePanel::m_BootsCircle},
    {"GlovesType", EquipmentType::Gloves, &ForgePanel::m_Gloves, &ForgePanel::m_GlovesCircle},
    {"HelmetType", EquipmentType::Helmet, &ForgePanel::m_Helmet, &ForgePanel::m_HelmetCircle},
    {"AmuletType", EquipmentType::Accessory, &ForgePanel::m_Amulet, &ForgePanel::m_AmuletCircle},
}};

// Returns a reference into the given data, so it is valid only as long as that data. Any rarity
// other than the first three gets the Ancient price.
const std::shared_ptr<VOHaveCost>& PriceOf(const ForgePanelData& data, TRarity rarity) {
    switch (rarity) {
        case TRarity::Rare: return data.RareCost;
        case TRarity::Epic: return data.EpicCost;
        case TRarity::Legend: return data.LegendCost;
        default: return data.AncientCost;
    }
}
constexpr glm::vec2 RingCentre{0, 150};
// Eight positions make the 45 degrees between neighbours that OnRing and SetupCircleAnimation
// write out as a number; these must change together.
constexpr int RingSteps = 8;

// Sine goes to x and cosine to y, so position 0 is at the top and the count runs clockwise. At
// radius 232, position 2 gives (232, 150) and position 4 gives (0, -82).
glm::vec2 OnRing(int position, float radius) {
    const float angle = glm::radians(45.0f * static_cast<float>(position));
    return RingCentre + glm::vec2(radius * std::sin(angle), radius * std::cos(angle));
}

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for a negative char other
    // than EOF.
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A ring image that fills clockwise from the top as its amount grows, turned by code to its start.
Picture& RingImage(const std::string& name, GameObject& parent, float radius, glm::vec4 tint) {
    auto& image = ForgeLayout::Sprite(name, parent, "ring", tint);
    auto& rect = image.GetRectTransform();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The image reaches 20 beyond the circle on which the nodes lie: for radius 232 its side is
    // 504.
    rect.SetSizeDelta({radius * 2 + 40, radius * 2 + 40});
    rect.SetAnchoredPosition(RingCentre);
    image.SetType(Picture::Type::Filled);
    image.SetFillMethod(Picture::FillMethod::Radial360);
    image.SetFillOrigin(2);
    // Starts empty; the caller fills a track at once, while a path waits for PlayAnimation.
    image.SetFillAmount(0);
    return image;
}

// The glow that fills around a node as the path reaches it.
Picture& NodeImage(const std::string& name, GameObject& parent, glm::vec2 position, float size) {
    auto& image = ForgeLayout::Sprite(name, parent, "disc", Theme::MainColor);
    auto& rect = image.GetRectTransform();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The glow stands out 28 on every side of its node, for example 212 across behind a node of
    // 156.
    rect.SetSizeDelta({size + 56, size + 56});
    rect.SetAnchoredPosition(position);
    image.SetType(Picture::Type::Filled);
    image.SetFillMethod(Picture::FillMethod::Radial360);
    image.SetFillOrigin(2);
    image.SetFillAmount(0);
    return image;
}

}  // namespace

// --- ForgePanelButton ----------------------------------------------------------------------------

ForgePanelButton& ForgePanelButton::Build(const std::string& name, GameObject& parent, const std::string& icon,
                                          glm::vec4 tint, bool withPrice, float size) {
    auto& root = Theme::Rect(name, parent);
    root.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    root.SetSizeDelta({size, size});
    auto& self = root.GetGameObject().AddComponent<ForgePanelButton>();
    // Made before the button, so the button covers its middle and only a rim one Theme::Step wide
    // shows around it.
    auto& selection = Theme::Cell("Selection", root.GetGameObject(), Theme::MainColor);
    selection.GetRectTransform().Stretch();
    selection.GetRectTransform().SetOffsetMin({-Theme::Step, -Theme::Step});
    selection.GetRectTransform().SetOffsetMax({Theme::Step, Theme::Step});
    selection.SetRaycastTarget(false);
    self._selection = Handle<GameObject>(&selection.GetGameObject());
    auto& button = ForgeLayout::TileButton(name + "Button", root.GetGameObject(), tint, {size, size});
    button.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    self.Button = Handle<UIButton>(&button);
    auto& picture = Theme::Icon("Icon", button.GetGameObject(), icon, size * 0.68f);
    picture.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With a price the picture moves up 14, away from the chip that overlaps the lower edge.
    picture.GetRectTransform().SetAnchoredPosition({0, withPrice ? 14.0f : 0.0f});
    auto& inactive = Theme::Cell("Inactive", root.GetGameObject(), Hex(0x0E0B1C, 0.55f));
    inactive.GetRectTransform().Stretch();
    // This shade lies over the button, so it must let presses through.
    inactive.SetRaycastTarget(false);
    self._inactive = Handle<GameObject>(&inactive.GetGameObject());
    auto& lock = Theme::Icon("Lock", root.GetGameObject(),
                             AddressableImage::GetAtlasedSpritePath("UI/Markers/Markers", "lock"), 60);
    lock.GetRectTransform().SetAnchors({1, 1}, {1, 1});
    lock.GetRectTransform().SetAnchoredPosition({-10, -10});
    self._lock = Handle<GameObject>(&lock.GetGameObject());
    // Only a node built with a price gets a label, and _label later tells the two sorts apart:
    // AssignCost throws without one and OnEnable skips the resource events.
    if (withPrice) {
        auto& chip = Theme::Panel("Price", root.GetGameObject(), PanelKind::Well);
        auto& chipRect = chip.GetRectTransform();
        chipRect.SetAnchors({0.5f, 0}, {0.5f, 0});
        chipRect.SetPivot({0.5f, 1});
        chipRect.SetSizeDelta({size + 12, 60});
        // The chip hangs from its top edge, 20 above the foot of the node, so 40 of its height of
        // 60 shows below.
        chipRect.SetAnchoredPosition({0, 20});
        chip.SetRaycastTarget(false);
        auto& label = Theme::Label("Label", chip.GetGameObject(), "", TextRole::Value);
        label.SetWrap(false);
        label.SetAutoSize(true, 24, Theme::SmallSize);
        label.SetOutline(4, Theme::Outline);
        self._label = Handle<UIText>(&label);
    }
    return self;
}

// Stores both flags and shows their markers. Whether the node can be pressed also depends on the
// price, so that is left to SyncButton.
void ForgePanelButton::Assign(bool isLocked, bool isSelected) {
    _isLocked = isLocked;
    _isSelected = isSelected;
    if (auto* lock = _lock.TryGet()) lock->SetActive(isLocked);
    if (auto* selection = _selection.TryGet()) selection->SetActive(isSelected);
    SyncButton();
}

void ForgePanelButton::AssignCost(const std::shared_ptr<VOHaveCost>& price) {
    if (!_label) throw std::logic_error("ForgePanelButton has no cost ui");
    // The object is shared, not copied, and the resource listener later writes the new amount into
    // it.
    _cost = price;
    Refresh();
}

void ForgePanelButton::Refresh() {
    // Shows owned over needed, such as "12/20".
    if (auto* label = _label.TryGet(); label != nullptr && _cost)
        label->SetText(std::to_string(_cost->HaveCount) + "/" + std::to_string(_cost->Count()));
    SyncButton();
}

void ForgePanelButton::SyncButton() {
    // A node without a cost counts as affordable, which is what lets the type nodes be pressed.
    const bool affordable = !_cost || _cost->IsHave();
    // A selected node can't be pressed again, so a press never repeats the current choice. The
    // shade below marks only a price that can't be paid, not a locked or selected node.
    if (auto* button = Button.TryGet()) button->SetInteractable(affordable && !_isLocked && !_isSelected);
    if (auto* inactive = _inactive.TryGet()) inactive->SetActive(!affordable);
}

void ForgePanelButton::OnEnable() {
    // Type nodes have no label and leave here, as does any node enabled before the user's state
    // exists.
    if (!_label || !UserEnv::HasInstance()) return;
    _resourceChanged =
        UserEnv::Instance().ResourceChanged().Subscribe(*this, [this](const ResourceChangedEventArgs& args) {
            // The event is raised for every kind of resource; only the one this node spends
            // matters.
            if (!_cost || args.Kind != _cost->Kind) return;
            // Updating the amount here lets the text and the button follow a change without a new
            // Assign from the mediator.
            _cost->HaveCount = args.NewCount;
            Refresh();
        });
    Refresh();
}

// Ends the subscription, so a hidden node no longer reacts; OnEnable makes a new one.
void ForgePanelButton::OnDisable() { _resourceChanged.Reset(); }

// --- ForgePanel ----------------------------------------------------------------------------------

ForgePanel& ForgePanel::Build(GameObject& parent) {
    auto& root = Theme::Fill("ForgePanel", parent);
    auto& panel = root.GetGameObject().AddComponent<ForgePanel>();
    auto& hint = ForgeLayout::TopBand("Hint", root.GetGameObject(), 0, 64, Theme::Inset);
    auto& hintLabel = Theme::Label("Label", hint.GetGameObject(), "lb_forge_pick_rarity", TextRole::Heading);
    hintLabel.GetRectTransform().Stretch();
    hintLabel.SetOutline(4, Theme::Outline);

    auto& ring = Theme::Fill("Ring", root.GetGameObject());
    // The track under the paths, so that the way is visible before it lights up.
    for (auto [name, radius] : {std::pair{"InnerTrack", InnerRadius}, std::pair{"OuterTrack", OuterRadius}}) {
        // The tracks are not stored in the panel, so RingImages doesn't list them and
        // PlayAnimation never empties them.
        auto& track = RingImage(name, ring.GetGameObject(), radius, Hex(0x1B1730, 0.7f));
        track.SetFillAmount(1);
    }
    // The inner path runs from the rarity's position to the type's, the outer one from there to
    // the finish.
    panel.m_InnerCircle =
        Handle<Picture>(&RingImage("InnerCircle", ring.GetGameObject(), InnerRadius, Theme::MainColor));
    panel.m_OuterCircle =
        Handle<Picture>(&RingImage("OuterCircle", ring.GetGameObject(), OuterRadius, Theme::MainColor));

    // The item to forge, in the middle: the chosen rarity's frame and the chosen type's picture.
    auto& centre = ForgeLayout::At("Target", ring.GetGameObject(), RingCentre, {220, 220});
    auto& frame = Theme::Cell("Frame", centre.GetGameObject());
    frame.GetRectTransform().Stretch();
    frame.SetColor(Hex(0x211C3B, 0.9f));
    auto& bgRect = Theme::Fill("TypeBg", centre.GetGameObject());
    auto& bg = bgRect.GetGameObject().AddComponent<AddressableImage>();
    bg.SetRaycastTarget(false);
    panel.m_TypeBg = Handle<AddressableImage>(&bg);
    auto& iconRect = Theme::Fill("TypeIcon", centre.GetGameObject(), 36);
    auto& icon = iconRect.GetGameObject().AddComponent<AddressableImage>();
    icon.SetRaycastTarget(false);
    icon.SetFittingMode(STRETCH_RATIO);
    panel.m_TypeIcon = Handle<AddressableImage>(&icon);

    // A node of either ring: its glow, then its button over it.
    const auto node = [&panel, &ring](const std::string& name, glm::vec2 at, float size, const std::string& icon,
                                      glm::vec4 tint, bool priced, Handle<ForgePanelButton> ForgePanel::* button,
                                      Handle<Picture> ForgePanel::* circle) {
        panel.*circle = Handle<Picture>(&NodeImage(name + "Circle", ring.GetGameObject(), at, size));
        auto& built = ForgePanelButton::Build(name, ring.GetGameObject(), icon, tint, priced, size);
        // Build leaves the button in the middle of its parent. It gets the same position as its
        // glow, so the two stay concentric.
        built.GetRectTransform().SetAnchoredPosition(at);
        panel.*button = Handle<ForgePanelButton>(&built);
    };
    // Rarity nodes on the inner ring; type nodes on the outer ring, the random type at the foot, just above
    // the forge button.
    for (const auto& spec : RarityRing)
        node(spec.name, OnRing(GetRarityStep(spec.rarity), InnerRadius), RarityNodeSize,
             VOCost::GetIconPath(spec.shard), Theme::RarityColor(static_cast<int>(spec.rarity)), true, spec.button,
             spec.circle);
    for (const auto& spec : TypeRing)
        node(spec.name, OnRing(GetTypeStep(spec.type), OuterRadius), TypeNodeSize,
             AddressableImage::GetAtlasedSpritePath("Barrack/BarrackIcon/BarrackIcon", GetEquipmentIcon(spec.type)),
             Theme::RaisedColor, false, spec.button, spec.circle);

    // The forge button under the ring, with the highlight that rises behind it as the path arrives.
    auto& buttons = ForgeLayout::BottomBand("Buttons", root.GetGameObject(), 0, Theme::ButtonHeight, Theme::Inset);
    // This rectangle acts as a window on the glow: its full height is the band's plus 36, and the
    // animation moves only its top edge.
    auto& highlight = Theme::Rect("FinishHighlight", buttons.GetGameObject());
    highlight.SetAnchors({0.5f, 0}, {0.5f, 1});
    highlight.SetSizeDelta({640, 36});
    auto& mask = highlight.GetGameObject().AddComponent<platform::RectMask>();
    (void)mask;
    auto& glow = ForgeLayout::Sprite("Glow", highlight.GetGameObject(), "disc", Hex(0xFFD36B, 0.9f));
    // The glow is fixed to the window's foot with a height of its own, so a lower top edge cuts it
    // off instead of squashing it.
    glow.GetRectTransform().SetAnchors({0, 0}, {1, 0});
    glow.GetRectTransform().SetPivot({0.5f, 0});
    glow.GetRectTransform().SetSizeDelta({0, Theme::ButtonHeight + 36});
    glow.GetRectTransform().SetAnchoredPosition({0, 0});
    panel.m_FinishMask = Handle<platform::RectTransform>(&highlight);
    // Both buttons are added after the highlight and so are drawn over it.
    auto& exit = Theme::IconButton("ForgeExitButton", buttons.GetGameObject(), ButtonKind::Danger, "\u2190", 132);
    exit.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    exit.GetRectTransform().SetPivot({0, 0.5f});
    exit.GetRectTransform().SetAnchoredPosition({0, 0});
    panel.ExitBt = Handle<UIButton>(&exit);
    auto& forge = Theme::Button("ForgeItemButton", buttons.GetGameObject(), ButtonKind::Confirm, "bt_forge", 480);
    forge.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    forge.GetRectTransform().SetSizeDelta({480, Theme::ButtonHeight});
    panel.ForgeButton = Handle<UIButton>(&forge);

    root.GetGameObject().SetActive(false);
    // Must follow the setting of m_FinishMask and come before any animation, because it measures
    // the window while that is fully open.
    panel.Wake();
    return panel;
}

void ForgePanel::Wake() {
    // Keeps the open height, which PlayAnimation uses as the inset that shuts the window.
    if (auto* mask = m_FinishMask.TryGet()) _finishMaskH = mask->Size().y;
}

void ForgePanel::OnDestroy() {
    // The sequence is killed before the base class cleans up, so it doesn't run on for a panel
    // that is gone.
    StopSequence();
    UIBehaviour::OnDestroy();
}

// Adds to the listeners already there, so a second call without RemoveListeners between them would
// make each press act twice.
void ForgePanel::AddListeners(const std::function<void(TRarity)>& rarityAction,
                              const std::function<void(std::optional<EquipmentType>)>& typeAction) {
    const auto listen = [this](const Handle<ForgePanelButton>& handle, std::function<void()> action) {
        // The button is kept with the id of its listener, so that RemoveListeners takes off
        // exactly what was added here.
        if (auto* node = handle.TryGet(); node != nullptr && node->Button)
            _listeners.emplace_back(node->Button.TryGet(), node->Button->Clicked().Add(std::move(action)));
    };
    // The callback and the rarity are captured by value, because the listener outlives both this
    // call and its reference parameters.
    for (const auto& spec : RarityRing)
        listen(this->*spec.button, [rarityAction, rarity = spec.rarity] { rarityAction(rarity); });
    for (const auto& spec : TypeRing) listen(this->*spec.button, [typeAction, type = spec.type] { typeAction(type); });
}

void ForgePanel::RemoveListeners() {
    for (auto& [button, id] : _listeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _listeners.clear();
}

void ForgePanel::Assign(const ForgePanelData& data) {
    for (const auto& spec : RarityRing)
        if (auto* node = (this->*spec.button).TryGet()) {
            // The Ancient node is locked whatever its price, so it can't be pressed even when the
            // player could pay.
            node->Assign(spec.rarity == TRarity::Ancient, data.Rarity == spec.rarity);
            // Every rarity node was built with a price, so this can't hit the missing label error.
            // It also settles the button again, now with the new price.
            node->AssignCost(PriceOf(data, spec.rarity));
        }
    // Two empty optionals compare equal, so with no type chosen the random node is the selected
    // one.
    for (const auto& spec : TypeRing)
        if (auto* node = (this->*spec.button).TryGet()) node->Assign(false, data.Type == spec.type);
    if (auto* icon = m_TypeIcon.TryGet())
        icon->Load(
            AddressableImage::GetAtlasedSpritePath("Barrack/BarrackIcon/BarrackIcon", GetEquipmentIcon(data.Type)));
    if (auto* bg = m_TypeBg.TryGet()) {
        // With no rarity the coloured background is hidden and the plain frame behind it shows.
        bg->GetGameObject().SetActive(data.Rarity.has_value());
        if (data.Rarity)
            bg->Load(
                AddressableImage::GetAtlasedSpritePath(ItemSlot::SlotAtlas, "slot_" + Lower(ToString(*data.Rarity))));
    }
    if (auto* button = ForgeButton.TryGet()) button->SetInteractable(data.Rarity.has_value());
    PlayAnimation(data);
}

// The special type has no picture and throws, so neither a node nor a choice may carry it.
std::string ForgePanel::GetEquipmentIcon(std::optional<EquipmentType> type) {
    if (!type) return "icon_item_random";
    switch (*type) {
        case EquipmentType::Weapon: return "icon_item_sword";
        case EquipmentType::Gloves: return "icon_item_glove";
        case EquipmentType::Accessory: return "icon_item_amulet";
        case EquipmentType::Helmet: return "icon_item_helmet";
        case EquipmentType::Armor: return "icon_item_armor";
        case EquipmentType::Boots: return "icon_item_boots";
        case EquipmentType::Special: break;
    }
    throw ArgumentOutOfRangeError("type", "");
}

// Twice the value less one is always odd, so rarity nodes stand only on the diagonals: a value of
// 2 gives position 3. A rarity that can't be forged throws.
int ForgePanel::GetRarityStep(TRarity rarity) {
    switch (rarity) {
        case TRarity::Rare:
        case TRarity::Epic:
        case TRarity::Legend:
        case TRarity::Ancient: return 2 * static_cast<int>(rarity) - 1;
        default: break;
    }
    throw ArgumentOutOfRangeError("rarity", "");
}

// Positions 1 to 7 are each used once and 0 stays free, which is the gap at the top that the paths
// must not cross.
int ForgePanel::GetTypeStep(std::optional<EquipmentType> type) {
    if (!type) return 4;
    switch (*type) {
        case EquipmentType::Weapon: return 3;
        case EquipmentType::Gloves: return 1;
        case EquipmentType::Accessory: return 2;
        case EquipmentType::Helmet: return 5;
        case EquipmentType::Armor: return 6;
        case EquipmentType::Boots: return 7;
        case EquipmentType::Special: break;
    }
    throw ArgumentOutOfRangeError("type", "");
}

// Turns the image so that its fill starts at position a, picks the direction to b and returns the
// share to fill in fillTarget. From 1 to 6 the short way is 3 steps back but passes 0, so it goes
// 5 steps clockwise and fills 5 / 8 = 0.625.
void ForgePanel::SetupCircleAnimation(Picture& image, int a, int b, float& fillTarget) {
    // RingSteps is added because the remainder of a negative number is negative in C++: from 6 to
    // 1 this is (-5 + 8) % 8 = 3.
    const int cw = (b - a + RingSteps) % RingSteps;
    const int ccw = (a - b + RingSteps) % RingSteps;
    // The gap at the top (position 0, or 8 going round) may not be crossed.
    auto blocked = [a](int steps, int direction) {
        // Only the positions strictly between the ends are tested, so a path may start or end at
        // 0.
        for (int i = 1; i < steps; ++i) {
            const int at = ((a + direction * i) % RingSteps + RingSteps) % RingSteps;
            if (at == 0) return true;
        }
        return false;
    };
    const bool cwBlocked = blocked(cw, 1);
    const bool ccwBlocked = blocked(ccw, -1);
    bool clockwise = cw <= ccw;
    // An open way beats a shorter one. Two different positions other than 0 always have 0 on
    // exactly one side, so for them this line decides and the length doesn't.
    if (cwBlocked != ccwBlocked) clockwise = !cwBlocked;
    // A negative turn about z is clockwise, which carries the start of the fill from the top to
    // position a.
    image.GetTransform().SetLocalEulerAngles({0, 0, -45.0f * static_cast<float>(a)});
    image.SetFillClockwise(clockwise);
    fillTarget = static_cast<float>(clockwise ? cw : ccw) * (1.0f / static_cast<float>(RingSteps));
}

// The list is written out by hand: a new node's glow must be added here as well, or it would stay
// lit when the path is replayed.
std::vector<Picture*> ForgePanel::RingImages() const {
    std::vector<Picture*> images;
    for (const auto& handle :
         {m_InnerCircle, m_OuterCircle, m_CommonShardCircle, m_RareShardCircle, m_EpicShardCircle, m_LegendShardCircle,
          m_RandomCircle, m_WeaponCircle, m_ArmorCircle, m_BootsCircle, m_GlovesCircle, m_HelmetCircle, m_AmuletCircle})
        if (auto* image = handle.TryGet()) images.push_back(image);
    return images;
}

// Gives null for a rarity without a node, as well as when its image is gone.
Picture* ForgePanel::RarityNode(TRarity rarity) const {
    for (const auto& spec : RarityRing)
        if (spec.rarity == rarity) return (this->*spec.circle).TryGet();
    return nullptr;
}

Picture* ForgePanel::TypeNode(std::optional<EquipmentType> type) const {
    // The special type has no node: it is never forged.
    for (const auto& spec : TypeRing)
        if (spec.type == type) return (this->*spec.circle).TryGet();
    return nullptr;
}

// May be called with nothing running. The sequence is killed before the pointer is dropped, since
// dropping it alone need not stop it.
void ForgePanel::StopSequence() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

void ForgePanel::PlayAnimation(const ForgePanelData& data) {
    // Each Assign starts the path afresh, so the old sequence has to stop before the images are
    // emptied, or it would go on filling them.
    StopSequence();
    for (auto* image : RingImages()) image->SetFillAmount(0);
    auto* mask = m_FinishMask.TryGet();
    // The top edge is lowered by making the y of OffsetMax negative, while x is kept as it is.
    auto setInset = [](platform::RectTransform& rect, float inset) { rect.SetOffsetMax({rect.OffsetMax().x, -inset}); };
    if (mask != nullptr) setInset(*mask, _finishMaskH);
    // Without a rarity there is no path, and everything just emptied stays dark.
    if (!data.Rarity) return;

    const int from = GetRarityStep(*data.Rarity);
    const int to = GetTypeStep(data.Type);
    // An arc is needed only between different positions, since a rarity and a type on the same
    // spoke are already next to each other.
    const bool inner = from != to;
    const bool outer = to != GetFinishStep();
    // The rarity's glow, the type's glow and the final rise always count. A rarity at position 3
    // with Weapon, also at 3, has no inner arc; if the finish lies elsewhere that makes 4 segments
    // of a quarter of the duration each, so the whole path always aims at the same length.
    const int segments = 3 + (inner ? 1 : 0) + (outer ? 1 : 0);
    const float segment = m_AnimationDuration / static_cast<float>(segments);
    auto fill = [segment](Picture* image, float target) -> std::shared_ptr<platform::Tween> {
        // The tween holds a handle, not the raw pointer, so an image destroyed on the way is
        // skipped instead of written to.
        Handle<Picture> held(image);
        auto tween = platform::Tweens::To([held] { return held ? held->FillAmount() : 0.0f; },
                                          [held](const float& value) {
                                              if (auto* live = held.TryGet()) live->SetFillAmount(value);
                                          },
                                          target, segment);
        if (image != nullptr) tween->SetTarget(*image);
        return tween;
    };
    auto sequence = platform::Tweens::CreateSequence();
    sequence->SetEase(platform::Ease::Linear);
    // The order of the Append calls is the order of the path, as each part starts when the one
    // before it ends.
    sequence->Append(fill(RarityNode(*data.Rarity), 1));
    if (auto* image = m_InnerCircle.TryGet(); inner && image != nullptr) {
        float target = 0;
        SetupCircleAnimation(*image, from, to, target);
        sequence->Append(fill(image, target));
    }
    sequence->Append(fill(TypeNode(data.Type), 1));
    if (auto* image = m_OuterCircle.TryGet(); outer && image != nullptr) {
        float target = 0;
        // The outer arc starts where the inner one ended, at the type's position.
        SetupCircleAnimation(*image, to, GetFinishStep(), target);
        sequence->Append(fill(image, target));
    }
    if (mask != nullptr) {
        Handle<platform::RectTransform> held(mask);
        // The inset is read back as the negated y of OffsetMax, so the rise runs from the shut
        // window down to 0 and uncovers the glow from its foot upwards.
        auto rise = platform::Tweens::To([held] { return held ? -held->OffsetMax().y : 0.0f; },
                                         [held, setInset](const float& value) {
                                             if (auto* live = held.TryGet()) setInset(*live, value);
                                         },
                                         0.0f, segment);
        rise->SetTarget(*mask);
        sequence->Append(rise);
    }
    // The screen's own motion keeps its pace whatever the game's speed, as dialogs do.
    sequence->SetUpdate(platform::TimeKind::Unscaled).SetTarget(*this);
    // Kept so that the next Assign or the panel's end can kill it through StopSequence.
    _sequence = sequence;
}

}  // namespace Game
