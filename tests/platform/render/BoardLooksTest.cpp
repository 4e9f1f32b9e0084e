// The items' board models and the biomes' boards: every file loads, the items cover every kind and
// rarity the fight can drop, every biome that a level table names has a look, and every prop a look
// places exists. A broken look file is refused with the place of the fault.
#include "platform/render/BoardLook.h"
#include "platform/render/Model.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace platform;

namespace {

const std::string kRoot = std::string(EV_SOURCE_DIR);
// Built from kRoot, so it has to stay below it: globals in one source file are initialised in the
// order they are defined.
const std::string kModels = kRoot + "/Assets/Models";

// Collects the names of the .json files directly in a models folder, without their extension.
// Subfolders are not searched, and a folder that does not exist throws.
std::set<std::string> Stems(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kModels + "/" + folder)) {
        if (entry.path().extension() == ".json") names.insert(entry.path().stem().string());
    }
    return names;
}

// A plain split at commas that knows nothing of quotes. Empty cells in the middle are kept but one
// at the end is lost: "a,,b" gives three cells, "a,b," gives two.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    return cells;
}

// The values of one column of a level table, by its header.
std::set<std::string> Column(const std::string& path, const std::string& column) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    const auto header = Cells(line);
    // For an unknown column find returns end, so the index equals the number of header cells and
    // rows no longer than the header add nothing. A file that cannot be opened also gives an empty
    // set, so callers have to check for that.
    const auto at = static_cast<std::size_t>(std::find(header.begin(), header.end(), column) - header.begin());
    std::set<std::string> values;
    while (std::getline(in, line)) {
        // getline leaves the carriage return of a CRLF file on the line, where it would become
        // part of the last cell and spoil comparisons.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto cells = Cells(line);
        // Blank and short rows have no such cell and are skipped.
        if (at < cells.size()) values.insert(cells[at]);
    }
    return values;
}

}  // namespace

TEST(BoardLooks, EveryItemKindAndRarityHasABoardModel) {
    std::set<std::string> expected;
    for (const char* kind : {"sword", "staff", "armor", "bow", "shield"}) {
        for (const char* rarity : {"common", "rare", "epic", "legend"})
            expected.insert(std::string(kind) + "_" + rarity);
    }
    // Books come in no epic rarity. With them the set has 5 * 4 + 3 = 23 names.
    for (const char* rarity : {"common", "rare", "legend"}) expected.insert(std::string("book_") + rarity);
    // Comparing whole sets fails for a missing model and also for a stray file that belongs to no
    // item.
    EXPECT_EQ(Stems("Items"), expected);

    ModelLibrary library(kModels);
    for (const auto& name : Stems("Items")) {
        SCOPED_TRACE(name);
        const auto model = library.LoadFigureFile(kModels + "/Items/" + name + ".json");
        EXPECT_EQ(model->Plan().Name(), "prop");
        // Small enough to sit within one tile of the board, tall enough to be seen on it.
        const Bounds& b = model->RestBounds();
        EXPECT_LT(std::max(b.Size().x, b.Size().z), 1.5f);
        EXPECT_GT(b.max.y, 0.4f);
    }
}

TEST(BoardLooks, EveryBiomeOfTheLevelTablesHasALookWhosePropsLoad) {
    ModelLibrary library(kModels);
    // Maps each region to the look that claimed it, across all files, so that overlaps show up and
    // the level table can be checked at the end.
    std::map<std::string, std::string> lookOfRegion;
    for (const auto& name : Stems("Biomes")) {
        SCOPED_TRACE(name);
        const BoardLook look = BoardLook::LoadFile(kModels + "/Biomes/" + name + ".json");
        // The biome named inside the file has to match the file's name.
        EXPECT_EQ(look.biome, name);
        for (const auto& region : look.regions) {
            // emplace does not overwrite: it returns false when the region is already listed, and
            // the first look keeps it.
            EXPECT_TRUE(lookOfRegion.emplace(region, name).second) << region << " has two looks";
        }
        EXPECT_GE(look.obstacles.size(), 1u);
        EXPECT_LE(look.obstacles.size(), 3u);
        EXPECT_FALSE(look.tileVariants.empty());
        EXPECT_GT(look.scenery.size(), 20u);
        // Obstacles and scenery often repeat a prop; the set loads each one once per look.
        std::set<std::string> props(look.obstacles.begin(), look.obstacles.end());
        for (const auto& s : look.scenery) props.insert(s.prop);
        for (const auto& prop : props) {
            EXPECT_NO_THROW(library.LoadFigureFile(kModels + "/Props/" + prop + ".json")) << prop;
        }
    }
    // An exact list, so adding or removing a biome file means changing this line too.
    EXPECT_EQ(Stems("Biomes"), (std::set<std::string>{"castle", "cave", "desert", "forest", "graveyard", "ruins",
                                                      "snow", "swamp", "volcano"}));
    // The region map's biomes, and the dungeon's own.
    auto needed = Column(kRoot + "/Assets/conf/combat/region_levels.csv", "biome");
    // An empty set would let the loop below pass without checking anything, for instance after the
    // column was renamed.
    ASSERT_FALSE(needed.empty());
    needed.insert("dungeon");
    // The table's values are looked up among the regions that the looks list, not among the names
    // of the look files.
    for (const auto& biome : needed) EXPECT_TRUE(lookOfRegion.count(biome)) << biome << " has no look";
}

TEST(BoardLooks, ABrokenLookIsRefusedWithThePlaceOfTheFault) {
    // A complete, valid look. It is parsed first, so that a refusal further down can be put down
    // to the one change made there.
    const nlohmann::json good = nlohmann::json::parse(R"({
        "biome": "test", "name": "Test", "regions": ["forest_adventures"], "background": "#102030",
        "tiles": {"base": "#7CC85A", "variants": ["#6DBB4E"], "bench": "#B58A5A", "enemy": "#66AE4A",
                  "rim": "#6A4A30", "ground": "#3F7A38"},
        "light": {"rotation": [50, -30, 0], "colour": "#FFFFFF", "ambient": "#404040"},
        "obstacles": ["rock"],
        "scenery": [{"prop": "tree", "position": [1, 0, 2], "yaw": 30, "scale": 1.5}]})");
    const BoardLook look = BoardLook::Parse(good, "good.json");
    ASSERT_EQ(look.scenery.size(), 1u);
    EXPECT_EQ(look.scenery[0].prop, "tree");
    EXPECT_FLOAT_EQ(look.scenery[0].position.z, 2.0f);
    EXPECT_FLOAT_EQ(look.scenery[0].scale, 1.5f);
    // Colours are scaled from bytes to the range 0 to 1: the green byte 0x20 is 32, and 32 / 255
    // is about 0.125.
    EXPECT_NEAR(look.background.g, 0x20 / 255.0f, 1e-4f);

    struct Case {
        // The pointer says which value to replace and the message is the same place as the error
        // should write it, so /scenery/0/scale is reported as scenery[0].scale.
        const char* pointer;
        nlohmann::json value;
        const char* message;
    };
    // The faults are a colour that is not in hex, a list that is too short, an empty list, a zero
    // scale, a number for a name, and a lone string where a list belongs.
    const std::vector<Case> cases{
        {"/tiles/base", "green", "tiles.base"},
        {"/light/rotation", nlohmann::json::array({1, 2}), "light.rotation"},
        {"/obstacles", nlohmann::json::array(), "obstacles"},
        {"/scenery/0/scale", 0, "scenery[0].scale"},
        {"/scenery/0/prop", 3, "scenery[0].prop"},
        {"/regions", "forest", "regions"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointer);
        // Each case starts from a fresh copy, so faults do not pile up.
        nlohmann::json broken = good;
        broken[nlohmann::json::json_pointer(c.pointer)] = c.value;
        try {
            BoardLook::Parse(broken, "broken.json");
            // Reached only when Parse did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const ModelError& e) {
            EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    nlohmann::json missing = good;
    missing.erase("tiles");
    EXPECT_THROW(BoardLook::Parse(missing, "broken.json"), ModelError);
    // A file that does not exist is reported with the same exception type as a faulty one.
    EXPECT_THROW(BoardLook::LoadFile(kModels + "/Biomes/no_such_biome.json"), ModelError);
}
