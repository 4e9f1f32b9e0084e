#pragma once
// A skill template that a unit casts: its attack, ultimate or active skill. Area skills are told apart
// by their class, because death and kill bursts cast only those.

#include <string>

namespace Game {

class AbstractSkill {
public:
    virtual ~AbstractSkill() = default;
    const std::string& Kind() const { return kind; }

    std::string kind;
};

class AbstractAreaSkill : public AbstractSkill {};

class AreaSkill : public AbstractAreaSkill {};

}  // namespace Game
