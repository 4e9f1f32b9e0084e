/*
 * Builds the region map in code, fills it with the player's progress, and turns taps on its points
 * into the level entry or a message about the next level. RegionMapMediator passes a region number
 * to RegionMapDialog, which picks the matching template, builds its RegionContent under the scroll
 * view and has it fill the points. A tap travels the other way: button, RegionContent's event, the
 * dialog's event, the mediator. The region is thrown away and rebuilt on every Assign, so the
 * mediator listens to the dialog, whose event outlives any one region. Points must be filled
 * before the scroll position is worked out, because the highlighted point decides it.
 */
#include "game/screens/region_map/RegionMap.h"

#include "game/admin/DebugElement.h"
#include "game/app/TutorialManager.h"
#include "game/config/Conf.h"
#include "game/config/LevelRecords.h"
#include "game/screens/castle/Castle.h"
#include "game/screens/region_map/EnterLevel.h"
#include "game/state/CastleEnv.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/ScreenFitting.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/input/ScreenFit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Game {

using platform::GameObject;
using platform::Handle;
using platform::Picture;

namespace {

// Height of one valley picture. A stop's y counts from its own picture's bottom edge, so stops of
// the upper picture get one TileHeight added when they are placed.
constexpr float TileHeight = 1920;
constexpr float ColumnWidth = platform::ScreenFit::ReferenceWidth;
// Enough copies of the valley either side of the road to fill the widest window.
constexpr int SideCopies = 2;
constexpr glm::vec4 SideShade = Hex(0xA79FC4);
constexpr float PointSize = 148;
// The valley in two pictures, one above the other: from the castle gate to the pass, and from the pass on
// to the beacon under the highest peaks. Where each picture's road stops lie, from its bottom edge up.
constexpr std::array<const char*, 2> ValleyPictures{"Backdrops/region_map.png", "Backdrops/region_map_high.png"};
// One row per picture, in level order: the first holds the stops of levels 1 to 6, the second
// those of 7 to 12. The row length also decides when the placing loop moves on to the next
// picture.
constexpr std::array<std::array<glm::vec2, 6>, 2> RoadStops{{
    {glm::vec2{344, 216}, glm::vec2{637, 462}, glm::vec2{740, 717}, glm::vec2{362, 961}, glm::vec2{395, 1202},
     glm::vec2{718, 1456}},
    {glm::vec2{697, 216}, glm::vec2{655, 513}, glm::vec2{359, 688}, glm::vec2{433, 976}, glm::vec2{689, 1204},
     glm::vec2{541, 1480}},
}};

// The campaign's first region: the valley road from the castle gate over the pass to the beacon.
RegionContent& BuildFirstRegion(GameObject& parent) {
    // Anchored and pivoted at the bottom, so the region grows upwards from the castle gate. Its
    // height of two tiles, 3840, is later copied to the scroll content, which makes it the
    // scrollable length.
    auto& root = Theme::Rect("Region1", parent);
    root.SetAnchors({0, 0}, {1, 0});
    root.SetPivot({0.5f, 0});
    root.SetSizeDelta({0, TileHeight * 2});
    auto& content = root.GetGameObject().AddComponent<RegionContent>();
    // The same region and level numbers stand in the template row in RegionMapDialog::Build, and
    // the dialog hands that row, not these fields, to CheckLevels. Change both together, along
    // with the number of points built below.
    content.m_RegionNumber = 1;
    content.m_FromLevel = 1;
    content.m_ToLevel = 12;
    // The road runs up the middle column of the screen's design width, where the stops lie. A wider
    // window shows the valley going on at either side, mirrored so that each copy meets the next
    // edge to edge, and shaded so that the road stays the place to look.
    for (int tile = 0; tile < 2; ++tile)
        for (int column = -SideCopies; column <= SideCopies; ++column) {
            auto& picture = Theme::Rect(fmt::format("Valley{}_{}", tile + 1, column), root.GetGameObject());
            picture.SetAnchors({0.5f, 0}, {0.5f, 0});
            picture.SetPivot({0.5f, 0});
            picture.SetSizeDelta({ColumnWidth, TileHeight});
            picture.SetAnchoredPosition(
                {ColumnWidth * static_cast<float>(column), TileHeight * static_cast<float>(tile)});
            // Columns run from -2 to 2, so -1 and 1 are mirrored. The test is against 0 because -1
            // % 2 is -1 in C++, and comparing with 1 would miss the left column.
            if (column % 2 != 0) picture.GetTransform().SetLocalScale({-1, 1, 1});
            auto& image = picture.GetGameObject().AddComponent<AddressableImage>();
            image.SetFittingMode(STRETCH_EXPAND);
            image.SetRaycastTarget(false);
            if (column != 0) image.SetColor(SideShade);
            image.Load(ValleyPictures[static_cast<std::size_t>(tile)]);
        }
    auto& points = Theme::Rect("LevelPoints", root.GetGameObject());
    points.SetAnchors({0, 0}, {1, 1});
    points.SetSizeDelta({0, 0});
    content.m_LevelPointsContainer = Handle<platform::RectTransform>(&points);
    for (int i = 0; i < 12; ++i) {
        auto& point = LevelPoint::Build(fmt::format("LevelPoint{}", i + 1), points.GetGameObject());
        // For level 8, i is 7: 7 / 6 gives tile 1 and 7 % 6 gives stop 1, which is {655, 513} on
        // the upper picture. The point then lies at 513 + 1920 = 2433 above the region's bottom.
        const auto tile = static_cast<std::size_t>(i) / RoadStops[0].size();  // which picture of the valley
        const glm::vec2 stop = RoadStops[tile][static_cast<std::size_t>(i) % RoadStops[0].size()];
        auto& rect = point.GetRectTransform();
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        // Stops are measured from the picture's left edge but the point is anchored to the
        // region's centre line, hence half a column is taken off. This keeps points on the road
        // whatever the window's width.
        rect.SetAnchoredPosition({stop.x - ColumnWidth / 2, stop.y + TileHeight * static_cast<float>(tile)});
        content.m_LevelPoints.emplace_back(&point);
    }
    return content;
}

}  // namespace

// --- LevelPoint ----------------------------------------------------------------------------------

UIButton* LevelPoint::Button() const { return m_Button.TryGet(); }

// Makes the parts of a point without any level state; number, lock, glow and tint come with
// Assign. The glow is created before the button so that it is drawn behind it.
LevelPoint& LevelPoint::Build(const std::string& name, GameObject& parent) {
    auto& root = Theme::Rect(name, parent);
    root.SetSizeDelta({PointSize, PointSize});
    auto& point = root.GetGameObject().AddComponent<LevelPoint>();
    // The next level glows gold behind its stone.
    auto& glow = Theme::Rect("Highlight", root.GetGameObject());
    // At 268 across, the glow reaches 60 past the 148 stone on each side.
    glow.SetSizeDelta({PointSize + 120, PointSize + 120});
    auto& glowPicture = glow.GetGameObject().AddComponent<Picture>();
    if (auto sprite = Theme::Sprite("glow")) glowPicture.SetSprite(sprite);
    glowPicture.SetColor(Hex(0xFFD36B, 1.0f));
    glowPicture.SetRaycastTarget(false);
    point.m_Highlight = Handle<GameObject>(&glow.GetGameObject());
    auto& button = Theme::IconButton("Button", root.GetGameObject(), ButtonKind::Main, "", PointSize);
    point.m_Button = Handle<UIButton>(&button);
    // The button is made with an empty text, and its label is kept for the level number. It is
    // used without a null test, so Theme::IconButton has to create a UIText even for an empty
    // text.
    auto* label = button.GetGameObject().GetComponentInChildren<UIText>();
    label->SetFontSize(60);
    label->SetOutline(5, Theme::Outline);
    point.m_Label = Handle<UIText>(label);
    auto& lock = Theme::Icon("Lock", root.GetGameObject(),
                             AddressableImage::GetAtlasedSpritePath("UI/Markers/Markers", "lock"), 64);
    // Pinned to the stone's lower right corner, then drawn 18 inwards and upwards.
    lock.GetRectTransform().SetAnchors({1, 0}, {1, 0});
    lock.GetRectTransform().SetAnchoredPosition({-18, 18});
    point.m_Lock = Handle<GameObject>(&lock.GetGameObject());
    return point;
}

// Keeps the data as well as showing it: the dialog looks in Data for the highlighted point, and
// the mediator ignores a tap on a point whose Data was never set.
void LevelPoint::Assign(const LevelPointData& data) {
    Data = data;
    if (auto* label = m_Label.TryGet()) label->SetText(std::to_string(data.LevelNumber));
    if (auto* lock = m_Lock.TryGet()) lock->SetActive(data.IsLocked);
    if (auto* glow = m_Highlight.TryGet()) glow->SetActive(data.IsHighlight);
    // A locked stone stays tappable (it tells which level comes next) but looks greyed.
    if (auto* button = m_Button.TryGet())
        if (auto* picture = button->GetGameObject().GetComponent<Picture>())
            picture->SetColor(data.IsLocked ? Hex(0x8A84A8) : Theme::MainColor);
}

// --- RegionContent -------------------------------------------------------------------------------

void RegionContent::Start() {
    // Each listener captures the point's handle, not a pointer, and resolves it again at the tap,
    // so a point destroyed in between raises nothing. The button and listener id are stored as a
    // pair for OnDestroy.
    for (const auto& handle : m_LevelPoints)
        if (auto* point = handle.TryGet())
            if (auto* button = point->Button())
                _listeners.emplace_back(button, button->Clicked().Add(*this, [this, handle] {
                    if (auto* clicked = handle.TryGet()) _levelPointClicked.Raise(*clicked);
                }));
}

// A button may be destroyed before its region, so each handle is resolved before its listener is
// removed.
void RegionContent::OnDestroy() {
    for (auto& [button, id] : _listeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _listeners.clear();
}

// The level range drives the loop, not the list of points: with levels 1 to 12, i runs from 0 to
// 11. A level without a point is reported and skipped, and the others are still filled.
void RegionContent::Assign() {
    for (int i = 0; m_FromLevel + i <= m_ToLevel; ++i) {
        const int level = m_FromLevel + i;
        // A list that is too short and a handle whose point is gone both end up as null, so one
        // branch below reports either case.
        auto* point = static_cast<std::size_t>(i) < m_LevelPoints.size()
                          ? m_LevelPoints[static_cast<std::size_t>(i)].TryGet()
                          : nullptr;
        if (point == nullptr) {
            Hollowgate::Hollowgate::ReportError(
                "RegionContent", fmt::format("Assign: null levelPoint, i: '{}', level: '{}', m_RegionNumber: '{}', {}",
                                             i, level, m_RegionNumber, GetGameObject().Name()));
            continue;
        }
        // With 5 as the current level, points 1 to 4 are plain, 5 is highlighted, and 6 onwards
        // are locked. No point is both locked and highlighted.
        point->Assign({level, EnterLevelMediator::IsLocked(level), EnterLevelMediator::IsHighlight(level)});
    }
}

void RegionContent::CheckLevels(int regionNumber, int fromLevel, int toLevel) {
    // The points set on the template must agree with the region's rows of the level table, which the
    // level entry reads its price from.
    int lowest = 0;
    // Zero means that no row has been found yet, which relies on levels being numbered from 1.
    int highest = 0;
    for (const auto& row : Conf::RegionLevels)
        if (row->Region == regionNumber) {
            lowest = lowest == 0 ? row->Level : std::min(lowest, row->Level);
            highest = std::max(highest, row->Level);
        }
    // Compares the two ends of the range: a template of 1 to 12 against rows for 1 to 10 is
    // reported. A region with no rows in the table is passed over without a report.
    if (lowest != 0 && (lowest != fromLevel || highest != toLevel))
        Hollowgate::Hollowgate::ReportError(
            "RegionContent", fmt::format("CheckWithConf: region {} holds levels {}..{}, the table {}..{}", regionNumber,
                                         fromLevel, toLevel, lowest, highest));
}

// --- RegionMapDialog -----------------------------------------------------------------------------

RegionMapDialog& RegionMapDialog::Build(GameObject& parent) {
    auto& root = Theme::Fill("RegionMapDialog", parent);
    auto& dialog = root.GetGameObject().AddComponent<RegionMapDialog>();
    dialog.ShowBackground = false;
    root.GetGameObject().AddComponent<DialogAnimator>();

    auto& viewport = Theme::Fill("ScrollView", root.GetGameObject());
    auto& mask = viewport.GetGameObject().AddComponent<platform::RectMask>();
    (void)mask;
    auto& hit = viewport.GetGameObject().AddComponent<Picture>();
    hit.SetColor(Hex(0x2E4A3A));
    auto& scroll = viewport.GetGameObject().AddComponent<platform::ScrollRect>();
    auto& content = Theme::Rect("Content", viewport.GetGameObject());
    // Anchored and pivoted at the bottom, so a scroll position of 0 shows the start of the road.
    // The height set here is a placeholder until RefreshRegionContent takes over the region's own.
    content.SetAnchors({0, 0}, {1, 0});
    content.SetPivot({0.5f, 0});
    content.SetSizeDelta({0, TileHeight});
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    dialog.m_ScrollView = Handle<platform::ScrollRect>(&scroll);
    dialog.m_ScrollViewStretcher =
        Handle<FullScreenStretcher>(&viewport.GetGameObject().AddComponent<FullScreenStretcher>());
    dialog.m_RegionContentPrefabs.push_back({1, 1, 12, BuildFirstRegion});

    // The header: the region's name on a ribbon, the energy and the way back.
    auto& header = Theme::Rect("Header", root.GetGameObject());
    header.SetAnchors({0, 1}, {1, 1});
    header.SetPivot({0.5f, 1});
    header.SetSizeDelta({0, 300});
    // A panel of the theme's own, its top and sides past the screen's edges, so that only its rounded,
    // outlined lower edge shows over the map.
    auto& band = Theme::Panel("Band", header.GetGameObject(), PanelKind::Raised);
    band.GetRectTransform().Stretch();
    band.GetRectTransform().SetOffsetMin({-Theme::Inset, 0});
    band.GetRectTransform().SetOffsetMax({Theme::Inset, Theme::Inset});
    band.SetRaycastTarget(false);
    // The region's name on its ribbon along the band's lower half, under the energy and the close button.
    auto& title = Theme::Title("Title", header.GetGameObject(), "lb_region_1");
    // Theme::Title returns the text, and the ribbon is its parent object, so it is the parent that
    // gets placed. This depends on Title keeping that nesting.
    auto& ribbon = *title.GetGameObject().Parent()->GetComponent<platform::RectTransform>();
    ribbon.SetAnchors({0.5f, 0}, {0.5f, 0});
    ribbon.SetPivot({0.5f, 0});
    ribbon.SetSizeDelta({640, Theme::RibbonHeight});
    ribbon.SetAnchoredPosition({0, Theme::Gap});
    auto& energy = EnergyBlock::Build("EnergyBlock", header.GetGameObject());
    energy.GetRectTransform().SetAnchors({0, 1}, {0, 1});
    energy.GetRectTransform().SetPivot({0, 1});
    energy.GetRectTransform().SetAnchoredPosition({36, -36});
    dialog.m_EnergyBlock = Handle<Game::EnergyBlock>(&energy);
    auto& close = Theme::IconButton("CloseButton", header.GetGameObject(), ButtonKind::Danger, "\u2715", 108);
    close.GetRectTransform().SetAnchors({1, 1}, {1, 1});
    close.GetRectTransform().SetAnchoredPosition({-84, -84});
    dialog.CloseBt = Handle<platform::Button>(&close);

    auto& cheat = Theme::Button("CheatIncMaxLevelButton", root.GetGameObject(), ButtonKind::Advert, "", 260);
    if (auto* label = cheat.Label()) label->SetText("Map +1");
    cheat.GetRectTransform().SetAnchors({0, 1}, {0, 1});
    cheat.GetRectTransform().SetAnchoredPosition({160, -330});
    dialog.m_CheatIncMaxLevelButton = Handle<UIButton>(&cheat);
    // Hidden until the mediator's OnInit decides whether cheats are shown.
    cheat.GetGameObject().SetActive(false);
    return dialog;
}

// A mismatch with the level table is reported but does not stop the map from being shown. A region
// number with no template, or with two, does: RefreshRegionContent throws.
void RegionMapDialog::Assign(int regionNumber, bool scrollEnabled) {
    if (auto* energy = m_EnergyBlock.TryGet()) energy->Refresh();
    CheckWithConf();
    RefreshRegionContent(regionNumber, scrollEnabled);
}

void RegionMapDialog::CheckWithConf() {
    for (const auto& prefab : m_RegionContentPrefabs)
        RegionContent::CheckLevels(prefab.regionNumber, prefab.fromLevel, prefab.toLevel);
}

void RegionMapDialog::RefreshRegionContent(int regionNumber, bool scrollEnabled) {
    // Comes first because FocusPosition reads the viewport's height further down.
    if (auto* stretcher = m_ScrollViewStretcher.TryGet()) stretcher->Refresh();
    if (auto* shown = _regionContent.TryGet()) {
        // The old region is let go before the new one is looked up. If the lookup throws,
        // RegionContent() gives null instead of a region already handed over for destruction.
        shown->LevelPointClicked().Remove(_contentListener);
        platform::Object::Destroy(shown->GetGameObject());
        _regionContent = nullptr;
    }
    const RegionContentTemplate* match = nullptr;
    // The loop goes on after a match so that a second template for the same region is caught.
    for (const auto& prefab : m_RegionContentPrefabs)
        if (prefab.regionNumber == regionNumber) {
            if (match != nullptr)
                throw std::logic_error(fmt::format("Region {} has more than one template", regionNumber));
            match = &prefab;
        }
    if (match == nullptr) throw std::logic_error(fmt::format("Region {} has no template", regionNumber));
    auto& scroll = *m_ScrollView;
    auto& content = *scroll.Content();
    auto& region = match->build(content.GetGameObject());
    // Width stays as it was; the height becomes the region's, 3840 for the first one.
    // FocusPosition divides by what this leaves to scroll, so it has to be set before the search
    // below.
    content.SetSizeDelta({content.SizeDelta().x, region.GetRectTransform().SizeDelta().y});
    _regionContent = Handle<Game::RegionContent>(&region);
    _contentListener =
        region.LevelPointClicked().Add(*this, [this](LevelPoint& point) { _levelPointClicked.Raise(point); });
    // Must run before the search for the highlighted point, since a newly built point has no Data.
    region.Assign();

    // Zero is the bottom of the map, and it stays that way when no point is highlighted.
    float position = 0.0f;
    for (const auto& handle : region.m_LevelPoints)
        if (auto* point = handle.TryGet(); point != nullptr && point->Data && point->Data->IsHighlight) {
            position = FocusPosition(*point);
            break;
        }
    // The layout is brought up to date before the position is applied, because a normalised
    // position has meaning only against final sizes.
    UIHelper::ForceRebuildLayouts(GetRectTransform());
    scroll.SetVerticalNormalizedPosition(position);
    scroll.SetVertical(scrollEnabled);
}

float RegionMapDialog::FocusPosition(const LevelPoint& point) const {
    const auto* content = m_ScrollView->Content();
    const float contentHeight = content->SizeDelta().y;
    const float viewHeight = m_ScrollView->GetRectTransform().Size().y;
    const float room = contentHeight - viewHeight;
    // Content no taller than the view has nothing to scroll, and the division below would be by
    // zero or a negative number.
    if (room <= 0) return 0.0f;
    // The point's height above the content's bottom edge.
    const float y = point.GetRectTransform().AnchoredPosition().y;
    // With content of 3840 and a view of 1920, level 7 at y 2136 gives (2136 - 960) / 1920 =
    // 0.6125. Level 1 at 216 comes out negative and is clamped to 0; level 12 at 3400 comes out at
    // about 1.27 and is clamped to 1.
    return std::clamp((y - viewHeight * 0.5f) / room, 0.0f, 1.0f);
}

// --- RegionMapMediator ---------------------------------------------------------------------------

platform::Event<>& RegionMapMediator::Showed() {
    // One event shared by all mediators, created on the first call, so a listener can subscribe
    // before any map has been opened.
    static platform::Event<> event;
    return event;
}

void RegionMapMediator::OnInit(RegionMapDialog& dialog) {
    _pointListener = dialog.LevelPointClicked().Add([this](LevelPoint& point) { OnLevelPointClicked(point); });
    if (auto* cheat = dialog.CheatIncMaxLevelButton()) {
        // The listener is added even when the button stays hidden, and the click handler makes its
        // own administrator check.
        cheat->GetGameObject().SetActive(DebugElement::IsShowCheats());
        _cheatListener = cheat->Clicked().Add([this] { OnCheatIncMaxLevelButtonClick(); });
    }
}

void RegionMapMediator::Assign() {
    // Scrolling by hand is held back until the castle tutorial is completed; without a tutorial
    // manager it counts as done. The map still moves to the highlighted point either way.
    const bool tutorialDone = !TutorialManager::HasInstance() ||
                              TutorialManager::Instance().CastleTutorialStep() == CastleTutorialStep::Completed;
    Dialog->Assign(_regionNumber, tutorialDone);
}

void RegionMapMediator::OnShow() {
    // The points are built first, so they exist by the time a tutorial step is shown and Showed is
    // raised. The ToMap2 step is tried only if ToBattle was completed by this very call.
    Assign();
    if (TutorialManager::HasInstance() &&
        TutorialManager::Instance().TryCompleteCastleStep(CastleTutorialStep::ToBattle))
        TutorialManager::Instance().TryShowCastleStep(CastleTutorialStep::ToMap2);
    Showed().Raise();
}

void RegionMapMediator::OnRemove() {
    // The dialog may already be gone here, and its events with it, so the listeners are removed
    // only while it lives.
    if (auto* dialog = Dialog.TryGet()) {
        dialog->LevelPointClicked().Remove(_pointListener);
        if (auto* cheat = dialog->CheatIncMaxLevelButton()) cheat->Clicked().Remove(_cheatListener);
    }
    if (Castle::HasInstance() && Castle::Instance().CastleSceneVariant() == CastleSceneVariant::Battle)
        Castle::Instance().ChangeCastleMode(CastleSceneVariant::Battle, "");
}

void RegionMapMediator::OnLevelPointClicked(LevelPoint& point) {
    if (!point.Data) return;
    if (point.Data->IsLocked) {
        // The message names the level to play next, not the one tapped: with 5 as the current
        // level, tapping 9 shows 5.
        UIHelper::FlightText(Hollowgate::Lang::Instance().getReplaceString(
            "msg_level_locked", "__VALUE__", std::to_string(EnterLevelMediator::CurrentLevel())));
        return;
    }
    const auto* region = Dialog->RegionContent();
    EnterLevelArgs args;
    args.LevelNumber = point.Data->LevelNumber;
    args.Region = {region->RegionNumber(), region->FromLevel(), region->ToLevel()};
    auto& entry = CanvasManager::Instance().ShowEnterLevelDialog(args);
    // The map's energy block is hidden while the level entry is open and shown again by the
    // entry's OnClose.
    if (auto* energy = Dialog->EnergyBlock()) energy->GetGameObject().SetActive(false);
    // The callback holds a handle to the map instead of this, because the map may be closed before
    // the entry is.
    Handle<RegionMapDialog> map = Dialog;
    entry.OnClose.Add([map] {
        if (auto* dialog = map.TryGet())
            if (auto* energy = dialog->EnergyBlock()) energy->GetGameObject().SetActive(true);
    });
}

void RegionMapMediator::OnCheatIncMaxLevelButtonClick() {
    if (!Hollowgate::Hollowgate::IsAdmin())
        throw std::runtime_error("OnCheatIncMaxLevelButtonClick: not an administrator");
    auto& castle = CastleEnv::Instance();
    castle.TryCompleteMap(castle.MaxMapCompletedNumber());
    // Rebuilds the whole region, so locks, highlight and scroll position follow the castle's state
    // after the call above.
    Assign();
}

}  // namespace Game
