// The shipped balance tables: they load with the real loader and no warning, and they hold what the game
// needs of them and no validator checks (counts, the tutorial's fights and rewards, layouts, spells).

#include "game/combat/board/CombatTemplates.h"
#include "game/combat/board/HexAStar.h"
#include "game/combat/effects/AbstractEffect.h"
#include "game/combat/effects/EffectDesc.h"
#include "game/combat/effects/EffectFactory.h"
#include "game/combat/passives/UnitPassives.h"
#include "game/combat/skills/AbstractSkill.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/EquipmentRecords.h"
#include "game/config/LevelRecords.h"
#include "game/config/References.h"
#include "game/config/ShopRecords.h"
#include "game/config/SpellRecords.h"
#include "game/config/VOCost.h"
#include "game/config/VORequirement.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/LangHelper.h"
#include "game/ui/UIHelper.h"
#include "hollowgate/lang/Lang.h"
#include "platform/assets/AssetCatalogue.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Game;

// Fills Conf's static tables from the source tree. The asset root has to be set before Init runs,
// since the loader takes its files from there.
void LoadShipped() {
    // The shipped game lists no table variants; an earlier test may have left some.
    ABTestReference::CSV_LIST.clear();
    platform::AssetCatalogue::SetRoot((std::filesystem::path(EV_SOURCE_DIR) / "Assets").string());
    auto task = Conf::Init("a", std::nullopt);
    // Nothing here waits for the task, so loading must be finished by the time Init returns. The
    // assertion leaves the function before Result is asked of an unfinished task.
    ASSERT_TRUE(task.IsCompleted());
    task.Result();
}

// The tables are static members of Conf, so the tests read them directly and need no scene object
// or store. A fatal failure while loading happens inside SetUp, and gtest then skips the test
// body, so no test runs on half-loaded tables.
class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override { LoadShipped(); }
};

TEST_F(ShippedContent, LoadsWithoutAWarningAndHoldsTheRoster) {
    EXPECT_TRUE(testing_support::LogGuard::Instance().Lines(platform::LogLevel::Warning).empty());
    // HeroList has a row for each level of a hero, so the kinds go into sets and a hero counts
    // once however many levels it has.
    std::set<std::string> playable, soon;
    for (const auto& hero : Conf::HeroList) (hero->SoonInGame ? soon : playable).insert(hero->Kind);
    EXPECT_EQ(playable.size(), 10u);
    for (const char* kind : {"hr_knight", "hr_nerida", "hr_knight_holy", "hr_mage_forest", "hr_paladin"})
        EXPECT_TRUE(playable.contains(kind)) << kind;
    // An exact comparison: announcing another hero, or releasing one of these, means changing this
    // list and the playable count above together.
    EXPECT_EQ(soon, (std::set<std::string>{"hr_paladin_crystal", "hr_capitan_guard", "hr_monk", "hr_nekro", "hr_cow",
                                           "hr_cat"}));
    EXPECT_EQ(Conf::CombatEnemies.size(), 24u);
    EXPECT_EQ(std::count_if(Conf::CombatEnemies.begin(), Conf::CombatEnemies.end(),
                            [](const auto& e) { return e->Type == VOEnemyType::Boss; }),
              4);
    EXPECT_GE(Conf::HeroMaxStars, 5);
    std::set<std::string> masteries;
    for (const auto& mastery : Conf::CombatMasteries) masteries.insert(mastery->Kind);
    EXPECT_GE(masteries.size(), 24u);
}

TEST_F(ShippedContent, TwelveMapsRiseFromThreeToTenLevelsAndEndInABossOrEliteFight) {
    std::map<std::int32_t, std::int32_t> counts;
    // The map is ordered by map number, so begin is the first map and rbegin the last one.
    for (const auto& level : Conf::Levels) ++counts[level->Map];
    ASSERT_EQ(counts.size(), 12u);
    EXPECT_EQ(counts.begin()->second, 3);
    EXPECT_EQ(counts.rbegin()->second, 10);
    std::int32_t previous = 0;
    for (const auto& [map, count] : counts) {
        // Equal neighbours pass: 3, 3, 4 levels is fine, while 4 followed by 3 fails.
        EXPECT_GE(count, previous) << map;
        previous = count;
        // Level indices start at 0, so the last of 3 levels is the one with index 2. A gap in the
        // indices leaves nothing to find and stops the test below.
        const auto last = std::find_if(Conf::Levels.begin(), Conf::Levels.end(), [&](const auto& level) {
            return level->Map == map && level->Index == count - 1;
        });
        ASSERT_NE(last, Conf::Levels.end()) << map;
        bool strong = false;
        for (const auto& content : (*last)->Level) {
            // Obstacles have no row among the enemies, so the search ends at end() for them and
            // they do not count towards a strong fight.
            const auto enemy = std::find_if(Conf::CombatEnemies.begin(), Conf::CombatEnemies.end(),
                                            [&](const auto& e) { return e->Kind == content.Kind; });
            if (enemy != Conf::CombatEnemies.end() && (*enemy)->Type != VOEnemyType::Normal) strong = true;
        }
        EXPECT_TRUE(strong) << "map " << map;
    }
    // Only region 1 can be opened, so it holds every map, each with one balance and one rewards row.
    std::set<std::int32_t> regionMaps;
    for (const auto& point : Conf::RegionLevels) {
        EXPECT_EQ(point->Region, 1);
        // The insert reports false for a map already seen, so two points leading to the same map
        // fail here even if the total were right.
        EXPECT_TRUE(regionMaps.insert(point->Level).second);
    }
    EXPECT_EQ(regionMaps.size(), 12u);
    std::set<RegionBiome> biomes;
    for (const auto& point : Conf::RegionLevels) biomes.insert(point->Biome);
    EXPECT_EQ(biomes.size(), 8u);
    EXPECT_EQ(Conf::GetDifficultyBalances(CombatDifficulty::Normal).size(), 12u);
}

TEST_F(ShippedContent, LayoutsStayOnTheBoardWithDistinctCellsAndFewItems) {
    std::set<std::string> enemyKinds;
    for (const auto& enemy : Conf::CombatEnemies) enemyKinds.insert(enemy->Kind);
    // A copy of the list, so that the dungeon levels can be appended without touching Conf.
    auto levels = Conf::Levels;
    levels.insert(levels.end(), Conf::DungeonLevels.begin(), Conf::DungeonLevels.end());
    for (const auto& level : levels) {
        std::set<std::pair<int, int>> cells;
        for (const auto& content : level->Level) {
            const int x = content.Position.x;
            // Positions in the tables use whole-board rows, and the enemy side starts at row 5.
            // Row 5 becomes 0 and row 11 becomes 6, so the legal rows are 5 to 11.
            const int y = content.Position.y - 5;
            EXPECT_TRUE(x >= 0 && x <= 6 && y >= 0 && y <= 6) << "map " << level->Map << " level " << level->Index;
            // Obstacles are entered before they are skipped below, so an enemy standing on an
            // obstacle is caught as well as two enemies on one cell.
            EXPECT_TRUE(cells.insert({x, y}).second) << "map " << level->Map << " level " << level->Index;
            if (content.Kind == "obstacle") continue;
            EXPECT_TRUE(enemyKinds.contains(content.Kind)) << content.Kind;
            EXPECT_LE(content.Buffs.size(), 3u) << "map " << level->Map << " level " << level->Index;
            // Enemies never gain stars, so a book could not be applied to one.
            for (const auto& word : content.Buffs) {
                EXPECT_NE(word, "book") << "map " << level->Map << " level " << level->Index;
                // A word the item dictionary does not know gives null, so a misspelt item in a
                // layout fails here.
                EXPECT_NE(VOCombatItem::ItemStringToTypeDict().TryGet(word), nullptr) << word;
            }
        }
        // Every enemy can be reached from the player's rows around the obstacles.
        const CellPosition grid(7, 12);
        // Unlike the check above, these sets use whole-board coordinates: rows 0 to 4 for the
        // player and 5 to 11 for the enemies, which is the 7 by 12 grid. Only obstacles block;
        // enemies can be passed through, so an enemy standing behind another still counts as
        // reachable.
        std::set<std::pair<int, int>> blocked, seen;
        for (const auto& content : level->Level)
            if (content.Kind == "obstacle") blocked.insert({content.Position.x, content.Position.y});
        std::vector<CellPosition> todo;
        // The flood fill starts from all 35 player cells at once, since a unit may come from any
        // of them.
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 5; ++y) {
                seen.insert({x, y});
                todo.emplace_back(x, y);
            }
        while (!todo.empty()) {
            // Copied before pop_back, which destroys the element that back refers to. Taking cells
            // from the end makes the walk depth first, which does not matter as only reachability
            // is asked, not distance.
            const auto cell = todo.back();
            todo.pop_back();
            // A cell is marked as seen when it is queued, not when it is visited, so each one is
            // queued at most once and the loop ends.
            for (const auto& next : HexAStar::GetNeighbors(cell, grid))
                if (!blocked.contains({next.x, next.y}) && seen.insert({next.x, next.y}).second) todo.push_back(next);
        }
        for (const auto& content : level->Level)
            if (content.Kind != "obstacle")
                EXPECT_TRUE(seen.contains({content.Position.x, content.Position.y}))
                    << "walled off: map " << level->Map << " level " << level->Index;
    }
}

TEST_F(ShippedContent, TheTutorialFightIsOneEnemyWithOneItemAndNoStageOffer) {
    const auto first = std::find_if(Conf::Levels.begin(), Conf::Levels.end(),
                                    [](const auto& level) { return level->Map == 1 && level->Index == 0; });
    // Fatal, because the iterator is dereferenced next.
    ASSERT_NE(first, Conf::Levels.end());
    for (const auto& content : (*first)->Level) {
        if (content.Kind == "obstacle") continue;
        // Checked for each enemy of the level; obstacles carry no items and are passed over.
        EXPECT_EQ(content.Buffs.size(), 1u);
        EXPECT_FALSE(content.Buffs.contains("book"));
    }
    // The stage rows are looked up by preset and fight number, and every matching row has to offer
    // nothing.
    for (const auto& stage : Conf::LevelStages)
        if (stage->Preset == 3 && stage->CombatNumber == 1) EXPECT_EQ(stage->Stage, VOLevelStageType::None);
}

// The kind of a descriptor, of every descriptor nested in its values, and the plain values themselves.
void CollectKinds(const EffectDesc* desc, std::set<std::string>& kinds) {
    // Parse may hand back null, and the recursion passes its result on unchecked, so a null
    // descriptor simply adds nothing.
    if (desc == nullptr) return;
    kinds.insert(desc->Kind);
    if (!desc->Values) return;
    for (const auto& value : *desc->Values) {
        // A blank inside a value marks a nested descriptor: "block 2" is parsed and adds "block"
        // and then "2", while a value such as "block" alone is added as it stands. Plain values
        // are kept because an effect can also be named by a bare word. The temporary returned by
        // Parse lives until the call is over, so its raw pointer is valid throughout.
        if (value.find(' ') != std::string::npos) CollectKinds(EffectDesc::Parse(value).get(), kinds);
        else
            kinds.insert(value);
    }
}

// What a fight takes away (a block, a second life, an emergency heal, stealth) would never run out on an
// item, a bonus, a piece of equipment or a mastery; and damage over time comes from spells only.
TEST_F(ShippedContent, ItemsEquipmentAndMasteriesCarryNothingThatIsNeverUsedUp) {
    const std::set<std::string> forbidden{"physical_dot_ignite",
                                          "physical_dot_poison",
                                          "magical_dot_ignite",
                                          "magical_dot_poison",
                                          "block",
                                          "pa_resurrect",
                                          "pa_emergency_heal",
                                          "stealth"};
    // Each name must still be a real effect. After a rename the search below would find nothing
    // and pass without checking anything.
    for (const auto& kind : forbidden) EXPECT_NE(Conf::GetCombatEffect(kind), nullptr) << kind;
    int checked = 0;
    const auto check = [&](const std::string& where, const std::shared_ptr<EffectDesc>& desc) {
        // Most kinds of row may lack an effect; such a row is not counted, so the total reflects
        // descriptors that were really searched.
        if (!desc) return;
        ++checked;
        std::set<std::string> kinds;
        CollectKinds(desc.get(), kinds);
        for (const auto& kind : kinds) EXPECT_FALSE(forbidden.contains(kind)) << where << " carries " << kind;
    };
    // The label passed along names the row in a failure message, as the same effect may be carried
    // from several tables.
    for (const auto& item : Conf::CombatItems) check("item " + item->TypeStr, item->Effect);
    for (const auto& bonus : Conf::CombatItemBonuses) check("bonus of " + bonus->ItemKind, bonus->CandidateBonusEffect);
    for (const auto& mastery : Conf::CombatMasteries) check("mastery " + mastery->Kind, mastery->Effect);
    for (const auto* table : {&Conf::AccessoryList, &Conf::ArmorsList, &Conf::BootsList, &Conf::GlovesList,
                              &Conf::HelmetsList, &Conf::SpecialItemsList, &Conf::WeaponsList})
        for (const auto& equipment : *table) {
            // A piece of equipment can bring effects in through its two own specials and, when it
            // has a fusion, through four more. A new slot for a special has to be added here too,
            // or its effects go unsearched.
            check(equipment->Kind, equipment->SpecialEffectDesc);
            check(equipment->Kind, equipment->Special2EffectDesc);
            if (const auto& fusion = equipment->FusionSpecial)
                for (const auto& desc :
                     {fusion->Special1Desc, fusion->Special2Desc, fusion->Special3Desc, fusion->Special4Desc})
                    check(equipment->Kind + " fused", desc);
        }
    // Guards against an empty or unread table, with which the loops above would pass without
    // looking at anything.
    EXPECT_GT(checked, 100);
}

TEST_F(ShippedContent, EverySpellHasALevelOneRowWithActions) {
    for (const auto* table : {&Conf::CombatPlayerSpells, &Conf::CombatEnemySpells})
        for (const auto& spell : *table) {
            // Spells have no higher levels in the tables: a row with level 2 fails even when the
            // level 1 row is present.
            EXPECT_EQ(spell->Level, 1) << spell->Kind;
            EXPECT_FALSE(spell->Actions.empty()) << spell->Kind;
        }
    // Passive values are read only when a unit is built, so build every configured passive here.
    for (const auto& passive : Conf::CombatPassives) {
        // An empty kind means the slot is unused. When a kind is given, its value must turn into a
        // passive, and null means that it could not.
        if (!passive->Passive1Kind.empty()) EXPECT_NE(passive->GetPassive1(), nullptr) << passive->Kind;
        if (!passive->Passive2Kind.empty()) EXPECT_NE(passive->GetPassive2(), nullptr) << passive->Kind;
    }
}

// The fight shapes each skill from its spell's actions, so what can go wrong is in the tables: a unit left
// without an attack or an ultimate, a chain or area action without its values, a shape nobody casts.
TEST_F(ShippedContent, EveryUnitCastsTwoSkillsAndEveryShapeIsCastBySomeone) {
    // Looks through the player's spells first and then the enemies', so a kind present in both
    // gives the player's row. Null tells the caller that no row exists.
    const auto spellOf = [](const std::string& kind) -> std::shared_ptr<VOCombatPlayerSpell> {
        for (const auto* table : {&Conf::CombatPlayerSpells, &Conf::CombatEnemySpells})
            for (const auto& spell : *table)
                if (spell->Kind == kind) return spell;
        return nullptr;
    };
    // True when at least one action has one of the given words and also a value. An action with
    // the right word but no value does not count, which is the mistake this is there to find.
    const auto carries = [](const VOCombatPlayerSpell& spell, std::initializer_list<SpellAction> words) {
        return std::any_of(spell.UnsortedActions.begin(), spell.UnsortedActions.end(), [&](const auto& action) {
            return std::find(words.begin(), words.end(), action->Action) != words.end() && action->ActionValue;
        });
    };
    // Kept in a local for the whole test, because the loop holds references to its entries.
    const auto templates = CombatTemplates::Shipped();
    std::set<std::string> shapes;
    for (const auto& entry : templates.unitSettingsItems) {
        // Only heroes are looked up here, so an enemy never matches and is always checked. Heroes
        // still to come are left out, as they need no working skills yet.
        const bool soon = std::any_of(Conf::HeroList.begin(), Conf::HeroList.end(), [&](const auto& hero) {
            return hero->Kind == entry.UnitKind && hero->SoonInGame;
        });
        if (soon) continue;
        for (const auto& skill : {entry.AttackSkillTemplate, entry.UltimateSkillTemplate}) {
            // Fatal, as the skill is dereferenced on the next line and a unit without one would
            // end the whole test run.
            ASSERT_NE(skill, nullptr) << entry.UnitKind;
            const auto spell = spellOf(skill->kind);
            ASSERT_NE(spell, nullptr) << entry.UnitKind << " " << skill->kind;
            // The first match wins, so a skill type derived from another one in this chain has to
            // be tested before its base, or it would be recorded under the base's shape. A skill
            // that matches none of them counts as a plain target skill.
            if (dynamic_cast<const AreaProjectileSkill*>(skill.get())) shapes.insert("area_projectile");
            else if (dynamic_cast<const AreaSkill*>(skill.get()))
                shapes.insert("area");
            else if (dynamic_cast<const TargetChainSkill*>(skill.get()))
                shapes.insert("chain");
            else if (dynamic_cast<const TargetProjectileSkill*>(skill.get()))
                shapes.insert("projectile");
            else
                shapes.insert("target");
            // This asks separately from the chain above, through the common area type, so the same
            // two conditions hold for each skill built on it: a valued area action in the spell's
            // row, and a pattern of cells that is not empty.
            if (const auto* area = dynamic_cast<const AbstractAreaSkill*>(skill.get())) {
                EXPECT_TRUE(carries(*spell, {SpellAction::AreaPhysicalDamageOverTime,
                                             SpellAction::AreaMagicalDamageOverTime, SpellAction::AreaEffectOverTime}))
                    << spell->Kind;
                EXPECT_FALSE(area->AttackOffsets().empty()) << spell->Kind;
            }
            if (dynamic_cast<const TargetChainSkill*>(skill.get()))
                EXPECT_TRUE(carries(*spell, {SpellAction::TargetPhysicalChain, SpellAction::TargetMagicalChain}))
                    << spell->Kind;
        }
    }
    // Equality works both ways: a shape that no released unit casts is missing from the left side,
    // and the test fails.
    EXPECT_EQ(shapes, (std::set<std::string>{"target", "projectile", "chain", "area", "area_projectile"}));
}

TEST_F(ShippedContent, DungeonHasThirtyStagesAndDayEffects) {
    std::set<std::int32_t> stages;
    // Several rows can belong to one stage; the set counts the stage once.
    for (const auto& level : Conf::DungeonLevels) stages.insert(level->Map);
    EXPECT_EQ(stages.size(), 30u);
    EXPECT_GE(Conf::DungeonEffects.size(), 5u);
}

TEST_F(ShippedContent, EquipmentCoversEverySlotAndRarityAtLevelsOneToThirty) {
    for (const auto* list : {&Conf::AccessoryList, &Conf::ArmorsList, &Conf::BootsList, &Conf::GlovesList,
                             &Conf::HelmetsList, &Conf::SpecialItemsList, &Conf::WeaponsList}) {
        // Levels are gathered per kind, and a set drops repeats, so a level listed twice cannot
        // make up for a missing one.
        std::map<std::string, std::set<std::int32_t>> levels;
        std::set<TRarity> rarities;
        for (const auto& item : *list) {
            levels[item->Kind].insert(item->Level);
            rarities.insert(item->Rarity);
        }
        // Held against each of the seven tables on its own, so a rarity missing among the boots is
        // not hidden by the weapons having it.
        EXPECT_EQ(rarities.size(), 4u);
        for (const auto& [kind, set] : levels) {
            EXPECT_EQ(set.size(), 30u) << kind;
            EXPECT_EQ(*set.begin(), 1) << kind;
        }
    }
    EXPECT_EQ(Conf::ForgingList.size(), 12u);
}

// The language files hold nested groups of texts; keys are unique across groups.
std::map<std::string, std::string> ReadLanguage(const char* code) {
    std::ifstream in(std::filesystem::path(EV_SOURCE_DIR) / "Assets/Resources/Lang" /
                     (std::string("Lang") + code + ".json"));
    std::map<std::string, std::string> texts;
    // A lambda cannot name itself inside its own initialiser, so it receives itself as the first
    // argument in order to recurse into nested groups.
    const auto walk = [&](const auto& self, const nlohmann::json& node) -> void {
        for (const auto& [key, value] : node.items()) {
            // A key already present in another group is refused by emplace and reported; the first
            // text is kept. Values that are neither text nor a group are ignored.
            if (value.is_string()) EXPECT_TRUE(texts.emplace(key, value.get<std::string>()).second) << key;
            else if (value.is_object())
                self(self, value);
        }
    };
    walk(walk, nlohmann::json::parse(in));
    return texts;
}

TEST_F(ShippedContent, EveryIdHasItsTextInBothLanguages) {
    const auto english = ReadLanguage("EN");
    const auto russian = ReadLanguage("RU");
    // Everything the tables can ask a text for is gathered first as keys, then looked up in both
    // languages. A set keeps a hero's many level rows from repeating the same failure.
    std::set<std::string> needed;
    for (const auto& hero : Conf::HeroList) {
        needed.insert({hero->Kind, "story_" + hero->Kind, "info_" + hero->Kind, hero->Class + "_heroclass"});
    }
    for (const auto& enemy : Conf::CombatEnemies) needed.insert(enemy->Kind);
    for (const auto* table : {&Conf::CombatPlayerSpells, &Conf::CombatEnemySpells})
        for (const auto& spell : *table) needed.insert({spell->Kind, spell->Kind + "_desc"});
    // The general on-hit effect is described by what it applies, so its key includes the kind of
    // the nested descriptor in its second value. If that descriptor's kind is "stealth", the key
    // is "on_hit_apply_effect_stealth_desc". Any other effect uses its own kind.
    const auto effectKey = [](const EffectDesc& desc) {
        if (desc.Kind != "on_hit_apply_effect") return desc.Kind + "_desc";
        return "on_hit_apply_effect_" + EffectDesc::Parse(desc.Values->at(1))->Kind + "_desc";
    };
    // A passive row has two slots of the same form, so both are put in tuples and go through the
    // same steps.
    for (const auto& passive : Conf::CombatPassives)
        for (const auto& [kind, type, value] :
             {std::tuple{passive->Passive1Kind, passive->Passive1, passive->Passive1Value},
              std::tuple{passive->Passive2Kind, passive->Passive2, passive->Passive2Value}}) {
            if (kind.empty()) continue;
            needed.insert(kind);
            // A passive that applies an effect takes its description from the effect in its value,
            // so asking for the passive's own description would demand a text that is not used.
            // Its name is still needed under its own kind.
            if (type == PassiveType::ApplyEffect) needed.insert(effectKey(*EffectDesc::Parse(value)));
            else
                needed.insert(kind + "_desc");
        }
    for (const auto& effect : Conf::CombatEffects) needed.insert(effect->Kind + "_desc");
    for (const auto& item : Conf::CombatItems) needed.insert(item->TypeStr + "_" + item->RarityStr + "_item");
    for (const auto& mastery : Conf::CombatMasteries) needed.insert(mastery->Kind);
    for (const auto* list : {&Conf::AccessoryList, &Conf::ArmorsList, &Conf::BootsList, &Conf::GlovesList,
                             &Conf::HelmetsList, &Conf::SpecialItemsList, &Conf::WeaponsList})
        for (const auto& item : *list) needed.insert(item->Kind + "_item");
    // The key is built from the map number, so map 3 needs "map_3".
    for (const auto& point : Conf::RegionLevels) needed.insert("map_" + std::to_string(point->Level));
    for (const auto& box : Conf::ShopLootBoxes) needed.insert({box->Kind, box->Group});
    for (const auto& item : Conf::ShopItems) needed.insert(item->Kind());
    for (const auto& bonus : Conf::BlessingBonuses) needed.insert(bonus->Kind);
    // A hero still to come shows the texts of its announced skills and passives as they stand.
    for (const auto& [hero, kinds] : References::SoonInGameUnits)
        for (const auto& kind : kinds) needed.insert({kind, kind + "_desc"});
    // Reports every missing key instead of stopping at the first, so one run shows all the texts
    // to be written.
    for (const auto& key : needed) {
        EXPECT_TRUE(english.contains(key)) << "English: " << key;
        EXPECT_TRUE(russian.contains(key)) << "Russian: " << key;
    }
    // The two files must also agree on keys that no table asks for, such as those used by the
    // interface; the loops above would not notice a difference there.
    for (const auto& [key, text] : english) EXPECT_TRUE(russian.contains(key)) << "Russian lacks " << key;
    for (const auto& [key, text] : russian) EXPECT_TRUE(english.contains(key)) << "English lacks " << key;
}

// A hero still to come shows its passives' texts as they stand, with no numbers put in: they must carry
// their numbers themselves.
TEST_F(ShippedContent, TextsShownAsTheyStandHoldNoPlaceholder) {
    for (const char* code : {"EN", "RU"}) {
        const auto texts = ReadLanguage(code);
        for (const auto& [hero, kinds] : References::SoonInGameUnits)
            for (std::size_t i = 2; i < kinds.size(); ++i) {
                const auto found = texts.find(kinds[i] + "_desc");
                ASSERT_NE(found, texts.end()) << code << ": " << kinds[i];
                EXPECT_EQ(found->second.find("__VALUE"), std::string::npos)
                    << code << " " << hero << ": " << found->second;
            }
    }
}

// Gives the cards a hero needs at a level. A missing row gives -1 and not 0, since a reward
// missing from a map reads as 0 below and the two would otherwise match.
std::int32_t CardsOf(const std::string& kind, std::int32_t level) {
    for (const auto& hero : Conf::HeroList)
        if (hero->Kind == kind && hero->Level == level) return hero->Cards;
    return -1;
}

// Adds up a map's one-time rewards by kind, so two entries of 5 and 10 of one kind come out as 15.
// A map without such rewards gives an empty result. The Normal table must be loaded, as the lookup
// is dereferenced unchecked.
std::map<std::string, std::int32_t> OneTimeReward(std::int32_t map) {
    std::map<std::string, std::int32_t> counts;
    for (const auto& row : *Conf::RewardsDict.TryGet(CombatDifficulty::Normal))
        if (row->MapId == map && row->OneTimeReward)
            for (const auto& cost : *row->OneTimeReward) counts[cost->Kind] += cost->Count();
    return counts;
}

TEST_F(ShippedContent, TheCastleTutorialsFindTheirRewards) {
    // Map 1 unlocks the Forest Mage and gives her a robe with the price of its first upgrade.
    auto first = OneTimeReward(1);
    // Indexing gives 0 for a kind that is not rewarded, which then differs from the cards
    // required.
    EXPECT_EQ(first["hr_mage_forest"], CardsOf("hr_mage_forest", 1));
    std::string classOf;
    for (const auto& hero : Conf::HeroList)
        if (hero->Kind == "hr_mage_forest") classOf = hero->Class;
    std::shared_ptr<VOEquipment> robe;
    // The robe is not named here: it is whichever level 1 armour appears among the rewards. The
    // lookup uses contains because indexing would add every armour kind to the map and make the
    // next lookups succeed.
    for (const auto& item : Conf::ArmorsList)
        if (item->Level == 1 && first.contains(item->Kind)) robe = item;
    ASSERT_NE(robe, nullptr);
    // Armour can be worn by its own class or, with "all", by anyone.
    EXPECT_TRUE(robe->Class == "all" || robe->Class == classOf) << robe->Class;
    std::shared_ptr<VOUpturn> price;
    // The price depends on the rarity and the current level, so the first upgrade is the level 1
    // row of the robe's rarity.
    for (const auto& row : Conf::UpturnsList)
        if (row->Rarity == robe->Rarity && row->Level == 1) price = row;
    ASSERT_TRUE(price && price->Cost);
    // The reward may exceed the price: for a cost of 100, rewards of 100 and 150 pass and 99
    // fails.
    for (const auto& cost : *price->Cost) EXPECT_GE(first[cost->Kind], cost->Count()) << cost->Kind;
    // Map 1 drops no armour that she cannot wear, and no random draw that could give one.
    if (const auto rewards = Conf::GetRewards(CombatDifficulty::Normal, 1)) {
        // Taken as a copy, so the step prizes can be appended and both sorts go through the same
        // checks.
        auto prizes = rewards->GetAllMapPrize();
        if (rewards->StepPrize) prizes.insert(prizes.end(), rewards->StepPrize->begin(), rewards->StepPrize->end());
        for (const auto& prize : prizes) {
            if (prize->Kind.starts_with("equip_random")) {
                // A random prize may name a type or leave it open. An open type could turn out to
                // be armour, so it is refused here just like "armor" itself.
                const auto [rarity, type] = Conf::GetEquipmentRandomRarityType(prize->Kind);
                EXPECT_TRUE(type && *type != "armor") << prize->Kind;
            }
            // Armour given by name is allowed as long as her class can wear it.
            for (const auto& item : Conf::ArmorsList)
                if (item->Kind == prize->Kind)
                    EXPECT_TRUE(item->Class == "all" || item->Class == classOf) << item->Kind;
        }
    } else {
        // Without this, a missing row would skip all the checks on prizes and the test would pass.
        ADD_FAILURE() << "map 1 has no rewards row";
    }
    // Map 2 unlocks the Paladin and pays for his second level.
    auto second = OneTimeReward(2);
    // The match is exact: if level 1 takes 10 cards and level 2 takes 20, the reward has to be 30.
    EXPECT_EQ(second["hr_paladin"], CardsOf("hr_paladin", 1) + CardsOf("hr_paladin", 2));
    // Both stand on the roster's first page.
    std::vector<std::string> order;
    // Repeats the roster's order by keeping each kind at its first row and skipping its later
    // levels.
    for (const auto& hero : Conf::HeroList)
        if (std::find(order.begin(), order.end(), hero->Kind) == order.end()) order.push_back(hero->Kind);
    // The page holds six, so positions 0 to 5 pass. A kind that is not found gives the length of
    // the list as its position, which is past the page too.
    for (const char* kind : {"hr_mage_forest", "hr_paladin"})
        EXPECT_LT(std::find(order.begin(), order.end(), kind) - order.begin(), 6) << kind;
}

}  // namespace

// Compares the text for a piece with no specials and one with two, taken from whatever rows the
// tables offer so that no item has to be named.
TEST_F(ShippedContent, EquipmentSpecialsAreDescribedOneALine) {
    // Set before any text is built, as the strings compared below depend on the language.
    Hollowgate::Lang::SetLocale(Hollowgate::Lang::Locale::EN);
    const VOEquipment* plain = nullptr;
    const VOEquipment* both = nullptr;
    for (const auto* table :
         {&Conf::AccessoryList, &Conf::ArmorsList, &Conf::BootsList, &Conf::GlovesList, &Conf::HelmetsList})
        for (const auto& row : *table) {
            // Keeps the first row of each sort. The raw pointers stay valid because the rows
            // belong to Conf's tables, which are not reloaded during the test.
            if (row->SpecialEffectDescArr().empty() && !plain) plain = row.get();
            if (row->SpecialEffectDescArr().size() == 2 && !both) both = row.get();
        }
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(both, nullptr);
    // No specials means no string at all, not an empty one, so callers can tell that there is
    // nothing to show.
    EXPECT_EQ(plain->GetSpecialEquipmentString(), std::nullopt);
    const auto text = both->GetSpecialEquipmentString();
    ASSERT_TRUE(text.has_value());
    // Two descriptions need one line break between them; a trailing break would make it 2.
    EXPECT_EQ(std::count(text->begin(), text->end(), '\n'), 1) << *text;
    // The first line must be the first special's own description, which fixes the order as well as
    // the separator.
    EXPECT_EQ(text->substr(0, text->find('\n')),
              LangHelper::GetEffectDesc(*both->SpecialEffectDescArr()[0], UISettings{}.SkillDescValueColor));
    // A double underscore left in the text means that a placeholder was not replaced by its
    // number.
    EXPECT_EQ(text->find("__"), std::string::npos) << *text;
}

namespace {

// The reader has no quoting: a comma always splits, a blank beside ";" corrupts a list, and a blank or
// comment line ends the table, so every line of every shipped table has the header's cell count and
// nothing but data comes before the end.
TEST(ShippedTables, EveryLineIsPlainDataWithTheHeadersCellCount) {
    // Uses plain TEST and reads the raw files, without the loader, because the mistakes looked for
    // here are lost once a line has been split into cells.
    const auto root = std::filesystem::path(EV_SOURCE_DIR) / "Assets/conf";
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".csv") continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        // Zero stands for no line counted yet. A counted line has at least one cell, so the first
        // one sets the width and the rest are compared with it.
        std::size_t cells = 0;
        bool ended = false;
        for (std::size_t number = 1; std::getline(in, line); ++number) {
            const auto at = entry.path().string() + ":" + std::to_string(number);
            // getline splits at the line feed only, so a file with Windows line ends leaves a
            // carriage return, which would make a blank line look filled.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // On a blank line find_last_not_of returns npos, and adding 1 wraps it to 0, so the
            // result is an empty string and not an out-of-range one.
            const auto trimmed = line.substr(0, line.find_last_not_of(" \t") + 1);
            if (trimmed.find_first_not_of(" \t") == std::string::npos || trimmed.starts_with("//")) {
                // Further blank or comment lines are fine after this; only data following them is
                // reported.
                ended = true;
                continue;
            }
            EXPECT_FALSE(ended) << "data after a blank or comment line at " << at;
            EXPECT_EQ(line.find(" ;"), std::string::npos) << at;
            EXPECT_EQ(line.find("; "), std::string::npos) << at;
            // Cells are one more than commas: "a,b,c" has 2 commas and 3 cells. An empty cell
            // still counts, so a trailing comma matters.
            const auto count = static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1;
            if (cells == 0) cells = count;
            else
                EXPECT_EQ(count, cells) << "a cell holds a comma, or a cell is missing, at " << at;
        }
    }
    // Keeps the test from passing on a wrong or nearly empty folder.
    EXPECT_GT(files, 20u);
}

TEST_F(ShippedContent, HeroLevelsAndMergeStarsRunFromOne) {
    std::map<std::string, std::set<std::int32_t>> levels;
    for (const auto& hero : Conf::HeroList) levels[hero->Kind].insert(hero->Level);
    for (const auto& [kind, set] : levels) {
        // Distinct levels that start at 1 and whose highest equals their number have no gap: 1, 2,
        // 3 gives 3 and 3, while 1, 2, 4 gives 4 against 3.
        EXPECT_EQ(*set.begin(), 1) << kind;
        EXPECT_EQ(*set.rbegin(), static_cast<std::int32_t>(set.size())) << kind;
    }
    std::set<std::int32_t> stars;
    for (const auto& merge : Conf::HeroMergeList) stars.insert(merge->Stars);
    // Fatal, because begin and rbegin of an empty set must not be dereferenced.
    ASSERT_FALSE(stars.empty());
    EXPECT_EQ(*stars.begin(), 1);
    EXPECT_EQ(*stars.rbegin(), static_cast<std::int32_t>(stars.size()));
    EXPECT_GE(stars.size(), 5u);
}

TEST_F(ShippedContent, EveryMapHasOneBalanceAndOneRewardsRow) {
    std::map<std::int32_t, int> balances, rewards;
    for (const auto& row : Conf::GetDifficultyBalances(CombatDifficulty::Normal)) ++balances[row->MapId];
    for (const auto& row : *Conf::RewardsDict.TryGet(CombatDifficulty::Normal)) ++rewards[row->MapId];
    // Indexing gives 0 for a map without a row, so both a missing row and a doubled one differ
    // from 1.
    for (const auto& point : Conf::RegionLevels) {
        EXPECT_EQ(balances[point->Level], 1) << "map " << point->Level;
        EXPECT_EQ(rewards[point->Level], 1) << "map " << point->Level;
    }
}

TEST_F(ShippedContent, ItemBonusesAndStarMasteriesHaveTheirRarities) {
    for (auto type : {BuffType::Sword, BuffType::Staff, BuffType::Armor, BuffType::Bow, BuffType::Shield}) {
        int epic = 0;
        std::set<std::string> legend;
        for (const auto& bonus : Conf::CombatItemBonuses) {
            // Bonuses without an effect are passed over, so the counts below are of bonuses that
            // really offer something, and the effect can be dereferenced.
            if (bonus->Type != type || !bonus->CandidateBonusEffect) continue;
            if (bonus->Rarity == BuffRarity::Epic) ++epic;
            // Legendary bonuses are counted by the kind of effect: three rows with the same effect
            // at different values count as one. Epic ones are counted by row.
            if (bonus->Rarity == BuffRarity::Legend) legend.insert(bonus->CandidateBonusEffect->Kind);
        }
        EXPECT_GE(epic, 1) << static_cast<int>(type);
        EXPECT_GE(legend.size(), 3u) << static_cast<int>(type);
    }
    for (const auto& mastery : Conf::CombatMasteries)
        if (mastery->Type == MasteryType::Stars)
            EXPECT_TRUE(mastery->Rarity == TRarity::Epic || mastery->Rarity == TRarity::Legend) << mastery->Kind;
}

// A quest is open when it asks for nothing or for at most one completed map. Any other sort of
// condition counts as closed, even if a new player happened to meet it.
bool OpenToANewPlayer(const VODailyQuest& quest) {
    return !quest.Requirement ||
           (quest.Requirement->Variance == VORequirement::LEVEL && quest.Requirement->IntValue <= 1);
}

TEST_F(ShippedContent, QuestTablesHaveEnoughOpenQuestsAndRewardsOfEveryRarity) {
    // Each table has to reach nine on its own, and quests that ask for an advertisement do not
    // help to reach it.
    for (const auto* table : {&Conf::DailyQuests, &Conf::WeeklyQuests})
        EXPECT_GE(std::count_if(table->begin(), table->end(),
                                [](const auto& q) { return !q->IsAdsQuest && OpenToANewPlayer(*q); }),
                  9);
    EXPECT_EQ(
        std::count_if(Conf::DailyQuests.begin(), Conf::DailyQuests.end(), [](const auto& q) { return q->IsAdsQuest; }),
        1);
    for (const auto* table : {&Conf::DailyQuestRewards, &Conf::WeeklyQuestRewards}) {
        std::map<TRarity, int> counts;
        // A rarity with no rows reads as 0 below and fails its minimum.
        for (const auto& row : *table) ++counts[row->Rarity];
        EXPECT_GE(counts[TRarity::Common], 3);
        EXPECT_GE(counts[TRarity::Rare], 3);
        EXPECT_GE(counts[TRarity::Epic], 2);
        EXPECT_GE(counts[TRarity::Legend], 1);
    }
}

TEST_F(ShippedContent, UpgradesBlessingsAndShopRowsAreComplete) {
    std::map<TRarity, std::set<std::int32_t>> upturns;
    for (const auto& row : Conf::UpturnsList) upturns[row->Rarity].insert(row->Level);
    for (auto rarity : {TRarity::Common, TRarity::Rare, TRarity::Epic, TRarity::Legend})
        for (std::int32_t level = 1; level <= 29; ++level)
            EXPECT_TRUE(upturns[rarity].contains(level)) << static_cast<int>(rarity) << " level " << level;

    std::set<std::string> mains;
    int extras = 0;
    for (const auto& bonus : Conf::BlessingBonuses) {
        // The main bonuses are compared as an exact set further down, while the others only have
        // to exist and to ask for at least 2.
        if (bonus->IsMainBonus()) mains.insert(bonus->Kind);
        else {
            ++extras;
            EXPECT_GE(bonus->Requirement, 2) << bonus->Kind;
        }
    }
    EXPECT_EQ(mains, (std::set<std::string>{"ad_damage", "ad_defence", "ad_resources"}));
    EXPECT_GT(extras, 0);

    const auto ads = std::count_if(Conf::ShopItems.begin(), Conf::ShopItems.end(),
                                   [](const auto& item) { return item->Kind() == "sh_ads_bonuses"; });
    EXPECT_EQ(ads, 1);
    for (const auto& item : Conf::ShopItems)
        if (item->Kind() == "sh_ads_bonuses") {
            // Fatal, as the optional is dereferenced in the loop that follows.
            ASSERT_TRUE(item->Rewards.has_value());
            std::set<std::string> kinds;
            for (const auto& reward : *item->Rewards) kinds.insert(reward->Kind);
            EXPECT_GE(kinds.size(), 6u);
        }

    for (const auto& box : Conf::ShopLootBoxes) {
        // Rewards and their probabilities are two parallel lists, so they must have the same
        // length.
        EXPECT_EQ(box->RewardProbabilityStrings.size(), box->NormalReward.size()) << box->Kind;
        for (const auto& reward : box->NormalReward) {
            EXPECT_FALSE(reward->Kind.starts_with("card_random")) << box->Kind;
            // A chest draws distinct items of one rarity, so that rarity needs more kinds than it draws.
            for (auto rarity : {TRarity::Common, TRarity::Rare, TRarity::Epic, TRarity::Legend}) {
                // Only a reward naming a rarity and no type matches, for instance
                // "equip_random_rare", and it is checked against the pool of that rarity alone.
                if (reward->Kind != "equip_random_" + CSV::GetRarityString(rarity)) continue;
                std::set<std::string> kinds;
                // The pool joins the six types listed here and counts kinds, not rows, so an
                // item's thirty levels add one. Special items are not part of it.
                for (auto type : {EquipmentType::Weapon, EquipmentType::Gloves, EquipmentType::Accessory,
                                  EquipmentType::Helmet, EquipmentType::Armor, EquipmentType::Boots})
                    for (const auto& kind : Conf::GetEquipmentList(Conf::GetEquipmentList(type), rarity))
                        kinds.insert(kind);
                // Strictly more: a chest that draws 4 needs at least 5 kinds.
                EXPECT_GT(static_cast<std::int32_t>(kinds.size()), box->NormalRewardCount) << box->Kind;
            }
        }
    }

    std::set<std::int32_t> slots;
    // One offer can serve several slots, so all of its slot numbers are joined before the
    // comparison. Equality rules out both an empty slot and a number outside 1 to 6.
    for (const auto& offer : Conf::ShopDailyOffers) slots.insert(offer->SlotNumber.begin(), offer->SlotNumber.end());
    EXPECT_EQ(slots, (std::set<std::int32_t>{1, 2, 3, 4, 5, 6}));
}

}  // namespace

namespace {

// Every reward the shop and the maps can name has a picture: a resource's sprite lies in its atlas folder,
// and a hero's cards show the avatar drawn from the hero's figure.
TEST_F(ShippedContent, EveryRewardOfTheShopAndTheMapsHasItsPicture) {
    // Gathers the kinds from the shop and the maps first, so a kind offered in many places is
    // checked once.
    std::set<std::string> kinds;
    // Null entries are skipped, which lets the daily offers below pass their single reward without
    // testing it.
    const auto add = [&kinds](const CostList& costs) {
        for (const auto& cost : costs)
            if (cost) kinds.insert(cost->Kind);
    };
    for (const auto& item : Conf::ShopItems)
        if (item->Rewards) add(*item->Rewards);
    for (const auto& offer : Conf::ShopDailyOffers) add({offer->PossibleReward});
    for (const auto& row : *Conf::RewardsDict.TryGet(CombatDifficulty::Normal)) {
        if (row->OneTimeReward) add(*row->OneTimeReward);
        add(row->GetAllMapPrize());
    }
    // Makes sure that random items are among the kinds checked, as they are named by rarity and
    // have pictures of their own.
    ASSERT_TRUE(kinds.contains("equip_random_rare")) << "the tables name random items by rarity";
    for (const auto& kind : kinds) {
        if (ItemSlotGridCell::IsHeroCard(kind)) {
            // A hero's avatar is drawn from its figure by the asset build.
            if (kind != "hero_card_random")
                EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(EV_SOURCE_DIR) / "Assets/Models/Figures" /
                                                    (kind + ".json")))
                    << kind << " has no figure for its avatar";
            // A hero's card has no sprite in an atlas, so the lookup by path does not apply to it.
            continue;
        }
        const std::string path = VOCost::GetIconPath(kind);
        const auto open = path.find(".spriteatlasv2[");
        // A path that does not point into a sprite atlas has no folder to search and is left
        // alone.
        if (open == std::string::npos) continue;
        // For a path "UI/Shop.spriteatlasv2[gem]" the part before the marker is "UI/Shop", and its
        // parent folder "UI" is where the source picture is looked for.
        const auto folder = std::filesystem::path(path.substr(0, open)).parent_path();
        // Cuts out the name between the brackets. In that example the bracket is at 21 and the
        // length is 26, so 3 characters are taken from 22 on, giving "gem". This relies on the
        // closing bracket being the last character.
        const std::string sprite = path.substr(path.find('[') + 1, path.size() - path.find('[') - 2);
        const auto source = std::filesystem::path(EV_SOURCE_DIR) / "Assets/2D" / folder;
        // Either a vector or a bitmap source is enough.
        EXPECT_TRUE(std::filesystem::exists(source / (sprite + ".svg")) ||
                    std::filesystem::exists(source / (sprite + ".png")))
            << kind << " wants " << path;
    }
}

}  // namespace
