// The damage log of a run, by finger: in placement a row opens the card of the unit it names, and a row
// whose unit has left the board opens nothing.
#include "RunFixture.h"

#include "game/screens/combat/CombatUI.h"
#include "game/screens/combat/LogPanelBoardUI.h"
#include "game/screens/info/UnitInfoDialogs.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/UIButton.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;

class LogRowTapTest : public run_test::RunTest {
protected:
    void Tap(const platform::UIBehaviour& control) {
        const auto& canvas = CanvasManager::Instance().canvas->GetTransform();
        const glm::vec2 at = control.GetRectTransform().RectIn(canvas).Center() + glm::vec2(540, 960);
        for (const auto type : {platform::PointerEventType::Down, platform::PointerEventType::Up}) {
            platform::PointerInputEvent event;
            event.type = type;
            event.position = at;
            platform::Input::InjectPointer(event);
            RunFrames(1, 0.05);
        }
    }
    // The rows the open log shows, top first.
    static std::vector<LogPanel*> Rows(LogPanelBoardUI& log) {
        std::vector<LogPanel*> rows;
        for (const auto& cell : log.grid->ReadCellList())
            if (auto* row = dynamic_cast<LogPanel*>(cell.TryGet()); row != nullptr && row->DataSourceIndex >= 0)
                rows.push_back(row);
        return rows;
    }
    static std::vector<Unit*> PlayerUnitsOfKind(const std::string& kind) {
        std::vector<Unit*> found;
        for (auto* unit : UnitManager::Instance().GetPlayerUnits())
            if (unit->Data() != nullptr && unit->Data()->Kind() == kind) found.push_back(unit);
        return found;
    }
};

TEST_F(LogRowTapTest, ARowOpensItsUnitsCardAndARowWhoseUnitIsGoneOpensNothing) {
    StartRun(0);
    LoadScene();
    PullAll();
    PlayRound();
    while (!BaseDialog::List().empty()) CloseTopDialog();
    RunUntil([&] { return scene->IsPlacementMode() && BaseDialog::List().empty(); });

    auto& log = *scene->CombatUI()->logPanel;
    Tap(*log.logToggleImage);
    RunFrames(10, 0.05);
    const auto rows = Rows(log);
    ASSERT_FALSE(rows.empty());
    auto& row = *rows.front();
    const std::string kind = row.CurrentUnitKind;
    ASSERT_FALSE(PlayerUnitsOfKind(kind).empty()) << kind;

    Tap(*row.button);
    ASSERT_NE(TopDialog<HeroDialog>(), nullptr);
    CloseTopDialog();
    RunFrames(20, 0.05);

    // Every unit of that kind is sold: the row is still there, and now opens nothing.
    for (auto* unit : PlayerUnitsOfKind(kind)) manager->SellUnit(*unit, true);
    RunFrames(5, 0.05);
    ASSERT_TRUE(PlayerUnitsOfKind(kind).empty());
    ASSERT_TRUE(row.GetGameObject().ActiveInHierarchy());
    testing_support::ExpectLoggedError("not found unit by objectIndex");
    Tap(*row.button);
    RunFrames(5, 0.05);
    EXPECT_TRUE(BaseDialog::List().empty());
}

}  // namespace
