// Renders the figures of Assets/Models as contact sheets, to look at them the way the board and the
// barracks show them:
//   figure_sheet OUTPUT_DIR lineup [FIGURE ...]   all (or the named) figures side by side at board scale
//   figure_sheet OUTPUT_DIR large FIGURE ...       each figure alone, filling the view
//   figure_sheet OUTPUT_DIR closeup FIGURE ...     the named figures side by side, filling the view
//   figure_sheet OUTPUT_DIR board FIGURE ...       enemies facing heroes, as a fight shows them
//   figure_sheet OUTPUT_DIR poses FIGURE ...       each figure in every clip, at the clip's telling moment
//   figure_sheet OUTPUT_DIR clip FIGURE CLIP [N]   one clip frame by frame (N frames, 8 by default)
//   figure_sheet OUTPUT_DIR portraits [FIGURE ...] head and shoulders of each figure on a clear ground, for the
//                                                  avatar atlases of the asset build
// Options anywhere: --size WxH (540x960 by default, the default window), --columns N, --yaw DEGREES.
// Every sheet prints its figures in reading order with their triangle counts.
#include "platform/render/BlobShadow.h"
#include "platform/render/BoardStaging.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Window.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct Cell {
    std::shared_ptr<const Model> model;
    std::string clip;
    float time = 0.0f;
    float yaw = -1.0f;  // below 0: the sheet's own
};

struct Sheet {
    std::vector<Cell> cells;
    int columns = 6;
    float spacing = 1.5f;        // world units between figures across
    float rowDepth = 2.0f;       // world units between rows, along the ground
    float pitch = 45.0f;         // the board camera's pitch
    float unitsPerPixel = 0.0f;  // 0: fit the whole grid into the picture
};

int g_width = 540;
int g_height = 960;
float g_yaw = 200.0f;

GameObject& Ground() {
    MeshBuilder builder;
    PartData ground;
    ground.shape = PartShape::Box;
    ground.size = {200.0f, 0.2f, 200.0f};
    ground.segments = 0;
    ground.position = {0.0f, -0.1f, 0.0f};
    builder.AddPart(ground, {0.5f, 0.5f});
    auto& object = GameObject::Create("Ground");
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>(std::move(builder.Vertices()), std::move(builder.Indices()), "Ground"));
    auto material = std::make_shared<Material>("Ember/Toon", "Ground");
    material->SetTexture(Material::PropertyToID("_MainTex"),
                         BoardStaging::PaletteTexture({ParseHexColour("#6DBB4E")}, "GroundPalette"));
    material->SetFloat(Material::PropertyToID("_OutlineWidth"), 0.0f);
    renderer.SetSharedMaterial(material);
    return object;
}

void Render(Sheet sheet, const std::string& path) {
    if (sheet.rowDepth <= 0.0f) {
        // Rows just clear of each other as the camera sees them.
        float top = 0.0f;
        for (const auto& cell : sheet.cells) {
            if (cell.model) top = std::max(top, cell.model->RestBounds().max.y);
        }
        sheet.rowDepth = (top * std::cos(glm::radians(sheet.pitch)) + 0.35f) / std::sin(glm::radians(sheet.pitch));
    }
    std::vector<GameObject*> spawned;
    const int columns = std::max(1, std::min<int>(sheet.columns, static_cast<int>(sheet.cells.size())));
    const int rows = (static_cast<int>(sheet.cells.size()) + columns - 1) / columns;
    float tallest = 1.0f;
    for (std::size_t i = 0; i < sheet.cells.size(); ++i) {
        const Cell& cell = sheet.cells[i];
        if (!cell.model) continue;  // an empty place in the grid
        const int col = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const glm::vec3 at{static_cast<float>(col) * sheet.spacing, 0.0f,
                           static_cast<float>(rows - 1 - row) * sheet.rowDepth};
        auto& object = GameObject::Create(cell.model->Name());
        object.GetTransform().SetLocalPosition(at);
        object.GetTransform().SetLocalEulerAngles({0.0f, cell.yaw >= 0.0f ? cell.yaw : g_yaw, 0.0f});
        auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
        renderer.SetModel(cell.model);
        auto pose = cell.model->RestPose();
        if (const auto* clip = cell.model->FindClip(cell.clip)) {
            clip->Sample(cell.time, cell.model->Plan().Bones(), pose);
        } else if (!cell.clip.empty()) {
            fmt::print(stderr, "{} has no clip {}\n", cell.model->Name(), cell.clip);
        }
        renderer.SetPose(pose);
        const Bounds& b = cell.model->RestBounds();
        tallest = std::max(tallest, b.max.y);
        auto& shadowObject = GameObject::Create("Shadow", object);
        auto& shadow = shadowObject.AddComponent<BlobShadow>();
        const float r = std::max(0.3f, 0.5f * std::max(b.Size().x, b.Size().z));
        shadow.radius = {r, r * 0.85f};
        spawned.push_back(&object);
    }

    auto& cameraObject = GameObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.isMain = true;
    camera.orthographic = true;
    camera.backgroundColour = ParseHexColour("#2E2750");
    camera.farClip = 100.0f;
    const glm::quat pitch(glm::radians(glm::vec3(sheet.pitch, 0.0f, 0.0f)));
    cameraObject.GetTransform().SetLocalRotation(pitch);
    const float s = std::sin(glm::radians(sheet.pitch));
    const float c = std::cos(glm::radians(sheet.pitch));
    const float width = static_cast<float>(columns - 1) * sheet.spacing;
    const float depth = static_cast<float>(rows - 1) * sheet.rowDepth;
    // The grid seen from the camera: its depth foreshortened by the pitch, plus the figures' height.
    const float viewHeight = depth * s + tallest * c + 0.6f;
    const float viewWidth = width + sheet.spacing;
    const float aspect = static_cast<float>(g_width) / static_cast<float>(g_height);
    camera.orthographicSize = sheet.unitsPerPixel > 0.0f ? sheet.unitsPerPixel * static_cast<float>(g_height) * 0.5f
                                                         : 0.5f * std::max(viewHeight, viewWidth / aspect);
    const glm::vec3 focus{width * 0.5f, tallest * 0.5f, depth * 0.5f};
    cameraObject.GetTransform().SetLocalPosition(focus - (pitch * glm::vec3(0, 0, 1)) * 40.0f);

    FrameLoop::RunFrame(1.0 / 60.0);
    const Image shot = RenderPipeline::Screenshot();
    shot.SavePng(path);
    fmt::print("wrote {}:", path);
    for (const auto& cell : sheet.cells) {
        if (cell.model) fmt::print(" {}{}", cell.model->Name(), cell.clip.empty() ? "" : "/" + cell.clip);
    }
    fmt::print("\n");
    for (auto* object : spawned) Object::Destroy(object);
    Object::Destroy(&cameraObject);
    FrameLoop::RunFrame(1.0 / 60.0);
}

// One frame of whatever stands in the scene, over a background of the given colour.
Image ShotOver(Camera& camera, glm::vec3 background) {
    camera.backgroundColour = glm::vec4(background, 1.0f);
    FrameLoop::RunFrame(1.0 / 60.0);
    return RenderPipeline::Screenshot();
}

// Head and shoulders of a figure, lit as on the board and turned a little towards the viewer. The figure is
// drawn over black and over white; the difference between the two is how much of the ground shows through,
// which gives a clean edge with no fringe of either colour.
void RenderPortrait(const std::shared_ptr<const Model>& model, const std::string& path) {
    auto& object = GameObject::Create(model->Name());
    object.GetTransform().SetLocalEulerAngles({0.0f, 200.0f, 0.0f});
    auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
    renderer.SetModel(model);
    auto pose = model->RestPose();
    if (const auto* clip = model->FindClip("Idle")) clip->Sample(0.3f, model->Plan().Bones(), pose);
    renderer.SetPose(pose);
    const float height = model->RestBounds().max.y;

    auto& cameraObject = GameObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.isMain = true;
    camera.orthographic = true;
    camera.farClip = 100.0f;
    const glm::quat pitch(glm::radians(glm::vec3(12.0f, 0.0f, 0.0f)));
    cameraObject.GetTransform().SetLocalRotation(pitch);
    // Upright figures show from the chest to a little above the head; low, wide ones (slimes, beasts on
    // four legs) have their face near the middle and show whole.
    const Bounds& bounds = model->RestBounds();
    const float width = std::max(bounds.Size().x, bounds.Size().z);
    const bool upright = height >= 1.25f * width;
    // Wings and tails may run off the sides; the body fills the picture.
    camera.orthographicSize = upright ? 0.34f * height : 0.55f * std::max(height, 0.6f * bounds.Size().x);
    const glm::vec3 focus{0.5f * (bounds.min.x + bounds.max.x), upright ? 0.72f * height : 0.5f * height,
                          0.5f * (bounds.min.z + bounds.max.z)};
    cameraObject.GetTransform().SetLocalPosition(focus - (pitch * glm::vec3(0, 0, 1)) * 40.0f);

    const Image black = ShotOver(camera, glm::vec3(0.0f));
    const Image white = ShotOver(camera, glm::vec3(1.0f));
    Image portrait(black.Width(), black.Height());
    for (int y = 0; y < black.Height(); ++y) {
        for (int x = 0; x < black.Width(); ++x) {
            const std::uint32_t b = black.At(x, y);
            const std::uint32_t w = white.At(x, y);
            auto channel = [](std::uint32_t rgba, int shift) { return static_cast<int>((rgba >> shift) & 0xFF); };
            // What shows of the ground: white minus black, the same in every channel up to rounding.
            int shown = 0;
            for (int shift : {24, 16, 8}) shown = std::max(shown, channel(w, shift) - channel(b, shift));
            const int alpha = std::clamp(255 - shown, 0, 255);
            std::uint32_t out = static_cast<std::uint32_t>(alpha);
            for (int shift : {24, 16, 8}) {
                const int c = alpha == 0 ? 0 : std::min(255, channel(b, shift) * 255 / alpha);
                out |= static_cast<std::uint32_t>(c) << shift;
            }
            portrait.Set(x, y, out);
        }
    }
    portrait.SavePng(path);
    fmt::print("wrote {}\n", path);
    Object::Destroy(&object);
    Object::Destroy(&cameraObject);
    FrameLoop::RunFrame(1.0 / 60.0);
}

// The moment of a clip that tells it best: the hit of an attack, the end of a fall, the middle of
// anything else.
float TellingTime(const AnimationClip& clip) {
    for (const auto& e : clip.events) {
        if (e.name == "Hit") return e.time;
    }
    if (clip.HasTag("Death")) return clip.length;
    return clip.length * 0.3f;
}

std::vector<std::string> AllFigures(const std::string& root) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root + "/Figures")) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    // Heroes first, then enemies, each in name order.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const bool ea = a.rfind("en_", 0) == 0;
        const bool eb = b.rfind("en_", 0) == 0;
        return ea != eb ? eb : a < b;
    });
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    int columns = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            std::sscanf(argv[++i], "%dx%d", &g_width, &g_height);
        } else if (arg == "--columns" && i + 1 < argc) {
            columns = std::atoi(argv[++i]);
        } else if (arg == "--yaw" && i + 1 < argc) {
            g_yaw = static_cast<float>(std::atof(argv[++i]));
        } else {
            args.push_back(arg);
        }
    }
    if (args.size() < 2) {
        std::fprintf(stderr,
                     "usage: figure_sheet OUTPUT_DIR lineup|large|poses|clip|portraits [FIGURE ...] [--size WxH]\n");
        return 2;
    }
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::string out = args[0];
    const std::string mode = args[1];
    std::filesystem::create_directories(out);

    WindowSettings settings;
    settings.hidden = true;
    settings.width = g_width;
    settings.height = g_height;
    std::unique_ptr<Window> win;
    try {
        win = Window::Open(settings);
    } catch (const GraphicsError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    RenderPipeline::Attach(win.get());
    const std::string root = std::string(EV_SOURCE_DIR) + "/Assets/Models";
    ModelLibrary library(root);
    std::vector<std::string> names(args.begin() + 2, args.end());
    if (names.empty() && mode != "clip") names = AllFigures(root);
    // Portraits stand on nothing: the atlas wants a clear ground around the figure.
    GameObject* ground = mode == "portraits" ? nullptr : &Ground();

    int failures = 0;
    auto load = [&](const std::string& name) -> std::shared_ptr<const Model> {
        try {
            auto model = library.Figure(name);
            fmt::print("{}: {} triangles, height {:.2f}\n", name, model->GetMesh().TriangleCount(),
                       model->RestBounds().max.y * 1.0f);
            return model;
        } catch (const std::exception& e) {
            fmt::print(stderr, "{}\n", e.what());
            ++failures;
            return nullptr;
        }
    };

    if (mode == "lineup") {
        Sheet sheet;
        sheet.columns = columns > 0 ? columns : 6;
        // The board's scale: 7.6 world units make half the height of the default window.
        sheet.unitsPerPixel = 7.6f * 2.0f / 960.0f;
        for (const auto& name : names) {
            if (auto model = load(name)) sheet.cells.push_back({model, "Idle", 0.3f});
        }
        const float rows = std::ceil(static_cast<float>(sheet.cells.size()) / static_cast<float>(sheet.columns));
        sheet.spacing = 8.2f / static_cast<float>(sheet.columns);
        sheet.rowDepth = std::min(2.6f, 14.0f / std::max(1.0f, rows));
        Render(sheet, out + "/lineup.png");
    } else if (mode == "large") {
        for (const auto& name : names) {
            auto model = load(name);
            if (!model) continue;
            Sheet sheet;
            sheet.columns = 1;
            sheet.pitch = 20.0f;
            sheet.cells.push_back({model, "Idle", 0.3f});
            Render(sheet, out + "/" + name + ".png");
        }
    } else if (mode == "board") {
        // As in a fight at board size: heroes in the near rows turned towards the enemies, which face them.
        Sheet sheet;
        sheet.columns = columns > 0 ? columns : 5;
        sheet.unitsPerPixel = 7.6f * 2.0f / 960.0f;
        sheet.spacing = 1.6f;
        sheet.rowDepth = 2.3f;
        std::vector<Cell> heroes;
        std::vector<Cell> enemies;
        for (const auto& name : names) {
            auto model = load(name);
            if (!model) continue;
            const bool enemy = name.rfind("en_", 0) == 0;
            (enemy ? enemies : heroes)
                .push_back(
                    {model, "Idle", 0.2f * static_cast<float>(heroes.size() + enemies.size()), enemy ? 190.0f : 15.0f});
        }
        sheet.cells = enemies;
        while (sheet.cells.size() % static_cast<std::size_t>(sheet.columns) != 0) sheet.cells.push_back({});
        sheet.cells.insert(sheet.cells.end(), heroes.begin(), heroes.end());
        Render(sheet, out + "/board.png");
    } else if (mode == "closeup") {
        // The named figures side by side, seen from low down and filling the picture.
        Sheet sheet;
        sheet.columns = columns > 0 ? columns : 3;
        sheet.pitch = 20.0f;
        sheet.rowDepth = 0.0f;
        sheet.spacing = 1.5f;
        for (const auto& name : names) {
            if (auto model = load(name)) sheet.cells.push_back({model, "Idle", 0.3f});
        }
        Render(sheet, out + "/closeup.png");
    } else if (mode == "poses") {
        for (const auto& name : names) {
            auto model = load(name);
            if (!model) continue;
            Sheet sheet;
            sheet.columns = columns > 0 ? columns : 3;
            sheet.pitch = 25.0f;
            sheet.spacing = 1.9f * model->Scale();
            sheet.rowDepth = 0.0f;
            for (const auto& clip : model->Plan().Clips()) sheet.cells.push_back({model, clip.name, TellingTime(clip)});
            Render(sheet, out + "/" + name + "_poses.png");
        }
    } else if (mode == "clip" && names.size() >= 2) {
        auto model = load(names[0]);
        const AnimationClip* clip = model ? model->FindClip(names[1]) : nullptr;
        if (!clip) {
            fmt::print(stderr, "no clip {} on {}\n", names[1], names[0]);
            return 1;
        }
        const int frames = names.size() >= 3 ? std::max(2, std::atoi(names[2].c_str())) : 8;
        Sheet sheet;
        sheet.columns = columns > 0 ? columns : 4;
        sheet.pitch = 25.0f;
        sheet.spacing = 1.7f * model->Scale();
        sheet.rowDepth = 0.0f;
        for (int i = 0; i < frames; ++i) {
            sheet.cells.push_back(
                {model, clip->name, clip->length * static_cast<float>(i) / static_cast<float>(frames - 1)});
        }
        Render(sheet, out + "/" + names[0] + "_" + names[1] + ".png");
    } else if (mode == "portraits") {
        for (const auto& name : names) {
            if (auto model = load(name)) RenderPortrait(model, out + "/" + name + ".png");
        }
    } else {
        std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
        return 2;
    }
    if (ground) Object::Destroy(ground);
    RenderPipeline::Attach(nullptr);
    FrameLoop::Shutdown();
    return failures == 0 ? 0 : 1;
}
