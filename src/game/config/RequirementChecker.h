#pragma once
// The single test of a requirement against the player's state, read at the moment of the call. A missing
// requirement passes; an unrecognised one never does.

namespace Game {

class VORequirement;

class RequirementChecker {
public:
    static bool CheckRequirement(const VORequirement* requirement);
};

}  // namespace Game
