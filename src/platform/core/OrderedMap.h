#pragma once
// A map that remembers insertion order, for every table that is ever walked: walking it gives the same
// order on every run, which keeps saves, screens and fights repeatable.

#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    void clear() {
        _items.clear();
        _index.clear();
    }

    bool contains(const Key& key) const { return _index.contains(key); }

    iterator find(const Key& key) {
        auto it = _index.find(key);
        return it == _index.end() ? _items.end() : _items.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    const_iterator find(const Key& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? _items.end() : _items.begin() + static_cast<std::ptrdiff_t>(it->second);
    }

    // The value of a key, or a pointer to nothing.
    Value* TryGet(const Key& key) {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    const Value* TryGet(const Key& key) const {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }

    Value& at(const Key& key) {
        if (auto* value = TryGet(key)) return *value;
        throw std::out_of_range("OrderedMap: key not found");
    }
    const Value& at(const Key& key) const {
        if (auto* value = TryGet(key)) return *value;
        throw std::out_of_range("OrderedMap: key not found");
    }

    // A new key goes to the end; an existing key keeps its place.
    Value& operator[](const Key& key) {
        if (auto* value = TryGet(key)) return *value;
        _index.emplace(key, _items.size());
        _items.emplace_back(key, Value{});
        return _items.back().second;
    }

    // Inserts or replaces; a replaced key keeps its place. Returns true when the key was new.
    bool Set(const Key& key, Value value) {
        if (auto* existing = TryGet(key)) {
            *existing = std::move(value);
            return false;
        }
        _index.emplace(key, _items.size());
        _items.emplace_back(key, std::move(value));
        return true;
    }

    // Inserts only when the key is new. Returns true when it was inserted.
    bool TryAdd(const Key& key, Value value) {
        if (contains(key)) return false;
        _index.emplace(key, _items.size());
        _items.emplace_back(key, std::move(value));
        return true;
    }

    bool erase(const Key& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        const std::size_t position = it->second;
        _index.erase(it);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& entry : _index)
            if (entry.second > position) --entry.second;
        return true;
    }

private:
    std::vector<value_type> _items;
    std::unordered_map<Key, std::size_t, Hash> _index;
};

}  // namespace platform
