#pragma once
// The pages of the castle's shop: each section of the page, the info dialogs of a chest, a gold pile and an
// offer, and an opened gold pile, over the player's stores as a player after a few maps has them.

#include "CombatPages.h"

namespace ui_gallery {

std::vector<Page> ShopPages();

}  // namespace ui_gallery
