/*
 * Opens the hero dialog and the story dialog over a small combat scene and checks what they show.
 * SetUp builds the combat, arena and unit managers; the tests then add units, ask the dialog
 * manager for a dialog and look it up through CanvasManager. What the hero dialog offers depends
 * on the unit's team, its items and the placement mode, which is set before the dialog opens.
 * Lookup goes by dialog type, so one hero dialog is closed before the next is opened.
 */
#include "game/screens/info/UnitInfoDialogs.h"

#include "../../ui/UiFixture.h"
#include "../ShippedTables.h"

#include "game/combat/board/ArenaManager.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/BuffData.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/Conf.h"
#include "game/ui/StatBlock.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/lang/Lang.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Game;
using platform::Handle;

namespace {}  // namespace

namespace ui_game_test {

class UnitInfoDialogsTest : public DialogTest {
protected:
    void SetUp() override {
        // The language state is reset before the base fixture starts, so nothing from an earlier
        // test carries over; the locale is chosen once that setup is done.
        Hollowgate::Lang::ResetForTests();
        DialogTest::SetUp();
        Hollowgate::Lang::SetLocale(Hollowgate::Lang::Locale::EN);
        // The shipped tables: the panels name heroes by their class and describe their spells.
        screens_test::LoadShippedTables();
        // A fatal failure inside the table loader returns only from the loader, so it is checked
        // here to keep the scene from being built without its tables.
        if (HasFatalFailure()) return;
        auto& root = platform::GameObject::Create("Combat");
        combat = &root.AddComponent<Combat>();
        root.AddComponent<CombatManager>();
        platform::GameObject::Create("Arena").AddComponent<ArenaManager>().Init();
        units = &platform::GameObject::Create("Units").AddComponent<UnitManager>();
        units->Init();
    }

    // Builds a unit with up to three different items; items must stay within 0 to 3, the size of
    // the type list below. The buffs are put on the data before the unit manager receives it.
    Unit& AddUnit(UnitTeam team, int items) {
        UnitSource source;
        source.ObjectIndex = nextIndex++;
        // The index has already moved on here, so the first unit has index 1 at {2, 0} and the
        // second has index 2 at {3, 0}. No two units share an index or a position.
        source.Position = {nextIndex, 0};
        source.Data = std::make_shared<UnitData>(team == UnitTeam::TeamPlayer ? "hr_knight" : "en_wolf", team, 500, 40,
                                                 10, 5, 100, 1, 0.0f, 0.0f, std::vector<EffectPtr>{},
                                                 std::vector<EffectPtr>{}, std::vector<VOSpellHitType>{},
                                                 std::vector<VOSpellHitType>{VOSpellHitType::Fire});
        const BuffType types[] = {BuffType::Sword, BuffType::Bow, BuffType::Shield};
        for (int i = 0; i < items; ++i) source.Data->ApplyBuff(std::make_shared<BuffData>(types[i], BuffRarity::Rare));
        return units->AddUnit(source, false, false);
    }

    // Returns null when no dialog opened, so callers assert on the result before using it.
    HeroDialog* OpenHero(Unit& unit) {
        manager->ShowHeroDialog(unit);
        RunFrames(1);
        return CanvasManager::FindDialog<HeroDialog>(0);
    }

    // The panel's own flag is tested too, because a button inside a hidden panel can still be
    // active itself.
    static int ShownDeleteButtons(const HeroDialog& dialog) {
        int shown = 0;
        for (const auto& panel : dialog.Items())
            if (panel && panel->GetGameObject().ActiveSelf() && panel->m_DeleteButton->GetGameObject().ActiveSelf())
                ++shown;
        return shown;
    }

    // Both pointers are borrowed: the components belong to the game objects made in SetUp.
    Combat* combat = nullptr;
    UnitManager* units = nullptr;
    int nextIndex = 1;
};

TEST_F(UnitInfoDialogsTest, ItemsComeOffOnlyTheirOwnHeroesDuringPlacement) {
    // Outside placement even the player's own hero keeps its items: both are listed, but neither
    // can be removed.
    combat->SetPlacementMode(false);
    auto& fighting = AddUnit(UnitTeam::TeamPlayer, 2);
    auto* dialog = OpenHero(fighting);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Items().size(), 2u);
    EXPECT_EQ(ShownDeleteButtons(*dialog), 0);
    EXPECT_FALSE(dialog->unequipAllButton->GetGameObject().ActiveSelf());
    dialog->Close();

    // Placement stays on from here, so the remaining cases differ only in team and item count.
    combat->SetPlacementMode(true);
    auto& enemy = AddUnit(UnitTeam::TeamEnemy, 1);
    dialog = OpenHero(enemy);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ShownDeleteButtons(*dialog), 0);
    EXPECT_FALSE(dialog->unequipAllButton->GetGameObject().ActiveSelf());
    // Enemies show no critical rows.
    EXPECT_FALSE(dialog->m_UnitInfoPanel->m_CriticalChanceStatBlock->GetGameObject().ActiveSelf());
    dialog->Close();

    auto& placed = AddUnit(UnitTeam::TeamPlayer, 1);
    dialog = OpenHero(placed);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ShownDeleteButtons(*dialog), 1);
    EXPECT_TRUE(dialog->unequipAllButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(dialog->m_UnitInfoPanel->m_CriticalChanceStatBlock->GetGameObject().ActiveSelf());

    // A hero with no items hides the whole container, and the button for removing everything goes
    // with it.
    auto& bare = AddUnit(UnitTeam::TeamPlayer, 0);
    dialog->Close();
    dialog = OpenHero(bare);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->m_ItemsContainer->ActiveSelf());
    EXPECT_FALSE(dialog->unequipAllButton->GetGameObject().ActiveSelf());
}

TEST_F(UnitInfoDialogsTest, AUnitThatIsGoneClosesItsDialogAndTheStoryOpensFromTheInfoButton) {
    auto& unit = AddUnit(UnitTeam::TeamPlayer, 0);
    auto* dialog = OpenHero(unit);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_UnitInfoPanel->m_NameText->GetText(), "Knight");
    EXPECT_EQ(dialog->m_UnitInfoPanel->m_HealthProgressText->GetText(), "500/500");

    // The info button, pressed through the pointer, opens the story above the unit dialog.
    TapOn(*dialog->m_UnitInfoPanel->ExtraInfoButton());
    RunFrames(2);
    auto* story = CanvasManager::FindDialog<HeroExtraInfoDialog>(0);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->m_TitleText->GetText(), "Knight");
    EXPECT_TRUE(story->m_DescText->GetGameObject().ActiveSelf());
    story->Close();
    // The story lies above the unit dialog, so it is given time to close before the same info
    // button is tapped again.
    RunFrames(30);

    // Once the unit is destroyed any button closes its dialog.
    platform::Object::Destroy(unit.GetGameObject());
    RunFrames(1);
    // The dialog does not close by itself when its unit goes; it is still open a frame later and
    // reacts only to the next press. From here on the unit reference must not be used.
    ASSERT_NE(CanvasManager::FindDialog<HeroDialog>(0), nullptr);
    TapOn(*dialog->m_UnitInfoPanel->ExtraInfoButton());
    RunFrames(1);
    // The press that opened the story earlier now closes the dialog and opens no story. The dialog
    // is looked up again because the old pointer may no longer be valid.
    EXPECT_EQ(CanvasManager::FindDialog<HeroDialog>(0), nullptr);
    EXPECT_EQ(CanvasManager::FindDialog<HeroExtraInfoDialog>(0), nullptr);
}

TEST_F(UnitInfoDialogsTest, TheStoryOfAnEnemyHasNoDescriptionAndAnEmptyKindOpensNothing) {
    // The story needs only a kind, so no unit is added.
    manager->ShowHeroExtraInfoDialog("en_wolf");
    auto* story = CanvasManager::FindDialog<HeroExtraInfoDialog>(0);
    ASSERT_NE(story, nullptr);
    EXPECT_FALSE(story->m_DescText->GetGameObject().ActiveSelf());
    EXPECT_EQ(story->m_StoryText->GetText(), "Quick and hungry; it runs in packs.");
    story->Close();

    // The expected error is registered before the call that logs it.
    testing_support::ExpectLoggedError("Assign: null unitKind arg");
    manager->ShowHeroExtraInfoDialog("");
    EXPECT_EQ(CanvasManager::FindDialog<HeroExtraInfoDialog>(0), nullptr);
}

}  // namespace ui_game_test
