#include "UiTestScene.h"

#include "platform/ui/Picture.h"

#include <gtest/gtest.h>

using namespace platform;
using ui_test::UiTest;

namespace {

float Area(const UIQuad& q) {
    // Two triangles, 0-1-2 and 2-3-0.
    auto tri = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    };
    const auto& v = q.vertices;
    return tri(v[0].position, v[1].position, v[2].position) + tri(v[2].position, v[3].position, v[0].position);
}

glm::vec2 Centroid(const std::vector<UIQuad>& quads) {
    glm::vec2 sum{0.0f};
    float total = 0;
    for (const auto& q : quads) {
        const float a = Area(q);
        const auto& v = q.vertices;
        sum += (v[0].position + v[1].position + v[2].position) / 3.0f * a;
        total += a;
    }
    return total > 0 ? sum / total : sum;
}

class Images : public UiTest {
protected:
    std::shared_ptr<Sprite> Panel() {
        auto sprite = std::make_shared<Sprite>();
        sprite->size = {100, 80};
        sprite->border = {20, 10, 30, 40};  // left, bottom, right, top
        sprite->pixelsPerUnit = 100;
        return sprite;
    }
};

TEST_F(Images, NineSliceKeepsCornersAndStretchesTheMiddle) {
    auto& image = MakeImage("panel", Root(), {0, 0}, {400, 300});
    image.SetSprite(Panel());
    image.SetType(Picture::Type::Sliced);
    const auto& quads = image.Geometry();
    ASSERT_EQ(quads.size(), 9u);
    // Bottom-left corner keeps its 20 x 10 units; its texture is the sprite's own corner.
    EXPECT_EQ(quads[0].vertices[0].position, glm::vec2(-200, -150));
    EXPECT_EQ(quads[0].vertices[2].position, glm::vec2(-180, -140));
    EXPECT_NEAR(quads[0].vertices[2].uv.x, 0.2f, 1e-6);
    EXPECT_NEAR(quads[0].vertices[2].uv.y, 0.125f, 1e-6);
    // The top-right corner is 30 x 40.
    EXPECT_EQ(quads[8].vertices[0].position, glm::vec2(170, 110));
    EXPECT_FLOAT_EQ(image.MinWidth(), 50);
    EXPECT_FLOAT_EQ(image.MinHeight(), 50);

    image.SetFillCenter(false);
    EXPECT_EQ(image.Geometry().size(), 8u);
    // Smaller than its borders: they shrink in proportion.
    image.GetRectTransform().SetSizeDelta({25, 300});
    EXPECT_NEAR(image.Geometry()[0].vertices[2].position.x - image.Geometry()[0].vertices[0].position.x, 10, 1e-4);
}

TEST_F(Images, SimplePicturesCanKeepTheirProportions) {
    auto& image = MakeImage("icon", Root(), {0, 0}, {200, 100});
    auto sprite = Panel();
    sprite->border = glm::vec4(0.0f);
    image.SetSprite(sprite);  // 100 x 80, so 125 x 100 fits the height
    image.SetPreserveAspect(true);
    const auto& q = image.Geometry().at(0);
    EXPECT_EQ(q.vertices[0].position, glm::vec2(-62.5f, -50));
    EXPECT_EQ(q.vertices[2].position, glm::vec2(62.5f, 50));
    image.SetNativeSize();
    EXPECT_EQ(image.GetRectTransform().Size(), glm::vec2(100, 80));
}

TEST_F(Images, FillsCoverTheirAmountFromTheirOrigin) {
    auto& image = MakeImage("bar", Root(), {0, 0}, {200, 100});
    image.SetType(Picture::Type::Filled);
    image.SetFillAmount(0.25f);
    image.SetFillOrigin(1);  // from the right
    const auto& bar = image.Geometry().at(0);
    EXPECT_EQ(bar.vertices[0].position, glm::vec2(50, -50));
    EXPECT_EQ(bar.vertices[2].position, glm::vec2(100, 50));
    EXPECT_NEAR(bar.vertices[0].uv.x, 0.75f, 1e-6);

    struct Case {
        int origin;
        bool clockwise;
        float amount;
        glm::vec2 centroidSide;  // which way from the centre the filled part lies
    };
    const Case cases[] = {
        {0, true, 0.25f, {-1, -1}},  // from the bottom, clockwise: towards the left
        {0, false, 0.25f, {1, -1}},  // counter-clockwise: towards the right
        {2, true, 0.25f, {1, 1}},    // from the top, clockwise: towards the right
        {3, true, 0.5f, {0, 1}},     // from the left, clockwise half: the upper half
        {1, false, 0.5f, {0, 1}},    // from the right, counter-clockwise half: the upper half too
    };
    image.SetFillMethod(Picture::FillMethod::Radial360);
    for (const auto& c : cases) {
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        const auto& quads = image.Geometry();
        float area = 0;
        for (const auto& q : quads) area += Area(q);
        // The sweep measures its angle as in a square, so a quarter is a quarter of the area.
        EXPECT_NEAR(area, 200 * 100 * c.amount, 1.0) << c.origin << c.clockwise;
        const glm::vec2 centroid = Centroid(quads);
        for (int axis = 0; axis < 2; ++axis) {
            if (c.centroidSide[axis] == 0) EXPECT_NEAR(centroid[axis], 0, 0.5) << c.origin << c.clockwise;
            else
                EXPECT_GT(centroid[axis] * c.centroidSide[axis], 5) << c.origin << c.clockwise;
        }
    }
    image.SetFillAmount(1);
    float full = 0;
    for (const auto& q : image.Geometry()) full += Area(q);
    EXPECT_NEAR(full, 200 * 100, 1.0);
}

}  // namespace
