// The combat HUD while a finger drags on the loaded combat scene: an item carried over a hero that can
// wear it marks that hero's health bar, and a drag that is cut short leaves nothing of the drag mode
// behind (no faded figures, no sale zones, no HUD that lets the pointer through).

#include "run/RunFixture.h"

#include "game/combat/board/AbstractDragableObject.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/board/SellSphereContainer.h"
#include "game/combat/units/DragableMaterialHandler.h"
#include "game/combat/units/UnitMaterialHandler.h"
#include "game/screens/combat/CombatUI.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasRaycaster.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;

class BoardDragHudTest : public run_test::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        StartRun(0);
        LoadScene();
        combat->ChangeCoins(10 - combat->Coins());
    }

    Unit& Hero(const std::string& kind, CellPosition cell) {
        auto source = combat->GetUnitSource(kind, 1);
        source->Position = cell;
        combat->AddSourceObject(source);
        return manager->AddUnit(*source, false, false);
    }
    Buff& Item(BuffType type, CellPosition cell) {
        auto source = combat->GetBuffSource(type, BuffRarity::Common);
        source->Position = cell;
        combat->AddSourceObject(source);
        return manager->AddBuff(*source);
    }

    static glm::vec2 Screen(const glm::vec3& world) {
        const glm::vec3 screen = platform::Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Where a finger presses a figure; the dragged figure keeps the sideways distance it had from there.
    glm::vec2 Grab(const platform::Component& object) {
        const glm::vec2 press = Screen(object.GetTransform().Position() + glm::vec3(0.0f, 0.6f, 0.0f));
        grabShift = Screen(object.GetTransform().Position()).x - press.x;
        return press;
    }
    // Where the finger holds the grabbed figure so that it floats over the object.
    glm::vec2 HoldOver(const platform::Component& object) const {
        const auto offset = static_cast<float>(CanvasManager::Instance().UISettings().DragableObjectOffset);
        return Screen(object.GetTransform().Position()) - glm::vec2(grabShift, offset);
    }

    void Pointer(platform::PointerEventType type, glm::vec2 at) {
        platform::PointerInputEvent event;
        event.type = type;
        event.pointerId = 0;
        event.position = at;
        platform::Input::InjectPointer(event);
        RunFrames(1, 0.05);
    }
    // The finger presses and moves straight up past the drag threshold: the drag begins with the figure
    // keeping its sideways distance from the press.
    void Press(glm::vec2 at) {
        Pointer(platform::PointerEventType::Down, at);
        Pointer(platform::PointerEventType::Move, at + glm::vec2(0.0f, 30.0f));
    }
    void MoveTo(glm::vec2 from, glm::vec2 to) {
        for (int step = 1; step <= 6; ++step)
            Pointer(platform::PointerEventType::Move, from + (to - from) * (static_cast<float>(step) / 6.0f));
    }
    void Release(glm::vec2 at) { Pointer(platform::PointerEventType::Up, at); }

    HealthBar& BarOf(const Unit& unit) {
        for (const auto& handle : scene->CombatUI()->HealthBars())
            if (auto* bar = handle.TryGet(); bar != nullptr && bar->GetUnit() == &unit) return *bar;
        throw std::runtime_error("no health bar");
    }
    static bool EquipMarked(HealthBar& bar) { return bar.buffEquipHighlight->ActiveSelf(); }
    static bool HudTakesPointer() {
        return CanvasManager::Instance().canvas->GetComponent<platform::CanvasRaycaster>()->Enabled();
    }
    static ArenaManager& Arena() { return ArenaManager::Instance(); }

    // A finger carries the hero halfway to a free bench cell: the drag mode is on.
    void StartDragHalfway(Unit& hero, Unit& bystander) {
        RunFrames(2, 0.05);
        coinsBefore = combat->Coins();
        const glm::vec2 start = Grab(hero);
        Press(start);
        MoveTo(start, HoldOver(*Arena().GetCellAt({5, 1})));
        ASSERT_TRUE(BaseDragableObject::IsDragging);
        ASSERT_TRUE(Arena().SellSphereContainer().GetGameObject().ActiveSelf());
        ASSERT_FALSE(HudTakesPointer());
        ASSERT_TRUE(bystander.MaterialHandler()->IsTransparent());
    }
    void ExpectNoDragMode(Unit& bystander) {
        EXPECT_FALSE(BaseDragableObject::IsDragging);
        EXPECT_FALSE(Arena().SellSphereContainer().GetGameObject().ActiveSelf());
        EXPECT_TRUE(HudTakesPointer());
        EXPECT_FALSE(bystander.MaterialHandler()->IsTransparent());
        EXPECT_EQ(BarOf(bystander).GetTransform().LocalScale(), glm::vec3(1.0f));
        EXPECT_EQ(combat->Coins(), coinsBefore);
    }

    int coinsBefore = 0;
    float grabShift = 0.0f;
};

TEST_F(BoardDragHudTest, AnItemCarriedOverAHeroThatCanWearItMarksThatHerosBar) {
    Unit& knight = Hero("hr_knight", {1, 0});
    Unit& other = Hero("hr_nerida", {3, 0});
    Buff& sword = Item(BuffType::Sword, {6, 0});
    RunFrames(2, 0.05);
    ASSERT_FALSE(EquipMarked(BarOf(knight)));

    const glm::vec2 start = Grab(sword);
    Press(start);
    MoveTo(start, HoldOver(knight));
    ASSERT_TRUE(BaseDragableObject::IsDragging);
    EXPECT_TRUE(EquipMarked(BarOf(knight)));
    EXPECT_FALSE(EquipMarked(BarOf(other)));

    // Carried on to an empty bench cell, the mark goes.
    MoveTo(HoldOver(knight), HoldOver(*Arena().GetCellAt({5, 1})));
    EXPECT_FALSE(EquipMarked(BarOf(knight)));
    MoveTo(HoldOver(*Arena().GetCellAt({5, 1})), HoldOver(knight));
    EXPECT_TRUE(EquipMarked(BarOf(knight)));
    Release(HoldOver(knight));
    EXPECT_FALSE(BaseDragableObject::IsDragging);
    EXPECT_FALSE(EquipMarked(BarOf(knight)));
    EXPECT_EQ(knight.Data()->Buffs().size(), 1u);
}

// The tutorial's equip step lights only its own cell, and marks the bar of the hero there only while the
// item is pointed at that cell; the idle refresh after the drop clears the mark.
TEST_F(BoardDragHudTest, TheTutorialMarksTheHeroOnItsCellOnlyWhileTheItemPointsThere) {
    const CellPosition end = TutorialManager::CombatTutorialEndPosition;
    Unit& knight = Hero("hr_knight", end);
    RunFrames(2, 0.05);
    Arena().SetTutorialHighlights(end);
    EXPECT_TRUE(EquipMarked(BarOf(knight)));
    EXPECT_TRUE(Arena().GetCellAt(end)->IsHighlightShown());
    Arena().SetTutorialHighlights(CellPosition{end.x, end.y + 1});
    EXPECT_FALSE(EquipMarked(BarOf(knight)));
    Arena().SetTutorialHighlights(end);
    Arena().SyncInactiveHighlights();
    RunFrames(2, 0.05);
    EXPECT_FALSE(EquipMarked(BarOf(knight)));
}

// A dialog that opens in the middle of a drag, or the dragged hero going from the board, ends the drag as
// a refused drop: the hero is neither sold nor moved, and the HUD is as it was before the drag.
TEST_F(BoardDragHudTest, ADialogOpeningMidDragEndsItAsARefusedDrop) {
    Unit& knight = Hero("hr_knight", {1, 0});
    Unit& mage = Hero("hr_nerida", {3, 0});
    const std::size_t sources = combat->SourceObjects().size();
    StartDragHalfway(knight, mage);

    CanvasManager::Instance().ShowSettingsDialog();
    Release(HoldOver(*Arena().GetCellAt({5, 1})));
    EXPECT_EQ(knight.Position(), (CellPosition{1, 0}));
    EXPECT_EQ(knight.GetTransform().LocalPosition(), Hexagonal::ConvertToLocalPosition({1, 0}));
    EXPECT_EQ(combat->SourceObjects().size(), sources);
    ExpectNoDragMode(mage);
}

TEST_F(BoardDragHudTest, AHeroTakenOffTheBoardMidDragLeavesNoDragModeBehind) {
    Unit& knight = Hero("hr_knight", {1, 0});
    Unit& mage = Hero("hr_nerida", {3, 0});
    StartDragHalfway(knight, mage);

    manager->RemoveUnit(knight);
    ExpectNoDragMode(mage);
    Release(HoldOver(*Arena().GetCellAt({5, 1})));
    EXPECT_FALSE(BaseDragableObject::IsDragging);
}

}  // namespace
