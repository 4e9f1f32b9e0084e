#pragma once
// Limits how often one thing may be bought with rewarded adverts: a number of views per time window, then
// a cooldown. Its owner stores the view counter and the window's start time and hands them back here.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Game {

class EntityAdsViewsHelper {
public:
    EntityAdsViewsHelper(std::string id, std::function<std::int64_t()> serverTime, std::int32_t limit,
                         std::optional<std::int32_t> duration, std::optional<std::int32_t> cooldown,
                         std::int32_t counter, std::int64_t startTime)
        : Id(std::move(id)),
          ServerTime(std::move(serverTime)),
          RefAdsViewsLimit(limit),
          RefAdsViewsDuration(duration),
          RefAdsViewsCooldown(cooldown),
          AdsViewsCounter(counter),
          AdsViewsStartTime(startTime) {}

    bool IsLimit() const { return AdsViewsCounter >= RefAdsViewsLimit; }
    bool HasAnyTimer() const { return RefAdsViewsDuration.has_value() || RefAdsViewsCooldown.has_value(); }
    void ResetProgress() {
        AdsViewsCounter = 0;
        AdsViewsStartTime = 0;
    }

    std::string Id;
    std::function<std::int64_t()> ServerTime;
    std::int32_t RefAdsViewsLimit;
    std::optional<std::int32_t> RefAdsViewsDuration;
    std::optional<std::int32_t> RefAdsViewsCooldown;
    std::int32_t AdsViewsCounter;
    std::int64_t AdsViewsStartTime;
};

}  // namespace Game
