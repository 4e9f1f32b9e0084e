// Going from the castle into a fight and back, again and again, holds on to nothing: after a few trips to
// fill the caches, the heap in use and the live scene objects stay where they were. The trip count is 20;
// EV_ROUND_TRIPS sets another (100 for the long form).

#include "journeys/CastleSteps.h"
#include "journeys/JourneyFixture.h"

#include "game/state/UserEnv.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <fmt/format.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EV_ROUND_TRIP_ASAN 1
#endif
#endif

#ifdef EV_ROUND_TRIP_ASAN
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace journey {
namespace {

// Bytes the program holds from the allocator right now: under the address sanitizer its own count of
// live allocations (what is freed and waiting in quarantine is not counted), else malloc's.
std::size_t HeapInUse() {
#ifdef EV_ROUND_TRIP_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

std::size_t CountObjects(const platform::GameObject& object) {
    if (object.IsDestroyed()) return 0;
    std::size_t count = 1;
    for (const auto& child : object.Children()) count += CountObjects(*child);
    return count;
}

struct Held {
    std::size_t heap = 0;
    std::size_t objects = 0;
    std::size_t components = 0;
};

Held Measure() {
    Held held;
    for (auto* scene : platform::SceneManager::LoadedScenes())
        for (const auto& root : scene->Roots()) held.objects += CountObjects(*root);
    held.components = platform::ComponentRunner::ActiveCount();
    held.heap = HeapInUse();
    return held;
}

int Trips() {
    const char* asked = std::getenv("EV_ROUND_TRIPS");
    const int trips = asked != nullptr ? std::atoi(asked) : 20;
    return trips > 0 ? trips : 20;
}

// From the castle into the first map's fight, out of the run by the settings, and back in the castle
// with everything settled.
void RoundTrip(Player& player) {
    player.TapWhenShown("PlayButton");
    player.TapWhenShown("LevelPoint1");
    player.TapWhenShown("EnterButton");
    player.WaitForScene(Game::SceneVariance::Combat);
    player.TapWhenShown("SettingsButton");
    player.TapWhenShown("ExitCombatButton");
    player.TapWhenShown("YesButton");
    WaitForCastle(player);
    player.Advance(3.0);
}

TEST_F(JourneyTest, RoundTripsBetweenCastleAndCombatHoldOnToNothing) {
    ASSERT_TRUE(Play([](Player& player) {
        StartPastTheTutorials(player, 0, [] { Game::UserEnv::Instance().Energy().Change(2000); });
    }));

    const int trips = Trips();
    ASSERT_TRUE(Play([trips](Player& player) {
        WaitForCastle(player);
        // The first trips load what every later one shares: pictures, meshes, fonts' glyphs, tables.
        constexpr int warmUp = 3;
        for (int trip = 0; trip < warmUp; ++trip) RoundTrip(player);
        const Held start = Measure();
        std::vector<Held> after;
        for (int trip = 0; trip < trips; ++trip) {
            RoundTrip(player);
            after.push_back(Measure());
        }
        const Held& end = after.back();
        const Held& middle = after[after.size() / 2];
        const double perTrip = (static_cast<double>(end.heap) - static_cast<double>(start.heap)) / trips;
        std::cout << fmt::format(
            "round trips: {} after {} to warm up; heap {:.1f} -> {:.1f} MiB (middle {:.1f}), {:+.1f} KiB a trip; "
            "objects {} -> {}, components {} -> {}\n",
            trips, warmUp, start.heap / 1048576.0, end.heap / 1048576.0, middle.heap / 1048576.0, perTrip / 1024.0,
            start.objects, end.objects, start.components, end.components);

        // A scene left behind keeps its objects: the castle counts the same after every trip.
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].objects, start.objects) << "after trip " << i + 1;
            EXPECT_EQ(after[i].components, start.components) << "after trip " << i + 1;
        }
        // Once the caches are full a trip leaves the heap where it was, to within a few bytes. A screen that
        // the game let go of but kept a handler for holds a kilobyte or two per trip; a whole scene holds
        // megabytes. A kilobyte a trip allows for the allocator's own rounding and nothing more.
        constexpr double tolerancePerTrip = 1024.0;
        EXPECT_LT(perTrip, tolerancePerTrip) << "the heap grows by every trip";
    }));
}

}  // namespace
}  // namespace journey
