/*
 * Filters, counts and echoes each line, then hands it to the subscribers on the thread that logged
 * it. The settings, counts and subscriber list live in one state behind one mutex, which is
 * released before the subscribers are called.
 */
#include "platform/core/Log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

namespace platform {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::vector<std::pair<std::uint64_t, Log::Subscriber>> subscribers;
    std::uint64_t nextId = 1;
    LogLevel minimum = LogLevel::Info;
    bool echo = true;
    // One slot per LogLevel, indexed by the enumerator's value from 0 to 3, so a new level needs a
    // larger array.
    std::array<std::uint64_t, 4> counts{};
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    std::vector<Subscriber> subscribers;
    {
        std::lock_guard lock(state.mutex);
        // Dropped lines are not counted either: while the minimum is Info, Count(Debug) does not
        // grow.
        if (level < state.minimum) return;
        state.counts[static_cast<std::size_t>(level)]++;
        // The text need not end in a null character, so its length is passed as the precision; the
        // level names are literals and do end in one.
        if (state.echo) std::fprintf(stderr, "[%s] %.*s\n", ToString(level).data(), int(text.size()), text.data());
        subscribers.reserve(state.subscribers.size());
        for (auto& entry : state.subscribers) subscribers.push_back(entry.second);
    }
    // Called outside the lock over a snapshot, so a subscriber may log or unsubscribe.
    const LogLine line{level, text};
    // The line only views the writer's text, so a subscriber that keeps it past the call must copy
    // it.
    for (auto& subscriber : subscribers) subscriber(line);
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

LogLevel Log::MinimumLevel() {
    std::lock_guard lock(State().mutex);
    return State().minimum;
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

std::uint64_t Log::Subscribe(Subscriber subscriber) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    const auto id = state.nextId++;
    state.subscribers.emplace_back(id, std::move(subscriber));
    return id;
}

void Log::Unsubscribe(std::uint64_t id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Ids are not reused, so an id that is unknown or already removed matches nothing.
    std::erase_if(state.subscribers, [id](const auto& entry) { return entry.first == id; });
}

std::uint64_t Log::Count(LogLevel level) {
    std::lock_guard lock(State().mutex);
    return State().counts[static_cast<std::size_t>(level)];
}

}  // namespace platform
