// Dragging heroes and items over the board: what a drop on each kind of cell does, the tutorial's limits
// on drops, when the sell zones appear, and the administrators' board cheats.
#include "BoardFixture.h"

#include "game/combat/board/SellSphereContainer.h"
#include "game/ui/Theme.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace {

using namespace Game;
using board_test::BoardFixture;

// Most cases use the fixture's Drop, which raises the object's drag events directly and needs no
// pointer input. A successful drop has to agree in three places, so the cases check the object on
// the board, its source in the run store and the occupied state of the cells.
class DragTest : public BoardFixture {};

TEST_F(DragTest, ABenchHeroTakesAFreePlacementCellWhileTheLimitHasRoom) {
    Hero("hr_knight", {1, 2});
    Hero("hr_nerida", {2, 2});
    auto& bench = Hero("hr_knight_holy", {0, 0});
    auto& last = Hero("hr_nerida", {1, 0});
    ASSERT_TRUE(Drop(bench, {3, 3}));
    EXPECT_EQ(bench.Position(), CellPosition(3, 3));
    // The source must move along with the object: it is found under the new cell with the same
    // index, and the old cell is empty in both the store and the arena.
    EXPECT_EQ(SourceAt({3, 3})->ObjectIndex, bench.ObjectIndex());
    EXPECT_EQ(SourceAt({0, 0}), nullptr);
    EXPECT_FALSE(arena->GetCellAt({0, 0})->Occupied());
    EXPECT_TRUE(arena->GetCellAt({3, 3})->Occupied());

    // Three placed heroes fill the starting limit: the next one is refused and stays on the bench.
    EXPECT_FALSE(Drop(last, {4, 3}));
    EXPECT_EQ(last.Position(), CellPosition(1, 0));
    EXPECT_NE(SourceAt({1, 0}), nullptr);
    EXPECT_EQ(SourceAt({4, 3}), nullptr);
    // A placed hero still moves about the placement rows.
    ASSERT_TRUE(Drop(bench, {4, 4}));
    EXPECT_EQ(SourceAt({4, 4})->ObjectIndex, bench.ObjectIndex());
}

TEST_F(DragTest, DropsOnTheOwnCellOffTheBoardOrOnTheEnemyHalfAreRefused) {
    auto& knight = Hero("hr_knight", {2, 0});
    // In turn: the hero's own cell, a cell on the enemy half, and a column beyond the board.
    for (CellPosition cell : {CellPosition(2, 0), CellPosition(2, 7), CellPosition(9, 0)}) {
        EXPECT_FALSE(Drop(knight, cell)) << cell.x << "," << cell.y;
        EXPECT_EQ(knight.Position(), CellPosition(2, 0));
        EXPECT_NE(SourceAt({2, 0}), nullptr);
    }
}

TEST_F(DragTest, ABenchHeroSwapsWithABenchItemButAPlacedHeroIsRefused) {
    auto& knight = Hero("hr_knight", {0, 0});
    auto& placed = Hero("hr_nerida", {2, 2});
    auto& sword = Item(BuffType::Sword, BuffRarity::Common, {6, 0});
    // A swap would send the sword to the placement rows, so a placed hero cannot trade places with
    // a bench item.
    EXPECT_FALSE(Drop(placed, {6, 0}));
    EXPECT_EQ(placed.Position(), CellPosition(2, 2));

    // The knight can take the sword, so the sword's cell offers an equip to the sword, and a swap to the knight.
    ASSERT_TRUE(Drop(knight, {6, 0}));
    EXPECT_EQ(knight.Position(), CellPosition(6, 0));
    EXPECT_EQ(sword.Position(), CellPosition(0, 0));
    EXPECT_EQ(SourceAt({6, 0})->ObjectIndex, knight.ObjectIndex());
    EXPECT_EQ(SourceAt({0, 0})->ObjectIndex, sword.ObjectIndex());
    EXPECT_TRUE(arena->GetCellAt({0, 0})->Occupied());
    EXPECT_TRUE(arena->GetCellAt({6, 0})->Occupied());
}

TEST_F(DragTest, AHeroDroppedOnItsTwinMergesIntoTheTargetEvenFromThePlacementRows) {
    auto& placed = Hero("hr_knight", {3, 2});
    auto& bench = Hero("hr_knight", {0, 1});
    // A known balance, read again at the end, shows that a merge neither costs nor pays coins.
    SetCoins(5);
    ASSERT_TRUE(Drop(placed, {0, 1}));
    EXPECT_EQ(bench.Data()->Stars(), 2);
    // The target survives with the extra star, and the dragged hero disappears along with its
    // source and its claim on the old cell.
    EXPECT_EQ(registry->GetPlayerUnits(), (std::vector<Unit*>{&bench}));
    ASSERT_EQ(combat->SourceObjects().size(), 1u);
    EXPECT_EQ(combat->SourceObjects()[0]->Position, CellPosition(0, 1));
    EXPECT_FALSE(arena->GetCellAt({3, 2})->Occupied());
    EXPECT_EQ(combat->Coins(), 5);
}

TEST_F(DragTest, AnItemMergesWithItsTwinIntoAFreshObjectOfTheNextRarity) {
    auto& dragged = Item(BuffType::Staff, BuffRarity::Common, {6, 0});
    auto& target = Item(BuffType::Staff, BuffRarity::Common, {5, 1});
    auto& other = Item(BuffType::Bow, BuffRarity::Rare, {4, 0});
    // The indices are saved before the drop, because the merge replaces both items with a new
    // object and the old references should not be read afterwards.
    const int draggedIndex = dragged.ObjectIndex();
    const int targetIndex = target.ObjectIndex();
    EXPECT_TRUE(Drop(dragged, {5, 1}));
    RunFrames(1);
    // Looked up by cell, since the result is neither of the two items that went in.
    auto* merged = ObjectAt<Buff>({5, 1});
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->Data()->GetBuffRarity(), BuffRarity::Rare);
    EXPECT_NE(merged->ObjectIndex(), draggedIndex);
    EXPECT_NE(merged->ObjectIndex(), targetIndex);
    EXPECT_FALSE(registry->Objects().contains(draggedIndex));
    EXPECT_FALSE(arena->GetCellAt({6, 0})->Occupied());
    // Three sources become two: both staffs go, the merged one is added and the bow is untouched.
    EXPECT_EQ(combat->SourceObjects().size(), 2u);
    EXPECT_EQ(SourceAt({5, 1})->ObjectIndex, merged->ObjectIndex());
    // An item it cannot merge with only swaps places.
    ASSERT_TRUE(Drop(*merged, {4, 0}));
    EXPECT_EQ(other.Position(), CellPosition(5, 1));
}

TEST_F(DragTest, AnItemDroppedOnAHeroIsWornAndLeavesTheBoard) {
    auto& knight = Hero("hr_knight", {2, 3});
    auto& sword = Item(BuffType::Sword, BuffRarity::Common, {6, 0});
    const int swordIndex = sword.ObjectIndex();
    ASSERT_TRUE(Drop(sword, {2, 3}));
    // A worn item lives on only in the hero's data. Its board object, its source and its claim on
    // the cell all go, which leaves the hero's source alone in the store.
    ASSERT_EQ(knight.Data()->Buffs().size(), 1u);
    EXPECT_EQ(knight.Data()->Buffs()[0]->GetBuffType(), BuffType::Sword);
    EXPECT_FALSE(registry->Objects().contains(swordIndex));
    EXPECT_FALSE(arena->GetCellAt({6, 0})->Occupied());
    EXPECT_EQ(combat->SourceObjects().size(), 1u);
}

TEST_F(DragTest, ABookRaisesAHeroUpToItsLimit) {
    auto& two = Hero("hr_knight", {2, 3}, 2);
    auto& three = Hero("hr_nerida", {3, 3}, 3);
    auto& book = Item(BuffType::Book, BuffRarity::Common, {6, 0});
    EXPECT_FALSE(Drop(book, {3, 3}));  // a Common book stops at two stars
    EXPECT_EQ(three.Data()->Stars(), 3);
    // The refused drop did not use up the book, so the same object can be dropped again. It takes
    // this hero from two stars to three.
    ASSERT_TRUE(Drop(book, {2, 3}));
    EXPECT_EQ(two.Data()->Stars(), 3);
    // A book is consumed rather than worn: it shows up neither among the hero's items nor in the
    // registry.
    EXPECT_TRUE(two.Data()->Buffs().empty());
    EXPECT_TRUE(registry->GetBuffs().empty());
}

TEST_F(DragTest, AHeroWearingThreeItemsItCannotMergeIsNoPlaceForAFourth) {
    auto& knight = Hero("hr_knight", {2, 3});
    // Three different types, so none merge and each takes a place of its own. Every item can start
    // on the same cell because the one before left it when it was worn.
    for (auto type : {BuffType::Sword, BuffType::Armor, BuffType::Bow}) {
        auto& item = Item(type, BuffRarity::Common, {6, 0});
        ASSERT_TRUE(Drop(item, {2, 3}));
    }
    // The shield matches none of the three worn types, so it can neither merge nor find a free
    // place, and it stays on the bench.
    auto& shield = Item(BuffType::Shield, BuffRarity::Common, {6, 0});
    EXPECT_FALSE(Drop(shield, {2, 3}));
    EXPECT_EQ(knight.Data()->Buffs().size(), 3u);
    EXPECT_EQ(shield.Position(), CellPosition(6, 0));
}

TEST_F(DragTest, BufferedItemsComeBackWhenADropFreesTheBench) {
    auto& knight = Hero("hr_knight", {2, 3});
    // Seven columns by two rows make fourteen shields, which fill the bench and leave no cell for
    // the buffered bow.
    for (int column = 0; column < 7; ++column)
        for (int row = 0; row < 2; ++row) Item(BuffType::Shield, BuffRarity::Common, {column, row});
    auto waiting = combat->GetBuffSource(BuffType::Bow, BuffRarity::Rare);
    combat->AddDropBuffer(waiting);
    // Wearing this shield frees exactly one cell, and the same drop brings the buffered bow out
    // onto it.
    ASSERT_TRUE(Drop(*ObjectAt<Buff>({3, 1}), knight.Position()));
    EXPECT_TRUE(combat->DropBuffer().empty());
    ASSERT_NE(ObjectAt<Buff>({3, 1}), nullptr);
    EXPECT_EQ(ObjectAt<Buff>({3, 1})->Data()->GetBuffType(), BuffType::Bow);
}

TEST_F(DragTest, TheTutorialTakesTheFirstHeroOnlyToItsCell) {
    // The other two tutorials are marked completed, so only the combat tutorial's drag step limits
    // the drops.
    tutorial->SetSteps(CombatTutorialStep::DragHero, CastleTutorialStep::Completed, Castle2TutorialStep::Completed);
    auto& knight = Hero("hr_knight", {3, 1});
    // Row 3 is an ordinary placement row and the limit has room, so it is the tutorial that
    // refuses this cell. Refused drops leave the step where it was.
    EXPECT_FALSE(Drop(knight, {2, 3}));
    EXPECT_FALSE(Drop(knight, {2, 0}));
    EXPECT_EQ(tutorial->CombatCurrentStep(), CombatTutorialStep::DragHero);
    ASSERT_TRUE(Drop(knight, {3, 4}));
    EXPECT_EQ(tutorial->CombatCurrentStep(), CombatTutorialStep::StartCombat);
}

TEST_F(DragTest, TheSellZonesAppearOnlyWhenASaleStillLeavesAPull) {
    auto* zones = &arena->SellSphereContainer();
    auto& knight = Hero("hr_knight", {0, 0});
    // A one-star hero sells for 2. Selling the only hero with no coins would leave 2, with one
    // coin it would leave 3, and the zones show only in the second case.
    const struct {
        int coins;
        bool shown;
    } cases[] = {{0, false}, {1, true}};
    for (const auto& c : cases) {
        SetCoins(c.coins);
        knight.OnBeginDragEvent.Raise(knight);
        EXPECT_EQ(zones->GetGameObject().ActiveSelf(), c.shown) << c.coins;
        DragResult result;
        knight.OnEndDragEvent.Raise(knight, result);
        // The zones are hidden again when the drag ends, even if nothing was sold.
        EXPECT_FALSE(zones->GetGameObject().ActiveSelf());
    }
    // With a second hero the zones always show.
    Hero("hr_nerida", {0, 1});
    SetCoins(0);
    knight.OnBeginDragEvent.Raise(knight);
    EXPECT_TRUE(zones->GetGameObject().ActiveSelf());
    DragResult result;
    knight.OnEndDragEvent.Raise(knight, result);
}

TEST_F(DragTest, AHeroLetGoOverASellZoneIsSold) {
    auto& knight = Hero("hr_knight", {0, 0}, 2);
    Hero("hr_knight", {1, 0});
    auto& mage = Hero("hr_nerida", {2, 0});
    SetCoins(0);
    // Drop aims at cells, while a sale depends on the position of an anchor, so the drag is
    // spelled out here in the same order: begin, move, drag, end.
    auto sellOver = [&](Unit& unit, platform::Transform& anchor) {
        unit.OnBeginDragEvent.Raise(unit);
        unit.GetTransform().SetPosition(anchor.Position());
        unit.OnDragEvent.Raise(unit);
        DragResult result;
        unit.OnEndDragEvent.Raise(unit, result);
        return result.Result;
    };
    EXPECT_TRUE(sellOver(mage, *sellAnchor));
    EXPECT_EQ(combat->Coins(), 2);
    EXPECT_FALSE(arena->SellSphereContainer().GetGameObject().ActiveSelf());
    // The other zone sells every knight on the bench: 4 + 2.
    EXPECT_TRUE(sellOver(knight, *sellAllAnchor));
    // The balance goes from 2 to 8. The two knights have different stars and are still sold
    // together, so this zone goes by kind, not by stars.
    EXPECT_EQ(combat->Coins(), 8);
    EXPECT_TRUE(combat->SourceObjects().empty());
    EXPECT_TRUE(registry->GetPlayerUnits().empty());
}

// The HUD's sale hint is a widget of the overlay canvas: a finger that carries a hero onto either half of
// it sells, and the zone is where the widget shows on screen, whatever the board's camera looks at.
TEST_F(DragTest, AHeroCarriedByFingerOntoTheHudsSaleHintIsSold) {
    platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
    auto& canvas = CanvasManager::Instance().canvas->GetGameObject();
    auto widget = [&](const char* name, glm::vec2 at) -> platform::RectTransform& {
        auto& rect = Theme::Rect(name, canvas);
        // Both anchors sit at the bottom centre of the canvas, so offsets of -420 and 420 put the
        // two halves on either side of the middle.
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        rect.SetSizeDelta({100, 80});
        rect.SetAnchoredPosition(at);
        return rect;
    };
    auto& zones = arena->SellSphereContainer();
    auto& single = widget("SingleSell", {-420, 520});
    auto& all = widget("AllSell", {420, 520});
    // Replaces the fixture's far-off anchors, so the zones now follow the widgets.
    zones.sellUiAnchor = platform::Handle<platform::Transform>(&single);
    zones.sellAllUiAnchor = platform::Handle<platform::Transform>(&all);
    RunFrames(1);

    const auto* camera = platform::Camera::Main();
    // Each event gets a frame of its own, so a press, move or release is handled before the next
    // one arrives.
    auto pointer = [&](platform::PointerEventType type, glm::vec2 at) {
        platform::PointerInputEvent event;
        event.type = type;
        event.pointerId = 0;
        event.position = at;
        platform::Input::InjectPointer(event);
        RunFrames(1);
    };
    // Press on the figure, carry it over a few frames, let go.
    auto carry = [&](Unit& unit, glm::vec2 to) {
        // Pointer positions are in screen space, so the grab point is projected through the
        // camera. It is raised by 0.6 to land on the figure instead of at its base.
        const glm::vec3 grab = camera->WorldToScreenPoint(unit.GetTransform().Position() + glm::vec3(0, 0.6f, 0));
        const glm::vec2 from(grab.x, grab.y);
        pointer(platform::PointerEventType::Down, from);
        // Steps 1 to 6 cover sixths of the way, so the last move is already at the target before
        // the finger lifts there.
        for (int step = 1; step <= 6; ++step)
            pointer(platform::PointerEventType::Move, from + (to - from) * (static_cast<float>(step) / 6.0f));
        pointer(platform::PointerEventType::Up, to);
    };
    auto onScreen = [](const platform::RectTransform& rect) {
        // No camera is passed because the widgets belong to an overlay canvas, which is not drawn
        // through the board's camera.
        return platform::RectTransformUtility::WorldToScreenPoint(nullptr, rect.Position());
    };

    auto& mage = Hero("hr_nerida", {0, 0});
    Hero("hr_knight", {2, 0});
    Hero("hr_knight", {4, 0});
    SetCoins(0);
    carry(mage, onScreen(single));

    EXPECT_EQ(combat->Coins(), 2);
    EXPECT_EQ(SourceAt({0, 0}), nullptr);
    EXPECT_EQ(registry->GetPlayerUnits().size(), 2u);
    EXPECT_FALSE(zones.GetGameObject().ActiveSelf());

    // The other half sells both knights; nothing is left on the bench.
    carry(*ObjectAt<Unit>({2, 0}), onScreen(all));
    // One mage and two knights at 2 coins each make 6.
    EXPECT_EQ(combat->Coins(), 6);
    EXPECT_TRUE(registry->GetPlayerUnits().empty());
    EXPECT_TRUE(combat->SourceObjects().empty());
}

TEST_F(DragTest, TheBoardCheatsNeedTheAdministratorRight) {
    // The right is static state, so the case sets it explicitly before each half.
    Hollowgate::Hollowgate::SetIsAdmin(false);
    SetCoins(4);
    // Without the right the two cheats refuse differently: changing coins throws, while filling
    // the board returns without doing anything.
    EXPECT_THROW(manager->CheatChangeCoins(50), std::exception);
    manager->CheatFillBoard();
    EXPECT_EQ(combat->Coins(), 4);
    EXPECT_TRUE(registry->GetPlayerUnits().empty());

    Hollowgate::Hollowgate::SetIsAdmin(true);
    manager->CheatChangeCoins(50);
    EXPECT_EQ(combat->Coins(), 54);
    manager->CheatFillBoard();
    // Fourteen heroes are the seven columns by two rows of the bench, which is why no spawn
    // position is left.
    EXPECT_EQ(registry->GetPlayerUnits().size(), 14u);
    EXPECT_FALSE(arena->HasFreeSpawnPosition());
    // Each hero arrives with as many stars as the hero merge table has rows.
    for (Unit* unit : registry->GetPlayerUnits())
        EXPECT_EQ(unit->Data()->Stars(), static_cast<int>(Conf::HeroMergeList.size()));
    // The cheat also raises the placement limit, which starts a run at three.
    EXPECT_EQ(combat->PlacementLimit(), 8);
}

}  // namespace
