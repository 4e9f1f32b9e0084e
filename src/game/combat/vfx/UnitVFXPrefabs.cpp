/*
 * Holds the unit effect templates and hands out instances of them. UseDefaults fills the registry
 * from the presets, each getter finds its template and passes it to Copy, and an unset template or
 * unknown kind gives null, which callers must test. The prewarm list is the exception to fresh
 * copies: its instances are kept and returned again.
 */
#include "game/combat/vfx/UnitVFXPrefabs.h"

#include "game/combat/vfx/VFXPresets.h"
#include "platform/scene/GameObject.h"

namespace Game {

using VFX::VFXPresets;
using VFX::VFXSequence;

void UnitVFXPrefabs::UseDefaults() {
    dissolveMaterial = std::make_shared<platform::Material>("Ember/Dissolve", "UnitDissolve");
    stealthMaterial = std::make_shared<platform::Material>("Ember/Stealth", "UnitStealth");
    // Copies the preset into a shared object of the registry's own, so replacing a field here
    // leaves the presets untouched.
    auto share = [](const VFX::VFXSequenceTemplate& sequence) {
        return std::make_shared<const VFX::VFXSequenceTemplate>(sequence);
    };
    vfxSpawn = share(VFXPresets::Spawn());
    vfxUpgrade = share(VFXPresets::Upgrade());
    vfxResurrect = share(VFXPresets::Resurrect());
    vfxDeath = share(VFXPresets::Death());
    vfxHolyStackDetonate = share(VFXPresets::HolyStackDetonate());
    vfxShieldShatter = share(VFXPresets::ShieldShatter());
    // Emptied first, so a second call does not list every kind twice.
    vfxList.clear();
    for (const auto& [kind, sequence] : VFXPresets::EffectLoops()) vfxList.push_back({kind, share(sequence)});
}

bool UnitVFXPrefabs::HasVFX(const std::string& kind) const {
    for (const auto& entry : vfxList)
        if (entry.Kind == kind) return true;
    return false;
}

VFXSequence* UnitVFXPrefabs::Copy(const Template& sequence, platform::GameObject* parent) {
    if (!sequence) return nullptr;
    return &sequence->Instantiate(parent);
}

VFXSequence* UnitVFXPrefabs::GetVFXInstance(const std::string& kind, platform::GameObject* parent) const {
    for (const auto& entry : vfxList)
        if (entry.Kind == kind) return Copy(entry.Sequence, parent);
    return nullptr;
}

VFXSequence* UnitVFXPrefabs::GetSpawnVFXInstance(platform::GameObject* parent) const { return Copy(vfxSpawn, parent); }
VFXSequence* UnitVFXPrefabs::GetUpgradeVFXInstance(platform::GameObject* parent) const {
    return Copy(vfxUpgrade, parent);
}
VFXSequence* UnitVFXPrefabs::GetResurrectVFXInstance(platform::GameObject* parent) const {
    return Copy(vfxResurrect, parent);
}
VFXSequence* UnitVFXPrefabs::GetDeathVFXInstance(platform::GameObject* parent) const { return Copy(vfxDeath, parent); }
VFXSequence* UnitVFXPrefabs::GetHolyStackDetonateVFXInstance(platform::GameObject* parent) const {
    return Copy(vfxHolyStackDetonate, parent);
}
VFXSequence* UnitVFXPrefabs::GetShieldShatterVFXInstance(platform::GameObject* parent) const {
    return Copy(vfxShieldShatter, parent);
}

std::vector<platform::Handle<platform::GameObject>> UnitVFXPrefabs::GetPrewarmList() {
    // Instances destroyed since the last call are dropped. New ones are made only when none is
    // left; a list that lost some is returned shorter.
    std::erase_if(_prewarmObjects, [](const auto& handle) { return !handle; });
    if (_prewarmObjects.empty()) {
        std::vector<Template> order{vfxResurrect, vfxUpgrade, vfxDeath, vfxHolyStackDetonate, vfxShieldShatter};
        for (const auto& entry : vfxList) order.push_back(entry.Sequence);
        // The spawn effect plays as every unit comes onto the board, so it is warmed as well.
        order.push_back(vfxSpawn);
        // Kept under the registry's own object; templates that are unset are passed over.
        for (const auto& sequence : order)
            if (sequence) _prewarmObjects.emplace_back(sequence->Instantiate(&GetGameObject()).GetGameObject());
    }
    return _prewarmObjects;
}

}  // namespace Game
