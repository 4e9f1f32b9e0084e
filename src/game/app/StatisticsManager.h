/*
 * Holds the stages already sent in two working containers, a flat list for the one-time stages and
 * a table nested by map and level for progress on the maps. StatisticsSave carries the same data
 * to and from storage, and the reset, save and load overrides connect the two. Whether the first
 * touch is still awaited is a separate flag outside the record, so it starts afresh with a new run
 * instead of being restored.
 */
#pragma once
// The game's gateway to the analytics stream: game facts become events with a fixed naming scheme, and the
// one-time funnel stages (start-up, first touch, tutorial steps, level and map progress) are sent at most
// once per save, since the stages already sent are stored with it.

#include "game/state/BaseStorageBehaviour.h"
#include "game/state/DictionarySave.h"
#include "platform/core/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

// These numbers are not those of the tutorial steps: the castle tutorial's UpgradeHero is step 300
// but stage 220. A step therefore has to go through an explicit mapping and cannot be cast to a
// stage.
enum class StatisticsStage : std::int32_t {
    Inited = 10,
    Updated = 20,
    Loaded = 30,
    Prewarmed = 40,
    Started = 50,
    PlayerTouch = 60,
    CombatTutorialPullFirstHero = 100,
    CombatTutorialDragHero = 110,
    CombatTutorialStartCombat = 120,
    CombatTutorialEquipBuff = 130,
    CombatTutorialPullSecondHero = 140,
    CombatTutorialMergeHeroes = 150,
    CombatTutorialFinish = 160,
    CastleTutorialSelectMageForest = 200,
    CastleTutorialOpenUpgradeHint = 210,
    CastleTutorialUpgradeHero = 220,
    CastleTutorialEnterArmors = 230,
    CastleTutorialEquipArmor = 240,
    CastleTutorialEnterUpgrade = 250,
    CastleTutorialUpgradeArmor = 260,
    CastleTutorialToLobby = 270,
    CastleTutorialSetFirstHero = 280,
    CastleTutorialToBattle = 290,
    CastleTutorialToMap2 = 300,
    CastleTutorialEnterBattle = 310,
    Castle2TutorialSelectPaladin = 500,
    Castle2TutorialOpenUpgradeHint = 510,
    Castle2TutorialUpgradeHero = 520,
    Castle2TutorialToLobby = 530,
    Castle2TutorialSetSecondHero = 540,
};

enum class StatisticsMapStage : std::int16_t { StartLevel = 10, FinishLevel = 20, FinishMap = 30 };

std::string StageName(StatisticsStage stage);
std::string StageName(StatisticsMapStage stage);

struct StatisticsSave : BaseStorageContent {
    using LevelStages = DictionarySave<std::int32_t, std::vector<StatisticsMapStage>>;
    // An unset optional differs from an empty list, so code reading a record has to check for a
    // value before using the contents.
    std::optional<std::vector<StatisticsStage>> SentStagesList;
    // Nested by two integer keys, with a list of stages at the bottom, so the same stage can be
    // recorded again under another map or level.
    std::optional<DictionarySave<std::int32_t, LevelStages>> SentMapStages;

    template <typename V>
    void VisitFields(V& v) {
        v("ContentVersion", ContentVersion);
        v("SentStagesList", SentStagesList);
        v("SentMapStages", SentMapStages);
    }
};

class StatisticsManager : public BaseStorageBehaviour<StatisticsSave, StatisticsManager> {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    static constexpr const char* Reason_BtPrice_Resource = "btRes";
    static constexpr const char* Reason_BtPrice_Free = "btFree";
    static constexpr const char* Reason_BtPrice_AdsRewardedVideo = "btAdsRV";

    // Sends "[placement] action" with the reason, the pairs and the administrator mark; never throws.
    static void SendFactToStat(const std::string& placement, const std::string& action,
                               const std::optional<std::string>& reason, bool mmp, const Pairs& args);
    void TrySendStatisticsStage(StatisticsStage stage);
    void TrySendStatisticsMapStage(StatisticsMapStage stage, std::int32_t map, std::int32_t level);
    // Clears the flag and does nothing else; the PlayerTouch stage is not sent from here.
    void Touch() { isWaitingForTouch = false; }
    bool IsWaitingForTouch() const { return isWaitingForTouch; }

protected:
    // The member starts as false, so IsWaitingForTouch answers false until this has run.
    void OnAwake() override { isWaitingForTouch = true; }
    std::string fileName() const override { return "statistics"; }
    std::int32_t saveVersion() const override { return 1; }
    void ResetContent() override;
    void SaveContent(StatisticsSave& record) override;
    void LoadContent(StatisticsSave& record) override;

private:
    using Levels = platform::OrderedMap<std::int32_t, std::vector<StatisticsMapStage>>;
    std::vector<StatisticsStage> _sentStagesList;
    platform::OrderedMap<std::int32_t, Levels> _sentMapStages;
    bool isWaitingForTouch = false;
};

}  // namespace Game
