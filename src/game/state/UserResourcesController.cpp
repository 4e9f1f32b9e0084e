/*
 * Keeps one integer count per kind text and takes additions, spends and plain sets through one
 * argument check and one write path. A change checks the kind and amount, reads the old count and
 * hands both counts to Store, which writes, requests a save and raises the event. Cost lists are
 * summed by kind first, so they are judged as a whole before anything is spent. Loading bypasses
 * that path and fills the map directly.
 */
#include "game/state/UserResourcesController.h"

#include "game/config/VOCost.h"
#include "game/state/SaveManager.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Game {

namespace {
void Report(const std::string& condition) { Hollowgate::Hollowgate::ReportError("ur", condition); }
void RequestSave() {
    if (SaveManager::HasInstance()) SaveManager::Instance().Save(false);
}
}  // namespace

bool UserResourcesController::IsOkArgs(const std::string& kind, std::int32_t count, const char* tag) {
    if (kind.empty()) {
        Report(std::string(tag) + ": bad k: '" + kind + "'");
        return false;
    }
    if (count < 0) {
        Report(fmt::format("{0}: bad c: '{1}', k: '{2}'", tag, count, kind));
        return false;
    }
    return true;
}

std::int32_t UserResourcesController::GetCount(const std::string& kind) const {
    const auto* count = _resources.TryGet(kind);
    return count ? *count : 0;
}

// The map is written before the event goes out, so a handler that reads the count back gets the
// new one. A save is requested even when the count stays the same.
void UserResourcesController::Store(const std::string& kind, std::int32_t oldCount, std::int32_t newCount) {
    _resources.Set(kind, newCount);
    RequestSave();
    if (oldCount != newCount) _resourceChanged.Raise(ResourceChangedEventArgs{kind, oldCount, newCount});
}

bool UserResourcesController::Add(const std::string& kind, std::int32_t amount) {
    if (!IsOkArgs(kind, amount, "ad")) return false;
    const auto old = GetCount(kind);
    Store(kind, old, platform::Numbers::SaturatingAdd(old, amount));
    return true;
}

bool UserResourcesController::Add(const VOCost& cost) { return Add(cost.Kind, cost.Count()); }

bool UserResourcesController::TrySpend(const std::string& kind, std::int32_t amount) {
    if (!IsOkArgs(kind, amount, "sp")) return false;
    const auto old = GetCount(kind);
    // Widened to 64 bits because a loaded count may be negative, and taking a large amount from it
    // would overflow 32 bits.
    if (static_cast<std::int64_t>(old) - amount < 0) return false;
    Store(kind, old, old - amount);
    return true;
}

bool UserResourcesController::TrySpend(const VOCost& cost) { return TrySpend(cost.Kind, cost.Count()); }

bool UserResourcesController::Set(const std::string& kind, std::int32_t count) {
    if (!IsOkArgs(kind, count, "st")) return false;
    Store(kind, GetCount(kind), count);
    return true;
}

// A delta of -5 becomes a spend of 5. Zero takes the spend path too, so its kind is still checked.
bool UserResourcesController::Change(const std::string& kind, std::int32_t delta) {
    if (delta > 0) return Add(kind, delta);
    // The negation of the smallest integer is out of range; such a spend can never be afforded anyway.
    if (delta == std::numeric_limits<std::int32_t>::min()) {
        IsOkArgs(kind, 0, "sp");
        return false;
    }
    return TrySpend(kind, -delta);
}

bool UserResourcesController::IsEnough(const VOCost& cost) const { return IsEnough(cost.Kind, cost.Count()); }

// Costs of 60 and 50 of one kind against 100 owned fail, since 110 is compared, though each alone
// would pass. Null entries are skipped, and a shortfall does not end the loop, so `grouped` is
// complete either way. It is cleared first and must not be the same list as `costs`.
bool UserResourcesController::IsEnoughAll(const CostList& costs, CostList& grouped) const {
    grouped.clear();
    platform::OrderedMap<std::string, std::int64_t> sums;
    for (const auto& cost : costs) {
        if (!cost) continue;
        sums[cost->Kind] += cost->Count();
    }
    bool enough = true;
    for (const auto& [kind, sum] : sums) {
        const auto count = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
        grouped.push_back(std::make_shared<VOCost>(kind, count));
        if (static_cast<std::int64_t>(GetCount(kind)) < sum) enough = false;
    }
    return enough;
}

bool UserResourcesController::TrySpendAll(const CostList& costs) {
    // Every entry is checked before the first spend, and here a null one refuses the whole list.
    // An empty list succeeds.
    for (const auto& cost : costs) {
        if (!cost) return false;
        if (!IsOkArgs(cost->Kind, cost->Count(), "spal")) return false;
    }
    CostList grouped;
    if (!IsEnoughAll(costs, grouped)) return false;
    for (const auto& cost : grouped)
        if (!TrySpend(cost->Kind, cost->Count()))
            Report(fmt::format("spal: fail sp, '{0}:{1}'", cost->Kind, cost->Count()));
    return true;
}

void UserResourcesController::Init(const std::optional<UserResourcesSaveData>& data) {
    _resources.clear();
    if (!data || !data->Resources) return;
    // Entries of the same kind add up: 3 and 4 load as 7.
    for (const auto& entry : *data->Resources) {
        if (!entry.Kind) throw std::runtime_error("UserResourcesController.Init: a saved resource has no kind");
        _resources.Set(*entry.Kind, platform::Numbers::SaturatingAdd(GetCount(*entry.Kind), entry.Count));
    }
}

UserResourcesSaveData UserResourcesController::GetSaveData() const {
    UserResourcesSaveData data;
    // Creates the list even when nothing is owned, so the field is saved as empty and not as
    // absent.
    data.Resources.emplace();
    for (const auto& [kind, count] : _resources) data.Resources->push_back(UserResourceSaveData{kind, count});
    return data;
}

std::string UserResourcesController::Debug_GetStorage(char separator) const {
    std::string text;
    for (const auto& [kind, count] : _resources) {
        if (!text.empty()) text += separator;
        text += fmt::format("{0}:{1}", kind, count);
    }
    return text;
}

}  // namespace Game
