#pragma once
// The game's clocks as the frame loop sees them: scaled time (which the time scale speeds up or stops),
// unscaled time, the frame count and the fixed step. One frame's time is capped at a third of a second so
// that a stall never turns into a burst of simulation.

#include <cstdint>

namespace platform {

enum class TimeKind : std::uint8_t { Scaled, Unscaled };

class Time {
public:
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale);
    // Seconds of scaled and unscaled time since start, summed from capped frame times.
    static double Now() { return _time; }
    static double UnscaledNow() { return _unscaledTime; }
    static double NowOf(TimeKind kind) { return kind == TimeKind::Scaled ? _time : _unscaledTime; }
    // Seconds on the monotonic clock since start, not capped.
    static double RealtimeSinceStartup();
    static std::uint64_t FrameCount() { return _frameCount; }
    static float FixedDeltaTime() { return _fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds) { _fixedDeltaTime = seconds; }
    // Frames per second the loop aims for; 0 or less means as fast as the display allows.
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    // Starts a frame that took the given real seconds. The frame loop calls this.
    static void BeginFrame(double realSeconds);
    static void EndFrame() { ++_frameCount; }
    // Back to the state at start; for a test that wants a clean clock.
    static void Reset();

private:
    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline float _timeScale = 1.0f;
    static inline double _time = 0.0;
    static inline double _unscaledTime = 0.0;
    static inline double _startMonotonic = -1.0;
    static inline std::uint64_t _frameCount = 0;
    static inline float _fixedDeltaTime = 0.02f;
    static inline int _targetFrameRate = 60;
};

}  // namespace platform
