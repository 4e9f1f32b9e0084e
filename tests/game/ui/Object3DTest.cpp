/*
 * Tests the shared stage that renders a 3D model into a picture, and the component that turns a
 * model by dragging. The first test assigns a model, replaces it without clearing, then clears,
 * and checks the container, camera and render texture along the way. The second lets go of a drag
 * and follows the speed of the turn as it dies down.
 */
#include "game/ui/Object3D.h"

#include "UiFixture.h"

#include "game/ui/Theme.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Picture.h"
#include "support/TestSupport.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>

using namespace Game;

namespace ui_game_test {

TEST_F(DialogTest, TheStageShowsOneModelAtATimeFramedByItsMode) {
    ASSERT_TRUE(Object3D::HasInstance());
    auto& stage = Object3D::Instance();
    auto& image = Theme::Rect("Image", manager->canvas->GetGameObject());
    image.SetSizeDelta({400, 300});
    auto& picture = image.GetGameObject().AddComponent<platform::Picture>();

    // The 1.5 becomes the uniform scale of the container, and the 400 wide image gets a render
    // texture 400 wide.
    stage.Assign(picture, nullptr, {0, 0, 0}, "HeroExtraInfoDialog", 1.5f);
    auto* first = stage.Target();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(picture.GetRenderTexture(), stage.renderTexture);
    EXPECT_EQ(stage.renderTexture->Width(), 400);
    EXPECT_EQ(stage.objectContainer->GetTransform().LocalScale(), glm::vec3(1.5f));
    EXPECT_GT(stage.objectCamera->orthographicSize, 0);

    // A second model without a clear is reported, and only the new one stays.
    testing_support::ExpectLoggedError("Already assigned content to Object3D");
    stage.Assign(picture, nullptr, {0, 0, 0}, "NoSuchScreen", 1.0f);
    // A frame passes before the children are counted, so the replaced model has time to leave the
    // container.
    RunFrames(1);
    EXPECT_EQ(stage.objectContainer->ChildCount(), 1u);
    // With a mode name the stage does not know, the camera ends up with size 0 at its local
    // origin, instead of keeping the framing of the first model.
    EXPECT_EQ(stage.objectCamera->orthographicSize, 0);
    EXPECT_EQ(stage.objectCamera->GetTransform().LocalPosition(), glm::vec3(0));

    stage.Clear(picture);
    RunFrames(1);
    EXPECT_EQ(stage.Target(), nullptr);
    EXPECT_EQ(picture.GetRenderTexture(), nullptr);
    EXPECT_FALSE(stage.objectCamera->GetGameObject().ActiveSelf());
}

TEST_F(DialogTest, AFlickKeepsTheModelTurningAndSlowing) {
    auto& image = Theme::Rect("Image", manager->canvas->GetGameObject());
    image.SetSizeDelta({1080, 800});
    image.GetGameObject().AddComponent<platform::Picture>();
    auto& rotate = image.GetGameObject().AddComponent<UI3DDragRotateY>();
    auto& model = platform::GameObject::Create("Model");
    // The model is not a child of the image: the drag lands on the picture and turns whatever the
    // handle points to.
    rotate.target = platform::Handle<platform::Transform>(&model.GetTransform());

    Drag({-200, 0}, {200, 0}, 4);
    const float released = rotate.YawVelocity();
    EXPECT_GT(released, 0);
    EXPECT_LE(released, rotate.maxSpeed);
    const float turnedWhileDragging = glm::degrees(glm::eulerAngles(model.GetTransform().Rotation())).y;
    RunFrames(10);
    // Ten frames of 1/60 s decay the speed exponentially. An inertia of 3, for example, would
    // leave exp(-0.5), about 61 % of the release speed.
    EXPECT_NEAR(rotate.YawVelocity(), released * std::exp(-rotate.inertia * 10.0f / 60.0f), released * 0.01f);
    // Only a difference is checked, because a yaw read back from a quaternion is folded into a
    // limited range and need not grow as the model turns on.
    EXPECT_NE(glm::degrees(glm::eulerAngles(model.GetTransform().Rotation())).y, turnedWhileDragging);
}

}  // namespace ui_game_test
