#pragma once
// Where the barracks' parts stand: the screen in bands, measured on the 1080 by 1920 canvas. The header,
// the figure between its slot columns and the stats hang from the top; the hero card stands on the
// bottom menu (228 units); the skills take whatever lies between. The storage and the item upgrade
// cover the lower bands, leaving the slots and (for the storage) the stats in view.

#include "game/ui/Theme.h"

namespace Game::BarracksLayout {

constexpr float Bottom = 240;
constexpr float CardHeight = 260;
constexpr float HeaderHeight = 232;
constexpr float FigureHeight = 548;
constexpr float StatsTop = HeaderHeight + FigureHeight + Theme::Step;
constexpr float StatsHeight = 216;
constexpr float LowerTop = StatsTop + StatsHeight + Theme::Step;
constexpr float SlotSize = 120;

}  // namespace Game::BarracksLayout
