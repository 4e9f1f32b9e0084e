/*
 * Feeds quads into a batch that needs no graphics device here and inspects the vertices, indices
 * and batch list it builds. Simple, sliced and filled drawing all end up in the same triangle
 * buffers, so the tests judge shape by total area and position, and picture mapping by texture
 * coordinates. A batch keeps accumulating until Clear, which is why the tests clear it or take a
 * new one before measuring again.
 */
#include "platform/render/SpriteBatch.h"

#include "platform/render/Material.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

// The pixels are never looked at; the size matters because it turns pixel rectangles into texture
// coordinates.
std::shared_ptr<Texture> MakeTexture(const char* name, int w = 64, int h = 64) {
    return std::make_shared<Texture>(Image(w, h), name);
}

// Adds half the absolute cross product of each triangle's sides, so winding does not matter.
// Overlapping triangles count twice, which lets an expected total also reveal overlap. Indices
// must come in threes.
float Area(const SpriteBatch& batch) {
    float area = 0.0f;
    const auto& v = batch.Vertices();
    const auto& idx = batch.Indices();
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        const glm::vec2 a(v[idx[t]].position), b(v[idx[t + 1]].position), c(v[idx[t + 2]].position);
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

}  // namespace

TEST(SpriteBatch, ConsecutiveQuadsOfOneTextureAndMaterialShareABatch) {
    auto atlas = MakeTexture("atlas");
    auto other = MakeTexture("other");
    const Sprite a = Sprite::FromPixels(atlas, "a", 0, 0, 16, 16);
    const Sprite b = Sprite::FromPixels(atlas, "b", 16, 0, 16, 16);
    const Sprite c = Sprite::Whole(other);
    Material text("Ember/Text");
    SpriteBatch batch;
    // The two sprites alternate but come from one texture, so all ten quads stay in a single
    // batch.
    for (int i = 0; i < 10; ++i) batch.DrawSimple(i % 2 ? a : b, Rect::FromSize({0, 0}, {10, 10}), glm::vec4(1));
    EXPECT_EQ(batch.Batches().size(), 1u);
    batch.DrawSimple(c, Rect::FromSize({0, 0}, {10, 10}), glm::vec4(1));
    // The atlas was used before, but the quad may not join that earlier batch, since it would then
    // be drawn beneath the one in between. The material change that follows opens the fourth
    // batch.
    batch.DrawSimple(a, Rect::FromSize({0, 0}, {10, 10}), glm::vec4(1));
    batch.DrawSimple(a, Rect::FromSize({0, 0}, {10, 10}), glm::vec4(1), &text);
    EXPECT_EQ(batch.Batches().size(), 4u);
    // Thirteen quads of two triangles each.
    EXPECT_EQ(batch.TriangleCount(), 26u);
    std::uint32_t indices = 0;
    for (const auto& b2 : batch.Batches()) indices += b2.indexCount;
    EXPECT_EQ(indices, batch.Indices().size());
    batch.Clear();
    EXPECT_TRUE(batch.Empty());
    EXPECT_TRUE(batch.Batches().empty());
}

TEST(SpriteBatch, NineSliceKeepsCornersAndStretchesTheMiddle) {
    auto atlas = MakeTexture("atlas", 100, 100);
    // Borders are 10 pixels on each side of a 40 pixel sprite, which leaves a 20 pixel middle to
    // stretch.
    const Sprite panel = Sprite::FromPixels(atlas, "panel", 0, 0, 40, 40, {10, 10, 10, 10});
    SpriteBatch batch;
    // At scale 2 the borders take 20 units each, so the middle column is 160 wide and the middle
    // row 60 high. Nine quads make 18 triangles.
    batch.DrawSliced(panel, Rect::FromSize({0, 0}, {200, 100}), glm::vec4(1), 2.0f);
    EXPECT_EQ(batch.TriangleCount(), 18u);
    EXPECT_NEAR(Area(batch), 200.0f * 100.0f, 1e-2f);
    // The bottom-left corner quad spans 20 units (10 pixels at scale 2) and the corner's texels.
    const auto& v = batch.Vertices();
    // Relies on the bottom-left corner being the first quad written and on its third vertex being
    // the one diagonally opposite its outer corner.
    EXPECT_FLOAT_EQ(v[2].position.x, 20.0f);
    EXPECT_FLOAT_EQ(v[2].position.y, 20.0f);
    EXPECT_NEAR(v[2].uv.x, 10.0f / 100.0f, 1e-6f);
    // The sprite's bottom edge is at pixel row 40 of the atlas; ten pixels up from it is row 30.
    EXPECT_NEAR(v[2].uv.y, 30.0f / 100.0f, 1e-6f);  // v runs down the picture
    batch.Clear();
    // The last argument leaves out the middle quad, so eight quads remain and only the frame is
    // drawn.
    batch.DrawSliced(panel, Rect::FromSize({0, 0}, {200, 100}), glm::vec4(1), 2.0f, nullptr, nullptr, false);
    EXPECT_EQ(batch.TriangleCount(), 16u);
    // Too small for its borders: they shrink, nothing overlaps.
    batch.Clear();
    batch.DrawSliced(panel, Rect::FromSize({0, 0}, {10, 10}), glm::vec4(1), 2.0f);
    EXPECT_NEAR(Area(batch), 100.0f, 1e-3f);
}

TEST(SpriteBatch, ClipRectsCutQuadsAndTheirTextureCoordinates) {
    const Sprite s = Sprite::Whole(MakeTexture("t"));
    SpriteBatch batch;
    const Rect clip{{0, 0}, {50, 50}};
    batch.DrawSimple(s, Rect::FromSize({10, 10}, {20, 20}), glm::vec4(1), nullptr, &clip);  // inside
    EXPECT_EQ(batch.TriangleCount(), 2u);
    batch.DrawSimple(s, Rect::FromSize({60, 0}, {20, 20}), glm::vec4(1), nullptr, &clip);  // outside
    EXPECT_EQ(batch.TriangleCount(), 2u);
    batch.Clear();
    // Of the quad from 40 to 60 the clip keeps 40 to 50 on both axes, 10 by 10 units.
    batch.DrawSimple(s, Rect::FromSize({40, 40}, {20, 20}), glm::vec4(1, 0, 0, 1), nullptr, &clip);
    EXPECT_NEAR(Area(batch), 100.0f, 1e-3f);
    for (const auto& v : batch.Vertices()) {
        EXPECT_LE(v.position.x, 50.0f);
        EXPECT_LE(v.position.y, 50.0f);
        // The whole picture maps x 40..60 to u 0..1, so the cut edge at 50 samples the middle.
        EXPECT_NEAR(v.uv.x, (v.position.x - 40.0f) / 20.0f, 1e-5f);
        EXPECT_EQ(v.colour[0], 255);
    }
    // Nested masks: the overlap of two clips clips like one.
    const Rect inner = clip.Intersect(Rect{{45, 0}, {100, 48}});
    batch.Clear();
    // The overlap spans x 45 to 50 and y 0 to 48, which leaves 5 by 8 units of the quad.
    batch.DrawSimple(s, Rect::FromSize({40, 40}, {20, 20}), glm::vec4(1), nullptr, &inner);
    EXPECT_NEAR(Area(batch), 5.0f * 8.0f, 1e-3f);
    const Rect none = clip.Intersect(Rect{{60, 60}, {70, 70}});
    EXPECT_TRUE(none.IsEmpty());
    batch.Clear();
    // An empty clip rectangle hides everything, unlike a null clip, which means no clipping.
    batch.DrawSimple(s, Rect::FromSize({0, 0}, {100, 100}), glm::vec4(1), nullptr, &none);
    EXPECT_TRUE(batch.Empty());
}

TEST(SpriteBatch, FilledImagesCoverTheirShare) {
    const Sprite s = Sprite::Whole(MakeTexture("t"));
    const Rect r = Rect::FromSize({0, 0}, {100, 50});
    struct Case {
        FillMethod method;
        float amount;
        int origin;
        bool clockwise;
        float area;
    };
    // The rectangle covers 5000 square units and each area is its share of that. An eighth of a
    // radial fill must reach a corner: a triangle of 50 by 25, or 625. Sweeping a true 45 degrees
    // in this oblong rectangle would give 312.5 or 937.5 instead.
    const Case cases[] = {
        {FillMethod::Horizontal, 0.3f, 0, true, 1500.0f},  {FillMethod::Horizontal, 0.3f, 1, true, 1500.0f},
        {FillMethod::Vertical, 0.5f, 1, true, 2500.0f},    {FillMethod::Radial360, 0.25f, 0, true, 1250.0f},
        {FillMethod::Radial360, 0.5f, 2, false, 2500.0f},  {FillMethod::Radial360, 0.875f, 3, true, 4375.0f},
        {FillMethod::Radial360, 1.0f, 0, true, 5000.0f},   {FillMethod::Radial360, 0.0f, 0, true, 0.0f},
        {FillMethod::Radial360, 0.125f, 1, false, 625.0f},
    };
    for (const auto& c : cases) {
        // Names the amount when a case fails, since the check itself shows areas alone.
        SCOPED_TRACE(c.amount);
        SpriteBatch batch;
        batch.DrawFilled(s, r, {c.method, c.amount, c.origin, c.clockwise}, glm::vec4(1));
        EXPECT_NEAR(Area(batch), c.area, 0.5f);
    }
    // A horizontal fill from the right keeps the right part of the picture.
    SpriteBatch right;
    right.DrawFilled(s, r, {FillMethod::Horizontal, 0.25f, 1, true}, glm::vec4(1));
    for (const auto& v : right.Vertices()) EXPECT_GE(v.uv.x, 0.75f - 1e-5f);
}
