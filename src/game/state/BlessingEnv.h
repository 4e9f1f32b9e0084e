#pragma once
// The blessing store: the main bonus the player bought for the next run, the level each main bonus has
// reached and the count of activations, which unlocks extra bonuses. From these it derives the effects
// every hero of the run receives and the drop bonus of the run's gold.

#include "game/combat/effects/EffectTypes.h"
#include "game/combat/effects/UnitEffects.h"
#include "game/state/BaseStorageBehaviour.h"
#include "platform/core/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class AbstractEffect;
class EffectDesc;
class VOBlessingBonus;

class BlessingMainBonusData {
public:
    std::string Kind;
    std::int32_t Level = 0;

    template <typename Visitor>
    void VisitFields(Visitor& visit) {
        visit("Kind", Kind);
        visit("Level", Level);
    }
};

class BlessingSave : public BaseStorageContent {
public:
    std::int32_t ActivationsCounter = 0;
    std::optional<std::string> ActiveMainBonusKind;
    std::optional<std::vector<BlessingMainBonusData>> MainBonuses;

    template <typename Visitor>
    void VisitFields(Visitor& visit) {
        visit("ContentVersion", ContentVersion);
        visit("ActivationsCounter", ActivationsCounter);
        visit("ActiveMainBonusKind", ActiveMainBonusKind);
        visit("MainBonuses", MainBonuses);
    }
};

class BlessingEnv : public BaseStorageBehaviour<BlessingSave, BlessingEnv> {
public:
    std::int32_t ActivationsCounter() const { return activationsCounter; }
    const std::optional<std::string>& ActiveMainBonusKind() const { return activeMainBonusKind; }
    bool HasActiveMainBonus() const { return activeMainBonusKind && !activeMainBonusKind->empty(); }
    const std::vector<BlessingMainBonusData>& MainBonuses() const { return mainBonuses; }
    const std::vector<std::shared_ptr<AbstractEffect>>& BlessingEffectsList() const { return _blessingEffectsList; }
    std::int32_t DropsBonus() const { return _dropsBonus; }

    platform::Event<> ActiveMainBonusChanged;

    void ResetContent() override;
    void SaveContent(BlessingSave& save) override;
    void LoadContent(BlessingSave& save) override;

    // Raises the kind's level by one up to its top and makes it the bonus of the next run.
    void ActivateMainBonus(const std::string& kind);
    void DeactivateMainBonus();
    // The largest requirement among the extra bonuses.
    std::int32_t GetMaxActivations() const;
    BlessingMainBonusData GetMainBonus(const std::string& kind) const;
    bool HasCombatEffectsActive() const;
    std::vector<std::shared_ptr<EffectDesc>> GetCombatEffects() const;
    // The active blessing's effects summed per mechanic; the hero screens add it to the shown stats.
    float GetStatMechanicBonus(EffectMechanic mechanic) const { return _blessingEffects.GetMechanicValue(mechanic); }

protected:
    std::string fileName() const override { return "blessingSave"; }
    std::int32_t saveVersion() const override { return 1; }

private:
    BlessingMainBonusData* FindMainBonus(const std::string& kind);
    static std::shared_ptr<VOBlessingBonus> FindMainRow(const std::string& kind, std::int32_t level);
    std::shared_ptr<VOBlessingBonus> ActiveMainRow() const;
    std::vector<std::shared_ptr<VOBlessingBonus>> UnlockedExtraRows() const;
    void RebuildEffects();

    std::int32_t activationsCounter = 0;
    std::optional<std::string> activeMainBonusKind;
    std::vector<BlessingMainBonusData> mainBonuses;
    std::vector<std::shared_ptr<AbstractEffect>> _blessingEffectsList;
    UnitEffects _blessingEffects;
    std::int32_t _dropsBonus = 0;
};

}  // namespace Game
