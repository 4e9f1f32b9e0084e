#pragma once
// The pages of the run's dialogs: the mastery choice and list, the in-run shop, the resurrection offer
// and the four round results, each filled with rows of the shipped tables.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Game {
class CanvasManager;
}

namespace ui_gallery {

using Page = std::pair<std::string, std::function<void(Game::CanvasManager&)>>;
std::vector<Page> CombatPages();

}  // namespace ui_gallery
