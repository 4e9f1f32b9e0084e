/*
 * Runs each play as a coroutine that counts combat ticks. The play methods end in
 * PlayAnimationTicks, which fires the trigger, takes a TickPlan and waits on a completion source
 * that a GameAnimationsTick handler resolves on the last tick. _playRate is shared state and must
 * be set before the plan is taken, as PlayGcdAnimation and PlayAnimationTicksUnscaled do.
 * BuildController sets up the parameter and state names that the setters and the closing
 * cross-fade rely on.
 */
#include "game/combat/units/UnitAnimator.h"

#include "game/combat/run/Combat.h"
#include "game/ui/AnimationAwaiter.h"
#include "platform/core/Log.h"
#include "platform/render/ModelData.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game {

const int UnitAnimator::MotionSpeedFloat = platform::Animator::StringToHash("MotionSpeed");
const int UnitAnimator::PlayRateFloat = platform::Animator::StringToHash("PlayRate");

namespace {

// The tolerance grows with the larger value, so 1.0 and 1.0000005 count as equal; near zero a tiny
// fixed floor takes over, and two zeros match.
bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::min() * 8.0f);
}

int CeilTicks(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

void UnitAnimator::SetMotionSpeed(float value) {
    if (Approximately(_motionSpeed, value)) return;
    _motionSpeed = value;
    if (AnimatorValid()) animator->SetFloat(MotionSpeedFloat, value);
}

void UnitAnimator::SetPlayRate(float value) {
    if (Approximately(_playRate, value)) return;
    // Stored even without a live animator, because PlanTicks computes its tick counts from this
    // value.
    _playRate = value;
    if (AnimatorValid()) animator->SetFloat(PlayRateFloat, value);
}

// For illustration, take a tick of 0.25 s, a duration of 1.5 s, rate 2, a blend of 0.1 s and an
// offset of 0.5 s: 0.75 / 0.25 gives 3, the blend rounds up to 1, the offset takes off 2, and the
// result is 2 ticks. An unknown tag or one without a length lasts one tick, so a play of it still
// ends.
int UnitAnimator::ComputeTicksFromTagAndPlayRate(std::string_view stateTag, float playRate) const {
    const float d = Combat::GameTickDelay;
    const auto [found, duration] = tagDurations.TryGet(stateTag);
    if (!found || duration <= 0.0f) return 1;
    int ticks = CeilTicks(duration / std::max(playRate, 0.0001f) / d);
    // The blend into the state is real time whatever the rate; the skipped start is not played at all.
    if (const auto [hasTransition, transition] = tagDurations.TryGetTransition(stateTag);
        hasTransition && transition > 0.0f)
        ticks += CeilTicks(transition / d);
    if (const auto [hasOffset, offset] = tagDurations.TryGetOffset(stateTag); hasOffset && offset > 0.0f)
        ticks -= static_cast<int>(std::floor(offset / d));
    return std::max(ticks, 1);
}

UnitAnimator::TickPlan UnitAnimator::PlanTicks(std::string_view stateTag) const {
    TickPlan plan;
    plan.targetTicks = std::max(1, ComputeTicksFromTagAndPlayRate(stateTag, _playRate));
    if (const auto [found, hit] = tagDurations.TryGetHit(stateTag); found) {
        const int tick = CeilTicks(hit / std::max(_playRate, 0.0001f) / Combat::GameTickDelay);
        // The counter's first value is 1 and counting stops at targetTicks, so a hit outside that
        // range would never land: tick 0 becomes 1, and 9 of 7 becomes 7.
        plan.hitTick = std::clamp(tick, 1, plan.targetTicks);
    }
    return plan;
}

void UnitAnimator::CancelAllAwaiters() {
    if (AnimatorValid()) AnimationAwaiter::CancelAll(*animator);
}

void UnitAnimator::OnDestroy() { CancelAllAwaiters(); }

platform::Task<void> UnitAnimator::PlayAnimationTicks(int trigger, std::string stateTag, AnimationHitCallback hit) {
    SetMotionSpeed(0.0f);
    if (AnimatorValid()) animator->SetTrigger(trigger);
    // Taken once: a later SetPlayRate does not change the length or hit tick of a play already
    // under way.
    const TickPlan plan = PlanTicks(stateTag);

    struct Counting {
        int currentTick = 0;
        bool hitFired = false;
        platform::TaskCompletionSource<void> done;
    };
    // Shared by the tick handler, the lifetime registration and this coroutine, so the state lives
    // as long as the last of them.
    auto counting = std::make_shared<Counting>();
    auto hitCallback = std::make_shared<AnimationHitCallback>(std::move(hit));
    const platform::Handle<UnitAnimator> self(this);
    platform::Subscription tick =
        Combat::GameAnimationsTick.Subscribe(*this, [counting, plan, hitCallback, self](float) {
            counting->currentTick += 1;
            if (!counting->hitFired && plan.hitTick > 0 && plan.hitTick == counting->currentTick) {
                // Marked before the token test and the handler call, so a cancelled hit is
                // dropped, not postponed, and a throwing handler is not called again.
                counting->hitFired = true;
                // A cancelled cast (stunned, dead, interrupted) no longer lands its hit.
                if (!hitCallback->token.IsCancellationRequested()) {
                    try {
                        if (hitCallback->onHit) hitCallback->onHit();
                        if (self) self->OnAnimationHitEvent.Raise();
                    } catch (const std::exception& e) {
                        platform::Log::Error("UnitAnimator {}: a hit handler failed: {}",
                                             self ? self->DisplayText() : "", e.what());
                    }
                }
            }
            // Checked after the hit, so a hit planned for the last tick lands before the play
            // completes. TrySetResult allows for a source that the lifetime token has already
            // cancelled.
            if (counting->currentTick >= plan.targetTicks) counting->done.TrySetResult();
        });

    // However the watch ends (the state was left, or the waits were cancelled), the state counts as
    // having ended by itself.
    auto endedByItself = std::make_shared<bool>(false);
    if (AnimatorValid())
        AnimationAwaiter::WaitForExit(*animator, stateTag).OnCompleted([endedByItself] { *endedByItself = true; });
    const auto lifetime = AnimatorValid() ? animator->GetGameObject().LifetimeToken() : LifetimeToken();
    auto registration = lifetime.Register([counting] { counting->done.TrySetCanceled(); });
    bool completed = false;
    try {
        // Cancellation is swallowed below and other errors are logged, so the caller's await ends
        // normally and cannot tell a full play from a cut one.
        co_await counting->done.GetTask();
        completed = true;
    } catch (const platform::OperationCanceled&) {
    } catch (const std::exception& e) {
        platform::Log::Error("UnitAnimator {}: {}", DisplayText(), e.what());
    }
    tick.Reset();
    // Only a state that is still running is faded out; one already left may have given way to
    // another play. With MotionSpeed below 0.01, Motion then passes to Idle by its own transition.
    if (completed && !*endedByItself && AnimatorValid()) {
        animator->CrossFadeInFixedTime("Motion", 0.05f);
        CancelAllAwaiters();
    }
}

platform::Task<void> UnitAnimator::PlayAnimationTicksUnscaled(int trigger, std::string stateTag) {
    SetPlayRate(1.0f);
    return PlayAnimationTicks(trigger, std::move(stateTag));
}

// gcd is in ticks. A 32-tick clip with gcd 16 gets rate 2 and shrinks to 16 ticks before blend and
// offset are counted; a clip that fits keeps rate 1 and is never slowed down.
platform::Task<void> UnitAnimator::PlayGcdAnimation(int trigger, std::string stateTag, float gcd,
                                                    AnimationHitCallback hit) {
    float rate = 1.0f;
    if (const auto [found, duration] = tagDurations.TryGet(stateTag); found) {
        const int animationTicks = std::max(1, CeilTicks(duration / Combat::GameTickDelay));
        if (static_cast<float>(animationTicks) > gcd) rate = static_cast<float>(animationTicks) / gcd;
    }
    SetPlayRate(rate);
    return PlayAnimationTicks(trigger, std::move(stateTag), std::move(hit));
}

std::shared_ptr<platform::AnimatorController> UnitAnimator::BuildController(const platform::BodyPlan& plan) {
    using platform::AnimatorParameterType;
    using platform::ConditionMode;
    auto controller = std::make_shared<platform::AnimatorController>();
    for (const char* trigger : {"Attack1", "Attack2", "Hit", "Death", "Interrupt", "Resurrect", "Victory"})
        controller->AddParameter(trigger, AnimatorParameterType::Trigger);
    controller->AddParameter("MotionSpeed", AnimatorParameterType::Float, 0.0f);
    controller->AddParameter("PlayRate", AnimatorParameterType::Float, 1.0f);

    auto clipOf = [&plan](const std::string& name) -> std::shared_ptr<const platform::AnimatorClip> {
        const auto* clip = plan.FindClip(name);
        return clip ? platform::SkinnedMeshRenderer::ClipForAnimator(*clip) : nullptr;
    };
    // States are added first: adding one may move the others, so transitions are set afterwards.
    const std::vector<std::string> oneShots{"Attack1", "Attack2", "Hit", "Interrupt", "Death", "Resurrect", "Victory"};
    controller->AddState("Idle", clipOf("Idle"), "Idle");
    controller->AddState("Motion", clipOf("Motion"), "Motion").speedParameter = "MotionSpeed";
    for (const auto& state : oneShots) controller->AddState(state, clipOf(state), state);
    controller->defaultState = "Idle";

    platform::AnimatorTransition toMotion;
    toMotion.destination = "Motion";
    toMotion.conditions = {{ConditionMode::Greater, "MotionSpeed", 0.01f}};
    toMotion.duration = 0.1f;
    controller->FindState("Idle")->transitions.push_back(toMotion);
    platform::AnimatorTransition toIdle;
    toIdle.destination = "Idle";
    toIdle.conditions = {{ConditionMode::Less, "MotionSpeed", 0.01f}};
    toIdle.duration = 0.15f;
    controller->FindState("Motion")->transitions.push_back(toIdle);

    for (const auto& state : oneShots) {
        auto* added = controller->FindState(state);
        // Only the attacks read PlayRate. The other one-shots run at clip speed, so their tick
        // counts match the picture only at rate 1.
        if (state == "Attack1" || state == "Attack2") added->speedParameter = "PlayRate";
        // Without a way back, Death and Victory stay until another trigger takes over through the
        // any-state transitions.
        if (state != "Death" && state != "Victory") {
            platform::AnimatorTransition back;
            back.destination = "Idle";
            back.hasExitTime = true;
            back.exitTime = 1.0f;
            back.duration = 0.1f;
            added->transitions.push_back(back);
        }
        platform::AnimatorTransition enter;
        enter.destination = state;
        enter.conditions = {{ConditionMode::If, state, 0.0f}};
        enter.duration = 0.05f;
        // Lets the same trigger restart its state, as with two Attack1 in a row.
        enter.canTransitionToSelf = true;
        controller->anyStateTransitions.push_back(enter);
    }
    return controller;
}

}  // namespace Game
