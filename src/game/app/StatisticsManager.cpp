/*
 * Sends progress events to the statistics service, each stage once for as long as it is remembered
 * as sent. The two TrySend methods look a stage up in the lists of what was already sent, note it
 * there, and pass it to SendFactToStat, which builds the event's name and parameters and picks the
 * sending call. The same lists are written to and read from the save record, so a stage sent in an
 * earlier session stays silent after loading.
 */
#include "game/app/StatisticsManager.h"

#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Game {

namespace {
using HG = Hollowgate::Hollowgate;

// Pairs a stage with the text that goes into its event name. Changing a text changes the name
// under which the event is sent, but not what the save holds, since that keeps the enum values.
struct StageNameEntry {
    StatisticsStage stage;
    const char* name;
};
constexpr StageNameEntry STAGE_NAMES[] = {
    {StatisticsStage::Inited, "Inited"},
    {StatisticsStage::Updated, "Updated"},
    {StatisticsStage::Loaded, "Loaded"},
    {StatisticsStage::Prewarmed, "Prewarmed"},
    {StatisticsStage::Started, "Started"},
    {StatisticsStage::PlayerTouch, "PlayerTouch"},
    {StatisticsStage::CombatTutorialPullFirstHero, "CombatTutorialPullFirstHero"},
    {StatisticsStage::CombatTutorialDragHero, "CombatTutorialDragHero"},
    {StatisticsStage::CombatTutorialStartCombat, "CombatTutorialStartCombat"},
    {StatisticsStage::CombatTutorialEquipBuff, "CombatTutorialEquipBuff"},
    {StatisticsStage::CombatTutorialPullSecondHero, "CombatTutorialPullSecondHero"},
    {StatisticsStage::CombatTutorialMergeHeroes, "CombatTutorialMergeHeroes"},
    {StatisticsStage::CombatTutorialFinish, "CombatTutorialFinish"},
    {StatisticsStage::CastleTutorialSelectMageForest, "CastleTutorialSelectMageForest"},
    {StatisticsStage::CastleTutorialOpenUpgradeHint, "CastleTutorialOpenUpgradeHint"},
    {StatisticsStage::CastleTutorialUpgradeHero, "CastleTutorialUpgradeHero"},
    {StatisticsStage::CastleTutorialEnterArmors, "CastleTutorialEnterArmors"},
    {StatisticsStage::CastleTutorialEquipArmor, "CastleTutorialEquipArmor"},
    {StatisticsStage::CastleTutorialEnterUpgrade, "CastleTutorialEnterUpgrade"},
    {StatisticsStage::CastleTutorialUpgradeArmor, "CastleTutorialUpgradeArmor"},
    {StatisticsStage::CastleTutorialToLobby, "CastleTutorialToLobby"},
    {StatisticsStage::CastleTutorialSetFirstHero, "CastleTutorialSetFirstHero"},
    {StatisticsStage::CastleTutorialToBattle, "CastleTutorialToBattle"},
    {StatisticsStage::CastleTutorialToMap2, "CastleTutorialToMap2"},
    {StatisticsStage::CastleTutorialEnterBattle, "CastleTutorialEnterBattle"},
    {StatisticsStage::Castle2TutorialSelectPaladin, "Castle2TutorialSelectPaladin"},
    {StatisticsStage::Castle2TutorialOpenUpgradeHint, "Castle2TutorialOpenUpgradeHint"},
    {StatisticsStage::Castle2TutorialUpgradeHero, "Castle2TutorialUpgradeHero"},
    {StatisticsStage::Castle2TutorialToLobby, "Castle2TutorialToLobby"},
    {StatisticsStage::Castle2TutorialSetSecondHero, "Castle2TutorialSetSecondHero"},
};
}  // namespace

// A linear search through the table; a stage without a row is not an error but yields its number
// in decimal, so a new stage needs a row here to be sent under a readable name.
std::string StageName(StatisticsStage stage) {
    for (const auto& entry : STAGE_NAMES)
        if (entry.stage == stage) return entry.name;
    return std::to_string(static_cast<std::int32_t>(stage));
}

std::string StageName(StatisticsMapStage stage) {
    switch (stage) {
        case StatisticsMapStage::StartLevel: return "StartLevel";
        case StatisticsMapStage::FinishLevel: return "FinishLevel";
        case StatisticsMapStage::FinishMap: return "FinishMap";
    }
    // Reached only by a value outside the three cases, for example one cast from a number; it is
    // then named by that number.
    return std::to_string(static_cast<std::int32_t>(stage));
}

// An absent reason adds no parameter, while an empty one is still sent. The caller's pairs follow
// the reason, and the admin mark comes last.
void StatisticsManager::SendFactToStat(const std::string& placement, const std::string& action,
                                       const std::optional<std::string>& reason, bool mmp, const Pairs& args) {
    try {
        const std::string name = "[" + placement + "] " + action;
        Pairs parameters;
        if (reason) parameters.emplace_back("reason", *reason);
        parameters.insert(parameters.end(), args.begin(), args.end());
        // This also decides the overload below: an admin's event has at least this one parameter,
        // so "[Stage] Inited" goes out bare for a player but with admin=true for an admin.
        if (HG::IsAdmin()) parameters.emplace_back("admin", "true");
        if (parameters.empty()) {
            if (mmp) HG::SendEventWithMMP(name);
            else
                HG::SendEvent(name);
        } else if (mmp) {
            HG::SendEventWithMMP(name, parameters);
        } else {
            HG::SendEvent(name, parameters);
        }
    } catch (...) {
        // Any exception from building or sending the event ends here, so statistics cannot
        // interrupt the game step that reported them.
        HG::ReportError(std::current_exception(), "SendFactToStat");
    }
}

void StatisticsManager::TrySendStatisticsStage(StatisticsStage stage) {
    if (std::find(_sentStagesList.begin(), _sentStagesList.end(), stage) != _sentStagesList.end()) {
        platform::Log::Info("[Stage] Stage {0} already set!", StageName(stage));
        return;
    }
    // Noted before sending, so a send that fails is not tried again by a later call.
    _sentStagesList.push_back(stage);
    SendFactToStat("Stage", StageName(stage), std::nullopt, stage == StatisticsStage::CombatTutorialFinish, {});
}

void StatisticsManager::TrySendStatisticsMapStage(StatisticsMapStage stage, std::int32_t map, std::int32_t level) {
    // Creates the empty list on first use of this map and level, so the same stage counts
    // separately for each pair.
    auto& stages = _sentMapStages[map][level];
    if (std::find(stages.begin(), stages.end(), stage) != stages.end()) {
        platform::Log::Info("[MapStage] Map Stage {0} on map {1}, level {2} already set!", StageName(stage), map,
                            level);
        return;
    }
    stages.push_back(stage);
    // Map and level travel as parameters, not in the name: StartLevel on map 2, level 3 is sent as
    // "[Stage] StartLevel" with map=2 and level=3.
    SendFactToStat("Stage", StageName(stage), std::nullopt, stage != StatisticsMapStage::StartLevel,
                   {{"map", std::to_string(map)}, {"level", std::to_string(level)}});
}

void StatisticsManager::ResetContent() {
    _sentStagesList.clear();
    _sentMapStages.clear();
}

void StatisticsManager::SaveContent(StatisticsSave& record) {
    record.SentStagesList = _sentStagesList;
    platform::OrderedMap<std::int32_t, StatisticsSave::LevelStages> maps;
    // The record holds its own wrapper type for the levels of a map, so each inner map is
    // converted before the outer one is wrapped.
    for (const auto& [map, levels] : _sentMapStages) maps.Set(map, StatisticsSave::LevelStages(levels));
    record.SentMapStages = DictionarySave<std::int32_t, StatisticsSave::LevelStages>(maps);
}

void StatisticsManager::LoadContent(StatisticsSave& record) {
    // A part missing from the record leaves the list in memory as it is; a stored stage list
    // replaces the current one instead of being merged with it.
    if (record.SentStagesList) _sentStagesList = *record.SentStagesList;
    if (record.SentMapStages)
        for (const auto& [map, levels] : record.SentMapStages->Load()) _sentMapStages.Set(map, levels.Load());
}

}  // namespace Game
