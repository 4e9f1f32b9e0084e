/*
 * Tests a scroll list that lays its items out in a grid and fills pooled cells through a callback.
 * Init takes a function that gives the item count and one that fills a cell's main view; after
 * that, Refresh and Sync decide whether cells are filled again. One test follows layout and
 * refilling, the other gives the list cells whose main view has the wrong type.
 */
#include "game/ui/PooledScrollList.h"

#include "UiFixture.h"

#include "game/ui/Theme.h"
#include "game/ui/UIText.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <map>

using namespace Game;

namespace ui_game_test {

namespace {

// A list of 200x100 cells, two a line, in a 500 by 450 view; each cell's main view is a label.
PooledScrollListOf<UIText>& MakeList(platform::GameObject& parent) {
    auto& view = Theme::Rect("List", parent);
    view.SetSizeDelta({500, 450});
    auto& content = Theme::Rect("Content", view.GetGameObject());
    auto& list = view.GetGameObject().AddComponent<PooledScrollListOf<UIText>>();
    list.SetContent(&content);
    list.SetHorizontal(false);
    list.m_GridSize = 2;
    list.m_VerticalSpacing = 10;
    list.m_CellPrefab.size = {200, 100};
    // The list calls this to make its cells. The main entity must be of the list's view type, here
    // UIText, because the fill callback is handed that view.
    list.m_CellPrefab.build = [](platform::GameObject& at) -> PooledCell& {
        auto& cell = Theme::Rect("Cell", at).GetGameObject().AddComponent<PooledCell>();
        auto& label = Theme::Label("Label", cell.GetGameObject(), "");
        cell.mainEntity = platform::Handle<platform::Component>(&label);
        return cell;
    };
    return list;
}

}  // namespace

TEST_F(DialogTest, APooledListFillsOnlyWhatShowsAndRefillsOnlyOnSync) {
    auto& list = MakeList(manager->canvas->GetGameObject());
    int count = 5;
    std::map<int, int> filled;
    // The count is captured by reference, so the test can shrink the data later without another
    // Init.
    list.Init([&count] { return count; },
              [&filled](UIText& label, int index) {
                  label.SetText(std::to_string(index));
                  ++filled[index];
              });
    // Five items two a line: three lines, and item 4 opens the third line.
    EXPECT_EQ(list.Content()->Size(), glm::vec2(400, 320));
    ASSERT_EQ(list.Cells().size(), 5u);
    EXPECT_EQ(list.Cells()[4]->PosX, 0);
    EXPECT_EQ(list.Cells()[4]->PosY, 220);

    // New data alone does not refill cells that keep their index; a sync does.
    count = 4;
    list.Refresh();
    EXPECT_EQ(filled[0], 1);
    list.Sync(false);
    EXPECT_EQ(filled[0], 2);
    // A cell may stay in the list without an item, marked by a negative index, so live cells are
    // counted by index and not by the size of the list.
    int live = 0;
    for (const auto& cell : list.Cells())
        if (cell->DataSourceIndex >= 0) ++live;
    EXPECT_EQ(live, 4);
}

TEST_F(DialogTest, APooledListOfTheWrongViewFailsAtItsFirstFill) {
    auto& view = Theme::Rect("List", manager->canvas->GetGameObject());
    view.SetSizeDelta({500, 450});
    auto& content = Theme::Rect("Content", view.GetGameObject());
    // The list expects a PooledCell as main view, but the builder below stores a UIText. The
    // handle holds a plain Component, so this compiles and the mismatch shows only at run time.
    auto& list = view.GetGameObject().AddComponent<PooledScrollListOf<PooledCell>>();
    list.SetContent(&content);
    list.m_CellPrefab.build = [](platform::GameObject& at) -> PooledCell& {
        auto& cell = Theme::Rect("Cell", at).GetGameObject().AddComponent<PooledCell>();
        cell.mainEntity = platform::Handle<platform::Component>(&Theme::Label("Label", cell.GetGameObject(), ""));
        return cell;
    };
    // One item is enough: Init fills its cell straight away, and the failed cast comes out of Init
    // itself.
    EXPECT_THROW(list.Init([] { return 1; }, [](PooledCell&, int) {}), std::bad_cast);
}

}  // namespace ui_game_test
