// Board objects dragged by pointer events through the board camera: they follow the ground under the
// finger, go back to their cell when nobody takes the drop, let one finger drag at a time, and never stay
// stuck in a drag that was cut short.

#include "CombatFixture.h"

#include "game/combat/board/CombatTemplates.h"
#include "game/combat/board/HexagonalCell.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/PhysicsRaycaster.h"
#include "platform/input/ScreenFit.h"
#include "platform/render/Camera.h"
#include "platform/render/LayerMask.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using namespace Game;
using combat_test::CombatFixture;

// The helpers work in screen pixels: ScreenOf turns a cell into a touch point, Pointer sends one
// event there and DragTo sends a run of moves. A test presses, drags and releases through them,
// then reads the figure's local position and the shared BaseDragableObject::IsDragging flag, which
// has to be false again once the drag is over.
class BoardDragTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // The screen size is set before the camera and the touch points are made, so that the
        // pixels injected later and those from WorldToScreenPoint belong to the same 540 by 960
        // screen.
        platform::ScreenFit::SetSize(540, 960);
        auto& cameraObject = platform::GameObject::Create("Main Camera");
        camera = &cameraObject.AddComponent<platform::Camera>();
        camera->isMain = true;
        camera->orthographic = true;
        camera->orthographicSize = 11.0f;
        const glm::quat pitch(glm::radians(glm::vec3(45.0f, 0.0f, 0.0f)));
        cameraObject.GetTransform().SetLocalRotation(pitch);
        // The camera looks at the ground point (4.5, 0, 9.5) from 30 units back along its own view
        // direction. Pitched by 45 degrees that direction is about (0, -0.71, 0.71), so the camera
        // stands near (4.5, 21.2, -11.7).
        cameraObject.GetTransform().SetLocalPosition(glm::vec3(4.5f, 0.0f, 9.5f) - pitch * glm::vec3(0, 0, 1) * 30.0f);
        arena->Init();  // the board's objects take the pointer through this camera now
        platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
        RunFrames(1, 0.02);
    }

    // Puts a figure on the board ready to be dragged. The unit is created from its source first,
    // then the arena places it on the cell and marks the cell taken, and placement mode comes
    // last; a test that leaves that mode in mid-drag gets an interrupted drag.
    Unit& Hero(CellPosition cell, UnitTeam team = UnitTeam::TeamPlayer) {
        UnitSource source;
        // Every figure gets an index of its own, since the tests remove units by ObjectIndex.
        source.ObjectIndex = nextIndex++;
        source.Position = cell;
        auto figure = std::make_shared<UnitTemplate>();
        figure->Name = team == UnitTeam::TeamPlayer ? "hr_knight" : "en_wolf";
        source.Template = figure;
        source.Data = std::make_shared<UnitData>(figure->Name, team, 100, 10, 10, 0, 100, 1, 0.0f, 0.0f,
                                                 std::vector<EffectPtr>{}, std::vector<EffectPtr>{},
                                                 std::vector<VOSpellHitType>{}, std::vector<VOSpellHitType>{});
        Unit& unit = units->AddUnit(source, false, false);
        arena->AddObjectPosition(unit, cell, true);
        unit.SetPlacementMode(true);
        return unit;
    }

    // Where a finger touches the middle of a figure standing on the cell.
    glm::vec2 ScreenOf(CellPosition cell) const {
        // The cell's position is local to its object root, so it goes through that root's
        // transform before the camera sees it. The point depends on the cell and not on the
        // figure, and so stays the same while the figure is being dragged away.
        const glm::vec3 world =
            arena->GetObjectRoot(cell).GetTransform().TransformPoint(Hexagonal::ConvertToLocalPosition(cell));
        const glm::vec3 screen = camera->WorldToScreenPoint(world + glm::vec3(0.0f, 0.6f, 0.0f));
        return {screen.x, screen.y};
    }

    void Pointer(platform::PointerEventType type, glm::vec2 at, int id = 0) {
        platform::PointerInputEvent event;
        event.type = type;
        event.pointerId = id;
        event.position = at;
        platform::Input::InjectPointer(event);
        // A frame runs after every event, so a press, a move and a release are handled one by one
        // and in order instead of piling up in a single frame.
        RunFrames(1, 0.02);
    }

    // Sends six equal moves and neither presses nor releases, which the caller does. From x = 200
    // to x = 260 the finger passes 210, 220 and so on up to 260, so the first move is already a
    // sixth of the way along.
    void DragTo(glm::vec2 from, glm::vec2 to, int id = 0) {
        for (int step = 1; step <= 6; ++step)
            Pointer(platform::PointerEventType::Move, from + (to - from) * (static_cast<float>(step) / 6.0f), id);
    }

    platform::Camera* camera = nullptr;
};

TEST_F(BoardDragTest, ADraggedHeroFollowsTheGroundAndARefusedDropSendsItBack) {
    Unit& hero = Hero({2, 1});
    int begins = 0, drags = 0, ends = 0;
    // The begin event comes before the figure is moved: a subscriber still finds it exactly on its
    // cell.
    auto s1 = hero.OnBeginDragEvent.Subscribe([&](Unit& u) {
        ++begins;
        EXPECT_EQ(u.GetTransform().LocalPosition(), Hexagonal::ConvertToLocalPosition({2, 1}));
    });
    auto s2 = hero.OnDragEvent.Subscribe([&](Unit&) { ++drags; });
    // No subscriber sets Result here, so it is still false and the drop counts as refused.
    // Interrupted is false too, because the finger lifted in the normal way.
    auto s3 = hero.OnEndDragEvent.Subscribe([&](Unit&, DragResult& result) {
        ++ends;
        EXPECT_FALSE(result.Result);
        EXPECT_FALSE(result.Interrupted);
    });

    const glm::vec2 start = ScreenOf({2, 1});
    const glm::vec2 end = ScreenOf({4, 3});
    Pointer(platform::PointerEventType::Down, start);
    DragTo(start, end);
    // Six moves make one begin event; the rest of them are plain drag events.
    EXPECT_EQ(begins, 1);
    EXPECT_GT(drags, 0);
    EXPECT_TRUE(BaseDragableObject::IsDragging);
    // On the ground under the finger, just above the tiles, keeping the sideways distance the finger had
    // from the hero when the drag began (a sixth of the way along).
    EXPECT_NEAR(hero.GetTransform().LocalPosition().y, 0.01f, 1e-3f);
    const glm::vec3 shown = camera->WorldToScreenPoint(hero.GetTransform().Position());
    // With start.x = 200 and end.x = 260 the drag begins at 210 while the hero is still at 200. It
    // keeps those 10 pixels to the left and ends at 250, which is 260 - 60 / 6. The vertical check
    // has no such shift.
    EXPECT_NEAR(shown.x, end.x - (end.x - start.x) / 6.0f, 1.0f);
    EXPECT_NEAR(shown.y, end.y, 1.0f);

    Pointer(platform::PointerEventType::Up, end);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(BaseDragableObject::IsDragging);
    EXPECT_EQ(hero.GetTransform().LocalPosition(), Hexagonal::ConvertToLocalPosition({2, 1}));
    // The hero must let go of its pointer id at the release, not just clear the shared flag.
    EXPECT_FALSE(hero.ActivePointerId().has_value());
}

// In a window the left mouse button drags; its pointer id is negative like every mouse button's.
TEST_F(BoardDragTest, AMouseDragEndsAsAFingersDoesAndTheNextOneStarts) {
    Unit& hero = Hero({2, 1});
    int begins = 0, ends = 0;
    auto s1 = hero.OnBeginDragEvent.Subscribe([&](Unit&) { ++begins; });
    auto s2 = hero.OnEndDragEvent.Subscribe([&](Unit&, DragResult&) { ++ends; });
    // The second pass presses the same spot, which works because the refused drop has put the hero
    // back there. The counts go 1, 1 and then 2, 2, so a drag that never ended or ended twice
    // would show.
    for (int drag = 1; drag <= 2; ++drag) {
        const glm::vec2 start = ScreenOf({2, 1});
        Pointer(platform::PointerEventType::Down, start, platform::Input::MouseId);
        DragTo(start, ScreenOf({4, 3}), platform::Input::MouseId);
        Pointer(platform::PointerEventType::Up, ScreenOf({4, 3}), platform::Input::MouseId);
        EXPECT_EQ(begins, drag);
        EXPECT_EQ(ends, drag);
        EXPECT_FALSE(BaseDragableObject::IsDragging);
        EXPECT_EQ(hero.GetTransform().LocalPosition(), Hexagonal::ConvertToLocalPosition({2, 1}));
    }
}

TEST_F(BoardDragTest, AnAcceptedDropLeavesTheHeroWhereTheSubscriberPutIt) {
    Unit& hero = Hero({2, 1});
    // The subscriber does the move itself: it frees the old cell, takes the new one and then sets
    // Result to true, which tells the drag not to send the hero back.
    auto subscription = hero.OnEndDragEvent.Subscribe([&](Unit& u, DragResult& result) {
        arena->RemoveObjectPosition(u);
        arena->AddObjectPosition(u, {3, 3}, true);
        result.Result = true;
    });
    const glm::vec2 start = ScreenOf({2, 1});
    Pointer(platform::PointerEventType::Down, start);
    DragTo(start, ScreenOf({3, 3}));
    Pointer(platform::PointerEventType::Up, ScreenOf({3, 3}));
    EXPECT_EQ(hero.Position(), (CellPosition{3, 3}));
    // The hero stands exactly on the cell's own position, without the sideways distance it kept
    // from the finger during the drag.
    EXPECT_EQ(hero.GetTransform().LocalPosition(), Hexagonal::ConvertToLocalPosition({3, 3}));
    EXPECT_TRUE(arena->GetCellAt({3, 3})->Occupied());
    EXPECT_FALSE(arena->GetCellAt({2, 1})->Occupied());
}

// A drop that sells or merges the object takes it off the board from inside its own end event: the drag
// still ends once.
TEST_F(BoardDragTest, ADropThatTakesTheObjectAwayEndsTheDragOnce) {
    Unit& hero = Hero({2, 1});
    int ends = 0;
    auto subscription = hero.OnEndDragEvent.Subscribe([&](Unit& u, DragResult& result) {
        ++ends;
        result.Result = true;
        // The unit is removed while its own end event is still running. Result is set before that,
        // and from here on the test reads just its counter and the static flag, not the hero.
        units->RemoveUnit(u.ObjectIndex());
    });
    const glm::vec2 start = ScreenOf({2, 1});
    Pointer(platform::PointerEventType::Down, start);
    DragTo(start, ScreenOf({3, 3}));
    Pointer(platform::PointerEventType::Up, ScreenOf({3, 3}));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(BaseDragableObject::IsDragging);
}

TEST_F(BoardDragTest, ASecondFingerNeitherStartsADragNorMovesTheFirst) {
    Unit& first = Hero({1, 1});
    Unit& second = Hero({5, 1});
    int secondBegins = 0;
    auto subscription = second.OnBeginDragEvent.Subscribe([&](Unit&) { ++secondBegins; });
    const glm::vec2 start = ScreenOf({1, 1});
    Pointer(platform::PointerEventType::Down, start, 0);
    DragTo(start, ScreenOf({1, 3}), 0);
    // Taken while the first finger is still down, so that any later shift of the first hero can be
    // put down to the second finger.
    const glm::vec3 held = first.GetTransform().LocalPosition();

    Pointer(platform::PointerEventType::Down, ScreenOf({5, 1}), 1);
    DragTo(ScreenOf({5, 1}), ScreenOf({5, 4}), 1);
    EXPECT_EQ(secondBegins, 0);
    EXPECT_EQ(first.GetTransform().LocalPosition(), held);
    EXPECT_EQ(second.GetTransform().LocalPosition(), Hexagonal::ConvertToLocalPosition({5, 1}));
    Pointer(platform::PointerEventType::Up, ScreenOf({5, 4}), 1);
    EXPECT_TRUE(BaseDragableObject::IsDragging);  // the other finger's release ends nothing
    // The drag belongs to pointer 0, which pressed first, and its release is the one that ends it.
    Pointer(platform::PointerEventType::Up, ScreenOf({1, 3}), 0);
    EXPECT_FALSE(BaseDragableObject::IsDragging);
}

// A drag cut short by the fight starting, or by its object going, ends when the finger lifts (or at once)
// as a refused drop through the one end event, and the next drag starts as usual.
TEST_F(BoardDragTest, AnInterruptedDragEndsRefusedAndTheNextDragWorks) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "left placement mode");
        Unit& hero = Hero({2, 0});
        int ends = 0;
        // One subscriber serves both ways of cutting the drag short, so both have to report the
        // same thing: interrupted, refused and already back on the cell.
        auto subscription = hero.OnEndDragEvent.Subscribe([&](Unit& u, DragResult& result) {
            ++ends;
            EXPECT_TRUE(result.Interrupted);
            EXPECT_FALSE(result.Result);
            // The subscribers already see the object back on its own cell.
            EXPECT_EQ(u.GetTransform().LocalPosition(), Hexagonal::ConvertToLocalPosition({2, 0}));
        });
        const glm::vec2 start = ScreenOf({2, 0});
        Pointer(platform::PointerEventType::Down, start);
        DragTo(start, ScreenOf({2, 3}));
        ASSERT_TRUE(BaseDragableObject::IsDragging);
        if (destroy) {
            // Removing the unit raises the end event within this call, before the finger lifts.
            // The release that follows finds no drag to end, so the count stays at 1.
            units->RemoveUnit(hero.ObjectIndex());
            EXPECT_EQ(ends, 1);
            EXPECT_FALSE(BaseDragableObject::IsDragging);
            Pointer(platform::PointerEventType::Up, ScreenOf({2, 3}));
            EXPECT_EQ(ends, 1);
        } else {
            // Here the unit stays on the board, and the end event is checked after the finger
            // lifts. The removal further down must not raise it again.
            hero.SetPlacementMode(false);
            Pointer(platform::PointerEventType::Up, ScreenOf({2, 3}));
            EXPECT_EQ(ends, 1);
            EXPECT_EQ(hero.GetTransform().LocalPosition(), Hexagonal::ConvertToLocalPosition({2, 0}));
            units->RemoveUnit(hero.ObjectIndex());
            EXPECT_EQ(ends, 1);  // the drag had already ended
        }
        EXPECT_FALSE(BaseDragableObject::IsDragging);
        RunFrames(1, 0.02);
        // The cell is freed by hand, as the loop's second pass puts a new hero on {2, 0}. The same
        // is done for {4, 0} at the end of the pass.
        arena->GetCellAt({2, 0})->SetOccupied(false);

        Unit& next = Hero({4, 0});
        int begins = 0;
        auto nextBegins = next.OnBeginDragEvent.Subscribe([&](Unit&) { ++begins; });
        Pointer(platform::PointerEventType::Down, ScreenOf({4, 0}));
        DragTo(ScreenOf({4, 0}), ScreenOf({4, 2}));
        // A drag left half open by the interruption would keep the next figure from starting its
        // own.
        EXPECT_EQ(begins, 1);
        Pointer(platform::PointerEventType::Up, ScreenOf({4, 2}));
        units->RemoveUnit(next.ObjectIndex());
        RunFrames(1, 0.02);
        arena->GetCellAt({4, 0})->SetOccupied(false);
    }
}

TEST_F(BoardDragTest, AnEnemyNeverDragsButAnswersTapsAndNothingAnswersTapsDuringADrag) {
    Unit& enemy = Hero({3, 8}, UnitTeam::TeamEnemy);
    Unit& hero = Hero({1, 1});
    int enemyBegins = 0, enemyClicks = 0, heroClicks = 0;
    auto a = enemy.OnBeginDragEvent.Subscribe([&](Unit&) { ++enemyBegins; });
    auto b = enemy.OnPointerClickEvent.Subscribe([&](Unit&) { ++enemyClicks; });
    auto c = hero.OnPointerClickEvent.Subscribe([&](Unit&) { ++heroClicks; });
    // The helper has switched placement mode on for the enemy as well, so it is the team that
    // rules out dragging.
    EXPECT_FALSE(enemy.IsDraggable());

    Pointer(platform::PointerEventType::Down, ScreenOf({3, 8}));
    DragTo(ScreenOf({3, 8}), ScreenOf({3, 6}));
    Pointer(platform::PointerEventType::Up, ScreenOf({3, 6}));
    EXPECT_EQ(enemyBegins, 0);
    EXPECT_EQ(enemy.GetTransform().LocalPosition(), Hexagonal::ConvertToLocalPosition({3, 8}));

    Pointer(platform::PointerEventType::Down, ScreenOf({3, 8}));
    Pointer(platform::PointerEventType::Up, ScreenOf({3, 8}));
    // The count covers the pull before this tap too: 1 means that pressing the enemy and moving
    // away was not taken for a click.
    EXPECT_EQ(enemyClicks, 1);

    // While the hero is dragged, a tap of another finger on the enemy raises nothing.
    Pointer(platform::PointerEventType::Down, ScreenOf({1, 1}), 0);
    DragTo(ScreenOf({1, 1}), ScreenOf({1, 3}), 0);
    Pointer(platform::PointerEventType::Down, ScreenOf({3, 8}), 1);
    Pointer(platform::PointerEventType::Up, ScreenOf({3, 8}), 1);
    EXPECT_EQ(enemyClicks, 1);
    Pointer(platform::PointerEventType::Up, ScreenOf({1, 3}), 0);
    // The hero was pressed and released as well, but with a drag in between, and that is no tap.
    EXPECT_EQ(heroClicks, 0);
}

TEST_F(BoardDragTest, AnEmptyCellAnswersTapsOnlyInPlacementMode) {
    int clicks = 0;
    HexagonalCell* cell = arena->GetCellAt({3, 3});
    auto subscription = cell->OnCellClicked.Subscribe([&](HexagonalCell& clicked) {
        EXPECT_EQ(&clicked, cell);
        ++clicks;
    });
    arena->SetPlacementMode(false);
    // There is no figure on the cell, so the finger aims at the cell itself, without the 0.6 lift
    // that ScreenOf adds.
    const glm::vec3 world = cell->GetTransform().Position();
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    Pointer(platform::PointerEventType::Down, {screen.x, screen.y});
    Pointer(platform::PointerEventType::Up, {screen.x, screen.y});
    EXPECT_EQ(clicks, 0);
    arena->SetPlacementMode(true);
    Pointer(platform::PointerEventType::Down, {screen.x, screen.y});
    Pointer(platform::PointerEventType::Up, {screen.x, screen.y});
    // The same tap at the same pixels now counts. A total of 1 also shows that the tap made
    // outside placement mode was dropped and not kept for later.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
