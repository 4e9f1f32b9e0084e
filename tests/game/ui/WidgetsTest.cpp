/*
 * Covers the smaller widgets of the dialog framework, mostly on the shared dialog bench: the
 * recycling grid, the item pool, button payloads, the show and hide animator, shared sprite
 * entries, the page dots and the star panel. A common theme is reuse, so many tests count how
 * often something is created, filled or held as well as what ends up visible. Local lambdas and
 * small receivers stand in for the game's prefabs and asset loader, which lets a test decide when
 * a load finishes.
 */
#include "UiFixture.h"

#include "game/ui/AddressableImage.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIGrid.h"
#include "game/ui/UIHelper.h"

#include <gtest/gtest.h>

#include <map>

using namespace Game;
using platform::GameObject;
using platform::Handle;

namespace {

// Hands the grid nothing but a count and tallies its calls: created tells how many cells were ever
// built, filled which indices were written into them. Comparing the two shows whether scrolling
// recycles cells.
struct Source : IGridDataSource {
    int count = 0;
    int created = 0;
    std::map<int, int> filled;  // index -> times filled
    int GetItemCount() override { return count; }
    void OnCreateCell(GridCell&) override { ++created; }
    void OnDestroyCell(GridCell&) override {}
    void SetCell(GridCell&, int index) override { ++filled[index]; }
};

// A vertical grid of 4 columns of 200x200 cells in a 900x1000 view.
UIGrid& MakeGrid(GameObject& parent) {
    auto& view = Theme::Rect("Grid", parent);
    view.SetSizeDelta({900, 1000});
    auto& content = Theme::Rect("Content", view.GetGameObject());
    auto& grid = view.GetGameObject().AddComponent<UIGrid>();
    grid.SetContent(&content);
    grid.SetHorizontal(false);
    grid.m_GridSize = 4;
    // Four cells and their three gaps take 4 * 200 + 3 * 12 = 836 units, which fits the 900 wide
    // view.
    grid.m_VerticalSpacing = 12;
    grid.m_HorizontalSpacing = 12;
    grid.m_CellPrefab.size = {200, 200};
    grid.m_CellPrefab.build = [](GameObject& at) -> GridCell& {
        return Theme::Rect("Cell", at).GetGameObject().AddComponent<GridCell>();
    };
    return grid;
}

// A cell counts only if its handle still resolves, it is bound to an index and its object is
// active. Entries in the grid's cell list that fail one of these are passed over, so the list's
// length is not the answer.
int LiveCells(const UIGrid& grid) {
    int live = 0;
    for (const auto& cell : grid.ReadCellList())
        if (cell && cell->DataSourceIndex >= 0 && cell->GetGameObject().ActiveSelf()) ++live;
    return live;
}

}  // namespace

namespace ui_game_test {

TEST_F(DialogTest, AGridOfAThousandItemsKeepsOnlyItsVisibleCellsAlive) {
    auto& grid = MakeGrid(manager->canvas->GetGameObject());
    Source source;
    source.count = 1000;
    grid.Init(&source);
    RunFrames(1);
    // 1000 / 200 lines of (200 + 12): five lines show in 1000 units.
    EXPECT_EQ(LiveCells(grid), 20);
    EXPECT_EQ(source.created, 20);
    // A thousand items in four columns need 250 lines with 249 gaps between them: 50000 + 2988 =
    // 52988 units, with no gap after the last line.
    EXPECT_FLOAT_EQ(grid.Content()->Size().y, 250 * 200 + 249 * 12);

    grid.Sync(500, 0, true);  // the line of item 500 comes to the top
    RunFrames(1);
    EXPECT_EQ(LiveCells(grid), 20);
    EXPECT_EQ(source.created, 20);  // scrolling re-uses cells
    EXPECT_EQ(source.filled.count(500), 1u);
    EXPECT_EQ(source.filled.count(999), 0u);
}

TEST_F(DialogTest, EmptyAndShortListsNeitherDivideByZeroNorScroll) {
    auto& grid = MakeGrid(manager->canvas->GetGameObject());
    Source source;
    // The source still reports zero items here, the case in which a column count of zero could end
    // up as a divisor.
    grid.CalcGridSize(&source, 3);
    EXPECT_EQ(grid.Columns(), 1);  // an empty list still lays out one cell a line
    grid.Init(&source);
    EXPECT_EQ(LiveCells(grid), 0);
    // Index 5 does not exist in an empty list; the answer is still a finite scroll position, 1,
    // which is the top.
    EXPECT_FLOAT_EQ(grid.CalcIndexScroll(5, true), 1.0f);
    // The grid was given the source's address, so SoftSync sees the new count without another
    // Init. Three items fill one line of 200 units, well under the view's 1000.
    source.count = 3;
    grid.SoftSync();
    EXPECT_EQ(LiveCells(grid), 3);
    EXPECT_FLOAT_EQ(grid.CalcIndexScroll(2, true), 1.0f);  // it fits the view: the top
}

TEST_F(DialogTest, APooledViewThatWasDestroyedIsReplacedInItsOwnPlace) {
    auto& container = Theme::Rect("Pool", manager->canvas->GetGameObject());
    std::vector<Handle<GridCell>> pool;
    const std::function<GridCell&(GameObject&)> prototype = [](GameObject& at) -> GridCell& {
        return Theme::Rect("Item", at).GetGameObject().AddComponent<GridCell>();
    };
    const std::function<void(GridCell&, const int&)> assign = [](GridCell& view, const int& value) {
        view.DataSourceIndex = value;
    };
    ItemPoolUtils::RefreshItemPool(pool, std::vector<int>{10, 20, 30}, prototype, container.GetGameObject(), assign);
    // The frame that follows lets the destruction take effect, so the second refresh meets a dead
    // handle in the middle of the pool instead of at its end.
    platform::Object::Destroy(pool[1]->GetGameObject());
    RunFrames(1);
    ItemPoolUtils::RefreshItemPool(pool, std::vector<int>{1, 2}, prototype, container.GetGameObject(), assign);
    // Two values do not shrink a pool of three: slot 1 gets a new view in place of the destroyed
    // one, and the surplus view in slot 2 is hidden and kept for later.
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_EQ(pool[0]->DataSourceIndex, 1);
    EXPECT_EQ(pool[1]->DataSourceIndex, 2);
    EXPECT_FALSE(pool[2]->GetGameObject().ActiveSelf());
}

TEST_F(DialogTest, ButtonsSendTheirPayloadUpFromTheirParentAndCodeZeroSendsNothing) {
    // Being both a component and an IButtonVariance lets the button find it on an object above.
    // The payload is kept as std::any, so the casts below also check its exact type.
    struct Receiver : platform::Component, IButtonVariance {
        std::vector<std::pair<unsigned, std::any>> got;
        void OnButtonVariance(unsigned code, const std::any& data) override { got.emplace_back(code, data); }
    };
    auto& holder = Theme::Rect("Holder", manager->canvas->GetGameObject());
    auto& receiver = holder.GetGameObject().AddComponent<Receiver>();
    auto& button = Theme::Button("Button", holder.GetGameObject(), ButtonKind::Main, "", 300);
    // A receiver on the button's own object is never asked.
    auto& own = button.GetGameObject().AddComponent<Receiver>();
    RunFrames(1);
    int direct = 0;
    button.Clicked().Add([&direct] { ++direct; });
    button.Press();  // code 0: the click still reaches direct listeners
    button.SetVariance(4);
    button.m_IntData = 9;
    button.Press();
    // The integer stays at 9 from here on, so this press shows that a non-empty string takes
    // precedence over it.
    button.m_StringData = "abc";
    button.Press();
    // With the integer and the string both still set, Data wins over the two of them.
    button.Data = std::string("data");
    button.Press();
    EXPECT_EQ(direct, 4);
    EXPECT_TRUE(own.got.empty());
    // Four presses reached the direct listener, but the first carried code 0, so the receiver has
    // only three entries.
    ASSERT_EQ(receiver.got.size(), 3u);
    EXPECT_EQ(std::any_cast<int>(receiver.got[0].second), 9);
    EXPECT_EQ(std::any_cast<std::string>(receiver.got[1].second), "abc");
    EXPECT_EQ(std::any_cast<std::string>(receiver.got[2].second), "data");
}

TEST_F(DialogTest, AHideInTheFrameAShowWaitsRestoresThePositionAndWins) {
    auto& rect = Theme::Rect("Panel", manager->canvas->GetGameObject());
    rect.SetAnchoredPosition({30, 40});
    auto& animator = rect.GetGameObject().AddComponent<DialogAnimator>();
    // The panel starts inactive, so the show has to activate it; the 30, 40 set above is the
    // position that must come back afterwards.
    rect.GetGameObject().SetActive(false);
    auto shown = animator.ShowAsync();
    // While the show waits for its frame, the panel is parked far outside the screen. Any path
    // that ends the wait has to put the old position back, or the panel would stay there.
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(-20000, -20000));
    // No frame has run since ShowAsync, so this hide catches the show while it is still waiting.
    auto hidden = animator.HideAsync();
    RunFrames(30);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(30, 40));
    EXPECT_FALSE(rect.GetGameObject().ActiveSelf());
    EXPECT_FALSE(animator.IsShown());

    // A show that follows a hide keeps the object.
    rect.GetGameObject().SetActive(true);
    RunFrames(30);
    // Again no frame runs between the two calls, this time in the opposite order: the later call
    // decides, and the hide must not deactivate the object afterwards.
    animator.Hide();
    animator.Show();
    RunFrames(30);
    EXPECT_TRUE(rect.GetGameObject().ActiveSelf());
    EXPECT_TRUE(animator.IsShown());
}

TEST_F(DialogTest, SpriteEntriesAreSharedCountedAndOnlyTheWantedLoadApplies) {
    // Holds one completion source per key. The loader's lookup creates the entry on first request,
    // and the load stays open until the test sets a result, which makes the order of arrivals
    // controllable.
    std::map<std::string, platform::TaskCompletionSource<std::shared_ptr<platform::Sprite>>> pending;
    SpriteItem::Loader() = [&pending](const std::string& key) {
        return platform::AssetHandle<platform::Sprite>(pending[key].GetTask());
    };
    // The name is what tells the sprites apart when the test asks which load landed on which
    // image.
    const auto sprite = [](const char* name) {
        auto made = std::make_shared<platform::Sprite>();
        made->name = name;
        made->size = {10, 10};
        return made;
    };
    auto& parent = manager->canvas->GetGameObject();
    auto& first = Theme::Rect("First", parent).GetGameObject().AddComponent<AddressableImage>();
    auto& second = Theme::Rect("Second", parent).GetGameObject().AddComponent<AddressableImage>();
    first.RawLoad("A");
    second.RawLoad("A");
    second.RawLoad("A");  // the same key again is free
    ASSERT_TRUE(SpriteItem::CheckItem("A"));
    // The counter follows holders, not calls: three loads of A came from two images, so it stands
    // at 2.
    EXPECT_EQ(SpriteItem::Cache()["A"]->Counter, 2u);
    EXPECT_FALSE(first.Enabled());  // nothing to show while loading

    // The second image changes its mind before A arrives: only B may land on it.
    second.RawLoad("B");
    // Asking for B gives up the hold on A at once, without waiting for A to arrive.
    EXPECT_EQ(SpriteItem::Cache()["A"]->Counter, 1u);
    // No frame runs between setting the result and the checks, so waiting images get their sprite
    // during this call. The second image no longer wants A and stays empty.
    pending["A"].SetResult(sprite("a"));
    EXPECT_EQ(first.GetSprite()->name, "a");
    EXPECT_EQ(second.GetSprite(), nullptr);
    pending["B"].SetResult(sprite("b"));
    EXPECT_EQ(second.GetSprite()->name, "b");
    EXPECT_EQ(SpriteItem::Cache()["A"]->Counter, 1u);

    // A weak entry goes when its last holder lets go while hidden; a strong one stays cached.
    auto& weak = Theme::Rect("Weak", parent).GetGameObject().AddComponent<AddressableImage>();
    // ASSET_WEAK makes the difference in what follows: C and B go through the same hide and
    // release, but only C's entry leaves the cache.
    weak.SetFittingMode(ASSET_WEAK);
    weak.RawLoad("C");
    pending["C"].SetResult(sprite("c"));
    weak.GetGameObject().SetActive(false);
    weak.Release();
    EXPECT_FALSE(SpriteItem::CheckItem("C"));
    second.GetGameObject().SetActive(false);
    second.Release();
    EXPECT_TRUE(SpriteItem::CheckItem("B"));
    // B has no holder left, yet its entry remains, so a counter of zero alone does not mean
    // removal.
    EXPECT_EQ(SpriteItem::Cache()["B"]->Counter, 0u);
}

TEST(UIHelperTest, StarsPathsAndColours) {
    // Each row gives a level, then the tier and the stars shown in it. Every tier spans two
    // levels: 3 is the first star of tier 1, and 6 the second star of tier 2. Level 0 has no tier
    // at all, which is why that part is optional.
    const std::pair<int, std::pair<std::optional<int>, int>> stars[] = {
        {1, {0, 1}}, {2, {0, 2}}, {3, {1, 1}}, {6, {2, 2}}, {0, {std::nullopt, 0}}};
    for (const auto& [given, expected] : stars) EXPECT_EQ(UIHelper::CalcStars(given), expected) << given;
    // The sp_en_ prefix selects the enemy atlas; the full name, prefix included, stays as the
    // sprite name in the brackets.
    EXPECT_EQ(UIHelper::GetSpellIconPath("sp_en_bite"), "Cards/EnemySpells/EnemySpells.spriteatlasv2[sp_en_bite]");
    EXPECT_EQ(UIHelper::GetSpellIconPath("sp_fire"), "Cards/Spells/Spells.spriteatlasv2[sp_fire]");
    EXPECT_EQ(UIHelper::GetColoredString("7", {1, 0, 0, 1}), "<color=#FF0000FF>7</color>");
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ((SpriteReference{"X", "slot_common"}).RuntimeKey(), "X[slot_common]");
}

}  // namespace ui_game_test

namespace ui_game_test {

TEST_F(DialogTest, ArrowPanelClampsItsPageAndReusesHiddenDots) {
    auto& object = Theme::Rect("Pager", manager->canvas->GetGameObject()).GetGameObject();
    auto& panel = object.AddComponent<ArrowPanel>();
    panel.container = Handle<GameObject>(&object);
    int made = 0;
    // Counts every dot really built, so the total at the end separates new dots from ones taken
    // back into use.
    panel.itemPrefab = [&made](GameObject& at) -> ArrowPanelItem& {
        ++made;
        auto& item = Theme::Rect("Dot", at).GetGameObject().AddComponent<ArrowPanelItem>();
        item.dot = Handle<GameObject>(&Theme::Rect("On", item.GetGameObject()).GetGameObject());
        return item;
    };
    std::vector<int> changes;
    panel.OnChanged().Add([&changes](int index) { changes.push_back(index); });
    panel.Assign(0);
    EXPECT_EQ(panel.Index(), 0);
    panel.Assign(3);
    // With three pages the last index is 2, so 5 is out of range. This call and the next together
    // report a single change, to 2.
    panel.SetIndex(5);
    panel.SetIndex(2);
    EXPECT_EQ(changes, std::vector<int>{2});
    panel.Assign(5);
    // The index was 2, which two pages no longer have, so it moves back to the new last page, 1.
    panel.Assign(2);
    EXPECT_EQ(panel.Index(), 1);
    // Five dots were built for the five pages, and two pages left three of them hidden. Going to
    // four needs two more, which come from those three.
    panel.Assign(4);
    EXPECT_EQ(made, 5);  // the two cached dots came back; none was made
}

}  // namespace ui_game_test

#include "game/ui/StarsPanel.h"

namespace ui_game_test {

TEST_F(DialogTest, StarsShowTheTierAndTheLegendDecoration) {
    auto& panel = StarsPanel::Build(manager->canvas->GetGameObject());
    // Counts active star objects, since the panel keeps its stars and switches them on and off.
    const auto shown = [&panel] {
        int n = 0;
        for (const auto& star : panel.stars) n += star->GetGameObject().ActiveSelf() ? 1 : 0;
        return n;
    };
    // Level 7 opens the legend tier with one star and 8 adds the second. The decoration is on for
    // both and differs in scale: the default for one star, the legend scale for two.
    panel.RefreshStars(7);
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(panel.legendStarsDecor->ActiveSelf());
    EXPECT_FLOAT_EQ(panel.legendStarsDecor->GetTransform().LocalScale().x, panel.defaultStarScale);
    EXPECT_EQ(panel.stars[0]->Item->Id, "Assets/2D/Combat/SpecDialog/SpecDialog.spriteatlasv2[level_star_legend]");
    panel.RefreshStars(8);
    EXPECT_EQ(shown(), 2);
    EXPECT_FLOAT_EQ(panel.legendStarsDecor->GetTransform().LocalScale().x, panel.legendStarScale);
    // Going down to zero after a legend level checks that the decoration is switched off again and
    // not left from the call before.
    panel.RefreshStars(0);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(panel.legendStarsDecor->ActiveSelf());
}

}  // namespace ui_game_test
