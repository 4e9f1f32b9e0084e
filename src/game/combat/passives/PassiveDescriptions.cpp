// What each passive says about itself on the info screens, with its real numbers in the value colour.
#include "game/combat/effects/EffectDesc.h"
#include "game/combat/passives/UnitPassives.h"
#include "game/combat/units/Unit.h"
#include "game/config/Conf.h"
#include "game/config/SpellRecords.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/LangHelper.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Game {

namespace {

glm::vec4 ValueColor() { return CanvasManager::SkillDescValueColor(); }

// The text key is the passive's kind with _desc appended, so each kind described this way needs an
// entry under that key containing the __VALUE__ placeholder.
std::string KindWithValue(const std::string& kind, int value) {
    return Hollowgate::Lang::Instance().getReplaceString(
        kind + "_desc", "__VALUE__", LangHelper::GetValueString(std::to_string(value), ValueColor()));
}

// The passive's own spell, described as the unit casts it, followed by the passive's numbers.
std::string ActiveSpellDesc(Unit& unit, const std::string& passiveKind, const std::vector<std::string>& extra) {
    const std::string unitKind = unit.Data() != nullptr ? unit.Data()->Kind() : std::string();
    // The passive's kind doubles as the spell's kind, so the unit must have a spell configured
    // under that same name; otherwise the description throws.
    const auto conf = Conf::GetSpellConf(unitKind, passiveKind);
    if (!conf) throw std::runtime_error(fmt::format("GetPassiveDesc: no spell {} for {}", passiveKind, unitKind));
    return LangHelper::GetSpellDesc(unit, *conf, ValueColor(), &extra);
}

std::string Number(float value) { return platform::Numbers::Format(value); }

}  // namespace

std::string OnStartManaPassive::GetPassiveDesc(Unit&) { return KindWithValue(PassiveKind, _mana); }

std::string OnStartShieldPassive::GetPassiveDesc(Unit& unit) {
    // Computed from the unit's current defence, so the text follows the stats. The cast drops the
    // fraction: a multiplier of 50 on a defence of 25 gives 12.5 and shows 12.
    const int shield =
        static_cast<int>(static_cast<float>(_shieldMultiplier) / 100.0f * static_cast<float>(unit.Balance().Defence()));
    return KindWithValue(PassiveKind, shield);
}

std::string ApplyEffectPassive::GetPassiveDesc(Unit&) {
    // A passive with no effect description yields an empty text instead of an error.
    return _effectDesc ? LangHelper::GetEffectDesc(*_effectDesc, ValueColor()) : std::string();
}

std::string BuffExtraEffectPassive::GetPassiveDesc(Unit&) {
    // Also hands over the passive's kind, which ApplyEffectPassive leaves out.
    return _effectDesc ? LangHelper::GetEffectDesc(*_effectDesc, ValueColor(), PassiveKind) : std::string();
}

std::string OnAttackCountActive::GetPassiveDesc(Unit& unit) {
    return ActiveSpellDesc(unit, PassiveKind, {std::to_string(_attacksToActivate)});
}

std::string OnCooldownActive::GetPassiveDesc(Unit& unit) {
    return ActiveSpellDesc(unit, PassiveKind, {Number(_cooldown)});
}

std::string OnDistanceActive::GetPassiveDesc(Unit& unit) {
    // The numbers travel as a plain list without names, so their order alone tells the range from
    // the cooldown.
    return ActiveSpellDesc(unit, PassiveKind, {std::to_string(_range), Number(_cooldown)});
}

std::string OnMeleeDamageTakenActive::GetPassiveDesc(Unit& unit) {
    return ActiveSpellDesc(unit, PassiveKind, {Number(_cooldown)});
}

// The two burst passives have no numbers of their own and pass an empty list, so their text comes
// from the spell alone.
std::string OnDeathFullManaActive::GetPassiveDesc(Unit& unit) { return ActiveSpellDesc(unit, PassiveKind, {}); }

std::string OnKillActive::GetPassiveDesc(Unit& unit) { return ActiveSpellDesc(unit, PassiveKind, {}); }

}  // namespace Game
