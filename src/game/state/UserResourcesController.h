#pragma once
// The player's countable possessions by kind text: currencies, energy, hero cards, shards, keys. An
// absent kind counts 0.

#include "platform/core/OrderedMap.h"

#include <cstdint>
#include <string>

namespace Game {

class UserResourcesController {
public:
    std::int32_t GetCount(const std::string& kind) const;
    // False and no change for an empty kind.
    bool Add(const std::string& kind, std::int32_t amount);

private:
    platform::OrderedMap<std::string, std::int32_t> _resources;
};

}  // namespace Game
