/*
 * Builds the scene that the combat tests share and fills the static configuration tables with
 * simple values. SetUp goes from the tables and the run's coins to the clock, the board and the
 * unit registry, and starts the gameplay loop last, when everything the ticks may touch exists.
 * Tests then use AddUnit and Effect to place units and make effects, and RunTicks to let game time
 * pass. RunTicks gives each tick its own frame, because a single long frame would run into the cap
 * on ticks per frame.
 */
#pragma once
// A combat scene with no display: the game clock running on the virtual clock, the board, the unit
// registry and the board manager with a round in play, and balance tables small enough to read.

#include "game/combat/board/ArenaManager.h"
#include "game/combat/effects/EffectFactory.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/state/CombatEnv.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace combat_test {

// What a test may choose about a unit. The round defaults let percentages be read straight off: 15
// percent more physical damage is 115. Designated initializers must name fields in the order
// declared here, so moving a field breaks the tests that set several. Units left at the default
// all stand in cell {3, 3}, so a test that depends on distance has to set the cells itself.
struct UnitSpec {
    Game::UnitTeam team = Game::UnitTeam::TeamPlayer;
    Game::CellPosition cell{3, 3};
    int health = 1000;
    int physicalDamage = 100;
    int magicalDamage = 100;
    int defence = 0;
    int stars = 1;
    std::vector<Game::VOSpellHitType> resistances{};
    std::vector<Game::VOSpellHitType> weaknesses{};
    bool playSpawnVFX = false;
};

// Swords alone: one of each rarity, each raising physical damage by ten more than the last, and three
// bonus candidates for the epic and legendary ones to draw from.
inline void UseSwordItems() {
    // Emptied first, because the tables are static and would otherwise grow with each call.
    Game::Conf::CombatItems.clear();
    for (int rarity = 0; rarity < 4; ++rarity) {
        auto row = std::make_shared<Game::VOCombatItem>();
        row->Type = Game::BuffType::Sword;
        // The cast relies on the four rarities having the values 0 to 3. Their effects are then
        // 10, 20, 30 and 40.
        row->Rarity = static_cast<Game::BuffRarity>(rarity);
        row->Effect = Game::EffectDesc::Parse("inc_phys_damage " + std::to_string(10 * (rarity + 1)));
        Game::Conf::CombatItems.push_back(row);
    }
    Game::Conf::CombatItemBonuses.clear();
    // Three texts for two rarities make six rows, each with a parsed description of its own.
    for (const char* text : {"inc_crit_chance 5", "inc_evasion 5", "inc_health 5"})
        for (const auto rarity : {Game::BuffRarity::Epic, Game::BuffRarity::Legend}) {
            auto bonus = std::make_shared<Game::VOCombatItemBonus>();
            bonus->Type = Game::BuffType::Sword;
            bonus->Rarity = rarity;
            bonus->CandidateBonusEffect = Game::EffectDesc::Parse(text);
            Game::Conf::CombatItemBonuses.push_back(bonus);
        }
}

class CombatFixture : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The tables come before any unit or effect, since both look things up in them.
        UseTables();
        // The run's coins live in the run store.
        auto& run = platform::GameObject::Create("Run").AddComponent<Game::CombatEnv>();
        run.Clear();
        // Taking away whatever Clear leaves brings the balance to exactly 0, so a test can compare
        // coins with what it earned.
        run.ChangeCoins(-run.Coins());
        auto& root = platform::GameObject::Create("Combat");
        combat = &root.AddComponent<Game::Combat>();
        manager = &root.AddComponent<Game::CombatManager>();
        // The asset root is set before the arena is created and loads its board. The path is a
        // macro supplied by the build.
        platform::AssetCatalogue::SetRoot(EV_SOURCE_ASSETS);
        arena = &platform::GameObject::Create("Arena").AddComponent<Game::ArenaManager>();
        arena->Init();
        arena->InitArena(Game::RegionBiome::ForestAdventures);
        units = &platform::GameObject::Create("Units").AddComponent<Game::UnitManager>();
        units->Init();
        // These three calls put the round in play: the clock runs, placement is over and the
        // manager counts as playing. They come after the board and registry are set up.
        combat->StartGameplayLoop();
        combat->SetPlacementMode(false);
        manager->SetPlaying(true);
    }

    // One row per star count with unit scales, and a row for every effect kind; the few negative kinds
    // are marked so that cleanses can tell them apart.
    static void UseTables() {
        // The lists are static and keep what an earlier test put there, or took out, so they are
        // rebuilt from empty for each test.
        Game::Conf::HeroMergeList.clear();
        for (int stars = 1; stars <= 5; ++stars) {
            auto row = std::make_shared<Game::VOHeroMerge>();
            row->Stars = stars;
            // A scale of 1 at each star count keeps a unit's stats equal to its spec, whatever its
            // stars.
            row->HealthScale = row->DefenceScale = row->PhysicalDamageScale = row->MagicalDamageScale = 1.0f;
            Game::Conf::HeroMergeList.push_back(row);
        }
        // Must match the number of rows above.
        Game::Conf::HeroMaxStars = 5;
        Game::Conf::CombatEffects.clear();
        const std::vector<std::string> negative{"dec_phys_damage",
                                                "dec_magic_damage",
                                                "dec_all_damage",
                                                "dec_health",
                                                "dec_action_speed",
                                                "disable_crit",
                                                "physical_dot_ignite",
                                                "physical_dot_poison",
                                                "magical_dot_ignite",
                                                "magical_dot_poison",
                                                "stun",
                                                "holy_stack"};
        // Goes through the factory's own list of kinds, so a kind added there gets a row here as
        // well. It counts as positive unless it is named in the list above.
        for (const std::string& kind : Game::EffectFactory::BuiltInKinds()) {
            auto row = std::make_shared<Game::VOCombatEffect>();
            row->Kind = kind;
            row->Category = std::find(negative.begin(), negative.end(), kind) != negative.end()
                                ? Game::EffectCategory::Negative
                                : Game::EffectCategory::Positive;
            Game::Conf::CombatEffects.push_back(row);
        }
    }

    // Places a unit with a record of its own, so effects or items given to one do not reach
    // another. The record carries no special effects, which leaves a new unit with no combat
    // effects beyond those a test adds.
    Game::Unit& AddUnit(const UnitSpec& spec) {
        Game::UnitSource source;
        // Each unit gets a new index, which tests use to remove a unit or to tell who caused an
        // effect.
        source.ObjectIndex = nextIndex++;
        source.Position = spec.cell;
        source.Data = std::make_shared<Game::UnitData>(
            spec.team == Game::UnitTeam::TeamPlayer ? "hr_test" : "en_test", spec.team, spec.health,
            spec.physicalDamage, spec.magicalDamage, spec.defence, 100, spec.stars, 0.0f, 0.0f,
            std::vector<Game::EffectPtr>{}, std::vector<Game::EffectPtr>{}, spec.resistances, spec.weaknesses);
        auto& unit = units->AddUnit(source, spec.playSpawnVFX, false);
        return unit;
    }

    // Makes an effect from its text, going through the same parser and factory as configured ones.
    // A null source is allowed and gives an effect without a source unit. The default type is
    // Buff, and two Buff effects are not equal even with the same source, so a test about
    // refreshing or adding up must pass another type.
    Game::EffectPtr Effect(const std::string& text, Game::EffectSourceType type = Game::EffectSourceType::Buff,
                           Game::Unit* source = nullptr) {
        return Game::EffectFactory::Create(Game::EffectDesc::Parse(text), type,
                                           source ? source->SharedFrom<Game::Unit>() : nullptr);
    }

    // Runs game ticks of 0.1 s, one a frame.
    void RunTicks(int ticks) { RunFrames(ticks, 0.1); }

    Game::Combat* combat = nullptr;
    Game::CombatManager* manager = nullptr;
    Game::ArenaManager* arena = nullptr;
    Game::UnitManager* units = nullptr;
    // Starts at 1, clear of the -1 that stands for no source unit. Tests that fill in a UnitSource
    // themselves take their index from here too.
    int nextIndex = 1;
};

}  // namespace combat_test
