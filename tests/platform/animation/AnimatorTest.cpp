/*
 * Steps animators through small hand-built state machines and compares their state info, playback
 * list and callbacks with values that can be worked out by hand. Helpers build the clips and
 * transitions, a controller is put together from them, and the fixture's Make attaches an animator
 * to a new object and subscribes handlers that write to one shared log. Tests that call Advance on
 * a manual animator choose the time step themselves, while those that call RunFrames let the frame
 * clock move it. The order of the log entries is part of what is checked, so moving a step can
 * change a result even when the total time stays the same.
 */
#include "platform/animation/Animator.h"

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

using namespace platform;
using testing_support::EngineTest;

namespace {

// Event times are seconds from the start of the clip, not fractions of its length; the loop test
// below depends on that. With events and tracks left out the clip does nothing but take up time,
// which is enough for testing states and transitions.
std::shared_ptr<AnimatorClip> Clip(std::string name, float length, bool loop,
                                   std::vector<AnimatorClipEvent> events = {}, std::vector<PropertyTrack> tracks = {}) {
    return std::make_shared<AnimatorClip>(
        AnimatorClip{std::move(name), length, loop, std::move(events), std::move(tracks)});
}

// No exit time is set, so the transition starts on the first Advance after the trigger, wherever
// the current clip stands. The 0 fills the threshold field, which matters to Greater and Less but
// not to If.
AnimatorTransition OnTrigger(std::string destination, std::string trigger, float duration) {
    AnimatorTransition transition;
    transition.destination = std::move(destination);
    transition.conditions.push_back({ConditionMode::If, std::move(trigger), 0.0f});
    transition.duration = duration;
    return transition;
}

// Without conditions, reaching exitTime is enough to leave. The two numbers have different units:
// exitTime counts plays of the clip (1 is one full play), while duration is the length of the
// cross-fade in seconds.
AnimatorTransition AtExit(std::string destination, float exitTime, float duration) {
    AnimatorTransition transition;
    transition.destination = std::move(destination);
    transition.hasExitTime = true;
    transition.exitTime = exitTime;
    transition.duration = duration;
    return transition;
}

// A unit's machine: a looping "Motion" whose speed follows "MotionSpeed", an attack entered from any
// state on its trigger with a hit event, and a death that stays.
std::shared_ptr<AnimatorController> UnitController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("MotionSpeed", AnimatorParameterType::Float, 1.0f);
    controller->AddParameter("PlayRate", AnimatorParameterType::Float, 1.0f);
    controller->AddParameter("Attack1", AnimatorParameterType::Trigger);
    controller->AddParameter("Death", AnimatorParameterType::Trigger);
    // Motion is added first, which makes it the state the animator starts in. The reference from
    // AddState is filled in before the next AddState call, so nothing here depends on it staying
    // valid while the list of states grows; keep to that order when adding states.
    auto& motion = controller->AddState("Motion", Clip("Idle", 1.0f, true), "Motion");
    motion.speedParameter = "MotionSpeed";
    auto& attack = controller->AddState("Attack1", Clip("Attack1", 1.0f, false, {{0.4f, "Hit"}}), "Attack1");
    // The exit time below is in plays of the clip, so it moves with this rate: at a PlayRate of 2
    // the one-second attack would reach 1.0 after half a second.
    attack.speedParameter = "PlayRate";
    attack.transitions.push_back(AtExit("Motion", 1.0f, 0.25f));
    // Death does not loop and gets no transitions of its own, so it is left through an any-state
    // trigger or a direct Play or CrossFade call.
    controller->AddState("Death", Clip("Death", 0.8f, false), "Death");
    // The first name is the destination state and the second the trigger parameter. They are
    // spelled alike here but looked up separately, as the missing-state test shows by pairing
    // "Jump" with the Attack1 trigger.
    controller->anyStateTransitions.push_back(OnTrigger("Attack1", "Attack1", 0.25f));
    controller->anyStateTransitions.push_back(OnTrigger("Death", "Death", 0.1f));
    return controller;
}

class AnimatorTest : public EngineTest {
protected:
    // Each call creates its own object, so several animators can live side by side in one test,
    // yet they all write to the same log. The handlers are added after SetController and still see
    // the first state entered, because that entry is reported once the animator starts to move.
    Animator& Make(std::shared_ptr<AnimatorController> controller,
                   AnimatorUpdateMode mode = AnimatorUpdateMode::Manual) {
        auto& object = GameObject::Create("Unit");
        auto& animator = object.AddComponent<Animator>();
        animator.SetUpdateMode(mode);
        animator.SetController(std::move(controller));
        animator.StateEntered().Add([this](const AnimatorStateInfo& info) { log.push_back("enter " + Name(info)); });
        animator.StateExited().Add([this](const AnimatorStateInfo& info) { log.push_back("exit " + Name(info)); });
        animator.ClipEventRaised().Add(
            [this](const AnimatorClipEvent& event) { log.push_back("event " + event.name); });
        return animator;
    }
    // State info can be asked whether it has a given name, so the name is found by trying the
    // known ones. A state missing from this list is logged as "?", so a test that logs a new state
    // has to add its name here.
    static std::string Name(const AnimatorStateInfo& info) {
        for (const char* name : {"Motion", "Attack1", "Death", "Idle", "Walk", "Show", "Hide", "Spin"})
            if (info.IsName(name)) return name;
        return "?";
    }
    std::vector<std::string> log;
};

TEST_F(AnimatorTest, TriggerCrossFadesAndExitTimeReturns) {
    auto& animator = Make(UnitController());
    animator.Advance(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"enter Motion"}));
    animator.SetTrigger("Attack1");
    // This step first moves Motion on to 0.2 s and then starts the fade with the attack at time 0.
    // The fade itself gains no time until the next Advance.
    animator.Advance(0.1f);
    ASSERT_TRUE(animator.IsInTransition());
    EXPECT_TRUE(animator.NextStateInfo().IsTag("Attack1"));
    EXPECT_FALSE(animator.GetBool("Attack1"));  // used up by the transition

    animator.Advance(0.1f);  // 0.1 of 0.25 s into the cross-fade
    // While fading, both clips are listed, the outgoing one first. The fade is 0.1 / 0.25 = 0.4
    // done, which is the weight of the attack and leaves 0.6 for Idle. Idle keeps playing
    // meanwhile and stands at 0.3 s after three steps of 0.1.
    ASSERT_EQ(animator.Playback().size(), 2u);
    EXPECT_EQ(animator.Playback()[0].clip->name, "Idle");
    EXPECT_NEAR(animator.Playback()[0].weight, 0.6f, 1e-5f);
    EXPECT_NEAR(animator.Playback()[1].weight, 0.4f, 1e-5f);
    EXPECT_NEAR(animator.Playback()[1].time, 0.1f, 1e-5f);
    EXPECT_NEAR(animator.Playback()[0].time, 0.3f, 1e-5f);

    // The fade is 0.3 s old by now, past its 0.25 s. The attack keeps the time it gathered while
    // fading in, so it becomes current at 0.3 and not at 0.
    animator.Advance(0.2f);  // the fade ends; the attack is now current
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Attack1"));
    EXPECT_NEAR(animator.CurrentStateInfo().normalizedTime, 0.3f, 1e-5f);
    EXPECT_EQ(animator.Playback().size(), 1u);

    animator.Advance(0.2f);  // passes the hit at 0.4
    // 0.3 + 0.2 + 0.45 = 0.95, just short of the exit time, so the attack must still be playing
    // alone.
    animator.Advance(0.45f);
    EXPECT_FALSE(animator.IsInTransition());
    animator.Advance(0.1f);  // normalized time reaches 1: back to the motion
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_TRUE(animator.NextStateInfo().IsName("Motion"));
    animator.Advance(0.3f);
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Motion"));
    // In a cross-fade the new state is entered when the fade starts and the old one exits when it
    // ends, so "enter" comes before "exit". Play, tested further down, reports them the other way
    // round.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Motion", "enter Attack1", "exit Motion", "event Hit",
                                             "enter Motion", "exit Attack1"}));
}

TEST_F(AnimatorTest, ClipEventsFireOncePerLoopWhateverTheStep) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Spin", Clip("Spin", 0.5f, true, {{0.0f, "Start"}, {0.25f, "Half"}}));
    struct Case {
        float step;
        int steps;
        int starts;
        int halves;
    };
    // 1.9 seconds hold four rounds: the event at 0 comes at the very start and at each new round.
    const Case cases[] = {{0.1f, 19, 4, 4}, {0.95f, 2, 4, 4}, {1.9f, 1, 4, 4}, {0.05f, 4, 1, 0}};
    // The first three rows cover the same 1.9 s in small, large and single steps, so one long step
    // has to raise the events of every round it passes. The last row stops at 0.2 s, before the
    // event at 0.25 s; if event times were fractions of the half-second clip, "Half" would already
    // have fired at 0.125 s.
    for (const auto& c : cases) {
        // The animators of earlier rows still exist and share this log, but they are manual and no
        // longer advanced, so clearing it leaves the counts to the new one. The controller can be
        // reused because the play position belongs to the animator.
        log.clear();
        auto& animator = Make(controller);
        for (int i = 0; i < c.steps; ++i) animator.Advance(c.step);
        EXPECT_EQ(std::count(log.begin(), log.end(), "event Start"), c.starts) << c.step;
        EXPECT_EQ(std::count(log.begin(), log.end(), "event Half"), c.halves) << c.step;
    }
}

TEST_F(AnimatorTest, FloatAndBoolConditionsAndSpeedParameters) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("MotionSpeed", AnimatorParameterType::Float, 0.0f);
    controller->AddParameter("Grounded", AnimatorParameterType::Bool, 1.0f);
    auto& idle = controller->AddState("Idle", Clip("Idle", 1.0f, true));
    AnimatorTransition toWalk;
    toWalk.destination = "Walk";
    toWalk.duration = 0.0f;
    // Both conditions must hold. In the first check below Grounded is true but the speed is not
    // above 0.1, and the animator stays in Idle.
    toWalk.conditions = {{ConditionMode::Greater, "MotionSpeed", 0.1f}, {ConditionMode::If, "Grounded", 0.0f}};
    idle.transitions.push_back(toWalk);
    auto& walk = controller->AddState("Walk", Clip("Walk", 2.0f, true));
    walk.speedParameter = "MotionSpeed";
    AnimatorTransition toIdle;
    toIdle.destination = "Idle";
    toIdle.duration = 0.0f;
    toIdle.conditions = {{ConditionMode::Less, "MotionSpeed", 0.1f}};
    walk.transitions.push_back(toIdle);
    AnimatorTransition airborne;
    airborne.destination = "Idle";
    airborne.duration = 0.0f;
    airborne.conditions = {{ConditionMode::IfNot, "Grounded", 0.0f}};
    // Conditions within one transition are combined, while separate transitions are alternatives.
    // Walk can therefore end through low speed or through losing the ground, and the last step of
    // this test takes the second way with the speed still at 2.
    walk.transitions.push_back(airborne);

    auto& animator = Make(controller);
    animator.SetFloat("MotionSpeed", 0.1f);  // not above the threshold
    animator.Advance(0.1f);
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Idle"));
    // The step that makes the switch does not move the new state, so Walk starts the next step at
    // 0. Otherwise the 0.5 expected below would be 0.6.
    animator.SetFloat("MotionSpeed", 2.0f);
    animator.Advance(0.1f);
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Walk"));
    animator.Advance(0.5f);  // twice as fast: one second of a two-second clip
    EXPECT_NEAR(animator.CurrentStateInfo().normalizedTime, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(animator.CurrentStateInfo().speed, 2.0f);
    // The animator's own speed multiplies the state's: 1 s x 0.5 x 2 is one more second of the
    // two-second clip, taking 0.5 to 1.0. Normalized time is not wrapped back to 0 when a looping
    // clip starts a new round.
    animator.SetSpeed(0.5f);
    animator.Advance(1.0f);
    EXPECT_NEAR(animator.CurrentStateInfo().normalizedTime, 1.0f, 1e-5f);
    animator.SetBool("Grounded", false);
    animator.Advance(0.1f);
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Idle"));
    EXPECT_FALSE(animator.GetBool("Grounded"));  // bools are not used up
}

TEST_F(AnimatorTest, ExitTimeBelowOneWaitsForItsMomentInEveryLoop) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Leave", AnimatorParameterType::Bool);
    auto& idle = controller->AddState("Idle", Clip("Idle", 1.0f, true));
    // The moment comes once per loop, at 0.5, 1.5, 2.5 and so on, and the condition has to hold
    // when it is passed. Leave is set at 0.6, too late for the first, so the switch waits for 1.5.
    auto exit = AtExit("Walk", 0.5f, 0.0f);
    exit.conditions.push_back({ConditionMode::If, "Leave", 0.0f});
    idle.transitions.push_back(exit);
    controller->AddState("Walk", Clip("Walk", 1.0f, true));

    auto& animator = Make(controller);
    animator.Advance(0.6f);
    animator.SetBool("Leave", true);
    animator.Advance(0.3f);  // 0.9: past this loop's moment
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Idle"));
    animator.Advance(0.5f);  // 1.4
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Idle"));
    animator.Advance(0.2f);  // 1.6 passes 1.5
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Walk"));
}

TEST_F(AnimatorTest, PlayAndCrossFadeSwitchWithoutTriggers) {
    auto& animator = Make(UnitController());
    animator.Advance(0.1f);
    // Play switches at once, without an Advance or a fade. Its second argument is a fraction of
    // the clip, so 0.5 here is 0.4 s into the 0.8 s death.
    animator.Play("Death", 0.5f);
    EXPECT_TRUE(animator.CurrentStateInfo().IsTag("Death"));
    EXPECT_NEAR(animator.CurrentStateInfo().normalizedTime, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(animator.CurrentStateInfo().length, 0.8f);
    EXPECT_EQ(log, (std::vector<std::string>{"enter Motion", "exit Motion", "enter Death"}));

    // A fade asked for by a call begins with the call, so a single Advance of its full length
    // completes it. A trigger needs one Advance more, to start the fade.
    animator.CrossFadeInFixedTime("Motion", 0.05f);
    EXPECT_TRUE(animator.IsInTransition());
    animator.Advance(0.05f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Motion"));

    animator.Play("Nowhere");  // an unknown state is a warning, not a change
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Motion"));
    EXPECT_TRUE(testing_support::Logged("no state"));
    animator.SetTrigger("Nothing");
    EXPECT_TRUE(testing_support::Logged("no parameter"));
}

TEST_F(AnimatorTest, ManualModeMovesOnlyWhenAdvancedOthersFollowTheirClock) {
    auto& manual = Make(UnitController(), AnimatorUpdateMode::Manual);
    auto& scaled = Make(UnitController(), AnimatorUpdateMode::Normal);
    auto& unscaled = Make(UnitController(), AnimatorUpdateMode::UnscaledTime);
    // Steps of an eighth of a second add up exactly in floats, so four frames give 0.5 on the
    // one-second clip. With the time scale at 0, the two later frames add 0.25 to the unscaled
    // animator alone.
    RunFrames(4, 0.125);
    EXPECT_FLOAT_EQ(manual.CurrentStateInfo().normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(scaled.CurrentStateInfo().normalizedTime, 0.5f);
    Time::SetTimeScale(0.0f);
    RunFrames(2, 0.125);
    EXPECT_FLOAT_EQ(scaled.CurrentStateInfo().normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(unscaled.CurrentStateInfo().normalizedTime, 0.75f);
    // Ticks of a tenth of a second, as combat counts them.
    for (int tick = 0; tick < 3; ++tick) manual.Advance(0.1f);
    EXPECT_NEAR(manual.CurrentStateInfo().normalizedTime, 0.3f, 1e-5f);
}

TEST_F(AnimatorTest, BoundPropertiesFollowTheClipsAndBlendInCrossFades) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Show", AnimatorParameterType::Trigger);
    controller->AddParameter("Hide", AnimatorParameterType::Trigger);
    // A state may have no clip. It animates no properties, so the bound values stay as they were
    // until Show is triggered.
    controller->AddState("Idle", nullptr);
    controller->AddState(
        "Show",
        Clip("Show", 0.5f, false, {},
             {{"scale", {{0.0f, 0.5f, Ease::OutBack}, {0.5f, 1.0f}}}, {"alpha", {{0.0f, 0.0f}, {0.25f, 1.0f}}}}),
        "Show");
    controller->AddState("Hide", Clip("Hide", 0.5f, false, {}, {{"alpha", {{0.0f, 1.0f}, {0.5f, 0.0f}}}}), "Hide");
    controller->anyStateTransitions.push_back(OnTrigger("Show", "Show", 0.0f));
    controller->anyStateTransitions.push_back(OnTrigger("Hide", "Hide", 0.2f));

    auto& animator = Make(controller, AnimatorUpdateMode::UnscaledTime);
    // The starting values matter as well as the variables: 1 is the scale the Hide fade falls back
    // on at the end of this test.
    float scale = 1.0f;
    float alpha = 1.0f;
    animator.BindProperty("scale", [&] { return scale; }, [&](float v) { scale = v; });
    animator.BindProperty("alpha", [&] { return alpha; }, [&](float v) { alpha = v; });
    RunFrames(2, 0.125);
    EXPECT_FLOAT_EQ(scale, 1.0f);  // nothing playing animates them yet
    EXPECT_FLOAT_EQ(alpha, 1.0f);

    animator.SetTrigger("Show");
    RunFrames(1, 0.125);  // the switch happens; the clip is at its start
    EXPECT_FLOAT_EQ(scale, 0.5f);
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    // A quarter of the way through the clip a linear scale would be 0.625, so a value above 0.75
    // shows that the key's ease is applied. Alpha reaches 1 at 0.25 s and then holds its last key.
    RunFrames(1, 0.125);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    EXPECT_GT(scale, 0.5f + 0.25f);  // eased out with an overshoot
    RunFrames(3, 0.125);
    EXPECT_FLOAT_EQ(scale, 1.0f);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    EXPECT_GE(animator.CurrentStateInfo().normalizedTime, 1.0f);  // played out, holding its end

    animator.SetTrigger("Hide");
    RunFrames(1, 0.125);  // the fade begins
    // The fade's 0.2 are seconds, not a share of a clip: one frame gives 0.125 / 0.2 = 0.625 for
    // Hide and leaves 0.375 for Show. Hide's own alpha has fallen to 0.75, so the mix is 0.84375.
    RunFrames(1, 0.125);  // 0.125 of 0.2 s: alpha blends Show's 1 with Hide's 0.75
    EXPECT_NEAR(alpha, 0.375f * 1.0f + 0.625f * 0.75f, 1e-5f);
    // Hide has no scale track: its share holds the value bound at the start.
    EXPECT_NEAR(scale, 0.375f * 1.0f + 0.625f * 1.0f, 1e-5f);
}

TEST_F(AnimatorTest, DisablingStartsOverUnlessToldToKeepTheState) {
    auto& animator = Make(UnitController(), AnimatorUpdateMode::Normal);
    animator.SetFloat("PlayRate", 3.0f);
    animator.Play("Death");
    // Deactivating the object resets the state and the parameters together: Death gives way to
    // Motion, and PlayRate returns to the 1 given in AddParameter. The frame after reactivating
    // then counts from 0.
    animator.GetGameObject().SetActive(false);
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Motion"));
    EXPECT_FLOAT_EQ(animator.GetFloat("PlayRate"), 1.0f);
    animator.GetGameObject().SetActive(true);
    RunFrames(1, 0.125);
    EXPECT_FLOAT_EQ(animator.CurrentStateInfo().normalizedTime, 0.125f);

    animator.SetKeepStateOnDisable(true);
    animator.Play("Death");
    animator.GetGameObject().SetActive(false);
    RunFrames(2, 0.125);  // a disabled animator does not move
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Death"));
    EXPECT_FLOAT_EQ(animator.CurrentStateInfo().normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, ControllerNamingAMissingStateOrParameterIsRefused) {
    auto controller = UnitController();
    // The trigger exists and only the state "Jump" does not, so the destination alone causes the
    // refusal. The names are checked in SetController, not when the transition is added, which
    // lets a controller name states that are added later. A refused controller is not kept.
    controller->anyStateTransitions.push_back(OnTrigger("Jump", "Attack1", 0.1f));
    auto& object = GameObject::Create("Unit");
    auto& animator = object.AddComponent<Animator>();
    EXPECT_THROW(animator.SetController(controller), std::invalid_argument);
    EXPECT_FALSE(animator.HasController());
    auto other = UnitController();
    other->states[0].speedParameter = "Missing";
    EXPECT_THROW(animator.SetController(other), std::invalid_argument);
}

TEST_F(AnimatorTest, AFailingHandlerIsLoggedAndTheAnimatorGoesOn) {
    testing_support::ExpectLoggedError("handler failed");
    auto& animator = Make(UnitController());
    // This handler runs in addition to the fixture's logging one. The first Advance passes the hit
    // at 0.4 and makes it throw; the second takes the attack to 1.1, past its exit time, so the
    // transition shows that the state machine still works.
    animator.ClipEventRaised().Add([](const AnimatorClipEvent&) { throw std::runtime_error("boom"); });
    animator.Play("Attack1");
    animator.Advance(0.5f);
    animator.Advance(0.6f);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(std::count(log.begin(), log.end(), "event Hit"), 1);
}

}  // namespace
