#pragma once
// The pages of the castle's own dialogs: the blessing, the daily activities' three boards, the energy
// dialog, the rating request and a help page, each new and in use, over the player's stores.

#include "CombatPages.h"

namespace ui_gallery {

std::vector<Page> CastlePages();

}  // namespace ui_gallery
