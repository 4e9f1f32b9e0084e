#pragma once
// The barracks screen's rules that the roster store shares: which items a hero may wear.

#include <string>

namespace Game {

class Equipment;

class BarracksMediator {
public:
    // An item fits a hero when its configured class is "all" or the hero's own class.
    static bool CanUseItem(const Equipment& item, const std::string& heroKind);
};

}  // namespace Game
