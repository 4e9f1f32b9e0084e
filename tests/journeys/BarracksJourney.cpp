// The barracks by finger: a player unlocks a hero with its cards and raises it a level, equips a sword
// over a stronger worn one and takes its levels across, upgrades it once more, and finds heroes, items
// and resources as they left them after the game restarts.

#include "journeys/CastleSteps.h"
#include "journeys/JourneyFixture.h"

#include "game/config/Conf.h"
#include "game/config/EquipmentRecords.h"
#include "game/config/VOCost.h"
#include "game/screens/barracks/BarracksDialog.h"
#include "game/screens/barracks/StoragePanel.h"
#include "game/state/BarracksEnv.h"
#include "game/state/Equipment.h"
#include "game/state/Hero.h"
#include "game/state/UserEnv.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/EquipmentSlot.h"
#include "game/ui/LangHelper.h"
#include "game/ui/UIText.h"

#include <fmt/format.h>

namespace journey {
namespace {

Game::BarracksDialog* Barracks() {
    for (const auto& dialog : Game::BaseDialog::List())
        if (auto* barracks = dynamic_cast<Game::BarracksDialog*>(dialog.TryGet())) return barracks;
    return nullptr;
}

// Pages through the heroes with the arrow, as a player looks for one by its name.
void PageTo(Player& player, const std::string& kind) {
    const std::string name = Game::LangHelper::GetUnitName(kind);
    for (int page = 0; page < 20; ++page) {
        auto* barracks = Barracks();
        if (barracks != nullptr && barracks->m_HeroNameLabel->GetText() == name) return;
        player.Tap("NextHeroButton");
        player.Advance(0.5);
    }
    throw playtest::PlaytestError("the barracks never showed " + name);
}

// The storage's cell that shows this item.
std::string StorageCellOf(const std::shared_ptr<Game::Equipment>& item) {
    const auto* storage = Barracks() != nullptr ? Barracks()->StoragePanel() : nullptr;
    if (storage == nullptr || !storage->Data) throw playtest::PlaytestError("the item storage is not open");
    const auto& cells = storage->Data->EquipmentSlotDatas;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i]->Equipment == item) return fmt::format("StorageCell{}", i);
    throw playtest::PlaytestError("the storage does not list the item");
}

// What raising a common item from this level costs in one resource.
int UpgradeCost(int level, const std::string& kind) {
    int count = 0;
    for (const auto& cost : Game::Conf::GetUpturn(Game::TRarity::Common, level)->Cost.value())
        if (cost->Kind == kind) count += cost->Count();
    return count;
}

const Game::Hero& HeroOf(const std::string& kind) { return *Game::BarracksEnv::Instance().Heroes.at(kind); }

std::string WornWeapon(const std::string& kind) {
    const auto& weapon = HeroOf(kind).Weapon();
    return weapon ? fmt::format("{} level {}", weapon->Kind, weapon->Level) : "nothing";
}

TEST_F(JourneyTest, UnlockingRaisingEquippingTransferringAndUpgradingKeepTheirCountsAcrossARestart) {
    ASSERT_TRUE(Play([](Player& player) {
        StartPastTheTutorials(player, 2, [] {
            auto& barracks = Game::BarracksEnv::Instance();
            auto& resources = Game::UserEnv::Instance().Resources();
            resources.Set("hr_mage_forest", 35);  // 20 unlock it, 10 raise it to level 2
            resources.Set("gold_coin", 2000);
            resources.Set("steel", 200);
            auto worn = barracks.AddEquipment(Game::EquipmentType::Weapon, "wp_iron_sword", 7, 0);
            barracks.Heroes.at("hr_knight")->EquipItem(worn, false);
            barracks.AddEquipment(Game::EquipmentType::Weapon, "wp_iron_sword", 3, 0);
        });
    }));

    ASSERT_TRUE(Play([this](Player& player) {
        WaitForCastle(player);
        player.TapWhenShown("LobbyButton");
        player.Wait("HeroCard");

        // The hero's cards: unlock, then a level; the next level's cards are not there.
        PageTo(player, "hr_mage_forest");
        EXPECT_FALSE(Game::BarracksEnv::Instance().IsUnlockedHero("hr_mage_forest"));
        player.Tap("HeroCard");
        player.TapWhenShown("HeroUpgradeButton");
        EXPECT_TRUE(Game::BarracksEnv::Instance().IsUnlockedHero("hr_mage_forest"));
        EXPECT_EQ(HeroOf("hr_mage_forest").Level, 1);
        player.TapWhenShown("HeroUpgradeButton");
        EXPECT_EQ(HeroOf("hr_mage_forest").Level, 2);
        EXPECT_EQ(Game::UserEnv::Instance().GetCostCount("hr_mage_forest"), 5);
        player.Wait("HeroUpgradeLockedButton");
        player.Tap("HeroCard");

        // The level-3 sword over the worn level-7 one, taking its levels across.
        PageTo(player, "hr_knight");
        const auto before = HeroOf("hr_knight").Weapon();
        std::shared_ptr<Game::Equipment> weaker;
        for (const auto& item : Game::BarracksEnv::Instance().GetEquipments("wp_iron_sword"))
            if (item != before) weaker = item;
        ASSERT_TRUE(weaker);
        const std::string gold = Holding("gold_coin");
        const std::string steel = Holding("steel");
        player.Tap("WeaponSlot");
        player.Wait("StorageCloseButton", 5.0);
        player.Tap(StorageCellOf(weaker));
        player.TapWhenShown("EquipButton");
        player.TapWhenShown("YesButton");
        player.Advance(1.0);
        EXPECT_EQ(HeroOf("hr_knight").Weapon(), weaker);
        EXPECT_EQ(weaker->Level, 7);
        EXPECT_EQ(before->Level, 1);
        // The old sword's six levels come back and pay the new one's four: the first two are left over.
        EXPECT_EQ(std::stoi(Holding("gold_coin")),
                  std::stoi(gold) + UpgradeCost(1, "gold_coin") + UpgradeCost(2, "gold_coin"));
        EXPECT_EQ(std::stoi(Holding("steel")), std::stoi(steel) + UpgradeCost(1, "steel") + UpgradeCost(2, "steel"));
        const std::string transferred = Holding("gold_coin");

        // One more level for the worn sword, from the storage's upgrade panel.
        player.Tap(StorageCellOf(weaker));
        player.TapWhenShown("StorageUpgradeButton");
        player.TapWhenShown("UpgradeButton");
        EXPECT_EQ(weaker->Level, 8);
        EXPECT_EQ(std::stoi(Holding("gold_coin")), std::stoi(transferred) - UpgradeCost(7, "gold_coin"));
        Note("gold", Holding("gold_coin"));
        Note("steel", Holding("steel"));
        player.Quit();
    }));

    ASSERT_TRUE(Play([this](Player& player) {
        WaitForCastle(player);
        const auto& barracks = Game::BarracksEnv::Instance();
        EXPECT_TRUE(barracks.IsUnlockedHero("hr_mage_forest"));
        EXPECT_EQ(HeroOf("hr_mage_forest").Level, 2);
        EXPECT_EQ(Holding("hr_mage_forest"), "5");
        EXPECT_EQ(WornWeapon("hr_knight"), "wp_iron_sword level 8");
        int levelOne = 0;
        for (const auto& item : barracks.GetEquipments("wp_iron_sword"))
            if (item != HeroOf("hr_knight").Weapon() && item->Level == 1) ++levelOne;
        EXPECT_EQ(levelOne, 1);
        EXPECT_EQ(Holding("gold_coin"), Noted("gold"));
        EXPECT_EQ(Holding("steel"), Noted("steel"));
        player.Quit();
    }));
}

}  // namespace
}  // namespace journey
