/*
 * Applies the player's blessing purchases and works out what they give the run. The level records,
 * the activation count and the active kind are the saved state; the effect list, the summed
 * effects and the drop bonus are derived from them and from the rows in Conf, so RebuildEffects
 * has to run after each change to the active kind. The configuration must be in place before a
 * save is loaded, because loading looks up the active row. ActivateMainBonus and
 * DeactivateMainBonus raise ActiveMainBonusChanged last, so a listener already reads the rebuilt
 * values.
 */
#include "game/state/BlessingEnv.h"

#include "game/config/Conf.h"
#include "game/config/QuestRecords.h"
#include "hollowgate/core/Hollowgate.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Game {

// Raises no event: a listener of ActiveMainBonusChanged hears nothing of a reset or a load.
void BlessingEnv::ResetContent() {
    activationsCounter = 0;
    activeMainBonusKind.reset();
    mainBonuses.clear();
    // A reset also drops the effects of the blessing that was active before it.
    _blessingEffectsList.clear();
    _blessingEffects.Clear();
    _dropsBonus = 0;
}

void BlessingEnv::SaveContent(BlessingSave& save) {
    save.ActivationsCounter = activationsCounter;
    save.ActiveMainBonusKind = activeMainBonusKind;
    save.MainBonuses = mainBonuses;
}

void BlessingEnv::LoadContent(BlessingSave& save) {
    activationsCounter = save.ActivationsCounter;
    activeMainBonusKind = save.ActiveMainBonusKind;
    // The records go in before the check below, which searches them. A document without the list
    // loads as no records, so each kind counts as level 0.
    mainBonuses = save.MainBonuses ? *save.MainBonuses : std::vector<BlessingMainBonusData>{};
    if (HasActiveMainBonus()) {
        const auto* record = FindMainBonus(*activeMainBonusKind);
        if (!record || !FindMainRow(record->Kind, record->Level)) {
            // Such a save would otherwise never load again; the run loses its blessing instead.
            Hollowgate::Hollowgate::ReportError(
                "[BlessingEnv]", fmt::format("LoadContent: active bonus '{0}' has no configured level {1}; dropped",
                                             *activeMainBonusKind, record ? record->Level : 0));
            // Clearing the kind before RebuildEffects matters, since ActiveMainRow throws for an
            // active kind without a record or row. The level records and the counter are kept.
            activeMainBonusKind.reset();
        }
    }
    RebuildEffects();
}

// The pointer leads into mainBonuses and is invalid once a record is added; null means the kind
// has no record yet.
BlessingMainBonusData* BlessingEnv::FindMainBonus(const std::string& kind) {
    auto found = std::find_if(mainBonuses.begin(), mainBonuses.end(),
                              [&](const BlessingMainBonusData& record) { return record.Kind == kind; });
    return found == mainBonuses.end() ? nullptr : &*found;
}

// Reads the whole table instead of stopping at the first match, so that a second main row for the
// same kind and level is reported as a configuration error.
std::shared_ptr<VOBlessingBonus> BlessingEnv::FindMainRow(const std::string& kind, std::int32_t level) {
    std::shared_ptr<VOBlessingBonus> found;
    for (const auto& row : Conf::BlessingBonuses) {
        if (!row->IsMainBonus() || row->Kind != kind || row->Level != level) continue;
        if (found) throw std::logic_error(fmt::format("BlessingEnv: two main rows for {0} level {1}", kind, level));
        found = row;
    }
    return found;
}

// Null only when no bonus is active. Otherwise it returns a row or throws, which lets callers that
// checked HasActiveMainBonus use the result without a null test.
std::shared_ptr<VOBlessingBonus> BlessingEnv::ActiveMainRow() const {
    if (!HasActiveMainBonus()) return nullptr;
    const auto matches = std::count_if(mainBonuses.begin(), mainBonuses.end(),
                                       [&](const BlessingMainBonusData& r) { return r.Kind == *activeMainBonusKind; });
    if (matches != 1)
        throw std::logic_error(
            fmt::format("BlessingEnv: {0} records for the active bonus '{1}'", matches, *activeMainBonusKind));
    // The cast is there because FindMainBonus is not const; the record is only read here.
    const auto& record = *const_cast<BlessingEnv*>(this)->FindMainBonus(*activeMainBonusKind);
    auto row = FindMainRow(record.Kind, record.Level);
    if (!row)
        throw std::logic_error(
            fmt::format("BlessingEnv: no main row for '{0}' at level {1}", record.Kind, record.Level));
    return row;
}

std::vector<std::shared_ptr<VOBlessingBonus>> BlessingEnv::UnlockedExtraRows() const {
    std::vector<std::shared_ptr<VOBlessingBonus>> rows;
    // With a counter of 3, extra rows requiring 1 and 3 are unlocked and one requiring 4 is not.
    for (const auto& row : Conf::BlessingBonuses)
        if (row->IsExtraBonus() && row->Requirement <= activationsCounter) rows.push_back(row);
    return rows;
}

void BlessingEnv::RebuildEffects() {
    _blessingEffectsList.clear();
    _dropsBonus = 0;
    if (HasActiveMainBonus()) {
        auto rows = UnlockedExtraRows();
        // The main row goes in front, so its effect leads the list, followed by the extras in
        // configuration order.
        rows.insert(rows.begin(), ActiveMainRow());
        for (const auto& row : rows) {
            if (row->ApplicableEffect) _blessingEffectsList.push_back(row->ApplicableEffect);
            // A main row of 10 with unlocked extras of 5 and 0 gives 15; negative values are left
            // out.
            if (row->DropsBonus > 0) _dropsBonus += row->DropsBonus;
        }
    }
    // Runs with no active bonus too, on an empty list, which is how a deactivation reaches the
    // summed effects.
    EffectLists lists;
    lists.Set(EffectOrder::Base, _blessingEffectsList);
    _blessingEffects.CalcUnitEffects(nullptr, &lists, nullptr);
}

void BlessingEnv::ActivateMainBonus(const std::string& kind) {
    const bool configured = std::any_of(Conf::BlessingBonuses.begin(), Conf::BlessingBonuses.end(),
                                        [&](const auto& row) { return row->Kind == kind; });
    if (!configured)
        throw std::runtime_error(
            "main bonus cannot be activated because there is no information in config for kind: '" + kind + "'");
    if (HasActiveMainBonus())
        throw std::runtime_error("main bonus cannot be activated because there is another active bonus: '" +
                                 *activeMainBonusKind + "', kind: '" + kind + "'");
    const auto* stored = FindMainBonus(kind);
    const std::int32_t level = stored ? stored->Level : 0;
    // A stored level 2 becomes 3 if a main row for level 3 exists and stays 2 if the table ends
    // there. A kind without a record starts from 0 and so reaches 1.
    const std::int32_t newLevel = FindMainRow(kind, level + 1) ? level + 1 : level;
    // A kind with no main row at the level it would reach (an extra bonus, say) could never be rebuilt or
    // loaded again, so it is refused before anything changes.
    if (!FindMainRow(kind, newLevel))
        throw std::runtime_error("main bonus cannot be activated because there is no main bonus level " +
                                 std::to_string(newLevel) + " for kind: '" + kind + "'");

    auto* record = FindMainBonus(kind);
    if (!record) record = &mainBonuses.emplace_back(BlessingMainBonusData{kind, 0});
    record->Level = newLevel;
    // The count stops at the largest requirement, beyond which no further extra row could unlock.
    if (activationsCounter < GetMaxActivations()) ++activationsCounter;
    activeMainBonusKind = kind;
    RebuildEffects();
    ActiveMainBonusChanged.Raise();
}

// Only the choice is dropped: the reached levels and the activation count stay for the next
// purchase.
void BlessingEnv::DeactivateMainBonus() {
    activeMainBonusKind.reset();
    RebuildEffects();
    ActiveMainBonusChanged.Raise();
}

std::int32_t BlessingEnv::GetMaxActivations() const {
    std::optional<std::int32_t> most;
    // Starting from the first extra row's own requirement avoids assuming a minimum; requirements
    // 3, 10 and 5 give 10.
    for (const auto& row : Conf::BlessingBonuses)
        if (row->IsExtraBonus()) most = std::max(most.value_or(row->Requirement), row->Requirement);
    if (!most) throw std::logic_error("BlessingEnv: the configuration has no extra bonus");
    return *most;
}

// Returns a copy, with level 0 for a kind that has no record; asking does not create one.
BlessingMainBonusData BlessingEnv::GetMainBonus(const std::string& kind) const {
    if (const auto* record = const_cast<BlessingEnv*>(this)->FindMainBonus(kind)) return *record;
    return BlessingMainBonusData{kind, 0};
}

bool BlessingEnv::HasCombatEffectsActive() const {
    if (!HasActiveMainBonus()) return false;
    if (ActiveMainRow()->EffectDesc) return true;
    const auto extras = UnlockedExtraRows();
    return std::any_of(extras.begin(), extras.end(), [](const auto& row) { return row->ApplicableEffect != nullptr; });
}

std::vector<std::shared_ptr<EffectDesc>> BlessingEnv::GetCombatEffects() const {
    std::vector<std::shared_ptr<EffectDesc>> effects;
    if (!HasActiveMainBonus()) return effects;
    if (auto desc = ActiveMainRow()->EffectDesc) effects.push_back(desc);
    for (const auto& row : UnlockedExtraRows())
        if (row->ApplicableEffect) effects.push_back(row->EffectDesc);
    return effects;
}

}  // namespace Game
