/*
 * Checks the coroutine task type together with the frame loop that drives its delays and waits.
 * Tasks start at once and resume inside the call that completes what they await, while time and
 * frame waits move on only when a test runs frames. The later tests cover lifetime: coroutines
 * that belong to components, scenes being unloaded, and an exit with tasks still suspended, using
 * the count of suspended tasks to detect leaks.
 */
#include "platform/core/Task.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class TaskTest : public testing_support::EngineTest {};

Task<int> Doubled(Task<int> input) { co_return 2 * co_await input; }

TEST_F(TaskTest, StartsAtOnceAndResumesInlineWhenTheSourceCompletes) {
    TaskCompletionSource<int> source;
    std::vector<std::string> steps;
    // The lambda captures nothing and gets its data as parameters. Parameters are copied into the
    // coroutine frame, but captures stay in the closure, a temporary that is gone by the time the
    // coroutine resumes.
    auto task = [](TaskCompletionSource<int> s, std::vector<std::string>* out) -> Task<int> {
        out->push_back("started");
        const int value = co_await Doubled(s.GetTask());
        out->push_back("resumed");
        co_return value + 1;
    }(source, &steps);
    EXPECT_EQ(steps, (std::vector<std::string>{"started"}));
    source.SetResult(20);
    EXPECT_EQ(steps, (std::vector<std::string>{"started", "resumed"}));  // before SetResult returned
    // 20 is doubled to 40 by the inner coroutine, and the outer one adds 1.
    EXPECT_EQ(task.Result(), 41);
}

Task<int> Next(Task<int> previous) { co_return 1 + co_await previous; }

// Waits on every second source and completes the one after it. Started at 0 and at 1, two of these
// hand control back and forth: source 0 wakes the even one, which sets 1 and wakes the odd one,
// which sets 2, and so on. The shared pointer is held by value so that the vector outlives every
// suspension.
Task<void> PingPong(std::shared_ptr<std::vector<TaskCompletionSource<void>>> sources, std::size_t index, int* done) {
    for (std::size_t i = index; i < sources->size(); i += 2) {
        co_await (*sources)[i].GetTask();
        if (i + 1 < sources->size()) (*sources)[i + 1].SetResult();
        ++*done;
    }
}

TEST_F(TaskTest, LongChainsOfInlineResumptionKeepTheStackBounded) {
    // A hundred thousand coroutines, each awaiting the one before, all finish from one completion.
    TaskCompletionSource<int> root;
    Task<int> last = root.GetTask();
    // Resuming each waiter by a nested call would go 100000 levels deep and exhaust the stack.
    for (int i = 0; i < 100000; ++i) last = Next(last);
    root.SetResult(0);
    EXPECT_EQ(last.Result(), 100000);

    // Two coroutines completing each other's sources in turn resume each other inline.
    auto sources = std::make_shared<std::vector<TaskCompletionSource<void>>>(200000);
    int done = 0;
    auto even = PingPong(sources, 0, &done);
    auto odd = PingPong(sources, 1, &done);
    (*sources)[0].SetResult();
    EXPECT_TRUE(even.IsSucceeded());
    EXPECT_TRUE(odd.IsSucceeded());
    // Each source is awaited exactly once, so the count equals the number of sources.
    EXPECT_EQ(done, 200000);
}

TEST_F(TaskTest, CancellationFlowsThroughLinkedTokens) {
    CancellationTokenSource scene;
    CancellationTokenSource round;
    auto unit = CancellationTokenSource::CreateLinked(scene.Token(), round.Token());
    auto wait = Delay(10.0, TimeKind::Scaled, unit.Token());
    RunFrames(2);
    EXPECT_FALSE(wait.IsCompleted());
    // Cancelling takes effect within the call: the linked source and the delay are cancelled with
    // no frame run. It goes only from a source to those linked to it, so the scene's own token
    // stays valid.
    round.Cancel();
    EXPECT_TRUE(unit.IsCancellationRequested());
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_FALSE(scene.IsCancellationRequested());
    EXPECT_THROW(wait.Result(), OperationCanceled);
    // A source linked to an already cancelled token starts cancelled.
    EXPECT_TRUE(CancellationTokenSource::CreateLinked({round.Token()}).IsCancellationRequested());
}

TEST_F(TaskTest, DelaysRunOnTheirOwnClock) {
    Time::SetTimeScale(0.0f);
    auto scaled = Delay(0.5, TimeKind::Scaled);
    auto unscaled = Delay(0.5, TimeKind::Unscaled);
    // 40 frames of 0.02 are 0.8 seconds, past the unscaled 0.5, while the scaled clock stands
    // still at scale 0.
    RunFrames(40, 0.02);
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_TRUE(unscaled.IsSucceeded());
    Time::SetTimeScale(2.0f);
    // At scale 2 a frame counts 0.04 seconds, so 13 frames give 0.52 and reach 0.5; 12 would give
    // only 0.48.
    RunFrames(13, 0.02);
    EXPECT_TRUE(scaled.IsSucceeded());
}

TEST_F(TaskTest, FrameWaitsAndConditions) {
    int frames = 0;
    auto counter = [](int* count) -> Task<void> {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            ++*count;
        }
    }(&frames);
    bool flag = false;
    auto until = WaitUntil([&] { return flag; });
    RunFrames(2);
    EXPECT_EQ(frames, 2);
    EXPECT_FALSE(until.IsCompleted());
    // Changing the flag wakes nobody; the condition is looked at again when the next frame runs.
    flag = true;
    RunFrames(1);
    EXPECT_TRUE(until.IsSucceeded());
    EXPECT_TRUE(counter.IsSucceeded());
    EXPECT_TRUE(WaitUntil([] { return true; }).IsSucceeded());
    // The exception ends up in the returned task instead of leaving WaitUntil(), even when the
    // very first check throws.
    auto failing = WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); });
    EXPECT_TRUE(failing.IsFaulted());
}

TEST_F(TaskTest, WhenAllAndWhenAny) {
    TaskCompletionSource<void> a, b;
    auto all = WhenAll({a.GetTask(), b.GetTask()});
    auto any = WhenAny({a.GetTask(), b.GetTask()});
    b.SetResult();
    EXPECT_TRUE(any.IsSucceeded());
    // The result is the index of the task that finished first, here the second in the list.
    EXPECT_EQ(any.Result(), 1u);
    EXPECT_FALSE(all.IsCompleted());
    a.SetException(std::make_exception_ptr(std::runtime_error("a failed")));
    EXPECT_TRUE(all.IsFaulted());
}

class Looper : public Component {
public:
    int ticks = 0;
    bool finished = false;
    Task<void> Loop() {
        auto token = LifetimeToken();
        while (true) {
            // The only way out of the loop: once the object is destroyed its token is cancelled,
            // and this await throws, ending the task as canceled.
            co_await NextFrame(token);
            ++ticks;  // this object's memory is still ours here, even once it is destroyed
        }
    }
    // Takes no lifetime token, so destroying the object doesn't wake it; it stays suspended until
    // its source completes or the frame loop shuts down.
    Task<void> WaitForever(Task<void> never) {
        co_await never;
        finished = true;
    }
};

TEST_F(TaskTest, MemberCoroutineOfADestroyedObjectEndsSafely) {
    auto& object = GameObject::Create("looper");
    auto& looper = object.AddComponent<Looper>();
    auto loop = looper.Loop();
    RunFrames(3);
    EXPECT_EQ(looper.ticks, 3);
    Object::Destroy(object);
    RunFrames(1);
    EXPECT_TRUE(loop.IsCanceled());
    EXPECT_EQ(SuspendedTaskCount(), 0u);
}

TEST_F(TaskTest, NothingLeaksWhenASceneUnloadsOrTheGameExitsWithTasksPending) {
    TaskCompletionSource<void> never;
    // The source is captured by value because the scene builder runs later, in a frame; copies of
    // a source share one state.
    SceneManager::Register("Level", [never](Scene&) {
        auto& object = GameObject::Create("waiter");
        object.AddComponent<Looper>().WaitForever(never.GetTask()).Forget();
    });
    auto load = SceneManager::LoadSceneAsync("Level");
    RunFrames(1);
    EXPECT_EQ(SuspendedTaskCount(), 1u);
    auto unload = SceneManager::UnloadSceneAsync("Level");
    RunFrames(1);
    EXPECT_TRUE(unload.IsSucceeded());
    // The coroutine still waits and holds its object's memory; the exit frees both.
    auto pendingDelay = Delay(100.0);
    FrameLoop::Shutdown();
    EXPECT_EQ(SuspendedTaskCount(), 0u);
}

TEST_F(TaskTest, AFailureNobodyAwaitsIsLogged) {
    // Must come before SetResult() below, which resumes the coroutine inline, so the throw and its
    // logging happen within that call.
    testing_support::ExpectLoggedError("lost failure");
    TaskCompletionSource<void> source;
    [](Task<void> t) -> Task<void> {
        co_await t;
        throw std::runtime_error("lost failure");
    }(source.GetTask())
                            .Forget();
    source.SetResult();
}

}  // namespace
