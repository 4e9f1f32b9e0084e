/*
 * Builds single skill actions from hand-made data and applies them to units, comparing the
 * resulting health, shield, mana and effects with exact numbers. An action is created from a
 * configuration, captures its caster, and is then applied to one target at a time. Capture has to
 * come before Apply and GetDescValues, because the caster's stats and the critical roll enter
 * there. Passing true as its second argument leaves the roll out, which keeps the expected numbers
 * exact.
 */
#include "game/combat/skills/SkillActions.h"

#include "CombatFixture.h"

#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/SpellRecords.h"

namespace {

using namespace Game;
using combat_test::CombatFixture;
using Words = std::vector<std::string>;

class SkillActionsTest : public CombatFixture {
protected:
    // Wraps the kind and its data in a configuration and lets the factory choose the action class.
    // The data may be null for kinds that need none, such as the taunt below. The hit type goes to
    // the factory separately and matters for weaknesses.
    std::unique_ptr<AbstractSkillAction> Make(SpellAction kind, std::shared_ptr<const ISkillActionData> value,
                                              VOSpellHitType hitType = VOSpellHitType::None) {
        VOCombatSpellAction configured;
        configured.Action = kind;
        configured.ActionValue = std::move(value);
        return AbstractSkillAction::Create(configured, hitType);
    }
};

TEST_F(SkillActionsTest, DamageScalesWithTheCasterAndCritsAddCriticalDamage) {
    auto& caster = AddUnit({.physicalDamage = 40});
    auto& target = AddUnit({.team = UnitTeam::TeamEnemy, .health = 1000});
    auto action = Make(SpellAction::TargetPhysicalDamage, std::make_shared<DamageSkillData>(150));
    // 150 percent of the caster's 40 gives 60, which is both the described value and the loss from
    // 1000 to 940.
    action->Capture(caster, false);
    EXPECT_EQ(action->GetDescValues(), std::optional<Words>(Words{"60"}));
    // The caster is on its own side, so the damage action refuses it and returns false.
    EXPECT_FALSE(action->Apply(SkillType::Attack, caster));
    EXPECT_TRUE(action->Apply(SkillType::Ultimate, target));
    EXPECT_EQ(target.Balance().Health(), 940);

    caster.AddCombatEffect(Effect("inc_crit_chance 100"), false, false);
    caster.AddCombatEffect(Effect("inc_crit_damage 50"), false, false);
    // The effect asks for 100, yet the chance comes out at 70, so a critical hit is likely but not
    // certain.
    ASSERT_FLOAT_EQ(caster.Balance().CriticalChance(), 70.0f);
    int critical = 0;
    // A new action is made for each round because the roll happens in Capture. A normal roll shows
    // 60, and a critical one adds the 50 percent bonus for 90.
    for (int i = 0; i < 50; ++i) {
        auto roll = Make(SpellAction::TargetPhysicalDamage, std::make_shared<DamageSkillData>(150));
        roll->Capture(caster, false);
        const auto shown = (*roll->GetDescValues())[0];
        EXPECT_TRUE(shown == "60" || shown == "90") << shown;
        critical += shown == "90" ? 1 : 0;
    }
    // At 70 percent, about 35 of the 50 rolls should be critical. Requiring more than 20 leaves a
    // wide margin, so bad luck very rarely fails the test.
    EXPECT_GT(critical, 20);
    // The caster still has its 70 percent chance here, but a capture with true has to show the
    // plain 60.
    auto preview = Make(SpellAction::TargetPhysicalDamage, std::make_shared<DamageSkillData>(150));
    preview->Capture(caster, true);
    EXPECT_EQ((*preview->GetDescValues())[0], "60");
}

TEST_F(SkillActionsTest, StealthAlwaysCritsWithoutABonusUnlessCriticalsAreOff) {
    auto& caster = AddUnit({.physicalDamage = 40});
    caster.AddCombatEffect(Effect("stealth"), false, false);
    int amount = 60;
    // The amount is passed by reference so that a critical hit can raise it. This caster has no
    // critical damage bonus, so the hit counts as critical and the amount stays 60.
    EXPECT_TRUE(AbstractSkillAction::GetCritical(caster, amount));
    EXPECT_EQ(amount, 60);
    // Stealth is still active, so this shows that disable_crit wins over it.
    caster.AddCombatEffect(Effect("disable_crit"), false, false);
    EXPECT_FALSE(AbstractSkillAction::GetCritical(caster, amount));
}

TEST_F(SkillActionsTest, HolyScalingAndChainFallback) {
    // Both rows fit eight tenths of the two stats added together: 7 and 3 give 8, and 10 and 10
    // give 16.
    const std::pair<std::pair<int, int>, int> holy[] = {{{7, 3}, 8}, {{10, 10}, 16}};
    for (const auto& [stats, expected] : holy) {
        auto& caster = AddUnit({.physicalDamage = stats.first, .magicalDamage = stats.second});
        EXPECT_EQ(ScalingSkillAction::GetScaling(caster, DamageScaling::Holy), expected);
    }
    auto& caster = AddUnit({.physicalDamage = 100});
    std::vector<int> dealt;
    // The last word is the percentage that each strike keeps of the one before. With 50 the
    // strikes deal 100, 50 and 25; with 100 all three deal 100.
    for (const char* fallback : {"50", "100"}) {
        auto chain = Make(SpellAction::TargetPhysicalChain,
                          std::make_shared<ChainDamageSkillData>(Words{"100", "3", "2", fallback}));
        chain->Capture(caster, true);
        for (int strike = 0; strike < 3; ++strike) {
            // Every strike gets a fresh target, so the falling damage can only come from the
            // strike count that the action keeps.
            auto& target = AddUnit({.team = UnitTeam::TeamEnemy, .health = 1000});
            chain->Apply(SkillType::Active, target);
            dealt.push_back(1000 - target.Balance().Health());
        }
    }
    EXPECT_EQ(dealt, (std::vector<int>{100, 50, 25, 100, 100, 100}));
}

TEST_F(SkillActionsTest, DamageOverTimeSharesTicksPerTargetAndAppliesWeaknessOnce) {
    auto& caster = AddUnit({.physicalDamage = 100});
    auto& target = AddUnit({.team = UnitTeam::TeamEnemy, .health = 1000});
    // 25 percent of 100 is 25 in all, and each application deals a tenth of it, 2.5.
    auto dot = Make(SpellAction::AreaPhysicalDamageOverTime, std::make_shared<DamageOverTimeSkillData>(25, 2.5f));
    dot->Capture(caster, true);
    EXPECT_EQ(dot->GetDescValues(), std::optional<Words>(Words{"25", "2.5"}));
    std::vector<int> ticks;
    // Health is whole, so the fraction left by one tick is carried into the next: 2, then 3, then
    // 2, then 3, which adds up to exactly 10 after four ticks.
    for (int i = 0; i < 4; ++i) {
        const int before = target.Balance().Health();
        EXPECT_TRUE(dot->Apply(SkillType::Active, target));
        ticks.push_back(before - target.Balance().Health());
    }
    EXPECT_EQ(ticks, (std::vector<int>{2, 3, 2, 3}));

    auto& weak = AddUnit({.team = UnitTeam::TeamEnemy, .health = 1000, .weaknesses = {VOSpellHitType::Poison}});
    auto poison = Make(SpellAction::AreaPhysicalDamageOverTime, std::make_shared<DamageOverTimeSkillData>(100, 1.0f),
                       VOSpellHitType::Poison);
    poison->Capture(caster, true);
    // Ten ticks of a tenth each make up the full 100, and the Poison weakness raises the total to
    // 130, leaving 870.
    for (int i = 0; i < 10; ++i) poison->Apply(SkillType::Active, weak);
    EXPECT_EQ(weak.Balance().Health(), 870);
}

TEST_F(SkillActionsTest, EffectActionsRespectSidesAndShields) {
    auto& caster = AddUnit({.physicalDamage = 100});
    auto& ally = AddUnit({.health = 1000});
    auto& enemy = AddUnit({.team = UnitTeam::TeamEnemy, .health = 1000});
    auto poisonData = std::make_shared<EffectSkillData>(Words{"physical_dot_poison", "50", "2"});
    auto poison = Make(SpellAction::TargetEffect, poisonData);
    poison->Capture(caster, true);
    // A harmful effect refuses an ally outright: neither the hit nor the effect may land.
    EXPECT_FALSE(poison->Apply(SkillType::Attack, ally));
    EXPECT_EQ(ally.Balance().Health(), 1000);
    EXPECT_TRUE(ally.EffectsOf(EffectOrder::Combat).empty());
    EXPECT_TRUE(poison->Apply(SkillType::Attack, enemy));
    EXPECT_EQ(enemy.Balance().Health(), 950);  // the accompanying hit
    ASSERT_EQ(enemy.EffectsOf(EffectOrder::Combat).size(), 1u);
    // The effect records which kind of skill brought it, here the Attack passed to Apply.
    EXPECT_EQ(enemy.EffectsOf(EffectOrder::Combat).front()->Source().Type, EffectSourceType::Attack);
    // The description gives the numbers only and leaves out the effect's name.
    EXPECT_EQ(poison->GetDescValues(), std::optional<Words>(Words{"50", "2"}));
    // The number 7 is cast to a skill type on purpose, and Apply must reject it with an exception
    // instead of picking some source type.
    EXPECT_THROW(poison->Apply(static_cast<SkillType>(7), enemy), ArgumentOutOfRangeError);

    auto area = Make(SpellAction::AreaEffectOverTime,
                     std::make_shared<EffectOverTimeSkillData>(Words{"3", "magical_dot_ignite", "100", "2"}));
    area->Capture(caster, true);
    auto& shielded = AddUnit({.team = UnitTeam::TeamEnemy, .health = 1000});
    shielded.AddShield(1000);
    // Ten applications take 100 from the shield, 10 each, which leaves 900. The shield never runs
    // out, so the effect never gets its chance.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(area->Apply(SkillType::Active, shielded));
    // While the shield holds, the area deals its tick share instead of adding the effect.
    EXPECT_TRUE(shielded.EffectsOf(EffectOrder::Combat).empty());
    EXPECT_EQ(shielded.Balance().Shield(), 900);
    // Without a shield, the very same action adds its effect on the first application.
    auto& bare = AddUnit({.team = UnitTeam::TeamEnemy, .health = 1000});
    EXPECT_TRUE(area->Apply(SkillType::Active, bare));
    EXPECT_EQ(bare.EffectsOf(EffectOrder::Combat).size(), 1u);
    EXPECT_EQ(area->GetDescValues(), std::optional<Words>(Words{"3", "100", "2"}));
}

TEST_F(SkillActionsTest, HealsShieldsManaTauntCleanseAndManaOnKill) {
    auto& caster = AddUnit({.health = 500, .defence = 30});
    auto& ally = AddUnit({.health = 1000});
    auto& enemy = AddUnit({.team = UnitTeam::TeamEnemy, .health = 40});
    // The ally starts at 1000 and has to be wounded first, or the heals would have nothing to
    // restore. The 600 leaves it at 400.
    auto wound = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, false, false, true, false, 600);
    enemy.ApplyDamage(&ally, wound);

    auto heal = Make(SpellAction::TargetHeal, std::make_shared<HealSkillData>(Words{"20"}));
    heal->Capture(caster, true);
    EXPECT_FALSE(heal->Apply(SkillType::Active, enemy));
    EXPECT_TRUE(heal->Apply(SkillType::Active, ally));
    // 400 plus 200, a fifth of the ally's own 1000.
    EXPECT_EQ(ally.Balance().Health(), 600);
    EXPECT_EQ(heal->GetDescValues(), std::optional<Words>(Words{"20%"}));

    auto fromMax =
        Make(SpellAction::TargetHealFromMaxHealth, std::make_shared<HealFromMaxHealthSkillData>(Words{"10"}));
    fromMax->Capture(caster, true);
    fromMax->Apply(SkillType::Active, ally);
    // 600 plus 50, a tenth of the caster's 500 and not of the ally's 1000.
    EXPECT_EQ(ally.Balance().Health(), 650);

    auto shield = Make(SpellAction::SelfShield, std::make_shared<ShieldSkillData>(Words{"50"}));
    shield->Capture(caster, true);
    // The cast to a reference throws if the action is of another class, so this line checks the
    // class as well as the flag.
    EXPECT_TRUE(dynamic_cast<TargetSkillAction&>(*shield).TargetSelf());
    shield->Apply(SkillType::Active, caster);
    // The defence of 30 plus 50 percent of it, 15, makes 45.
    EXPECT_EQ(caster.Balance().Shield(), 30 + 15);

    enemy.ChangeMana(50);
    auto burn = Make(SpellAction::TargetBurnMana, std::make_shared<BurnManaData>(Words{"30"}));
    burn->Capture(caster, true);
    burn->Apply(SkillType::Active, enemy);
    // The burn takes 30 from the 50 mana given above.
    EXPECT_EQ(enemy.Balance().Mana(), 20);

    auto taunt = Make(SpellAction::TargetTaunt, nullptr);
    taunt->Capture(caster, true);
    taunt->Apply(SkillType::Active, enemy);
    // The taunt turns the enemy's current target to the caster, identified by its object index.
    EXPECT_EQ(enemy.CurrentTargetIndex(), caster.ObjectIndex());

    // The ally gets a debuff and the enemy a buff, so that each cleanse has one side to act on and
    // one to refuse.
    ally.AddCombatEffect(Effect("dec_phys_damage 10 5"), false, false);
    enemy.AddCombatEffect(Effect("inc_phys_damage 10 5"), false, false);
    auto debuffs = Make(SpellAction::TargetCleanse, std::make_shared<CleanseData>(Words{"debuffs"}));
    debuffs->Capture(caster, true);
    // The debuff cleanse must leave the enemy alone, and the buff cleanse further down then finds
    // the enemy's buff still there.
    EXPECT_FALSE(debuffs->Apply(SkillType::Active, enemy));
    EXPECT_TRUE(debuffs->Apply(SkillType::Active, ally));
    EXPECT_TRUE(ally.EffectsOf(EffectOrder::Combat).empty());
    auto buffs = Make(SpellAction::TargetCleanse, std::make_shared<CleanseData>(Words{"buffs"}));
    buffs->Capture(caster, true);
    EXPECT_TRUE(buffs->Apply(SkillType::Active, enemy));
    EXPECT_TRUE(enemy.EffectsOf(EffectOrder::Combat).empty());

    auto damage = Make(SpellAction::TargetPhysicalDamage, std::make_shared<DamageSkillData>(100));
    auto manaOnKill = Make(SpellAction::ManaOnKill, nullptr);
    damage->Capture(caster, true);
    manaOnKill->Capture(caster, true);
    // The damage has to come first, since the mana is granted only for a target that has died. The
    // enemy has just 40 health, so this one hit is enough.
    damage->Apply(SkillType::Active, enemy);
    // Apply returns false here although the caster gains the mana, so the return value does not
    // tell whether mana was granted.
    EXPECT_FALSE(manaOnKill->Apply(SkillType::Active, enemy));
    EXPECT_EQ(caster.Balance().Mana(), 100);

    VOCombatSpellAction unsupported;
    unsupported.Action = SpellAction::Custom;
    // The factory itself rejects a kind it has no action for, before any capture or target is
    // involved.
    EXPECT_THROW(AbstractSkillAction::Create(unsupported, VOSpellHitType::None), ArgumentOutOfRangeError);
}

}  // namespace
