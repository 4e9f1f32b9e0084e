/*
 * Checks the path from JSON to a posed model: a body plan is parsed first, a figure is parsed
 * against it, and the model joins both into a mesh, rest bounds, anchors and clips. Most tests
 * build from one small stick plan and a single part kept in memory, so expected values can be
 * worked out by hand. Later tests cover faulty documents, reading from a folder, the shipped
 * knight and the polygon splitter beneath extruded shapes.
 */
#include "platform/render/ModelData.h"

#include "platform/render/MeshBuilder.h"
#include "platform/render/Model.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

using namespace platform;
using nlohmann::json;

namespace {

// Bone offsets are relative to the parent, so at rest the body is at (0, 1, 0), the hand at (0.5,
// 1, 0) and the weapon anchor at (0.5, 1.2, 0); many expected numbers below rest on these. The
// events of Wave are listed out of time order on purpose of the event test, which expects them
// sorted. Once leaves out the loop setting and does not repeat.
json PlanJson() {
    return json::parse(R"({
      "bodyPlan": "stick",
      "bones": [{"name": "root"}, {"name": "body", "parent": "root", "position": [0, 1, 0]},
                {"name": "hand", "parent": "body", "position": [0.5, 0, 0]}],
      "anchors": [{"name": "weapon", "bone": "hand", "position": [0, 0.2, 0]}],
      "clips": [{"name": "Wave", "length": 1.0, "loop": true, "tags": ["Idle"],
                 "tracks": {"body": {"position": [[0, 0, 0, 0], [0.5, 0, 1, 0], [1.0, 0, 0, 0]],
                                     "rotation": [[0, 0, 0, 0], [1.0, 0, 90, 0]]}},
                 "events": [{"time": 0.9, "name": "B"}, {"time": 0.0, "name": "Start"}, {"time": 0.3, "name": "A"}]},
                {"name": "Once", "length": 0.5, "events": [{"time": 0.0, "name": "Go"}, {"time": 0.5, "name": "End"}]}]
    })");
}

// The palette has two colours, so a part's colour index may be 0 or 1. The plan name must match
// the plan that the figure is parsed against.
json FigureJson(const json& part) {
    json figure = {{"figure", "probe"}, {"bodyPlan", "stick"}, {"palette", {"#FF0000", "#00FF00"}}};
    figure["parts"] = json::array({part});
    return figure;
}

// The plan has to be parsed before the figure, because the part's bone name is looked up in it.
Model Build(const json& part) {
    const BodyPlan plan = BodyPlan::Parse(PlanJson(), "plan.json");
    return Model(FigureData::Parse(FigureJson(part), plan, "figure.json"), plan);
}

}  // namespace

TEST(ModelData, PrimitiveShapesHaveTheirTriangleCountsAndBounds) {
    struct Case {
        const char* part;
        std::size_t triangles;
        glm::vec3 size;
    };
    // Ten segments put corners every 36 degrees, so a radius of 0.5 spans the full 1 along x but
    // only 2 * 0.5 * sin(72°) = 0.9511 along z. The capsule's 64 equals five bands of 8 quads, 80
    // triangles, less the 16 lost at the two poles.
    const Case cases[] = {
        // 6 faces of a 3 by 3 grid with one rounded step in each edge.
        {R"({"shape": "box", "bone": "root", "size": [1, 2, 3], "radius": 0.2, "segments": 1})", 108, {1, 2, 3}},
        {R"({"shape": "box", "bone": "root", "size": [1, 1, 1], "segments": 0})", 12, {1, 1, 1}},
        // Pole rows lose one triangle of each quad: 12 * 8 * 2 - 2 * 12.
        {R"({"shape": "sphere", "bone": "root", "size": [1, 2, 1], "segments": 12, "rings": 8})", 168, {1, 2, 1}},
        // Side, and two caps fanned from the axis.
        {R"({"shape": "cylinder", "bone": "root", "radiusTop": 0.5, "radiusBottom": 0.5, "height": 2, "segments": 10})",
         40,
         {1, 2, 0.9511f}},
        {R"({"shape": "cone", "bone": "root", "radiusBottom": 0.5, "height": 1, "segments": 10})", 20, {1, 1, 0.9511f}},
        {R"({"shape": "capsule", "bone": "root", "radius": 0.25, "height": 1, "segments": 8, "rings": 4})",
         64,
         {0.5, 1, 0.5}},
        // A square outline extruded: four walls and two caps of two triangles.
        {R"({"shape": "extrude", "bone": "root", "outline": [[0, 0], [1, 0], [1, 1], [0, 1]], "depth": 0.5})",
         12,
         {1, 1, 0.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        const Model model = Build(json::parse(c.part));
        EXPECT_EQ(model.GetMesh().TriangleCount(), c.triangles);
        const glm::vec3 size = model.GetMesh().LocalBounds().Size();
        EXPECT_NEAR(size.x, c.size.x, 1e-4f);
        EXPECT_NEAR(size.y, c.size.y, 1e-4f);
        EXPECT_NEAR(size.z, c.size.z, 1e-4f);
    }
}

TEST(ModelData, FacesPointOutwards) {
    // For a closed shape around its centre, every triangle's winding normal points away from it.
    for (
        const char* part :
        {R"({"shape": "box", "bone": "root", "size": [1, 1, 1], "radius": 0.3, "segments": 2})",
         R"({"shape": "sphere", "bone": "root", "size": [1, 1, 1]})",
         R"({"shape": "extrude", "bone": "root", "outline": [[0, 1], [-1, -1], [0, -0.3], [1, -1]], "depth": 0.4, "bevel": 0.1})",
         R"({"shape": "lathe", "bone": "root", "segments": 6, "flat": true, "outline": [[0, 0], [1, 0], [1, 0.2], [0.8, 0.3], [0, 0.3]]})",
         R"({"shape": "box", "bone": "root", "size": [1, 1, 1], "scale": [-1, 1, 1]})"}) {
        SCOPED_TRACE(part);
        // The last part is mirrored by a scale of -1, which reverses the winding of its triangles
        // unless the build turns them back.
        const Model model = Build(json::parse(part));
        const auto& v = model.GetMesh().Vertices();
        const auto& idx = model.GetMesh().Indices();
        // The test works only for shapes whose faces can all be seen from this centre. The arrow
        // outline qualifies because its notch at y = -0.3 stays below the middle of its -1 to 1
        // height; a notch reaching above the centre would count proper faces as inward.
        const glm::vec3 centre = model.GetMesh().LocalBounds().Centre();
        int inward = 0;
        for (std::size_t t = 0; t < idx.size(); t += 3) {
            const glm::vec3 a = v[idx[t]].position, b = v[idx[t + 1]].position, c = v[idx[t + 2]].position;
            const glm::vec3 n = glm::cross(b - a, c - a);
            // The triangle's own middle stands for its direction from the centre. A triangle
            // without area has a zero normal and is not counted.
            if (glm::dot(n, (a + b + c) / 3.0f - centre) < 0.0f) ++inward;
        }
        EXPECT_EQ(inward, 0);
    }
}

TEST(ModelData, PartsFollowTheirBonesInRestBoundsAndAnchors) {
    const Model model =
        Build(json::parse(R"({"shape": "box", "bone": "hand", "size": [0.2, 0.2, 0.2], "position": [0, 0.1, 0]})"));
    // The hand rests at (0.5, 1, 0) and the part sits 0.1 higher, so a box of half size 0.1 starts
    // at x = 0.4 and ends at y = 1.1 + 0.1 = 1.2.
    const Bounds& b = model.RestBounds();
    EXPECT_NEAR(b.min.x, 0.4f, 1e-5f);
    EXPECT_NEAR(b.max.y, 1.2f, 1e-5f);
    std::vector<glm::mat4> matrices;
    model.ComputeMatrices(model.RestPose(), matrices);
    const glm::vec3 weapon = model.AnchorPosition("weapon", matrices);
    EXPECT_NEAR(weapon.x, 0.5f, 1e-5f);
    EXPECT_NEAR(weapon.y, 1.2f, 1e-5f);
    // An unknown anchor throws here instead of giving a position that could pass for a real one.
    EXPECT_THROW(model.AnchorPosition("tail", matrices), std::out_of_range);
}

TEST(ModelData, ClipKeysAddToTheRestAndLoop) {
    const BodyPlan plan = BodyPlan::Parse(PlanJson(), "plan.json");
    const AnimationClip* wave = plan.FindClip("Wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_TRUE(wave->HasTag("Idle"));
    // Keys are offsets from the rest, so the pose must hold the rest before it is sampled. Index 1
    // is the body, as bones keep their order in the plan.
    Pose pose = plan.RestPose();
    wave->Sample(0.5f, plan.Bones(), pose);
    EXPECT_NEAR(pose[1].position.y, 2.0f, 1e-5f);  // rest 1 plus key 1
    Pose wrapped = plan.RestPose();
    // In a loop of length 1, time 1.5 wraps to 0.5 and meets the same key.
    wave->Sample(1.5f, plan.Bones(), wrapped);
    EXPECT_NEAR(wrapped[1].position.y, 2.0f, 1e-5f);
    // Rotation eases in and out: half way is half the turn.
    EXPECT_NEAR(glm::degrees(glm::angle(pose[1].rotation)), 45.0f, 0.05f);

    std::vector<glm::mat4> m;
    // Wave has no track for the hand, so its movement here comes wholly from the body. Its offset
    // of 0.5 along x, turned 45 degrees about Y, gives z = -0.5 * sin(45°), about -0.354.
    plan.ComputeMatrices(pose, m);
    EXPECT_NEAR(m[2][3].y, 2.0f, 1e-5f);                     // the hand rides on the body
    EXPECT_NEAR(m[2][3].z, -0.5f * std::sqrt(0.5f), 1e-4f);  // turned 45 degrees about Y
}

TEST(ModelData, ClipEventsBetweenTimes) {
    const BodyPlan plan = BodyPlan::Parse(PlanJson(), "plan.json");
    auto names = [](const std::vector<const ClipEvent*>& events) {
        std::string s;
        for (const auto* e : events) s += e->name + ",";
        return s;
    };
    const AnimationClip& wave = *plan.FindClip("Wave");
    // The start of the window is left out, so Start at 0 is missing, while A at exactly 0.3 is
    // caught. Windows that follow on from each other therefore do not raise A twice.
    EXPECT_EQ(names(wave.EventsBetween(0.0f, 0.3f)), "A,");
    // The window crosses the seam of the loop: B at 0.9, Start at 1.0 and A at 1.3, in the order
    // they are played.
    EXPECT_EQ(names(wave.EventsBetween(0.8f, 1.35f)), "B,Start,A,");
    EXPECT_EQ(names(wave.EventsBetween(0.0f, 2.0f)), "A,B,Start,A,B,");
    EXPECT_EQ(names(wave.EventsBetween(0.5f, 0.5f)), "");
    const AnimationClip& once = *plan.FindClip("Once");
    // Beginning before 0 is what lets Go at time 0 through. Running on to 3 does not repeat the
    // clip, and a window that begins at 0.5 leaves out End.
    EXPECT_EQ(names(once.EventsBetween(-1.0f, 3.0f)), "Go,End,");
    EXPECT_EQ(names(once.EventsBetween(0.5f, 3.0f)), "");
}

TEST(ModelData, BadFilesNameTheirFault) {
    struct Case {
        const char* what;
        // Receives the plan and the figure, in that order, and breaks one of them before either is
        // parsed.
        std::function<void(json&, json&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"unknown shape", [](json&, json& f) { f["parts"][0]["shape"] = "torus"; }, "unknown shape \"torus\""},
        {"missing bone", [](json&, json& f) { f["parts"][0]["bone"] = "tail"; }, "no bone \"tail\""},
        {"colour index", [](json&, json& f) { f["parts"][0]["colour"] = 2; }, "colour: must be from 0 to 1"},
        {"bad colour", [](json&, json& f) { f["palette"][1] = "#00GG00"; }, "non-hex digit"},
        {"negative size", [](json&, json& f) { f["parts"][0]["size"] = {1, -1, 1}; }, "size must be above 0"},
        {"no parts", [](json&, json& f) { f["parts"] = json::array(); }, "needs at least one part"},
        {"wrong plan", [](json&, json& f) { f["bodyPlan"] = "beast"; }, "expected \"stick\""},
        {"parent after child", [](json& p, json&) { p["bones"][1]["parent"] = "hand"; }, "not an earlier bone"},
        {"second root", [](json& p, json&) { p["bones"][2].erase("parent"); }, "only the first bone"},
        {"keys out of order",
         [](json& p, json&) { p["clips"][0]["tracks"]["body"]["position"] = {{0.5, 0, 0, 0}, {0.2, 0, 0, 0}}; },
         "keys out of time order"},
        {"key past the end", [](json& p, json&) { p["clips"][0]["tracks"]["body"]["scale"] = {{2.0, 1, 1, 1}}; },
         "key time outside the clip"},
        {"short key", [](json& p, json&) { p["clips"][0]["tracks"]["body"]["scale"] = {{0.0, 1, 1}}; },
         "a key is [time, x, y, z]"},
        {"unknown channel", [](json& p, json&) { p["clips"][0]["tracks"]["body"]["colour"] = json::array(); },
         "unknown channel"},
        {"too many bones",
         [](json& p, json&) {
             // With the three bones of the plan this makes 43. Each new bone has a valid parent
             // and its own name, so the count is the one fault.
             for (int i = 0; i < 40; ++i) p["bones"].push_back({{"name", "b" + std::to_string(i)}, {"parent", "root"}});
         },
         "at most 32 bones"},
        {"not a number", [](json&, json& f) { f["parts"][0]["radius"] = "big"; }, "expected a number"},
        {"crossing outline",
         [](json&, json& f) {
             // The first and third edges cross at (0.5, 0.5), and the two halves cancel out to a
             // signed area of 0.
             f["parts"][0] = {{"shape", "extrude"}, {"bone", "root"}, {"outline", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}}};
         },
         "cannot be built"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both documents are made afresh for each case, so a fault cannot carry over and hide the
        // next one.
        json plan = PlanJson();
        json figure = FigureJson(json::parse(R"({"shape": "box", "bone": "body", "size": [1, 1, 1], "colour": 1})"));
        c.spoil(plan, figure);
        try {
            const BodyPlan parsed = BodyPlan::Parse(plan, "plan.json");
            const Model model(FigureData::Parse(figure, parsed, "figure.json"), parsed);
            (void)model;
            // This failure does not end the test, so the remaining cases still run. An exception
            // of another type is not caught below and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const ModelError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ModelData, LibraryReadsFilesAndRefusesPathsAsNames) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("models-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "BodyPlans");
    std::filesystem::create_directories(root / "Figures");
    // The stream is a temporary that closes at the end of the statement, so the file is fully
    // written before the library reads it.
    std::ofstream(root / "BodyPlans" / "stick.json") << PlanJson().dump();
    std::ofstream(root / "Figures" / "probe.json")
        << FigureJson(json::parse(R"({"shape": "sphere", "bone": "body"})")).dump();
    std::ofstream(root / "Figures" / "broken.json") << "{ not json";
    ModelLibrary library(root.string());
    const auto probe = library.Figure("probe");
    EXPECT_EQ(library.Figure("probe"), probe);  // kept once
    EXPECT_EQ(probe->Plan().Name(), "stick");
    // This path leads to a file that does exist, so the refusal must come from the name itself and
    // not from a failed read.
    EXPECT_THROW(library.Figure("../Figures/probe"), ModelError);
    EXPECT_THROW(library.Figure("missing"), ModelError);
    try {
        library.Figure("broken");
        ADD_FAILURE();
    } catch (const ModelError& e) {
        EXPECT_NE(std::string(e.what()).find("not valid JSON"), std::string::npos);
    }
    std::filesystem::remove_all(root);
}

TEST(ModelData, ShippedKnightIsAChunkyFigureOfAboutFifteenHundredTriangles) {
    ModelLibrary library(std::string(EV_SOURCE_DIR) + "/Assets/Models");
    const auto knight = library.Figure("knight");
    const auto tris = knight->GetMesh().TriangleCount();
    EXPECT_GT(tris, 1000u);
    EXPECT_LT(tris, 3500u);
    const Bounds& b = knight->RestBounds();
    EXPECT_NEAR(b.min.y, 0.0f, 0.02f);  // stands on the ground
    EXPECT_GT(b.Size().y, 1.3f);
    for (const char* clip : {"Idle", "Motion", "Attack1", "Victory", "Death"})
        EXPECT_NE(knight->FindClip(clip), nullptr) << clip;
    for (const char* anchor : {"weapon", "head", "body", "projectile"})
        EXPECT_NE(knight->FindAnchor(anchor), nullptr) << anchor;
}

TEST(MeshBuilderTriangulate, ConcavePolygonsKeepTheirArea) {
    const std::vector<glm::vec2> arrow{{0, 0}, {4, 0}, {4, 1}, {2, 1}, {2, 3}, {0, 3}};  // an L, clockwise reversed
    for (bool reversed : {false, true}) {
        auto poly = arrow;
        if (reversed) std::reverse(poly.begin(), poly.end());
        const auto tris = MeshBuilder::Triangulate(poly);
        // A simple polygon of n corners splits into n - 2 triangles: the 6 corners here give 4
        // triangles and 12 indices.
        ASSERT_EQ(tris.size(), (poly.size() - 2) * 3);
        float area = 0.0f;
        for (std::size_t t = 0; t < tris.size(); t += 3) {
            const glm::vec2 a = poly[tris[t]], b = poly[tris[t + 1]], c = poly[tris[t + 2]];
            // Taking each area as positive makes overlaps add up instead of cancelling. The L
            // covers 4 * 1 + 2 * 2 = 8, whereas a plain fan from the first corner of the reversed
            // outline would spill over the notch and sum to 12.
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
        }
        EXPECT_NEAR(area, 8.0f, 1e-5f);
    }
    // Three points on one line enclose nothing, and the splitter throws instead of returning an
    // empty or flat result.
    EXPECT_THROW(MeshBuilder::Triangulate({{0, 0}, {1, 0}, {2, 0}}), std::invalid_argument);
}
