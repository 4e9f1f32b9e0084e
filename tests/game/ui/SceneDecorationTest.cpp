/*
 * Tests scenery helpers and the blade that follows the finger. The first group covers an object
 * that rotates, a selector that shows one child at a time, and a spawner that places a decoration
 * by chance. The blade tests build their own camera and event system and inject pointer events,
 * each followed by a frame in which the blade reacts. One checks that the first touch is reported
 * to the statistics once, the other that the sparks appear with the finger and go with it.
 */
#include "game/ui/SceneDecoration.h"

#include "../state/StateFixture.h"

#include "game/app/StatisticsManager.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/ScreenFit.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

using namespace Game;
using platform::GameObject;

namespace {

class SceneDecorationTest : public testing_support::EngineTest {};

TEST_F(SceneDecorationTest, ARotatorTurnsAtItsSpeedOnGameTime) {
    auto& object = GameObject::Create("Windmill");
    object.AddComponent<SimpleRotator>();
    RunFrames(30, 1.0 / 60.0);
    // 30 frames of 1/60 s are half a second, so 25 degrees means a default speed of 50 degrees a
    // second around the y axis.
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().y, 25.0f, 0.5f);
}

TEST_F(SceneDecorationTest, ASelectorShowsExactlyOneVariant) {
    auto& object = GameObject::Create("Tree");
    // The object stays inactive until its three children exist, so the selector has all of them to
    // choose from when it wakes.
    object.SetActive(false);
    auto& selector = object.AddComponent<RandomModelSelector>();
    for (const char* name : {"Oak", "Pine", "Birch"}) GameObject::Create(name, object);
    object.SetActive(true);
    RunFrames(1);
    const auto shownCount = [&object] {
        int shown = 0;
        for (std::size_t i = 0; i < object.ChildCount(); ++i) shown += object.Child(i).ActiveSelf() ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(shownCount(), 1);
    selector.ShowSpecificModel(2);
    EXPECT_TRUE(object.Child(2).ActiveSelf());
    EXPECT_EQ(shownCount(), 1);
    // With three children the valid indices are 0 to 2; index 3 changes nothing and the third
    // variant stays shown.
    selector.ShowSpecificModel(3);
    EXPECT_TRUE(object.Child(2).ActiveSelf());

    auto& bare = GameObject::Create("Bare").AddComponent<RandomModelSelector>();
    // With no children there is nothing to show, and the call logs a message that names the
    // object.
    bare.ShowRandomModel();
    EXPECT_TRUE(testing_support::Logged("'Bare'"));
}

TEST_F(SceneDecorationTest, ASpawnerPlacesADecorationByItsChance) {
    auto& tile = GameObject::Create("Tile");
    tile.SetActive(false);
    auto& spawner = tile.AddComponent<HexDecorationSpawner>();
    // The chance is in percent: 100 places a decoration every time, which makes the rest of the
    // test predictable.
    spawner._spawnChance = 100;
    spawner.templates.push_back(
        [](GameObject& parent) -> GameObject& { return GameObject::Create("Flowers", parent); });
    tile.SetActive(true);
    // The spawner places its first decoration by itself once the tile is active; Spawn is called
    // by hand only further down.
    RunFrames(1);
    ASSERT_EQ(tile.ChildCount(), 1u);
    EXPECT_EQ(tile.Child(0).GetTransform().LocalPosition(), glm::vec3(0.0f));
    // A negative x scale marks a mirrored decoration. With even odds about 20 of the 40 would be
    // mirrored, so the accepted range of 6 to 34 leaves wide room for chance.
    int flipped = 0;
    for (int i = 0; i < 40; ++i) {
        auto* placed = spawner.Spawn();
        ASSERT_NE(placed, nullptr);
        flipped += placed->GetTransform().LocalScale().x < 0 ? 1 : 0;
    }
    EXPECT_GT(flipped, 5);
    EXPECT_LT(flipped, 35);
    // No roll can meet a chance below zero, so Spawn returns null in all 20 tries.
    spawner._spawnChance = -1;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(spawner.Spawn(), nullptr);
}

// Uses the state fixture because reporting a touch needs the stores and the saves.
class BladeTest : public state_tests::StateTest {};

TEST_F(BladeTest, TheFirstTouchFollowsTheFingerAndIsReportedOnce) {
    CreateStores();
    auto& statistics = stores->AddComponent<StatisticsManager>();
    // The statistics are registered with the saves before initialization succeeds, so they take
    // part in it like the other stores.
    saves->AddStorage(statistics);
    saves->InitializationSuccess(*fs);
    platform::Input::Reset();
    platform::ScreenFit::SetSize(1080, 1920);
    GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
    auto& cameraObject = GameObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.isMain = true;
    // Half the view height is 9.6 units, so 19.2 units cover 1920 pixels and 100 pixels make one
    // unit.
    camera.orthographicSize = 9.6f;
    auto& blade = GameObject::Create("Blade").AddComponent<Blade>();
    ASSERT_TRUE(statistics.IsWaitingForTouch());

    platform::PointerInputEvent down;
    down.type = platform::PointerEventType::Down;
    down.position = {540 + 200, 960};
    platform::Input::InjectPointer(down);
    RunFrames(1);
    EXPECT_TRUE(blade.IsPressed());
    EXPECT_FALSE(statistics.IsWaitingForTouch());
    // The touch was 200 pixels from the middle, which is 2 units. Only the distance is checked,
    // not the side.
    EXPECT_NEAR(std::abs(blade.GetTransform().Position().x), 2.0f, 0.05f);
    auto up = down;
    up.type = platform::PointerEventType::Up;
    platform::Input::InjectPointer(up);
    RunFrames(1);
    EXPECT_FALSE(blade.IsPressed());
    platform::Input::InjectPointer(down);
    RunFrames(1);
    // The second touch sent nothing more; the stage itself was sent by the first.
    EXPECT_FALSE(testing_support::Logged("PlayerTouch already set", platform::LogLevel::Info));
    // Sending the stage again by hand does log the message, which shows that its absence above
    // means the blade sent nothing the second time.
    statistics.TrySendStatisticsStage(StatisticsStage::PlayerTouch);
    EXPECT_TRUE(testing_support::Logged("PlayerTouch already set", platform::LogLevel::Info));
}

TEST_F(SceneDecorationTest, TheGamesBladeShowsATrailOfSparksWhileTheFingerIsDown) {
    platform::Input::Reset();
    platform::ScreenFit::SetSize(1080, 1920);
    GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
    auto& cameraObject = GameObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.isMain = true;
    camera.orthographic = true;
    camera.orthographicSize = 9.6f;
    auto& blade = Blade::Build("Blade");
    RunFrames(1);
    auto* trail = blade.GetGameObject().Find("Trail");
    auto* tap = blade.GetGameObject().Find("Tap");
    ASSERT_NE(trail, nullptr);
    ASSERT_NE(tap, nullptr);
    // The trail exists from the start but stays inactive until a finger is down.
    EXPECT_FALSE(trail->ActiveSelf());

    platform::PointerInputEvent event;
    event.type = platform::PointerEventType::Down;
    event.position = {300, 700};
    platform::Input::InjectPointer(event);
    RunFrames(1);
    EXPECT_TRUE(trail->ActiveSelf());
    EXPECT_GT(tap->GetComponent<platform::ParticleSystem>()->ParticleCount(), 0u);
    // The finger sweeps across the screen: the sparks stream out behind it, in front of the camera.
    for (int step = 1; step <= 10; ++step) {
        event.type = platform::PointerEventType::Move;
        // Ten steps of 40 pixels carry the finger from 300 to 700, with a frame after each so that
        // sparks come out along the way.
        event.position = {300.0f + 40.0f * static_cast<float>(step), 700};
        platform::Input::InjectPointer(event);
        RunFrames(1);
    }
    EXPECT_GT(trail->GetComponent<platform::ParticleSystem>()->ParticleCount(), 5u);
    // The camera stands at z = -10, so a larger z puts the blade on the side where the scene's
    // origin lies.
    EXPECT_GT(blade.GetTransform().Position().z, cameraObject.GetTransform().Position().z);

    event.type = platform::PointerEventType::Up;
    platform::Input::InjectPointer(event);
    RunFrames(1);
    EXPECT_FALSE(trail->ActiveSelf());
}

}  // namespace
