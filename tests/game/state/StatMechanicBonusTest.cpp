// The per-mechanic bonuses that the hero screens show: a hero's worn specials and the active blessing.
#include "RosterFixture.h"

#include "game/combat/effects/EffectDesc.h"
#include "game/state/BlessingEnv.h"

#include <gtest/gtest.h>

using namespace Game;

namespace {

// A stat effect that declares its one mechanic with the descriptor's first value.
class StatEffect : public AbstractEffect {
public:
    // The descriptor is copied to the base and not moved, because the body still reads its first
    // value. That value must exist and be numeric, or at or stof throws.
    StatEffect(std::shared_ptr<const VOCombatEffect> row, EffectDescPtr desc, EffectSource source,
               EffectMechanic mechanic)
        : AbstractEffect(std::move(row), desc, source) {
        AddMechanic(mechanic, std::stof(desc->Values->at(0)));
    }
};

// Checks the sums that heroes and blessings report for each mechanic, using effects registered
// here for health and physical damage.
class StatMechanicBonusTest : public roster_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // The tables again, now with effects that carry their mechanics.
        for (auto [kind, mechanic] : {std::pair{"inc_health", EffectMechanic::ModifyMaxHealth},
                                      std::pair{"inc_phys_damage", EffectMechanic::ModifyPhysicalDamage}})
            EffectFactory::Register(kind, [mechanic](auto row, auto desc, auto source) {
                // The mechanic is copied into the lambda, since the factory calls it long after
                // the loop has ended.
                return std::make_shared<StatEffect>(std::move(row), std::move(desc), source, mechanic);
            });
        auto load = Conf::Init("a", std::nullopt);
        ASSERT_TRUE(load.IsCompleted());
        load.Result();
        // The barracks are reset after the reload, so the heroes under test belong to the tables
        // read with the new effects.
        barracks->ResetContent();
    }
};

TEST_F(StatMechanicBonusTest, AHerosWornSpecialsAddUpPerMechanic) {
    auto& hero = *barracks->Heroes.at("hr_knight");
    EXPECT_FALSE(hero.HasStatMechanicBonus(EffectMechanic::ModifyMaxHealth));
    // The plate's own special (health 5) and its first fusion special (health 3).
    auto plate = Add("ar_plate", 1, 1);
    hero.EquipItem(plate, false);
    // Called after each change of equipment, before the sums are read. The plate then gives 5 + 3
    // = 8.
    hero.UpdateSpecialEffects();
    EXPECT_TRUE(hero.HasStatMechanicBonus(EffectMechanic::ModifyMaxHealth));
    EXPECT_FLOAT_EQ(hero.GetStatMechanicBonus(EffectMechanic::ModifyMaxHealth), 8.0f);
    EXPECT_FALSE(hero.HasStatMechanicBonus(EffectMechanic::ModifyPhysicalDamage));
    // A mechanic that the hero lacks reads as 0; HasStatMechanicBonus tells that apart from a
    // present bonus.
    EXPECT_FLOAT_EQ(hero.GetStatMechanicBonus(EffectMechanic::ModifyPhysicalDamage), 0.0f);
    // The copy has its sums at once, without an update of its own.
    EXPECT_FLOAT_EQ(hero.Clone()->GetStatMechanicBonus(EffectMechanic::ModifyMaxHealth), 8.0f);

    hero.RemoveItemByType(EquipmentType::Armor);
    hero.UpdateSpecialEffects();
    // Taking the plate off removes the mechanic altogether instead of leaving it with a sum of 0.
    EXPECT_FALSE(hero.HasStatMechanicBonus(EffectMechanic::ModifyMaxHealth));
}

TEST_F(StatMechanicBonusTest, TheActiveBlessingAndItsUnlockedExtrasAddUpUntilItEnds) {
    auto& blessing = platform::GameObject::Create("blessing").AddComponent<BlessingEnv>();
    blessing.ResetContent();
    blessing.ActivateMainBonus("ad_damage");
    EXPECT_FLOAT_EQ(blessing.GetStatMechanicBonus(EffectMechanic::ModifyPhysicalDamage), 10.0f);
    EXPECT_FLOAT_EQ(blessing.GetStatMechanicBonus(EffectMechanic::ModifyMaxHealth), 0.0f);
    // Ends the bonus but keeps the number of activations, which is why the next one counts as the
    // second.
    blessing.DeactivateMainBonus();
    EXPECT_FLOAT_EQ(blessing.GetStatMechanicBonus(EffectMechanic::ModifyPhysicalDamage), 0.0f);

    // The second activation unlocks the extra bonus that needs two.
    blessing.ActivateMainBonus("ad_damage");
    // Still 10 and not 20: activating again does not stack the main bonus. Only the newly unlocked
    // extra adds something, 5 to health.
    EXPECT_FLOAT_EQ(blessing.GetStatMechanicBonus(EffectMechanic::ModifyPhysicalDamage), 10.0f);
    EXPECT_FLOAT_EQ(blessing.GetStatMechanicBonus(EffectMechanic::ModifyMaxHealth), 5.0f);
    // A reset also ends a blessing that is still active, together with its extra.
    blessing.ResetContent();
    EXPECT_FLOAT_EQ(blessing.GetStatMechanicBonus(EffectMechanic::ModifyMaxHealth), 0.0f);
    EXPECT_FLOAT_EQ(blessing.GetStatMechanicBonus(EffectMechanic::ModifyPhysicalDamage), 0.0f);
}

}  // namespace
