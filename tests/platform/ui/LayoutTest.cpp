#include "platform/ui/Layout.h"

#include "UiTestScene.h"

#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"

#include <glm/gtx/string_cast.hpp>
#include <gtest/gtest.h>

using namespace platform;
using ui_test::UiTest;

namespace {

class Layouts : public UiTest {
protected:
    // A container whose own rectangle runs from (0, 0) at its top-left... for reading: children's rects are
    // reported relative to the container's top-left corner, y down, as a designer reads them.
    RectTransform& Container(glm::vec2 size) {
        auto& rect = MakeRect("container", Root(), {0, 0}, size);
        return rect;
    }
    static RectTransform& Child(RectTransform& parent, const char* name, glm::vec2 size, float preferredW = -1,
                                float preferredH = -1, float flexW = -1) {
        auto& rect = MakeRect(name, parent.GetGameObject(), {0, 0}, size);
        if (preferredW >= 0 || preferredH >= 0 || flexW >= 0) {
            auto& element = rect.GetGameObject().AddComponent<LayoutElement>();
            element.SetPreferredWidth(preferredW);
            element.SetPreferredHeight(preferredH);
            element.SetFlexibleWidth(flexW);
        }
        return rect;
    }
    // x, y from the parent's top-left corner (y down), width, height.
    static glm::vec4 FromTopLeft(const RectTransform& child, const RectTransform& parent) {
        const UIRect r = child.RectIn(parent);
        const UIRect p = parent.GetRect();
        return {r.x - p.x, p.YMax() - r.YMax(), r.width, r.height};
    }
};

#define EXPECT_VEC4_NEAR(a, b) EXPECT_NEAR(glm::length((a) - (b)), 0.0f, 1e-3f) << glm::to_string(a)

TEST_F(Layouts, RowSharesWidthByPreferredAndFlexibleSizes) {
    auto& row = Container({600, 100});
    auto& group = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetPadding({10, 20, 5, 15});
    group.SetSpacing(12);
    group.SetChildForceExpandWidth(false);
    auto& a = Child(row, "a", {0, 0}, 100, 40);
    auto& b = Child(row, "b", {0, 0}, 50, 40, 1);  // takes the spare room
    auto& c = Child(row, "c", {0, 0}, 80, 40);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Inner width 570, preferred 230 + 24 spacing, so b grows by 316.
    EXPECT_VEC4_NEAR(FromTopLeft(a, row), glm::vec4(10, 5, 100, 80));
    EXPECT_VEC4_NEAR(FromTopLeft(b, row), glm::vec4(122, 5, 366, 80));
    EXPECT_VEC4_NEAR(FromTopLeft(c, row), glm::vec4(500, 5, 80, 80));
    EXPECT_FLOAT_EQ(group.PreferredWidth(), 30 + 230 + 24);
}

TEST_F(Layouts, ColumnAlignsChildrenItDoesNotSize) {
    auto& column = Container({300, 500});
    auto& group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetChildControlWidth(false);
    group.SetChildControlHeight(false);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    group.SetSpacing(10);
    group.SetChildAlignment(Alignment::MiddleCenter);
    auto& a = Child(column, "a", {100, 50});
    auto& b = Child(column, "b", {200, 100});
    auto& hidden = Child(column, "hidden", {200, 100});
    hidden.GetGameObject().SetActive(false);  // inactive children take no room
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    // 160 of content in 500: starts 170 down; each child centred across.
    EXPECT_VEC4_NEAR(FromTopLeft(a, column), glm::vec4(100, 170, 100, 50));
    EXPECT_VEC4_NEAR(FromTopLeft(b, column), glm::vec4(50, 230, 200, 100));
}

TEST_F(Layouts, GridFillsFromItsStartCornerAlongItsStartAxis) {
    auto& grid = Container({400, 400});
    auto& group = grid.GetGameObject().AddComponent<GridLayoutGroup>();
    group.SetCellSize({100, 50});
    group.SetSpacing({10, 20});
    group.SetPadding({5, 5, 8, 8});
    group.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    group.SetConstraintCount(3);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Child(grid, "cell", {10, 10}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    EXPECT_VEC4_NEAR(FromTopLeft(*cells[0], grid), glm::vec4(5, 8, 100, 50));
    EXPECT_VEC4_NEAR(FromTopLeft(*cells[2], grid), glm::vec4(225, 8, 100, 50));
    EXPECT_VEC4_NEAR(FromTopLeft(*cells[3], grid), glm::vec4(5, 78, 100, 50));
    EXPECT_FLOAT_EQ(group.PreferredHeight(), 16 + 2 * 50 + 20);

    group.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    group.SetStartAxis(GridLayoutGroup::Axis::Vertical);
    group.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    group.SetConstraintCount(2);
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // Three columns of two, filled top to bottom from the right; the block is flush with the left padding.
    EXPECT_VEC4_NEAR(FromTopLeft(*cells[0], grid), glm::vec4(225, 8, 100, 50));
    EXPECT_VEC4_NEAR(FromTopLeft(*cells[1], grid), glm::vec4(225, 78, 100, 50));
    EXPECT_VEC4_NEAR(FromTopLeft(*cells[2], grid), glm::vec4(115, 8, 100, 50));
    EXPECT_VEC4_NEAR(FromTopLeft(*cells[4], grid), glm::vec4(5, 8, 100, 50));
}

TEST_F(Layouts, ContentSizeFitterWrapsANestedColumn) {
    auto& list = Container({300, 10});
    list.SetPivot({0.5f, 1});
    auto& group = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetPadding({0, 0, 10, 10});
    group.SetSpacing(12);
    group.SetChildForceExpandHeight(false);
    list.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Child(list, "a", {0, 0}, -1, 96);
    auto& inner = Child(list, "inner", {0, 0});
    auto& innerGroup = inner.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    innerGroup.SetChildForceExpandHeight(false);
    Child(inner, "b", {0, 0}, 40, 120);
    Child(inner, "c", {0, 0}, 40, 60);

    RunFrames(1);  // marked when built, rebuilt before the frame is drawn
    EXPECT_FLOAT_EQ(list.Size().y, 10 + 96 + 12 + 120 + 10);
    EXPECT_FLOAT_EQ(inner.Size().y, 120);
    EXPECT_FLOAT_EQ(inner.Size().x, 300);

    // Growing a child marks the layout; the fitter follows at the next frame.
    inner.GetGameObject().Child(1).GetComponent<LayoutElement>()->SetPreferredHeight(200);
    RunFrames(1);
    EXPECT_FLOAT_EQ(list.Size().y, 10 + 96 + 12 + 200 + 10);
}

TEST_F(Layouts, AStillScreenDoesNoLayoutAndBuildsNothing) {
    auto& column = Container({300, 600});
    column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    for (int i = 0; i < 4; ++i) MakeImage("row", column.GetGameObject());
    RunFrames(2);
    const auto rebuilds = LayoutRebuilder::RebuildCount();
    const auto geometry = Graphic::GeometryBuildCount();
    const auto lists = canvas->DrawListBuildCount();
    RunFrames(10);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), rebuilds);
    EXPECT_EQ(Graphic::GeometryBuildCount(), geometry);
    EXPECT_EQ(canvas->DrawListBuildCount(), lists);
    EXPECT_EQ(canvas->DrawList().quads.size(), 4u);

    // One change: one layout rebuild, the rows rebuilt, one new draw list; then quiet again.
    column.GetGameObject().Child(0).SetActive(false);
    RunFrames(1);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), rebuilds + 1);
    EXPECT_EQ(canvas->DrawListBuildCount(), lists + 1);
    EXPECT_EQ(canvas->DrawList().quads.size(), 3u);
    RunFrames(5);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), rebuilds + 1);
    EXPECT_EQ(canvas->DrawListBuildCount(), lists + 1);
}

// A change on one canvas leaves the lists of the others alone; one inside a nested canvas rebuilds its root.
TEST_F(Layouts, OnlyTheCanvasThatChangedCollectsItsListAgain) {
    auto& moving = MakeImage("moving", Root());
    Canvas& other = Canvas::CreateRoot("Other");
    auto& still = MakeImage("still", other.GetGameObject());
    auto& nestedObject = MakeRect("nested", other.GetGameObject()).GetGameObject();
    nestedObject.AddComponent<Canvas>().SetOverrideSorting(true);
    auto& inNested = MakeImage("inNested", nestedObject);
    RunFrames(2);
    const auto lists = canvas->DrawListBuildCount();
    const auto otherLists = other.DrawListBuildCount();

    moving.GetRectTransform().SetAnchoredPosition({40, 0});
    RunFrames(1);
    EXPECT_EQ(canvas->DrawListBuildCount(), lists + 1);
    EXPECT_EQ(other.DrawListBuildCount(), otherLists);
    EXPECT_FLOAT_EQ(canvas->DrawList().quads[0].vertices[0].position.x, -10);

    inNested.SetColor({1, 0, 0, 1});
    RunFrames(1);
    EXPECT_EQ(canvas->DrawListBuildCount(), lists + 1);
    EXPECT_EQ(other.DrawListBuildCount(), otherLists + 1);
    const auto* nested = nestedObject.GetComponent<Canvas>();
    ASSERT_EQ(nested->DrawList().quads.size(), 1u);
    EXPECT_EQ(nested->DrawList().quads[0].vertices[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(other.DrawList().quads.size(), 1u);  // the nested canvas's image draws with its own list

    // Moving an image from one canvas to the other changes both lists.
    still.GetGameObject().SetParent(&Root());
    RunFrames(1);
    EXPECT_EQ(canvas->DrawList().quads.size(), 2u);
    EXPECT_EQ(other.DrawList().quads.size(), 0u);
}

}  // namespace
