/*
 * Checks the canvas manager's conversions between world, screen and canvas points, and its camera
 * shake, against one orthographic camera. The fixture adds that camera through BeforeCanvas, and
 * its position and size fix the numbers expected below.
 */
#include "UiFixture.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

using namespace Game;

namespace ui_game_test {

class DialogServiceTest : public DialogTest {
protected:
    void BeforeCanvas() override {
        auto& object = platform::GameObject::Create("Camera");
        object.GetTransform().SetPosition({0, 0, -10});
        camera = &object.AddComponent<platform::Camera>();
        camera->isMain = true;
        camera->orthographic = true;
        // Half the visible height: 2 * 9.6 = 19.2 units over 1920 canvas units, so one world unit
        // is 100 canvas units and {2, 3} becomes (200, 300).
        camera->orthographicSize = 9.6f;
    }
    platform::Camera* camera = nullptr;
};

TEST_F(DialogServiceTest, WorldPointsBecomeCanvasPointsAndScreenPointsLieOnTheCanvas) {
    // The camera sees 19.2 world units over the 1920 canvas units of the screen's height.
    const glm::vec3 centre = manager->WorldToScreenPosition({0, 0, 0});
    EXPECT_NEAR(centre.x, 0, 0.5f);
    EXPECT_NEAR(centre.y, 0, 0.5f);
    const glm::vec3 upRight = manager->WorldToScreenPosition({2, 3, 0});
    EXPECT_NEAR(upRight.x, 200, 0.5f);
    EXPECT_NEAR(upRight.y, 300, 0.5f);
    // The screen's middle lies on the canvas's own middle.
    const glm::vec3 onCanvas = manager->ScreenToWorldPosition({540, 960});
    const glm::vec3 middle = manager->canvasRect->Position();
    EXPECT_NEAR(onCanvas.x, middle.x, 0.5f);
    EXPECT_NEAR(onCanvas.y, middle.y, 0.5f);
}

TEST_F(DialogServiceTest, AShakeMovesTheCameraAndPutsItBack) {
    manager->Shake(0.5f, 0.4f);
    // Ten frames are about 0.17 s, well inside the 0.5 s shake; the 40 frames further down carry
    // it past its end.
    RunFrames(10);
    const glm::vec3 during = camera->GetTransform().Position();
    EXPECT_NE(glm::vec2(during.x, during.y), glm::vec2(0, 0));
    EXPECT_LE(glm::length(glm::vec2(during.x, during.y)), 0.4f + 1e-4f);
    RunFrames(40);
    // Compared exactly, z included: the shake must restore the position it started from, without
    // leaving a small remainder.
    EXPECT_EQ(camera->GetTransform().Position(), glm::vec3(0, 0, -10));
}

}  // namespace ui_game_test
