/*
 * Answers the static Environment calls by passing each to one process-wide source, which starts as
 * the real system and can be swapped for a virtual one. Swapping also draws a value from the new
 * source to reseed the global generator, so under a virtual source that seed follows from the
 * source's own.
 */
#include "platform/core/Environment.h"

#include "platform/core/Random.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include <sys/utsname.h>
#include <time.h>

namespace platform {
namespace {

class SystemEnvironment final : public IEnvironmentSource {
public:
    double MonotonicSeconds() override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
    double WallClockUnixSeconds() override {
        using namespace std::chrono;
        return duration<double>(system_clock::now().time_since_epoch()).count();
    }
    double UptimeSeconds() override {
        // Zeroed so that a failed call gives 0. CLOCK_BOOTTIME also counts time spent suspended,
        // which CLOCK_MONOTONIC leaves out on Linux.
        timespec ts{};
        clock_gettime(CLOCK_BOOTTIME, &ts);
        return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
    }
    std::uint64_t Entropy64() override {
        std::random_device device;
        // Each draw gives 32 bits; the first is widened before the shift, since shifting a 32-bit
        // value by 32 is undefined.
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }
    std::string DeviceModel() override {
        utsname name{};
        if (uname(&name) == 0) return std::string(name.machine);
        return "unknown";
    }
    std::string SystemName() override {
        utsname name{};
        if (uname(&name) == 0) return std::string(name.sysname) + " " + name.release;
        return "Linux";
    }
    std::string SystemLanguage() override {
        // The order is the usual POSIX precedence, and an empty variable counts as unset.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(variable);
            if (value == nullptr || *value == '\0') continue;
            std::string text(value);
            if (text == "C" || text == "POSIX" || text.starts_with("C.")) return "en";
            // "ru_RU.UTF-8" gives "ru" and "de@euro" gives "de"; when no mark is found, end is
            // npos and the whole text is kept.
            const auto end = text.find_first_of("_.@");
            return text.substr(0, end);
        }
        return "en";
    }
    void Sleep(double seconds) override {
        if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
};

std::shared_ptr<IEnvironmentSource>& Current() {
    static std::shared_ptr<IEnvironmentSource> source = std::make_shared<SystemEnvironment>();
    return source;
}

}  // namespace

VirtualEnvironment::VirtualEnvironment(std::uint64_t seed, double wallClockStart)
    : _wallClock(wallClockStart), _entropy(seed) {}

void VirtualEnvironment::Advance(double seconds) {
    // Zero and negative steps are ignored, so the monotonic clock cannot run backwards.
    if (seconds <= 0) return;
    _monotonic += seconds;
    _wallClock += seconds;
}

void VirtualEnvironment::SetWallClock(double unixSeconds) { _wallClock = unixSeconds; }

std::uint64_t VirtualEnvironment::Entropy64() {
    // A counter with an odd step, passed through a mixer of shifts and multiplications; unsigned
    // wrap-around is well defined, so a seed gives the same sequence on every machine.
    std::uint64_t z = (_entropy += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Environment::MonotonicSeconds() { return Current()->MonotonicSeconds(); }
double Environment::WallClockUnixSeconds() { return Current()->WallClockUnixSeconds(); }
double Environment::UptimeSeconds() { return Current()->UptimeSeconds(); }
std::uint64_t Environment::Entropy64() { return Current()->Entropy64(); }
std::string Environment::DeviceModel() { return Current()->DeviceModel(); }
std::string Environment::SystemName() { return Current()->SystemName(); }
std::string Environment::SystemLanguage() { return Current()->SystemLanguage(); }
void Environment::Sleep(double seconds) { Current()->Sleep(seconds); }

void Environment::SetSource(std::shared_ptr<IEnvironmentSource> source) {
    Current() = std::move(source);
    // Must follow the assignment, because the entropy is read through Current(); the new source
    // may therefore not be null. For a fresh VirtualEnvironment this takes the first value of its
    // sequence, so later callers do not see it.
    Random::Global().Reseed(static_cast<std::int64_t>(Current()->Entropy64()));
}

// The reference is good until the next SetSource, unless someone else still shares the source.
IEnvironmentSource& Environment::Source() { return *Current(); }

std::shared_ptr<VirtualEnvironment> Environment::UseVirtual(std::uint64_t seed) {
    auto source = std::make_shared<VirtualEnvironment>(seed);
    SetSource(source);
    return source;
}

}  // namespace platform
