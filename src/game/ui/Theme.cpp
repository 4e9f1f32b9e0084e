/*
 * Builds the interface's shared parts on scene objects and holds the pictures, fonts and text
 * styles they draw from. Load fills one shared state from the asset catalogue, and everything else
 * only reads it, apart from Style, which adds to it the styles it makes. Each builder starts from
 * Rect, adds components and returns a reference to one of them, so callers can adjust the part
 * further. Skin picks between a loaded picture and a plain colour, which is why parts can be built
 * even if Load found nothing or has not run. Parts built before Load are not updated afterwards,
 * so Load belongs before the first screen.
 */
#include "game/ui/Theme.h"

#include "game/ui/AddressableImage.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIGrid.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/TextResources.h"

#include <algorithm>
#include <map>

namespace Game {

using platform::Alignment;
using platform::GameObject;
using platform::LayoutElement;
using platform::Picture;
using platform::RectTransform;

namespace {

constexpr const char* ThemeAtlas = "Assets/2D/UI/Theme/Theme.spriteatlasv2";

// What Load found, plus the styles made since. A missing picture has no entry in the map and a
// missing font is a null pointer, so readers must handle both.
struct Loaded {
    // The transparent comparator lets Sprite look up a string_view without building a string
    // first.
    std::map<std::string, std::shared_ptr<const platform::Sprite>, std::less<>> sprites;
    std::shared_ptr<const platform::Font> body;
    std::shared_ptr<const platform::Font> heavy;
    std::shared_ptr<const platform::Font> title;
    std::map<TextRole, std::shared_ptr<const UITextStyle>> styles;
    // Set by the first call of Load, whether or not the assets were found.
    bool done = false;
};

// A function-local static is made on first use, so the state is ready even if another static
// object's constructor asks for a style or picture.
Loaded& State() {
    static Loaded loaded;
    return loaded;
}

// Gives null when the catalogue has no such file. A font already registered under the name is
// reused, so the same file is not loaded twice.
std::shared_ptr<const platform::Font> LoadFont(const std::string& name) {
    const std::string address = "Assets/Fonts/" + name + ".ttf";
    if (!platform::AssetCatalogue::Exists(address)) return nullptr;
    auto& fonts = platform::TextResources::Fonts();
    if (auto found = fonts.Find(name)) return found;
    return fonts.Load(name, platform::AssetCatalogue::Resolve(address));
}

const char* ButtonSprite(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Main: return "button_main";
        case ButtonKind::Confirm: return "button_confirm";
        case ButtonKind::Advert: return "button_advert";
        case ButtonKind::Danger: return "button_danger";
    }
    // Reached only by a value outside the enum. With no default case in the switch, compilers can
    // warn when a new kind is added without its picture; ButtonColor is built the same way and
    // needs the same addition.
    return "button_main";
}

glm::vec4 ButtonColor(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Main: return Theme::MainColor;
        case ButtonKind::Confirm: return Theme::ConfirmColor;
        case ButtonKind::Advert: return Theme::AdvertColor;
        case ButtonKind::Danger: return Theme::DangerColor;
    }
    return Theme::MainColor;
}

// A sliced picture of the theme, or a tinted rectangle where the picture is missing.
Picture& Skin(const std::string& name, GameObject& parent, const std::string& sprite, glm::vec4 fallback,
              glm::vec4 tint = {1, 1, 1, 1}) {
    // The component is added in both cases, so callers get a Picture to size and to attach
    // children to, whatever was loaded.
    auto& image = Theme::Rect(name, parent).GetGameObject().AddComponent<Picture>();
    if (auto found = Theme::Sprite(sprite)) {
        image.SetSprite(found);
        // Sliced drawing keeps the picture's borders at their own size while the middle stretches,
        // so one picture serves parts of many sizes.
        image.SetType(Picture::Type::Sliced);
        image.SetColor(tint);
    } else {
        // The colours multiply channel by channel: a white tint leaves the fallback as it is, and
        // a white fallback, as MakeBar passes for its fill, gives just the tint.
        image.SetColor(fallback * tint);
    }
    return image;
}

// Common base of Button, IconButton and Tab: the skin, a layout size and the press behaviour,
// without any label. A size.x of 0 means that the button has no width of its own.
UIButton& MakeButton(const std::string& name, GameObject& parent, const std::string& sprite, glm::vec4 fallback,
                     glm::vec2 size) {
    auto& image = Skin(name, parent, sprite, fallback);
    image.GetRectTransform().SetSizeDelta(size);
    auto& element = image.GetGameObject().AddComponent<LayoutElement>();
    element.SetMinHeight(size.y);
    element.SetPreferredHeight(size.y);
    if (size.x > 0) {
        element.SetMinWidth(size.x);
        element.SetPreferredWidth(size.x);
    } else {
        // Takes the spare width of a row. In a 900 wide Row without padding, beside a 200 wide
        // button and with a spacing of 24, it gets 900 - 200 - 24 = 676.
        element.SetFlexibleWidth(1);
    }
    auto& button = image.GetGameObject().AddComponent<UIButton>();
    button.SetTargetGraphic(&image);
    button.SetPressSink(Theme::PressSink);
    platform::ColorBlock colors;
    // Highlighted and selected stay white, so of the colours set here only pressed and disabled
    // change the button's look.
    colors.highlighted = glm::vec4(1.0f);
    colors.selected = glm::vec4(1.0f);
    colors.pressed = glm::vec4(0.86f, 0.86f, 0.86f, 1.0f);
    colors.disabled = glm::vec4(0.55f, 0.55f, 0.6f, 0.9f);
    colors.fadeDuration = 0.06f;
    button.SetColors(colors);
    return button;
}

}  // namespace

glm::vec4 Theme::RarityColor(int rarity) {
    static constexpr glm::vec4 colors[] = {Hex(0x8D99AE), Hex(0x4FB3FF), Hex(0xC77DFF), Hex(0xFFC94D), Hex(0xFF5D5D)};
    // Out-of-range rarities take the nearest end: -1 gives the colour of 0, and 7 gives that of 4.
    return colors[std::clamp(rarity, 0, 4)];
}

void Theme::Load() {
    auto& state = State();
    if (state.done) return;
    // Set before the work starts, so a later call returns at once. Assets missing at the first
    // call are therefore not looked for again.
    state.done = true;
    RegisterSpriteLoader();
    for (const char* name :
         {"panel", "panel_raised", "well", "button_main", "button_main_pressed", "button_confirm",
          "button_confirm_pressed", "button_advert", "button_advert_pressed", "button_danger", "button_danger_pressed",
          "tab", "tab_active", "cell", "bar_frame", "bar_fill", "badge", "ribbon", "glow"}) {
        // A picture is addressed as the atlas path with its name in brackets, such as
        // "Assets/2D/UI/Theme/Theme.spriteatlasv2[panel]".
        const std::string address = std::string(ThemeAtlas) + "[" + name + "]";
        if (!platform::AssetCatalogue::Exists(address)) continue;
        auto handle = platform::AssetCatalogue::LoadAssetAsync<platform::Sprite>(address);
        // The result is read straight away, without waiting. A picture that gives none is left out
        // of the map, and Skin then uses its fallback colour.
        if (auto sprite = handle.Result()) state.sprites[name] = sprite;
    }
    state.body = LoadFont("Manrope-Bold");
    state.heavy = LoadFont("Manrope-ExtraBold");
    state.title = LoadFont("Vollkorn-Black");
    auto& fonts = platform::TextResources::Fonts();
    // The fallback font is added only to an empty list, so fallbacks registered elsewhere stay as
    // they are.
    if (fonts.Fallbacks().empty())
        if (auto fallback = LoadFont("DejaVuSans-Bold")) fonts.AddFallback(fallback);
    if (state.body) platform::TextResources::SetDefaultFont(state.body);
}

// Null for an unknown or unloaded name, which is what Skin tests for.
std::shared_ptr<const platform::Sprite> Theme::Sprite(std::string_view name) {
    auto& sprites = State().sprites;
    auto it = sprites.find(name);
    return it != sprites.end() ? it->second : nullptr;
}

std::shared_ptr<const platform::Font> Theme::BodyFont() { return State().body; }
// The font getters fall back in a chain, title to heavy to body, so a missing title or heavy file
// still gives readable text. The result is null only when body is missing too.
std::shared_ptr<const platform::Font> Theme::HeavyFont() { return State().heavy ? State().heavy : State().body; }
std::shared_ptr<const platform::Font> Theme::TitleFont() { return State().title ? State().title : HeavyFont(); }

// Makes the style of a role on first request and then hands out the same shared object. Labels of
// one role thus share a style; a part that needs to differ changes its own label afterwards, as
// Title does.
std::shared_ptr<const UITextStyle> Theme::Style(TextRole role) {
    auto& styles = State().styles;
    if (auto it = styles.find(role); it != styles.end()) return it->second;
    auto style = std::make_shared<UITextStyle>();
    style->outlineColor = Outline;
    switch (role) {
        case TextRole::Body:
            style->material = BodyFont();
            style->color = TextColor;
            style->sizes = {static_cast<int>(BodySize)};
            break;
        case TextRole::Quiet:
            style->material = BodyFont();
            style->color = QuietColor;
            style->sizes = {static_cast<int>(BodySize)};
            break;
        case TextRole::Small:
            style->material = BodyFont();
            style->color = QuietColor;
            style->sizes = {static_cast<int>(SmallSize)};
            break;
        case TextRole::Heading:
            style->material = HeavyFont();
            style->color = TextColor;
            style->sizes = {static_cast<int>(HeadingSize)};
            break;
        case TextRole::Value:
            style->material = HeavyFont();
            style->color = MainColor;
            style->sizes = {static_cast<int>(HeadingSize)};
            style->outlineWidth = 4;
            break;
        case TextRole::Button:
            style->material = HeavyFont();
            style->color = TextColor;
            style->sizes = {static_cast<int>(ButtonTextSize)};
            style->outlineWidth = 5;
            style->autoSize = true;
            break;
        case TextRole::FlyDamage:
        case TextRole::FlyHeal:
        case TextRole::FlyIgnite:
        case TextRole::FlyPoison:
            style->material = HeavyFont();
            // FlyDamage has no test of its own and takes the last branch, TextColor.
            style->color = role == TextRole::FlyHeal     ? HealColor
                           : role == TextRole::FlyIgnite ? IgniteColor
                           : role == TextRole::FlyPoison ? PoisonColor
                                                         : TextColor;
            style->sizes = {static_cast<int>(FlyNumberSize)};
            style->outlineWidth = 6;
            break;
        case TextRole::FlyMessage:
            style->material = HeavyFont();
            style->color = TextColor;
            style->sizes = {static_cast<int>(HeadingSize)};
            style->outlineWidth = 6;
            break;
    }
    // Styles made before the fonts loaded are made again once they are there.
    if (style->material) styles[role] = style;
    return style;
}

RectTransform& Theme::Rect(const std::string& name, GameObject& parent) {
    auto& object = GameObject::Create<RectTransform>(name, parent);
    // The cast holds because the object was just created with a RectTransform as its transform.
    // The reference is good only as long as the object lives.
    return static_cast<RectTransform&>(object.GetTransform());
}

RectTransform& Theme::Fill(const std::string& name, GameObject& parent, float inset) {
    auto& rect = Rect(name, parent);
    rect.Stretch();
    rect.SetOffsetMin({inset, inset});
    // The upper offsets are negative because they are measured from the parent's top right corner.
    // An inset of 48 in a 1000 wide parent leaves 1000 - 2 * 48 = 904.
    rect.SetOffsetMax({-inset, -inset});
    return rect;
}

// Adds its components without looking for existing ones, so the view should be a bare rectangle,
// as Rect or Fill makes it.
UIGrid& Theme::VerticalGrid(RectTransform& view) {
    view.GetGameObject().AddComponent<platform::Picture>().SetColor({1, 1, 1, 0});
    view.GetGameObject().AddComponent<platform::RectMask>();
    auto& content = Rect("Content", view.GetGameObject());
    // Anchors and pivot both sit at the top left, so the content grows downwards from the view's
    // top edge as its height increases.
    content.SetAnchors({0, 1}, {0, 1});
    content.SetPivot({0, 1});
    auto& grid = view.GetGameObject().AddComponent<UIGrid>();
    grid.SetContent(&content);
    grid.SetViewport(&view);
    grid.SetHorizontal(false);
    return grid;
}

// A width or height of 0 or less leaves that axis untouched, so Title can fix only the height.
LayoutElement& Theme::Size(GameObject& object, float width, float height) {
    // Reuses an existing element, so that calling this on a button changes the one MakeButton
    // added rather than adding a second.
    auto* element = object.GetComponent<LayoutElement>();
    if (element == nullptr) element = &object.AddComponent<LayoutElement>();
    if (width > 0) {
        element->SetMinWidth(width);
        element->SetPreferredWidth(width);
    }
    if (height > 0) {
        element->SetMinHeight(height);
        element->SetPreferredHeight(height);
    }
    return *element;
}

platform::VerticalLayoutGroup& Theme::Column(GameObject& object, float spacing, platform::Padding padding) {
    auto& column = object.AddComponent<platform::VerticalLayoutGroup>();
    column.SetSpacing(spacing);
    column.SetPadding(padding);
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    // Children fill the column's width but keep their own height; spare height is not shared out
    // among them.
    column.SetChildForceExpandWidth(true);
    column.SetChildForceExpandHeight(false);
    column.SetChildAlignment(Alignment::UpperCenter);
    return column;
}

platform::HorizontalLayoutGroup& Theme::Row(GameObject& object, float spacing, platform::Padding padding) {
    auto& row = object.AddComponent<platform::HorizontalLayoutGroup>();
    row.SetSpacing(spacing);
    row.SetPadding(padding);
    row.SetChildControlWidth(true);
    row.SetChildControlHeight(true);
    // Unlike in Column, children are not stretched along the row, so fixed-width parts keep their
    // width and only those with a flexible width grow.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetChildAlignment(Alignment::MiddleCenter);
    return row;
}

Picture& Theme::Panel(const std::string& name, GameObject& parent, PanelKind kind) {
    switch (kind) {
        case PanelKind::Raised: return Skin(name, parent, "panel_raised", RaisedColor);
        case PanelKind::Well: return Skin(name, parent, "well", WellColor);
        case PanelKind::Panel: break;
    }
    return Skin(name, parent, "panel", PanelColor);
}

Picture& Theme::DialogPanel(GameObject& root, float width, platform::Padding padding) {
    auto& panel = Panel("Panel", root);
    auto& rect = panel.GetRectTransform();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With both anchors at one point, the size delta is the size itself. The height of 0 is a
    // placeholder that the size fitter replaces with the column's preferred height.
    rect.SetSizeDelta({width, 0});
    // The panel already has its layout group here, so callers add parts to it directly and must
    // not call Column or Row on it again.
    Column(panel.GetGameObject(), Gap, padding);
    panel.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    return panel;
}

UIText& Theme::Label(const std::string& name, GameObject& parent, const std::string& key, TextRole role,
                     Alignment alignment) {
    auto& rect = Rect(name, parent);
    rect.Stretch();
    auto& label = rect.GetGameObject().AddComponent<UIText>();
    label.uiStyle = Style(role);
    label.sizeIndex = 1;
    // Comes after the style and size index are set and before the individual settings, so that
    // those have the last word.
    label.SyncStyle();
    label.SetAlignment(alignment);
    // Button texts stay on one line; Button lets them shrink instead.
    label.SetWrap(role != TextRole::Button);
    // The label covers its whole parent, so it must not take the presses meant for the button
    // beneath it.
    label.SetRaycastTarget(false);
    label.SetRichText(true);
    // An empty key is not set, which leaves the label to callers that write their text directly,
    // as Badge and IconButton do.
    if (!key.empty()) label.SetLangKey(key);
    return label;
}

UIText& Theme::Title(const std::string& name, GameObject& parent, const std::string& key) {
    auto& ribbon = Skin(name, parent, "ribbon", MainColor);
    Size(ribbon.GetGameObject(), 0, RibbonHeight);
    auto& label = Label("Text", ribbon.GetGameObject(), key, TextRole::Heading);
    // These settings follow Label because it has already applied the Heading style; set earlier,
    // they would be overwritten.
    label.SetFont(TitleFont());
    label.SetFontSize(TitleSize);
    label.SetAutoSize(true, 36, TitleSize);
    label.SetWrap(false);
    label.SetOutline(5, Outline);
    // The ribbon's tails and lip take the outer part; the words sit on its band.
    label.GetRectTransform().SetOffsetMin({96, 24});
    // On the 132 high ribbon this leaves the words 132 - 24 - 12 = 96 units of height.
    label.GetRectTransform().SetOffsetMax({-96, -12});
    return label;
}

UIButton& Theme::Button(const std::string& name, GameObject& parent, ButtonKind kind, const std::string& key,
                        float width) {
    auto& button = MakeButton(name, parent, ButtonSprite(kind), ButtonColor(kind), {width, ButtonHeight});
    auto& label = Label("Label", button.GetGameObject(), key, TextRole::Button);
    label.SetAutoSize(true, 32, ButtonTextSize);
    // Above the button's darker lip.
    label.GetRectTransform().SetOffsetMin({Gap, PressSink + 4});
    // On a 144 high button the lower offset is 8 + 4 = 12 and the upper 4, which leaves the text
    // 128 units.
    label.GetRectTransform().SetOffsetMax({-Gap, -4});
    button.SetLabel(&label);
    return button;
}

UIButton& Theme::IconButton(const std::string& name, GameObject& parent, ButtonKind kind, const std::string& icon,
                            float size) {
    auto& button = MakeButton(name, parent, ButtonSprite(kind), ButtonColor(kind), {size, size});
    auto& label = Label("Glyph", button.GetGameObject(), "", TextRole::Button);
    // The icon is a character drawn as text, not the name of a picture, so it must exist in the
    // label's font or a fallback font.
    label.SetText(icon);
    label.SetFontSize(size * 0.46f);
    // The Button style turns automatic sizing on; switching it off keeps the glyph at 0.46 of the
    // button, about 50 for the default size of 108.
    label.SetAutoSize(false);
    label.GetRectTransform().SetOffsetMin({0, PressSink});
    return button;
}

UIButton& Theme::CloseButton(GameObject& panel) {
    auto& close = IconButton("CloseButton", panel, ButtonKind::Danger, "\u2715", 108);
    // MakeButton has added this element. Without the ignore flag, the panel's column would line
    // the cross up with the other parts and override the corner position set below.
    if (auto* element = close.GetGameObject().GetComponent<platform::LayoutElement>()) element->SetIgnoreLayout(true);
    close.GetRectTransform().SetAnchors({1, 1}, {1, 1});
    close.GetRectTransform().SetAnchoredPosition({-12, -12});
    return close;
}

// The active look is fixed when the tab is built: picture, fallback colour and text role all
// follow from the flag.
UIButton& Theme::Tab(const std::string& name, GameObject& parent, const std::string& key, bool active) {
    auto& button =
        MakeButton(name, parent, active ? "tab_active" : "tab", active ? RaisedColor : WellColor, {0, TabHeight});
    auto& label = Label("Label", button.GetGameObject(), key, active ? TextRole::Heading : TextRole::Quiet);
    label.SetWrap(false);
    label.SetAutoSize(true, 32, HeadingSize);
    label.GetRectTransform().SetOffsetMin({Step, 0});
    label.GetRectTransform().SetOffsetMax({-Step, 0});
    button.SetLabel(&label);
    return button;
}

Picture& Theme::Cell(const std::string& name, GameObject& parent, glm::vec4 tint) {
    // The comparison is exact and includes alpha, so a half-transparent white already counts as a
    // coloured tile.
    if (tint == glm::vec4(1.0f)) return Skin(name, parent, "cell", RaisedColor);
    // A coloured tile takes the light gradient picture, so that the colour stays bright.
    return Skin(name, parent, "bar_fill", tint, tint);
}

Bar Theme::MakeBar(const std::string& name, GameObject& parent, float fraction, glm::vec4 fillColor) {
    auto& frame = Skin(name, parent, "bar_frame", WellColor);
    Size(frame.GetGameObject(), 0, 48);
    auto& fill = Skin("Fill", frame.GetGameObject(), "bar_fill", glm::vec4(1.0f), fillColor);
    // The bar holds plain pointers and owns nothing; it must not be used after its objects are
    // destroyed.
    Bar bar{&frame, &fill};
    SetBar(bar, fraction);
    return bar;
}

void Theme::SetBar(const Bar& bar, float fraction) {
    // The fill keeps its rounded ends: it is cut to length rather than squeezed.
    auto& rect = bar.fill->GetRectTransform();
    const float f = std::clamp(fraction, 0.0f, 1.0f);
    // The right anchor carries the fraction, so the fill follows the frame when it is resized. In
    // a 400 wide frame, 0.25 puts the anchor at 100, and the 6 unit margins leave a fill 88 wide.
    rect.SetAnchors({0, 0}, {f, 1});
    rect.SetOffsetMin({6, 6});
    rect.SetOffsetMax({-6, -6});
    // At zero the margins would leave a negative width, so the fill is hidden; a later call with a
    // larger fraction shows it again.
    bar.fill->GetGameObject().SetActive(f > 0);
}

Picture& Theme::Badge(const std::string& name, GameObject& parent, const std::string& text, glm::vec4 tint) {
    auto& badge = Skin(name, parent, "badge", tint, tint);
    // Only the rectangle is sized and no layout element is added, unlike in Icon, so the caller
    // positions the badge itself.
    badge.GetRectTransform().SetSizeDelta({60, 60});
    auto& label = Label("Text", badge.GetGameObject(), "", TextRole::Button);
    label.SetFontSize(SmallSize);
    label.SetOutline(4, Outline);
    label.SetText(text);
    return badge;
}

AddressableImage& Theme::Icon(const std::string& name, GameObject& parent, const std::string& key, float size) {
    auto& rect = Rect(name, parent);
    rect.SetSizeDelta({size, size});
    auto& image = rect.GetGameObject().AddComponent<AddressableImage>();
    image.SetRaycastTarget(false);
    image.SetFittingMode(STRETCH_RATIO);
    // Gives layout groups the same size as the rectangle, so the icon keeps it inside a Row or
    // Column too.
    Size(rect.GetGameObject(), size, size);
    // With an empty key the image is made but loads nothing, and the caller can load a picture
    // later.
    if (!key.empty()) image.Load(key);
    return image;
}

Picture& Theme::DimLayer(const std::string& name, GameObject& parent) {
    auto& rect = Rect(name, parent);
    rect.Stretch();
    auto& dim = rect.GetGameObject().AddComponent<Picture>();
    dim.SetColor(Dim);
    return dim;
}

}  // namespace Game
