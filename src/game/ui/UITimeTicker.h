#pragma once
// The one clock behind every countdown on screen: while enabled it raises Ticked just after each whole
// second of the device's local clock, saying when the local calendar day has changed since the last tick.

#include "game/app/Singleton.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"

#include <cstdint>
#include <ctime>
#include <memory>

namespace Game {

class UITimeTicker : public Singleton<UITimeTicker> {
public:
    struct TickArgs {
        std::tm TickTime{};
        std::int64_t UnixTimestamp = 0;
        bool IsNewDay = false;
    };

    platform::Event<const TickArgs&>& Ticked() { return _ticked; }
    void RestartTicker();
    void StopTicker();

protected:
    void OnEnable() override { RestartTicker(); }
    void OnDisable() override { StopTicker(); }
    void ReleaseInstance() override;

private:
    platform::Task<void> Loop(platform::CancellationToken token);

    platform::Event<const TickArgs&> _ticked;
    std::unique_ptr<platform::CancellationTokenSource> _cts;
    int _lastDay = 0;
};

}  // namespace Game
