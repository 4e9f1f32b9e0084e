// How a unit shows what happens to it: its animator plays the attacks of its casts, its death,
// resurrection, victory and upgrade; its material handler follows the stealth look and burns it away
// on death; and its effect loops follow the effects it carries.

#include "game/app/SoundEvents.h"
#include "game/app/SoundManager.h"
#include "game/combat/run/Combat.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitAnimator.h"
#include "game/combat/units/UnitMaterialHandler.h"
#include "game/combat/vfx/UnitVFXPrefabs.h"
#include "platform/core/Log.h"
#include "platform/render/LayerMask.h"
#include "platform/render/Renderer.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Game {

namespace {

// Triggers go to the animator as hashes, while the matching state tags are passed as plain strings
// beside them.
const int Attack1Trigger = platform::Animator::StringToHash("Attack1");
const int Attack2Trigger = platform::Animator::StringToHash("Attack2");
const int DeathTrigger = platform::Animator::StringToHash("Death");
const int ResurrectTrigger = platform::Animator::StringToHash("Resurrect");
const int VictoryTrigger = platform::Animator::StringToHash("Victory");

}  // namespace

// Defined here because UnitMaterialHandler is a complete type in this file, which a unique_ptr
// needs in order to delete it.
Unit::~Unit() = default;

// Looked up afresh on each call, and null both without a game object and without the component, so
// callers test the result.
UnitAnimator* Unit::Animator() const {
    return HasGameObject() ? GetGameObject().GetComponent<UnitAnimator>() : nullptr;
}

void Unit::InitPresentation() {
    if (!HasGameObject()) return;
    // The old handler is disposed before a new one is built on the same figure, so the two never
    // work on its materials together.
    if (_materialHandler) _materialHandler->Dispose();
    _materialHandler = std::make_unique<UnitMaterialHandler>(*this);
}

void Unit::SetTop3DLayer(bool value) {
    if (_isTop3DLayer == value) return;
    _isTop3DLayer = value;
    if (!HasGameObject()) return;
    const int layer = value ? platform::LayerMask::NameToLayer("Top3D") : platform::LayerMask::Default;
    // A negative number means that no layer has this name; the renderers then keep the layer they
    // have.
    if (layer < 0) return;
    // The true argument takes in inactive children too, so parts switched on later are already on
    // the right layer.
    for (auto* renderer : GetGameObject().GetComponentsInChildren<platform::Renderer>(true))
        renderer->GetGameObject().SetLayer(layer);
}

// Can be called again without effect. Clearing the list only drops the handles; unlike UpdateVFX,
// it does not stop the sequences.
void Unit::DisposePresentation() {
    if (_materialHandler) {
        _materialHandler->Dispose();
        _materialHandler.reset();
    }
    _effectLoops.clear();
}

void Unit::SetStealthLookShown(bool shown) {
    // Remembered even when there is no material handler to show it.
    _stealthLookShown = shown;
    if (_materialHandler) _materialHandler->SetStealth(shown);
}

platform::Task<void> Unit::PlayAttack1(platform::Handle<platform::Transform> rotationTarget,
                                       platform::CancellationToken rotationCt, float gcdTicks,
                                       AnimationHitCallback hit) {
    // The tick at which the cooldown ends, set before the swing starts: at tick 120 with 15 ticks
    // it is 135. The sum is made in float, which holds whole ticks exactly up to 16,777,216.
    _globalCooldown = static_cast<double>(static_cast<float>(Combat::CurrentTickCounter()) + gcdTicks);
    return PlayAnimationWithRotation(std::move(rotationTarget), std::move(rotationCt), Attack1Trigger, "Attack1",
                                     gcdTicks, std::move(hit));
}

platform::Task<void> Unit::PlayAttack2(platform::Handle<platform::Transform> rotationTarget,
                                       platform::CancellationToken rotationCt, float gcdTicks,
                                       AnimationHitCallback hit) {
    _globalCooldown = static_cast<double>(static_cast<float>(Combat::CurrentTickCounter()) + gcdTicks);
    return PlayAnimationWithRotation(std::move(rotationTarget), std::move(rotationCt), Attack2Trigger, "Attack2",
                                     gcdTicks, std::move(hit));
}

platform::Task<void> Unit::PlayAnimationWithRotation(platform::Handle<platform::Transform> rotationTarget,
                                                     platform::CancellationToken rotationCt, int trigger,
                                                     std::string stateTag, float gcdTicks, AnimationHitCallback hit) {
    // Linked to the caller's token, so turning ends with whichever comes first, the caller's
    // cancellation or the end of the swing.
    auto turning = platform::CancellationTokenSource::CreateLinked({rotationCt});
    // The unit turns toward its target while it swings, and stops turning when the swing ends.
    RotateTask(std::move(rotationTarget), turning.Token()).Forget();
    try {
        // Both exits cancel the linked source. Without that the forgotten RotateTask would go on
        // turning the unit until it died, its target vanished or the caller cancelled.
        co_await PlayAnimHandler(trigger, std::move(stateTag), gcdTicks, std::move(hit));
    } catch (...) {
        turning.Cancel();
        turning.Dispose();
        throw;
    }
    turning.Cancel();
    turning.Dispose();
}

// Cancellation ends the wait quietly and standard exceptions are logged, so for the awaiting cast
// both look like a normal finish.
platform::Task<void> Unit::PlayAnimHandler(int trigger, std::string stateTag, float gcdTicks,
                                           AnimationHitCallback hit) {
    try {
        if (auto* animator = Animator()) {
            co_await animator->PlayGcdAnimation(trigger, std::move(stateTag), gcdTicks, std::move(hit));
        } else {
            // A unit without a figure still takes its cast's time, and lands its hit half way.
            const int ticks = std::max(1, static_cast<int>(gcdTicks));
            // 15 ticks split into 7 before the hit and 8 after. A single tick gives hitTick 1 and
            // no second wait.
            const int hitTick = std::max(1, ticks / 2);
            co_await WaitAnimationTicks(hitTick, LifetimeToken());
            // The hit's token is read after the wait, so a hit cancelled meanwhile does not land,
            // though the remaining ticks still pass.
            if (!hit.token.IsCancellationRequested() && hit.onHit) hit.onHit();
            if (ticks > hitTick) co_await WaitAnimationTicks(ticks - hitTick, LifetimeToken());
        }
    } catch (const platform::OperationCanceled&) {
    } catch (const std::exception& e) {
        platform::Log::Error("{}: {}", DisplayText(), e.what());
    }
}

platform::Task<void> Unit::PlayVictory() {
    // The unit's running work and its tick handler are stopped first, so neither can start another
    // animation over the victory.
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _tickSubscription.Reset();
    auto* animator = Animator();
    // An animator without a recorded Victory duration has nothing to wait for, and the caller gets
    // a finished task.
    if (animator == nullptr || !animator->tagDurations.TryGet("Victory").first)
        return platform::Task<void>::CompletedTask();
    return animator->PlayAnimationTicksUnscaled(VictoryTrigger, "Victory");
}

void Unit::PlayUpgrade() {
    const platform::Handle<Unit> self(this);
    // The handle is a parameter and not a capture: parameters are copied into the coroutine's
    // frame, whereas captures would die with this temporary lambda at the first suspension.
    [](platform::Handle<Unit> unit) -> platform::Task<void> {
        try {
            co_await platform::NextFrame();
            // The unit or the registry may have gone during the frame's wait, so both are tested
            // again.
            if (!unit || !UnitVFXPrefabs::HasInstance()) co_return;
            if (auto* sequence = UnitVFXPrefabs::Instance().GetUpgradeVFXInstance(&unit->GetGameObject()))
                sequence->PlaySequence(VFX::VFXSequenceProperties::Create(*unit.TryGet(), 1.0f)).Forget();
        } catch (const platform::OperationCanceled&) {
        } catch (const std::exception& e) {
            platform::Log::Error("{}: {}", unit ? unit->DisplayText() : std::string("unit"), e.what());
        }
    }(self)
                                           .Forget();
}

// Brings the running loops in line with the full list of kinds the unit carries now: first it
// stops what is missing from the list, then it starts what is new. Repeating the same list changes
// nothing for loops that still run.
void Unit::UpdateVFX(const std::vector<std::string>& kinds) {
    // Loops whose kind is gone stop and let their particles die out.
    for (auto it = _effectLoops.begin(); it != _effectLoops.end();) {
        if (std::find(kinds.begin(), kinds.end(), it->first) != kinds.end()) {
            ++it;
            continue;
        }
        // A sequence that no longer exists needs no stop; its entry is simply removed. A failing
        // stop is logged and the rest of the list is still handled.
        if (auto* sequence = it->second.TryGet()) {
            try {
                sequence->StopSequence();
            } catch (const std::exception& e) {
                platform::Log::Error("{}: {}", DisplayText(), e.what());
            }
        }
        it = _effectLoops.erase(it);
    }
    // Starting a loop needs the registry and a figure; the stopping above has been done
    // regardless.
    if (!UnitVFXPrefabs::HasInstance() || !HasGameObject()) return;
    for (const auto& kind : kinds) {
        // An entry whose handle has gone empty does not count as running, so its loop is started
        // again. A kind listed twice is found running the second time.
        const bool running = std::any_of(_effectLoops.begin(), _effectLoops.end(),
                                         [&](const auto& loop) { return loop.first == kind && loop.second; });
        if (running) continue;
        auto* sequence = UnitVFXPrefabs::Instance().GetVFXInstance(kind, &GetGameObject());
        if (sequence == nullptr) continue;
        // Clears out the dead entry of this kind, which keeps one entry per kind.
        std::erase_if(_effectLoops, [&](const auto& loop) { return loop.first == kind; });
        _effectLoops.emplace_back(kind, platform::Handle<VFX::VFXSequence>(*sequence));
        sequence->PlaySequence(VFX::VFXSequenceProperties::Create(*this, 1.0f)).Forget();
    }
}

platform::Task<void> Unit::PlayDeath() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _tickSubscription.Reset();
    if (SoundManager::HasInstance()) SoundManager::Instance().PlayOneShot(SoundEvents::UnitDeath);
    try {
        if (auto* animator = Animator()) {
            animator->SetPlayRate(1.0f);
            // Animation and dissolve are both started before either is awaited, and share the tag
            // Death, from which the dissolve takes its duration. The death ends when both have
            // finished.
            std::vector<platform::Task<void>> both{animator->PlayAnimationTicks(DeathTrigger, "Death")};
            if (_materialHandler) both.push_back(_materialHandler->PlayDissolveEffect("Death"));
            co_await platform::WhenAll(std::move(both));
        } else {
            co_await WaitAnimationTicks(1, LifetimeToken());
        }
    } catch (const platform::OperationCanceled&) {
    } catch (const std::exception& e) {
        platform::Log::Error("{}: {}", DisplayText(), e.what());
    }
}

platform::Task<void> Unit::PlayResurrect() {
    // The unit is incapacitated and untargetable for the length of the animation, during which
    // RotateTask does not turn it.
    RenewIncapacitationSource();
    _isIncapacitated = true;
    _isUntargetable = true;
    if (UnitVFXPrefabs::HasInstance() && HasGameObject()) {
        if (auto* sequence = UnitVFXPrefabs::Instance().GetResurrectVFXInstance(&GetGameObject()))
            sequence->PlaySequence(VFX::VFXSequenceProperties::Create(*this, 1.0f)).Forget();
    }
    try {
        if (auto* animator = Animator()) {
            animator->SetPlayRate(1.0f);
            co_await animator->PlayAnimationTicks(ResurrectTrigger, "Resurrect");
        } else {
            co_await WaitAnimationTicks(1, LifetimeToken());
        }
    } catch (const platform::OperationCanceled&) {
    } catch (const std::exception& e) {
        platform::Log::Error("{}: {}", DisplayText(), e.what());
    }
    // Placed after the catches, so the flags are cleared even when the animation was cancelled or
    // failed.
    _isIncapacitated = false;
    _isUntargetable = false;
}

}  // namespace Game
