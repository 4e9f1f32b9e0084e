#pragma once
// The run in progress: which map or dungeon is played, the level within it, the run's seed, its coins,
// tries and board places, the masteries chosen so far and whether its one resurrection was used. The
// combat writes every change into it, so a run survives a restart and resumes where it stood.

#include "game/combat/board/CombatTemplates.h"
#include "game/config/TRarity.h"
#include "game/state/BaseStorageBehaviour.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

class VOCombatMastery;
class UnitSource;

struct CombatSave : BaseStorageContent {
    std::optional<std::int32_t> Seed;
    std::int32_t Coins = 0;
    std::int32_t Tries = 0;
    std::int32_t PlacementLimit = 0;
    std::int32_t CurrentMap = 0;
    std::int32_t CurrentLevel = 0;
    std::optional<std::vector<std::pair<std::string, TRarity>>> masteryBonuses =
        std::vector<std::pair<std::string, TRarity>>{};
    bool WasResurrection = false;
    bool InDungeon = false;

    template <typename V>
    void VisitFields(V& v) {
        v("ContentVersion", ContentVersion);
        v("Seed", Seed);
        v("Coins", Coins);
        v("Tries", Tries);
        v("PlacementLimit", PlacementLimit);
        v("CurrentMap", CurrentMap);
        v("CurrentLevel", CurrentLevel);
        v("masteryBonuses", masteryBonuses);
        v("WasResurrection", WasResurrection);
        v("InDungeon", InDungeon);
    }
};

class CombatEnv : public BaseStorageBehaviour<CombatSave, CombatEnv> {
public:
    // A new run on a map (neither start saves; the caller does).
    void InitMap(std::int32_t mapIndex);
    void InitDungeon();
    // The combat scene calls this on entry: a run flag without a run starts one on the first map, so a
    // damaged save can never leave every combat start failing.
    void EnsureRun();

    // Throws "Seed is not ready" outside a run.
    std::int32_t Seed() const;
    bool HasSeed() const { return _seed.has_value(); }
    std::int32_t CurrentMap() const { return _currentMap; }
    std::int32_t CurrentLevel() const { return _currentLevel; }
    bool InDungeon() const { return _inDungeon; }
    std::int32_t Coins() const { return _coins; }
    std::int32_t Tries() const { return _tries; }
    std::int32_t PlacementLimit() const { return _placementLimit; }
    bool WasResurrection() const { return _wasResurrection; }
    const std::vector<std::shared_ptr<VOCombatMastery>>& SelectedMasteryItems() const { return _selectedMasteryItems; }

    void NextLevel() { _currentLevel += 1; }
    void ChangeTries(std::int32_t delta);
    void ChangeCoins(std::int32_t delta);
    void Resurrect() { _wasResurrection = true; }
    void AddMastery(std::shared_ptr<VOCombatMastery> mastery);
    // The price of the next board place, 0 when no further place can be bought.
    std::int32_t GetBuyPlacementLimitCost() const;
    void BuyPlacementLimit();

    // A fresh object index, or the given one when it is not below the last handed out.
    std::int32_t HandleIndex(std::optional<std::int32_t> index = std::nullopt);

    // The templates from which the fight's units and items are made.
    CombatTemplates& CombatPrefabs() { return _combatPrefabs; }
    const CombatTemplates& CombatPrefabs() const { return _combatPrefabs; }
    // A new source of a unit of that kind and stars, with a fresh object index at cell (0, 0); none when
    // the templates have no entry for the kind. Heroes come from the barracks with the blessing's effects,
    // enemies from their row with the map's balance; in a dungeon both take the day's effects aimed at
    // their team.
    std::shared_ptr<UnitSource> GetUnitSource(const std::string& kind, std::int32_t stars);

    void DebugPlacementLimit();
    void DebugChangeLevel(std::int32_t delta);

protected:
    std::string fileName() const override { return "combat"; }
    std::int32_t saveVersion() const override { return 1; }
    void ResetContent() override;
    void SaveContent(CombatSave& record) override;
    void LoadContent(CombatSave& record) override;
    void InitContent() override;

private:
    static std::int32_t MapLevelCount(std::int32_t mapIndex);

    std::int32_t _currentLevel = 0;
    bool _inDungeon = false;
    std::int32_t _currentMap = 0;
    std::optional<std::int32_t> _seed;
    std::int32_t _coins = 0;
    std::int32_t _tries = 0;
    std::int32_t _placementLimit = 0;
    std::vector<std::shared_ptr<VOCombatMastery>> _selectedMasteryItems;
    bool _wasResurrection = false;
    std::int32_t _globalIndex = 0;
    CombatTemplates _combatPrefabs;
};

}  // namespace Game
