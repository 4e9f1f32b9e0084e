#pragma once
// The shop's rules that every reward shares: a packed reward (a random item, random hero cards) is
// unpacked into concrete kinds, without repeats within one delivery, before it is given.

#include "game/config/CSV.h"

namespace Game {

class ShopMediator {
public:
    // Unpacks the rewards and, unless onlyUnpacking, gives them all; returns the unpacked list. Nothing
    // is given when any reward fails to unpack.
    static CostList UnpackAndAddRewards(const CostList& rewards, bool analyzeUser, bool onlyUnpacking);
    static CostList UnpackAndAddRewards(const CostPtr& reward, bool analyzeUser, bool onlyUnpacking);
};

}  // namespace Game
