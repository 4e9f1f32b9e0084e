// The barracks played by finger: opening on the castle's first hero, paging round, the skill hint, the
// story, the bottom menu's blocker, the hero upgrade hint and the stats block's arithmetic.

#include "BarracksFixture.h"

#include "game/combat/units/Unit.h"
#include "game/config/HeroRecords.h"
#include "game/screens/app/InfoDialog.h"
#include "game/screens/castle/CastleUI.h"
#include "game/ui/InfoPanels.h"
#include "hollowgate/lang/Lang.h"
#include "platform/ui/Canvas.h"

namespace barracks_test {
namespace {

using Game::EquipmentType;

TEST_F(BarracksTest, OpensOnTheCastlesFirstHeroAndPagesRoundBothEnds) {
    StartStores();
    OpenBarracks();
    const auto order = mediator->GetSortedHeroes();
    // Three heroes are the least for which the second differs from both the first and the last, so
    // the paging checks below can't pass by coincidence.
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(mediator->CurrentKind(), order.front());
    EXPECT_EQ(Game::Castle::Instance().CastleSceneVariant(), Game::CastleSceneVariant::Lobby);
    EXPECT_EQ(TextOf(view->m_HeroNameLabel.TryGet()), Hollowgate::Lang::Instance().GetString(order.front()));

    // With heroes A, B, C the screen opens on A; back wraps to C, the first step forward wraps to
    // A and the second reaches B.
    Tap(*view->PrevHeroButton());
    EXPECT_EQ(mediator->CurrentKind(), order.back());
    Tap(*view->NextHeroButton());
    Tap(*view->NextHeroButton());
    EXPECT_EQ(mediator->CurrentKind(), order[1]);
    // A hero coming soon is locked and shows so.
    const auto soon = std::find_if(order.begin(), order.end(),
                                   [](const auto& kind) { return Game::Conf::GetHero(kind, 1)->SoonInGame; });
    ASSERT_NE(soon, order.end());
    // Goes straight to the hero without paging: InitCurrentObj chooses it, then AssignDialog
    // brings the view in line with the choice.
    mediator->InitCurrentObj(*soon);
    mediator->AssignDialog();
    EXPECT_TRUE(view->IsLockedHero());
    EXPECT_TRUE(view->m_LockedHeroPanel->ActiveSelf());
}

TEST_F(BarracksTest, ASkillCellOpensItsHintAndASecondTapClosesIt) {
    StartStores();
    OpenBarracks();
    auto& attack = *view->m_AttackSkillItem;
    auto& ultimate = *view->m_UltimateSkillItem;
    auto& hint = *view->SkillHint();
    Tap(*attack.Button());
    EXPECT_TRUE(hint.IsActive());
    // Compares addresses: the hint points at the very cell that was tapped, which is how a second
    // tap on it can be told from a tap on another.
    EXPECT_EQ(hint.Item(), &attack);
    EXPECT_TRUE(attack.m_Selection->ActiveSelf());
    // Another skill cell is reachable through the hint and takes its place.
    Tap(*ultimate.Button());
    EXPECT_TRUE(hint.IsActive());
    EXPECT_EQ(hint.Item(), &ultimate);
    EXPECT_FALSE(attack.m_Selection->ActiveSelf());
    Tap(*ultimate.Button());
    EXPECT_FALSE(hint.IsActive());
    EXPECT_FALSE(ultimate.m_Selection->ActiveSelf());
    // A passive opens the same hint; a tap beside it closes it.
    Tap(*view->m_ActiveSkillItem->Button());
    EXPECT_TRUE(hint.IsActive());
    // The name label serves here merely as a spot outside the hint and the skill cells.
    Tap(*view->m_HeroNameLabel);
    EXPECT_FALSE(hint.IsActive());
}

TEST_F(BarracksTest, SkillTextsCarryTheNumbersOfTheHeroAsItIsNow) {
    StartStores();
    OpenBarracks();
    const std::string kind = mediator->CurrentKind();
    auto& text = *view->SkillHint()->m_SpellInfoPanel->m_Text;
    Tap(*view->m_AttackSkillItem->Button());
    // A copy, since the text reference above stays bound to the label and would show the new
    // wording later.
    const std::string before = text.GetText();
    // Closes the hint again. Left open, the tap after the sword is equipped would close it instead
    // of opening it with fresh numbers.
    Tap(*view->m_AttackSkillItem->Button());
    // A sword of many levels raises the physical damage the attack's text names.
    auto sword = Give("wp_iron_sword", 30);
    mediator->CurrentHero()->EquipItem(sword, false);
    // The special effects are brought up to date after the sword goes on and before the view is
    // assigned, so the text is built from the hero with the sword.
    mediator->CurrentHero()->UpdateSpecialEffects();
    mediator->AssignDialog();
    Tap(*view->m_AttackSkillItem->Button());
    EXPECT_NE(text.GetText(), before);
}

TEST_F(BarracksTest, TheBlockerClosesOnePanelATimeStoryFirstAndIsGoneWithTheScreen) {
    StartStores();
    Give("ar_padded_vest");
    OpenBarracks();
    auto& menu = hud->MainMenu();
    // Three layers are opened in turn: storage, item upgrade, story. The blocker's taps then take
    // them off in reverse, and the blocker itself stays up until the last one is gone.
    TapSlot(EquipmentType::Armor);
    ASSERT_TRUE(Storage().IsShown());
    EXPECT_TRUE(menu.IsBlockerShown());
    EXPECT_TRUE(view->ActiveStorageBg()->ActiveSelf());
    Tap(*Storage().UpgradeButton());
    ASSERT_TRUE(Upgrade().IsShown());
    Tap(*view->HeroPanel()->HistoryButton());
    ASSERT_TRUE(view->HistoryPanel()->IsActive());

    TapBlocker();
    EXPECT_FALSE(view->HistoryPanel()->IsActive());
    EXPECT_TRUE(Upgrade().IsShown());
    TapBlocker();
    EXPECT_FALSE(Upgrade().IsShown());
    EXPECT_TRUE(Storage().IsShown());
    TapBlocker();
    EXPECT_FALSE(Storage().IsShown());
    EXPECT_FALSE(menu.IsBlockerShown());

    // The storage is opened again so that the blocker is up when the castle changes to battle; it
    // has to go with the screen, without a tap.
    TapSlot(EquipmentType::Armor);
    EXPECT_TRUE(menu.IsBlockerShown());
    Game::Castle::Instance().ChangeCastleMode(Game::CastleSceneVariant::Battle, "");
    RunFrames(2);
    EXPECT_FALSE(menu.IsBlockerShown());
}

TEST_F(BarracksTest, ALockedHeroUnlocksThroughTheHintAndThenPreviewsItsNextLevel) {
    StartStores();
    OpenBarracks();
    const std::string kind = "hr_pyromancer";
    // The rest makes sense only for a hero not yet owned, so the test stops here if the starting
    // state has it unlocked.
    ASSERT_FALSE(barracks->IsUnlockedHero(kind));
    mediator->InitCurrentObj(kind);
    mediator->AssignDialog();
    auto& hint = *view->HeroUpgradeHint();
    Tap(*view->HeroCard()->Button());
    ASSERT_TRUE(hint.IsActive());
    EXPECT_EQ(hint.HeaderLabel->langKey, "lb_hero_unlock");
    EXPECT_TRUE(hint.unlockHeroPanel->ActiveSelf());
    // Without cards only the locked button shows; cards arriving bring the real one.
    EXPECT_FALSE(Shown(hint.UpgradeButton()));
    EXPECT_TRUE(Shown(hint.upgradeLockedButton.TryGet()));
    // Cards are a resource kept under the hero's own kind. The amount is the card counts of the
    // level 1 and level 2 rows together. The view is not assigned again: the open hint has to
    // notice the change itself within a frame.
    user->Resources().Change(kind, Game::Conf::GetHero(kind, 1)->Cards + Game::Conf::GetHero(kind, 2)->Cards);
    RunFrames(1);
    ASSERT_TRUE(Shown(hint.UpgradeButton()));
    // No stat preview for an unlock.
    EXPECT_FALSE(view->m_HeroStats->m_HealthStatItem->IncValueLabel()->GetGameObject().ActiveSelf());

    // The same button unlocks and upgrades. After the unlock the hero stands at level 1 and the
    // hint stays open, changing its header and dropping the unlock panel.
    Tap(*hint.UpgradeButton());
    EXPECT_TRUE(barracks->IsUnlockedHero(kind));
    EXPECT_EQ(barracks->Heroes.at(kind)->Level, 1);
    ASSERT_TRUE(hint.IsActive());
    EXPECT_EQ(hint.HeaderLabel->langKey, "lb_hero_upgrade");
    EXPECT_FALSE(hint.unlockHeroPanel->ActiveSelf());
    // The stats now show what level 2 adds.
    const int gain = Game::Conf::GetHero(kind, 2)->Health - Game::Conf::GetHero(kind, 1)->Health;
    // The label shows the difference between the two rows, not the new total: with 500 health at
    // level 1 and 560 at level 2 it would be the upward triangle followed by 60.
    EXPECT_EQ(TextOf(view->m_HeroStats->m_HealthStatItem->IncValueLabel()), "\u25B2" + std::to_string(gain));
    // The card toggles the hint and the preview goes with it.
    Tap(*view->HeroCard()->Button());
    EXPECT_FALSE(hint.IsActive());
    EXPECT_FALSE(view->m_HeroStats->m_HealthStatItem->IncValueLabel()->GetGameObject().ActiveSelf());
}

TEST_F(BarracksTest, UpgradingToTheTopLevelClosesTheHintForGood) {
    StartStores();
    OpenBarracks();
    const std::string kind = mediator->CurrentKind();
    // Starts at the hero's present level and climbs while a row for the next level exists, so with
    // rows up to 10 it ends at 10.
    int top = barracks->Heroes.at(kind)->Level;
    while (Game::Conf::GetHero(kind, top + 1)) ++top;
    // Everything but the last level already paid.
    while (barracks->Heroes.at(kind)->Level < top - 1) {
        // Hands over just the next row's cards before each upgrade. The loop relies on UpgradeHero
        // raising the level each time and stops one short of the top, leaving the last step to the
        // finger.
        user->Resources().Change(kind, Game::Conf::GetHero(kind, barracks->Heroes.at(kind)->Level + 1)->Cards);
        barracks->UpgradeHero(kind);
    }
    user->Resources().Change(kind, Game::Conf::GetHero(kind, top)->Cards);
    // The upgrades above went straight to the barracks, past the screen, so the hero is chosen
    // again before its card is tapped.
    mediator->InitCurrentObj(kind);
    mediator->AssignDialog();
    Tap(*view->HeroCard()->Button());
    ASSERT_TRUE(view->HeroUpgradeHint()->IsActive());
    Tap(*view->HeroUpgradeHint()->UpgradeButton());
    EXPECT_EQ(barracks->Heroes.at(kind)->Level, top);
    EXPECT_FALSE(view->HeroUpgradeHint()->IsActive());
    // At the top level there is nothing left to offer, so the card that normally toggles the hint
    // must leave it closed.
    Tap(*view->HeroCard()->Button());
    EXPECT_FALSE(view->HeroUpgradeHint()->IsActive());
}

// The stats block's totals and how a row writes them.
TEST_F(BarracksTest, StatRowsFollowTheirRules) {
    StartStores();
    OpenBarracks();
    auto& stats = *view->m_HeroStats;
    // A clone, so that wearing the vest below doesn't change the player's own hero.
    auto hero = mediator->CurrentHero()->Clone();
    const auto& own = *hero->HeroData;
    // A row made by hand: health, defence and physical damage are the hero's own, and the three
    // values under test are chosen so that their written form differs from the raw number.
    auto row = std::make_shared<Game::VOHero>();
    row->Health = own.Health;
    row->Defence = own.Defence;
    row->DamagePhysical = own.DamagePhysical;
    row->CriticalDamage = 50;
    row->ActionSpeed = 125;
    row->CriticalChance = 90;
    stats.Sync(*hero, nullptr, nullptr, Game::HeroStats::CustomArgs(nullptr, nullptr, row));
    // Critical damage is written on top of the basic hundred, so 50 reads 150%. Speed is in
    // hundredths with one decimal, and 125 reads 1.2, not 1.3. A critical chance of 90 reads 70%.
    EXPECT_EQ(TextOf(stats.m_CriticalDamageStatItem->ValueLabel()), "150%");
    EXPECT_EQ(TextOf(stats.m_AttackSpeedStatItem->ValueLabel()), "1.2");
    EXPECT_EQ(TextOf(stats.m_CriticalChanceStatItem->ValueLabel()), "70%");
    // The worn item against itself changes nothing.
    auto vest = Give("ar_padded_vest");
    hero->EquipItem(vest, false);
    hero->UpdateSpecialEffects();
    // The two items are the one worn and the one it is compared with. The same vest twice leaves
    // no difference, so neither the gain nor the loss label may show.
    stats.Sync(*hero, vest, vest, std::nullopt);
    for (auto* item : {stats.m_HealthStatItem.TryGet(), stats.m_DefenceStatItem.TryGet()}) {
        EXPECT_FALSE(item->IncValueLabel()->GetGameObject().ActiveSelf());
        EXPECT_FALSE(item->DecValueLabel()->GetGameObject().ActiveSelf());
    }
    // Taking it off shows the loss.
    stats.Sync(*hero, vest, nullptr, std::nullopt);
    // Null as the second item stands for an empty slot, so the vest's defence appears as a loss.
    EXPECT_TRUE(stats.m_DefenceStatItem->DecValueLabel()->GetGameObject().ActiveSelf());
}

TEST_F(BarracksTest, TheCardsBarShowsTheCardsHeldOnceTheScreenHasOpenedAndAsTheyArrive) {
    StartStores();
    // Set before the screen opens, so the bar has to start from no cards.
    user->Resources().Set("hr_knight", 0);
    OpenBarracks();
    RunFrames(60);  // the opening animation
    const auto& mask = *view->HeroCard()->levelPanel->progressMask;
    // The mask hides the bar from the right, so the filled part is one minus the right padding
    // over the width: padding 100 of 200 gives 0.5. A width of zero gives -1, so a bar not yet
    // laid out can't pass for an empty one.
    const auto shown = [&mask] {
        const float width = mask.GetRectTransform().Size().x;
        return width > 0 ? 1.0f - mask.GetPadding().right / width : -1.0f;
    };
    ASSERT_GT(mask.GetRectTransform().Size().x, 100.0f);
    EXPECT_NEAR(shown(), 0.0f, 0.01f);
    user->Resources().Set("hr_knight", 5);
    RunFrames(2);
    // Five cards fill half the bar, so the hero's next level asks for ten.
    EXPECT_NEAR(shown(), 0.5f, 0.01f);
}

TEST_F(BarracksTest, TheStatsHelpOpensTheStatsPageWithAWayBack) {
    StartStores();
    OpenBarracks();
    RunFrames(30);
    Tap(*view->StatItemsButton());
    RunFrames(30);
    auto* help = Game::CanvasManager::FindDialog<Game::InfoDialog>(0);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(Shown(help->m_BackButton.TryGet()));
    // The title is looked up by its key, so the check holds in whichever language is loaded.
    EXPECT_EQ(TextOf(help->m_TitleText.TryGet()), Hollowgate::Lang::Instance().GetString("info_dlg_title_stats"));
}

}  // namespace
}  // namespace barracks_test
