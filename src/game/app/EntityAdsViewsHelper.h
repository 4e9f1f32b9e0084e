#pragma once
// Limits how often one thing may be bought with rewarded adverts: a number of views per time window, then
// a cooldown. Its owner stores the view counter and the window's start time and hands them back here.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Game {

class AdsButton;
class UIText;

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
    // Whether the cooldown after the limit runs, and the seconds left of it, at the given time or now.
    std::pair<bool, std::int64_t> GetAdsViewsCooldown(std::optional<std::int64_t> now = std::nullopt) const;
    // Ends an expired window or cooldown, then counts one view when asked.
    void RefreshAdsViews(bool incCounter);
    // The per-second refresh of a limited advert button: its interactability, and the cooldown text in
    // place of its faces while the cooldown runs.
    void OnSecondPassed(bool interactable, AdsButton& button, UIText& cooldownLabel);
    // A tap on a limited advert button: at the limit only a fly text; else the advert, whose reward
    // counts a view before the caller's reward runs.
    void OnShowAdsButtonClicked(const std::string& placement, std::function<void()> onRewardCallback,
                                const std::string& soundEvent = {});

    std::string Id;
    std::function<std::int64_t()> ServerTime;
    std::int32_t RefAdsViewsLimit;
    std::optional<std::int32_t> RefAdsViewsDuration;
    std::optional<std::int32_t> RefAdsViewsCooldown;
    std::int32_t AdsViewsCounter;
    std::int64_t AdsViewsStartTime;
};

}  // namespace Game
