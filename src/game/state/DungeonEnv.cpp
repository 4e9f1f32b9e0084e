/*
 * Keeps one dungeon per game day and rebuilds it when the day changes. UpdateDungeon is the entry
 * for loading, first start and the day's end; it clears the old state, draws a chain of levels and
 * rolls an effect. During the day, entries are spent, the best completed depth is recorded, and
 * rewards are paid once for each threshold reached. Most refusals are thrown as exceptions before
 * any state changes, so callers should check the getters first. Changes the hub may need to show
 * are sent through DungeonRefreshEvent.
 */
#include "game/state/DungeonEnv.h"

#include "game/config/Conf.h"
#include "game/config/ConfUtils.h"
#include "game/config/LevelRecords.h"
#include "game/config/QuestRecords.h"
#include "game/config/References.h"
#include "game/config/VOCost.h"
#include "game/state/CastleEnv.h"
#include "game/state/DailyService.h"
#include "game/state/UserEnv.h"
#include "hollowgate/core/Hollowgate.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Game {
namespace {

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// A player who has completed no map is treated as being on map 1.
std::int32_t DungeonEnv::DifficultyMap() { return std::max(1, CastleEnv::Instance().MaxMapCompletedNumber()); }

std::int32_t DungeonEnv::BalanceId() const {
    const std::int32_t map = _mapId > 0 ? _mapId : DifficultyMap();
    return map + References::DUNGEON_DIFFICULTY_DELTA;
}

void DungeonEnv::ResetContent() {
    _currentDay = 0;
    _mapId = 0;
    _levelIndexes.clear();
    _completedLevels = 0;
    _effectsIndex = 0;
    _excludeEffectsIndexes.clear();
    _rewardsTaken.clear();
    _effects.reset();
    _triesLeft = 0;
    _canAdsGetTry = false;
    _canAdsRerollEffects = false;
}

// May be called at any time: on the same day with a chain in place it does nothing.
void DungeonEnv::UpdateDungeon() {
    const std::int32_t day = UserEnv::Instance().DailyService().CurrentDay();
    // Day 0 is a real day too, so an empty chain also means no dungeon has been built yet.
    if (day == _currentDay && !_levelIndexes.empty()) return;
    // Must come before the assignments below, since it also clears the day, the tries and the
    // advert flags. It sets the map back to 0, so the new day's first entry fixes it again.
    ResetContent();
    _canAdsGetTry = true;
    _canAdsRerollEffects = true;
    _currentDay = day;
    _triesLeft = 2;
    // One stage for each different Map value, in order of first appearance in the table. Rows with
    // maps 1, 1, 2, 3, 3 give three stages, the first picked from two layouts.
    std::vector<std::int32_t> maps;
    for (const auto& row : Conf::DungeonLevels)
        if (!Contains(maps, row->Map)) maps.push_back(row->Map);
    for (std::int32_t map : maps) {
        std::vector<std::shared_ptr<VOLevel>> layouts;
        for (const auto& row : Conf::DungeonLevels)
            if (row->Map == map) layouts.push_back(row);
        // The layouts cannot be empty here, because each map number was collected from the same
        // table.
        _levelIndexes.push_back(layouts[static_cast<std::size_t>(ConfUtils::RandomIndex(layouts))]->Index);
    }
    RollEffects();
    DungeonRefreshEvent.Raise();
}

// Draws from the effects not on the exclusion list and then puts the drawn one on it, so a re-roll
// avoids recent effects for as long as the list keeps them.
void DungeonEnv::RollEffects() {
    std::vector<std::shared_ptr<VODungeonEffect>> candidates;
    for (const auto& row : Conf::DungeonEffects)
        if (!Contains(_excludeEffectsIndexes, row->Index)) candidates.push_back(row);
    if (candidates.empty()) throw std::logic_error("DungeonEnv.RollEffects: no effect left to roll");
    _effects = candidates[static_cast<std::size_t>(ConfUtils::RandomIndex(candidates))];
    _effectsIndex = _effects->Index;
    _excludeEffectsIndexes.push_back(_effectsIndex);
    // The oldest entries go first: with a limit of 2, a list of 4, 7 that gains 3 becomes 7, 3.
    while (static_cast<std::int32_t>(_excludeEffectsIndexes.size()) > References::DUNGEON_EXCLUDE_USED_EFFECTS)
        _excludeEffectsIndexes.erase(_excludeEffectsIndexes.begin());
}

void DungeonEnv::InitDungeon() {
    // Fixed once a day: completing a further map later that day does not change the dungeon's
    // strength, as BalanceId uses the stored map while it is above 0.
    if (_mapId <= 0) _mapId = DifficultyMap();
}

void DungeonEnv::SpendTry() {
    if (_completedLevels >= LevelsCount())
        throw std::runtime_error(
            fmt::format("DungeonEnv.SpendTry: dungeon completed ({0}/{1})", _completedLevels, LevelsCount()));
    if (_triesLeft <= 0) throw std::runtime_error(fmt::format("DungeonEnv.SpendTry: cant spend try ({0})", _triesLeft));
    --_triesLeft;
}

// Takes the depth reached in a run, not an increase. A run of 5 levels followed by one of 3 leaves
// 5, so rewards already reached stay reached.
void DungeonEnv::CompleteLevels(std::int32_t levels) { _completedLevels = std::max(_completedLevels, levels); }

void DungeonEnv::AdsGetTry() {
    if (!_canAdsGetTry) throw std::runtime_error("DungeonEnv.AdsGetTry: already used");
    ++_triesLeft;
    _canAdsGetTry = false;
    DungeonRefreshEvent.Raise();
}

void DungeonEnv::AdsRerollEffects() {
    if (!_canAdsRerollEffects) throw std::runtime_error("DungeonEnv.AdsRerollEffects: already used");
    // Rolled before the flag is cleared, so a roll that throws does not use up the advert.
    RollEffects();
    _canAdsRerollEffects = false;
    DungeonRefreshEvent.Raise();
}

// Pays all reached and untaken thresholds together. With 4 levels completed, thresholds 2, 4 and
// 6, and 2 already taken, only the reward for 4 is paid.
CostList DungeonEnv::TakeRewards() {
    CostList rewards;
    std::vector<std::int32_t> taken;
    for (const auto& [threshold, reward] : References::DUNGEON_REWARDS) {
        if (threshold > _completedLevels || Contains(_rewardsTaken, threshold)) continue;
        // GiveRewards gets copies, so the configured rewards are not handed out themselves.
        rewards.push_back(reward->Copy());
        taken.push_back(threshold);
    }
    if (rewards.empty()) throw std::runtime_error("DungeonEnv.TakeRewards: list is empty");
    // Marked before the rewards are given, so the same thresholds no longer count as open while
    // GiveRewards runs.
    _rewardsTaken.insert(_rewardsTaken.end(), taken.begin(), taken.end());
    CostList given = UserEnv::Instance().GiveRewards(ConfUtils::Random(), rewards);
    DungeonRefreshEvent.Raise();
    return given;
}

bool DungeonEnv::GetNotificationTries() const {
    // An unused advert counts as a possible entry even with no tries left; a completed dungeon
    // gives no notice in either case.
    return _completedLevels < LevelsCount() && (_triesLeft > 0 || _canAdsGetTry);
}

bool DungeonEnv::GetNotificationReward() const {
    // The same test as in TakeRewards, so this is true exactly when that call has something to
    // pay.
    for (const auto& [threshold, reward] : References::DUNGEON_REWARDS)
        if (threshold <= _completedLevels && !Contains(_rewardsTaken, threshold)) return true;
    return false;
}

void DungeonEnv::CheatRerollDungeon() {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    _currentDay = 0;
    // The empty chain is what forces the rebuild: on day 0 the cleared day alone would still
    // match.
    _levelIndexes.clear();
    UpdateDungeon();
}

void DungeonEnv::SaveContent(DungeonSave& record) {
    record.CurrentDay = _currentDay;
    record.MapId = _mapId;
    record.LevelIndexes = _levelIndexes;
    record.CompletedLevels = _completedLevels;
    record.EffectsIndex = _effectsIndex;
    record.ExcludeEffectsIndexes = _excludeEffectsIndexes;
    record.RewardsTaken = _rewardsTaken;
    record.TriesLeft = _triesLeft;
    record.CanAdsGetTry = _canAdsGetTry;
    record.CanAdsRerollEffects = _canAdsRerollEffects;
}

void DungeonEnv::LoadContent(DungeonSave& record) {
    // Also subscribes when a save is loaded, since InitContent does the same for its own path.
    SubscribeDayEnded();
    // The day is taken as saved: a negative day is a day like any other, not "none".
    _currentDay = record.CurrentDay;
    _mapId = std::max(0, record.MapId);
    // A save without a chain leaves it empty, which makes UpdateDungeon build a new dungeon even
    // on the same day.
    _levelIndexes = record.LevelIndexes.value_or(std::vector<std::int32_t>{});
    _excludeEffectsIndexes = record.ExcludeEffectsIndexes.value_or(std::vector<std::int32_t>{});
    _rewardsTaken = record.RewardsTaken.value_or(std::vector<std::int32_t>{});
    _completedLevels = record.CompletedLevels;
    _effectsIndex = record.EffectsIndex;
    _triesLeft = record.TriesLeft;
    _canAdsGetTry = record.CanAdsGetTry;
    _canAdsRerollEffects = record.CanAdsRerollEffects;
    // Needs the saved day and chain in place to decide. On a new day it replaces all that was just
    // read and rolls an effect, so the lookup below is skipped.
    UpdateDungeon();
    // Only the effect's index is saved, so on the same day its row has to be found again in the
    // tables.
    if (!_effects && _effectsIndex > 0) {
        auto found = std::find_if(Conf::DungeonEffects.begin(), Conf::DungeonEffects.end(),
                                  [&](const auto& row) { return row->Index == _effectsIndex; });
        if (found != Conf::DungeonEffects.end()) {
            _effects = *found;
        } else {
            // The tables no longer have today's effect: roll a new one rather than fail the load.
            Hollowgate::Hollowgate::ReportError(
                "[DungeonEnv]", fmt::format("LoadContent: no dungeon effect {0}, rolling a new one", _effectsIndex));
            // Replaces the effect alone; the day's chain, tries and taken rewards stay as loaded.
            RollEffects();
        }
    }
}

void DungeonEnv::InitContent() {
    SubscribeDayEnded();
    UpdateDungeon();
}

void DungeonEnv::SubscribeDayEnded() {
    _dayEnded.Reset();
    _dayEnded = UserEnv::Instance().DailyService().DayEndedEvent().Subscribe([this] { UpdateDungeon(); });
}

void DungeonEnv::ReleaseInstance() {
    // The handler captures this object, so it is dropped before the base releases the instance.
    _dayEnded.Reset();
    BaseStorageBehaviour::ReleaseInstance();
}

}  // namespace Game
