/*
 * Plays a rewarded advert with the music paused around it and passes the outcome on to the calling
 * screen. ShowRewardedVideo first turns the request away if no advert is ready, then hands the
 * advert service three callbacks, for a reward, a close without one and a failure; each of them
 * resumes the music before anything else. AdsButton forwards click listeners to its inner button
 * and resets its two faces whenever it is enabled.
 */
#include "game/app/AdsHelper.h"

#include "game/app/SoundManager.h"
#include "game/config/QuestRecords.h"
#include "game/state/DailyQuestsEnv.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "hollowgate/advertisement/Advertisement.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Game {

namespace {

// The sound manager is looked up again at callback time, as it may be gone by the time the advert
// ends.
void ResumeMusic() {
    if (SoundManager::HasInstance()) SoundManager::Instance().PauseMusic(false);
}

}  // namespace

void AdsHelper::ShowRewardedVideo(std::function<void()> onReward, const std::string& placement,
                                  std::function<void()> onEnded) {
    const bool admin = Hollowgate::Hollowgate::IsAdmin();
    if (admin)
        platform::Log::Info("(adm) ShowRewardedVideo: '{}', CheckAdsForReady: '{}', def place: '{}'", placement,
                            CheckAdsForReady, DefaultRewardedVideoPlacement);
    // A missing reward action is reported, but the advert still goes ahead.
    if (!onReward)
        Hollowgate::Hollowgate::ReportError("[Ads]", "ShowRewardedVideo: no reward action, placement: '" + placement +
                                                         "', admin: '" + (admin ? "true" : "false") + "'");
    // With CheckAdsForReady off, this test is skipped and the request goes straight to the
    // service, whose failure callback then covers an advert that cannot be shown.
    if (CheckAdsForReady && !Hollowgate::Advertisement::IsRewardedVideoAvailable()) {
        UIHelper::FlightText(Hollowgate::Lang::Instance().GetString("ad_not_ready"));
        if (onEnded) onEnded();
        return;
    }
    // Pausing comes after the readiness check, so the early return above has no music to resume.
    if (SoundManager::HasInstance()) SoundManager::Instance().PauseMusic(true);
    Hollowgate::Advertisement::ShowRewardedVideo(
        [onReward](const Hollowgate::Advertisement::Reward&) {
            ResumeMusic();
            // The daily quest advances before the screen's own reward runs, and also when there is
            // no reward action.
            if (DailyQuestsEnv::HasInstance()) DailyQuestsEnv::Instance().TryProgressTask(DailyQuestTask::WatchAds, 1);
            if (onReward) onReward();
        },
        DefaultRewardedVideoPlacement,
        // Closed without a reward: the music comes back all the same.
        [onEnded] {
            ResumeMusic();
            if (onEnded) onEnded();
        },
        [placement, onEnded] {
            ResumeMusic();
            if (onEnded) onEnded();
            platform::Log::Warning("failed ShowRewardedVideo for '{}', CheckAdsForReady: '{}', def place: '{}'",
                                   placement, CheckAdsForReady, DefaultRewardedVideoPlacement);
        });
}

// Returns the listener's id for RemoveOnClickListener, or 0 when the button no longer exists.
std::uint64_t AdsButton::AddOnClickListener(std::function<void()> listener) {
    auto* button = m_Button.TryGet();
    return button != nullptr ? button->Clicked().Add(std::move(listener)) : 0;
}

void AdsButton::RemoveOnClickListener(std::uint64_t listener) {
    if (auto* button = m_Button.TryGet()) button->Clicked().Remove(listener);
}

// Puts back the default look, the watch face on and the free face off, whatever a screen changed
// before.
void AdsButton::Refresh() {
    if (auto* watch = m_WatchAdsPanel.TryGet()) watch->GetGameObject().SetActive(true);
    if (auto* free = m_FreeAdsPanel.TryGet()) free->GetGameObject().SetActive(false);
}

}  // namespace Game
