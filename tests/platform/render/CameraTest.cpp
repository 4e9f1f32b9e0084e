/*
 * Checks how cameras convert between world points, screen points and the ground plane, and how the
 * list of cameras and the main camera are chosen. The tests build their cameras with BoardCamera,
 * which places one so that a given focus lies in the middle of its view, and then compare
 * conversions with positions worked out by hand or with the point they started from. Screen size
 * is static state, so the tests that rely on pixel positions set it before converting.
 */
#include "platform/render/Camera.h"

#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class CameraRays : public testing_support::EngineTest {
protected:
    // A board camera: orthographic, pitched 45 degrees down, looking at focus from 20 units away.
    Camera& BoardCamera(glm::vec3 focus, float pitch = 45.0f) {
        auto& object = GameObject::Create("Camera");
        auto& camera = object.AddComponent<Camera>();
        camera.orthographicSize = 5.0f;
        camera.farClip = 60.0f;
        // The pitch is in degrees and glm wants radians. A positive pitch tips the view downwards.
        const glm::quat q(glm::radians(glm::vec3(pitch, 0.0f, 0.0f)));
        object.GetTransform().SetLocalRotation(q);
        // Rotating +Z gives the view direction, and stepping back 20 units along it keeps the
        // focus in the centre. At 45 degrees the camera ends up about 14.14 above the focus and
        // 14.14 behind it in z.
        object.GetTransform().SetLocalPosition(focus - (q * glm::vec3(0, 0, 1)) * 20.0f);
        return camera;
    }
};

}  // namespace

TEST_F(CameraRays, ScreenCentreMeetsTheGroundAtTheFocus) {
    Screen::SetSize({540, 960});
    const glm::vec3 focus{3.0f, 0.0f, 7.0f};
    Camera& camera = BoardCamera(focus);
    const auto hit = camera.ScreenPointToGround({270.0f, 480.0f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->x, focus.x, 1e-3f);
    EXPECT_NEAR(hit->y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit->z, focus.z, 1e-3f);
    // Up the screen is further up the board; right is +X.
    const auto upper = camera.ScreenPointToGround({270.0f, 700.0f});
    // Screen y grows upwards, so 700 above is higher on the screen than the centre at 480.
    const auto right = camera.ScreenPointToGround({500.0f, 480.0f});
    ASSERT_TRUE(upper && right);
    EXPECT_GT(upper->z, focus.z);
    EXPECT_GT(right->x, focus.x);
}

TEST_F(CameraRays, WorldAndScreenPointsRoundTrip) {
    Screen::SetSize({540, 960});
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera& camera = BoardCamera({0.0f, 0.0f, 0.0f}, 40.0f);
        camera.orthographic = orthographic;
        camera.viewport = {0.25f, 0.1f, 0.5f, 0.8f};
        // The sample points all have y = 0, because ScreenPointToGround can only give back points
        // on the ground.
        for (const glm::vec3 world :
             {glm::vec3(1.0f, 0.0f, 2.0f), glm::vec3(-2.0f, 0.0f, -1.5f), glm::vec3(0.5f, 0.0f, 0.0f)}) {
            const glm::vec3 screen = camera.WorldToScreenPoint(world);
            const auto ground = camera.ScreenPointToGround(glm::vec2(screen));
            ASSERT_TRUE(ground.has_value());
            EXPECT_NEAR(glm::distance(*ground, world), 0.0f, 2e-3f);
            // The z of the screen point is kept here, unlike in the ground lookup, since a pixel
            // alone does not say how far away the point was.
            EXPECT_NEAR(glm::distance(camera.ScreenToWorldPoint(screen), world), 0.0f, 2e-3f);
        }
        // The viewport's centre is the view's centre.
        const glm::vec3 centre = camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f});
        // The viewport is given in fractions of the screen: (0.25 + 0.5 / 2) * 540 = 270 across,
        // and 0.1 * 960 = 96 plus half of 768 upwards.
        EXPECT_NEAR(centre.x, 270.0f, 0.05f);
        EXPECT_NEAR(centre.y, 96.0f + 384.0f, 0.05f);
        Object::Destroy(camera.GetGameObject());
        RunFrames(1);
    }
}

TEST_F(CameraRays, GroundMissesParallelAndBehindRays) {
    Camera& level = BoardCamera({0.0f, 1.0f, 0.0f}, 0.0f);  // looking straight ahead at height 1
    // With no pitch the centre ray runs parallel to the ground and never meets it.
    EXPECT_FALSE(level.ScreenPointToGround({270.0f, 480.0f}).has_value());
    Camera& up = BoardCamera({0.0f, 1.0f, 0.0f}, -30.0f);  // looking up into the sky from 1 above the ground
    // BoardCamera stepped back along the upward view, which put the camera at 1 - 20 * 0.5 = -9,
    // below the ground, where an upward ray would hit it. Moving it to height 1 leaves the ground
    // behind the ray.
    up.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    EXPECT_FALSE(up.ScreenPointToGround({270.0f, 480.0f}).has_value());
    // The second argument is the height of the plane; at 30 it lies above the camera, so the same
    // ray now meets it.
    EXPECT_TRUE(up.ScreenPointToGround({270.0f, 480.0f}, 30.0f).has_value());
}

TEST_F(CameraRays, CamerasDrawInDepthOrderAndMainIsTheMarkedOne) {
    Camera& a = BoardCamera({0, 0, 0});
    Camera& b = BoardCamera({0, 0, 0});
    Camera& c = BoardCamera({0, 0, 0});
    a.depth = 2.0f;
    b.depth = -1.0f;
    c.depth = 2.0f;
    const auto order = Camera::AllCameras();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], &b);
    // Equal depths keep the order of creation, so a comes before c.
    EXPECT_EQ(order[1], &a);
    EXPECT_EQ(order[2], &c);
    // The lowest depth does not decide this, or it would be b.
    EXPECT_EQ(Camera::Main(), &a);  // the first enabled one drawing to the screen
    c.isMain = true;
    EXPECT_EQ(Camera::Main(), &c);
    // Disabling c removes it from the list, and its mark no longer counts, so the choice falls
    // back to a.
    c.SetEnabled(false);
    EXPECT_EQ(Camera::AllCameras().size(), 2u);
    EXPECT_EQ(Camera::Main(), &a);
}
