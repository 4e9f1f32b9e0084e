#include "game/combat/effects/EffectFactory.h"

#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/Conf.h"

#include <fmt/format.h>

#include <map>

namespace Game {
namespace {

std::map<std::string, EffectFactory::Creator>& Creators() {
    static std::map<std::string, EffectFactory::Creator> creators;
    return creators;
}

}  // namespace

std::shared_ptr<AbstractEffect> EffectFactory::Create(std::shared_ptr<const EffectDesc> desc, EffectSourceType type) {
    EffectSource source(type);
    auto row = Conf::GetCombatEffect(desc->Kind);
    auto it = Creators().find(desc->Kind);
    if (it == Creators().end())
        throw ArgumentOutOfRangeError("desc", fmt::format("desc.Kind: '{0}', type: '{1}'", desc->Kind, ToString(type)));
    return it->second(std::move(row), std::move(desc), source);
}

void EffectFactory::Register(std::string kind, Creator creator) { Creators()[std::move(kind)] = std::move(creator); }

bool EffectFactory::IsRegistered(const std::string& kind) { return Creators().contains(kind); }

}  // namespace Game
