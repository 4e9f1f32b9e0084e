#pragma once
// The castle store: whether a run is in progress, how far the player has come through the maps, which
// maps have paid their first-completion reward, the squad of five slots, and the alert marks of the
// castle's bottom menu.

#include "game/state/BaseStorageBehaviour.h"
#include "game/state/CastleSceneVariant.h"
#include "game/state/DictionarySave.h"
#include "platform/core/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

struct CastleSave : BaseStorageContent {
    bool InCombat = false;
    std::int32_t MaxMapCompleted = -1;
    std::optional<std::vector<std::int32_t>> OneTimeRewardsCompleted;
    std::optional<std::vector<std::optional<std::string>>> SelectedUnits;
    std::optional<DictionarySave<CastleSceneVariant, bool>> MenuAlerts;

    template <typename V>
    void VisitFields(V& v) {
        v("ContentVersion", ContentVersion);
        v("InCombat", InCombat);
        v("MaxMapCompleted", MaxMapCompleted);
        v("OneTimeRewardsCompleted", OneTimeRewardsCompleted);
        v("SelectedUnits", SelectedUnits);
        v("MenuAlerts", MenuAlerts);
    }
};

class CastleEnv : public BaseStorageBehaviour<CastleSave, CastleEnv> {
public:
    static constexpr std::int32_t SQUAD_SIZE = 5;

    bool InCombat() const { return _inCombat; }
    // Sets the run flag; a change with needsSave writes at once.
    void SetCombat(bool value, bool needsSave);

    // The index of the highest completed map, -1 when none.
    std::int32_t MaxMapCompletedIndex() const { return _maxMapCompleted; }
    // The number of completed maps.
    std::int32_t MaxMapCompletedNumber() const { return _maxMapCompleted + 1; }
    // Raises the highest completed map to at least the index; true the first time the map is completed.
    bool TryCompleteMap(std::int32_t mapIndex);
    const std::vector<std::int32_t>& OneTimeRewardsCompleted() const { return _oneTimeRewardsCompleted; }

    const std::vector<std::optional<std::string>>& SelectedUnits() const { return _selectedUnits; }
    // The slot holding the hero kind, -1 when none.
    std::int32_t GetSelectedIndex(const std::string& kind) const;
    void SelectUnit(std::int32_t slot, const std::string& kind);
    bool HasSlot4() const { return _maxMapCompleted >= 0; }
    bool HasSlot5() const { return _maxMapCompleted > 0; }
    // Empties every slot whose hero the player has not unlocked; the number of slots stays.
    void ValidateUnits();
    void UnlockTutorialHeroes(bool hero1, bool combat1, bool hero2, bool combat2);

    const platform::OrderedMap<CastleSceneVariant, bool>& MenuAlerts() const { return _menuAlerts; }
    void SetMenuAlert(CastleSceneVariant variant, bool flag);

    void Cheat_SetMapCompleted(std::int32_t mapIndex);

protected:
    std::string fileName() const override { return "castle"; }
    std::int32_t saveVersion() const override { return 1; }
    void ResetContent() override;
    void SaveContent(CastleSave& record) override;
    void LoadContent(CastleSave& record) override;
    void InitContent() override;

private:
    void AddDefaultAlerts();
    void AddOneTimeReward(std::int32_t mapIndex);

    bool _inCombat = false;
    std::int32_t _maxMapCompleted = -1;
    std::vector<std::int32_t> _oneTimeRewardsCompleted;
    std::vector<std::optional<std::string>> _selectedUnits;
    platform::OrderedMap<CastleSceneVariant, bool> _menuAlerts;
};

}  // namespace Game
