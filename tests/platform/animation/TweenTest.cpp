/*
 * Checks tweens, sequences, easing curves and paths by running whole frames and comparing the
 * animated values with ones worked out by hand. The fixture holds one float, its Linear helper
 * makes tweens that read and write it, and Frames steps the loop by an eighth of a second, so a
 * one-second tween takes eight frames. A tween reads its start value when it begins to play, not
 * when it is created, so tests that reuse the float depend on the order of tweens and frames. The
 * easing and path checks call their functions directly and need no frames.
 */
#include "platform/animation/Tweens.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

using namespace platform;
using testing_support::EngineTest;

namespace {

// Frames of an eighth of a second add up exactly in floats, so times in these tests are exact.
constexpr double Frame = 0.125;

// One point on a curve: the ease, the progress put into it and the value it should give, compared
// to within 1e-5.
struct EaseCase {
    Ease ease;
    float at;
    float expected;
};

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
    // The loop goes by the numbers of the enum and takes InOutBounce as the last one, so an ease
    // placed after it would not be covered. Progress outside 0 to 1 is clamped: -3 gives the start
    // value and 7 the end value.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(Evaluate(ease, 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(Evaluate(ease, 1.0f), 1.0f) << e;
        EXPECT_FLOAT_EQ(Evaluate(ease, -3.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(Evaluate(ease, 7.0f), 1.0f) << e;
    }
    // The values follow from the formulas. InOutQuad at 0.25 is 2 x 0.25² = 0.125, OutCubic at 0.5
    // is 1 - 0.5³ = 0.875, and InExpo at 0.5 is 2 to the power -5 = 0.03125. OutBounce first
    // touches 1 at 1 / 2.75, and InBounce mirrors that.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::InBounce, 1.0f - 1.0f / 2.75f, 0.0f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.at), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.at;

    // Overshoot and rebound: out-back passes 1 before settling, in-back and in-elastic dip below 0.
    auto extreme = [](Ease ease, bool max) {
        // The search starts from a value far outside the curves, so the first sample replaces it.
        // It looks at 0.01 to 0.99 and leaves out the ends, which are fixed at 0 and 1 and would
        // hide nothing but the shape in between.
        float best = max ? -10.0f : 10.0f;
        for (int i = 1; i < 100; ++i) {
            const float v = Evaluate(ease, static_cast<float>(i) / 100.0f);
            best = max ? std::max(best, v) : std::min(best, v);
        }
        return best;
    };
    EXPECT_NEAR(extreme(Ease::OutBack, true), 1.1f, 0.01f);
    EXPECT_LT(extreme(Ease::InBack, false), -0.09f);
    EXPECT_GT(extreme(Ease::OutElastic, true), 1.2f);
    EXPECT_LT(extreme(Ease::InElastic, false), -0.2f);
    // A bounce rebounds from the end value and does not pass it, unlike back and elastic.
    EXPECT_LE(extreme(Ease::OutBounce, true), 1.0f);
}

class TweenTest : public EngineTest {
protected:
    // The tween runs from whatever value holds when it starts to the given end. A linear ease
    // makes the numbers partway through easy to work out: Linear(4, 1) from 0 stands at 1 after
    // two frames.
    std::shared_ptr<FloatTweener> Linear(float end, float duration) {
        auto tween = Tweens::To([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }
    void Frames(int count) { RunFrames(count, Frame); }

    // Shared by every tween that Linear makes within a test. A later one starts from where the
    // earlier one left it, unless the test sets the value in between.
    float value = 0.0f;
};

TEST_F(TweenTest, PlaysFromTheNextFrameAndCompletesOnceAtTheEnd) {
    int completed = 0;
    int killed = 0;
    auto tween = Linear(2.0f, 1.0f);
    tween->OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    EXPECT_EQ(value, 0.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(tween->IsPlaying());
    Frames(4);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_EQ(completed, 1);
    // Reaching the end also kills the tween, so OnKill runs once after a normal finish too, and
    // the tween is no longer counted as active.
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(tween->IsActive());
    Frames(4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, StartValueIsReadAfterTheDelay) {
    auto tween = Linear(10.0f, 1.0f);
    // Half a second is four frames, split in two so the value can be changed while the tween
    // waits. From 6, half of the one-second play gives 6 + (10 - 6) / 2 = 8; a start read at
    // creation would have given 5.
    tween->SetDelay(0.5f);
    Frames(2);
    EXPECT_EQ(value, 0.0f);
    value = 6.0f;  // changed during the delay: the tween starts from here
    Frames(2);     // the delay ends exactly at the second frame
    EXPECT_FLOAT_EQ(value, 6.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(value, 8.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        LoopType type;
        int loops;
        int frames;
        float expected;
        bool active;
    };
    // One round: 0 to 4 over 0.5 s (four frames).
    const Case cases[] = {
        {LoopType::Yoyo, 2, 2, 2.0f, true},
        {LoopType::Yoyo, 2, 4, 4.0f, true},
        {LoopType::Yoyo, 2, 6, 2.0f, true},
        {LoopType::Yoyo, 2, 8, 0.0f, false},
        {LoopType::Restart, 3, 5, 1.0f, true},
        {LoopType::Restart, 3, 12, 4.0f, false},
        {LoopType::Yoyo, 3, 12, 4.0f, false},
        {LoopType::Restart, Tween::Infinite, 402, 2.0f, true},
        {LoopType::Yoyo, Tween::Infinite, 405, 3.0f, true},
    };
    // Four frames make a round, so the endless cases reduce to a remainder. 402 frames are 100
    // rounds and two frames, halfway up at 2. 405 are 101 rounds and one frame, and since the
    // 102nd yoyo round runs downwards the value is 4 - 1 = 3. A finished Restart tween stays at 4
    // and does not jump back to 0.
    for (const auto& c : cases) {
        // Reset before the new tween reads its start value, as the previous case may have left any
        // number here.
        value = 0.0f;
        auto tween = Linear(4.0f, 0.5f);
        tween->SetLoops(c.loops, c.type);
        Frames(c.frames);
        EXPECT_FLOAT_EQ(value, c.expected) << "loops " << c.loops << " frames " << c.frames;
        EXPECT_EQ(tween->IsActive(), c.active) << "loops " << c.loops << " frames " << c.frames;
        // Some cases stop partway or loop endlessly. Left alive, such a tween would go on writing
        // to value during the next case.
        tween->Kill();
    }
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
    auto keep = Linear(4.0f, 1.0f);
    Frames(2);
    auto keepDone = keep->WaitForCompletion();
    int completed = 0;
    keep->OnComplete([&] { ++completed; });
    // A plain kill leaves the value where it stands, here a quarter of the way to 4, and skips
    // OnComplete. Waiters are cancelled, both those from before the kill and those who ask
    // afterwards.
    keep->Kill();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(keepDone.IsCanceled());
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(keep->WaitForCompletion().IsCanceled());

    auto finish = Linear(8.0f, 1.0f);
    auto finishDone = finish->WaitForCompletion();
    Frames(1);
    finish->OnComplete([&] { ++completed; });
    // Killing with completion jumps to the end value, runs OnComplete and lets waiters succeed.
    // The shared counter reaches 1 from this tween alone.
    finish->Kill(true);
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_TRUE(finishDone.IsSucceeded());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(finish->IsActive());

    // Completing an endless tween lands on the end of a round.
    value = 0.0f;
    auto endless = Linear(3.0f, 1.0f);
    endless->SetLoops(Tween::Infinite, LoopType::Yoyo);
    // Eleven frames are 1.375 s, so the second yoyo round is already running back and stands at
    // 1.875. Completing still goes to 3, the far end, and not to the 0 this round was heading for.
    Frames(11);
    endless->Kill(true);
    EXPECT_FLOAT_EQ(value, 3.0f);
}

// The pointer to the tween is taken by value, so the coroutine holds its own share of it while
// suspended. The result is written through a raw pointer, so the int it points to has to outlive
// the task.
Task<void> AwaitTween(std::shared_ptr<Tween> tween, int* finishedAtFrame) {
    co_await tween->WaitForCompletion();
    *finishedAtFrame = static_cast<int>(Time::FrameCount());
}

TEST_F(TweenTest, AwaitingATweenResumesWhenItEnds) {
    auto tween = Linear(1.0f, 0.5f);
    int finishedAt = -1;
    auto task = AwaitTween(tween, &finishedAt);
    Frames(3);
    EXPECT_FALSE(task.IsCompleted());
    // The wait resumes within the frame that ends the tween, not in the one after, so the frame
    // number read by the coroutine is still 3.
    Frames(1);
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_EQ(finishedAt, 3);  // the fourth frame (counted from 0)
}

TEST_F(TweenTest, ScaledTweensStopWithTimeUnscaledOnesGoOn) {
    float unscaled = 0.0f;
    auto scaledTween = Linear(1.0f, 1.0f);
    auto unscaledTween = Tweens::To([&] { return unscaled; }, [&](const float& v) { unscaled = v; }, 1.0f, 1.0f);
    unscaledTween->SetEase(Ease::Linear).SetUpdate(TimeKind::Unscaled);
    Time::SetTimeScale(0.0f);
    Frames(4);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    // At double speed two frames give the scaled tween 0.5 s, while the unscaled one gains 0.25 s
    // on top of the 0.5 it made while time stood still.
    Time::SetTimeScale(2.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTest, DestroyedTargetOrOwnerKillsItsTweensWithoutTouchingIt) {
    auto& object = GameObject::Create("Panel");
    auto& owner = GameObject::Create("Owner");
    auto move = Tweens::LocalMove(object.GetTransform(), glm::vec3(8, 0, 0), 1.0f);
    auto moveDone = move->WaitForCompletion();
    int setsAfterOwnerGone = 0;
    bool ownerGone = false;
    // This tween works on no object, so nothing but the link below ties it to the owner. Its
    // setter counts just the calls made once ownerGone is set.
    auto linked =
        Tweens::To([] { return 0.0f; }, [&](const float&) { setsAfterOwnerGone += ownerGone ? 1 : 0; }, 1.0f, 1.0f);
    linked->SetLink(owner);
    Frames(1);
    Object::Destroy(object);
    Object::Destroy(owner);
    Frames(1);  // destruction takes effect at the end of this frame
    // Set after the frame in which the destruction takes effect, because the tween may still run
    // its setter earlier in that frame. Two more frames then give a leftover tween the chance to
    // show itself.
    ownerGone = true;
    Frames(2);
    EXPECT_FALSE(move->IsActive());
    EXPECT_TRUE(moveDone.IsCanceled());
    EXPECT_FALSE(linked->IsActive());
    EXPECT_EQ(setsAfterOwnerGone, 0);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    auto& a = GameObject::Create("A");
    auto& b = GameObject::Create("B");
    auto aMove = Tweens::LocalMove(a.GetTransform(), glm::vec3(1, 0, 0), 1.0f);
    auto aScale = Tweens::Scale(a.GetTransform(), 2.0f, 1.0f);
    auto bMove = Tweens::LocalMove(b.GetTransform(), glm::vec3(1, 0, 0), 1.0f);
    Frames(1);
    EXPECT_TRUE(Tweens::IsTweening(a.GetTransform()));
    // The call returns how many tweens it killed, two for A. Passing true completes them, which is
    // why scale and position stand at their end values after one frame; B's move goes on.
    EXPECT_EQ(Tweens::Kill(a.GetTransform(), true), 2);
    EXPECT_EQ(a.GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(a.GetTransform().LocalPosition(), glm::vec3(1, 0, 0));
    EXPECT_FALSE(Tweens::IsTweening(a.GetTransform()));
    EXPECT_TRUE(bMove->IsPlaying());
}

TEST_F(TweenTest, SequenceAppendJoinInsertIntervalAndCallbacks) {
    float other = 0.0f;
    std::vector<std::string> calls;
    auto sequence = Tweens::CreateSequence();
    // On the timeline the first tween covers 0 to 0.5 s and the joined one 0 to 1.0. Append goes
    // after the longer of the two, so the callback sits at 1.0, the way back to 0 covers 1.0 to
    // 1.5 and the interval ends at 1.75. InsertCallback takes an absolute time and does not move
    // what was appended.
    sequence->Append(Linear(4.0f, 0.5f))
        .Join(Tweens::To([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 1.0f))
        .AppendCallback([&] { calls.push_back("after first"); })
        .Append(Linear(0.0f, 0.5f))  // starts from 4, where the first left the value
        .AppendInterval(0.25f)
        .InsertCallback(0.0f, [&] { calls.push_back("start"); });
    sequence->OnComplete([&] { calls.push_back("complete"); });
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.75f);  // the joined second runs to 1.0, then 0.5 and 0.25 more

    Frames(2);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    Frames(4);  // 0.75 s
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    Frames(2);  // 1.0 s: the callback sits at the end of the joined tween
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_FLOAT_EQ(other, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "after first"}));
    // 1.25 s, halfway through the tween from 4 back to 0.
    Frames(2);
    EXPECT_FLOAT_EQ(value, 2.0f);
    // The value reaches 0 at 1.5 s, but the sequence completes at 1.75, since a trailing interval
    // counts as part of it.
    Frames(4);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "after first", "complete"}));
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenTest, SequenceEaseAndLoopsCoverTheWholeTimeline) {
    auto sequence = Tweens::CreateSequence();
    sequence->Append(Linear(1.0f, 0.5f)).Append(Linear(2.0f, 0.5f));
    // The ease bends the time of the whole sequence, and the tweens inside then apply their own on
    // top. Half of the one-second timeline becomes 0.25 s, halfway through the first tween.
    sequence->SetEase(Ease::InQuad).SetLoops(2, LoopType::Restart);
    Frames(4);  // half the timeline, eased in: a quarter, so halfway through the first tween
    EXPECT_FLOAT_EQ(value, 0.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(value, 2.0f);
    // A quarter of the round eases to 0.0625 s, an eighth of the first tween, so the value is
    // 0.125. The first tween starts from 0 again although value stood at 2, so its start value is
    // kept from the first round and not read anew.
    Frames(2);  // the second round starts again from the first tween's start
    EXPECT_FLOAT_EQ(value, 0.0625f * 2.0f * 1.0f);
    Frames(6);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenTest, ReusableSequencePlaysBackwardsToItsStart) {
    float alpha = 0.0f;
    int rewinds = 0;
    auto sequence = Tweens::CreateSequence();
    sequence->Append(Tweens::Fade([&] { return alpha; }, [&](const float& v) { alpha = v; }, 1.0f, 0.5f));
    sequence->Join(Linear(2.0f, 0.5f));
    // Without auto-kill a finished sequence stays active and can be played again in either
    // direction. Unscaled time would keep it moving even with the time scale at 0.
    sequence->SetAutoKill(false).SetUpdate(TimeKind::Unscaled).OnRewind([&] { ++rewinds; });
    Frames(4);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    EXPECT_TRUE(sequence->IsActive());
    EXPECT_TRUE(sequence->IsComplete());
    sequence->PlayBackwards();
    // The fade keeps its default ease here, so just the bounds are checked and not an exact
    // midpoint.
    Frames(2);
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    // Turning round does not start over: two frames back are made good by two frames forward, not
    // four.
    sequence->PlayForward();  // a show interrupting the hide goes on from where it stands
    Frames(2);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    sequence->PlayBackwards();
    Frames(4);
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(rewinds, 1);
    EXPECT_FALSE(sequence->IsPlaying());
    // OnRewind ran once when backward play reached the start. An explicit Rewind runs it again,
    // even though the sequence already stands there.
    sequence->Rewind();
    EXPECT_EQ(rewinds, 2);
}

TEST_F(TweenTest, SequenceRefusesTweensAlreadyPlayingOrNested) {
    auto playing = Linear(1.0f, 1.0f);
    Frames(1);
    auto sequence = Tweens::CreateSequence();
    // A sequence takes tweens that have not started and belong to no other sequence. The third
    // refusal below concerns the sequence itself: once it has run a frame, nothing more can be
    // appended.
    EXPECT_THROW(sequence->Append(playing), std::logic_error);
    auto fresh = Linear(1.0f, 1.0f);
    sequence->Append(fresh);
    EXPECT_THROW(Tweens::CreateSequence()->Append(fresh), std::logic_error);
    Frames(1);
    EXPECT_THROW(sequence->Append(Linear(1.0f, 1.0f)), std::logic_error);
    fresh->Kill();  // controls of a nested tween belong to its sequence
    EXPECT_TRUE(fresh->IsActive());
    // The standalone tween and the sequence are still running at this point.
    Tweens::KillAll();
}

TEST_F(TweenTest, SequenceSkipsATweenWhoseTargetIsGone) {
    auto& a = GameObject::Create("A");
    auto& b = GameObject::Create("B");
    auto sequence = Tweens::CreateSequence();
    // Both tweens sit at time 0 and run side by side, so losing A partway leaves B's half to be
    // checked. The nine frames in all are one more than the one-second sequence needs.
    sequence->Insert(0.0f, Tweens::Scale(a.GetTransform(), 2.0f, 1.0f));
    sequence->Insert(0.0f, Tweens::Scale(b.GetTransform(), 3.0f, 1.0f));
    Frames(1);
    Object::Destroy(a);
    Frames(8);
    EXPECT_EQ(b.GetTransform().LocalScale(), glm::vec3(3.0f));
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenTest, TransformHelpersMoveScaleAndRotate) {
    auto& object = GameObject::Create("Figure");
    auto& transform = object.GetTransform();
    auto turn = Tweens::RotateBy(transform, glm::vec3(0, -90, 0), 1.0f);
    turn->SetEase(Ease::Linear);
    Frames(4);
    // The angle of a quaternion has no sign, so this shows half of the quarter turn but not its
    // direction. The comparison after the full second does, as the expected rotation is about +Y
    // by -90 degrees.
    EXPECT_NEAR(glm::angle(transform.LocalRotation()), glm::radians(45.0f), 1e-4f);
    Frames(4);
    const glm::quat expected = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0));
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1;
    // abs accepts both.
    EXPECT_NEAR(std::abs(glm::dot(transform.LocalRotation(), expected)), 1.0f, 1e-5f);

    // A turn of more than half a circle keeps its direction; Rotate takes the short way.
    auto spin = Tweens::RotateBy(transform, glm::vec3(0, 0, 270), 1.0f);
    spin->SetEase(Ease::Linear);
    Frames(8);
    auto arrow = Tweens::Rotate(transform, glm::vec3(0, 0, 180), 0.25f);
    Frames(2);
    EXPECT_NEAR(std::abs(glm::dot(transform.LocalRotation(), glm::quat(glm::radians(glm::vec3(0, 0, 180))))), 1.0f,
                1e-5f);

    // A pop: up and back by two yoyo rounds ends on the base scale.
    auto pop = Tweens::Scale(transform, 1.25f, 0.125f);
    // A round lasts one frame: the first goes up to 1.25 and the second back to 1. The number of
    // rounds has to be even for the pop to end where it began.
    pop->SetLoops(2, LoopType::Yoyo);
    Frames(1);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.25f);
    Frames(1);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.0f);
    EXPECT_FALSE(pop->IsActive());

    auto& parent = GameObject::Create("Board");
    parent.GetTransform().SetLocalPosition(glm::vec3(10, 0, 0));
    object.SetParent(&parent);
    // Move takes its target in world space. With the parent at x = 10, world 12 is local 2,
    // whatever local position the object had when it was attached.
    auto move = Tweens::Move(transform, glm::vec3(12, 0, 0), 0.25f);
    Frames(2);
    EXPECT_NEAR(transform.LocalPosition().x, 2.0f, 1e-5f);
}

TEST_F(TweenTest, ColourFadeKeepsTheColour) {
    glm::vec4 colour(0.2f, 0.4f, 0.6f, 1.0f);
    auto fade = Tweens::FadeColour([&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, 0.0f, 0.5f);
    fade->SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    EXPECT_FLOAT_EQ(colour.g, 0.4f);
    // The fade has two frames left when this starts, so both tweens write to the colour for a
    // while. The tint runs four frames and outlasts it, so its end value is the one that stays.
    auto tint = Tweens::To([&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, glm::vec4(1.0f), 0.5f);
    Frames(4);
    EXPECT_EQ(colour, glm::vec4(1.0f));
}

TEST(TweenPathTest, WalksAtAnEvenSpeedThroughEveryPoint) {
    // The repeated point makes a segment of zero length, which must neither add to the length nor
    // upset the walk. Of the total length of 2, 0.75 is 1.5: one unit along x and half a unit up.
    // Progress past 1 stays on the last point.
    const TweenPath line({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}}, PathType::Linear);
    EXPECT_FLOAT_EQ(line.Length(), 2.0f);
    EXPECT_EQ(line.Evaluate(0.5f), glm::vec3(1, 0, 0));
    EXPECT_EQ(line.Evaluate(0.75f), glm::vec3(1, 0.5f, 0));
    EXPECT_EQ(line.Evaluate(1.5f), glm::vec3(1, 1, 0));
    // With no points the result is the origin, and a single point is returned as it is, even for
    // the curved type.
    EXPECT_EQ(TweenPath({}, PathType::Linear).Evaluate(0.5f), glm::vec3(0));
    EXPECT_EQ(TweenPath({{3, 3, 3}}, PathType::CatmullRom).Evaluate(0.5f), glm::vec3(3));

    const TweenPath curve({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, PathType::CatmullRom);
    EXPECT_EQ(curve.Evaluate(0.0f), glm::vec3(0));
    EXPECT_EQ(curve.Evaluate(1.0f), glm::vec3(2, 0, 0));
    float nearest = 10.0f;
    float lastX = -1.0f;
    // The curve has to pass through its middle point, so the smallest distance over 201 samples
    // must come close to 0. Starting lastX at -1 lets the first sample, at x = 0, pass the check.
    for (int i = 0; i <= 200; ++i) {
        const glm::vec3 p = curve.Evaluate(static_cast<float>(i) / 200.0f);
        nearest = std::min(nearest, glm::length(p - glm::vec3(1, 1, 0)));
        EXPECT_GE(p.x, lastX);  // symmetric curve: x only grows
        lastX = p.x;
    }
    EXPECT_LT(nearest, 1e-3f);
    EXPECT_NEAR(curve.Evaluate(0.5f).x, 1.0f, 1e-3f);  // even speed: half the length is the middle
}

TEST_F(TweenTest, LocalPathStartsWhereTheObjectIs) {
    auto& object = GameObject::Create("Item");
    object.GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
    // The listed points leave out the start, which is taken from the object's position. The way is
    // then 4 along x and 4 along y, 8 in all, or one unit per frame: two frames give x = 2, and
    // six give the full 4 along x plus 2 along y.
    auto path = Tweens::LocalPath(object.GetTransform(), {{4, 0, 0}, {4, 4, 0}}, 1.0f);
    path->SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 2.0f, 1e-5f);
    Frames(4);
    EXPECT_NEAR(object.GetTransform().LocalPosition().y, 2.0f, 1e-5f);
    Frames(2);
    EXPECT_EQ(object.GetTransform().LocalPosition(), glm::vec3(4, 4, 0));
}

TEST_F(TweenTest, AFailingSetterIsLoggedAndKillsOnlyItsTween) {
    testing_support::ExpectLoggedError("Tween failed");
    // The exception leaves the setter during a frame. The loop must log it, drop this tween and
    // still run the other one, which needs all eight frames to reach 1.
    auto bad =
        Tweens::To([] { return 0.0f; }, [](const float&) { throw std::runtime_error("setter broke"); }, 1.0f, 1.0f);
    auto good = Linear(1.0f, 1.0f);
    Frames(8);
    EXPECT_FALSE(bad->IsActive());
    EXPECT_FLOAT_EQ(value, 1.0f);
}

}  // namespace
