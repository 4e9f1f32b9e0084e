/*
 * Tracks the player's progress through the maps, the squad and the menu alerts between runs. Map
 * progress feeds back into the squad, because the fourth and fifth slots open with it, and hero
 * choices are checked against BarracksEnv. Of the changes made here only SetCombat can trigger a
 * save itself; the others stay in memory until the store is next saved.
 */
#include "game/state/CastleEnv.h"

#include "game/config/References.h"
#include "game/state/BarracksEnv.h"
#include "game/state/SaveManager.h"
#include "hollowgate/core/Hollowgate.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Game {

namespace {
// AddDefaultAlerts walks this list, so a new variant needs an entry here to receive a default
// mark.
constexpr CastleSceneVariant ALL_VARIANTS[] = {CastleSceneVariant::Shop, CastleSceneVariant::Lobby,
                                               CastleSceneVariant::Battle, CastleSceneVariant::Library,
                                               CastleSceneVariant::Forge};

// Without a barracks instance each hero counts as locked, so ValidateUnits would then empty the
// whole squad.
bool IsUnlocked(const std::string& kind) {
    return BarracksEnv::HasInstance() && BarracksEnv::Instance().IsUnlockedHero(kind);
}
}  // namespace

void CastleEnv::SetCombat(bool value, bool needsSave) {
    // An unchanged flag returns before the save, even when needsSave is set.
    if (value == _inCombat) return;
    _inCombat = value;
    if (needsSave && SaveManager::HasInstance()) SaveManager::Instance().Save(true);
}

// Records an index at most once and, unlike TryCompleteMap, leaves the highest completed map
// alone.
void CastleEnv::AddOneTimeReward(std::int32_t mapIndex) {
    if (std::find(_oneTimeRewardsCompleted.begin(), _oneTimeRewardsCompleted.end(), mapIndex) ==
        _oneTimeRewardsCompleted.end())
        _oneTimeRewardsCompleted.push_back(mapIndex);
}

bool CastleEnv::TryCompleteMap(std::int32_t mapIndex) {
    // Progress is raised before the reward check, so it counts even for a map already paid. With a
    // highest map of 4, a first completion of map 2 keeps 4, records 2 and returns true.
    _maxMapCompleted = std::max(_maxMapCompleted, mapIndex);
    if (std::find(_oneTimeRewardsCompleted.begin(), _oneTimeRewardsCompleted.end(), mapIndex) !=
        _oneTimeRewardsCompleted.end())
        return false;
    _oneTimeRewardsCompleted.push_back(mapIndex);
    return true;
}

std::int32_t CastleEnv::GetSelectedIndex(const std::string& kind) const {
    for (std::size_t i = 0; i < _selectedUnits.size(); ++i)
        if (_selectedUnits[i] == kind) return static_cast<std::int32_t>(i);
    return -1;
}

// A hero may hold one slot only, so a kind already in the squad is refused, even for the slot it
// stands in.
void CastleEnv::SelectUnit(std::int32_t slot, const std::string& kind) {
    if (slot < 0 || slot >= SQUAD_SIZE || static_cast<std::size_t>(slot) >= _selectedUnits.size() ||
        GetSelectedIndex(kind) != -1)
        throw std::runtime_error(fmt::format("CastleEnv.SetUnit: error index {0} with kind {1}", slot, kind));
    // Slots count from zero: index 4 needs map index 1 completed, index 3 needs map index 0.
    if (slot == 4 && !HasSlot5()) throw std::runtime_error("CastleEnv.SetUnit: error cannot select slot 5: locked");
    if (slot == 3 && !HasSlot4()) throw std::runtime_error("CastleEnv.SetUnit: error cannot select slot 4: locked");
    if (!IsUnlocked(kind)) throw std::runtime_error("CastleEnv.SetUnit: error cannot select unit " + kind);
    _selectedUnits[static_cast<std::size_t>(slot)] = kind;
}

void CastleEnv::ValidateUnits() {
    for (auto& unit : _selectedUnits)
        if (unit && !IsUnlocked(*unit)) unit.reset();
}

void CastleEnv::UnlockTutorialHeroes(bool hero1, bool combat1, bool hero2, bool combat2) {
    _selectedUnits = References::NEW_PLAYER_UNITS;
    // Pads the starting squad with empty slots, so that indexes 3 and 4 exist for the writes
    // below.
    _selectedUnits.resize(SQUAD_SIZE);
    if (hero1) _selectedUnits[3] = "hr_mage_forest";
    if (combat1) AddOneTimeReward(0);
    if (hero2) _selectedUnits[4] = "hr_paladin";
    if (combat2) AddOneTimeReward(1);
}

void CastleEnv::SetMenuAlert(CastleSceneVariant variant, bool flag) { _menuAlerts.Set(variant, flag); }

void CastleEnv::Cheat_SetMapCompleted(std::int32_t mapIndex) {
    if (!Hollowgate::Hollowgate::IsAdmin()) throw std::runtime_error("");
    // Sets the value outright, so it can also lower the progress.
    _maxMapCompleted = mapIndex;
}

void CastleEnv::AddDefaultAlerts() {
    for (auto variant : ALL_VARIANTS) _menuAlerts.Set(variant, false);
}

void CastleEnv::ResetContent() {
    _selectedUnits.clear();
    _menuAlerts.clear();
    _oneTimeRewardsCompleted.clear();
    // -1 stands for no completed map, which keeps both extra slots locked.
    _maxMapCompleted = -1;
}

void CastleEnv::InitContent() {
    _inCombat = true;
    _selectedUnits = References::NEW_PLAYER_UNITS;
    AddDefaultAlerts();
}

void CastleEnv::SaveContent(CastleSave& record) {
    record.InCombat = _inCombat;
    record.MaxMapCompleted = _maxMapCompleted;
    record.SelectedUnits = _selectedUnits;
    record.MenuAlerts = DictionarySave<CastleSceneVariant, bool>(_menuAlerts);
    record.OneTimeRewardsCompleted = _oneTimeRewardsCompleted;
}

void CastleEnv::LoadContent(CastleSave& record) {
    // A missing list counts as 0 and is refused like a wrong length; the base then resets the
    // store and rethrows. Whether the heroes are unlocked is not checked here.
    const std::size_t count = record.SelectedUnits ? record.SelectedUnits->size() : 0;
    if (count != SQUAD_SIZE)
        throw std::runtime_error(fmt::format("CastleEnv.LoadContent: error save selected units count {0}", count));
    _selectedUnits = *record.SelectedUnits;
    _inCombat = record.InCombat;
    _maxMapCompleted = record.MaxMapCompleted;
    if (record.MenuAlerts) record.MenuAlerts->Load(_menuAlerts);
    else
        AddDefaultAlerts();
    if (record.OneTimeRewardsCompleted) _oneTimeRewardsCompleted = *record.OneTimeRewardsCompleted;
}

}  // namespace Game
