/*
 * Answers a requirement by branching on its Variance and comparing its number or text with one of
 * three singletons: CastleEnv, BarracksEnv or UserEnv. It stores nothing, so the answer can change
 * between two calls.
 */
#include "game/config/RequirementChecker.h"

#include "game/config/VORequirement.h"
#include "game/state/BarracksEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/Hero.h"
#include "game/state/UserEnv.h"

#include <algorithm>

namespace Game {

bool RequirementChecker::CheckRequirement(const VORequirement* requirement) {
    if (requirement == nullptr) return true;
    const std::int32_t variance = requirement->Variance;
    if (variance == VORequirement::LEVEL) return CastleEnv::Instance().MaxMapCompletedNumber() >= requirement->IntValue;
    if (variance == VORequirement::HERO) return BarracksEnv::Instance().IsUnlockedHero(requirement->StringValue);
    if (variance == VORequirement::HERO_LEVEL) {
        // The result points at the stored hero pointer and is null for an absent hero, hence the
        // null test first and the double dereference after it.
        const auto* hero = BarracksEnv::Instance().Heroes.TryGet(requirement->StringValue);
        return hero != nullptr && (*hero)->Level >= requirement->IntValue;
    }
    if (variance == VORequirement::ANY_HERO_LEVEL) {
        const auto& heroes = BarracksEnv::Instance().Heroes;
        // Over no heroes any_of is false, so an empty collection fails even a level of 0.
        return std::any_of(heroes.begin(), heroes.end(),
                           [&](const auto& entry) { return entry.second->Level >= requirement->IntValue; });
    }
    if (variance == VORequirement::DEFEAT) return UserEnv::Instance().DefeatCounter() >= requirement->IntValue;
    return false;
}

}  // namespace Game
