/*
 * Times an attack by waits on the animation phase, with no animator involved. PlayAttack1 stores
 * the cooldown as an absolute end tick and starts PlaySwing, which waits, calls the hit and waits
 * out the rest; PlayAttack2 plays the very same swing.
 */
#include "game/combat/run/Combat.h"
#include "game/combat/units/Unit.h"

#include <cmath>

namespace Game {

namespace {

// A figure-less swing: the cast takes its ticks on the animation phase and lands its hit halfway through.
platform::Task<void> PlaySwing(platform::Handle<Unit> unit, float gcdTicks, AnimationHitCallback hit,
                               platform::Task<void> (*wait)(Unit&, int, platform::CancellationToken)) {
    // A gcd of 4.2 gives 5 ticks in all, the hit after 2 and 3 more to wait; a gcd of 1 or less
    // gives one tick, with the hit on it and no second wait.
    const int total = std::max(1, static_cast<int>(std::ceil(gcdTicks)));
    const int hitTick = std::max(1, total / 2);
    co_await wait(*unit, hitTick, hit.token);
    if (hit.onHit && !hit.token.IsCancellationRequested()) hit.onHit();
    // The hit may have destroyed the unit, so the handle is tested before it is used again.
    if (total > hitTick && unit) co_await wait(*unit, total - hitTick, hit.token);
}

}  // namespace

platform::Task<void> Unit::PlayAttack1(platform::Handle<platform::Transform>, platform::CancellationToken,
                                       float gcdTicks, AnimationHitCallback hit) {
    _globalCooldown = static_cast<double>(static_cast<float>(Combat::CurrentTickCounter()) + gcdTicks);
    return PlaySwing(platform::Handle<Unit>(this), gcdTicks, std::move(hit),
                     [](Unit& u, int ticks, platform::CancellationToken token) {
                         return u.WaitAnimationTicks(ticks, std::move(token));
                     });
}

platform::Task<void> Unit::PlayAttack2(platform::Handle<platform::Transform> rotationTarget,
                                       platform::CancellationToken rotationCt, float gcdTicks,
                                       AnimationHitCallback hit) {
    return PlayAttack1(std::move(rotationTarget), std::move(rotationCt), gcdTicks, std::move(hit));
}

}  // namespace Game
