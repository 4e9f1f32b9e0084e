#pragma once
// A multicast event. Adding or removing a handler replaces the handler list as a whole, and a raise calls
// the handlers that were there when it began, in the order they were added; so handlers added or removed
// during a raise take effect from the next raise. A handler added with an owner is skipped, and dropped,
// once its owner is destroyed.

#include "platform/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Removes a handler when it is destroyed or reset; components keep these as members so that their
// handlers go with them.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> remove) : _remove(std::move(remove)) {}
    ~Subscription() { Reset(); }
    Subscription(Subscription&& other) noexcept : _remove(std::exchange(other._remove, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _remove = std::exchange(other._remove, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Reset() {
        if (auto remove = std::exchange(_remove, nullptr)) remove();
    }
    bool IsActive() const { return _remove != nullptr; }

private:
    std::function<void()> _remove;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _core(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    std::uint64_t Add(Handler handler) { return _core->Add(std::move(handler), {}, false); }
    // The handler is called only while the owner lives.
    std::uint64_t Add(const Object& owner, Handler handler) {
        return _core->Add(std::move(handler), const_cast<Object&>(owner).weak_from_this(), true);
    }
    void Remove(std::uint64_t id) { _core->Remove(id); }

    // Adds a handler that is removed when the returned subscription goes.
    [[nodiscard]] Subscription Subscribe(Handler handler) { return MakeSubscription(Add(std::move(handler))); }
    [[nodiscard]] Subscription Subscribe(const Object& owner, Handler handler) {
        return MakeSubscription(Add(owner, std::move(handler)));
    }

    void Raise(Args... args) const {
        auto snapshot = _core->entries;  // keeps this list alive through the raise
        if (!snapshot || snapshot->empty()) return;
        bool ownerGone = false;
        for (const auto& entry : *snapshot) {
            if (entry.hasOwner) {
                auto owner = entry.owner.lock();
                if (!owner || owner->IsDestroyed()) {
                    ownerGone = true;
                    continue;
                }
            }
            entry.handler(args...);
        }
        if (ownerGone) _core->PruneDeadOwners();
    }
    void operator()(Args... args) const { Raise(args...); }

    bool HasHandlers() const { return _core->entries && !_core->entries->empty(); }
    std::size_t HandlerCount() const { return _core->entries ? _core->entries->size() : 0; }
    void Clear() { _core->entries.reset(); }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
        std::weak_ptr<Object> owner;
        bool hasOwner;
    };
    struct Core {
        std::shared_ptr<const std::vector<Entry>> entries;
        std::uint64_t nextId = 1;

        std::uint64_t Add(Handler handler, std::weak_ptr<Object> owner, bool hasOwner) {
            // The handlers of owners already gone are left behind here, so that an event that is seldom or
            // never raised does not gather them (and the memory of their owners) for ever.
            auto next = std::make_shared<std::vector<Entry>>();
            if (entries)
                for (const auto& entry : *entries)
                    if (!IsDead(entry)) next->push_back(entry);
            const auto id = nextId++;
            next->push_back(Entry{id, std::move(handler), std::move(owner), hasOwner});
            entries = std::move(next);
            return id;
        }
        void Remove(std::uint64_t id) {
            if (!entries) return;
            auto next = std::make_shared<std::vector<Entry>>(*entries);
            std::erase_if(*next, [id](const Entry& entry) { return entry.id == id; });
            entries = std::move(next);
        }
        static bool IsDead(const Entry& entry) {
            if (!entry.hasOwner) return false;
            auto owner = entry.owner.lock();
            return !owner || owner->IsDestroyed();
        }
        void PruneDeadOwners() {
            if (!entries) return;
            auto next = std::make_shared<std::vector<Entry>>(*entries);
            std::erase_if(*next, IsDead);
            entries = std::move(next);
        }
    };

    Subscription MakeSubscription(std::uint64_t id) {
        std::weak_ptr<Core> weak = _core;
        return Subscription([weak, id] {
            if (auto core = weak.lock()) core->Remove(id);
        });
    }

    std::shared_ptr<Core> _core;
};

}  // namespace platform
