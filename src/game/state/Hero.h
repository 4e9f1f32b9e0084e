#pragma once
// A hero of the player's roster: its kind, its level and the configuration row of that level.

#include <cstdint>
#include <memory>
#include <string>

namespace Game {

class VOHero;

class Hero {
public:
    std::string Kind;
    std::int32_t Level = 1;
    std::shared_ptr<VOHero> HeroData;
};

}  // namespace Game
