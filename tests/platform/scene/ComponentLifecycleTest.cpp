/*
 * Pins down the order in which the engine calls components back, and what becomes of objects that
 * are activated, destroyed, reparented or caught in a scene load or unload. A recording component
 * appends its tag and the callback's name to one shared list; tests step the loop with RunFrames,
 * then compare that list with an exact sequence or search it for an entry. The list is a global
 * that outlives each test, so the fixture empties it before a test body runs. Tests about lookups,
 * positions and fixed steps check the objects directly instead.
 */
#include "platform/core/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using testing_support::EngineTest;

namespace {

// Entries read tag.Callback, for example "a.Awake". One scene builder also pushes a plain marker
// of its own between them.
std::vector<std::string> calls;

// The tag is read at each callback, so changing it midway renames the later entries. Update
// records itself before it runs the hook, so a hook that throws or destroys the object still
// leaves its entry behind.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "r") : tag(std::move(tag)) {}
    std::string tag;
    // May stay empty: Update tests it first, because calling an empty std::function throws. It
    // receives the recorder so that a hook without captures can still reach the object and the
    // tag.
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override {
        calls.push_back(tag + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

class CallbackOrder : public EngineTest {
protected:
    // Clearing after the base set-up also drops anything recorded while that ran.
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

TEST_F(CallbackOrder, RunsTheLifeOfAComponentInOrder) {
    auto& object = GameObject::Create("hero");
    object.AddComponent<Recorder>("a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));  // at once on an active object
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    calls.clear();
    Object::Destroy(object);
    EXPECT_TRUE(calls.empty());  // destruction waits for the end of the frame
    RunFrames(1);
    // The doomed object still gets the whole frame, and only then OnDisable and OnDestroy. Start
    // is absent because it ran in the first frame and is not repeated.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(CallbackOrder, InactiveObjectsWakeWhenFirstActivated) {
    auto& parent = GameObject::Create("parent");
    parent.SetActive(false);
    // The child is active in itself but sits under an inactive parent, and that alone must keep
    // its component asleep.
    auto& child = GameObject::Create("child", parent);
    child.AddComponent<Recorder>("c");
    parent.AddComponent<Recorder>("p");
    RunFrames(1);
    EXPECT_TRUE(calls.empty());
    parent.SetActive(true);
    // The parent's component wakes first although the child's was added earlier: the order follows
    // the hierarchy, not the calls to AddComponent.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    calls.clear();
    parent.SetActive(false);
    // No frame ran between activation and deactivation, so neither component was started and
    // OnDisable is the only entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
}

TEST_F(CallbackOrder, DisabledComponentWakesButGetsNoFrames) {
    auto& object = GameObject::Create("o");
    // The object must be inactive before the component is added. On an active one AddComponent
    // runs Awake and OnEnable at once, too early for SetEnabled(false) to matter.
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>("d");
    recorder.SetEnabled(false);
    object.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"d.Awake"}));
    recorder.SetEnabled(true);
    RunFrames(1);
    // Awake is not repeated. Start was still owed and comes in the first frame after enabling,
    // ahead of the first Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"d.Awake", "d.OnEnable", "d.Start", "d.Update", "d.LateUpdate"}));
}

TEST_F(CallbackOrder, SceneObjectsWakeTogetherAfterTheSceneIsBuilt) {
    SceneManager::Register("Test", [](Scene&) {
        auto& first = GameObject::Create("first");
        first.AddComponent<Recorder>("first");
        calls.push_back("built first");
        GameObject::Create("second").AddComponent<Recorder>("second");
    });
    auto load = SceneManager::LoadSceneAsync("Test");
    EXPECT_FALSE(load.IsCompleted());
    RunFrames(1);
    ASSERT_TRUE(load.IsSucceeded());
    EXPECT_EQ(load.Result()->Name(), "Test");
    // Had "first" woken inside AddComponent, as it would outside a scene build, its Awake would
    // stand before this marker.
    EXPECT_EQ(calls[0], "built first");
    // Compares just the four entries behind the marker, since the frame may have added Start and
    // Update entries after them.
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 1, calls.begin() + 5),
              (std::vector<std::string>{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"}));
}

TEST_F(CallbackOrder, ExceptionInOneCallbackDoesNotStopTheFrame) {
    // The error has to be declared as expected before the frame that raises it.
    testing_support::ExpectLoggedError("boom");
    auto& object = GameObject::Create("o");
    object.AddComponent<Recorder>("bad").onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    object.AddComponent<Recorder>("good");
    RunFrames(1);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "good.Update"), calls.end());
    // The component that threw keeps its later callbacks too: losing one Update does not cost it
    // the LateUpdate of the same frame.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "bad.LateUpdate"), calls.end());
}

TEST_F(CallbackOrder, ObjectDestroyedInsideItsOwnUpdateFinishesTheFrame) {
    auto& object = GameObject::Create("o");
    Handle<GameObject> handle(object);
    object.AddComponent<Recorder>("self").onUpdate = [](Recorder& self) {
        Object::Destroy(self.GetGameObject());
        self.tag = "still-here";  // memory stays valid for the rest of the frame
    };
    RunFrames(1);
    EXPECT_FALSE(handle);
    // Going through a handle to a destroyed object throws instead of yielding a dangling
    // reference.
    EXPECT_THROW((void)handle->Name(), MissingObjectError);
    // The tag was changed inside Update after Destroy, so an OnDestroy entry with the new tag
    // shows that the component was still intact at the end of the frame.
    EXPECT_EQ(calls.back(), "still-here.OnDestroy");
    RunFrames(1);  // nothing of it runs any more
    EXPECT_EQ(calls.back(), "still-here.OnDestroy");
}

TEST_F(CallbackOrder, LookupsFindComponentsByInterfaceOnSelfParentsAndChildren) {
    struct IMarker {
        virtual ~IMarker() = default;
    };
    // IMarker is the second base and no Component itself, so a lookup has to match by interface
    // and return the pointer adjusted to that base.
    struct Marked : Component, IMarker {};
    auto& root = GameObject::Create("root");
    auto& middle = GameObject::Create("middle", root);
    auto& leaf = GameObject::Create("leaf", middle);
    auto& marked = middle.AddComponent<Marked>();
    EXPECT_EQ(leaf.GetComponentInParent<IMarker>(), &marked);
    EXPECT_EQ(root.GetComponentInChildren<IMarker>(), &marked);
    // This search goes downwards, so the marker on the leaf's parent is not found.
    EXPECT_EQ(leaf.GetComponentInChildren<IMarker>(), nullptr);
    EXPECT_EQ(root.Find("middle/leaf"), &leaf);
    middle.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<IMarker>(), nullptr);
    // Inactive objects are left out unless the argument asks for them.
    EXPECT_EQ(root.GetComponentInChildren<IMarker>(true), &marked);
}

TEST_F(CallbackOrder, SiblingOrderAndReparentingKeepWorldPosition) {
    auto& root = GameObject::Create("root");
    auto& a = GameObject::Create("a", root);
    auto& b = GameObject::Create("b", root);
    b.SetAsFirstSibling();
    EXPECT_EQ(&root.Child(0), &b);
    EXPECT_EQ(a.SiblingIndex(), 1);
    root.GetTransform().SetLocalPosition({10, 0, 0});
    a.GetTransform().SetLocalPosition({1, 2, 3});
    // The true keeps the world position: under root, a stands at x = 10 + 1 = 11, so with no
    // parent its local x has to become 11.
    a.SetParent(nullptr, true);
    EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().x, 11.0f);
    EXPECT_EQ(root.ChildCount(), 1u);
}

TEST_F(CallbackOrder, PersistentObjectsSurviveTheirSceneUnloading) {
    SceneManager::Register("Boot", [](Scene&) {
        auto& keeper = GameObject::Create("keeper");
        GameObject::DontDestroyOnLoad(keeper);
        GameObject::Create("temporary");
    });
    auto load = SceneManager::LoadSceneAsync("Boot");
    RunFrames(1);
    // Handles instead of references, because one of the two objects is gone after the unload and a
    // handle can still be asked about it.
    Handle<GameObject> keeper(GameObject::FindByName("keeper"));
    Handle<GameObject> temporary(GameObject::FindByName("temporary"));
    ASSERT_TRUE(keeper && temporary);
    auto unload = SceneManager::UnloadSceneAsync("Boot");
    RunFrames(1);
    EXPECT_TRUE(unload.IsSucceeded());
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(temporary);
    EXPECT_EQ(SceneManager::GetScene("Boot"), nullptr);
}

TEST_F(CallbackOrder, ObjectsMadeWhileTheirSceneUnloadsGoElsewhere) {
    SceneManager::Register("Leaving", [](Scene&) { GameObject::Create("old").AddComponent<Recorder>("old"); });
    (void)SceneManager::LoadSceneAsync("Leaving");
    RunFrames(1);
    (void)SceneManager::UnloadSceneAsync("Leaving");
    // Made between the request to unload and the frames that follow. If it were placed in the
    // leaving scene, it would be destroyed along with it.
    auto& late = GameObject::Create("late");
    late.AddComponent<Recorder>("late");
    Handle<GameObject> handle(late);
    RunFrames(2);
    EXPECT_TRUE(handle);
    EXPECT_NE(late.GetScene()->Name(), "Leaving");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "late.Update"), calls.end());
}

TEST_F(CallbackOrder, FixedStepsRunBeforeUpdatesOnlyForStartedComponents) {
    struct Fixed : Component {
        std::vector<std::string> seen;
        void Start() override { seen.push_back("Start"); }
        void FixedUpdate() override { seen.push_back("Fixed"); }
        void Update() override { seen.push_back("Update"); }
    };
    Time::SetFixedDeltaTime(0.02f);
    auto& fixed = GameObject::Create("fixed").AddComponent<Fixed>();
    RunFrames(1, 0.05);  // two fixed steps fall due before the component has started: it gets neither
    RunFrames(1, 0.05);  // 0.01 left over plus 0.05: three steps
    // Frame one gives Start and Update, frame two three fixed steps and Update. The two steps that
    // fell due before Start are not made up later, or there would be five.
    EXPECT_EQ(fixed.seen, (std::vector<std::string>{"Start", "Update", "Fixed", "Fixed", "Fixed", "Update"}));
}

TEST_F(CallbackOrder, FailedSceneBuildLeavesNothingAndFailsTheLoad) {
    SceneManager::Register("Broken", [](Scene&) {
        // Created before the throw, so that the failed build has something to clean up.
        GameObject::Create("half");
        throw std::runtime_error("missing asset");
    });
    auto load = SceneManager::LoadSceneAsync("Broken");
    RunFrames(1);
    EXPECT_TRUE(load.IsFaulted());
    EXPECT_EQ(GameObject::FindByName("half"), nullptr);
    EXPECT_THROW(load.Result(), std::runtime_error);
    // An unregistered name fails at once, with no frame in between.
    EXPECT_TRUE(SceneManager::LoadSceneAsync("Nowhere").IsFaulted());
}

}  // namespace
