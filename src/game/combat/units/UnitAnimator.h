#pragma once
// Plays a unit's animations in game ticks rather than on the renderer's clock. It fires a trigger on the
// unit's animator, works out from the unit's tag timings how many ticks the state lasts at the current
// play rate, counts them in the animation phase of the combat clock, lands the hit on its computed tick
// and completes on the last one. An attack longer than the caster's cooldown is played faster to fit.
//
// A cast binds its hit to the one play it started (AnimationHitCallback): that hit lands at most once, only from
// that play, and never after the cast's token was cancelled (a stunned or dead caster does not hit).

#include "game/combat/units/TagDurationList.h"
#include "game/combat/units/UnitAnimationHit.h"
#include "platform/animation/Animator.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Task.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class BodyPlan;
}

namespace Game {

class UnitAnimator : public platform::Component {
public:
    static const int MotionSpeedFloat;
    static const int PlayRateFloat;

    // The engine animator of the unit's figure; the animator is driven by the combat clock only.
    platform::Handle<platform::Animator> animator;
    // Raised on the hit tick of every play that was not cancelled.
    platform::Event<> OnAnimationHitEvent;
    TagDurationList tagDurations;

    bool AnimatorValid() const { return animator.IsAlive(); }
    float MotionSpeed() const { return _motionSpeed; }
    void SetMotionSpeed(float value);
    float PlayRate() const { return _playRate; }
    void SetPlayRate(float value);
    std::pair<bool, float> TryGetDuration(std::string_view stateTag) const { return tagDurations.TryGet(stateTag); }

    platform::Task<void> PlayAnimationTicks(int trigger, std::string stateTag, AnimationHitCallback hit = {});
    platform::Task<void> PlayAnimationTicksUnscaled(int trigger, std::string stateTag);
    platform::Task<void> PlayGcdAnimation(int trigger, std::string stateTag, float gcd, AnimationHitCallback hit = {});
    int ComputeTicksFromTagAndPlayRate(std::string_view stateTag, float playRate) const;
    // The clips' own hit events arrive here and are ignored: hits are timed by ticks.
    void OnAnimationHit() {}
    // Cancels every pending wait for a state of the unit's animator.
    void CancelAllAwaiters();

    // The state machine of a figure of this body plan: Idle by default, Motion while "MotionSpeed" is
    // above zero, and the tagged states Attack1, Attack2, Hit, Interrupt, Death, Resurrect and Victory
    // on their triggers, the attacks sped up by "PlayRate". One-shot states return to Idle at their end;
    // Death holds its last pose.
    static std::shared_ptr<platform::AnimatorController> BuildController(const platform::BodyPlan& plan);

    // How long one play lasts and on which of its ticks it hits (-1: none).
    struct TickPlan {
        int targetTicks = 1;
        int hitTick = -1;
    };
    TickPlan PlanTicks(std::string_view stateTag) const;

protected:
    void OnDestroy() override;

private:
    float _motionSpeed = 0.0f;
    float _playRate = 1.0f;
};

}  // namespace Game
