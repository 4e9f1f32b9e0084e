/*
 * Follows an effect from its text to a finished object: splitting into words, turning seconds into
 * ticks, and building the mechanics that the rest of combat reads. The first two tests are plain
 * functions, while the others use the combat scene, because the factory reads the configuration
 * tables and sources are real units. Several odd results of the splitter, such as the empty word
 * between two blanks, come back later as the reason why the factory refuses a text.
 */
#include "CombatFixture.h"

#include "game/combat/effects/CombatEffects.h"
#include "game/config/ArgumentOutOfRangeError.h"

namespace {

using namespace Game;
using combat_test::CombatFixture;
using Words = std::vector<std::string>;

// Two blanks in a row give an empty word between them, and an empty text gives one empty word, not
// none. Quotes keep a group together and are removed from it.
TEST(EffectDesc, SplitsOnBlanksWithQuotedGroups) {
    const std::pair<const char*, Words> cases[] = {
        {"stun 2", {"stun", "2"}},
        {"block  2", {"block", "", "2"}},
        {"stun '2'", {"stun", "2"}},
        {"on_hit_apply_effect 25 'stun 1.5'", {"on_hit_apply_effect", "25", "stun 1.5"}},
        {"", {""}},
    };
    for (const auto& [text, words] : cases) EXPECT_EQ(EffectDesc::SplitEffectDesc(text, ' ', '\''), words) << text;
    EXPECT_THROW(
        {
            try {
                EffectDesc::Parse("stun '2");
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "SplitEffectDesc: substringChar is not closed");
                // Thrown on, so that the outer check sees the exception's type after its message
                // has been compared here.
                throw;
            }
        },
        std::invalid_argument);
    auto desc = EffectDesc::Parse("on_hit_apply_effect 25 'stun 1.5'");
    EXPECT_EQ(desc->Kind, "on_hit_apply_effect");
    // A quoted group arrives as a single value and is parsed again to give the nested effect,
    // which is how one effect can carry another.
    auto nested = EffectDesc::Parse((*desc->Values)[1]);
    EXPECT_EQ(nested->Kind, "stun");
    EXPECT_EQ(*nested->Values, Words{"1.5"});
    // Having no values differs from having an empty list, and the copy must keep that difference.
    EffectDesc bare("x", std::nullopt);
    EXPECT_FALSE(bare.GetCopy()->Values.has_value());
}

// 0.25 s is 2.5 ticks and goes down to 2, while 0.35 s is 3.5 and goes up to 4. Anything that
// comes out lower, such as 0.1 s with its single tick, is raised to 2.
TEST(EffectDuration, SecondsBecomeTicksHalvesToEvenAtLeastTwo) {
    const std::pair<float, int> cases[] = {{0.1f, 2}, {0.25f, 2}, {0.35f, 4}, {1.0f, 10}, {3.0f, 30}, {0.0f, 2}};
    for (const auto& [seconds, ticks] : cases) EXPECT_EQ(AbstractEffect::DurationTicks(seconds), ticks) << seconds;
}

class EffectFactoryTest : public CombatFixture {};

// The lists are compared as vectors, so the order of the mechanics counts as well as their values.
// Flags that need no amount hold -1, a "dec" kind stores its value negated, and durations are in
// ticks, so 3 seconds read 30. The number after "block" is charges, so no duration appears there.
TEST_F(EffectFactoryTest, BuildsEveryKindWithItsMechanicsInOrder) {
    using M = EffectMechanic;
    struct Case {
        const char* text;
        std::vector<std::pair<M, float>> mechanics;
    };
    const Case cases[] = {
        {"inc_all_damage 10", {{M::ModifyPhysicalDamage, 10}, {M::ModifyMagicalDamage, 10}}},
        {"dec_all_damage 10 3", {{M::ModifyPhysicalDamage, -10}, {M::ModifyMagicalDamage, -10}, {M::Duration, 30}}},
        {"inc_shield 20", {{M::ModifyDefence, 20}}},
        {"mult_crit_chance 50 2", {{M::MultiplyCriticalChance, 50}, {M::Duration, 20}}},
        {"stealth", {{M::Stealth, -1}}},
        {"low_priority_target 1", {{M::LowPriorityTarget, -1}, {M::Duration, 10}}},
        {"magical_dot_poison 50 3", {{M::OnTick, -1}, {M::Duration, 30}}},
        {"heal_over_time 5 2", {{M::OnTick, -1}, {M::Duration, 20}}},
        {"stun 1.5", {{M::Incapacitation, -1}, {M::Duration, 15}}},
        {"block 2", {{M::Block, 2}}},
        {"on_hit_apply_effect 25 'stun 1.5'", {{M::OnHit, 25}}},
        {"pa_emergency_shield 30 50 5", {{M::OnTakeDamage, 30}}},
        {"pa_elven_archer_dexterity 10 5",
         {{M::ModifyPhysicalDamage, 10}, {M::ModifyMagicalDamage, 10}, {M::ModifyCriticalChance, 5}}},
        {"holy_stack",
         {{M::ModifyPhysicalDamage, 0}, {M::ModifyMagicalDamage, 0}, {M::ModifyDefence, 0}, {M::Duration, 50}}},
        {"combat_timeout_effect", {{M::ModifyPhysicalDamage, 15}, {M::ModifyMagicalDamage, 15}, {M::Duration, 10}}},
    };
    for (const auto& c : cases) {
        auto effect = Effect(c.text);
        EXPECT_EQ(effect->EffectMechanics(), c.mechanics) << c.text;
    }
    EXPECT_NE(dynamic_cast<DamageOverTimeEffect*>(Effect("magical_dot_poison 50 3").get()), nullptr);
    // A cast to a reference throws if the type is wrong, which fails the test. The temporary
    // effect lives to the end of the whole expression, long enough for the value to be read.
    EXPECT_EQ(dynamic_cast<DamageOverTimeEffect&>(*Effect("physical_dot_ignite 50 3")).Type(), DOTType::Ignite);
    EXPECT_EQ(dynamic_cast<ScalingEffect&>(*Effect("physical_dot_ignite 50 3")).Scaling(), DamageScaling::Physical);
    EXPECT_EQ(Effect("stun 1")->EffectData()->Kind, "stun");
}

TEST_F(EffectFactoryTest, RefusesUnknownKindsAndBadValues) {
    try {
        Effect("");
        // Reached only if nothing was thrown. The empty text parses to an empty kind, which no
        // effect answers to.
        FAIL();
    } catch (const ArgumentOutOfRangeError& error) {
        EXPECT_NE(std::string(error.what()).find("desc.Kind: '', type: 'Buff'"), std::string::npos);
    }
    // The double blank puts an empty word where the number should be. A missing value is a
    // different error, out_of_range, as the next case shows.
    EXPECT_THROW(Effect("block  2"), std::invalid_argument);
    EXPECT_THROW(Effect("stun"), std::out_of_range);
    EXPECT_THROW(Effect("inc_phys_damage ten"), std::invalid_argument);
    EXPECT_TRUE(EffectFactory::IsDamageOverTime("magical_dot_ignite"));
    EXPECT_FALSE(EffectFactory::IsDamageOverTime("stun"));
    EXPECT_EQ(EffectFactory::GetDamageOverTimeScaling("magical_dot_ignite"), DamageScaling::Magical);
    EXPECT_THROW(EffectFactory::GetDamageOverTimeScaling("stun"), ArgumentOutOfRangeError);
    // A kind without a configuration row still makes its effect.
    Conf::CombatEffects.clear();
    EXPECT_EQ(Effect("stun 1")->EffectData(), nullptr);
}

// Two effects count as equal by where they come from, not by what they do: "stun 1" and "stun 2"
// from one unit's attack are equal. Another source type or another unit makes them differ. Buff
// effects are not equal even for the same unit, and neither are effects without a source unit.
TEST_F(EffectFactoryTest, SourcesAreEqualOnlyForTheSameUnitAndSkillKind) {
    auto& a = AddUnit({});
    auto& b = AddUnit({});
    EXPECT_FALSE(Effect("stun 1", EffectSourceType::Buff, &a)->IsEqual(*Effect("stun 1", EffectSourceType::Buff, &a)));
    EXPECT_TRUE(
        Effect("stun 1", EffectSourceType::Attack, &a)->IsEqual(*Effect("stun 2", EffectSourceType::Attack, &a)));
    EXPECT_FALSE(
        Effect("stun 1", EffectSourceType::Attack, &a)->IsEqual(*Effect("stun 1", EffectSourceType::Active, &a)));
    EXPECT_FALSE(
        Effect("stun 1", EffectSourceType::Attack, &a)->IsEqual(*Effect("stun 1", EffectSourceType::Attack, &b)));
    EXPECT_FALSE(Effect("stun 1", EffectSourceType::Attack)->IsEqual(*Effect("stun 1", EffectSourceType::Attack)));
    EXPECT_EQ(Effect("stun 1", EffectSourceType::Attack, &a)->SourceUnitIndex(), a.ObjectIndex());
    EXPECT_EQ(Effect("stun 1")->SourceUnitIndex(), -1);
    EXPECT_LT(Effect("stun 1")->EffectIndex(), Effect("stun 1")->EffectIndex());
}

}  // namespace
