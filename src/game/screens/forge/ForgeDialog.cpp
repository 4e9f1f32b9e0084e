/*
 * Builds the forge screen's whole object tree once and stores handles to the parts that
 * ForgeMediator later listens to, shows or hides. The root holds a backdrop, a title band and a
 * content area; the content area holds the base panel with its three workshop tiles and, beside
 * it, the fusion, forging and dismantling panels. No click behaviour is attached here beyond the
 * press sink, so the tiles do nothing until the mediator's OnShow has run.
 */
#include "game/screens/forge/ForgeDialog.h"

#include "game/screens/castle/ModePage.h"
#include "game/screens/forge/DismantlePanel.h"
#include "game/screens/forge/ForgeLayout.h"
#include "game/screens/forge/ForgePanel.h"
#include "game/screens/forge/FusionPanel.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

constexpr float TitleTop = 36;
// The content starts one gap below the title ribbon, so moving the title or changing the ribbon's
// height moves the panels along with it.
constexpr float ContentTop = TitleTop + Theme::RibbonHeight + Theme::Gap;
constexpr float TileHeight = 332;

// One workshop on the base panel: a large tile with its picture, name and what it does.
UIButton& Workshop(const std::string& name, GameObject& parent, const std::string& icon, const std::string& titleKey,
                   const std::string& descKey, Handle<GameObject>* newLabel) {
    auto& tile = Theme::Panel(name, parent, PanelKind::Raised);
    Theme::Size(tile.GetGameObject(), 936, TileHeight);
    auto& button = tile.GetGameObject().AddComponent<UIButton>();
    // The tile's own panel is the button's graphic, so the whole tile reacts to the press and not
    // just its picture.
    button.SetTargetGraphic(&tile);
    button.SetPressSink(Theme::PressSink);
    auto& well = Theme::Panel("IconWell", tile.GetGameObject(), PanelKind::Well);
    auto& wellRect = well.GetRectTransform();
    // Both anchors and the pivot sit at the middle of the left edge, so the position below is
    // measured from there: one inset in from the left and 4 above the middle.
    wellRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    wellRect.SetPivot({0, 0.5f});
    wellRect.SetSizeDelta({236, 236});
    wellRect.SetAnchoredPosition({Theme::Inset, 4});
    // The well lies over the tile; if it caught the pointer, taps on the picture would not reach
    // the tile's button.
    well.SetRaycastTarget(false);
    auto& glow = ForgeLayout::Sprite("Glow", well.GetGameObject(), "disc", Hex(0xFF8A2E, 0.55f));
    glow.GetRectTransform().Stretch();
    auto& picture = Theme::Icon("Icon", well.GetGameObject(),
                                AddressableImage::GetAtlasedSpritePath(ForgeLayout::Atlas, icon), 188);
    picture.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto& title =
        Theme::Label("Title", tile.GetGameObject(), titleKey, TextRole::Heading, platform::Alignment::MiddleLeft);
    title.SetFontSize(58);
    title.SetAutoSize(true, 36, 58);
    title.SetOutline(5, Theme::Outline);
    auto& titleRect = title.GetRectTransform();
    titleRect.SetAnchors({0, 1}, {1, 1});
    titleRect.SetPivot({0, 1});
    // The text starts to the right of the 236 wide well, with an inset on either side of it.
    // Measured from the tile's top, the title runs from 40 to 120 down, a band 80 tall.
    titleRect.SetOffsetMin({Theme::Inset + 236 + Theme::Inset, -40 - 80});
    titleRect.SetOffsetMax({-Theme::Inset, -40});
    auto& desc = Theme::Label("Desc", tile.GetGameObject(), descKey, TextRole::Body, platform::Alignment::UpperLeft);
    desc.SetAutoSize(true, 28, Theme::BodySize);
    auto& descRect = desc.GetRectTransform();
    descRect.SetAnchors({0, 0}, {1, 1});
    descRect.SetOffsetMin({Theme::Inset + 236 + Theme::Inset, 44});
    // The top edge 132 down leaves 12 free under the title, which ends at 120. With the foot 44
    // up, a tile 332 tall gives the description 332 - 132 - 44 = 156. A change to the title's band
    // or to TileHeight needs these numbers checked too.
    descRect.SetOffsetMax({-Theme::Inset, -132});
    // The badge exists only for a caller that passes a handle to fill; null means a workshop
    // without a new-item marker.
    if (newLabel != nullptr) {
        auto& badge = Theme::Badge("NewLabel", tile.GetGameObject(), "", Theme::ConfirmColor);
        if (auto* text = badge.GetGameObject().GetComponentInChildren<UIText>()) {
            text->SetLangKey("lb_forge_new");
            text->SetOutline(4, Theme::Outline);
        }
        auto& badgeRect = badge.GetRectTransform();
        badgeRect.SetAnchors({1, 1}, {1, 1});
        badgeRect.SetPivot({1, 1});
        badgeRect.SetSizeDelta({196, 72});
        // With anchor and pivot both in the top right corner, this pushes the badge 12 past the
        // right edge and 24 above the top, so it stands out over the tile.
        badgeRect.SetAnchoredPosition({12, 24});
        // Starts hidden; SyncFusionNew and SyncForgeNew in the mediator decide when it shows.
        badge.GetGameObject().SetActive(false);
        *newLabel = Handle<GameObject>(&badge.GetGameObject());
    }
    return button;
}

}  // namespace

ForgeDialog& ForgeDialog::Build(GameObject& parent) {
    auto& root = Theme::Fill("ForgeDialog", parent);
    auto& dialog = root.GetGameObject().AddComponent<ForgeDialog>();
    dialog.ShowBackground = false;

    // The forge's own room behind everything: the furnace, the anvil and the sparks.
    auto& backdrop = Theme::Fill("Backdrop", root.GetGameObject());
    auto& image = backdrop.GetGameObject().AddComponent<AddressableImage>();
    image.SetFittingMode(STRETCH_EXPAND);
    image.Load("Backdrops/forge.png");
    FitModePageToFrame(root, backdrop);
    auto& shade = Theme::Fill("Shade", backdrop.GetGameObject());
    shade.GetGameObject().AddComponent<platform::Picture>().SetColor(Hex(0x0E0B1C, 0.35f));

    auto& titleBand = ForgeLayout::TopBand("TitleBand", root.GetGameObject(), TitleTop, Theme::RibbonHeight, 0);
    auto& title = Theme::Title("Title", titleBand.GetGameObject(), "lb_forge_title");
    auto& titleRect = title.GetRectTransform();
    // The title may come wrapped in a ribbon of its own or sit directly in the band. Only a
    // wrapper is narrowed to 680 and centred; the band itself has to keep spanning the screen.
    if (auto* ribbon = dynamic_cast<platform::RectTransform*>(titleRect.Parent());
        ribbon != nullptr && ribbon != &titleBand) {
        ribbon->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        ribbon->SetSizeDelta({680, Theme::RibbonHeight});
    }

    auto& content = Theme::Rect("Content", root.GetGameObject());
    content.SetAnchors({0, 0}, {1, 1});
    // The lower edge stays one gap above the bottom menu, which must remain reachable because its
    // Forge button leads back to the base panel.
    content.SetOffsetMin({0, ForgeLayout::MenuHeight + Theme::Gap});
    content.SetOffsetMax({0, -ContentTop});

    auto& base = Theme::Fill("BasePanel", content.GetGameObject());
    Theme::Column(base.GetGameObject(), Theme::Inset, {0, Theme::Gap, 0, 0})
        .SetChildAlignment(platform::Alignment::UpperCenter);
    dialog.BasePanel = Handle<GameObject>(&base.GetGameObject());
    dialog.FusionButton = Handle<UIButton>(&Workshop("FusionButton", base.GetGameObject(), "fusion", "lb_forge_fusion",
                                                     "lb_forge_fusion_desc", &dialog.FuseNewLabel));
    dialog.ForgeButton =
        Handle<UIButton>(&Workshop("ForgingButton", base.GetGameObject(), "forging", "lb_forge_forging",
                                   "lb_forge_forging_desc", &dialog.ForgeNewLabel));
    dialog.DismantleButton = Handle<UIButton>(&Workshop("DismantleButton", base.GetGameObject(), "dismantle",
                                                        "lb_forge_dismantle", "lb_forge_dismantle_desc", nullptr));

    // The workshops are siblings of the base panel, not its children: the mediator switches the
    // base panel off while one is open, and children would vanish with it.
    dialog.FusePanel = Handle<FusionPanel>(&FusionPanel::Build(content.GetGameObject()));
    // Inside this class the plain name ForgePanel finds the member handle, so the template
    // argument needs the Game:: prefix. In front of :: only types and namespaces are looked up,
    // which is why ForgePanel::Build works without it. The same holds for DismantlePanel below.
    dialog.ForgePanel = Handle<Game::ForgePanel>(&ForgePanel::Build(content.GetGameObject()));
    dialog.DismantlePanel = Handle<Game::DismantlePanel>(&DismantlePanel::Build(content.GetGameObject()));
    return dialog;
}

}  // namespace Game
