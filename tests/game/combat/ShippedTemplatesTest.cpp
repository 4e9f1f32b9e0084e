// The game's template table, made from the shipped tables and looks: every unit, item and biome the
// fight can meet has an entry, and every entry names a model that exists.

#include "game/app/SoundEvents.h"
#include "game/combat/board/ArenaLook.h"
#include "game/combat/board/CombatTemplates.h"
#include "game/combat/skills/AbstractSkill.h"
#include "game/combat/vfx/VFXPresets.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "platform/assets/AssetCatalogue.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <utility>

namespace {

using namespace Game;

// Each test loads the shipped configuration afresh and builds its own template table from it.
class ShippedTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        // The list is static and outlives a test, so it is emptied before the configuration is
        // loaded again.
        ABTestReference::CSV_LIST.clear();
        platform::AssetCatalogue::SetRoot(EV_SOURCE_ASSETS);
        // The load has to complete within this call, since no frames are run here that could carry
        // it further.
        auto task = Conf::Init("a", std::nullopt);
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }
    // This checks only that a model file of that name is present under the folder; it does not
    // open or parse it.
    static bool ModelExists(const char* folder, const std::string& name) {
        return std::filesystem::exists(std::filesystem::path(EV_SOURCE_ASSETS) / "Models" / folder / (name + ".json"));
    }
};

TEST_F(ShippedTemplates, EveryUnitHasItsFigureAndItsTwoSpellsAsSkills) {
    const auto templates = CombatTemplates::Shipped();
    // This is a copy, so adding the enemy kinds leaves the hero list in Conf as it was.
    std::vector<std::string> kinds = Conf::HeroKindList;
    for (const auto& enemy : Conf::CombatEnemies) kinds.push_back(enemy->Kind);
    for (const auto& kind : kinds) {
        // The entry points into the local table, which therefore has to live as long as the entry
        // is used.
        const auto* entry = templates.GetUnitTemplates(kind);
        ASSERT_NE(entry, nullptr) << kind;
        ASSERT_TRUE(entry->UnitTemplate) << kind;
        EXPECT_TRUE(ModelExists("Figures", entry->UnitTemplate->Name)) << kind;
        // Both skills are asserted, not just expected, because the loop below dereferences them.
        ASSERT_TRUE(entry->AttackSkillTemplate) << kind;
        ASSERT_TRUE(entry->UltimateSkillTemplate) << kind;
        // Each skill is one of the unit's own spells.
        for (const auto& skill : {entry->AttackSkillTemplate, entry->UltimateSkillTemplate})
            EXPECT_NE(Conf::GetSpellConf(kind, skill->Kind()), nullptr) << kind << " " << skill->Kind();
    }
    // Shapes follow the spells: the archer shoots, the tide chains, the berserker whirls round himself.
    EXPECT_NE(dynamic_cast<TargetSkill*>(templates.GetUnitTemplates("hr_knight")->AttackSkillTemplate.get()), nullptr);
    EXPECT_NE(
        dynamic_cast<TargetProjectileSkill*>(templates.GetUnitTemplates("hr_elven_archer")->AttackSkillTemplate.get()),
        nullptr);
    EXPECT_NE(dynamic_cast<TargetChainSkill*>(templates.GetUnitTemplates("hr_nerida")->UltimateSkillTemplate.get()),
              nullptr);
    // The area skill is kept in a pointer because a second property is checked on it: the area has
    // to be centred on the caster.
    const auto* whirl =
        dynamic_cast<AreaSkill*>(templates.GetUnitTemplates("hr_berserker")->UltimateSkillTemplate.get());
    ASSERT_NE(whirl, nullptr);
    EXPECT_TRUE(whirl->RootIsCaster());
    EXPECT_TRUE(templates.IsUnitRangedAttacker("hr_elven_archer"));
}

TEST_F(ShippedTemplates, EveryPassiveThatCastsGetsItsOwnSpellAsTheActiveSkill) {
    const auto templates = CombatTemplates::Shipped();
    // Counts the rows that reach the casting checks, so that the test cannot pass merely because
    // every row was skipped.
    int casting = 0;
    for (const auto& row : Conf::CombatPassives) {
        const auto* entry = templates.GetUnitTemplates(row->Kind);
        ASSERT_NE(entry, nullptr) << row->Kind;
        // Holds the spell kind and type of the passive that casts. If both slots qualified, the
        // second would replace the first.
        std::optional<std::pair<std::string, PassiveType>> caster;
        // A slot counts as casting when it names a kind and its type is none of the four listed. A
        // row with OnStartMana in the first slot and OnKillActive in the second yields the second.
        for (const auto& [kind, type] :
             {std::pair{row->Passive1Kind, row->Passive1}, std::pair{row->Passive2Kind, row->Passive2}})
            if (!kind.empty() && type != PassiveType::OnStartMana && type != PassiveType::OnStartShield &&
                type != PassiveType::ApplyEffect && type != PassiveType::BuffExtraEffect)
                caster = std::pair{kind, type};
        if (!caster) {
            // A unit without a casting passive must have no active skill at all, so a stray
            // template fails here.
            EXPECT_EQ(entry->ActiveSkillTemplate, nullptr) << row->Kind;
            continue;
        }
        ++casting;
        ASSERT_NE(entry->ActiveSkillTemplate, nullptr) << row->Kind;
        // The kind must be the passive's own, and the next check makes sure that the same unit has
        // a spell of that kind.
        EXPECT_EQ(entry->ActiveSkillTemplate->Kind(), caster->first) << row->Kind;
        EXPECT_NE(Conf::GetSpellConf(row->Kind, caster->first), nullptr) << row->Kind;
        // Death and kill bursts are cast as areas, with no swing of their own; the others as the unit's AI casts them.
        const bool burst =
            caster->second == PassiveType::OnDeathFullManaActive || caster->second == PassiveType::OnKillActive;
        const auto* area = dynamic_cast<const AreaSkill*>(entry->ActiveSkillTemplate.get());
        // Comparing the two booleans tests both directions: a burst must be an area without
        // animation, and any other passive must not be one. An area skill with an animation passes
        // only for a passive that is not a burst.
        EXPECT_EQ(area != nullptr && area->skillAnimation == UnitSkillAnimation::None, burst) << row->Kind;
        // The null check keeps a burst of the wrong class from crashing here, as the line above
        // has already reported it.
        if (burst && area != nullptr) EXPECT_EQ(area->AttackOffsets().size(), 6u) << row->Kind;
    }
    // A passive type newly added to the exclusions above lowers this count, so the floor shows
    // when too many rows drop out.
    EXPECT_GE(casting, 13);
}

TEST_F(ShippedTemplates, EverySkillSoundsAndShowsItsSpellsElementAtEachMoment) {
    const auto templates = CombatTemplates::Shipped();
    for (const auto& entry : templates.unitSettingsItems) {
        // The three pointers are copied into a temporary list that lives for the whole loop.
        for (const auto& skill : {entry.AttackSkillTemplate, entry.UltimateSkillTemplate, entry.ActiveSkillTemplate}) {
            // The active skill is empty for units whose passives cast nothing, so an empty slot is
            // not an error here.
            if (!skill) continue;
            // Puts the unit and skill in every failure message below, which otherwise would not
            // say which entry failed.
            SCOPED_TRACE(entry.UnitKind + " " + skill->Kind());
            EXPECT_FALSE(skill->onCastSoundEvent.empty());
            EXPECT_FALSE(skill->onHitSoundEvent.empty());
            // Stays false for a skill that matches none of the classes below, so a new skill class
            // fails until its effects are listed here.
            bool shows = false;
            if (const auto* one = dynamic_cast<const TargetSkill*>(skill.get()))
                shows = one->unitSkillVFXSequence && one->targetHitVFXSequence;
            else if (const auto* shot = dynamic_cast<const TargetProjectileSkill*>(skill.get()))
                shows = shot->unitSkillVFXSequence && shot->projectileVFXSequence && shot->targetHitVFXSequence;
            else if (const auto* chain = dynamic_cast<const TargetChainSkill*>(skill.get()))
                shows = chain->unitSkillVFXSequence && chain->chainVFXSequence && chain->targetHitVFXSequence;
            else if (const auto* area = dynamic_cast<const AreaSkill*>(skill.get())) {
                // An area needs four sequences: the caster's, the highlight, the area hit and the
                // hit on each target. A thrown area needs the projectile's as well.
                shows = area->unitSkillVFXSequence && area->areaHighlightVFXSequence && area->areaHitVFXSequence &&
                        area->targetHitVFXSequence;
                if (const auto* thrown = dynamic_cast<const AreaProjectileSkill*>(area))
                    shows = shows && thrown->projectileVFXSequence;
            }
            EXPECT_TRUE(shows);
        }
    }
    // The element follows the spell's hit: the pyromancer throws fire, the forest mage's thorns linger as poison.
    const auto* fire = dynamic_cast<const TargetProjectileSkill*>(
        templates.GetUnitTemplates("hr_pyromancer")->AttackSkillTemplate.get());
    ASSERT_NE(fire, nullptr);
    // Addresses are compared, not contents: the skill has to point at the shared preset itself,
    // and a copy with equal values would fail.
    EXPECT_EQ(fire->projectileVFXSequence.get(), &VFX::VFXPresets::ForElement(VFX::VFXElement::Fire).projectile);
    EXPECT_EQ(fire->targetHitVFXSequence.get(), &VFX::VFXPresets::ForElement(VFX::VFXElement::Fire).hit);
    EXPECT_EQ(fire->onHitSoundEvent, SoundEvents::HitMagic);
    const auto* thorns = dynamic_cast<const AreaProjectileSkill*>(
        templates.GetUnitTemplates("hr_mage_forest")->UltimateSkillTemplate.get());
    ASSERT_NE(thorns, nullptr);
    // The ultimate takes the preset's linger sequence for its area hit, where the pyromancer's
    // attack above takes hit for its target.
    EXPECT_EQ(thorns->areaHitVFXSequence.get(), &VFX::VFXPresets::ForElement(VFX::VFXElement::Poison).linger);
    const auto* strike = templates.GetUnitTemplates("hr_knight")->AttackSkillTemplate.get();
    // An attack and an ultimate of the same unit are told apart by their cast sound, so the knight
    // is checked for both.
    EXPECT_EQ(strike->onCastSoundEvent, SoundEvents::CastMelee);
    EXPECT_EQ(templates.GetUnitTemplates("hr_knight")->UltimateSkillTemplate->onCastSoundEvent,
              SoundEvents::CastUltimate);
}

TEST_F(ShippedTemplates, EveryItemKindAndEveryBiomeHasItsModels) {
    const auto templates = CombatTemplates::Shipped();
    std::vector<std::pair<BuffType, BuffRarity>> kinds;
    for (const auto& item : Conf::CombatItems) kinds.emplace_back(item->Type, item->Rarity);
    // Books are added by hand, one for each of three rarities, on top of what the item table
    // lists.
    for (auto rarity : {BuffRarity::Common, BuffRarity::Rare, BuffRarity::Legend})
        kinds.emplace_back(BuffType::Book, rarity);
    // With the three books included, the item table itself has to supply at least 20 entries. This
    // also keeps the loop below from passing on an empty list.
    EXPECT_GE(kinds.size(), 23u);
    for (const auto& [type, rarity] : kinds) {
        const auto* entry = templates.GetBuffSettingsItem(type, rarity);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(ModelExists("Items", entry->Template->Name)) << entry->Kind;
    }
    // The loop walks the enum by number, so it relies on the values being contiguous from 0 and on
    // Dungeon being the last. A biome placed after Dungeon would not be visited.
    for (int value = 0; value <= static_cast<int>(RegionBiome::Dungeon); ++value) {
        const auto& obstacle = templates.GetObstacleTemplate(static_cast<RegionBiome>(value));
        // Asserted because the name is read through it on the next line.
        ASSERT_TRUE(obstacle);
        EXPECT_TRUE(ModelExists("Props", obstacle->Name)) << obstacle->Name;
        // A biome without a look is expected to show up as an exception, so the returned look
        // itself is not examined.
        EXPECT_NO_THROW(ArenaLook::ForBiome(static_cast<RegionBiome>(value)));
    }
}

}  // namespace
