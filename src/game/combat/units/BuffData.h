#pragma once
// A combat item's data: a sword, staff, armour, bow or shield of one of four rarities with its base
// effect and bonus effects, or a book that raises a hero's stars. Two equal items merge into one of the
// next rarity, which may gain bonus effects drawn with the run's generator.

#include "game/combat/units/IBuffData.h"
#include "game/combat/units/UnitSave.h"

#include <memory>
#include <vector>

namespace Game {

class BuffData : public IBuffData {
public:
    BuffData(BuffType type, BuffRarity rarity);
    explicit BuffData(const BuffSave& save);

    BuffType GetBuffType() const override { return _buffType; }
    BuffRarity GetBuffRarity() const override { return _buffRarity; }
    const EffectPtr& BaseEffect() const override { return _baseEffect; }
    const std::vector<EffectPtr>& Effects() const override { return _effects; }
    bool CanMerge(const IBuffData& other) const override;
    void Upgrade(const IBuffData& other) override;
    int GetBookBuffLimit() const override;

    void AddEffects(const std::vector<std::shared_ptr<EffectDesc>>& descs);
    // A bonus descriptor for the type and rarity whose kind is none of the excluded, drawn uniformly.
    static std::shared_ptr<EffectDesc> GetRandomEffectDesc(BuffType type, BuffRarity rarity,
                                                           const std::vector<std::string>& excludedKinds);
    static std::shared_ptr<EffectDesc> GetDefaultEffectDesc(BuffType type, BuffRarity rarity);

private:
    BuffType _buffType;
    BuffRarity _buffRarity;
    EffectPtr _baseEffect;
    std::vector<EffectPtr> _effects;
};

}  // namespace Game
