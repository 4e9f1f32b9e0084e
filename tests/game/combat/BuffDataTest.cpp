/*
 * Checks how items grow by merging, how their bonus effects are drawn, and how they survive being
 * saved and loaded. Merging two equal items raises the rarity of the one that is upgraded and may
 * add effects to it, and the draws come from the manager's shared random generator, so a fixed
 * seed repeats them. Saving turns an item into descriptors from which a new item can be built
 * without the item configuration.
 */
#include "game/combat/units/BuffData.h"

#include "CombatFixture.h"

#include "game/combat/units/Buff.h"
#include "game/config/CombatRecords.h"

namespace {

using namespace Game;
using combat_test::CombatFixture;

class BuffDataTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        combat_test::UseSwordItems();
    }
    // Lists the bonus effects in their stored order, which the tests rely on. The base effect is
    // held apart and does not appear here.
    static std::vector<std::string> Kinds(const IBuffData& item) {
        std::vector<std::string> kinds;
        for (const auto& effect : item.Effects()) kinds.push_back(effect->DescKind());
        return kinds;
    }
};

TEST_F(BuffDataTest, MergingRaisesRarityAndDrawsBonusEffects) {
    BuffData sword(BuffType::Sword, BuffRarity::Common);
    EXPECT_EQ(sword.BaseEffect()->DescKind(), "inc_phys_damage");
    EXPECT_TRUE(sword.CanMerge(BuffData(BuffType::Sword, BuffRarity::Common)));
    EXPECT_FALSE(sword.CanMerge(BuffData(BuffType::Sword, BuffRarity::Rare)));
    sword.Upgrade(BuffData(BuffType::Sword, BuffRarity::Common));
    EXPECT_EQ(sword.GetBuffRarity(), BuffRarity::Rare);
    // Two Common swords make a Rare one with a stronger base effect but no bonus; the first bonus
    // arrives with Epic.
    EXPECT_TRUE(sword.Effects().empty());
    EXPECT_FLOAT_EQ(sword.BaseEffect()->GetMechanic(EffectMechanic::ModifyPhysicalDamage), 20.0f);

    sword.Upgrade(BuffData(BuffType::Sword, BuffRarity::Rare));
    EXPECT_EQ(sword.GetBuffRarity(), BuffRarity::Epic);
    ASSERT_EQ(sword.Effects().size(), 1u);

    BuffData other(BuffType::Sword, BuffRarity::Rare);
    other.Upgrade(BuffData(BuffType::Sword, BuffRarity::Rare));
    sword.Upgrade(other);
    EXPECT_EQ(sword.GetBuffRarity(), BuffRarity::Legend);
    // The three are the sword's own bonus at 0, the one absorbed from the other sword at 1 and a
    // newly drawn one at 2. The new one must differ from both others.
    ASSERT_EQ(sword.Effects().size(), 3u);
    const auto kinds = Kinds(sword);
    EXPECT_EQ(kinds[1], Kinds(other)[0]);
    // The absorbed bonus comes over as a fresh effect of its descriptor, sharing no state with the old item.
    EXPECT_NE(sword.Effects()[1], other.Effects()[0]);
    EXPECT_NE(sword.Effects()[1]->Desc(), other.Effects()[0]->Desc());
    EXPECT_EQ(sword.Effects()[1]->Desc()->Values, other.Effects()[0]->Desc()->Values);
    EXPECT_NE(kinds[2], kinds[0]);
    EXPECT_NE(kinds[2], kinds[1]);
    // Equal type and rarity are not enough at Legend, which is the top: CanMerge refuses and
    // Upgrade throws.
    EXPECT_FALSE(sword.CanMerge(sword));
    EXPECT_THROW(sword.Upgrade(other), std::logic_error);
}

TEST_F(BuffDataTest, TheSameRunSeedDrawsTheSameBonuses) {
    std::vector<std::string> first;
    for (int pass = 0; pass < 2; ++pass) {
        manager->Random.Reseed(42);
        std::vector<std::string> drawn;
        for (int i = 0; i < 8; ++i)
            drawn.push_back(BuffData::GetRandomEffectDesc(BuffType::Sword, BuffRarity::Epic, {})->Kind);
        if (pass == 0) first = drawn;
        else
            EXPECT_EQ(drawn, first);
    }
    // The last argument lists kinds that may not be drawn. With these two ruled out inc_health is
    // what remains, whatever the seed.
    EXPECT_EQ(
        BuffData::GetRandomEffectDesc(BuffType::Sword, BuffRarity::Epic, {"inc_crit_chance", "inc_evasion"})->Kind,
        "inc_health");
}

TEST_F(BuffDataTest, BooksAndSavedItems) {
    BuffData book(BuffType::Book, BuffRarity::Epic);
    // A book reports Common whatever rarity it was made with; that rarity shows in its limit
    // instead, 2 for Epic and 4 for Rare or Legend. It has no base effect, so BaseEffect() is
    // null.
    EXPECT_EQ(book.GetBuffRarity(), BuffRarity::Common);
    EXPECT_EQ(book.BaseEffect(), nullptr);
    EXPECT_EQ(book.GetBookBuffLimit(), 2);
    EXPECT_EQ(BuffData(BuffType::Book, BuffRarity::Rare).GetBookBuffLimit(), 4);
    EXPECT_EQ(BuffData(BuffType::Book, BuffRarity::Legend).GetBookBuffLimit(), 4);
    EXPECT_THROW(book.Upgrade(book), std::logic_error);

    BuffSource source;
    source.Position = {1, 0};
    auto sword = std::make_shared<BuffData>(BuffType::Sword, BuffRarity::Rare);
    sword->AddEffects({EffectDesc::Parse("inc_evasion 5"), EffectDesc::Parse("stun 1")});
    source.Data = sword;
    // The save is taken while the configuration is still there, before it is cleared below.
    const auto save = source.GetSave();
    EXPECT_EQ(save.Position, CellPosition(1, 0));
    // The loaded item is built from the saved descriptors, not from the configuration.
    Conf::CombatItems.clear();
    BuffData loaded(save);
    EXPECT_EQ(loaded.GetBuffRarity(), BuffRarity::Rare);
    EXPECT_FLOAT_EQ(loaded.BaseEffect()->GetMechanic(EffectMechanic::ModifyPhysicalDamage), 20.0f);
    EXPECT_EQ(Kinds(loaded), (std::vector<std::string>{"inc_evasion", "stun"}));

    auto& placed = units->AddBuff(source);
    EXPECT_EQ(units->GetBuffs(), std::vector<Buff*>{&placed});
    EXPECT_EQ(units->GetObject({1, 0}), &placed);
    EXPECT_TRUE(units->GetUnits().empty());
}

}  // namespace
