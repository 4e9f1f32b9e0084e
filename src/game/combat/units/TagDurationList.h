#pragma once
// The timings of a unit's animation states, one row a state tag, in seconds at play rate 1: how long the
// state plays, when its hit lands, how long the blend into it takes and how much of its start is skipped.
// Unit animation turns these into game ticks, so that a hit lands on a computed tick whatever the frame
// rate. The rows of every body plan are read from one JSON file beside the figures.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game {

struct TagDuration {
    std::string Tag;
    float Duration = 0.0f;
    float Hit = 0.0f;
    float Transition = 0.0f;
    float Offset = 0.0f;
};

class TagDurationList {
public:
    std::vector<TagDuration> items;

    // The first row of the tag (compared exactly) answers; without one the value is 0 and found false.
    std::pair<bool, float> TryGet(std::string_view tag) const;
    std::pair<bool, float> TryGetHit(std::string_view tag) const;
    std::pair<bool, float> TryGetTransition(std::string_view tag) const;
    std::pair<bool, float> TryGetOffset(std::string_view tag) const;

    // An object with "items", each row with "Tag", "Duration", "Hit", "Transition" and "Offset".
    static TagDurationList FromJson(const nlohmann::json& list);
    // The list of one body plan from the unit animation file ({"plans": {NAME: list}}); throws
    // std::out_of_range for a plan the file does not hold.
    static TagDurationList FromPlansFile(const nlohmann::json& file, const std::string& plan);

private:
    const TagDuration* Find(std::string_view tag) const;
};

}  // namespace Game
