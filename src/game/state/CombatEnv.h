#pragma once
// The run in progress: which map or dungeon is played, the level within it, the run's seed, its coins,
// tries and board places, the masteries chosen so far and whether its one resurrection was used. The
// combat writes every change into it, so a run survives a restart and resumes where it stood.

#include "game/combat/board/CellPosition.h"
#include "game/combat/board/CombatTemplates.h"
#include "game/combat/units/UnitSave.h"
#include "game/combat/units/UnitTeam.h"
#include "game/config/TRarity.h"
#include "game/state/BaseStorageBehaviour.h"
#include "game/state/SaveFields.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

class AbstractEffect;
class AbstractObjectSource;
class BuffSource;
class IBuffData;
class UnitSource;
class VOCombatMastery;

struct CombatSave : BaseStorageContent {
    std::optional<std::int32_t> Seed;
    std::int32_t Coins = 0;
    std::int32_t Tries = 0;
    std::int32_t PlacementLimit = 0;
    std::int32_t CurrentMap = 0;
    std::int32_t CurrentLevel = 0;
    std::optional<std::vector<BuffSave>> BuffSourceSaves = std::vector<BuffSave>{};
    std::optional<std::vector<BuffSave>> BuffBufferSourceSaves = std::vector<BuffSave>{};
    std::optional<std::vector<UnitSave>> UnitSourceSaves = std::vector<UnitSave>{};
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
        v("BuffSourceSaves", BuffSourceSaves);
        v("BuffBufferSourceSaves", BuffBufferSourceSaves);
        v("UnitSourceSaves", UnitSourceSaves);
        v("masteryBonuses", masteryBonuses);
        v("WasResurrection", WasResurrection);
        v("InDungeon", InDungeon);
    }
};

class CombatEnv : public BaseStorageBehaviour<CombatSave, CombatEnv> {
public:
    using SourcePtr = std::shared_ptr<AbstractObjectSource>;
    using BuffSourcePtr = std::shared_ptr<BuffSource>;
    using UnitSourcePtr = std::shared_ptr<UnitSource>;

    // The templates the board's units and items are made from. A set left empty becomes the game's
    // shipped set when it is first needed, so a stored board is never lost for want of templates.
    Game::CombatTemplates combatTemplates;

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
    // The board in the order its pieces arrived; the source at a cell is the first one standing there.
    const std::vector<SourcePtr>& SourceObjects() const { return _sourceObjects; }
    // Items won but not yet placed, oldest first.
    const std::vector<BuffSourcePtr>& DropBuffer() const { return _dropBuffer; }
    const Game::CombatTemplates& CombatTemplates();

    void NextLevel() { _currentLevel += 1; }
    void ChangeTries(std::int32_t delta);
    void ChangeCoins(std::int32_t delta);
    void Resurrect() { _wasResurrection = true; }
    void AddMastery(std::shared_ptr<VOCombatMastery> mastery);
    // The price of the next board place, 0 when no further place can be bought.
    std::int32_t GetBuyPlacementLimitCost() const;
    void BuyPlacementLimit();

    void AddSourceObject(SourcePtr source);
    // Removes the source at the cell, which must hold one.
    void RemoveSourceObject(CellPosition cell);
    // Removes that very source, if it is on the board.
    void RemoveSourceObject(const SourcePtr& source);
    // The source at the old cell moves to the new one; a source already there takes the old cell.
    void MoveSourceObject(CellPosition oldCell, CellPosition newCell);
    // The item at the item cell leaves the board and goes to the unit at the unit cell.
    void EquipSourceObject(CellPosition unitCell, CellPosition itemCell);
    void AddDropBuffer(BuffSourcePtr source);
    // The oldest waiting item joins the board at the cell.
    BuffSourcePtr PullFromDropBuffer(CellPosition cell);

    // A unit of the kind and stars with a fresh index at cell (0, 0); none when the templates have no
    // entry for the kind. Heroes come from the roster with the blessing, enemies from their rows scaled
    // for the map or the dungeon; in a dungeon the day's effects on their side join both.
    UnitSourcePtr GetUnitSource(const std::string& kind, std::int32_t stars);
    // A saved unit on its cell, wearing its saved items.
    UnitSourcePtr GetUnitSource(const UnitSave& save);
    // An item source with a fresh index for that very item.
    BuffSourcePtr GetBuffSource(std::shared_ptr<IBuffData> data);
    BuffSourcePtr GetBuffSource(BuffType type, BuffRarity rarity);
    // A saved item on its cell.
    BuffSourcePtr GetBuffSource(const BuffSave& save);

    // A fresh object index, or the given one when it is not below the last handed out.
    std::int32_t HandleIndex(std::optional<std::int32_t> index = std::nullopt);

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
    std::vector<SourcePtr>::iterator FindSource(CellPosition cell);
    std::vector<std::shared_ptr<AbstractEffect>> DayEffectsFor(UnitTeam team) const;
    void LoadBoard(const CombatSave& record);

    std::int32_t _currentLevel = 0;
    bool _inDungeon = false;
    std::int32_t _currentMap = 0;
    std::optional<std::int32_t> _seed;
    std::int32_t _coins = 0;
    std::int32_t _tries = 0;
    std::int32_t _placementLimit = 0;
    std::vector<SourcePtr> _sourceObjects;
    std::vector<BuffSourcePtr> _dropBuffer;
    std::vector<std::shared_ptr<VOCombatMastery>> _selectedMasteryItems;
    bool _wasResurrection = false;
    std::int32_t _globalIndex = 0;
};

}  // namespace Game
