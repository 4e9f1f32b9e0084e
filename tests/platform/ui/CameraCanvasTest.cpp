#include "UiTestScene.h"

#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasRenderer.h"

#include <gtest/gtest.h>

using namespace platform;
using ui_test::UiTest;

namespace {

class CameraCanvas : public UiTest {
protected:
    Camera& MakeCamera() {
        auto& camera = GameObject::Create("Main Camera").AddComponent<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 5;  // ten world units span the 1920 pixels of the screen
        camera.isMain = true;
        camera.GetTransform().SetLocalPosition({3, 1, -20});
        return camera;
    }
};

#define EXPECT_VEC_NEAR(a, b, eps) EXPECT_LT(glm::length((a) - (b)), eps)

TEST_F(CameraCanvas, LiesBeforeItsCameraAndConvertsWorldAndCanvasPoints) {
    Camera& camera = MakeCamera();
    Canvas& world = Canvas::CreateRoot("World Canvas", CanvasRenderMode::ScreenSpaceCamera, &camera);
    world.SetPlaneDistance(10);
    Canvas::ForceUpdateCanvases();

    // The canvas's centre is on the camera's axis, ten units in front of it, and fills the view.
    EXPECT_VEC_NEAR(world.GetTransform().Position(), glm::vec3(3, 1, -10), 1e-3f);
    const auto corners = world.GetRectTransform().WorldCorners();
    EXPECT_VEC_NEAR(corners[0], glm::vec3(3 - 2.8125f, 1 - 5, -10), 1e-3f);
    EXPECT_VEC_NEAR(corners[2], glm::vec3(3 + 2.8125f, 1 + 5, -10), 1e-3f);

    // A world point one unit right and two up of the axis shows 192 and 384 canvas units from the centre.
    const glm::vec2 canvasPoint = world.WorldToCanvasPoint({4, 3, 40});
    EXPECT_VEC_NEAR(canvasPoint, glm::vec2(192, 384), 1e-2f);
    EXPECT_VEC_NEAR(world.CanvasToWorldPoint(canvasPoint), glm::vec3(4, 3, -10), 1e-3f);
    EXPECT_VEC_NEAR(world.CanvasToScreenPoint(canvasPoint), glm::vec2(540 + 192, 960 + 384), 1e-2f);
}

TEST_F(CameraCanvas, HitsGoThroughItsCameraAndLieBelowOverlays) {
    Camera& camera = MakeCamera();
    Canvas& world = Canvas::CreateRoot("World Canvas", CanvasRenderMode::ScreenSpaceCamera, &camera);
    world.SetPlaneDistance(10);
    world.SetSortOrder(100);  // sort order does not lift a camera canvas over an overlay
    MakeImage("marker", world.GetGameObject(), {192, 384}, {100, 100});
    MakeImage("hud", Root(), {300, 384}, {100, 100});
    RunFrames(1);
    EXPECT_EQ(events->ObjectAt({540 + 192, 960 + 384})->Name(), "marker");
    EXPECT_EQ(events->ObjectAt({540 + 260, 960 + 384})->Name(), "hud");  // both are there: the overlay wins

    // With a camera canvas, the draw lists say which camera draws it and where the canvas lies.
    const auto lists = Canvas::CollectDrawLists();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0]->camera, &camera);
    EXPECT_EQ(lists[1]->camera, nullptr);
    const glm::vec3 markerCentre = lists[0]->canvasToWorld * glm::vec4(192, 384, 0, 1);
    EXPECT_VEC_NEAR(markerCentre, glm::vec3(4, 3, -10), 1e-3f);
}

TEST_F(CameraCanvas, TheCanvasRendererBatchesEachListOnce) {
    MakeImage("a", Root(), {0, 0}, {100, 100});
    MakeImage("b", Root(), {200, 0}, {100, 100});
    RunFrames(1);
    const auto lists = Canvas::CollectDrawLists();
    ASSERT_EQ(lists.size(), 1u);
    SpriteBatch batch;
    CanvasRenderer::BuildBatch(*lists[0], batch, {}, [](const UIQuad&) { return nullptr; });
    EXPECT_EQ(batch.TriangleCount(), 4u);
    EXPECT_EQ(batch.Batches().size(), 1u);  // same texture, same material: one draw
}

// Quads of a texture join its earlier run when nothing drawn since covers them; where something does,
// the order stands.
TEST_F(CameraCanvas, QuadsJoinAnEarlierRunOfTheirTextureOnlyWhereNothingCoversThem) {
    const auto frame = std::make_shared<Texture>(Image(2, 2), "frame");
    const auto icon = std::make_shared<Texture>(Image(2, 2), "icon");
    auto quad = [](const std::shared_ptr<Texture>& texture, float x) {
        UIQuad q;
        q.texture = texture;
        q.vertices = {UIVertex{{x, 0}}, UIVertex{{x, 100}}, UIVertex{{x + 100, 100}}, UIVertex{{x + 100, 0}}};
        return q;
    };
    CanvasDrawList list;
    // Two health bars side by side, each a frame under an icon, then a frame over the first icon.
    list.quads = {quad(frame, 0), quad(icon, 10), quad(frame, 300), quad(icon, 310), quad(frame, 20)};
    SpriteBatch batch;
    CanvasRenderer::BuildBatch(list, batch, {}, [](const UIQuad&) { return nullptr; });
    ASSERT_EQ(batch.Batches().size(), 3u);
    EXPECT_EQ(batch.Batches()[0].texture, frame.get());
    EXPECT_EQ(batch.Batches()[0].indexCount, 12u);
    EXPECT_EQ(batch.Batches()[1].texture, icon.get());
    EXPECT_EQ(batch.Batches()[1].indexCount, 12u);
    EXPECT_EQ(batch.Batches()[2].texture, frame.get());
    std::vector<float> lefts;
    for (std::size_t v = 0; v < batch.Vertices().size(); v += 4) lefts.push_back(batch.Vertices()[v].position.x);
    EXPECT_EQ(lefts, (std::vector<float>{0, 300, 10, 310, 20}));
}

}  // namespace
