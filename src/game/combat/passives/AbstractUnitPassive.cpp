/*
 * Supplies the fallback description, which throws with the passive's kind and concrete class, so a
 * passive that gets described must override it.
 */
#include "game/combat/passives/AbstractUnitPassive.h"

#include <fmt/format.h>

#include <stdexcept>
#include <typeinfo>

namespace Game {

std::string AbstractUnitPassive::GetPassiveDesc(Unit&) {
    throw std::logic_error(fmt::format("Passive {} {} is not implemented", PassiveKind, typeid(*this).name()));
}

}  // namespace Game
