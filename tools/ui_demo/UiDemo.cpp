// Builds a screen with every control of the UI toolkit (buttons at rest, held and disabled, toggles, a
// drop-down, an input field, bars, a masked scroll list) from the theme atlas, and writes it as PNG
// files at the window sizes the game supports, once as it opens and once with the drop-down open.
// With --window it shows the screen in a real window instead, live, until the window is closed.
//   ui_demo [OUTPUT_DIR]
//   ui_demo --window
#include "platform/assets/SpriteAtlasIndex.h"
#include "platform/input/EventSystem.h"
#include "platform/input/ScreenFit.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "platform/render/WindowEvents.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextResources.h"
#include "platform/ui/Toggle.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace platform;

namespace {

// Splits a 0xRRGGBB number into channels from 0 to 1: 0xFFB02E gives 255/255, 176/255 and 46/255,
// about 1.0, 0.69 and 0.18. Bits above the lowest 24 are dropped, so opacity has to come through
// alpha and not through the number.
glm::vec4 Hex(unsigned rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

const glm::vec4 kOutline = Hex(0x1B1730);
const glm::vec4 kCream = Hex(0xFFF4DC);
const glm::vec4 kQuiet = Hex(0xB9AFD9);

// Sprites by name, shared with whatever shows them. Unlike std::map's own operator[], this one
// never inserts: an unknown name throws, and main turns that into an error message and exit code
// 1, so a misspelt sprite can't pass as an empty picture.
struct Atlas {
    std::map<std::string, std::shared_ptr<const Sprite>> sprites;
    std::shared_ptr<const Sprite> operator[](const std::string& name) const {
        auto it = sprites.find(name);
        if (it == sprites.end()) throw std::runtime_error("no sprite " + name);
        return it->second;
    }
};

// Reads the whole index as text, parses it, then cuts its sprites out of one shared texture. If
// two entries carry the same name, the later one replaces the earlier.
Atlas LoadAtlas(const std::filesystem::path& indexPath) {
    std::ifstream file(indexPath);
    std::stringstream text;
    text << file.rdbuf();
    const SpriteAtlasIndex index = SpriteAtlasIndex::Parse(text.str());
    // The index names its image relative to its own folder, so the two files have to be moved
    // together. The stem, "Theme" for Theme.spriteatlasv2, becomes the texture's name.
    auto texture = std::make_shared<Texture>(Image::LoadPng((indexPath.parent_path() / index.ImageFile()).string()),
                                             indexPath.stem().string());
    Atlas atlas;
    for (const auto& s : index.Sprites()) {
        // The border is packed as left, bottom, right, top. Swapping two of them would still
        // compile but would cut sliced sprites along the wrong lines.
        const glm::vec4 border(s.border.left, s.border.bottom, s.border.right, s.border.top);
        atlas.sprites[s.name] = std::make_shared<Sprite>(
            Sprite::FromPixels(texture, s.name, s.rect.x, s.rect.y, s.rect.width, s.rect.height, border));
    }
    return atlas;
}

// Label picks between body and heavy by a flag. The title face has no flag, so Build sets it on
// the ribbon's label afterwards.
struct Fonts {
    std::shared_ptr<const Font> body;
    std::shared_ptr<const Font> heavy;
    std::shared_ptr<const Font> title;
};

// Makes the controls from the two atlases. It stores references to the atlases, not copies, so
// both must be named objects that outlive the builder; the fonts are held by value.
class Builder {
public:
    // Construction also has a global effect: it installs the resolver for inline icons, replacing
    // the one from an earlier builder. The lambda refers to the caller's icon atlas itself, so
    // that atlas must stay alive as long as any text may look up an icon, even after the builder
    // is gone.
    Builder(const Atlas& theme, const Atlas& icons, Fonts fonts)
        : _theme(theme), _icons(icons), _fonts(std::move(fonts)) {
        // Inline icons in text come from the item icons.
        TextResources::SetSpriteResolver([&icons](std::string_view name) -> std::shared_ptr<const Sprite> {
            // Uses find and returns null, because the atlas's operator[] would throw in the middle
            // of text handling over an unknown icon name. The name is copied into a std::string
            // since this map can't be searched by string_view.
            auto it = icons.sprites.find(std::string(name));
            return it == icons.sprites.end() ? nullptr : it->second;
        });
    }

    // The cast is unchecked and holds because the object has just been created with a
    // RectTransform as its transform. It is static so that Build can make bare rectangles that
    // need no skin.
    static RectTransform& Rect(const std::string& name, GameObject& parent) {
        auto& object = GameObject::Create<RectTransform>(name, parent);
        return static_cast<RectTransform&>(object.GetTransform());
    }

    // Adds a child picture drawn as a sliced sprite, so that a frame can take any size without
    // stretching its corners. The sprite must be in the theme atlas, or the lookup throws. Size
    // and position are left to the caller or to a layout group.
    Picture& Skin(const std::string& name, GameObject& parent, const std::string& sprite,
                  glm::vec4 color = glm::vec4(1.0f)) {
        auto& image = Rect(name, parent).GetGameObject().AddComponent<Picture>();
        image.SetSprite(_theme[sprite]);
        image.SetType(Picture::Type::Sliced);
        image.SetColor(color);
        return image;
    }

    // The label is stretched over its whole parent; callers then move single edges with
    // SetOffsetMin and SetOffsetMax to make room for margins, boxes or arrows. An outline of 0
    // leaves the outline unset.
    Text& Label(const std::string& name, GameObject& parent, const std::string& text, float size, glm::vec4 color,
                Alignment alignment = Alignment::MiddleCenter, bool heavy = true, float outline = 0) {
        auto& rect = Rect(name, parent);
        rect.Stretch();
        auto& label = rect.GetGameObject().AddComponent<Text>();
        label.SetFont(heavy ? _fonts.heavy : _fonts.body);
        label.SetFontSize(size);
        label.SetColor(color);
        label.SetAlignment(alignment);
        // The label covers its parent, so as a raycast target it could take the presses meant for
        // the button, toggle or field beneath it.
        label.SetRaycastTarget(false);
        if (outline > 0) label.SetOutline(outline, kOutline);
        label.SetText(text);
        return label;
    }

    // The skin name stands for two theme sprites: "button_main" also needs "button_main_pressed",
    // and a missing one throws. The size is stored twice, as the rectangle's own size for a button
    // placed by hand, such as Battle, and as preferred size for one placed by a Row.
    Button& MakeButton(const std::string& name, GameObject& parent, const std::string& skin, const std::string& text,
                       glm::vec2 size, float fontSize = 44) {
        auto& image = Skin(name, parent, skin);
        image.GetRectTransform().SetSizeDelta(size);
        auto& element = image.GetGameObject().AddComponent<LayoutElement>();
        element.SetPreferredWidth(size.x);
        element.SetPreferredHeight(size.y);
        auto& button = image.GetGameObject().AddComponent<Button>();
        button.SetTransition(Selectable::Transition::SpriteSwap);
        SpriteState sprites;
        sprites.pressed = _theme[skin + "_pressed"];
        button.SetSprites(sprites);
        auto& label = Label("Label", image.GetGameObject(), text, fontSize, kCream, Alignment::MiddleCenter, true, 5);
        label.GetRectTransform().SetOffsetMin({0, 8});  // above the button's lip
        return button;
    }

    // Lays its children out side by side at their preferred widths, centred as a group. Three
    // 270-wide buttons with two gaps of 24 take 858, which fits inside the padding of the 984-wide
    // panel. The LayoutElement gives the row's height to the column that holds it.
    RectTransform& Row(const std::string& name, GameObject& parent, float height, float spacing = 24) {
        auto& rect = Rect(name, parent);
        auto& row = rect.GetGameObject().AddComponent<HorizontalLayoutGroup>();
        row.SetSpacing(spacing);
        // With forced expansion the spare width would be shared out among the children, and the
        // buttons would lose the widths they ask for.
        row.SetChildForceExpandWidth(false);
        row.SetChildControlWidth(true);
        row.SetChildControlHeight(true);
        row.SetChildAlignment(Alignment::MiddleCenter);
        rect.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(height);
        return rect;
    }

    // Builds a 300 by 96 row with the box at its left and the text beside it. The Toggle sits on
    // the row, not on the box, so a press on the text switches it too.
    Toggle& MakeToggle(GameObject& parent, const std::string& text, bool on) {
        auto& row = Rect(text, parent);
        auto& element = row.GetGameObject().AddComponent<LayoutElement>();
        element.SetPreferredWidth(300);
        element.SetPreferredHeight(96);
        auto& hit = row.GetGameObject().AddComponent<Picture>();
        // Fully transparent, but still there for the pointer to hit: it makes the whole row
        // pressable, including the gap between box and text.
        hit.SetColor({0, 0, 0, 0});
        auto& box = Skin("Box", row.GetGameObject(), "cell");
        box.SetRaycastTarget(false);
        auto& boxRect = box.GetRectTransform();
        // Anchor and pivot both sit at the middle of the left edge, so the 96-unit box stays flush
        // left and centred in height. The text then starts at 120, leaving a gap of 24.
        boxRect.SetAnchors({0, 0.5f}, {0, 0.5f});
        boxRect.SetPivot({0, 0.5f});
        boxRect.SetSizeDelta({96, 96});
        boxRect.SetAnchoredPosition({0, 0});
        auto& check = Label("Check", box.GetGameObject(), "✔", 64, Hex(0x5FCB5A), Alignment::MiddleCenter, true, 4);
        auto& label = Label("Label", row.GetGameObject(), text, 40, kCream, Alignment::MiddleLeft, true, 0);
        label.GetRectTransform().SetOffsetMin({120, 0});
        auto& toggle = row.GetGameObject().AddComponent<Toggle>();
        toggle.SetTransition(Selectable::Transition::None);
        // The check mark is handed over before the state is set, so that the toggle already has
        // its graphic when it turns on or off.
        toggle.SetCheckGraphic(&check);
        toggle.SetIsOn(on);
        return toggle;
    }

    // The armoury's illustrated backdrop.
    std::shared_ptr<const Sprite> Backdrop() const {
        // Each call reads the PNG again and makes a new texture, so the result should be kept and
        // not asked for repeatedly. Build calls it once per screen.
        return std::make_shared<const Sprite>(
            Sprite::Whole(std::make_shared<Texture>(
                              Image::LoadPng(std::string(EV_BUILT_ASSETS) + "/2D/Backdrops/barracks.png"), "barracks"),
                          "barracks"));
    }

    const Atlas& Theme() const { return _theme; }
    const Atlas& Icons() const { return _icons; }
    const Fonts& GetFonts() const { return _fonts; }

private:
    const Atlas& _theme;
    const Atlas& _icons;
    Fonts _fonts;
};

// Pointers to the controls that main drives with made-up input. They own nothing: the scene does,
// so they must not be used after the scene has been unloaded.
struct DemoScene {
    Button* held = nullptr;
    Dropdown* dropdown = nullptr;
    InputField* field = nullptr;
    ScrollRect* list = nullptr;
};

// Creates the whole screen under a new root canvas. The backdrop and the safe area are measured
// once, from the canvas as it is during this call, so the window must be open and attached before
// it.
DemoScene Build(Builder& b) {
    DemoScene scene;
    Canvas& canvas = Canvas::CreateRoot("Canvas");
    GameObject& root = canvas.GetGameObject();

    // The illustrated backdrop covers the whole window, cropped rather than squashed; the content keeps to
    // the safe column.
    auto& backdrop = b.Skin("Backdrop", root, "well");
    // Skin has made a sliced "well"; both type and sprite are replaced here, since an illustration
    // has no border to slice along.
    backdrop.SetType(Picture::Type::Simple);
    backdrop.SetSprite(b.Backdrop());
    {
        const UIRect screen = canvas.GetRectTransform().GetRect();
        // The larger ratio wins, so the 1080 by 1920 picture reaches both pairs of edges. On a
        // canvas of 1080 by 2520 the ratios are 1 and 1.3125; the picture becomes 1417.5 by 2520
        // and 337.5 of its width falls outside. The smaller ratio would leave bare strips.
        const float cover = std::max(screen.width / 1080.0f, screen.height / 1920.0f);
        auto& rect = backdrop.GetRectTransform();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({1080.0f * cover, 1920.0f * cover});
    }

    auto& safe = Builder::Rect("Safe", root);
    safe.Stretch();
    const UIRect area = canvas.SafeAreaRect();
    const UIRect whole = canvas.GetRectTransform().GetRect();
    // Offsets of a stretched rectangle count from the parent's corners, so each is a difference of
    // matching corners. If the canvas spans 0 to 1920 and the safe area 420 to 1500, the x offsets
    // are 420 and -420; the negative one moves the right edge inwards.
    safe.SetOffsetMin(area.Min() - whole.Min());
    safe.SetOffsetMax(area.Max() - whole.Max());

    // Title on its ribbon.
    auto& ribbon = b.Skin("Ribbon", safe.GetGameObject(), "ribbon");
    ribbon.GetRectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    ribbon.GetRectTransform().SetPivot({0.5f, 1});
    ribbon.GetRectTransform().SetSizeDelta({780, 150});
    ribbon.GetRectTransform().SetAnchoredPosition({0, -48});
    auto& title = b.Label("Title", ribbon.GetGameObject(), "Armoury", 76, kCream, Alignment::MiddleCenter, true, 6);
    title.SetFont(b.GetFonts().title);
    // Raising the lower edge by 18 lifts the centre of the text by 9, from 75 to 84 in the
    // 150-high ribbon.
    title.GetRectTransform().SetOffsetMin({0, 18});

    // The main panel, laid out as a column.
    auto& panel = b.Skin("Panel", safe.GetGameObject(), "panel");
    auto& panelRect = panel.GetRectTransform();
    panelRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    panelRect.SetPivot({0.5f, 1});
    panelRect.SetSizeDelta({984, 1300});
    // The ribbon ends 48 + 150 = 198 below the top of the safe area, so the panel starts 30 under
    // it. Moving or resizing the ribbon means changing this number too.
    panelRect.SetAnchoredPosition({0, -228});
    // The column's seven children ask for 120, 120, 96, 108, 108, 96 and 380, and six gaps of 24
    // bring that to 1172. With the padding it still fits the panel's height of 1300, but there is
    // little room for another row.
    auto& column = panel.GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.SetPadding({48, 48, 48, 60});
    column.SetSpacing(24);
    column.SetChildForceExpandHeight(false);
    column.SetChildControlHeight(true);
    GameObject& p = panel.GetGameObject();

    auto& buttons = b.Row("Buttons", p, 120);
    b.MakeButton("Buy", buttons.GetGameObject(), "button_main", "Buy", {270, 120});
    b.MakeButton("Accept", buttons.GetGameObject(), "button_confirm", "Accept", {270, 120});
    b.MakeButton("Sell", buttons.GetGameObject(), "button_danger", "Sell", {270, 120});

    auto& states = b.Row("States", p, 120);
    scene.held = &b.MakeButton("Held", states.GetGameObject(), "button_advert", "Held", {270, 120});
    auto& disabled = b.MakeButton("Disabled", states.GetGameObject(), "button_main", "Locked", {270, 120});
    // MakeButton chose sprite swapping but supplies no sprite for the disabled state, so this
    // button switches to tinting and is greyed by colour instead.
    disabled.SetTransition(Selectable::Transition::ColorTint);
    ColorBlock grey;
    grey.disabled = glm::vec4(0.55f, 0.55f, 0.62f, 1.0f);
    disabled.SetColors(grey);
    disabled.SetInteractable(false);
    auto& badgeHolder = b.Skin("Chest", states.GetGameObject(), "cell");
    // A skin has no preferred size of its own choosing, so the cell states one for the row, as
    // MakeButton does for its buttons.
    auto& holderElement = badgeHolder.GetGameObject().AddComponent<LayoutElement>();
    holderElement.SetPreferredWidth(120);
    holderElement.SetPreferredHeight(120);
    auto& chestIcon = Builder::Rect("Icon", badgeHolder.GetGameObject()).GetGameObject().AddComponent<Picture>();
    chestIcon.SetSprite(b.Icons()["shield_epic"]);
    chestIcon.SetPreserveAspect(true);
    chestIcon.GetRectTransform().SetSizeDelta({88, 88});
    auto& badge = b.Skin("Badge", badgeHolder.GetGameObject(), "badge", Hex(0xF0524F));
    badge.GetRectTransform().SetAnchors({1, 1}, {1, 1});
    badge.GetRectTransform().SetSizeDelta({60, 60});
    badge.GetRectTransform().SetAnchoredPosition({-6, -6});
    b.Label("Count", badge.GetGameObject(), "3", 36, kCream, Alignment::MiddleCenter, true, 4);

    auto& toggles = b.Row("Toggles", p, 96, 48);
    b.MakeToggle(toggles.GetGameObject(), "Music", true);
    b.MakeToggle(toggles.GetGameObject(), "Sound", false);

    // Drop-down.
    auto& dropdownImage = b.Skin("Language", p, "well");
    dropdownImage.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(108);
    auto& dropdown = dropdownImage.GetGameObject().AddComponent<Dropdown>();
    dropdown.SetTransition(Selectable::Transition::None);
    // The caption starts empty because its text belongs to the drop-down, which receives the label
    // through SetCaptionText.
    auto& caption = b.Label("Caption", dropdownImage.GetGameObject(), "", 42, kCream, Alignment::MiddleLeft, true, 0);
    caption.GetRectTransform().SetOffsetMin({36, 0});
    auto& arrow =
        b.Label("Arrow", dropdownImage.GetGameObject(), "▼", 40, Hex(0xFFB02E), Alignment::MiddleRight, true, 0);
    arrow.GetRectTransform().SetOffsetMax({-36, 0});
    dropdown.SetCaptionText(&caption);
    Dropdown::Style style;
    style.listBackground = b.Theme()["panel_raised"];
    style.itemBackground = b.Theme()["panel_raised"];
    style.itemColor = glm::vec4(1.0f);
    style.selectedItemBackground = b.Theme()["button_main"];
    style.selectedItemColor = glm::vec4(1.0f);
    style.textColor = kCream;
    style.textOutline = 4;
    style.textOutlineColor = kOutline;
    style.font = b.GetFonts().heavy;
    style.fontSize = 40;
    style.itemHeight = 100;
    style.listPadding = {24, 24, 24, 24};
    dropdown.SetStyle(style);
    dropdown.AddOptions({"English", "Русский", "Deutsch", "Français"});
    scene.dropdown = &dropdown;

    // Input field.
    auto& fieldImage = b.Skin("Name", p, "well");
    fieldImage.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(108);
    // The field works with two labels laid over each other, one for the typed text and one for the
    // hint. Both start 36 from the left, so the text begins where the hint did.
    auto& field = fieldImage.GetGameObject().AddComponent<InputField>();
    field.SetTransition(Selectable::Transition::None);
    auto& fieldText = b.Label("Text", fieldImage.GetGameObject(), "", 42, kCream, Alignment::MiddleLeft, true, 0);
    fieldText.GetRectTransform().SetOffsetMin({36, 0});
    fieldText.GetRectTransform().SetOffsetMax({-36, 0});
    auto& placeholder = b.Label("Placeholder", fieldImage.GetGameObject(), "Name your hero", 42, kQuiet,
                                Alignment::MiddleLeft, false, 0);
    placeholder.GetRectTransform().SetOffsetMin({36, 0});
    field.SetTextComponent(&fieldText);
    field.SetPlaceholder(&placeholder);
    field.SetCaretColor(Hex(0xFFB02E));
    // The name main types, "Aria Dawnblade", has 14 characters and so goes in whole; a longer
    // sample must stay within 16.
    field.SetCharacterLimit(16);
    scene.field = &field;

    // A bar with its value, and a radial cooldown.
    auto& bars = b.Row("Bars", p, 96);
    auto& frame = b.Skin("Experience", bars.GetGameObject(), "bar_frame");
    frame.GetGameObject().AddComponent<LayoutElement>().SetPreferredWidth(660);
    // The bar's fill sits under a mask whose right padding hides what is not yet earned.
    auto& fillArea = Builder::Rect("FillArea", frame.GetGameObject());
    fillArea.Stretch();
    fillArea.SetOffsetMin({12, 12});
    fillArea.SetOffsetMax({-12, -12});
    // The frame is 660 wide and the area is inset by 12 on both sides, leaving 636. Hiding 35 per
    // cent, 222.6, leaves 413.4 or 65 per cent in view, to match "650 / 1000". The fill keeps its
    // full width and is cut, not squeezed. The factor and the label have to be changed together.
    fillArea.GetGameObject().AddComponent<RectMask>().SetPadding({0, (660 - 24) * 0.35f, 0, 0});
    auto& fill = b.Skin("Fill", fillArea.GetGameObject(), "bar_fill", Hex(0x5FCB5A));
    fill.GetRectTransform().Stretch();
    // Attached to the frame and not to the fill area, as the mask would cut off the right part of
    // the text.
    b.Label("Value", frame.GetGameObject(), "650 / 1000", 36, kCream, Alignment::MiddleCenter, true, 4);
    auto& cooldown = b.Skin("Cooldown", bars.GetGameObject(), "cell");
    auto& cooldownElement = cooldown.GetGameObject().AddComponent<LayoutElement>();
    cooldownElement.SetPreferredWidth(96);
    auto& cooldownIcon = Builder::Rect("Icon", cooldown.GetGameObject()).GetGameObject().AddComponent<Picture>();
    cooldownIcon.SetSprite(b.Icons()["staff_rare"]);
    cooldownIcon.SetPreserveAspect(true);
    cooldownIcon.GetRectTransform().SetSizeDelta({72, 72});
    auto& sweep = Builder::Rect("Sweep", cooldown.GetGameObject()).GetGameObject().AddComponent<Picture>();
    sweep.GetRectTransform().SetSizeDelta({80, 80});
    sweep.SetColor(Hex(0x1B1730, 0.7f));
    sweep.SetType(Picture::Type::Filled);
    sweep.SetFillMethod(Picture::FillMethod::Radial360);
    sweep.SetFillOrigin(2);
    // A share of the full circle: 0.4 darkens 144 of 360 degrees.
    sweep.SetFillAmount(0.4f);

    // A masked scroll list of heroes, scrolled part way so that its edge cuts a row.
    auto& well = b.Skin("Heroes", p, "well");
    well.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(380);
    // The inset stops the rows short of the well's edge, so that scrolled rows don't run over its
    // border.
    well.GetGameObject().AddComponent<RectMask>().SetPadding({12, 12, 12, 12});
    auto& scroll = well.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    auto& content = Builder::Rect("Content", well.GetGameObject());
    // Anchored along the top edge with the pivot at the top, the content is as wide as the well
    // and grows downwards. Its height of 0 is a starting value that the ContentSizeFitter
    // replaces.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    auto& list = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    list.SetPadding({24, 24, 24, 24});
    list.SetSpacing(12);
    list.SetChildForceExpandHeight(false);
    // The five rows of 108, four gaps of 12 and 48 of padding make 636, against a well of 380, so
    // there is something to scroll. With too few heroes the list would fit and the scroll position
    // would show nothing.
    content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content);
    // The name serves both as object name and as visible text. The icon must exist in the icon
    // atlas, or building the screen throws; the tint colours the tile behind it.
    const struct {
        const char* name;
        const char* icon;
        const char* level;
        unsigned tint;
    } heroes[] = {{"Brannoc the Knight", "sword_common", "Lv 12", 0x8D99AE},
                  {"Wren, Forest Mage", "book_epic", "Lv 9", 0xC77DFF},
                  {"Ysolde the Archer", "bow_legend", "Lv 15", 0xFFC94D},
                  {"Oskar Ironwall", "armor_rare", "Lv 7", 0x4FB3FF},
                  {"Mira Emberstaff", "staff_rare", "Lv 11", 0x4FB3FF}};
    for (const auto& hero : heroes) {
        auto& cell = b.Skin(hero.name, content.GetGameObject(), "cell", Hex(0x6A5FA0));
        cell.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(108);
        auto& tile = b.Skin("Rarity", cell.GetGameObject(), "badge", Hex(hero.tint));
        tile.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
        tile.GetRectTransform().SetPivot({0, 0.5f});
        tile.GetRectTransform().SetSizeDelta({84, 84});
        tile.GetRectTransform().SetAnchoredPosition({14, 0});
        auto& icon = Builder::Rect("Icon", tile.GetGameObject()).GetGameObject().AddComponent<Picture>();
        icon.SetSprite(b.Icons()[hero.icon]);
        icon.SetPreserveAspect(true);
        icon.GetRectTransform().SetSizeDelta({68, 68});
        auto& name = b.Label("Name", cell.GetGameObject(), hero.name, 38, kCream, Alignment::MiddleLeft, true, 0);
        // The tile spans 14 to 98, so the name starts 22 to the right of it.
        name.GetRectTransform().SetOffsetMin({120, 0});
        auto& level =
            b.Label("Level", cell.GetGameObject(), hero.level, 34, Hex(0xFFC94D), Alignment::MiddleRight, true, 0);
        level.GetRectTransform().SetOffsetMax({-28, 0});
    }
    scene.list = &scroll;

    // Rich text: a coloured and a smaller run, the up and down signs, and an inline icon.
    auto& note = Builder::Rect("RichText", safe.GetGameObject());
    note.SetAnchors({0.5f, 0}, {0.5f, 0});
    note.SetPivot({0.5f, 0});
    note.SetSizeDelta({900, 72});
    // The Battle button below spans 96 to 252 from the bottom of the safe area, so this line sits
    // 24 above it.
    note.SetAnchoredPosition({0, 276});
    // The sprite tag is looked up through the resolver that the Builder's constructor installed,
    // so the name refers to the icon atlas and not to the theme.
    auto& noteText = b.Label("Label", note.GetGameObject(),
                             "Attack <color=#5FCB5AFF>+25% ▲</color>  Speed <color=#F0524FFF>-10% ▼</color>  "
                             "<size=70%>with</size> <sprite name=\"sword_rare\" tint=0>",
                             40, kCream, Alignment::MiddleCenter, true, 4);
    // Label leaves this setting alone, so it is switched on here for the tags to act as markup.
    noteText.SetRichText(true);

    // The screen's one main action, low down.
    auto& battle = b.MakeButton("Battle", safe.GetGameObject(), "button_main", "To Battle!", {720, 156}, 60);
    auto& battleRect = battle.GetRectTransform();
    battleRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    battleRect.SetPivot({0.5f, 0});
    battleRect.SetAnchoredPosition({0, 96});
    return scene;
}

// Takes the rectangle into canvas space, then its centre into screen coordinates, which is what
// pointer events carry. The answer depends on the current layout, so a frame must have run since
// the controls were built.
glm::vec2 CentreOnScreen(Canvas& canvas, const RectTransform& rect) {
    return canvas.CanvasToScreenPoint(rect.RectIn(canvas.GetTransform()).Center());
}

// Uses pointer 0 throughout, so that a Down and a later Up belong to the same press. It merely
// injects the event; main runs a frame afterwards to let the controls react.
void Pointer(PointerEventType type, glm::vec2 at) {
    PointerInputEvent event;
    event.type = type;
    event.pointerId = 0;
    event.position = at;
    Input::InjectPointer(event);
}

// An empty capture throws, so the run ends with an error instead of writing a useless picture. The
// window must still be attached to the pipeline. The path is printed once the file has been saved.
void Shoot(const std::filesystem::path& file) {
    Image shot = RenderPipeline::Screenshot();
    if (shot.Empty()) throw std::runtime_error("nothing was drawn");
    shot.SavePng(file.string());
    fmt::print("{}\n", file.string());
}

// What every demo screen stands on: the backdrop camera, the pointer dispatcher and the fonts.
Fonts PrepareStage() {
    auto& background = GameObject::Create("Backdrop camera").AddComponent<Camera>();
    background.backgroundColour = Hex(0x211C3B);
    background.isMain = true;
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    auto& fonts = TextResources::Fonts();
    Fonts f{fonts.Load("Manrope-Bold", "/usr/share/fonts/truetype/manrope/Manrope-Bold.ttf"),
            fonts.Load("Manrope-ExtraBold", "/usr/share/fonts/truetype/manrope/Manrope-ExtraBold.ttf"),
            fonts.Load("Vollkorn-Black", "/usr/share/fonts/truetype/vollkorn/Vollkorn-Black.ttf")};
    // The font store outlasts a single screen, so without this check the same fallback would be
    // added again for each window size.
    if (fonts.Fallbacks().empty())
        fonts.AddFallback(fonts.Load("DejaVuSans-Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
    TextResources::SetDefaultFont(f.body);
    return f;
}

}  // namespace

// The same screen in a real window, taking real input, until the window is closed.
int RunInWindow() {
    const std::filesystem::path assets = EV_BUILT_ASSETS;
    WindowSettings settings;
    auto window = Window::Open(settings);
    RenderPipeline::Attach(window.get());
    auto events = WindowEvents::Attach(*window);
    CanvasRenderer::Install();
    const Fonts f = PrepareStage();
    Atlas theme = LoadAtlas(assets / "2D/UI/Theme/Theme.spriteatlasv2");
    Atlas icons = LoadAtlas(assets / "2D/Icons/EquipmentsCombat/EquipmentsCombat.spriteatlasv2");
    Builder builder(theme, icons, f);
    Build(builder);
    Application::InstallSignalHandlers();
    const int code = Application::Run();
    // Shutdown runs against the order of setup: first the frame loop, then the events, then the
    // pipeline, which was given a bare pointer to the window and must let go of it before the
    // window is destroyed on return.
    FrameLoop::Shutdown();
    events.Reset();
    RenderPipeline::Attach(nullptr);
    return code;
}

// The switch counts only as the first argument; anything else there is taken as the output folder,
// with "ui_demo" as the default. A failure in either mode is printed to stderr and gives exit code
// 1.
int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--window") {
        try {
            return RunInWindow();
        } catch (const std::exception& e) {
            fmt::print(stderr, "ui_demo: {}\n", e.what());
            return 1;
        }
    }
    const std::filesystem::path out = argc > 1 ? argv[1] : "ui_demo";
    std::filesystem::create_directories(out);
    // Must happen before the first window opens, as SDL reads the variable when its video starts.
    // A driver already chosen in the environment is kept.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    try {
        const std::filesystem::path assets = EV_BUILT_ASSETS;
        // A 9:16 portrait, a taller 9:21 one and a 16:9 landscape, so that both the cropping of
        // the backdrop and the safe area are put to the test.
        const glm::ivec2 sizes[] = {{540, 960}, {540, 1260}, {1280, 720}};
        for (const auto size : sizes) {
            // Each size starts from a reset loop and no scenes, so that time, focus and objects
            // from the previous size can't show up in the next pictures.
            FrameLoop::ResetForTests();
            SceneManager::UnloadAllNow();
            WindowSettings settings;
            settings.width = size.x;
            settings.height = size.y;
            settings.hidden = true;
            auto window = Window::Open(settings);
            RenderPipeline::Attach(window.get());
            const Fonts f = PrepareStage();
            Atlas theme = LoadAtlas(assets / "2D/UI/Theme/Theme.spriteatlasv2");
            Atlas icons = LoadAtlas(assets / "2D/Icons/EquipmentsCombat/EquipmentsCombat.spriteatlasv2");
            Builder builder(theme, icons, f);
            DemoScene scene = Build(builder);
            // Build doesn't return its canvas, so it is looked up by type. This is done while the
            // one Build made is the only canvas the demo has created.
            Canvas& canvas = *SceneManager::FindObjectOfType<Canvas>();
            // Lays the controls out before their positions are read; without it the pointer events
            // below would be aimed at rectangles that have not been placed yet.
            FrameLoop::RunFrame(1.0 / 60);

            // Type a name, hold one button down, scroll the list part way.
            Pointer(PointerEventType::Down, CentreOnScreen(canvas, scene.field->GetRectTransform()));
            Pointer(PointerEventType::Up, CentreOnScreen(canvas, scene.field->GetRectTransform()));
            FrameLoop::RunFrame(1.0 / 60);
            Input::InjectText("Aria Dawnblade");
            scene.list->SetVerticalNormalizedPosition(0.55f);
            // No Up follows until the first picture has been taken, so the button is caught in its
            // pressed look.
            Pointer(PointerEventType::Down, CentreOnScreen(canvas, scene.held->GetRectTransform()));
            FrameLoop::RunFrame(1.0 / 60);
            scene.field->ActivateInputField();  // the press took the focus; give it back for the picture
            for (int i = 0; i < 2; ++i) FrameLoop::RunFrame(1.0 / 60);
            const std::string tag = fmt::format("{}x{}", size.x, size.y);
            Shoot(out / ("controls_" + tag + ".png"));

            // The release lands 400 pixels away from the button, so it ends the press without
            // counting as a click, and the second picture shows the button at rest.
            Pointer(PointerEventType::Up, CentreOnScreen(canvas, scene.held->GetRectTransform()) + glm::vec2(0, 400));
            FrameLoop::RunFrame(1.0 / 60);
            scene.dropdown->SetValue(1);
            scene.dropdown->Show();
            // Gives the opened list a few frames to be built, laid out and drawn before the
            // capture.
            for (int i = 0; i < 3; ++i) FrameLoop::RunFrame(1.0 / 60);
            Shoot(out / ("dropdown_" + tag + ".png"));
            // The pipeline lets go of the window, and the scene is unloaded, while window, atlases
            // and builder still exist; they are destroyed at the end of this pass.
            RenderPipeline::Attach(nullptr);
            SceneManager::UnloadAllNow();
        }
    } catch (const std::exception& e) {
        // The try block surrounds the loop, so one failing size also ends the sizes after it.
        // Pictures already saved stay on disk.
        fmt::print(stderr, "ui_demo: {}\n", e.what());
        return 1;
    }
    return 0;
}
