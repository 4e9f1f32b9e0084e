/*
 * Checks how a singleton component registers, rejects copies and outlives its scene. The first
 * instance to wake becomes the one Instance() returns, and a later one loses its component while
 * its object stays. Destroying the instance frees the place for the next. Removal takes effect as
 * frames run, so the tests step frames before looking at the outcome.
 */
#include "game/app/Singleton.h"

#include "platform/scene/Scene.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The counters tell apart an instance that was registered, one that merely exists and one that
// gets frames.
struct Service : Game::Singleton<Service> {
    int awakened = 0;
    int updates = 0;
    void OnAwake() override { ++awakened; }
    void Update() override { ++updates; }
};

class SingletonTest : public testing_support::EngineTest {};

TEST_F(SingletonTest, FirstToWakeRegistersAndACopyRemovesOnlyItsComponent) {
    auto& first = GameObject::Create("first").AddComponent<Service>();
    auto& copyObject = GameObject::Create("copy");
    auto& copy = copyObject.AddComponent<Service>();
    EXPECT_EQ(&Service::Instance(), &first);
    EXPECT_EQ(first.awakened, 1);
    EXPECT_EQ(copy.awakened, 0);
    EXPECT_TRUE(testing_support::Logged("Singleton instance copy (Service) already exists. Destroying it."));
    // The handle is taken before the frame that removes the copy, so it can tell whether the
    // object itself survived.
    Handle<GameObject> copyHandle(copyObject);
    RunFrames(1);
    EXPECT_TRUE(copyHandle);  // the scene object stays
    EXPECT_EQ(copyObject.GetComponent<Service>(), nullptr);
    EXPECT_EQ(first.updates, 1);
}

TEST_F(SingletonTest, DestroyingTheInstanceClearsItAndTheNextOneRegisters) {
    auto& object = GameObject::Create("a");
    object.AddComponent<Service>();
    Object::Destroy(object);
    RunFrames(1);
    EXPECT_FALSE(Service::HasInstance());
    EXPECT_THROW((void)Service::Instance(), MissingObjectError);
    auto& next = GameObject::Create("b").AddComponent<Service>();
    EXPECT_EQ(&Service::Instance(), &next);
}

TEST_F(SingletonTest, PersistentServiceSurvivesItsSceneAndAReloadedCopyRemovesItself) {
    SceneManager::Register("Preload", [](Scene&) {
        auto& object = GameObject::Create("services");
        auto& service = object.AddComponent<Service>();
        service.m_DontDestroy = true;
    });
    (void)SceneManager::LoadSceneAsync("Preload");
    RunFrames(1);
    Service* original = &Service::Instance();
    // A fresh Service would count from 0, so a count of at least 100 later proves the original
    // survived, even if a new one were to reuse its address.
    original->updates = 100;
    (void)SceneManager::UnloadSceneAsync("Preload");
    RunFrames(1);
    ASSERT_TRUE(Service::HasInstance());
    (void)SceneManager::LoadSceneAsync("Preload");
    RunFrames(2);
    EXPECT_EQ(&Service::Instance(), original);
    EXPECT_GE(original->updates, 100);
}

TEST_F(SingletonTest, DisabledAfterAwakeStaysReachableWithoutFrames) {
    SceneManager::Register(
        "Quiet", [](Scene&) { GameObject::Create("quiet").AddComponent<Service>().m_DisabledAfterAwake = true; });
    (void)SceneManager::LoadSceneAsync("Quiet");
    RunFrames(3);
    ASSERT_TRUE(Service::HasInstance());
    // Three frames have run, yet no Update was called.
    EXPECT_EQ(Service::Instance().updates, 0);
    EXPECT_EQ(Service::Instance().awakened, 1);
}

}  // namespace
