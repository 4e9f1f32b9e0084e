/*
 * These tests check equipment items and the heroes who wear them: how a kind's prefix gives the
 * type, how item numbers are handed out, how fusion raises stats, and how worn items add up to
 * totals and special effects. The plain tests need no configuration, while the fixture-based ones
 * look up rows in the small configuration tables. An item takes its stats from the row matching
 * its kind and level, so a level change has to look the row up again. An item without a row counts
 * as zero and is not an exception.
 */
#include "RosterFixture.h"

#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/Conf.h"
#include "game/config/EquipmentRecords.h"

#include <gtest/gtest.h>

using namespace Game;

namespace {

class EquipmentTest : public roster_test::StateTest {
protected:
    // Builds an item directly, without adding it to the barracks. RefreshData comes last because
    // it finds the row from the fields set above it. An unknown prefix already throws in GetType.
    std::shared_ptr<Equipment> Item(const std::string& kind, std::int32_t level, std::int32_t fusion) {
        auto item = std::make_shared<Equipment>();
        item->Kind = kind;
        item->Type = Equipment::GetType(kind);
        item->Level = level;
        item->Fusion = fusion;
        item->RefreshData();
        return item;
    }
};

TEST(EquipmentKinds, PrefixesDecideTheTypeAndOthersAreNotItems) {
    const std::vector<std::pair<std::string, EquipmentType>> cases = {
        {"wp_sword", EquipmentType::Weapon}, {"gl_x", EquipmentType::Gloves}, {"am_x", EquipmentType::Accessory},
        {"hl_x", EquipmentType::Helmet},     {"ar_x", EquipmentType::Armor},  {"bt_x", EquipmentType::Boots},
        {"spec_x", EquipmentType::Special},
    };
    for (const auto& [kind, type] : cases) {
        EXPECT_EQ(Equipment::GetType(kind), type) << kind;
        EXPECT_TRUE(Equipment::IsValid(kind)) << kind;
    }
    EXPECT_TRUE(Equipment::IsBoots("bt_x"));
    EXPECT_TRUE(Equipment::IsSpecialItem("spec_x"));
    // Prefixes are case-sensitive.
    EXPECT_FALSE(Equipment::IsWeapon("WP_sword"));
    // Near misses are included on purpose: "sp_x" is not the "spec_" prefix, and "hr_knight" names
    // a hero, not an item.
    for (const std::string kind : {"", "gold_coin", "sp_x", "hr_knight"}) {
        EXPECT_FALSE(Equipment::IsValid(kind)) << kind;
        try {
            Equipment::GetType(kind);
            ADD_FAILURE() << kind;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "Unknown equipment type: " + kind);
        }
    }
    // Seven prefixes map to types above, but this length is 6, so do not use it as the number of
    // values GetType can return.
    EXPECT_EQ(Equipment::EquipmentTypeLength(), 6);
}

TEST(EquipmentNumbers, SavedNumbersRaiseTheCounterAndNewItemsFollow) {
    // The counter is shared by all items in the process, so it is reset first to make the numbers
    // independent of tests that ran earlier.
    Equipment::ResetGlobalIndexCount();
    for (int i = 0; i < 12; ++i) Equipment{};
    EXPECT_EQ(Equipment::GlobalIndex(), 12);
    // A given number above the counter raises it, so 57 is followed by 58. A lower one such as 5
    // is kept but does not pull the counter back, so the next new item is 59 and no number is
    // given out twice.
    EXPECT_EQ(Equipment(57).ItemIndex(), 57);
    EXPECT_EQ(Equipment().ItemIndex(), 58);
    EXPECT_EQ(Equipment(5).ItemIndex(), 5);
    EXPECT_EQ(Equipment().ItemIndex(), 59);
    Equipment::ResetGlobalIndexCount();
    EXPECT_EQ(Equipment().ItemIndex(), 1);
}

// The values match base * (1 + 0.35 * fusion) rounded up: 10 at fusion 1 is 13.5, hence 14. Base
// 20 at fusion 1 is exactly 27, so a floating-point error that pushed the product slightly higher
// would give 28 and fail.
TEST(EquipmentFusion, StatsRiseByAThirdAndMoreRoundedUp) {
    const std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> cases = {{10, {10, 14, 17, 21, 24}},
                                                                                   {20, {20, 27, 34, 41, 48}},
                                                                                   {7, {7, 10, 12, 15, 17}},
                                                                                   {3, {3, 5, 6, 7, 8}},
                                                                                   {0, {0, 0, 0, 0, 0}}};
    Equipment item(1);
    for (const auto& [base, values] : cases)
        for (std::int32_t fusion = 0; fusion <= 4; ++fusion) {
            item.Fusion = fusion;
            EXPECT_EQ(item.GetFusionStatValue(base), values[static_cast<std::size_t>(fusion)]) << base << "/" << fusion;
        }
}

TEST_F(EquipmentTest, FusionScalesTheMainStatsOnly) {
    auto plain = Item("ar_plate", 1, 0);
    auto fused = Item("ar_plate", 1, 4);
    // Without a row the stats would read as zero, so the test stops here if the lookup failed.
    ASSERT_TRUE(plain->EquipmentData);
    EXPECT_EQ(plain->Heal(), 40);
    EXPECT_EQ(plain->Armor(), 8);
    // At fusion 4 the factor is 2.4: 40 becomes 96, and 8 becomes 19.2, rounded up to 20.
    EXPECT_EQ(fused->Heal(), 40 + 56);
    EXPECT_EQ(fused->Armor(), 8 + 12);
    EXPECT_EQ(fused->ActionSpeed(), plain->ActionSpeed());
    EXPECT_EQ(fused->CriticalChance(), plain->CriticalChance());
}

TEST_F(EquipmentTest, LevelChangesLookTheRowUpAgainAndBadDowngradesBecomeLevelOne) {
    auto robe = Item("ar_robe", 1, 0);
    // The argument is the number of levels to add, so 1 takes the robe from level 1 to 2.
    robe->UpgradeEquipment(1);
    EXPECT_EQ(robe->Level, 2);
    EXPECT_EQ(robe->Heal(), 24);
    // Five more levels lead past the configured rows. The item survives without data and heals 0
    // until a later change finds a row again.
    robe->UpgradeEquipment(5);
    EXPECT_FALSE(robe->EquipmentData);
    EXPECT_EQ(robe->Heal(), 0);
    // The downgrade takes the level to reach, not a difference. Level 0 is logged and replaced by
    // 1, which has a row, so healing returns to 20.
    testing_support::ExpectLoggedError("DowngradeEquipment: bad arg newLevel: '0', will fixed to 1");
    robe->DowngradeEquipment(0);
    EXPECT_EQ(robe->Level, 1);
    EXPECT_EQ(robe->Heal(), 20);
}

TEST_F(EquipmentTest, SlotsFollowTheTypeAndWalksFollowTheFixedOrder) {
    Hero hero;
    auto boots = Item("bt_sandals", 1, 0);
    auto weapon = Item("wp_sword", 1, 0);
    auto helmet = Item("hl_cap", 1, 0);
    hero.EquipItem(boots, false);
    hero.EquipItem(weapon, false);
    hero.EquipItem(helmet, false);
    EXPECT_EQ(hero.Legs(), boots);
    EXPECT_EQ(hero.GetEquipmentByType(EquipmentType::Boots), boots);
    // The items were put on as boots, weapon, helmet but come back as boots, helmet, weapon, so
    // the walk does not depend on the order of equipping.
    EXPECT_EQ(hero.GetEquipments(), (std::vector<Hero::ItemPtr>{boots, helmet, weapon}));
    EXPECT_TRUE(hero.HaveEquipmentWithIndex(weapon->ItemIndex()));
    EXPECT_THROW(hero.GetEquipmentByType(static_cast<EquipmentType>(9)), ArgumentOutOfRangeError);

    // The clone has its own slots but points to the same items: emptying its weapon slot leaves
    // the hero armed, while a change made to a shared item would show on both.
    auto preview = hero.Clone();
    preview->RemoveItemByType(EquipmentType::Weapon);
    EXPECT_EQ(hero.Weapon(), weapon);
    EXPECT_FALSE(preview->Weapon());
    EXPECT_EQ(preview->Helmet(), helmet);

    hero.RemoveItemByType(EquipmentType::Boots);
    EXPECT_FALSE(hero.Legs());
    testing_support::ExpectLoggedError("EquipItem == null, fromLoadContent=True");
    // Equipping null is logged and leaves the slots alone; the helmet and weapon remain after the
    // boots were removed.
    hero.EquipItem(nullptr, true);
    EXPECT_EQ(hero.GetEquipments().size(), 2u);
}

TEST_F(EquipmentTest, TotalsSumTheWornItems) {
    Hero hero;
    hero.EquipItem(Item("ar_plate", 1, 1), false);
    hero.EquipItem(Item("hl_cap", 1, 0), false);
    hero.EquipItem(Item("gl_leather", 1, 0), false);
    // The plate at fusion 1 gives 40 * 1.35 = 54 health and 8 * 1.35 = 10.8, rounded up to 11
    // armor. Fusion is applied per item, before the sum.
    EXPECT_EQ(hero.TotalEquipmentHealth(), 54 + 8);
    EXPECT_EQ(hero.TotalEquipmentArmor(), 11 + 1 + 1);
    EXPECT_EQ(hero.TotalEquipmentDamage(), 2);
}

TEST_F(EquipmentTest, FusionSpecialsJoinAsTheirLevelIsReached) {
    // The plate's fusion record has specials 1 and 3; its row has one special of its own.
    const std::vector<std::pair<std::int32_t, std::vector<std::string>>> cases = {
        {0, {"inc_health"}},
        {1, {"inc_health", "inc_health"}},
        {2, {"inc_health", "inc_health"}},
        {3, {"inc_health", "inc_health", "stun"}},
        {4, {"inc_health", "inc_health", "stun"}},
    };
    // The row's own special comes first, the fusion special for level 1 joins from fusion 1 and
    // "stun" from fusion 3, so levels 2 and 4 add nothing new.
    for (const auto& [fusion, kinds] : cases) {
        Hero hero;
        hero.EquipItem(Item("ar_plate", 1, fusion), false);
        hero.UpdateSpecialEffects();
        std::vector<std::string> found;
        for (const auto& effect : hero.SpecialEffectDescList()) found.push_back(effect->DescKind());
        EXPECT_EQ(found, kinds) << fusion;
    }
}

TEST_F(EquipmentTest, AnItemWithoutARowIsReportedAndAddsNothing) {
    Hero hero;
    // Level 9 has no row for this kind. The item can still be worn; the error is logged when the
    // effects are updated, naming type, kind, level and fusion.
    hero.EquipItem(Item("ar_robe", 9, 0), false);
    testing_support::ExpectLoggedError("item.EquipmentData == null at Armor ar_robe/9/0");
    hero.UpdateSpecialEffects();
    EXPECT_TRUE(hero.SpecialEffectDescList().empty());
    EXPECT_EQ(hero.TotalEquipmentHealth(), 0);
}

}  // namespace
