/*
 * Hands out one login reward per game day by keeping two saved values: the position in the
 * configured reward sequence and the time of the last claim. Whether a claim is open is worked out
 * on demand by comparing the game day of that time with the current day of the user store's
 * DailyService. The position moves on only with a claim or the admin cheat, and WrapIndex brings
 * it back into the table after each change. Listeners of DailyRewardChanged are told after a
 * claim, after a cheat and when the day ends.
 */
#include "game/state/DailyRewardEnv.h"

#include "game/config/Conf.h"
#include "game/config/ConfUtils.h"
#include "game/config/QuestRecords.h"
#include "game/state/DailyService.h"
#include "game/state/UserEnv.h"
#include "hollowgate/core/Hollowgate.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Game {

std::int32_t DailyRewardEnv::GetDailyDay(double timestamp) {
    if (timestamp <= 0.0) return std::numeric_limits<std::int32_t>::min();
    return DailyService::GetDayData(timestamp).CurrentDay;
}

bool DailyRewardEnv::DailyBonusAvailable() const {
    // Strictly less, so a clock that moved back opens no second claim: taken on day 5, it is
    // closed on days 4 and 5 and open on day 6.
    return GetDailyDay(m_BonusTakenTimestamp) < UserEnv::Instance().DailyService().CurrentDay();
}

CostList DailyRewardEnv::TakeDailyReward() {
    if (!DailyBonusAvailable())
        throw std::runtime_error("DailyRewardEnv.TakeDailyReward: daily reward is not available");
    const std::int32_t index = m_BonusIndex;
    auto& user = UserEnv::Instance();
    auto row = Conf::GetCurrentDailyReward(index);
    // The claim is recorded before the rewards are given, so DailyBonusAvailable is already false
    // while GiveRewards runs.
    m_BonusIndex = index + 1;
    m_BonusTakenTimestamp = user.GetCurrentTimeSeconds();
    // A row without rewards still uses up the day's claim and gives an empty list.
    CostList given = user.GiveRewards(ConfUtils::Random(), row->Rewards.value_or(CostList{}));
    WrapIndex();
    DailyRewardChanged.Raise();
    return given;
}

platform::OrderedMap<std::int32_t, std::shared_ptr<VODailyReward>> DailyRewardEnv::GetCurrentCycleRewards() const {
    return Conf::GetDefaultDailyRewards(m_BonusIndex);
}

void DailyRewardEnv::CheatChangeDay(std::int32_t delta) {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    // A time of 0 maps to the lowest day, so the reward can be claimed again at once.
    m_BonusTakenTimestamp = 0.0;
    // Added in 64 bits so that a large delta cannot overflow; stepping back from 0 stays at 0, and
    // stepping past the end starts at the first entry.
    const std::int64_t moved = static_cast<std::int64_t>(m_BonusIndex) + delta;
    m_BonusIndex =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(moved, 0, std::numeric_limits<std::int32_t>::max()));
    WrapIndex();
    DailyRewardChanged.Raise();
}

void DailyRewardEnv::WrapIndex() {
    // With 7 entries, position 7 becomes 0. Loading needs this too, as the table may have become
    // shorter since the save.
    if (m_BonusIndex >= static_cast<std::int32_t>(Conf::DailyRewards.size())) m_BonusIndex = 0;
}

void DailyRewardEnv::ResetContent() {
    m_BonusIndex = 0;
    m_BonusTakenTimestamp = 0.0;
    WrapIndex();
}

void DailyRewardEnv::SaveContent(DailyRewardSave& record) {
    record.BonusIndex = m_BonusIndex;
    record.BonusTakenTimestamp = m_BonusTakenTimestamp;
}

void DailyRewardEnv::LoadContent(DailyRewardSave& record) {
    SubscribeDayEnded();
    // A negative position from a damaged document starts the sequence again rather than reading before it.
    m_BonusIndex = std::max(record.BonusIndex, 0);
    m_BonusTakenTimestamp = record.BonusTakenTimestamp;
    WrapIndex();
}

void DailyRewardEnv::InitContent() { SubscribeDayEnded(); }

void DailyRewardEnv::SubscribeDayEnded() {
    _dayEnded.Reset();
    // The day's end changes nothing stored here; the event only makes listeners ask again whether
    // a claim is open.
    _dayEnded = UserEnv::Instance().DailyService().DayEndedEvent().Subscribe([this] { DailyRewardChanged.Raise(); });
}

void DailyRewardEnv::ReleaseInstance() {
    // The subscription holds the event weakly, so this is safe after the user store has gone too.
    _dayEnded.Reset();
    BaseStorageBehaviour::ReleaseInstance();
}

}  // namespace Game
