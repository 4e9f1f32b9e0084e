/*
 * Runs the account's clock, the routing of costs and rewards, and the steps that reset, load and
 * save this state. A cost goes by its kind to the barracks, the energy controller or the resource
 * store; a reward is first evaluated and unpacked, then takes the same route piece by piece.
 * Energy reads its time from this store, so an administrator's forward moves its regeneration too.
 * The daily service is started by an init or a load and stopped on release, and its day is copied
 * into the saved field.
 */
#include "game/state/UserEnv.h"

#include "game/config/Conf.h"
#include "game/config/References.h"
#include "game/config/VOCost.h"
#include "game/state/BarracksEnv.h"
#include "game/state/DailyService.h"
#include "game/state/DayMath.h"
#include "game/state/Equipment.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/server/Server.h"
#include "platform/core/Numbers.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Game {

// Defined here, where DailyService is a complete type; the header only forward-declares it, and
// the unique_ptr member needs the full type to destroy it.
UserEnv::UserEnv() = default;
UserEnv::~UserEnv() = default;

// A function-local static is built on first use and belongs to no instance, so subscriptions
// survive a replaced store.
platform::Event<>& UserEnv::TimeForwarded() {
    static platform::Event<> event;
    return event;
}

double UserEnv::GetServerTimeSeconds() {
    return static_cast<double>(Hollowgate::Server::CurrentTime().unixMilliseconds) / 1000.0;
}

double UserEnv::GetCurrentTimeSeconds() const { return GetServerTimeSeconds() + _forwardedDeltaTime; }

std::int64_t UserEnv::GetCurrentTimeSecondsLong() const {
    return static_cast<std::int64_t>(std::trunc(GetCurrentTimeSeconds()));
}

double UserEnv::NextMidnightTime(double time, std::int32_t deltaDays) {
    // Flooring keeps times before 1970 in the right day. With 90000 s and deltaDays 0 the day
    // index is 1, so the result is 2 * 86400 = 172800; a time exactly on midnight gives the
    // following midnight.
    const auto milliseconds = static_cast<std::int64_t>(std::floor(time * 1000.0));
    const auto days = FloorDiv(milliseconds, SECONDS_PER_DAY * 1000);
    return static_cast<double>((days + deltaDays + 1) * SECONDS_PER_DAY);
}

UserEnergyController& UserEnv::Energy() {
    // The controller holds a reference to _resources and a lambda over this store, so it must not
    // outlive either. The lambda reads the forwarded clock at each call.
    if (!_energy)
        _energy = std::make_unique<UserEnergyController>(_resources, [this] { return GetCurrentTimeSecondsLong(); });
    return *_energy;
}

Game::DailyService& UserEnv::DailyService() {
    if (!_dailyService) throw std::logic_error("UserEnv.DailyService: the store has not been loaded or cleared");
    return *_dailyService;
}

bool UserEnv::ChangeCost(const std::string& kind, std::int32_t count) {
    if (Equipment::IsValid(kind)) {
        // Item changes report success whatever the barracks does with the count. Energy takes its
        // own branch because its controller must also start or stop the regeneration timer.
        BarracksEnv::Instance().ChangeItemCount(kind, count);
        return true;
    }
    if (kind == VOCost::Energy) return Energy().Change(count);
    return _resources.Change(kind, count);
}

bool UserEnv::ChangeCost(const VOCost& cost, bool isDec) {
    const std::int32_t count = cost.Count();
    if (!isDec) return ChangeCost(cost.Kind, count);
    // The smallest integer has no positive counterpart, so negating it would overflow; it becomes
    // the largest integer instead.
    return ChangeCost(cost.Kind, count == std::numeric_limits<std::int32_t>::min()
                                     ? std::numeric_limits<std::int32_t>::max()
                                     : -count);
}

bool UserEnv::ChangeCost(const CostList& costs, bool isDec) {
    bool all = true;
    for (const auto& cost : costs)
        if (!cost || !ChangeCost(*cost, isDec)) all = false;
    return all;
}

std::int32_t UserEnv::GetCostCount(const std::string& kind) const {
    if (Equipment::IsValid(kind)) return BarracksEnv::Instance().GetItemCount(kind);
    // Energy needs no branch here, since its controller keeps the count in the resource store.
    // Reading it does not apply points that have fallen due.
    return _resources.GetCount(kind);
}

bool UserEnv::GiveRewardWithDropBonus(platform::Random& random, const CostPtr& reward, std::int32_t dropBonus,
                                      CostList* given) {
    // Cleared before any refusal, so the caller never sees a list left from an earlier reward.
    if (given) given->clear();
    if (!reward) return false;
    CostPtr evaluated = reward->Evaluate(random, dropBonus);
    if (!evaluated || evaluated->Count() <= 0) return false;
    CostList list = Conf::UnpackPrize(evaluated, true);
    for (const auto& cost : list)
        if (cost) ChangeCost(*cost, false);
    if (given) *given = std::move(list);
    return true;
}

bool UserEnv::GiveReward(platform::Random& random, const CostPtr& reward, CostList* given) {
    return GiveRewardWithDropBonus(random, reward, 0, given);
}

CostList UserEnv::GiveRewardsWithDropBonus(platform::Random& random, const CostList& rewards, std::int32_t dropBonus) {
    CostList all;
    // Rewards that evaluate to nothing add no entries. Equal kinds stay separate in the result;
    // GroupRewards merges them.
    for (const auto& reward : rewards) {
        CostList given;
        if (GiveRewardWithDropBonus(random, reward, dropBonus, &given))
            all.insert(all.end(), given.begin(), given.end());
    }
    return all;
}

CostList UserEnv::GiveRewards(platform::Random& random, const CostList& rewards) {
    return GiveRewardsWithDropBonus(random, rewards, 0);
}

// Kinds keep the order of their first appearance: A 5, B 2, A 3 becomes A 8, B 2. Entries are new
// objects, so adding to them leaves the caller's costs unchanged.
CostList UserEnv::GroupRewards(const CostList& costs) {
    CostList grouped;
    for (const auto& cost : costs) {
        if (!cost) continue;
        bool merged = false;
        for (auto& existing : grouped)
            if (existing->Kind == cost->Kind) {
                existing->SetCount(platform::Numbers::SaturatingAdd(existing->Count(), cost->Count()));
                merged = true;
                break;
            }
        if (!merged) grouped.push_back(std::make_shared<VOCost>(cost->Kind, cost->Count()));
    }
    return grouped;
}

// A call with stars stores the answer, one without counts another display. CanShowRateApp turns
// false on a positive answer or at the fourth display.
void UserEnv::UpdateRateApp(std::optional<std::int32_t> stars) {
    if (stars) _rateAppData.Stars = *stars;
    else
        _rateAppData.DisplaysCount = platform::Numbers::SaturatingAdd(_rateAppData.DisplaysCount, 1);
}

void UserEnv::OnMapDefeat() { _defeatCounter = platform::Numbers::SaturatingAdd(_defeatCounter, 1); }

void UserEnv::Cheat_ForwardTime(std::int32_t deltaSeconds) {
    if (!Hollowgate::Hollowgate::IsAdmin()) throw std::runtime_error("");
    // Forwards add up: 3600 twice gives 7200. The offset changes before the event, so listeners
    // that read the clock get the new time.
    _forwardedDeltaTime = platform::Numbers::SaturatingAdd(_forwardedDeltaTime, deltaSeconds);
    TimeForwarded().Raise();
}

void UserEnv::AdminChangeDefeatCounter(std::int32_t value) {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    _defeatCounter = value;
}

UserResourcesSaveData UserEnv::GetNewUserResources() {
    UserResourcesSaveData data;
    data.Resources.emplace();
    for (const auto& cost : References::NEW_PLAYER_RESOURCES)
        data.Resources->push_back(UserResourceSaveData{cost->Kind, cost->Count()});
    return data;
}

void UserEnv::StopDailyService() {
    // The subscription goes first, so disposing the service can't call back into OnDayEnded. With
    // no service running this does nothing harmful.
    _dayEndedSubscription.Reset();
    if (_dailyService) _dailyService->Dispose();
    _dailyService.reset();
}

void UserEnv::StartDailyService() {
    // A load may follow an earlier init or load, so the old service is stopped before another one
    // subscribes.
    StopDailyService();
    _dailyService = std::make_unique<Game::DailyService>(*this);
    _dayEndedSubscription = _dailyService->DayEndedEvent().Subscribe([this] { OnDayEnded(); });
    _currentDay = _dailyService->CurrentDay();
}

void UserEnv::OnDayEnded() {
    if (_dailyService) _currentDay = _dailyService->CurrentDay();
}

void UserEnv::ResetContent() {
    _resources.Init(GetNewUserResources());
    // No saved data means a timer of 0, which the controller reads as not started; its next
    // refresh below the maximum begins a full period.
    Energy().Init(std::nullopt);
    _forwardedDeltaTime = 0;
    _defeatCounter = 0;
    _currentDay = 0;
    _rateAppData = Game::RateAppData{};
}

void UserEnv::InitContent() { StartDailyService(); }

void UserEnv::LoadContent(UserSave& record) {
    _resources.Init(record.Resources);
    Energy().Init(record.Energy);
    _forwardedDeltaTime = record.ForwardedDeltaTime;
    _defeatCounter = record.DefeatCounter;
    _currentDay = record.CurrentDay;
    // The service is built from this store, so the forwarded offset and the saved day are put in
    // place before it starts. Starting it then replaces _currentDay with the service's own day.
    StartDailyService();
    if (record.RateAppData) _rateAppData = *record.RateAppData;
}

void UserEnv::SaveContent(UserSave& record) {
    record.Resources = _resources.GetSaveData();
    record.Energy = Energy().GetSaveData();
    record.ForwardedDeltaTime = _forwardedDeltaTime;
    record.DefeatCounter = _defeatCounter;
    record.CurrentDay = _currentDay;
    record.RateAppData = _rateAppData;
}

void UserEnv::ReleaseInstance() {
    // The service holds a reference to this store and its event calls back here, so it is stopped
    // before the base class releases the instance.
    StopDailyService();
    BaseStorageBehaviour<UserSave, UserEnv>::ReleaseInstance();
}

}  // namespace Game
