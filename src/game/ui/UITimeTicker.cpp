/*
 * Runs one coroutine that sleeps to the next whole second, raises a tick and repeats until
 * cancelled. Restarting cancels the old loop before starting another, so two never tick side by
 * side.
 */
#include "game/ui/UITimeTicker.h"

#include "platform/core/Environment.h"
#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"

#include <cmath>

namespace Game {

namespace {

std::tm LocalTime(std::int64_t unix) {
    const auto seconds = static_cast<std::time_t>(unix);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

void UITimeTicker::RestartTicker() {
    StopTicker();
    _cts = std::make_unique<platform::CancellationTokenSource>();
    Loop(_cts->Token()).Forget();
}

void UITimeTicker::StopTicker() {
    // Moving the source out leaves the member null before Cancel runs, so a repeated stop does
    // nothing.
    if (auto cts = std::move(_cts)) cts->Cancel();
}

void UITimeTicker::ReleaseInstance() {
    StopTicker();
    Singleton<UITimeTicker>::ReleaseInstance();
}

platform::Task<void> UITimeTicker::Loop(platform::CancellationToken token) {
    // Zero is no day of the month, so it marks the first run. The day survives a restart, and a
    // change while stopped shows on the next tick.
    if (_lastDay == 0)
        _lastDay =
            LocalTime(static_cast<std::int64_t>(std::floor(platform::Environment::WallClockUnixSeconds()))).tm_mday;
    while (!token.IsCancellationRequested()) {
        const double wall = platform::Environment::WallClockUnixSeconds();
        // A frame may wake us a hair before the whole second; that second still counts as reached.
        const double next = std::floor(wall + 1e-3) + 1.0;
        // Woken at 99.9995, next is 101 and the wait 1.0005 seconds, so 100 is not raised twice.
        const double untilNextSecond = next - wall;
        bool cancelled = false;
        try {
            co_await platform::Delay(untilNextSecond, platform::TimeKind::Unscaled, token);
        } catch (const platform::OperationCanceled&) {
            cancelled = true;
        }
        if (cancelled || token.IsCancellationRequested()) co_return;
        TickArgs args;
        // The awaited second is reported, not the slightly later waking time.
        args.UnixTimestamp = static_cast<std::int64_t>(next);
        args.TickTime = LocalTime(args.UnixTimestamp);
        args.IsNewDay = args.TickTime.tm_mday != _lastDay;
        if (args.IsNewDay) _lastDay = args.TickTime.tm_mday;
        _ticked.Raise(args);
    }
}

}  // namespace Game
