#pragma once
// The one source of everything that differs between runs: clocks, entropy and facts about the device.
// The game reads these only through here, so a test or the playtest tool can set them all at once and a
// run becomes repeatable.

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class IEnvironmentSource {
public:
    virtual ~IEnvironmentSource() = default;
    // Seconds on a monotonic clock that never jumps; the frame loop measures frames with it.
    virtual double MonotonicSeconds() = 0;
    // Unix seconds on the device's wall clock.
    virtual double WallClockUnixSeconds() = 0;
    // Seconds since the device booted.
    virtual double UptimeSeconds() = 0;
    virtual std::uint64_t Entropy64() = 0;
    virtual std::string DeviceModel() = 0;
    virtual std::string SystemName() = 0;
    // A language code such as "en" or "ru".
    virtual std::string SystemLanguage() = 0;
    // Sleeps the calling thread; a virtual clock advances instead.
    virtual void Sleep(double seconds) = 0;
};

// A source whose clocks move only when told to, whose entropy is a seeded sequence and whose device facts
// are fixed values. Tests and the playtest tool use it.
class VirtualEnvironment final : public IEnvironmentSource {
public:
    explicit VirtualEnvironment(std::uint64_t seed = 1, double wallClockStart = 1'782'864'000.0);

    void Advance(double seconds);
    void SetWallClock(double unixSeconds);

    double MonotonicSeconds() override { return _monotonic; }
    double WallClockUnixSeconds() override { return _wallClock; }
    double UptimeSeconds() override { return 1000.0 + _monotonic; }
    std::uint64_t Entropy64() override;
    std::string DeviceModel() override { return deviceModel; }
    std::string SystemName() override { return systemName; }
    std::string SystemLanguage() override { return systemLanguage; }
    void Sleep(double seconds) override { Advance(seconds); }

    std::string deviceModel = "Virtual Device";
    std::string systemName = "Linux";
    std::string systemLanguage = "en";

private:
    double _monotonic = 0.0;
    double _wallClock;
    std::uint64_t _entropy;
};

class Environment {
public:
    static double MonotonicSeconds();
    static double WallClockUnixSeconds();
    static double UptimeSeconds();
    static std::uint64_t Entropy64();
    static std::string DeviceModel();
    static std::string SystemName();
    static std::string SystemLanguage();
    static void Sleep(double seconds);

    // Replaces the source for the rest of the process (or until the next call) and reseeds the global
    // generator from it.
    static void SetSource(std::shared_ptr<IEnvironmentSource> source);
    static IEnvironmentSource& Source();
    // Uses a fresh VirtualEnvironment with this seed and returns it.
    static std::shared_ptr<VirtualEnvironment> UseVirtual(std::uint64_t seed = 1);
};

}  // namespace platform
