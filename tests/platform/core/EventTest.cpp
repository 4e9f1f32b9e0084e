#include "platform/core/Event.h"

#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class EventTest : public testing_support::EngineTest {};

TEST_F(EventTest, HandlersAddedOrRemovedDuringARaiseTakeEffectFromTheNextRaise) {
    Event<int> event;
    std::vector<std::string> calls;
    std::uint64_t second = 0;
    event.Add([&](int n) {
        calls.push_back("first " + std::to_string(n));
        event.Remove(second);
        event.Add([&](int m) { calls.push_back("late " + std::to_string(m)); });
    });
    second = event.Add([&](int n) { calls.push_back("second " + std::to_string(n)); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late 2"}));
}

TEST_F(EventTest, HandlerOfADestroyedOwnerIsNotCalled) {
    Event<> event;
    int called = 0;
    auto& owner = GameObject::Create("listener");
    event.Add(owner, [&] { ++called; });
    event.Raise();
    Object::Destroy(owner);
    RunFrames(1);
    event.Raise();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(event.HandlerCount(), 0u);
}

// An event that is never raised (a grant that never comes) still lets go of the handlers of owners that
// are gone, and with them the memory of those owners, as soon as anything else is added.
TEST_F(EventTest, AddingLeavesTheHandlersOfDestroyedOwnersBehind) {
    Event<> event;
    for (int i = 0; i < 5; ++i) {
        auto& owner = GameObject::Create("screen");
        event.Add(owner, [] {});
        Object::Destroy(owner);
        RunFrames(1);
    }
    auto& alive = GameObject::Create("alive");
    event.Add(alive, [] {});
    event.Add([] {});
    EXPECT_EQ(event.HandlerCount(), 2u);
}

TEST_F(EventTest, ObjectDestroyedInsideAHandlerIsGoneAfterTheFrame) {
    Event<> event;
    auto& object = GameObject::Create("victim");
    Handle<GameObject> handle(object);
    event.Add(object, [&] { Object::Destroy(object); });
    event.Raise();
    event.Raise();  // destruction is pending; raising again is safe
    EXPECT_TRUE(handle);
    RunFrames(1);
    EXPECT_FALSE(handle);
}

TEST_F(EventTest, SubscriptionRemovesItsHandler) {
    Event<> event;
    int called = 0;
    {
        auto subscription = event.Subscribe([&] { ++called; });
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(called, 1);
}

}  // namespace
