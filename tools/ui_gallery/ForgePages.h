#pragma once
// The pages of the castle's forge: its base panel and its three workshops, empty and with a player's
// items and shards, and the dialogs that each workshop ends with.

#include "CombatPages.h"

namespace ui_gallery {

std::vector<Page> ForgePages();

}  // namespace ui_gallery
