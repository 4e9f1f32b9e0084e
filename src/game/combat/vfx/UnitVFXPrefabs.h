#pragma once
// The combat scene's registry of the visuals that belong to units rather than to skills: the loop shown
// on a unit while it carries an effect of a kind, the one-shot sequences of a unit's spawn, upgrade,
// resurrection and death, of holy stacks detonating and of a shield shattering, and the two template
// materials of the death dissolve and the stealth look. Every sequence it hands out is a fresh copy of
// its template, which the caller plays.

#include "game/app/Singleton.h"
#include "game/combat/vfx/VFXSequence.h"
#include "platform/render/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

struct UnitVFXPrefab {
    std::string Kind;
    std::shared_ptr<const VFX::VFXSequenceTemplate> Sequence;
};

class UnitVFXPrefabs : public Singleton<UnitVFXPrefabs> {
public:
    using Template = std::shared_ptr<const VFX::VFXSequenceTemplate>;

    std::shared_ptr<platform::Material> dissolveMaterial;
    std::shared_ptr<platform::Material> stealthMaterial;
    Template vfxSpawn;
    Template vfxUpgrade;
    Template vfxResurrect;
    Template vfxDeath;
    Template vfxHolyStackDetonate;
    Template vfxShieldShatter;
    // First entry wins for a kind.
    std::vector<UnitVFXPrefab> vfxList;

    // Sets every field to the game's own templates and materials, as the combat scene is built with.
    void UseDefaults();

    const std::shared_ptr<platform::Material>& DissolveMaterial() const { return dissolveMaterial; }
    const std::shared_ptr<platform::Material>& StealthMaterial() const { return stealthMaterial; }
    bool HasVFX(const std::string& kind) const;
    // A fresh copy under the parent (or at the scene root); none for a kind without an entry.
    VFX::VFXSequence* GetVFXInstance(const std::string& kind, platform::GameObject* parent = nullptr) const;
    VFX::VFXSequence* GetSpawnVFXInstance(platform::GameObject* parent = nullptr) const;
    VFX::VFXSequence* GetUpgradeVFXInstance(platform::GameObject* parent = nullptr) const;
    VFX::VFXSequence* GetResurrectVFXInstance(platform::GameObject* parent = nullptr) const;
    VFX::VFXSequence* GetDeathVFXInstance(platform::GameObject* parent = nullptr) const;
    VFX::VFXSequence* GetHolyStackDetonateVFXInstance(platform::GameObject* parent = nullptr) const;
    VFX::VFXSequence* GetShieldShatterVFXInstance(platform::GameObject* parent = nullptr) const;
    // The templates as hidden objects, for warming their particle assets before play: resurrect,
    // upgrade, death, holy-stack detonation, shield shatter, then every loop in list order, then spawn.
    std::vector<platform::Handle<platform::GameObject>> GetPrewarmList();

private:
    static VFX::VFXSequence* Copy(const Template& sequence, platform::GameObject* parent);

    std::vector<platform::Handle<platform::GameObject>> _prewarmObjects;
};

}  // namespace Game
