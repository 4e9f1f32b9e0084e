#pragma once
// The store of the hero roster: one hero per configured hero kind, locked or not, and the heroes the
// player owns.

#include "game/app/Singleton.h"
#include "platform/core/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class Hero;

class BarracksEnv : public Singleton<BarracksEnv> {
public:
    // One hero for every kind of the hero table, in table order.
    platform::OrderedMap<std::string, std::shared_ptr<Hero>> Heroes;

    // The state of a new player: the three starting heroes owned and every hero at level 1.
    void ResetContent();

    bool IsUnlockedHero(const std::string& kind) const;
    // The cards spent on the hero so far: the cards of its rows from level 1 up to its level.
    std::int32_t GetUsedHeroCardsCount(const std::string& kind) const;
    void UnlockTutorialHeroes(bool hero1, bool hero2);

private:
    std::vector<std::string> _unlockedHeroes;
};

}  // namespace Game
