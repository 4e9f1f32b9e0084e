// The warm-up's list of what a scene makes its units and items from, over a small template set of the
// test's own, and a whole combat warm-up on the shipped one.
#include "../combat/run/RunFixture.h"

#include "game/app/MainManager.h"
#include "game/combat/skills/AbstractSkill.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;

class PrewarmTemplatesTest : public run_test::RunTest {
protected:
    // The fixture creates a MainManager only when none is registered yet, because the warm-up test
    // reaches it through MainManager::Instance().
    void SetUp() override {
        RunTest::SetUp();
        if (!MainManager::HasInstance()) platform::GameObject::Create("MainManager").AddComponent<MainManager>();
    }

    // Names the templates of a list: "unit knight", "skill knight_attack", "item sword".
    static std::vector<std::string> Names(const std::vector<MainManager::SceneTemplate>& list) {
        std::vector<std::string> names;
        for (const auto& entry : list) {
            // An entry is read as a unit first, then as a skill, and anything else as an item. An
            // entry with none of the three becomes "item ?", so it shows up as a mismatch in the
            // comparison instead of dereferencing null.
            if (entry.unit) names.push_back("unit " + entry.unit->Name);
            else if (entry.skill)
                names.push_back("skill " + entry.skill->Kind());
            else
                names.push_back("item " + (entry.item ? entry.item->Name : std::string("?")));
        }
        return names;
    }
    // Skills are handed out by position: the first is the attack, the second the ultimate, the
    // third the active one. With {"hero_hit", "hero_ult"} the active skill stays null, so no name
    // for it may appear in the list.
    static UnitSettingsItem Unit(const std::string& kind, std::initializer_list<const char*> skills) {
        UnitSettingsItem item;
        item.UnitKind = kind;
        item.UnitTemplate = std::make_shared<UnitTemplate>(UnitTemplate{kind});
        std::vector<std::shared_ptr<AbstractSkill>> made;
        for (const char* name : skills) {
            auto skill = std::make_shared<TargetSkill>();
            skill->kind = name;
            made.push_back(skill);
        }
        if (!made.empty()) item.AttackSkillTemplate = made[0];
        if (made.size() > 1) item.UltimateSkillTemplate = made[1];
        if (made.size() > 2) item.ActiveSkillTemplate = made[2];
        return item;
    }
    static std::shared_ptr<VOLevel> Level(int map, std::initializer_list<const char*> kinds) {
        auto level = std::make_shared<VOLevel>();
        level->Map = map;
        for (const char* kind : kinds) level->Level.push_back(LevelContent{{0, 0}, kind, {}});
        return level;
    }
};

TEST_F(PrewarmTemplatesTest, TheSquadThenTheMapsEnemiesWithTheirSkillsThenEveryItemAndOnlyWhatHasTemplates) {
    std::string hero;
    // Squad slots can be null or empty, so the first filled one is taken. It depends on the
    // starting state, which is why the expectations are built from the name found here.
    for (const auto& slot : castle->SelectedUnits())
        if (slot && !slot->empty() && hero.empty()) hero = *slot;
    ASSERT_FALSE(hero.empty());
    // Only the first squad hero has templates; the ghost of map 1 has none, and map 2 is not played.
    CombatTemplates small;
    small.unitSettingsItems = {Unit(hero, {"hero_hit", "hero_ult"}), Unit("en_wolf", {"wolf_bite"}),
                               Unit("en_bat", {"bat_bite"})};
    // The items go in as legend, rare, common, the reverse of what is expected below, so a list
    // that merely kept the order of the settings would fail.
    for (const char* kind : {"book_legend", "staff_rare", "sword_common"})
        small.buffSettingsItems.push_back({kind, std::make_shared<BuffTemplate>(BuffTemplate{kind})});
    combat->combatTemplates = small;
    Conf::Levels.clear();
    // Two levels of map 1 hold en_wolf, so its unit and skill are expected twice: repeats across
    // levels are not merged. The obstacle has no template in the small set and adds nothing.
    Conf::Levels.push_back(Level(1, {"obstacle", "en_wolf", "en_ghost"}));
    Conf::Levels.push_back(Level(2, {"en_bat"}));
    Conf::Levels.push_back(Level(1, {"en_wolf"}));
    Conf::HeroKindList = {hero, "hr_nobody"};

    const std::vector<std::string> items{"item sword_common", "item staff_rare", "item book_legend"};
    const std::vector<std::string> squad{"unit " + hero, "skill hero_hit", "skill hero_ult"};
    const std::vector<std::string> wolf{"unit en_wolf", "skill wolf_bite"};
    // Runs count maps from 0 and levels from 1, so run map 0 picks the levels whose Map is 1.
    StartRun(0);
    std::vector<std::string> expected = squad;
    expected.insert(expected.end(), wolf.begin(), wolf.end());
    expected.insert(expected.end(), wolf.begin(), wolf.end());
    expected.insert(expected.end(), items.begin(), items.end());
    EXPECT_EQ(Names(MainManager::GetPrewarmTemplates(SceneVariance::Combat)), expected);

    // A dungeon run stands at map -1: levels of map 0, of which there are none.
    combat->InitDungeon();
    expected = squad;
    expected.insert(expected.end(), items.begin(), items.end());
    EXPECT_EQ(Names(MainManager::GetPrewarmTemplates(SceneVariance::Combat)), expected);

    // The castle takes its units from HeroKindList rather than from the squad or levels, and
    // without skills or items. "hr_nobody" has no template and drops out.
    EXPECT_EQ(Names(MainManager::GetPrewarmTemplates(SceneVariance::Castle)), std::vector<std::string>{"unit " + hero});
    EXPECT_TRUE(MainManager::GetPrewarmTemplates(SceneVariance::None).empty());
}

TEST_F(PrewarmTemplatesTest, ACombatWarmUpMakesTheShippedFiguresAndLeavesNothingBehind) {
    StartRun(0);
    // An empty list would let the warm-up finish without making anything, so the size is checked
    // first.
    ASSERT_GT(MainManager::GetPrewarmTemplates(SceneVariance::Combat).size(), 20u);
    auto warmup = MainManager::Instance().PrewarmCombatScene([](float) {}, SceneVariance::Combat);
    for (int i = 0; i < 400 && !warmup.IsCompleted(); ++i) RunFrames(1);
    ASSERT_TRUE(warmup.IsCompleted());
    // Result() rethrows what a faulted task holds; being completed alone does not mean the warm-up
    // succeeded.
    warmup.Result();
    RunFrames(2);
    EXPECT_EQ(platform::GameObject::FindByName("__Prewarm_Templates__"), nullptr);
}

}  // namespace
