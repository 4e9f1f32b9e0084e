// The bonus step of a won level, on the board manager's side: mastery offers, rerolls and choices, and the
// in-run shop's offers, purchases, advert gift and close.
#include "RunFixture.h"

#include "game/combat/units/BuffData.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/screens/combat/MasteryDialogs.h"
#include "game/ui/UIButton.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace Game;

// Builds a table row in memory, so a case can replace the shipped masteries with a few of its own.
// The value lands in IntValue, and only rows of type Effect get a parsed effect; other types leave
// that field unset.
std::shared_ptr<VOCombatMastery> Mastery(const std::string& kind, TRarity rarity, MasteryType type, int value = 0) {
    auto row = std::make_shared<VOCombatMastery>();
    row->Kind = kind;
    row->Rarity = rarity;
    row->Type = type;
    row->IntValue = value;
    if (type == MasteryType::Effect) row->Effect = EffectDesc::Parse("inc_phys_damage 10");
    return row;
}

// Gives every case a started run, a loaded scene and a known random sequence. The cases then act
// on the manager directly and read the result from the manager or from the run store.
class BonusTest : public run_test::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        StartRun(0);
        LoadScene();
        // Reseeding comes after the scene is loaded, so draws made while loading cannot shift the
        // sequence the cases see.
        manager->Random.Reseed(7);
    }

    // A player unit in the run store on a cell, with its stars.
    std::shared_ptr<UnitSource> PlayerSource(CellPosition cell, int stars) {
        // Only the run store gets the hero; unlike the board fixture's helper, no unit is added
        // through the manager. That is enough for masteries, which work on the source's data.
        auto source = combat->GetUnitSource("hr_knight", stars);
        source->Position = cell;
        combat->AddSourceObject(source);
        return source;
    }

    // Each removal shortens the list, so the loop takes the front again each time instead of
    // walking a list that changes under it.
    void ClearBoard() {
        while (!combat->SourceObjects().empty()) combat->RemoveSourceObject(combat->SourceObjects().front());
    }
};

TEST_F(BonusTest, AnOfferNeverHoldsAKindTwiceAndItsFirstPickFollowsTheRarityWeights) {
    PlayerSource({0, 0}, 1);
    // Four rows but three kinds, so a full offer of three must hold a, b and c once each. A draw
    // that let both rows of a through would give only two kinds.
    Conf::CombatMasteries = {
        Mastery("a", TRarity::Common, MasteryType::Effect), Mastery("a", TRarity::Rare, MasteryType::Effect),
        Mastery("b", TRarity::Epic, MasteryType::Effect), Mastery("c", TRarity::Legend, MasteryType::Effect)};
    int firstIsA = 0;
    // With an expected share of 80/90, about 0.889, the standard error over 2000 offers is about
    // 0.007, so the tolerance of 0.03 is more than four of them.
    const int offers = 2000;
    for (int i = 0; i < offers; ++i) {
        // Without a button the call makes a fresh offer and does not exclude the one before. With
        // three kinds in all, excluding them would leave nothing to draw.
        manager->GenerateNewMasteries();
        const auto& offer = manager->SelectMasteryItems();
        ASSERT_EQ(offer.size(), 3u);
        std::set<std::string> kinds;
        for (const auto& mastery : offer) kinds.insert(mastery->Kind);
        EXPECT_EQ(kinds.size(), 3u);
        if (offer[0]->Kind == "a") ++firstIsA;
    }
    // 80 of 90 weight units belong to a's two rows.
    EXPECT_NEAR(static_cast<double>(firstIsA) / offers, 80.0 / 90.0, 0.03);
}

TEST_F(BonusTest, StarMasteriesAreOfferedOnlyWhileAPlayerUnitCanGainAStar) {
    Conf::CombatMasteries = {Mastery("stars", TRarity::Epic, MasteryType::Stars),
                             Mastery("coins", TRarity::Common, MasteryType::Coins, 5)};
    // No player unit exists yet, so the star row is filtered out and the offer shrinks to one item
    // instead of being padded.
    manager->GenerateNewMasteries();
    ASSERT_EQ(manager->SelectMasteryItems().size(), 1u);
    EXPECT_EQ(manager->SelectMasteryItems()[0]->Kind, "coins");
    // A single one-star hero is enough to make the star row eligible, and both rows are then
    // offered.
    PlayerSource({0, 0}, 1);
    manager->GenerateNewMasteries();
    EXPECT_EQ(manager->SelectMasteryItems().size(), 2u);
}

TEST_F(BonusTest, ARerollExcludesTheShownOfferOnceAndARerollThatFindsNothingKeepsIt) {
    Conf::CombatMasteries.clear();
    // Six kinds make exactly two offers of three: once the first is excluded, the reroll has to
    // show the other three.
    for (const char* kind : {"a", "b", "c", "d", "e", "f"})
        Conf::CombatMasteries.push_back(Mastery(kind, TRarity::Common, MasteryType::Coins, 1));
    manager->GenerateNewMasteries();
    std::set<std::string> first;
    for (const auto& mastery : manager->SelectMasteryItems()) first.insert(mastery->Kind);
    // Passing a button turns the call into a reroll: the shown kinds are left out, and the button
    // is recorded as used for this offer.
    manager->GenerateNewMasteries(ExtraButtonType::GenerateForAds);
    ASSERT_EQ(manager->SelectMasteryItems().size(), 3u);
    for (const auto& mastery : manager->SelectMasteryItems()) EXPECT_FALSE(first.contains(mastery->Kind));
    EXPECT_EQ(manager->SelectMasteryAppliedButtons(), std::vector<ExtraButtonType>{ExtraButtonType::GenerateForAds});

    const auto shown = manager->SelectMasteryItems();
    // The button is already recorded, so a second reroll with it is refused with a logged error
    // and the offer stays as it was.
    testing_support::ExpectLoggedError("already contains val '10' in _selectMasteryAppliedButtons");
    manager->GenerateNewMasteries(ExtraButtonType::GenerateForAds);
    EXPECT_EQ(manager->SelectMasteryItems(), shown);

    // Three rows only: a reroll has nothing new to offer and the player keeps the offer on screen.
    Conf::CombatMasteries.resize(3);
    // The plain call also clears the used buttons. If it did not, the reroll below would fail on
    // the repeated button and never reach the empty pool.
    manager->GenerateNewMasteries();
    const auto small = manager->SelectMasteryItems();
    testing_support::ExpectLoggedError("GetRandomMasteries: empty masteries after preparation");
    manager->GenerateNewMasteries(ExtraButtonType::GenerateForAds);
    EXPECT_EQ(manager->SelectMasteryItems(), small);
}

TEST_F(BonusTest, AnEmptyMasteryOfferSkipsTheChoiceAndSettlesTheLevelAtOnce) {
    auto stage = std::make_shared<VOLevelStage>();
    stage->Stage = VOLevelStageType::Mastery;
    Conf::CombatMasteries.clear();
    int settled = 0;
    testing_support::ExpectLoggedError("GetRandomMasteries: empty masteries after preparation");
    // With nothing to offer, the callback runs before the call returns, the task is already
    // complete and no dialog opens.
    auto bonus = manager->TryShowSelectBonusOnWinAsync(stage, {}, [&] { ++settled; });
    EXPECT_TRUE(bonus.IsCompleted());
    EXPECT_EQ(settled, 1);
    EXPECT_TRUE(BaseDialog::List().empty());

    // With an offer the level waits for the choice, and is settled by it once.
    Conf::CombatMasteries = {Mastery("ms_sharpness", TRarity::Rare, MasteryType::Coins, 10)};
    settled = 0;
    bonus = manager->TryShowSelectBonusOnWinAsync(stage, {}, [&] { ++settled; });
    RunFrames(2, 0.05);
    EXPECT_FALSE(bonus.IsCompleted());
    EXPECT_EQ(settled, 0);
    auto* dialog = CanvasManager::FindDialog<SelectMasteryDialog>(0);
    ASSERT_NE(dialog, nullptr);
    // The press settles the level straight away, before another frame runs. The task itself is
    // checked after two more frames, and the callback must not have run a second time by then.
    dialog->_masteryItems.front()->Button()->Press();
    EXPECT_EQ(settled, 1);
    RunFrames(2, 0.05);
    EXPECT_TRUE(bonus.IsCompleted());
    EXPECT_EQ(settled, 1);
}

TEST_F(BonusTest, ChoosingAMasteryAppliesItByItsType) {
    const int coins = combat->Coins();
    Conf::CombatMasteries = {Mastery("coins", TRarity::Rare, MasteryType::Coins, 10)};
    manager->GenerateNewMasteries();
    manager->SelectMastery(0);
    EXPECT_EQ(combat->Coins(), coins + 10);
    // A coin mastery is spent when chosen: it changes the balance and is not kept in the run's
    // list. The offer is emptied as well.
    EXPECT_TRUE(combat->SelectedMasteryItems().empty());
    EXPECT_TRUE(manager->SelectMasteryItems().empty());

    // A pull upgrade, by contrast, stays in the run's list of selected masteries.
    Conf::CombatMasteries = {Mastery("pull", TRarity::Rare, MasteryType::UpgradePull, 20)};
    manager->GenerateNewMasteries();
    manager->SelectMastery(0);
    ASSERT_EQ(combat->SelectedMasteryItems().size(), 1u);
    EXPECT_EQ(combat->SelectedMasteryItems()[0]->Kind, "pull");

    // The previous choice emptied the offer, so index 0 now finds no mastery. The call logs an
    // error and adds nothing.
    testing_support::ExpectLoggedError("SelectMastery: null mastery, masteryIndex: '0'");
    manager->SelectMastery(0);
    EXPECT_EQ(combat->SelectedMasteryItems().size(), 1u);
}

TEST_F(BonusTest, LegendStarsGoToAPlacedUnitWithTheMostStarsAndFallBackToTheBench) {
    std::set<int> chosen;
    // Two placed heroes tie at three stars and the pick between them is random. If both are
    // equally likely, twenty rounds would all choose the same one about once in 524,000 tries.
    for (int round = 0; round < 20; ++round) {
        ClearBoard();
        auto low = PlayerSource({0, 2}, 2);
        auto a = PlayerSource({1, 2}, 3);
        auto b = PlayerSource({2, 3}, 3);
        auto bench = PlayerSource({0, 0}, 4);
        // The bench hero has four stars, more than the others, but is passed over while heroes
        // stand in the placement rows.
        manager->ApplyMasteryStars(TRarity::Legend);
        EXPECT_EQ(low->Data->Stars(), 2);
        EXPECT_EQ(bench->Data->Stars(), 4);
        // Both tied heroes start at three, so a sum of seven means exactly one of them gained
        // exactly one star.
        ASSERT_EQ(a->Data->Stars() + b->Data->Stars(), 7);
        const auto& raised = a->Data->Stars() == 4 ? a : b;
        EXPECT_TRUE(raised->Data->PlayUpgradeOnAppear);
        chosen.insert(raised == a ? 0 : 1);
    }
    EXPECT_EQ(chosen.size(), 2u);

    // With rows 2 and above empty the bench becomes the pool, and the hero with the most stars
    // there goes from two to three.
    ClearBoard();
    auto one = PlayerSource({0, 0}, 1);
    auto two = PlayerSource({1, 1}, 2);
    manager->ApplyMasteryStars(TRarity::Legend);
    EXPECT_EQ(one->Data->Stars(), 1);
    EXPECT_EQ(two->Data->Stars(), 3);

    ClearBoard();
    // With no hero to raise the call throws instead of doing nothing, so a caller has to be sure
    // that a candidate exists.
    EXPECT_THROW(manager->ApplyMasteryStars(TRarity::Epic), std::runtime_error);
}

TEST_F(BonusTest, ShopOffersDifferInTypeAndCarryBonusEffectsByRarity) {
    // Offers are random, so the rules are checked over thirty fresh visits.
    for (int visit = 0; visit < 30; ++visit) {
        manager->GenerateNewShopItems();
        const auto& offers = manager->PurchaseShopItems();
        ASSERT_EQ(offers.size(), 3u);
        std::set<BuffType> types;
        for (const auto& offer : offers) {
            types.insert(offer.Conf->Type);
            std::size_t expected = 0;
            // Books carry no bonus effects at any rarity. For other items an Epic has one, a
            // Legend three, and lower rarities none.
            if (offer.Conf->Type != BuffType::Book) {
                if (offer.Conf->Rarity == BuffRarity::Epic) expected = 1;
                if (offer.Conf->Rarity == BuffRarity::Legend) expected = 3;
            }
            EXPECT_EQ(offer.BonusEffects.size(), expected);
            std::set<std::string> kinds;
            for (const auto& effect : offer.BonusEffects) kinds.insert(effect->Kind);
            // Effects within one offer must differ in kind; a repeated kind would make the set
            // smaller than the list.
            EXPECT_EQ(kinds.size(), offer.BonusEffects.size());
        }
        EXPECT_EQ(types.size(), 3u);
    }
}

TEST_F(BonusTest, APurchasePaysAndBuffersTheItemAtOnceAndIsRefusedTwiceOrWithoutCoins) {
    manager->GenerateNewShopItems();
    const auto offer = manager->PurchaseShopItems()[0];
    const int price = offer.Conf->ShopPriceCoins;
    // ChangeCoins takes a difference. With a price of 6 and 10 coins it is given -4, which leaves
    // exactly the price, so the purchase must end at zero.
    combat->ChangeCoins(price - combat->Coins());

    manager->BuyShopItem(0);
    EXPECT_EQ(combat->Coins(), 0);
    // The item is in the run as soon as it is paid for, so a save taken now holds both.
    ASSERT_EQ(combat->DropBuffer().size(), 1u);
    EXPECT_EQ(combat->DropBuffer()[0]->Data->GetBuffType(), offer.Conf->Type);
    EXPECT_EQ(combat->DropBuffer()[0]->Data->GetBuffRarity(), offer.Conf->Rarity);
    // Effects() on the bought item has as many entries as the offer had bonus effects, so they
    // pass from the offer to the item.
    EXPECT_EQ(combat->DropBuffer()[0]->Data->Effects().size(), offer.BonusEffects.size());

    // The balance is zero here, yet the error names the repeated purchase: that check comes before
    // the one for coins.
    testing_support::ExpectLoggedError("BuyShopItem: already contains item in _purchasedShopItems, itemIndex: '0'");
    manager->BuyShopItem(0);
    testing_support::ExpectLoggedError("BuyShopItem: not enough coins");
    manager->BuyShopItem(1);
    testing_support::ExpectLoggedError("BuyShopItem: null item, itemIndex: '3'");
    // Offers have indices 0 to 2, so 3 is past the end. It is reported as a missing item, again
    // ahead of the coin check.
    manager->BuyShopItem(3);
    EXPECT_EQ(combat->DropBuffer().size(), 1u);
    EXPECT_EQ(manager->PurchasedShopItems().size(), 1u);
}

TEST_F(BonusTest, TheAdvertsActOncePerVisitAndClosingTheShopEndsTheVisit) {
    manager->GenerateNewShopItems();
    // Gives enough money for the purchases below; the balance is read afterwards, so the gift of 6
    // is measured on its own.
    combat->ChangeCoins(100);
    const int coins = combat->Coins();
    manager->ApplyShopItemsAdsReward();
    EXPECT_EQ(combat->Coins(), coins + 6);
    testing_support::ExpectLoggedError("ApplyShopItemsAdsReward: already contains val");
    manager->ApplyShopItemsAdsReward();
    EXPECT_EQ(combat->Coins(), coins + 6);

    manager->BuyShopItem(1);
    // The row is kept here because the reroll replaces the offers it is read from.
    const auto bought = manager->PurchaseShopItems()[1].Conf;
    manager->GenerateNewShopItems(ExtraButtonType::GenerateForAds);
    // A reroll within the visit keeps the record of what was bought, and the bought type and
    // rarity must not come up again.
    EXPECT_EQ(manager->PurchasedShopItems().size(), 1u);
    for (const auto& offer : manager->PurchaseShopItems())
        EXPECT_FALSE(offer.Conf->TypeStr == bought->TypeStr && offer.Conf->Rarity == bought->Rarity);
    manager->BuyShopItem(0);
    EXPECT_EQ(combat->DropBuffer().size(), 2u);

    // Closing clears the offers, the purchase record and the used buttons, but the two paid items
    // stay in the drop buffer.
    manager->CompleteShopItems();
    EXPECT_TRUE(manager->PurchaseShopItems().empty());
    EXPECT_TRUE(manager->PurchasedShopItems().empty());
    EXPECT_TRUE(manager->ShopItemsAppliedButtons().empty());
    EXPECT_EQ(combat->DropBuffer().size(), 2u);

    // Goods of the shown kinds only: a reroll finds nothing new, and the shop keeps what it shows.
    manager->GenerateNewShopItems();
    std::vector<std::shared_ptr<VOCombatItem>> shown;
    for (const auto& offer : manager->PurchaseShopItems()) shown.push_back(offer.Conf);
    ASSERT_FALSE(shown.empty());
    // Cuts the item table down to the rows on show. A reroll excludes those, so its pool is empty.
    std::erase_if(Conf::CombatItems, [&](const auto& row) {
        return std::none_of(shown.begin(), shown.end(), [&](const auto& offer) {
            return offer->TypeStr == row->TypeStr && offer->Rarity == row->Rarity;
        });
    });
    testing_support::ExpectLoggedError("GetRandomShopItems: empty items after preparation");
    manager->GenerateNewShopItems(ExtraButtonType::GenerateForAds);
    std::vector<std::shared_ptr<VOCombatItem>> after;
    for (const auto& offer : manager->PurchaseShopItems()) after.push_back(offer.Conf);
    EXPECT_EQ(after, shown);
    // The button counts as used even though the reroll found nothing.
    EXPECT_EQ(manager->ShopItemsAppliedButtons(), std::vector<ExtraButtonType>{ExtraButtonType::GenerateForAds});
}

}  // namespace
