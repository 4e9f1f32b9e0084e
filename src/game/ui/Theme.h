#pragma once
// The look of every screen, in one place: colours, fonts, text sizes, spacing and the handful of parts
// that all dialogs are built from — panel, title ribbon, label, button, tab, cell, bar, badge, icon —
// with rows and columns to lay them out. A view builds its tree from these, top to bottom like the
// screen, and never picks a colour, font or size of its own. Without the built pictures (tests) every
// part is still made, as a plain tinted rectangle.

#include "game/ui/UIText.h"
#include "platform/render/Sprite.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Picture.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class GameObject;
class RectTransform;
class LayoutElement;
}  // namespace platform

namespace Game {

class AddressableImage;
class UIButton;
class UIGrid;

enum class PanelKind { Panel, Raised, Well };
enum class ButtonKind { Main, Confirm, Advert, Danger };
// The Fly roles are the numbers and notes that rise over the board and the screen.
enum class TextRole {
    Body,
    Quiet,
    Heading,
    Value,
    Button,
    Small,
    FlyDamage,
    FlyHeal,
    FlyIgnite,
    FlyPoison,
    FlyMessage
};

constexpr glm::vec4 Hex(unsigned rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

struct Bar {
    platform::Picture* frame;
    platform::Picture* fill;
};

class Theme {
public:
    // Colours.
    static constexpr glm::vec4 Outline = Hex(0x1B1730);
    static constexpr glm::vec4 PanelColor = Hex(0x2E2750);
    static constexpr glm::vec4 RaisedColor = Hex(0x43396F);
    static constexpr glm::vec4 WellColor = Hex(0x211C3B);
    static constexpr glm::vec4 TextColor = Hex(0xFFF4DC);
    static constexpr glm::vec4 QuietColor = Hex(0xB9AFD9);
    static constexpr glm::vec4 MainColor = Hex(0xFFB02E);
    static constexpr glm::vec4 ConfirmColor = Hex(0x5FCB5A);
    static constexpr glm::vec4 AdvertColor = Hex(0x3FA7F5);
    static constexpr glm::vec4 DangerColor = Hex(0xF0524F);
    static constexpr glm::vec4 Dim = Hex(0x0E0B1C, 0.72f);
    static constexpr glm::vec4 HealColor = Hex(0x7CF07A);
    static constexpr glm::vec4 IgniteColor = Hex(0xFF8A3D);
    static constexpr glm::vec4 PoisonColor = Hex(0xB98BFF);
    static glm::vec4 RarityColor(int rarity);  // common 0 … ancient 4

    // Spacing comes in steps of 12 canvas units.
    static constexpr float Step = 12;
    static constexpr float Gap = 24;
    static constexpr float Inset = 48;
    // Sizes: text, and the height of things a thumb presses.
    static constexpr float BodySize = 38;
    static constexpr float SmallSize = 32;
    static constexpr float HeadingSize = 44;
    static constexpr float ButtonTextSize = 46;
    static constexpr float TitleSize = 60;
    static constexpr float FlyNumberSize = 64;
    static constexpr float ButtonHeight = 144;
    static constexpr float TabHeight = 108;
    static constexpr float RibbonHeight = 132;
    static constexpr float PressSink = 8;

    // Loads the fonts and the theme's pictures from the built assets; harmless when they are missing.
    static void Load();
    static std::shared_ptr<const platform::Sprite> Sprite(std::string_view name);
    static std::shared_ptr<const platform::Font> BodyFont();
    static std::shared_ptr<const platform::Font> HeavyFont();
    static std::shared_ptr<const platform::Font> TitleFont();

    static platform::RectTransform& Rect(const std::string& name, platform::GameObject& parent);
    // A rectangle that fills its parent, inset on every side.
    static platform::RectTransform& Fill(const std::string& name, platform::GameObject& parent, float inset = 0);
    // A grid that scrolls up and down inside the view, clipped to it; its cells go under a "Content" child.
    static UIGrid& VerticalGrid(platform::RectTransform& view);
    static platform::LayoutElement& Size(platform::GameObject& object, float width, float height);

    static platform::VerticalLayoutGroup& Column(platform::GameObject& object, float spacing = Gap,
                                                 platform::Padding padding = {});
    static platform::HorizontalLayoutGroup& Row(platform::GameObject& object, float spacing = Gap,
                                                platform::Padding padding = {});

    static platform::Picture& Panel(const std::string& name, platform::GameObject& parent,
                                    PanelKind kind = PanelKind::Panel);
    // A dialog's panel, named "Panel": centred on the screen, `width` wide, its parts in a column, and as
    // tall as they need.
    static platform::Picture& DialogPanel(platform::GameObject& root, float width,
                                          platform::Padding padding = {Inset, Inset, Step, Inset});
    // A label showing the text of a key ("" for text set by code).
    static UIText& Label(const std::string& name, platform::GameObject& parent, const std::string& key,
                         TextRole role = TextRole::Body,
                         platform::Alignment alignment = platform::Alignment::MiddleCenter);
    // The dialog's title: Vollkorn Black, outlined, on a ribbon.
    static UIText& Title(const std::string& name, platform::GameObject& parent, const std::string& key);
    static UIButton& Button(const std::string& name, platform::GameObject& parent, ButtonKind kind,
                            const std::string& key, float width = 0);
    // A round button with a picture in place of a text (close, back).
    static UIButton& IconButton(const std::string& name, platform::GameObject& parent, ButtonKind kind,
                                const std::string& icon, float size = 108);
    // A dialog's close button: the round cross in the top right corner of its panel, out of the panel's column.
    static UIButton& CloseButton(platform::GameObject& panel);
    static UIButton& Tab(const std::string& name, platform::GameObject& parent, const std::string& key, bool active);
    static platform::Picture& Cell(const std::string& name, platform::GameObject& parent,
                                   glm::vec4 tint = {1, 1, 1, 1});
    static Bar MakeBar(const std::string& name, platform::GameObject& parent, float fraction,
                       glm::vec4 fillColor = MainColor);
    static void SetBar(const Bar& bar, float fraction);
    static platform::Picture& Badge(const std::string& name, platform::GameObject& parent, const std::string& text,
                                    glm::vec4 tint = DangerColor);
    static AddressableImage& Icon(const std::string& name, platform::GameObject& parent, const std::string& key,
                                  float size);
    // The dim layer behind dialogs.
    static platform::Picture& DimLayer(const std::string& name, platform::GameObject& parent);

    static std::shared_ptr<const UITextStyle> Style(TextRole role);
};

}  // namespace Game
