#pragma once
// The player's countable possessions by kind text: currencies, energy, hero cards, shards, keys. An absent
// kind counts 0. Every change requests a save and, when the count moved, announces it.

#include "game/config/CSV.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class VOCost;

struct ResourceChangedEventArgs {
    std::string Kind;
    std::int32_t OldCount = 0;
    std::int32_t NewCount = 0;
    std::int32_t Delta() const { return NewCount - OldCount; }
};

struct UserResourceSaveData {
    std::optional<std::string> Kind;
    std::int32_t Count = 0;

    template <typename V>
    void VisitFields(V& v) {
        v("Kind", Kind);
        v("Count", Count);
    }
};

struct UserResourcesSaveData {
    std::optional<std::vector<UserResourceSaveData>> Resources;

    template <typename V>
    void VisitFields(V& v) {
        v("Resources", Resources);
    }
};

class UserResourcesController {
public:
    std::int32_t GetCount(const std::string& kind) const;
    bool Add(const std::string& kind, std::int32_t amount);
    bool Add(const VOCost& cost);
    // False and no change when fewer than the amount are owned.
    bool TrySpend(const std::string& kind, std::int32_t amount);
    bool TrySpend(const VOCost& cost);
    bool Set(const std::string& kind, std::int32_t count);
    // A positive delta adds, zero or a negative one spends.
    bool Change(const std::string& kind, std::int32_t delta);
    bool IsEnough(const std::string& kind, std::int32_t amount) const { return GetCount(kind) >= amount; }
    bool IsEnough(const VOCost& cost) const;
    // Sums the costs by kind, in the order each kind first occurs, and tells whether all are affordable.
    bool IsEnoughAll(const CostList& costs, CostList& grouped) const;
    // Spends every cost or none.
    bool TrySpendAll(const CostList& costs);

    // Replaces everything with the saved entries; raises nothing and requests no save.
    void Init(const std::optional<UserResourcesSaveData>& data);
    UserResourcesSaveData GetSaveData() const;
    std::string Debug_GetStorage(char separator) const;

    platform::Event<const ResourceChangedEventArgs&>& ResourceChanged() { return _resourceChanged; }

private:
    static bool IsOkArgs(const std::string& kind, std::int32_t count, const char* tag);
    void Store(const std::string& kind, std::int32_t oldCount, std::int32_t newCount);

    platform::OrderedMap<std::string, std::int32_t> _resources;
    platform::Event<const ResourceChangedEventArgs&> _resourceChanged;
};

}  // namespace Game
