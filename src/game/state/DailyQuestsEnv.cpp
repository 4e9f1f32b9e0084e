/*
 * Keeps a daily and a weekly quest board, renews them when the day or week number changes, counts
 * task progress and pays out quest and chest rewards. Starting fresh, loading a save and the
 * day-ended event all lead to UpdateDailyQuests, which compares the stored day and week with those
 * of the user store's daily service and rebuilds a board that is stale or empty. A rebuild draws
 * reward ids by rarity quota, pairs them with random quest rows and lets Refresh work out target
 * and reward for the map in m_MapId, which both boards share. Progress then arrives through
 * TryProgressTask, and completed quests open the three completion chests. Only the quest row, the
 * reward id and the counters matter after a load, because Refresh derives target and reward again.
 */
#include "game/state/DailyQuestsEnv.h"

#include "game/app/StatisticsManager.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/Conf.h"
#include "game/config/ConfUtils.h"
#include "game/config/LevelRecords.h"
#include "game/config/References.h"
#include "game/config/RequirementChecker.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/DailyService.h"
#include "game/state/UserEnv.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Game {

namespace {

// Used for the error text in TakeCompletionReward; the return after the switch covers a value
// outside the three named states.
const char* ChestStateName(DailyQuestChestState state) {
    switch (state) {
        case DailyQuestChestState::Unavailable: return "Unavailable";
        case DailyQuestChestState::Available: return "Available";
        case DailyQuestChestState::Taken: return "Taken";
    }
    return "Unknown";
}

// Both parts must match exactly, and a missing kind is no wildcard: a row with a kind does not
// match a call made without one, nor the other way round.
bool SameQuest(const VODailyQuest& row, DailyQuestTask task, const std::optional<std::string>& kind) {
    return row.Task == task && row.Kind == kind;
}

// The rows of a board that may be drawn today, in table order.
std::vector<std::shared_ptr<VODailyQuest>> Candidates(const Conf::Table<VODailyQuest>& table) {
    // Null rows are skipped. Advert rows are left out because UpdateDaily looks for its single
    // advert quest itself; the weekly board never draws one.
    std::vector<std::shared_ptr<VODailyQuest>> rows;
    for (const auto& row : table)
        if (row && !row->IsAdsQuest && RequirementChecker::CheckRequirement(row->Requirement.get()))
            rows.push_back(row);
    return rows;
}

// Distinct reward ids, rarity by rarity in the quota's fixed order: commons first, the legend last.
std::vector<std::int32_t> PickRewardIds(const Conf::Table<VODailyQuestReward>& rewards, std::int32_t questCount,
                                        const platform::OrderedMap<TRarity, std::int32_t>& quota) {
    // The quota must add up to the number of quests, since the caller hands out one id per quest.
    // A quota of 3 commons, 2 rares, 1 epic and 0 legends fits a board of 6 and no other size.
    std::int64_t total = 0;
    for (const auto& [rarity, count] : quota) total += count;
    if (total != questCount)
        throw std::runtime_error("DailyQuestEnv.GetQuestRewardsIds: expected rewards count incorrect");
    std::vector<std::int32_t> result;
    for (TRarity rarity : {TRarity::Common, TRarity::Rare, TRarity::Epic, TRarity::Legend}) {
        // All four rarities need an entry in the quota, even if it is zero; a missing entry throws
        // just as a table with too few rows does.
        const std::int32_t* wanted = quota.TryGet(rarity);
        if (wanted == nullptr)
            throw std::runtime_error("DailyQuestEnv.PickRandomIds: not enough ids to pick for rarity:" +
                                     ToString(rarity));
        std::vector<std::int32_t> group;
        for (const auto& row : rewards)
            if (row && row->Rarity == rarity) group.push_back(row->Id);
        if (static_cast<std::int64_t>(group.size()) < *wanted)
            throw std::runtime_error("DailyQuestEnv.PickRandomIds: not enough ids to pick for rarity:" +
                                     ToString(rarity));
        // Drawing without replacement: a picked id leaves the group, so one reward row cannot be
        // picked twice. The size check above guarantees the group does not run empty in this loop.
        for (std::int32_t i = 0; i < *wanted; ++i) {
            const auto at = static_cast<std::size_t>(ConfUtils::RandomIndex(group));
            result.push_back(group[at]);
            group.erase(group.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
    return result;
}

// Unscaled rows use their TaskCount as it stands. Scaled ones multiply it by the BaseDamage of the
// map's balance row, always from the Normal difficulty, whatever the player is fighting on.
std::int32_t ScaledTarget(const VODailyQuest& row, std::int32_t mapId) {
    if (!row.ScaleCount) return row.TaskCount;
    const auto& balances = Conf::GetDifficultyBalances(CombatDifficulty::Normal);
    std::shared_ptr<VOBoardMapBalance> balance;
    for (const auto& candidate : balances)
        if (candidate && candidate->MapId == mapId) {
            balance = candidate;
            break;
        }
    // A map without its own balance row falls back to the row with the highest MapId, so a player
    // beyond the end of the table keeps the last map's scale. Only a table with no usable row
    // leaves the count unscaled.
    if (!balance)
        for (const auto& candidate : balances)
            if (candidate && (!balance || candidate->MapId > balance->MapId)) balance = candidate;
    if (!balance) return row.TaskCount;
    const float x = balance->BaseDamage * static_cast<float>(row.TaskCount);
    // Large targets are rounded to whole thousands for a tidy number: BaseDamage 4.7 with a count
    // of 1000 gives 4700, then 4.7 rounds to 5 and the target becomes 5000. With a count of 100
    // the product 470 stays as it is.
    if (x > 1000.0f) {
        const std::int64_t thousands = platform::Numbers::RoundToInt(x / 1000.0f);
        // The multiplication is done in 64 bits and capped, so a huge product ends at the largest
        // 32-bit value and does not wrap round to a negative target.
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(thousands * 1000, 0, std::numeric_limits<std::int32_t>::max()));
    }
    return platform::Numbers::RoundToInt(x);
}

}  // namespace

// Clears the daily half only, chest flags included. The map falls back to 1 here, so UpdateDaily
// has to set it again before it creates quests.
void DailyQuestsEnv::ResetDaily() {
    m_CurrentDay = 0;
    m_HubNotification = true;
    m_MapId = 1;
    m_Quests.clear();
    m_IsCompletionRewardTaken = {};
}

void DailyQuestsEnv::ResetWeekly() {
    m_CurrentWeek = 0;
    m_MapId = 1;
    m_HubNotification = true;
    m_WeeklyQuests.clear();
    m_IsWeeklyCompletionRewardTaken = {};
}

void DailyQuestsEnv::ResetContent() {
    ResetDaily();
    ResetWeekly();
}

void DailyQuestsEnv::InitContent() {
    SubscribeDayEnded();
    UpdateDailyQuests();
}

// The old subscription is dropped first, so calling this again, for example on a load after a
// fresh start, leaves one handler and not two.
void DailyQuestsEnv::SubscribeDayEnded() {
    _dayEnded.Reset();
    _dayEnded = UserEnv::Instance().DailyService().DayEndedEvent().Subscribe([this] { UpdateDailyQuests(); });
}

// The handler captures this object by raw pointer, so the subscription must end before the base
// class lets the instance go.
void DailyQuestsEnv::ReleaseInstance() {
    // The subscription holds the event weakly, so this is safe after the user store has gone too.
    _dayEnded.Reset();
    BaseStorageBehaviour::ReleaseInstance();
}

// Day and week are compared for inequality, not order, so a clock that goes back renews a board
// too. Each board is judged alone: a new day within the same week leaves the weekly quests and
// their progress in place.
void DailyQuestsEnv::UpdateDailyQuests() {
    const auto& days = UserEnv::Instance().DailyService();
    // Any day is a real day, the first one and those before it included; an empty board is renewed too.
    if (days.CurrentDay() != m_CurrentDay || m_Quests.empty()) UpdateDaily(days.CurrentDay());
    if (days.CurrentWeek() != m_CurrentWeek || m_WeeklyQuests.empty()) UpdateWeekly(days.CurrentWeek());
}

void DailyQuestsEnv::UpdateDaily(std::int32_t day) {
    ResetDaily();
    m_CurrentDay = day;
    m_HubNotification = true;
    // With no map completed yet the number would be below the first map, so 1 is the floor. This
    // must come before CreateQuest, which scales target and reward by m_MapId.
    m_MapId = std::max(1, CastleEnv::Instance().MaxMapCompletedNumber());
    auto candidates = Candidates(Conf::DailyQuests);
    if (static_cast<std::int64_t>(candidates.size()) < References::DAILY_QUEST_COUNT)
        throw std::runtime_error("DailyQuestEnv.Update: not enough available quests");
    const auto ids =
        PickRewardIds(Conf::DailyQuestRewards, References::DAILY_QUEST_COUNT, References::DAILY_QUEST_REWARD_RARITIES);
    // The quota total also counts a rarity outside the four that PickRewardIds draws from, so the
    // number of ids can still fall short; this check catches that case.
    if (static_cast<std::int64_t>(ids.size()) != References::DAILY_QUEST_COUNT)
        throw std::runtime_error("DailyQuestEnv.Update: unreachable code reached");
    std::shared_ptr<VODailyQuest> advert;
    // The whole table is scanned, not just up to the first hit, to make sure exactly one advert
    // row exists. Its requirement is not checked, so the advert quest is on every daily board.
    for (const auto& row : Conf::DailyQuests) {
        if (!row || !row->IsAdsQuest) continue;
        if (advert) throw std::runtime_error("DailyQuestEnv.Update: more than one advert quest");
        advert = row;
    }
    if (!advert) throw std::runtime_error("DailyQuestEnv.Update: no advert quest");

    std::vector<DailyQuestData> quests;
    // The advert quest takes the first id. As the ids come commons first, that is a common reward
    // whenever the quota holds a common.
    quests.push_back(CreateQuest(advert, ids[0], false));
    // Starts at 1 because the first id is spent. Erasing the drawn row keeps the same quest from
    // appearing twice on a board.
    for (std::size_t i = 1; i < ids.size(); ++i) {
        const auto at = static_cast<std::size_t>(ConfUtils::RandomIndex(candidates));
        quests.push_back(CreateQuest(candidates[at], ids[i], false));
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // The board is built aside and moved in last. If anything above throws, m_Quests stays empty,
    // and the empty test in UpdateDailyQuests tries the renewal again on the next call.
    m_Quests = std::move(quests);
    DailyQuestRefreshEvent.Raise();
}

// Same course as UpdateDaily, but without an advert quest: every id, the first included, goes to a
// randomly drawn row.
void DailyQuestsEnv::UpdateWeekly(std::int32_t week) {
    ResetWeekly();
    m_CurrentWeek = week;
    m_HubNotification = true;
    m_MapId = std::max(1, CastleEnv::Instance().MaxMapCompletedNumber());
    auto candidates = Candidates(Conf::WeeklyQuests);
    if (static_cast<std::int64_t>(candidates.size()) < References::WEEKLY_QUEST_COUNT)
        throw std::runtime_error("DailyQuestEnv.UpdateWeekly: not enough available quests");
    const auto ids = PickRewardIds(Conf::WeeklyQuestRewards, References::WEEKLY_QUEST_COUNT,
                                   References::WEEKLY_QUEST_REWARD_RARITIES);
    if (static_cast<std::int64_t>(ids.size()) != References::WEEKLY_QUEST_COUNT)
        throw std::runtime_error("DailyQuestEnv.UpdateWeekly: unreachable code reached");
    std::vector<DailyQuestData> quests;
    for (std::int32_t id : ids) {
        const auto at = static_cast<std::size_t>(ConfUtils::RandomIndex(candidates));
        quests.push_back(CreateQuest(candidates[at], id, true));
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    m_WeeklyQuests = std::move(quests);
    DailyQuestRefreshEvent.Raise();
}

DailyQuestData DailyQuestsEnv::CreateQuest(std::shared_ptr<VODailyQuest> row, std::int32_t rewardId,
                                           bool weekly) const {
    DailyQuestData quest;
    quest.QuestData = std::move(row);
    quest.RewardId = rewardId;
    quest.IsWeekly = weekly;
    Refresh(quest);
    return quest;
}

// Recomputes the derived parts, target and reward, from the quest row, the reward id and m_MapId.
// It leaves TaskCount and IsRewardTaken alone, so LoadContent can run it over quests in progress.
void DailyQuestsEnv::Refresh(DailyQuestData& quest) const {
    quest.TargetCount = quest.QuestData ? ScaledTarget(*quest.QuestData, m_MapId) : 0;
    const auto& table = quest.IsWeekly ? Conf::WeeklyQuestRewards : Conf::DailyQuestRewards;
    std::shared_ptr<VODailyQuestReward> row;
    for (const auto& candidate : table)
        if (candidate && candidate->Id == quest.RewardId) {
            row = candidate;
            break;
        }
    // A reward id that is no longer in the table, or a row without a reward, is reported and
    // replaced by one gold coin. The quest stays playable and the load or renewal goes on.
    if (!row || !row->Reward) {
        Hollowgate::Hollowgate::ReportError(
            "DailyQuestData.GetReward",
            fmt::format("rewardData not found at id={0} (IsWeekly={1})", quest.RewardId, quest.IsWeekly));
        quest.m_Reward = std::make_shared<VOCost>(VOCost::GoldCoin, 1);
        return;
    }
    quest.m_Reward = VORewardScale::ScaleMapReward(
        *row->Reward, *Conf::GetBonusMapScaling(CombatDifficulty::Normal, m_MapId), VORewardScale::DailyQuestScaling);
}

// Progress counts outside combat and in dungeons; only a run on a map is measured against the
// player's best. With a limit of 3 and a highest completed index of 5, the lowest map that counts
// is index 3.
bool DailyQuestsEnv::CountsNow() const {
    if (!CastleEnv::HasInstance() || !CastleEnv::Instance().InCombat()) return true;
    if (!CombatEnv::HasInstance()) return true;
    const auto& run = CombatEnv::Instance();
    if (run.InDungeon()) return true;
    // The next map to beat and the three highest completed maps count; older maps do not.
    const std::int64_t lowest = static_cast<std::int64_t>(CastleEnv::Instance().MaxMapCompletedIndex()) + 1 -
                                static_cast<std::int64_t>(References::DAILY_QUEST_DIFFICULTY_LIMIT);
    return run.CurrentMap() >= lowest;
}

// One call can advance quests on both boards. When CountsNow says no, the amount is dropped, not
// kept for later.
void DailyQuestsEnv::TryProgressTask(DailyQuestTask task, std::int32_t amount, const std::optional<std::string>& kind) {
    if (!CountsNow()) return;
    for (bool weekly : {false, true}) {
        for (auto& quest : Board(weekly)) {
            if (!quest.QuestData || quest.IsTaskComplete() || !SameQuest(*quest.QuestData, task, kind)) continue;
            // Added in 64 bits and capped at the target: 8 done plus 5 against a target of 10
            // gives 10. A negative amount lowers the count.
            const std::int64_t reached = static_cast<std::int64_t>(quest.TaskCount) + amount;
            quest.TaskCount = static_cast<std::int32_t>(
                std::clamp<std::int64_t>(reached, std::numeric_limits<std::int32_t>::min(), quest.TargetCount));
            // Completed quests are skipped at the top of the loop, so the notification and the
            // statistic below go out once, on the step that completes the quest.
            if (!quest.IsTaskComplete()) continue;
            DailyQuestNotificationEvent.Raise();
            StatisticsManager::SendFactToStat(weekly ? "WeeklyQuestEnv" : "DailyQuestEnv", "QuestTaskComplete",
                                              std::nullopt, false, {{"task", ToString(task)}});
        }
    }
}

CostList DailyQuestsEnv::TakeTaskReward(DailyQuestTask task, const std::optional<std::string>& kind, bool weekly) {
    auto& board = Board(weekly);
    // The first quest with this task and kind is taken, so the pair serves as the quest's key on
    // its board.
    const auto found = std::find_if(board.begin(), board.end(), [&](const DailyQuestData& quest) {
        return quest.QuestData && SameQuest(*quest.QuestData, task, kind);
    });
    if (found == board.end())
        throw std::runtime_error(fmt::format("DailyQuestEnv.TakeTaskReward: no quest of task {0}", ToString(task)));
    if (!found->IsTaskComplete()) throw std::runtime_error("DailyQuestEnv.TakeTaskReward: task is incomplete");
    if (found->IsRewardTaken) throw std::runtime_error("DailyQuestEnv.TakeTaskReward: task reward is already taken");
    CostList given;
    if (!UserEnv::Instance().GiveReward(ConfUtils::Random(), found->m_Reward, &given))
        throw std::runtime_error("DailyQuestEnv.TakeTaskReward: failed to add cost");
    // Marked as taken only after the reward was given; if GiveReward fails, the exception leaves
    // the quest claimable.
    found->IsRewardTaken = true;
    DailyQuestNotificationEvent.Raise();
    return given;
}

// Counts completed quests whether or not their reward was collected, so claiming one does not set
// back the chests.
std::int32_t DailyQuestsEnv::CompletedCount(bool weekly) const {
    const auto& board = Board(weekly);
    return static_cast<std::int32_t>(
        std::count_if(board.begin(), board.end(), [](const DailyQuestData& quest) { return quest.IsTaskComplete(); }));
}

std::vector<DailyQuestChestState> DailyQuestsEnv::GetCompletionChestStates(bool weekly) const {
    const auto& taken = weekly ? m_IsWeeklyCompletionRewardTaken : m_IsCompletionRewardTaken;
    const std::int32_t completed = CompletedCount(weekly);
    std::vector<DailyQuestChestState> states;
    // Chest k needs k steps of completed quests. If the step were 2, then 4 completed quests would
    // open the first two chests and leave the third unavailable. The taken flag is tested first,
    // so an emptied chest stays Taken whatever the count.
    for (std::int32_t k = 1; k <= 3; ++k) {
        if (taken[static_cast<std::size_t>(k - 1)]) states.push_back(DailyQuestChestState::Taken);
        else if (completed >= k * DAILY_QUEST_CHEST_STEP)
            states.push_back(DailyQuestChestState::Available);
        else
            states.push_back(DailyQuestChestState::Unavailable);
    }
    return states;
}

CostList DailyQuestsEnv::GetCompletionReward(std::int32_t index, bool weekly) const {
    switch (index) {
        case 0: return weekly ? References::WEEKLY_QUEST_CHEST1_REWARD : References::DAILY_QUEST_CHEST1_REWARD;
        case 1: return weekly ? References::WEEKLY_QUEST_CHEST2_REWARD : References::DAILY_QUEST_CHEST2_REWARD;
        case 2: return weekly ? References::WEEKLY_QUEST_CHEST3_REWARD : References::DAILY_QUEST_CHEST3_REWARD;
        default: throw ArgumentOutOfRangeError("index", fmt::format("no completion chest {0}", index));
    }
}

CostList DailyQuestsEnv::TakeCompletionReward(std::int32_t index, bool weekly) {
    auto& taken = weekly ? m_IsWeeklyCompletionRewardTaken : m_IsCompletionRewardTaken;
    // The range is checked before anything else because the index goes straight into both the
    // flags and the list of states.
    if (index < 0 || index >= static_cast<std::int32_t>(taken.size()))
        throw ArgumentOutOfRangeError("index", fmt::format("no completion chest {0}", index));
    if (taken[static_cast<std::size_t>(index)]) throw std::runtime_error("TakeCompletionReward: already taken");
    const auto state = GetCompletionChestStates(weekly)[static_cast<std::size_t>(index)];
    if (state != DailyQuestChestState::Available)
        throw std::runtime_error(fmt::format("TakeCompletionReward: chest state is not available, index={0}, state={1}",
                                             index, ChestStateName(state)));
    // The flag goes up before the rewards are given, so chest states read while GiveRewards runs
    // already show this one as Taken.
    taken[static_cast<std::size_t>(index)] = true;
    CostList given = UserEnv::Instance().GiveRewards(ConfUtils::Random(), GetCompletionReward(index, weekly));
    DailyQuestNotificationEvent.Raise();
    return given;
}

// True while a completed quest still holds its reward or a chest stands open; quests in progress
// do not count.
bool DailyQuestsEnv::DailyQuestHasUnclaimedRewards(bool weekly) const {
    for (const auto& quest : Board(weekly))
        if (quest.IsTaskComplete() && !quest.IsRewardTaken) return true;
    for (auto state : GetCompletionChestStates(weekly))
        if (state == DailyQuestChestState::Available) return true;
    return false;
}

// Returns true once per renewal: the first call clears the mark and raises the event, later calls
// return false and raise nothing until a board is renewed.
bool DailyQuestsEnv::SeenInHub() {
    if (!m_HubNotification) return false;
    m_HubNotification = false;
    DailyQuestNotificationEvent.Raise();
    return true;
}

// Does nothing for players who are not admins. The zeroed day and week last only until
// UpdateDailyQuests stores the current ones again.
void DailyQuestsEnv::CheatRerollQuests() {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    m_CurrentDay = 0;
    m_CurrentWeek = 0;
    // Day 0 is a day like any other, so emptying the boards is what makes the renewal certain.
    m_Quests.clear();
    m_WeeklyQuests.clear();
    UpdateDailyQuests();
}

void DailyQuestsEnv::SaveContent(DailyQuestSave& record) {
    record.hubNotification = m_HubNotification;
    record.currentDay = m_CurrentDay;
    record.currentWeek = m_CurrentWeek;
    record.mapId = m_MapId;
    record.quests = m_Quests;
    record.weeklyQuests = m_WeeklyQuests;
    record.isCompletionRewardTaken =
        std::vector<bool>(m_IsCompletionRewardTaken.begin(), m_IsCompletionRewardTaken.end());
    record.isWeeklyCompletionRewardTaken =
        std::vector<bool>(m_IsWeeklyCompletionRewardTaken.begin(), m_IsWeeklyCompletionRewardTaken.end());
}

// The map is restored before Refresh, which depends on it, and missing boards load as empty ones,
// which the final update then fills.
void DailyQuestsEnv::LoadContent(DailyQuestSave& record) {
    SubscribeDayEnded();
    // Days before the first one are real days too: they are kept as they are, not clamped to "none".
    m_CurrentDay = record.currentDay;
    m_CurrentWeek = record.currentWeek;
    m_HubNotification = record.hubNotification;
    m_MapId = std::max(1, record.mapId);
    m_Quests = record.quests.value_or(std::vector<DailyQuestData>{});
    m_WeeklyQuests = record.weeklyQuests.value_or(std::vector<DailyQuestData>{});
    // A quest without its row cannot be matched or scaled, so the record is refused here before
    // any target or reward is worked out.
    for (const auto* board : {&m_Quests, &m_WeeklyQuests})
        for (const auto& quest : *board)
            if (!quest.QuestData) throw SaveJson::FormatError("save field 'QuestData': expected an object, found null");
    for (auto& quest : m_Quests) Refresh(quest);
    for (auto& quest : m_WeeklyQuests) Refresh(quest);
    // Absent flags mean no chest was taken. A list of any length other than 3 is refused, which
    // also keeps the copy within the array.
    const auto flags = [](const std::optional<std::vector<bool>>& saved, std::array<bool, 3>& into) {
        into = {};
        if (!saved) return;
        if (saved->size() != into.size())
            throw SaveJson::FormatError(
                fmt::format("save field 'completion chests': expected 3 flags, found {0}", saved->size()));
        std::copy(saved->begin(), saved->end(), into.begin());
    };
    flags(record.isCompletionRewardTaken, m_IsCompletionRewardTaken);
    flags(record.isWeeklyCompletionRewardTaken, m_IsWeeklyCompletionRewardTaken);
    // Must come last: a renewal clears the chest flags, and restoring the saved ones afterwards
    // would mark chests of the new board as taken.
    UpdateDailyQuests();
}

}  // namespace Game
