#include "game/combat/passives/UnitPassives.h"

#include "game/combat/effects/EffectDesc.h"
#include "game/combat/effects/EffectFactory.h"
#include "game/config/CombatRecords.h"
#include "platform/core/Numbers.h"

#include <stdexcept>

namespace Game {
namespace {

const std::string& Part(const std::vector<std::string>& value, std::size_t index, const std::string& kind) {
    if (index >= value.size())
        throw std::invalid_argument("passive " + kind + ": missing value part " + std::to_string(index + 1));
    return value[index];
}

}  // namespace

OnDistanceActive::OnDistanceActive(std::string kind, const std::vector<std::string>& value)
    : AbstractUnitPassive(std::move(kind)) {
    const auto range = platform::Numbers::ParseInt(Part(value, 0, PassiveKind));
    const auto cooldown = platform::Numbers::ParseFloat(Part(value, 1, PassiveKind));
    if (!range || !cooldown) throw std::invalid_argument("passive " + PassiveKind + ": malformed value");
    _range = *range;
    _cooldown = *cooldown;
}

ApplyEffectPassive::ApplyEffectPassive(std::string kind, const std::string& value)
    : AbstractUnitPassive(std::move(kind)), _effectDesc(EffectDesc::Parse(value)) {}

const std::string& ApplyEffectPassive::EffectKind() const { return _effectDesc->Kind; }

BuffExtraEffectPassive::BuffExtraEffectPassive(std::string kind, const std::vector<std::string>& value)
    : AbstractUnitPassive(std::move(kind)) {
    const auto* type = VOCombatItem::ItemStringToTypeDict().TryGet(Part(value, 0, PassiveKind));
    if (type == nullptr)
        throw std::invalid_argument("passive " + PassiveKind + ": unknown item type '" + value[0] + "'");
    _type = *type;
    _effectDesc = EffectDesc::Parse(Part(value, 1, PassiveKind));
    _effect = EffectFactory::Create(_effectDesc, EffectSourceType::Buff);
}

}  // namespace Game
