#pragma once
// The kind of element a spell hits with; units resist or are weak to some of them.

namespace Game {

enum class VOSpellHitType : int { None = 0, Fire = 1, Cold = 2, Poison = 3, Physical = 4, Magical = 5, Holy = 6 };

}  // namespace Game
