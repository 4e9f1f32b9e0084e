/*
 * Parses animation timing rows from JSON and answers lookups by tag. The two static readers build
 * a list, FromPlansFile by picking one plan and handing it to FromJson, and the four TryGet
 * methods share one linear search and differ only in the field they return.
 */
#include "game/combat/units/TagDurationList.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Game {

// The pointer aims into items, so it holds only until that vector changes.
const TagDuration* TagDurationList::Find(std::string_view tag) const {
    for (const auto& item : items)
        if (item.Tag == tag) return &item;
    return nullptr;
}

std::pair<bool, float> TagDurationList::TryGet(std::string_view tag) const {
    const auto* row = Find(tag);
    return row ? std::pair{true, row->Duration} : std::pair{false, 0.0f};
}

std::pair<bool, float> TagDurationList::TryGetHit(std::string_view tag) const {
    const auto* row = Find(tag);
    return row ? std::pair{true, row->Hit} : std::pair{false, 0.0f};
}

std::pair<bool, float> TagDurationList::TryGetTransition(std::string_view tag) const {
    const auto* row = Find(tag);
    return row ? std::pair{true, row->Transition} : std::pair{false, 0.0f};
}

std::pair<bool, float> TagDurationList::TryGetOffset(std::string_view tag) const {
    const auto* row = Find(tag);
    return row ? std::pair{true, row->Offset} : std::pair{false, 0.0f};
}

// Only Tag is required in a row; a missing number becomes 0, but one of the wrong type throws.
// Repeated tags are all kept, and lookups then see the first.
TagDurationList TagDurationList::FromJson(const nlohmann::json& list) {
    TagDurationList result;
    const auto& rows = list.at("items");
    if (!rows.is_array()) throw std::invalid_argument("TagDurationList: \"items\" is not a list");
    for (const auto& row : rows) {
        TagDuration item;
        item.Tag = row.at("Tag").get<std::string>();
        item.Duration = row.value("Duration", 0.0f);
        item.Hit = row.value("Hit", 0.0f);
        item.Transition = row.value("Transition", 0.0f);
        item.Offset = row.value("Offset", 0.0f);
        result.items.push_back(std::move(item));
    }
    return result;
}

TagDurationList TagDurationList::FromPlansFile(const nlohmann::json& file, const std::string& plan) {
    const auto& plans = file.at("plans");
    // Checked by hand so that a missing plan raises std::out_of_range with its name; the JSON
    // library's own exceptions do not derive from that type.
    if (!plans.contains(plan)) throw std::out_of_range("TagDurationList: no timings for the body plan " + plan);
    return FromJson(plans.at(plan));
}

}  // namespace Game
