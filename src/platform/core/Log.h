#pragma once
// The process-wide log. Lines go to standard error and to every subscriber; tests subscribe to fail on
// errors they did not expect, and the framework's storage subscribes to keep recent lines with a save.

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel : std::uint8_t { Debug, Info, Warning, Error };

std::string_view ToString(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string_view text;
};

class Log {
public:
    using Subscriber = std::function<void(const LogLine&)>;

    static void Write(LogLevel level, std::string_view text);

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Lines below this level are dropped before they reach anyone. Debug is off unless asked for.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    // Whether lines are echoed to standard error (on by default; tests and tools may quieten it).
    static void SetEcho(bool echo);

    // Subscribers are called in subscription order, on the thread that logs. The id removes one.
    static std::uint64_t Subscribe(Subscriber subscriber);
    static void Unsubscribe(std::uint64_t id);

    // Counts of lines written at each level since start; the playtest tool exits non-zero on errors.
    static std::uint64_t Count(LogLevel level);
};

// Removes its subscriber when it goes out of scope.
class ScopedLogSubscription {
public:
    explicit ScopedLogSubscription(Log::Subscriber subscriber) : _id(Log::Subscribe(std::move(subscriber))) {}
    ~ScopedLogSubscription() { Log::Unsubscribe(_id); }
    ScopedLogSubscription(const ScopedLogSubscription&) = delete;
    ScopedLogSubscription& operator=(const ScopedLogSubscription&) = delete;

private:
    std::uint64_t _id;
};

}  // namespace platform
