#pragma once
// Shared set-up of the configuration tests: the small table set beside these tests, a loader that runs
// the configuration load to its end, and a tree copy with some tables replaced.

#include "game/combat/effects/EffectFactory.h"
#include "game/config/Conf.h"
#include "game/config/VOCost.h"
#include "platform/assets/AssetCatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace config_test {

inline std::filesystem::path FixtureRoot() {
    return std::filesystem::path(EV_SOURCE_DIR) / "tests/game/config/fixtures/Assets";
}

// An effect that only remembers what it was made from; the tables here need no behaviour from effects.
class TableEffect : public Game::AbstractEffect {
public:
    using AbstractEffect::AbstractEffect;
};

// Makes the effect kinds of the fixture tables known to the factory.
inline void RegisterFixtureEffects() {
    for (const char* kind : {"inc_phys_damage", "inc_health", "on_hit_lifesteal", "stun"})
        Game::EffectFactory::Register(kind, [](auto row, auto desc, auto source) {
            return std::make_shared<TableEffect>(std::move(row), std::move(desc), source);
        });
}

// What a load keeps from the loads before it: a table variant listed by an earlier test would send the load
// to files the fixture lacks, and the kind and class lists only ever grow.
inline void ResetConf() {
    Game::ABTestReference::CSV_LIST.clear();
    Game::Conf::HeroKindList.clear();
    Game::Conf::HeroClassList.clear();
    Game::Conf::FinalLevelId = 0;
}

// Runs the whole load against a root; the catalogue answers at once, so it ends within the call.
inline void LoadConf(const std::filesystem::path& root = FixtureRoot()) {
    ResetConf();
    RegisterFixtureEffects();
    platform::AssetCatalogue::SetRoot(root.string());
    auto task = Game::Conf::Init("a", std::nullopt);
    ASSERT_TRUE(task.IsCompleted());
    task.Result();
}

// The error message of a load against the root, or "" when it succeeds.
inline std::string LoadError(const std::filesystem::path& root) {
    Game::ABTestReference::CSV_LIST.clear();
    RegisterFixtureEffects();
    platform::AssetCatalogue::SetRoot(root.string());
    auto task = Game::Conf::Init("a", std::nullopt);
    if (!task.IsCompleted()) return "not completed";
    try {
        task.Result();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

// A copy of the fixture tree in a fresh folder, with the given tables (by path below conf/) replaced.
inline std::filesystem::path FixtureWith(const std::map<std::string, std::string>& tables) {
    namespace fs = std::filesystem;
    // The copies go when the test program ends.
    static struct Copies {
        std::vector<fs::path> roots;
        ~Copies() {
            std::error_code error;
            for (const auto& root : roots) fs::remove_all(root, error);
        }
    } copies;
    static int counter = 0;
    const fs::path root =
        fs::temp_directory_path() / ("ev_conf_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                     "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(root);
    fs::copy(FixtureRoot(), root, fs::copy_options::recursive);
    copies.roots.push_back(root);
    for (const auto& [path, text] : tables) {
        const fs::path file = root / "conf" / (path + ".csv");
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    return root;
}

// Whether a cost is of the plain class, not a subclass.
inline bool IsPlainCost(const Game::CostPtr& cost) {
    const Game::VOCost& value = *cost;
    return typeid(value) == typeid(Game::VOCost);
}

// Parses a table text with the records' own reader.
template <typename T>
Game::Conf::Table<T> Parse(const std::string& text, const std::string& path = "test") {
    return Game::Conf::GetCSVDataInternal<T>(path, text);
}

}  // namespace config_test
