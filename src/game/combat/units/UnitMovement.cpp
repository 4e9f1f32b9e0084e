// How a unit walks one cell on the game clock and turns toward where it goes or what it attacks.

#include "game/combat/board/HexagonalCell.h"
#include "game/combat/run/Combat.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitAnimator.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Game {

namespace {
// The figure's animator when it has a working one.
UnitAnimator* LiveAnimator(const Unit& unit) {
    auto* animator = unit.Animator();
    return animator && animator->AnimatorValid() ? animator : nullptr;
}

// Steps by at most maxDelta and lands exactly on the target rather than past it: from 0.2 toward
// 1.0 with 0.3 it gives 0.5, then 0.8, then 1.0.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}
}  // namespace

// Ticks to cross one cell, in inverse proportion to speed: 100 gives 6 and 150 gives 4, while 80
// gives 7.5, which rounds to the even 8. A speed of zero or less counts as 1 (600 ticks), and very
// high speeds still cost one tick.
int Unit::StepTicks(int movementSpeed) {
    const float ticks = 100.0f / static_cast<float>(std::max(movementSpeed, 1)) * 6.0f;
    return std::max(1, platform::Numbers::SaturatingCast<int>(platform::Numbers::RoundHalfEven(ticks)));
}

// The board position changes to the target cell before the first frame wait; only the figure takes
// time to arrive. Game ticks decide how far the walk has come, and the frame loop draws between
// the last two tick positions. An interrupted step leaves the figure where it was last drawn.
platform::Task<void> Unit::MoveByTicks(platform::Handle<HexagonalCell> targetCell, bool isEnd,
                                       std::shared_ptr<MoveProgress> progress) {
    struct Step {
        int effectiveTicks = 1;
        int currentTick = 0;
        double lastTickTime = 0.0;
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        glm::vec3 tickPosA{0.0f};
        glm::vec3 tickPosB{0.0f};
        bool done = false;
        glm::vec3 PosAt(int k) const {
            const float share = std::clamp(static_cast<float>(k) / static_cast<float>(effectiveTicks), 0.0f, 1.0f);
            return from + (to - from) * share;
        }
    };
    // Shared by this coroutine and the tick handler, each holding its own reference.
    auto step = std::make_shared<Step>();
    platform::Subscription ticks;
    try {
        HexagonalCell& cell = *targetCell;
        const auto token = CancellationToken();
        // The walk starts from where the figure stands, not from a cell centre, so it does not
        // jump.
        step->from = GetTransform().Position();
        step->to = cell.GetTransform().Position();
        _isMoving = true;
        _movePosition = cell.Position();
        SetPosition(cell.Position());
        step->effectiveTicks = StepTicks(_balance.MovementSpeed());
        const float motionSpeed = static_cast<float>(_balance.MovementSpeed()) / 100.0f;
        step->lastTickTime = platform::Time::Now();
        step->tickPosA = step->PosAt(0);
        step->tickPosB = step->PosAt(1);
        UpdateRotation(step->to);
        GetTransform().SetPosition(step->tickPosA);

        ticks = Combat::GameMovementTick.Subscribe([this, step, progress, token](float) {
            if (step->done) return;
            if (!IsDead() && !token.IsCancellationRequested()) {
                // With 6 ticks, ticks 1 to 5 move the drawn segment on, and tick 6 falls through
                // to set done. A tick that finds the unit dead or cancelled ends the step without
                // being counted.
                step->currentTick += 1;
                if (progress) progress->Ticks += 1;
                step->lastTickTime = platform::Time::Now();
                if (step->currentTick < step->effectiveTicks) {
                    step->tickPosA = step->PosAt(step->currentTick);
                    step->tickPosB = step->PosAt(step->currentTick + 1);
                    return;
                }
            }
            step->done = true;
        });

        for (;;) {
            if (IsDead() || token.IsCancellationRequested()) break;
            UpdateRotation(step->to);
            // The share of the current tick already elapsed; the clamp holds the figure at
            // tickPosB when the next tick is late.
            const float t = std::clamp(
                static_cast<float>((platform::Time::Now() - step->lastTickTime) / Combat::GameTickDelay), 0.0f, 1.0f);
            const glm::vec3 position = step->done ? step->to : step->tickPosA + (step->tickPosB - step->tickPosA) * t;
            GetTransform().SetPosition(position);
            if (auto* animator = LiveAnimator(*this)) {
                // The walk eases toward the unit's pace and, on the last step of a path, settles into a stand
                // over the final stretch.
                float target = motionSpeed;
                if (isEnd) {
                    // Smoothstep over the remaining distance: half of the stretch left gives 0.5
                    // of the pace, a quarter gives about 0.16, and arrival gives 0.
                    const float u =
                        _animMoveTransitionEndDist > 0.0f
                            ? std::clamp(glm::distance(position, step->to) / _animMoveTransitionEndDist, 0.0f, 1.0f)
                            : 0.0f;
                    target *= u * u * (3.0f - 2.0f * u);
                }
                animator->SetMotionSpeed(MoveTowards(animator->MotionSpeed(), target,
                                                     _animMoveTransitionSpeed * platform::Time::DeltaTime()));
            }
            // Tested after the position is set, so a finished step has drawn the figure exactly on
            // the cell.
            if (step->done) break;
            try {
                co_await platform::NextFrame(token);
            } catch (const platform::OperationCanceled&) {
                break;
            }
        }
    } catch (const platform::OperationCanceled&) {
    } catch (const std::exception& error) {
        platform::Log::Error("Unit.MoveByTicks: {}: {}", DisplayText(), error.what());
    }
    // The handler captures this, so it is detached on every way out of the step.
    ticks.Reset();
    const bool dead = IsDead();
    // Between the cells of a path the unit stays marked as moving and keeps a walking speed, so
    // the figure does not stop at each cell.
    if (dead || isEnd) _isMoving = false;
    if (auto* animator = LiveAnimator(*this)) animator->SetMotionSpeed(dead || isEnd ? 0.0f : 1.0f);
}

void Unit::UpdateRotation(const glm::vec3& targetPosition) {
    glm::vec3 direction = targetPosition - GetTransform().Position();
    direction.y = 0.0f;
    const float lengthSquared = glm::dot(direction, direction);
    // Within a thousandth of a unit there is no usable direction, and the facing stays.
    if (lengthSquared <= 1e-6f) return;
    const glm::vec3 forward = std::sqrt(lengthSquared) > 1e-5f ? glm::normalize(direction) : glm::vec3(0.0f);
    const glm::quat wanted = glm::quatLookAtLH(forward, glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat current = GetTransform().Rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot of
    // 0.7071 means 90 degrees.
    const float dot = std::fabs(glm::dot(current, wanted));
    const float angle = glm::degrees(2.0f * std::acos(std::min(dot, 1.0f)));
    if (angle <= 0.0f || dot > 0.999999f) {
        GetTransform().SetRotation(wanted);
        return;
    }
    // Degrees allowed this frame: 360 per second over 0.02 s is 7.2, or a share of 0.08 of a 90
    // degree turn.
    const float maxStep = _rotationSpeed * platform::Time::DeltaTime();
    GetTransform().SetRotation(glm::slerp(current, wanted, std::min(1.0f, maxStep / angle)));
}

// Runs until cancelled, the unit dies or the target is gone; being incapacitated or untargetable
// only pauses the turning.
platform::Task<void> Unit::RotateTask(platform::Handle<platform::Transform> rotationTarget,
                                      platform::CancellationToken token) {
    try {
        while (!token.IsCancellationRequested() && !IsDead() && rotationTarget) {
            if (!_isIncapacitated && !_isUntargetable) UpdateRotation(rotationTarget->Position());
            co_await platform::NextFrame(token);
        }
    } catch (const platform::OperationCanceled&) {
    } catch (const std::exception& error) {
        platform::Log::Error("Unit.RotateTask: {}: {}", DisplayText(), error.what());
    }
}

}  // namespace Game
