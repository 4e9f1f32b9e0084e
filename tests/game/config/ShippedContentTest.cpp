// The shipped balance tables: they load with the real loader and no warning, and they hold what the game
// needs of them and no validator checks (counts, the tutorial's fights and rewards, layouts, spells).

#include "game/combat/effects/AbstractEffect.h"
#include "game/combat/effects/EffectDesc.h"
#include "game/combat/effects/EffectFactory.h"
#include "game/combat/passives/UnitPassives.h"
#include "game/config/Conf.h"
#include "game/config/VOCost.h"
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

void LoadShipped() {
    // The shipped game lists no table variants; an earlier test may have left some.
    ABTestReference::CSV_LIST.clear();
    platform::AssetCatalogue::SetRoot((std::filesystem::path(EV_SOURCE_DIR) / "Assets").string());
    auto task = Conf::Init("a", std::nullopt);
    ASSERT_TRUE(task.IsCompleted());
    task.Result();
}

class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override { LoadShipped(); }
};

TEST_F(ShippedContent, LoadsWithoutAWarningAndHoldsTheRoster) {
    EXPECT_TRUE(testing_support::LogGuard::Instance().Lines(platform::LogLevel::Warning).empty());
    std::set<std::string> playable, soon;
    for (const auto& hero : Conf::HeroList) (hero->SoonInGame ? soon : playable).insert(hero->Kind);
    EXPECT_EQ(playable.size(), 10u);
    for (const char* kind : {"hr_knight", "hr_nerida", "hr_knight_holy", "hr_mage_forest", "hr_paladin"})
        EXPECT_TRUE(playable.contains(kind)) << kind;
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
    for (const auto& level : Conf::Levels) ++counts[level->Map];
    ASSERT_EQ(counts.size(), 12u);
    EXPECT_EQ(counts.begin()->second, 3);
    EXPECT_EQ(counts.rbegin()->second, 10);
    std::int32_t previous = 0;
    for (const auto& [map, count] : counts) {
        EXPECT_GE(count, previous) << map;
        previous = count;
        const auto last = std::find_if(Conf::Levels.begin(), Conf::Levels.end(), [&](const auto& level) {
            return level->Map == map && level->Index == count - 1;
        });
        ASSERT_NE(last, Conf::Levels.end()) << map;
        bool strong = false;
        for (const auto& content : (*last)->Level) {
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
    auto levels = Conf::Levels;
    levels.insert(levels.end(), Conf::DungeonLevels.begin(), Conf::DungeonLevels.end());
    for (const auto& level : levels) {
        std::set<std::pair<int, int>> cells;
        for (const auto& content : level->Level) {
            const int x = content.Position.x;
            const int y = content.Position.y - 5;
            EXPECT_TRUE(x >= 0 && x <= 6 && y >= 0 && y <= 6) << "map " << level->Map << " level " << level->Index;
            EXPECT_TRUE(cells.insert({x, y}).second) << "map " << level->Map << " level " << level->Index;
            if (content.Kind == "obstacle") continue;
            EXPECT_TRUE(enemyKinds.contains(content.Kind)) << content.Kind;
            EXPECT_LE(content.Buffs.size(), 3u) << "map " << level->Map << " level " << level->Index;
            // Enemies never gain stars, so a book could not be applied to one.
            for (const auto& word : content.Buffs) {
                EXPECT_NE(word, "book") << "map " << level->Map << " level " << level->Index;
                EXPECT_NE(VOCombatItem::ItemStringToTypeDict().TryGet(word), nullptr) << word;
            }
        }
    }
}

TEST_F(ShippedContent, TheTutorialFightIsOneEnemyWithOneItemAndNoStageOffer) {
    const auto first = std::find_if(Conf::Levels.begin(), Conf::Levels.end(),
                                    [](const auto& level) { return level->Map == 1 && level->Index == 0; });
    ASSERT_NE(first, Conf::Levels.end());
    for (const auto& content : (*first)->Level) {
        if (content.Kind == "obstacle") continue;
        EXPECT_EQ(content.Buffs.size(), 1u);
        EXPECT_FALSE(content.Buffs.contains("book"));
    }
    for (const auto& stage : Conf::LevelStages)
        if (stage->Preset == 3 && stage->CombatNumber == 1) EXPECT_EQ(stage->Stage, VOLevelStageType::None);
}

TEST_F(ShippedContent, EverySpellHasALevelOneRowWithActions) {
    for (const auto* table : {&Conf::CombatPlayerSpells, &Conf::CombatEnemySpells})
        for (const auto& spell : *table) {
            EXPECT_EQ(spell->Level, 1) << spell->Kind;
            EXPECT_FALSE(spell->Actions.empty()) << spell->Kind;
        }
    // Passive values are read only when a unit is built, so build every configured passive here.
    for (const auto& passive : Conf::CombatPassives) {
        if (!passive->Passive1Kind.empty()) EXPECT_NE(passive->GetPassive1(), nullptr) << passive->Kind;
        if (!passive->Passive2Kind.empty()) EXPECT_NE(passive->GetPassive2(), nullptr) << passive->Kind;
    }
}

TEST_F(ShippedContent, DungeonHasThirtyStagesAndDayEffects) {
    std::set<std::int32_t> stages;
    for (const auto& level : Conf::DungeonLevels) stages.insert(level->Map);
    EXPECT_EQ(stages.size(), 30u);
    EXPECT_GE(Conf::DungeonEffects.size(), 5u);
}

TEST_F(ShippedContent, EquipmentCoversEverySlotAndRarityAtLevelsOneToThirty) {
    for (const auto* list : {&Conf::AccessoryList, &Conf::ArmorsList, &Conf::BootsList, &Conf::GlovesList,
                             &Conf::HelmetsList, &Conf::SpecialItemsList, &Conf::WeaponsList}) {
        std::map<std::string, std::set<std::int32_t>> levels;
        std::set<TRarity> rarities;
        for (const auto& item : *list) {
            levels[item->Kind].insert(item->Level);
            rarities.insert(item->Rarity);
        }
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
    const auto walk = [&](const auto& self, const nlohmann::json& node) -> void {
        for (const auto& [key, value] : node.items()) {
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
    std::set<std::string> needed;
    for (const auto& hero : Conf::HeroList) {
        needed.insert({hero->Kind, "story_" + hero->Kind, "info_" + hero->Kind, hero->Class + "_heroclass"});
    }
    for (const auto& enemy : Conf::CombatEnemies) needed.insert(enemy->Kind);
    for (const auto* table : {&Conf::CombatPlayerSpells, &Conf::CombatEnemySpells})
        for (const auto& spell : *table) needed.insert({spell->Kind, spell->Kind + "_desc"});
    const auto effectKey = [](const EffectDesc& desc) {
        if (desc.Kind != "on_hit_apply_effect") return desc.Kind + "_desc";
        return "on_hit_apply_effect_" + EffectDesc::Parse(desc.Values->at(1))->Kind + "_desc";
    };
    for (const auto& passive : Conf::CombatPassives)
        for (const auto& [kind, type, value] :
             {std::tuple{passive->Passive1Kind, passive->Passive1, passive->Passive1Value},
              std::tuple{passive->Passive2Kind, passive->Passive2, passive->Passive2Value}}) {
            if (kind.empty()) continue;
            needed.insert(kind);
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
    for (const auto& point : Conf::RegionLevels) needed.insert("map_" + std::to_string(point->Level));
    for (const auto& box : Conf::ShopLootBoxes) needed.insert({box->Kind, box->Group});
    for (const auto& item : Conf::ShopItems) needed.insert(item->Kind());
    for (const auto& bonus : Conf::BlessingBonuses) needed.insert(bonus->Kind);
    for (const auto& key : needed) {
        EXPECT_TRUE(english.contains(key)) << "English: " << key;
        EXPECT_TRUE(russian.contains(key)) << "Russian: " << key;
    }
    for (const auto& [key, text] : english) EXPECT_TRUE(russian.contains(key)) << "Russian lacks " << key;
    for (const auto& [key, text] : russian) EXPECT_TRUE(english.contains(key)) << "English lacks " << key;
}

std::int32_t CardsOf(const std::string& kind, std::int32_t level) {
    for (const auto& hero : Conf::HeroList)
        if (hero->Kind == kind && hero->Level == level) return hero->Cards;
    return -1;
}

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
    EXPECT_EQ(first["hr_mage_forest"], CardsOf("hr_mage_forest", 1));
    std::string classOf;
    for (const auto& hero : Conf::HeroList)
        if (hero->Kind == "hr_mage_forest") classOf = hero->Class;
    std::shared_ptr<VOEquipment> robe;
    for (const auto& item : Conf::ArmorsList)
        if (item->Level == 1 && first.contains(item->Kind)) robe = item;
    ASSERT_NE(robe, nullptr);
    EXPECT_TRUE(robe->Class == "all" || robe->Class == classOf) << robe->Class;
    std::shared_ptr<VOUpturn> price;
    for (const auto& row : Conf::UpturnsList)
        if (row->Rarity == robe->Rarity && row->Level == 1) price = row;
    ASSERT_TRUE(price && price->Cost);
    for (const auto& cost : *price->Cost) EXPECT_GE(first[cost->Kind], cost->Count()) << cost->Kind;
    // Map 2 unlocks the Paladin and pays for his second level.
    auto second = OneTimeReward(2);
    EXPECT_EQ(second["hr_paladin"], CardsOf("hr_paladin", 1) + CardsOf("hr_paladin", 2));
    // Both stand on the roster's first page.
    std::vector<std::string> order;
    for (const auto& hero : Conf::HeroList)
        if (std::find(order.begin(), order.end(), hero->Kind) == order.end()) order.push_back(hero->Kind);
    for (const char* kind : {"hr_mage_forest", "hr_paladin"})
        EXPECT_LT(std::find(order.begin(), order.end(), kind) - order.begin(), 6) << kind;
}

}  // namespace

TEST_F(ShippedContent, EquipmentSpecialsAreDescribedOneALine) {
    Hollowgate::Lang::SetLocale(Hollowgate::Lang::Locale::EN);
    const VOEquipment* plain = nullptr;
    const VOEquipment* both = nullptr;
    for (const auto* table :
         {&Conf::AccessoryList, &Conf::ArmorsList, &Conf::BootsList, &Conf::GlovesList, &Conf::HelmetsList})
        for (const auto& row : *table) {
            if (row->SpecialEffectDescArr().empty() && !plain) plain = row.get();
            if (row->SpecialEffectDescArr().size() == 2 && !both) both = row.get();
        }
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(plain->GetSpecialEquipmentString(), std::nullopt);
    const auto text = both->GetSpecialEquipmentString();
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(std::count(text->begin(), text->end(), '\n'), 1) << *text;
    EXPECT_EQ(text->substr(0, text->find('\n')),
              LangHelper::GetEffectDesc(*both->SpecialEffectDescArr()[0], UISettings{}.SkillDescValueColor));
    EXPECT_EQ(text->find("__"), std::string::npos) << *text;
}
