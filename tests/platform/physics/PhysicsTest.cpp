// Rays against box colliders: where they enter, which way the face looks, and which colliders count.

#include "platform/physics/Physics.h"

#include "platform/render/LayerMask.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

class PhysicsTest : public testing_support::EngineTest {
protected:
    // The box is centred on the given position and size holds full edge lengths, so a box at
    // height 3 with size 1 spans 2.5 to 3.5.
    Collider& Box(const char* name, glm::vec3 at, glm::vec3 size, int layer = LayerMask::Default) {
        auto& object = GameObject::Create(name);
        object.GetTransform().SetLocalPosition(at);
        object.SetLayer(layer);
        auto& collider = object.AddComponent<Collider>();
        collider.size = size;
        return collider;
    }
    // The direction has length 1, so hit distances are in world units.
    static Ray Down(glm::vec3 from) { return {from, {0.0f, -1.0f, 0.0f}}; }
};

TEST_F(PhysicsTest, ARayMeetsTheNearestBoxOnTheFaceItEntersThrough) {
    Box("Low", {0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 2.0f});
    Collider& high = Box("High", {0.0f, 3.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    auto hit = Physics::Raycast(Down({0.2f, 10.0f, 0.1f}), 100.0f, LayerMask::Everything);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, &high);
    // The upper box's top is at 3 + 0.5 = 3.5, which is 10 - 3.5 = 6.5 below the start.
    EXPECT_NEAR(hit->point.y, 3.5f, 1e-5f);
    EXPECT_NEAR(hit->distance, 6.5f, 1e-5f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-5f);
    EXPECT_EQ(Physics::RaycastAll(Down({0.2f, 10.0f, 0.1f}), 100.0f, LayerMask::Everything).size(), 2u);
    // Beside the high box only the low one is in the way; beyond the distance nothing is.
    hit = Physics::Raycast(Down({0.9f, 10.0f, 0.0f}), 100.0f, LayerMask::Everything);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-5f);
    // The low box's top at 0.5 is 9.5 away, just past the limit of 9.
    EXPECT_FALSE(Physics::Raycast(Down({0.9f, 10.0f, 0.0f}), 9.0f, LayerMask::Everything).has_value());
    EXPECT_FALSE(Physics::Raycast(Down({5.0f, 10.0f, 0.0f}), 100.0f, LayerMask::Everything).has_value());
}

TEST_F(PhysicsTest, TurnedAndScaledBoxesAreHitWhereTheyStand) {
    Collider& box = Box("Turned", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    box.GetTransform().SetLocalScale({4.0f, 1.0f, 1.0f});
    box.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});  // its long side now runs along z
    // Scaling makes the box reach 2 units each way along its own x, and the turn lays that along
    // z. So z = 1.8 hits, while x = 1.8 lies outside the half width of 0.5 and misses.
    EXPECT_TRUE(Physics::Raycast(Down({0.0f, 5.0f, 1.8f}), 100.0f, LayerMask::Everything).has_value());
    EXPECT_FALSE(Physics::Raycast(Down({1.8f, 5.0f, 0.0f}), 100.0f, LayerMask::Everything).has_value());
}

TEST_F(PhysicsTest, LayersTriggersAndDisabledCollidersAreLeftOutWhenAsked) {
    Collider& ground = Box("Ground", {0.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 4.0f}, 9);
    Collider& trigger = Box("Trigger", {0.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    trigger.isTrigger = true;
    const Ray ray = Down({0.0f, 10.0f, 0.0f});
    // The trigger's top at 2.5 is nearer than the ground's at 0.5, so hitting the ground shows
    // that triggers are skipped unless the last argument asks for them.
    EXPECT_EQ(Physics::Raycast(ray, 100.0f, LayerMask::Everything)->collider, &ground);
    EXPECT_EQ(Physics::Raycast(ray, 100.0f, LayerMask::Everything, true)->collider, &trigger);
    // The mask leaves out the ground on layer 9. The trigger is on the default layer but is still
    // skipped as a trigger.
    EXPECT_FALSE(Physics::Raycast(ray, 100.0f, LayerMask::Bit(LayerMask::Default)).has_value());
    ground.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray, 100.0f, LayerMask::Everything).has_value());
    // A ray that starts inside a box does not hit it.
    ground.SetEnabled(true);
    // The ground spans -0.5 to 0.5, so a start at 0.2 is inside it.
    EXPECT_FALSE(Physics::Raycast(Down({0.0f, 0.2f, 0.0f}), 100.0f, LayerMask::Bit(9)).has_value());
}

}  // namespace
