// The administrator's tools over the player's stores in the castle: the change-cost dialog's lists,
// refusals and changes, and the castle HUD's cheat toggle.

#include "../screens/castle/CastleFixture.h"

#include "game/admin/AdminOptions.h"
#include "game/admin/AdminPanel.h"
#include "game/admin/AdminService.h"
#include "game/admin/AdminWidgets.h"
#include "game/admin/ChangeCostDialog.h"
#include "game/screens/app/RateAppDialog.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

using namespace Game;
using HG = Hollowgate::Hollowgate;

namespace castle_test {

// Opens the castle over started stores before every test but grants nothing. A test that needs the
// rights calls BecomeAdmin itself, which lets the ordinary player be tested on the same bench.
class AdminToolsTest : public CastleTest {
protected:
    void SetUp() override {
        CastleTest::SetUp();
        StartStores();
        OpenCastle();
    }
    // The rights, and the tools switched on by the gesture.
    void BecomeAdmin() {
        // The steps build on each other: the service has to exist, then gets the rights, and wakes
        // with the tools off. ToogleActive flips the state instead of setting it, so it brings
        // them on from there, and the same call later takes them away.
        admin = &AdminPanel::CreateServices();
        RunFrames(1);
        HG::SetIsAdmin(true);
        RunFrames(1);
        AdminService::ToogleActive();
        RunFrames(1);
    }
    // Returns null when the manager made no mediator, as for an ordinary player, and also when the
    // mediator has no live dialog. mediatorPtr is a plain pointer that does not keep the mediator
    // alive, so it is good only while the dialog is open.
    ChangeCostDialog* OpenChangeCost() {
        CanvasManager::Instance().ShowAdminChangeCostDialog();
        RunFrames(2);
        auto mediator = CanvasManager::FindMediator<ChangeCostMediator>();
        mediatorPtr = mediator.get();
        return mediator ? mediator->Dialog.TryGet() : nullptr;
    }
    // Typing is enough to list the kinds anew. No button is pressed, and the frame lets the grid
    // follow.
    void Search(ChangeCostDialog& dialog, const std::string& text) {
        dialog.m_InputKindField->SetText(text);
        RunFrames(1);
    }
    // Cells are found by their object's name, "cost:" and the kind. A kind outside the current
    // list gives null.
    ChangeCostCell* Cell(ChangeCostDialog& dialog, const std::string& kind) {
        auto* object = AdminUi::FindDeep(dialog.GetGameObject(), "cost:" + kind);
        return object != nullptr ? object->GetComponent<ChangeCostCell>() : nullptr;
    }
    // Acts on the kind chosen earlier by tapping its cell; the count field says nothing about
    // which kind is meant.
    void Apply(ChangeCostDialog& dialog, const std::string& count) {
        dialog.m_InputCountField->SetText(count);
        Tap(*dialog.m_AddKindButton.TryGet());
    }

    platform::GameObject* admin = nullptr;
    ChangeCostMediator* mediatorPtr = nullptr;
};

TEST_F(AdminToolsTest, AnOrdinaryPlayerGetsNoChangeCostDialogAndNoCheatToggle) {
    EXPECT_EQ(OpenChangeCost(), nullptr);
    EXPECT_FALSE(hud->cheatsToggle->GetGameObject().ActiveInHierarchy());
    // Calls the handler directly, since a hidden toggle cannot be tapped. The handler has to
    // refuse on its own and not rely on being out of reach.
    hud->OnCheatToggleClicked();
    EXPECT_FALSE(hud->cheatsPanel->ActiveSelf());
}

TEST_F(AdminToolsTest, TheCastleCheatToggleFlipsItsPanelAndLabel) {
    BecomeAdmin();
    // The reference is used again after the tools go off, so the toggle is expected to be hidden
    // then, not destroyed.
    auto& toggle = *hud->cheatsToggle.TryGet();
    ASSERT_TRUE(toggle.GetGameObject().ActiveInHierarchy());
    Tap(toggle);
    EXPECT_TRUE(hud->cheatsPanel->ActiveSelf());
    EXPECT_EQ(toggle.Label()->GetText(), ">");
    Tap(toggle);
    EXPECT_FALSE(hud->cheatsPanel->ActiveSelf());
    EXPECT_EQ(toggle.Label()->GetText(), "<");
    // The tools switched off by the gesture take the cheats away.
    AdminService::ToogleActive();
    RunFrames(1);
    EXPECT_FALSE(toggle.GetGameObject().ActiveInHierarchy());
}

TEST_F(AdminToolsTest, CategoriesAndSearchesListKindsAndAnEmptyListIsAnEmptyGrid) {
    BecomeAdmin();
    auto* dialog = OpenChangeCost();
    ASSERT_NE(dialog, nullptr);
    // The dialog opens with a category already typed in, so its list is filled before any search.
    EXPECT_EQ(dialog->m_InputKindField->GetText(), "resources");
    EXPECT_EQ(dialog->filteredKinds.size(), 13u);
    EXPECT_EQ(dialog->filteredKinds.front(), "crystal") << "resources are sorted by name";

    Search(*dialog, "weapons");
    std::vector<std::string> weapons;
    // Builds the expected list from the configuration itself, so a weapon added to the table does
    // not break the test. Taking the rows of level 1 leaves out the higher levels of a kind.
    for (const auto& row : Conf::WeaponsList)
        if (row->Level == 1) weapons.push_back(row->Kind);
    EXPECT_EQ(dialog->filteredKinds, weapons) << "equipment keeps its configuration order";

    // Not a category name in capitals: searched for in lower case.
    Search(*dialog, "SHARD");
    EXPECT_EQ(dialog->filteredKinds,
              (std::vector<std::string>{"shard_common", "shard_epic", "shard_legend", "shard_rare"}));

    Search(*dialog, "nothing-is-called-this");
    EXPECT_TRUE(dialog->filteredKinds.empty());
    EXPECT_EQ(dialog->Grid->ReadCellList().size(), 0u);
    // An empty search lists nothing, and not everything.
    Search(*dialog, "");
    EXPECT_TRUE(dialog->filteredKinds.empty());
}

TEST_F(AdminToolsTest, AppliedCountsChangeTheStoreAndRefusalsChangeNothing) {
    BecomeAdmin();
    auto* dialog = OpenChangeCost();
    ASSERT_NE(dialog, nullptr);
    const int crystals = user->GetCostCount("crystal");
    // The later spend of 5 must be affordable. With exactly 5 owned it leaves 0, and the spend of
    // 105 after it is still too large.
    ASSERT_GE(crystals, 5);

    Apply(*dialog, "5");
    EXPECT_EQ(user->GetCostCount("crystal"), crystals) << "no kind chosen yet";

    auto* cell = Cell(*dialog, "crystal");
    ASSERT_NE(cell, nullptr);
    Tap(*cell);
    EXPECT_EQ(dialog->m_AddKind->GetText(), "crystal");
    // The crystal is chosen by now, so a refusal comes from the count alone: no text, no number,
    // zero and a fraction.
    for (const std::string bad : {"", "abc", "0", "1.5"}) {
        Apply(*dialog, bad);
        EXPECT_EQ(user->GetCostCount("crystal"), crystals) << bad;
    }
    Apply(*dialog, "-5");
    EXPECT_EQ(user->GetCostCount("crystal"), crystals - 5);
    // The cell is looked up again after the change and must show the new balance, not the one it
    // was built with.
    EXPECT_EQ(Cell(*dialog, "crystal")->ValueText()->GetText(), std::to_string(crystals - 5));
    // A spend beyond what is owned fails.
    Apply(*dialog, std::to_string(-(crystals + 100)));
    EXPECT_EQ(user->GetCostCount("crystal"), crystals - 5);

    // The chosen kind must still be listed.
    Search(*dialog, "weapons");
    // The crystal is still the last kind tapped, but the weapons list does not hold it, so the
    // press changes nothing.
    Apply(*dialog, "5");
    EXPECT_EQ(user->GetCostCount("crystal"), crystals - 5);

    // An ordinary player's press is refused outright.
    HG::SetIsAdmin(false);
    // Goes to the mediator past the dialog's own checks, with a kind and a count that would
    // otherwise be accepted. The refusal must therefore rest on the missing rights.
    EXPECT_THROW(mediatorPtr->ChangeCount("crystal", 5), std::runtime_error);
    EXPECT_EQ(user->GetCostCount("crystal"), crystals - 5);
}

TEST_F(AdminToolsTest, TheRateOptionOpensTheRatingWithoutCountingAShowing) {
    BecomeAdmin();
    const auto& methods = AdminOptions::Describe().methods;
    // Looks the option up by its custom name, so its place among the declared methods does not
    // matter.
    const auto option = std::find_if(methods.begin(), methods.end(),
                                     [](const auto& entry) { return entry.first.CustomName == "ShowRateApp"; });
    ASSERT_NE(option, methods.end());
    EXPECT_EQ(option->first.TabKind, AdminOptions::Dialogs);
    const auto shown = user->RateAppData().DisplaysCount;
    // The option takes no parameters, hence the empty list of arguments.
    option->second.invoke({});
    RunFrames(2);
    RateAppDialog* dialog = nullptr;
    // A handle whose dialog is gone gives null, and dynamic_cast of null is null, so such entries
    // are passed over.
    for (const auto& handle : BaseDialog::List())
        if (auto* rate = dynamic_cast<RateAppDialog*>(handle.TryGet())) dialog = rate;
    ASSERT_NE(dialog, nullptr);
    // "Later" would count a showing of the request for a player; the administrator's look counts none.
    auto* later = AdminUi::FindDeep(dialog->GetGameObject(), "LaterButton");
    ASSERT_NE(later, nullptr);
    Tap(*later->GetComponent<UIButton>());
    // Leaves the dialog time to close before the list is looked at.
    RunFrames(30);
    // The test for an empty list has to come first, because back() needs at least one element.
    EXPECT_TRUE(BaseDialog::List().empty() ||
                dynamic_cast<RateAppDialog*>(BaseDialog::List().back().TryGet()) == nullptr);
    EXPECT_EQ(user->RateAppData().DisplaysCount, shown);
}

}  // namespace castle_test
