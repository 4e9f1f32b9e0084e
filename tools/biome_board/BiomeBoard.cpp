// Stages the fight's board in each biome's look under the board camera and saves it as a picture: the
// tiles, the scenery round them out to the screen's edges, obstacles, a few items on the bench and
// heroes facing the biome's enemies. Also a sheet of every item's board model, to compare rarities.
//   biome_board OUTPUT_DIR [BIOME ...] [--items] [--size WxH]
#include "BoardScene.h"

#include "platform/render/BlobShadow.h"
#include "platform/render/BoardLook.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Window.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace platform;
using namespace board_scene;

namespace {

const std::string kModels = std::string(EV_SOURCE_DIR) + "/Assets/Models";

// Who fights where in the pictures: the biome's own enemies against a few heroes.
const std::map<std::string, std::vector<std::string>> kEnemies{
    {"forest", {"en_treant", "en_wolf", "en_goblin"}},      {"swamp", {"en_ooze", "en_toad", "en_mosquito"}},
    {"desert", {"en_mummy", "en_scorpion", "en_cactus"}},   {"snow", {"en_yeti", "en_snowman", "en_wolf"}},
    {"cave", {"en_golem", "en_bat", "en_kobold"}},          {"graveyard", {"en_lich", "en_skeleton", "en_ghost"}},
    {"volcano", {"en_dragon", "en_hellhound", "en_imp"}},   {"ruins", {"en_darkknight", "en_gargoyle", "en_ogre"}},
    {"castle", {"en_darkknight", "en_skeleton", "en_ogre"}}};

class Stage {
public:
    explicit Stage(ModelLibrary& library) : library_(library) {}
    ~Stage() { Clear(); }

    std::shared_ptr<const Model> Prop(const std::string& folder, const std::string& name) {
        return library_.LoadFigureFile(kModels + "/" + folder + "/" + name + ".json");
    }

    GameObject& Place(const std::shared_ptr<const Model>& model, glm::vec3 at, float yaw, float scale = 1.0f,
                      const char* clip = nullptr, float time = 0.0f) {
        auto& object = GameObject::Create(model->Name());
        object.GetTransform().SetLocalPosition(at);
        object.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
        object.GetTransform().SetLocalScale(glm::vec3(scale));
        auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
        renderer.SetModel(model);
        auto pose = model->RestPose();
        if (clip) {
            if (const auto* c = model->FindClip(clip)) c->Sample(time, model->Plan().Bones(), pose);
        }
        renderer.SetPose(pose);
        const Bounds& b = model->RestBounds();
        // Flat things (pools, drifts) cast no shadow of their own.
        if (b.max.y > 0.12f) {
            auto& shadowObject = GameObject::Create("Shadow", object);
            auto& shadow = shadowObject.AddComponent<BlobShadow>();
            const float r = std::clamp(0.45f * std::max(b.Size().x, b.Size().z), 0.25f, 1.2f);
            shadow.radius = {r, r * 0.85f};
            shadow.groundHeight = at.y;
        }
        spawned_.push_back(&object);
        return object;
    }

    GameObject& Board(const BoardLook& look) {
        std::vector<glm::vec4> palette;
        auto& board = GameObject::Create("Board");
        auto& renderer = board.AddComponent<MeshRenderer>();
        renderer.SetMesh(BuildBoard(look, palette));
        auto material = std::make_shared<Material>("Ember/Toon", "Tiles");
        material->SetTexture(Material::PropertyToID("_MainTex"), PaletteTexture(palette, "TilePalette"));
        material->SetFloat(Material::PropertyToID("_OutlineWidth"), 0.02f);
        renderer.SetSharedMaterial(material);
        spawned_.push_back(&board);
        return board;
    }

    void Clear() {
        for (auto* object : spawned_) Object::Destroy(object);
        spawned_.clear();
        FrameLoop::RunFrame(1.0 / 60.0);
    }

private:
    ModelLibrary& library_;
    std::vector<GameObject*> spawned_;
};

Camera& BoardCamera(float size, glm::vec3 focus) {
    auto& cameraObject = GameObject::Create("Main Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.isMain = true;
    camera.orthographic = true;
    camera.orthographicSize = size;
    camera.farClip = 80.0f;
    const glm::quat pitch(glm::radians(glm::vec3(45.0f, 0.0f, 0.0f)));
    cameraObject.GetTransform().SetLocalRotation(pitch);
    cameraObject.GetTransform().SetLocalPosition(focus - (pitch * glm::vec3(0, 0, 1)) * 30.0f);
    return camera;
}

void Save(const std::string& path) {
    FrameLoop::RunFrame(1.0 / 60.0);
    RenderPipeline::Screenshot().SavePng(path);
    fmt::print("wrote {}\n", path);
}

void RenderBiome(Stage& stage, Camera& camera, const BoardLook& look, const std::string& path) {
    camera.backgroundColour = look.background;
    auto& light = RenderPipeline::Light();
    light.SetFromEuler(look.lightRotation);
    light.colour = look.lightColour;
    light.ambient = look.ambient;

    stage.Board(look);
    for (const auto& s : look.scenery) stage.Place(stage.Prop("Props", s.prop), s.position, s.yaw, s.scale);
    // Obstacles on a few cells of the field.
    const int cells[][2] = {{1, 6}, {5, 8}, {3, 4}};
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        const auto& name = look.obstacles[i % look.obstacles.size()];
        stage.Place(stage.Prop("Props", name), TileCentre(cells[i][0], cells[i][1]) + glm::vec3(0, kTileTop, 0),
                    180.0f + 25.0f * static_cast<float>(i));
    }
    // Items waiting on the bench.
    const char* items[] = {"sword_rare", "book_legend", "shield_epic"};
    for (int i = 0; i < 3; ++i) {
        stage.Place(stage.Prop("Items", items[i]), TileCentre(4 + i, i % 2) + glm::vec3(0, kTileTop - 0.04f, 0),
                    180.0f);
    }
    const char* heroes[] = {"hr_knight", "hr_elven_archer", "hr_pyromancer"};
    const int heroCells[][2] = {{2, 3}, {4, 2}, {0, 1}};
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 at = TileCentre(heroCells[i][0], heroCells[i][1]) +
                             glm::vec3(0, kTileTop - (heroCells[i][1] < kBenchRows ? 0.04f : 0.0f), 0);
        stage.Place(stage.Prop("Figures", heroes[i]), at, 15.0f, 1.0f, "Idle", 0.3f * static_cast<float>(i));
    }
    const auto found = kEnemies.find(look.biome);
    if (found != kEnemies.end()) {
        const int enemyCells[][2] = {{3, 7}, {1, 8}, {5, 6}};
        for (std::size_t i = 0; i < found->second.size(); ++i) {
            stage.Place(stage.Prop("Figures", found->second[i]),
                        TileCentre(enemyCells[i][0], enemyCells[i][1]) + glm::vec3(0, kTileTop, 0), 195.0f, 1.0f,
                        "Idle", 0.4f * static_cast<float>(i));
        }
    }
    Save(path);
    stage.Clear();
}

// Every item on a plain stone floor: a row for each kind, rarities from common to legendary.
void RenderItems(Stage& stage, Camera& camera, const std::string& path) {
    BoardLook look = BoardLook::LoadFile(kModels + "/Biomes/castle.json");
    camera.backgroundColour = look.background;
    auto& light = RenderPipeline::Light();
    light.SetFromEuler(look.lightRotation);
    light.colour = look.lightColour;
    light.ambient = look.ambient;
    const char* kinds[] = {"sword", "staff", "armor", "bow", "shield", "book"};
    const char* rarities[] = {"common", "rare", "epic", "legend"};
    for (int k = 0; k < 6; ++k) {
        for (int r = 0; r < 4; ++r) {
            const std::string name = fmt::format("{}_{}", kinds[k], rarities[r]);
            if (!std::filesystem::exists(kModels + "/Items/" + name + ".json")) continue;
            stage.Place(stage.Prop("Items", name),
                        {static_cast<float>(r) * 1.05f, 0.0f, static_cast<float>(5 - k) * 1.55f}, 180.0f);
        }
    }
    Save(path);
    stage.Clear();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    WindowSettings settings;
    settings.hidden = true;
    bool items = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            std::sscanf(argv[++i], "%dx%d", &settings.width, &settings.height);
        } else if (arg == "--items") {
            items = true;
        } else {
            args.push_back(arg);
        }
    }
    if (args.empty()) {
        std::fprintf(stderr, "usage: biome_board OUTPUT_DIR [BIOME ...] [--items] [--size WxH]\n");
        return 2;
    }
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::string out = args[0];
    std::filesystem::create_directories(out);
    std::unique_ptr<Window> win;
    try {
        win = Window::Open(settings);
    } catch (const GraphicsError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    RenderPipeline::Attach(win.get());
    std::vector<std::string> biomes(args.begin() + 1, args.end());
    if (biomes.empty() && !items) {
        for (const auto& entry : std::filesystem::directory_iterator(kModels + "/Biomes")) {
            if (entry.path().extension() == ".json") biomes.push_back(entry.path().stem().string());
        }
        std::sort(biomes.begin(), biomes.end());
    }
    int failures = 0;
    {
        ModelLibrary library(kModels);
        Stage stage(library);
        const glm::vec3 centre = TileCentre(3, 0) + glm::vec3(0.0f, 0.6f, 7.4f);
        if (items) {
            auto& camera = BoardCamera(5.0f, {1.6f, 0.6f, 3.9f});
            RenderItems(stage, camera, out + "/items.png");
            Object::Destroy(&camera.GetGameObject());
        }
        auto& camera = BoardCamera(7.6f, centre);
        for (const auto& biome : biomes) {
            try {
                RenderBiome(stage, camera, BoardLook::LoadFile(kModels + "/Biomes/" + biome + ".json"),
                            out + "/" + biome + ".png");
            } catch (const std::exception& e) {
                fmt::print(stderr, "{}\n", e.what());
                stage.Clear();
                ++failures;
            }
        }
    }
    RenderPipeline::Attach(nullptr);
    FrameLoop::Shutdown();
    return failures == 0 ? 0 : 1;
}
