#pragma once
// The game's administrator options: the actions and values that the panel lists under the Ads, Castle,
// Dialogs, TestData, Reset, User, Gameplay and default tabs, and the three switches the panel stores as
// preferences (the performance overlay, the tutorial off, the full combat log).

#include "hollowgate/admin/DebugMembers.h"

namespace Game {

class AdminOptions {
public:
    static constexpr const char* Ads = "Ads";
    static constexpr const char* Castle = "Castle";
    static constexpr const char* Dialogs = "Dialogs";
    static constexpr const char* TestData = "TestData";
    static constexpr const char* User = "User";

    static constexpr const char* DebugOverlayKey = "AdminDebugOverlay";
    static constexpr const char* DisableTutorialKey = "AdminDisableTutorial";
    static constexpr const char* FullCombatLogKey = "AdminFullCombatLog";

    static bool DebugOverlay();
    static void SetDebugOverlay(bool on);
    static bool DisableTutorial();
    static void SetDisableTutorial(bool on);
    static bool FullCombatLog();
    static void SetFullCombatLog(bool on);

    static const Hollowgate::DebugClass& Describe();
};

}  // namespace Game
