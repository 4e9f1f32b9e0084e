/*
 * Gives stored-preference keys and analytics event names one spelling, so the code that writes a
 * name and the code that reads it cannot drift apart. Events have two forms: a typed enum for
 * callers, and the text sent to the analytics service. ToString() leads from the first to the
 * second; code that needs no enum can use the text constants directly.
 */
#pragma once
// The framework's fixed names: the stored-preference keys it owns and the names of the analytics events
// it sends.
#include <string>

namespace Hollowgate {

struct HollowgateConstants {
    // Read by presence, not by value: SendStatistics() tests HasKey, while SetSendStatistics()
    // stores 1 or deletes the key.
    static constexpr const char* ADMIN_PANEL_SEND_STATISTICS_KEY = "AdminSendStatistics";
    static constexpr const char* SHOWADS = "HG_SHOWADS";
    static constexpr const char* USE_DEVEL_SERVER = "HG_DEVEL_SERVER";
    static constexpr const char* ADVERTISEMENT_ENABLED_KEY = "ADV_ENABLED";
    static constexpr const char* ADVERTISEMENT_REWARDED_ENABLED_KEY = "ADV_REWARDED_ENABLED";
    static constexpr const char* ADVERTISEMENT_INTERSTITIAL_ENABLED_KEY = "ADV_INTERSTITIAL_ENABLED";
    static constexpr const char* ADVERTISEMENT_BANNER_ENABLED_KEY = "ADV_BANNER_ENABLED";
    static constexpr const char* PROFILE_ID = "PROFILE_ID";
    static constexpr const char* UUID = "UUID";
    static constexpr const char* SESSION_ID = "SESSION_ID";
    static constexpr const char* IN_GAME_TIME = "IN_GAME_TIME";
};

class HollowgateEvents {
public:
    enum class Event : int {
        LEVEL_ACHIEVED = 0,
        TUTORIAL_COMPLETION = 1,
        TUTORIAL_STEP = 2,
        SPENT_CREDIT = 3,
        HG_SEND_HELLO = 4,
        HG_SET_SOCIAL_ID = 5,
        HG_START_GAME_LOAD = 6,
        HG_GAME_LOADED = 7,
        HG_GAME_LOAD_FAILED = 8,
        HG_ON_FS_NEED_RELOAD = 9,
        GAME_STARTED = 10,
    };

    // The sent text need not match the identifier: LEVEL_ACHIEVED goes out as "LevelUp" and
    // SPENT_CREDIT as "SpentCredits". Changing a text starts a new event name in the analytics
    // data.
    static constexpr const char* LEVEL_ACHIEVED = "LevelUp";
    static constexpr const char* TUTORIAL_COMPLETION = "TutorialCompletion";
    static constexpr const char* TUTORIAL_STEP = "TutorialStep";
    static constexpr const char* SPENT_CREDIT = "SpentCredits";
    static constexpr const char* HG_SEND_HELLO = "HG_SEND_HELLO";
    static constexpr const char* HG_SET_SOCIAL_ID = "HG_SET_SOCIAL_ID";
    static constexpr const char* HG_START_GAME_LOAD = "HG_START_GAME_LOAD";
    static constexpr const char* HG_GAME_LOADED = "HG_GAME_LOADED";
    static constexpr const char* HG_GAME_LOAD_FAILED = "HG_GAME_LOAD_FAILED";
    static constexpr const char* HG_ON_FS_NEED_RELOAD = "HG_ON_FS_NEED_RELOAD";
    static constexpr const char* GAME_STARTED = "GAME_STARTED";

    // A new enumerator needs its own case here as well as a text constant, or it is reported under
    // the fallback name.
    static std::string ToString(Event event) {
        switch (event) {
            case Event::LEVEL_ACHIEVED: return LEVEL_ACHIEVED;
            case Event::TUTORIAL_COMPLETION: return TUTORIAL_COMPLETION;
            case Event::TUTORIAL_STEP: return TUTORIAL_STEP;
            case Event::SPENT_CREDIT: return SPENT_CREDIT;
            case Event::HG_SEND_HELLO: return HG_SEND_HELLO;
            case Event::HG_SET_SOCIAL_ID: return HG_SET_SOCIAL_ID;
            case Event::HG_START_GAME_LOAD: return HG_START_GAME_LOAD;
            case Event::HG_GAME_LOADED: return HG_GAME_LOADED;
            case Event::HG_GAME_LOAD_FAILED: return HG_GAME_LOAD_FAILED;
            case Event::HG_ON_FS_NEED_RELOAD: return HG_ON_FS_NEED_RELOAD;
            case Event::GAME_STARTED: return GAME_STARTED;
        }
        // Reached only by a value with no case above, such as an integer 11 cast to Event.
        return "HG_UNKNOWN_EVENT";
    }
};

}  // namespace Hollowgate
