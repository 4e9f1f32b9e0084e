#pragma once
// The theme's look for a drop-down's open list: a raised panel behind rows drawn as wells, in the theme's
// text colour. The caller picks the type, its size and the row height.

#include "platform/ui/Dropdown.h"

#include <memory>

namespace Game {

platform::Dropdown::Style DropdownLook(std::shared_ptr<const platform::Font> font, float fontSize, float itemHeight);

}  // namespace Game
