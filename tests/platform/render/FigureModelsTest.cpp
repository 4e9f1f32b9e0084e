// The shipped figures and body plans: every file loads, stays within the triangle budget, stands on
// a known plan, and every clip that the unit animation table times exists on every plan with the
// same length and hit moment, so that a hit lands when the weapon does.
#include "platform/render/Model.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace platform;

namespace {

const std::string kModels = std::string(EV_SOURCE_DIR) + "/Assets/Models";
const std::set<std::string> kPlans{"humanoid", "brute", "beast", "blob", "flyer"};

std::vector<std::string> Stems(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kModels + "/" + folder)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

const ClipEvent* HitEvent(const AnimationClip& clip) {
    for (const auto& e : clip.events) {
        if (e.name == "Hit") return &e;
    }
    return nullptr;
}

}  // namespace

TEST(FigureModels, EveryPlanLoadsWithTheClipsEveryUnitPlays) {
    ModelLibrary library(kModels);
    const auto files = Stems("BodyPlans");
    // Beside the units' plans stands the one-bone plan of the static props and items, which plays nothing.
    auto expected = kPlans;
    expected.insert("prop");
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()), expected);
    for (const auto& name : kPlans) {
        const BodyPlan& plan = library.Plan(name);
        // The locomotion state and the resting loop have no tag rows but must exist all the same.
        for (const char* clip : {"Idle", "Motion"}) {
            ASSERT_NE(plan.FindClip(clip), nullptr) << name << " " << clip;
            EXPECT_TRUE(plan.FindClip(clip)->loop) << name << " " << clip;
        }
        for (const char* anchor : {"body", "head", "weapon", "projectile"}) {
            bool found = false;
            for (const auto& a : plan.Anchors()) found = found || a.name == anchor;
            EXPECT_TRUE(found) << name << " has no anchor " << anchor;
        }
    }
}

TEST(FigureModels, TagTableMatchesTheClipsOfEveryPlan) {
    ModelLibrary library(kModels);
    const auto table = ReadJson(kModels + "/UnitAnimations.json");
    ASSERT_TRUE(table.contains("plans"));
    std::set<std::string> tagsOfFirstPlan;
    for (const auto& name : kPlans) {
        ASSERT_TRUE(table["plans"].contains(name)) << "no tag rows for " << name;
        const BodyPlan& plan = library.Plan(name);
        std::set<std::string> tags;
        for (const auto& row : table["plans"][name].at("items")) {
            const std::string tag = row.at("Tag").get<std::string>();
            tags.insert(tag);
            const AnimationClip* clip = plan.FindClip(tag);
            ASSERT_NE(clip, nullptr) << name << " has no clip for the tag " << tag;
            EXPECT_TRUE(clip->HasTag(tag)) << name << " " << tag;
            EXPECT_FLOAT_EQ(row.at("Duration").get<float>(), clip->length) << name << " " << tag;
            const ClipEvent* hit = HitEvent(*clip);
            if (tag.rfind("Attack", 0) == 0) {
                EXPECT_LT(clip->length, 3.0f) << name << " " << tag;
                ASSERT_NE(hit, nullptr) << name << " " << tag << " has no hit";
                EXPECT_FLOAT_EQ(row.at("Hit").get<float>(), hit->time) << name << " " << tag;
                // A wind-up before the hit and a follow-through after it.
                EXPECT_GT(hit->time, 0.2f) << name << " " << tag;
                EXPECT_LT(hit->time, clip->length - 0.2f) << name << " " << tag;
            } else {
                EXPECT_EQ(hit, nullptr) << name << " " << tag << " should not raise a hit";
            }
        }
        for (const char* needed : {"Attack1", "Attack2", "Hit", "Interrupt", "Death", "Resurrect", "Victory"}) {
            EXPECT_TRUE(tags.count(needed)) << name << " has no row for " << needed;
        }
        if (tagsOfFirstPlan.empty()) tagsOfFirstPlan = tags;
        EXPECT_EQ(tags, tagsOfFirstPlan) << name;
    }
}

TEST(FigureModels, EveryFigureLoadsOnAKnownPlanWithinItsBudget) {
    ModelLibrary library(kModels);
    const auto names = Stems("Figures");
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        std::shared_ptr<const Model> model;
        ASSERT_NO_THROW(model = library.Figure(name));
        EXPECT_EQ(model->Name(), name);
        EXPECT_TRUE(kPlans.count(model->Plan().Name()));
        const auto triangles = model->GetMesh().TriangleCount();
        EXPECT_GT(triangles, 300u);
        EXPECT_LT(triangles, 2000u);
        const Bounds& b = model->RestBounds();
        EXPECT_GT(b.min.y, -0.03f);  // nothing sinks into the board
        EXPECT_GT(b.Size().y, 0.5f);
        for (const char* anchor : {"body", "head", "weapon", "projectile"})
            EXPECT_NE(model->FindAnchor(anchor), nullptr) << anchor;
    }
}

// The roster in the content document names every unit kind with its plan; each has its figure, and
// the bosses stand half as big again.
TEST(FigureModels, EveryRosterUnitHasItsFigure) {
    std::ifstream in(std::string(EV_SOURCE_DIR) + "/docs/content.md");
    ASSERT_TRUE(in) << "docs/content.md";
    ModelLibrary library(kModels);
    std::string line;
    bool inRoster = false;
    int heroes = 0;
    int enemies = 0;
    int bosses = 0;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) inRoster = line == "## Roster";
        if (!inRoster || line.rfind("| `", 0) != 0) continue;
        std::vector<std::string> cells;
        std::stringstream row(line.substr(1));
        for (std::string cell; std::getline(row, cell, '|');) {
            const auto from = cell.find_first_not_of(" `");
            const auto to = cell.find_last_not_of(" `");
            cells.push_back(from == std::string::npos ? "" : cell.substr(from, to - from + 1));
        }
        ASSERT_GE(cells.size(), 6u) << line;
        const std::string& kind = cells[0];
        SCOPED_TRACE(kind);
        std::shared_ptr<const Model> model;
        ASSERT_NO_THROW(model = library.Figure(kind));
        EXPECT_EQ(model->Plan().Name(), cells[4]);
        const bool boss = cells[2].find("boss") != std::string::npos;
        EXPECT_FLOAT_EQ(model->Scale(), boss ? 1.5f : model->Scale());
        if (!boss) EXPECT_LE(model->Scale(), 1.0f);
        heroes += kind.rfind("hr_", 0) == 0;
        enemies += kind.rfind("en_", 0) == 0;
        bosses += boss;
    }
    EXPECT_EQ(heroes, 16);
    EXPECT_EQ(enemies, 24);
    EXPECT_EQ(bosses, 4);
}
