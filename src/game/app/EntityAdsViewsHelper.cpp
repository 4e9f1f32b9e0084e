/*
 * Counts rewarded views of one thing against a limit, with two optional timers that start the
 * count afresh. Both timers measure from the single AdsViewsStartTime, which is set at the first
 * view and set again when the limit is reached. OnSecondPassed drives the expiry and the button's
 * look each second, while OnShowAdsButtonClicked starts an advert whose reward comes back through
 * RefreshAdsViews(true).
 */
#include "game/app/EntityAdsViewsHelper.h"

#include "game/app/AdsHelper.h"
#include "game/app/SoundManager.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

namespace Game {

namespace {

void LogRefresh(const std::string& id, const std::string& what, bool incCounter) {
    if (Hollowgate::Hollowgate::IsAdmin())
        platform::Log::Info("(Adm)[{}] RefreshAdsViews: {}, incCounter: {}", id, what, incCounter);
}

}  // namespace

// Only the flag tells whether the cooldown runs: the seconds can be positive below the limit, and
// zero or negative once the time is up. With a start of 1000, a cooldown of 300 and a time of
// 1100, 200 seconds are left, but the flag is true only if the counter has reached the limit.
// Without a configured cooldown the answer is false and 0.
std::pair<bool, std::int64_t> EntityAdsViewsHelper::GetAdsViewsCooldown(std::optional<std::int64_t> now) const {
    if (!RefAdsViewsCooldown) return {false, 0};
    const std::int64_t at = now ? *now : ServerTime();
    const std::int64_t left = AdsViewsStartTime + *RefAdsViewsCooldown - at;
    return {AdsViewsCounter >= RefAdsViewsLimit && left > 0, left};
}

// Expiry is handled before counting, so a view that arrives after the window has run out becomes
// the first of a new one instead of being refused.
void EntityAdsViewsHelper::RefreshAdsViews(bool incCounter) {
    const std::int64_t now = ServerTime();
    if (AdsViewsCounter >= RefAdsViewsLimit && RefAdsViewsCooldown && now >= AdsViewsStartTime + *RefAdsViewsCooldown) {
        LogRefresh(Id, "reset (cooldown)", incCounter);
        ResetProgress();
    } else if (AdsViewsCounter >= 1 && RefAdsViewsDuration && now >= AdsViewsStartTime + *RefAdsViewsDuration) {
        LogRefresh(Id, "reset (duration)", incCounter);
        ResetProgress();
    }
    if (!incCounter) return;
    if (AdsViewsCounter < RefAdsViewsLimit && !GetAdsViewsCooldown(now).first) {
        ++AdsViewsCounter;
        LogRefresh(Id, fmt::format("counter {}", AdsViewsCounter), incCounter);
        if (AdsViewsCounter >= RefAdsViewsLimit) {
            // The cooldown runs from the view that reached the limit, not from the first one. With
            // a limit of 3 and views at 100, 150 and 200, the start time is 100 after the first
            // two and 200 after the third. With a limit of 1 the first view takes this branch
            // directly.
            if (HasAnyTimer()) AdsViewsStartTime = now;
            LogRefresh(Id, "counter (limit)", incCounter);
        } else if (AdsViewsCounter == 1) {
            if (HasAnyTimer()) AdsViewsStartTime = now;
            LogRefresh(Id, "counter (first)", incCounter);
        }
        return;
    }
    // Reached when the counter already stands at the limit and no timer has reset it; the view is
    // not counted.
    Hollowgate::Hollowgate::ReportError("[" + Id + "]", "failed incCounter because limit or cooldown");
}

void EntityAdsViewsHelper::OnSecondPassed(bool interactable, AdsButton& button, UIText& cooldownLabel) {
    if (auto* inner = button.Button()) inner->SetInteractable(interactable);
    // Must come before the cooldown is read, so that a cooldown ending in this second is reset and
    // the button gets its face back on the same tick.
    RefreshAdsViews(false);
    const auto [active, left] = GetAdsViewsCooldown();
    cooldownLabel.GetGameObject().SetActive(active);
    if (!active) {
        button.Refresh();
        return;
    }
    // Both faces make way for the countdown; Refresh above restores the watch face once it is
    // over.
    if (auto* watch = button.m_WatchAdsPanel.TryGet()) watch->GetGameObject().SetActive(false);
    if (auto* free = button.m_FreeAdsPanel.TryGet()) free->GetGameObject().SetActive(false);
    cooldownLabel.SetText(Hollowgate::Lang::Instance().getTimeDesc(left, false, false));
}

void EntityAdsViewsHelper::OnShowAdsButtonClicked(const std::string& placement, std::function<void()> onRewardCallback,
                                                  const std::string& soundEvent) {
    // The counter is judged as it stands, without expiring timers first; that is left to the
    // refresh each second. A limit without a cooldown refuses the tap too.
    if (IsLimit() || GetAdsViewsCooldown().first) {
        UIHelper::FlightText(fmt::format("{}\n({}/{})", Hollowgate::Lang::Instance().GetString("rewatch_time"),
                                         AdsViewsCounter, RefAdsViewsLimit));
        return;
    }
    if (!soundEvent.empty() && SoundManager::HasInstance()) SoundManager::Instance().PlayOneShot(soundEvent);
    // The callback holds a raw this, so the helper has to outlive the advert. Counting first lets
    // the caller's reward see the updated counter.
    AdsHelper::ShowRewardedVideo(
        [this, onRewardCallback = std::move(onRewardCallback)] {
            RefreshAdsViews(true);
            if (onRewardCallback) onRewardCallback();
        },
        placement);
}

}  // namespace Game
