/*
 * Checks the unit record: its stars, the items it carries, what is saved of it, and how it is
 * built from configuration rows. A small Item class stands for combat items, so merging can be
 * followed without the real ones. Stars and items meet in three places: merging two units raises
 * one and moves items across, a book spends itself on a star, and a save holds both. The last two
 * tests need no combat fixture, since they only turn enemy and hero rows into records.
 */
#include "game/combat/units/UnitData.h"

#include "CombatFixture.h"

#include "game/combat/units/IBuffData.h"

namespace {

using namespace Game;
using combat_test::CombatFixture;

// An item that merges with an equal one into the next rarity, as combat items do.
class Item : public IBuffData {
public:
    // A book gets no base effect, so BaseEffect answers a null pointer for it.
    Item(BuffType type, BuffRarity rarity, int bookLimit = 0) : _type(type), _rarity(rarity), _bookLimit(bookLimit) {
        if (type != BuffType::Book)
            _base = EffectFactory::Create(EffectDesc::Parse("inc_phys_damage 1"), EffectSourceType::Buff);
    }
    BuffType GetBuffType() const override { return _type; }
    BuffRarity GetBuffRarity() const override { return _rarity; }
    const EffectPtr& BaseEffect() const override { return _base; }
    const std::vector<EffectPtr>& Effects() const override { return _bonus; }
    // Only items of equal type and rarity merge. Refusing Legend also protects Upgrade, which adds
    // one to the rarity without a check of its own and so depends on CanMerge being asked first.
    bool CanMerge(const IBuffData& other) const override {
        if (_type == BuffType::Book || _rarity == BuffRarity::Legend) return false;
        return other.GetBuffType() == _type && other.GetBuffRarity() == _rarity;
    }
    void Upgrade(const IBuffData&) override { _rarity = static_cast<BuffRarity>(static_cast<int>(_rarity) + 1); }
    int GetBookBuffLimit() const override { return _bookLimit; }

private:
    BuffType _type;
    BuffRarity _rarity;
    int _bookLimit;
    EffectPtr _base;
    std::vector<EffectPtr> _bonus;
};

std::shared_ptr<Item> MakeItem(BuffType type, BuffRarity rarity, int bookLimit = 0) {
    return std::make_shared<Item>(type, rarity, bookLimit);
}

UnitData Hero(int stars, UnitTeam team = UnitTeam::TeamPlayer) {
    return UnitData("hr_knight", team, 100, 10, 10, 5, 100, stars, 0.0f, 0.0f, {}, {}, {}, {});
}

class UnitDataTest : public CombatFixture {};

TEST_F(UnitDataTest, StarsRiseToTheCapForPlayersOnly) {
    auto hero = Hero(4);
    EXPECT_TRUE(hero.CanUpgradeStars());
    hero.UpgradeStars();
    EXPECT_EQ(hero.Stars(), 5);
    EXPECT_FALSE(hero.CanUpgradeStars());
    EXPECT_THROW(hero.UpgradeStars(), std::logic_error);
    EXPECT_EQ(hero.Stars(), 5);

    auto enemy = Hero(2, UnitTeam::TeamEnemy);
    EXPECT_FALSE(enemy.CanUpgradeStars());
    // For an enemy the call is silently ignored, whereas a player's unit at the cap throws.
    EXPECT_NO_THROW(enemy.UpgradeStars());
    EXPECT_EQ(enemy.Stars(), 2);

    // Merging needs equal stars below the cap: two five-star units match but have nowhere to rise.
    EXPECT_TRUE(Hero(2).CanMerge(Hero(2)));
    EXPECT_FALSE(Hero(2).CanMerge(Hero(3)));
    EXPECT_FALSE(Hero(5).CanMerge(Hero(5)));
}

TEST_F(UnitDataTest, ItemsMergeInCascadesAndFitAtMostThree) {
    auto hero = Hero(1);
    auto sword = MakeItem(BuffType::Sword, BuffRarity::Common);
    hero.ApplyBuff(sword);
    hero.ApplyBuff(MakeItem(BuffType::Sword, BuffRarity::Rare));
    hero.ApplyBuff(MakeItem(BuffType::Bow, BuffRarity::Common));
    // All three places are taken, yet this sword is accepted because it merges. It turns the first
    // sword Rare, which then matches the second and becomes Epic, leaving two items. The first
    // sword object survives the cascade and keeps its place, so the pointer still compares equal.
    hero.ApplyBuff(MakeItem(BuffType::Sword, BuffRarity::Common));
    ASSERT_EQ(hero.Buffs().size(), 2u);
    EXPECT_EQ(hero.Buffs()[0], sword);
    EXPECT_EQ(sword->GetBuffRarity(), BuffRarity::Epic);
    EXPECT_EQ(hero.Buffs()[1]->GetBuffType(), BuffType::Bow);

    hero.ApplyBuff(MakeItem(BuffType::Staff, BuffRarity::Common));
    // The staff has filled the third place, so a new type is refused while an item that would
    // merge still fits.
    EXPECT_FALSE(hero.CanApplyBuff(*MakeItem(BuffType::Shield, BuffRarity::Common)));
    EXPECT_TRUE(hero.CanApplyBuff(*MakeItem(BuffType::Staff, BuffRarity::Common)));
    EXPECT_THROW(hero.ApplyBuff(MakeItem(BuffType::Shield, BuffRarity::Common)), std::logic_error);
}

TEST_F(UnitDataTest, BooksRaiseStarsUpToTheirLimitAndAreNeverCarried) {
    auto hero = Hero(2);
    // The limit is the highest star count a book works on, compared before the raise: at 2 stars a
    // limit of 1 is refused, while a limit of 2 lifts the hero to 3.
    EXPECT_FALSE(hero.CanApplyBuff(*MakeItem(BuffType::Book, BuffRarity::Common, 1)));
    auto book = MakeItem(BuffType::Book, BuffRarity::Common, 2);
    ASSERT_TRUE(hero.CanApplyBuff(*book));
    hero.ApplyBuff(book);
    EXPECT_EQ(hero.Stars(), 3);
    EXPECT_TRUE(hero.Buffs().empty());
}

TEST_F(UnitDataTest, UpgradeTakesTheOthersItemsAndGivesBackWhatDoesNotFit) {
    auto hero = Hero(2);
    for (auto type : {BuffType::Sword, BuffType::Bow, BuffType::Staff})
        hero.ApplyBuff(MakeItem(type, BuffRarity::Common));
    auto other = Hero(2);
    auto shield = MakeItem(BuffType::Shield, BuffRarity::Common);
    auto armor = MakeItem(BuffType::Armor, BuffRarity::Common);
    other.ApplyBuff(shield);
    other.ApplyBuff(MakeItem(BuffType::Bow, BuffRarity::Common));
    other.ApplyBuff(armor);
    // The hero is already full, so only the bow finds a partner and turns Rare in its place. The
    // shield and the armor come back in the order the other unit carried them. The other unit
    // keeps its three items, so the caller must discard it, or the bow would exist twice.
    const auto leftOver = hero.Upgrade(other);
    EXPECT_EQ(hero.Stars(), 3);
    EXPECT_EQ(leftOver, (std::vector<std::shared_ptr<IBuffData>>{shield, armor}));
    EXPECT_EQ(hero.Buffs()[1]->GetBuffRarity(), BuffRarity::Rare);
    EXPECT_EQ(other.Buffs().size(), 3u);

    // Given a list, UnequipBuffs removes just those items and answers them; without an argument it
    // strips everything.
    const auto some = hero.UnequipBuffs(std::vector<std::shared_ptr<IBuffData>>{hero.Buffs()[2]});
    EXPECT_EQ(some.size(), 1u);
    EXPECT_EQ(hero.Buffs().size(), 2u);
    EXPECT_EQ(hero.UnequipBuffs().size(), 2u);
    EXPECT_TRUE(hero.Buffs().empty());
}

TEST_F(UnitDataTest, SavesKindStarsAndCarriedItemsAndCapsStars) {
    UnitSource source;
    source.Position = {2, 3};
    source.Data = std::make_shared<UnitData>(Hero(2));
    EXPECT_TRUE(source.GetSave().EquippedBuffs.empty());
    source.Data->ApplyBuff(MakeItem(BuffType::Sword, BuffRarity::Rare));
    const auto save = source.GetSave();
    EXPECT_EQ(save.Position, CellPosition(2, 3));
    EXPECT_EQ(save.Kind, "hr_knight");
    EXPECT_EQ(save.Stars, 2);
    ASSERT_EQ(save.EquippedBuffs.size(), 1u);
    EXPECT_EQ(save.EquippedBuffs[0].BuffRarity, BuffRarity::Rare);
    EXPECT_EQ(save.EquippedBuffs[0].BaseEffectDesc->Kind, "inc_phys_damage");

    // The record accepts 7 stars; it is the save that caps them at 5 and logs the error. The
    // expectation is registered before the call that logs.
    source.Data = std::make_shared<UnitData>(Hero(7));
    testing_support::ExpectLoggedError("save.Stars (7) >= Conf.HeroMaxStars");
    EXPECT_EQ(source.GetSave().Stars, 5);
}

}  // namespace

#include "game/config/HeroRecords.h"
#include "game/config/LevelRecords.h"

namespace {

TEST(UnitDataEnemy, ScalesTheRowByTheMapBalanceAndTheLevelStep) {
    Game::VOEnemy enemy;
    enemy.Kind = "en_orc";
    enemy.Health = 100;
    enemy.DamagePhysical = 10;
    enemy.DamageMagical = 3;
    enemy.Defence = 7;
    enemy.ActionSpeed = 90;
    enemy.ResistanceList = {Game::VOSpellHitType::Fire};
    Game::VOBoardMapBalance balance;
    balance.BaseHealth = 1.5f;
    balance.BaseDamage = 1.25f;
    balance.BaseDefence = 1.1f;
    balance.AddHealth = 0.1f;
    balance.AddDamage = 0.05f;
    balance.AddDefence = 0.2f;

    // The two numbers are the stars and the level step. At step 0 only the base factors apply, and
    // action speed has none: it stays 90.
    auto first = Game::UnitData::CreateData(enemy, balance, 2, 0, {});
    EXPECT_EQ(first->Health(), 150);
    EXPECT_EQ(first->PhysicalDamage(), 12);  // 12.5 truncated
    EXPECT_EQ(first->MagicalDamage(), 3);    // 3.75 truncated
    EXPECT_EQ(first->Defence(), 7);          // 7.7 truncated
    EXPECT_EQ(first->ActionSpeed(), 90);
    EXPECT_EQ(first->Team(), Game::UnitTeam::TeamEnemy);
    EXPECT_EQ(first->Stars(), 2);
    EXPECT_EQ(first->ResistanceList(), enemy.ResistanceList);
    EXPECT_FLOAT_EQ(first->CriticalChance(), 0.0f);

    // Each step adds its share to the factor without compounding: two steps of 0.1 give 1.2, so
    // health is 180, where 1.1 squared would give 181. Truncation happens once, at the end:
    // defence is 7.7 x 1.4 = 10.78, cut to 10, while starting from the 7 shown at step 0 would
    // give 9.8 and so 9.
    auto third = Game::UnitData::CreateData(enemy, balance, 1, 2, {});
    EXPECT_EQ(third->Health(), 180);         // 150 x 1.2
    EXPECT_EQ(third->PhysicalDamage(), 13);  // 12.5 x 1.1 = 13.75
    EXPECT_EQ(third->Defence(), 10);         // 7.7 x 1.4 = 10.78
}

}  // namespace

namespace {

// Without a roster hero the record is the level row as it stands; the blessing's effects come first in
// the base effects only after the roster's specials, and the row's move speed is never taken.
TEST(UnitDataHero, TakesTheLevelRowTheBlessingAndTheArenaEffects) {
    Game::VOHero row;
    row.Kind = "hr_knight";
    row.Health = 500;
    row.DamagePhysical = 40;
    row.DamageMagical = 5;
    row.Defence = 30;
    row.ActionSpeed = 95;
    row.MoveSpeed = 140;
    row.CriticalChance = 5.0f;
    row.CriticalDamage = 50.0f;
    const auto blessing =
        Game::EffectFactory::Create(Game::EffectDesc::Parse("inc_health 10"), Game::EffectSourceType::Buff);
    const auto arena =
        Game::EffectFactory::Create(Game::EffectDesc::Parse("inc_phys_damage 5"), Game::EffectSourceType::Buff);

    // The null argument is the absent roster hero. Three stars leave the row's health at 500,
    // because star scaling belongs to the stat recalculation and not to the record.
    const auto data = Game::UnitData::CreateData(row, 3, nullptr, {blessing}, {arena});
    EXPECT_EQ(data->Kind(), "hr_knight");
    EXPECT_EQ(data->Team(), Game::UnitTeam::TeamPlayer);
    EXPECT_EQ(data->Stars(), 3);
    EXPECT_EQ(data->Health(), 500);
    EXPECT_EQ(data->PhysicalDamage(), 40);
    EXPECT_EQ(data->MagicalDamage(), 5);
    EXPECT_EQ(data->Defence(), 30);
    EXPECT_EQ(data->ActionSpeed(), 95);
    EXPECT_FLOAT_EQ(data->CriticalChance(), 5.0f);
    EXPECT_FLOAT_EQ(data->CriticalDamage(), 50.0f);
    ASSERT_EQ(data->BaseEffectsList().size(), 1u);
    // Comparing pointers shows that the record shares the given effect objects and does not copy
    // them.
    EXPECT_EQ(data->BaseEffectsList()[0], blessing);
    ASSERT_EQ(data->ArenaEffectsList().size(), 1u);
    EXPECT_EQ(data->ArenaEffectsList()[0], arena);
    EXPECT_TRUE(data->ResistanceList().empty());
    EXPECT_TRUE(data->WeaknessList().empty());
    EXPECT_TRUE(data->Buffs().empty());

    const auto bare = Game::UnitData::CreateData(row, 1, nullptr, {}, {});
    EXPECT_TRUE(bare->BaseEffectsList().empty());
}

}  // namespace
