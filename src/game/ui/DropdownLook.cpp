/*
 * Builds a drop-down style from the theme: each background's colour depends on whether its own
 * sprite was found, so one can fall back without the other, while the font, its size and the row
 * height come unchanged from the caller.
 */
#include "game/ui/DropdownLook.h"

#include "game/ui/Theme.h"

#include <utility>

namespace Game {

platform::Dropdown::Style DropdownLook(std::shared_ptr<const platform::Font> font, float fontSize, float itemHeight) {
    platform::Dropdown::Style style;
    style.listBackground = Theme::Sprite("panel_raised");
    style.itemBackground = Theme::Sprite("well");
    // Without the sprites the plain theme colours stand in.
    style.listColor = style.listBackground ? glm::vec4(1.0f) : Theme::RaisedColor;
    style.itemColor = style.itemBackground ? glm::vec4(1.0f) : Theme::WellColor;
    style.textColor = Theme::TextColor;
    style.font = std::move(font);
    style.fontSize = fontSize;
    style.itemHeight = itemHeight;
    return style;
}

}  // namespace Game
