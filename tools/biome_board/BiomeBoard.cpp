// Pictures of the combat board as the game stages it, one for each biome's look: the game's own board
// (cells, decor, obstacles, units and items made from the game's template table) in placement mode, with a
// hero held by a finger over the placement rows and the cells lit as the drag lights them. The forest
// picture is the first level of the first map. Also a sheet of every item's board model.
//   biome_board OUTPUT_DIR [BIOME ...] [--items] [--size WxH]
#include "game/combat/board/ArenaLook.h"
#include "game/combat/board/ArenaManager.h"
#include "game/combat/board/CombatTemplates.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/BuffData.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/Conf.h"
#include "game/config/HeroRecords.h"
#include "game/state/CombatEnv.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/render/BoardLook.h"
#include "platform/render/BoardStaging.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Window.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace platform;
using namespace Game;

namespace {

// Seconds of game time for each frame that Run steps.
constexpr double Frame = 1.0 / 60.0;

// Who the heroes face in each look: the first level's goblin in the forest, the biome's own enemies
// elsewhere, with a couple of obstacles.
const std::map<std::string, std::vector<std::string>> kEnemies{{"forest", {"en_goblin"}},
                                                               {"swamp", {"en_ooze", "en_toad", "en_mosquito"}},
                                                               {"desert", {"en_mummy", "en_scorpion", "en_cactus"}},
                                                               {"snow", {"en_yeti", "en_snowman", "en_wolf"}},
                                                               {"cave", {"en_golem", "en_bat", "en_kobold"}},
                                                               {"graveyard", {"en_lich", "en_skeleton", "en_ghost"}},
                                                               {"volcano", {"en_dragon", "en_hellhound", "en_imp"}},
                                                               {"ruins", {"en_darkknight", "en_gargoyle", "en_ogre"}},
                                                               {"castle", {"en_darkknight", "en_skeleton", "en_ogre"}}};

void Run(int frames) {
    for (int i = 0; i < frames; ++i) FrameLoop::RunFrame(Frame);
}

// Sends one touch event and runs a frame, so that the game handles it before the next one arrives.
// The id stays 0 so that down, moves and up belong to the same finger.
void Pointer(PointerEventType type, glm::vec2 at) {
    PointerInputEvent event;
    event.type = type;
    event.pointerId = 0;
    event.position = at;
    Input::InjectPointer(event);
    Run(1);
}

// Makes the main camera, looking down at 45 degrees without perspective. The size is worked out
// once from the aspect ratio, so the window has to be open and attached to the pipeline before
// this is called.
Camera& BoardCamera() {
    auto& cameraObject = GameObject::Create("Main Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.isMain = true;
    camera.orthographic = true;
    camera.farClip = 100.0f;
    const glm::quat pitch(glm::radians(glm::vec3(45.0f, 0.0f, 0.0f)));
    cameraObject.GetTransform().SetLocalRotation(pitch);
    // The seven columns fill the width; the view centres a little below the board's middle, where the
    // bench and the placement rows are.
    const float boardWidth = 6.0f * 1.5f + 2.4f;
    // orthographicSize is half the height of the view, so half the width is divided by the aspect.
    // The width is 6 * 1.5 + 2.4 = 11.4; with an aspect of 0.5 the size is 5.7 / 0.5 = 11.4.
    camera.orthographicSize = boardWidth * 0.5f / camera.Aspect();
    const glm::vec3 focus{4.5f, 0.0f, 9.6f};
    // Steps back 40 units from the focus against the view direction, to about (4.5, 28.3, -18.7).
    // Without perspective the distance doesn't change the scale; it has to keep the board in front
    // of the camera and within the far plane of 100.
    cameraObject.GetTransform().SetLocalPosition(focus - (pitch * glm::vec3(0, 0, 1)) * 40.0f);
    return camera;
}

// The game's combat objects, made once and reused for every look. For each look the calls go
// Build, HoldKnight, Release: HoldKnight needs the knight Build placed, and Release empties the
// board for the next Build.
class Stage {
public:
    explicit Stage(const CombatTemplates& templates) : _templates(templates) {
        auto& root = GameObject::Create("Combat");
        _combat = &root.AddComponent<Combat>();
        _manager = &root.AddComponent<CombatManager>();
        _env = &root.AddComponent<CombatEnv>();
        // The templates are in place before InitMap sets up the map.
        _env->combatTemplates = templates;
        _env->InitMap(0);
        _arena = &GameObject::Create("Arena").AddComponent<ArenaManager>();
        _arena->Init();
        _units = &GameObject::Create("Units").AddComponent<UnitManager>();
        _units->Init();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
    }

    // Makes a unit from its template and enters it both with the unit manager and in the arena's
    // cell. An unknown kind throws, which main reports as a failure of that look.
    Unit& AddUnit(const std::string& kind, CellPosition cell, int stars = 1) {
        const auto* entry = _templates.GetUnitTemplates(kind);
        if (entry == nullptr) throw std::runtime_error("no template for " + kind);
        UnitSource source;
        source.ObjectIndex = _nextIndex++;
        source.Position = cell;
        source.Template = entry->UnitTemplate;
        source.AttackSkillTemplate = entry->AttackSkillTemplate;
        source.UltimateSkillTemplate = entry->UltimateSkillTemplate;
        // The prefix decides where the figures come from: "hr_knight" takes its level 1 record
        // from the loaded tables, while "en_goblin" gets the same fixed figures as any other
        // enemy, enough for a unit that is pictured and never fights.
        if (kind.starts_with("hr_")) {
            source.Data = UnitData::CreateData(*Conf::GetHero(kind, 1), stars, nullptr, {}, {});
        } else {
            source.Data = std::make_shared<UnitData>(kind, UnitTeam::TeamEnemy, 100, 10, 10, 0, 100, stars, 0.0f, 0.0f,
                                                     std::vector<EffectPtr>{}, std::vector<EffectPtr>{},
                                                     std::vector<VOSpellHitType>{}, std::vector<VOSpellHitType>{});
        }
        Unit& unit = _units->AddUnit(source, false, false);
        _arena->AddObjectPosition(unit, cell, true);
        return unit;
    }

    // Works like AddUnit for items, but a missing template is tolerated: BuffTemplate then keeps
    // its default and the item is still added.
    Buff& AddItem(BuffType type, BuffRarity rarity, CellPosition cell) {
        BuffSource source;
        source.ObjectIndex = _nextIndex++;
        source.Position = cell;
        source.Data = std::make_shared<BuffData>(type, rarity);
        if (const auto* entry = _templates.GetBuffSettingsItem(type, rarity)) source.BuffTemplate = entry->Template;
        Buff& buff = _units->AddBuff(source);
        _arena->AddObjectPosition(buff, cell, true);
        return buff;
    }

    // The board of one look in placement mode, its heroes, items and enemies.
    void Build(RegionBiome biome, const std::string& lookName) {
        // The arena is set up for the biome first; the placement modes and highlights are then
        // switched on for that board.
        _arena->InitArena(biome);
        _arena->SetPlacementMode(true);
        _units->SetPlacementMode(true);
        _arena->ChangeHighlightsActive(true);
        AddUnit("hr_knight", {2, 0});
        AddUnit("hr_knight", {5, 1});  // a partner the held knight could merge with
        AddUnit("hr_elven_archer", {1, 3});
        AddUnit("hr_pyromancer", {4, 2});
        AddItem(BuffType::Sword, BuffRarity::Rare, {0, 0});
        AddItem(BuffType::Book, BuffRarity::Legend, {6, 0});
        const auto found = kEnemies.find(lookName);
        // There are three cells, and enemies are matched to them by position in the list, so a
        // look in kEnemies may name three at most. A look without an entry gets no enemies.
        const CellPosition enemyCells[] = {{3, 7}, {1, 8}, {5, 6}};
        if (found != kEnemies.end())
            for (std::size_t i = 0; i < found->second.size(); ++i) AddUnit(found->second[i], enemyCells[i]);
        // The forest picture stands for the first level, so its board stays free of obstacles.
        if (lookName != "forest") {
            _arena->AddObstacle({1, 6});
            _arena->AddObstacle({5, 9});
        }
        // Done once all units are on the board, so that heroes and enemies alike are switched.
        for (auto* unit : _units->GetUnits()) unit->SetPlacementMode(true);
        Run(2);
    }

    // Holds the knight on the bench with a finger over a free placement cell, lighting the board as the
    // game's drag does.
    Unit& HoldKnight(const Camera& camera, CellPosition to) {
        // The cell is the one Build gave the first knight. The cast isn't checked, so another kind
        // of object there, or none, would break this.
        Unit& knight = *static_cast<Unit*>(_units->GetObject({2, 0}));
        // The subscription is kept in _drag and so outlasts this call: the cells go on following
        // the knight until Release resets it.
        _drag = knight.OnDragEvent.Subscribe([this](Unit& unit) {
            // The cell is taken from where the knight itself is, not from the finger's place on
            // the screen.
            const CellPosition under = Hexagonal::WorldToLocal(unit.GetTransform().LocalPosition());
            _arena->SetActiveHighlights(unit, under);
        });
        const auto screenOf = [&](const glm::vec3& world) {
            const glm::vec3 s = camera.WorldToScreenPoint(world);
            return glm::vec2(s.x, s.y);
        };
        // Aims 0.6 above the knight's origin. The target below is raised by the same amount, so
        // the finger's path matches the way from cell to cell.
        const glm::vec2 from = screenOf(knight.GetTransform().Position() + glm::vec3(0.0f, 0.6f, 0.0f));
        // The cell's position is local to its root object, so the root's transform has to bring it
        // into world space before the camera can project it.
        const glm::vec3 target =
            _arena->GetObjectRoot(to).GetTransform().TransformPoint(Hexagonal::ConvertToLocalPosition(to));
        const glm::vec2 end = screenOf(target + glm::vec3(0.0f, 0.6f, 0.0f));
        Pointer(PointerEventType::Down, from);
        // Moves in ten equal steps, one frame each, so the game sees a drag and not a jump. From x
        // = 100 to x = 300, step 3 lands at 100 + 200 * 0.3 = 160.
        for (int step = 1; step <= 10; ++step)
            Pointer(PointerEventType::Move, from + (end - from) * (static_cast<float>(step) / 10.0f));
        // No up event is sent, so the finger still holds the knight during these 20 frames and in
        // the picture taken afterwards.
        Run(20);
        return knight;
    }

    // Ends the drag and clears the board. The finger goes up while the knight still exists, and
    // the subscription is dropped before the units are cleared.
    void Release(const Camera& camera, const Unit& knight) {
        const glm::vec3 s = camera.WorldToScreenPoint(knight.GetTransform().Position());
        Pointer(PointerEventType::Up, {s.x, s.y});
        _drag.Reset();
        _units->Clear();
        _arena->Clear();
        // The cells stay in use for the next look, so their occupied marks are taken off here.
        for (HexagonalCell* cell : _arena->ArenaCells()) cell->SetOccupied(false);
        Run(2);
    }

private:
    // A reference, not a copy: the templates must outlive the stage, which is why main declares
    // them first.
    const CombatTemplates& _templates;
    Combat* _combat = nullptr;
    CombatManager* _manager = nullptr;
    CombatEnv* _env = nullptr;
    ArenaManager* _arena = nullptr;
    UnitManager* _units = nullptr;
    // Holds the drag listener between HoldKnight and Release.
    Subscription _drag;
    // Counts on across looks, so no two units or items of one run share an index.
    int _nextIndex = 1;
};

void Save(const std::string& path) {
    // Runs a frame first so that the latest changes are in the picture.
    Run(1);
    RenderPipeline::Screenshot().SavePng(path);
    fmt::print("wrote {}\n", path);
}

// Every item on a plain stone floor: a row for each kind, rarities from common to legendary.
void RenderItems(Camera& camera, const std::string& path) {
    const auto& look = ArenaLook::Named("castle");
    BoardStaging::ApplyLight(look, &camera);
    // Remembered so that the models can be destroyed once the picture is taken.
    std::vector<GameObject*> placed;
    const char* kinds[] = {"sword", "staff", "armor", "bow", "shield", "book"};
    const char* rarities[] = {"common", "rare", "epic", "legend"};
    for (int k = 0; k < 6; ++k)
        for (int r = 0; r < 4; ++r) {
            const std::string name = fmt::format("{}_{}", kinds[k], rarities[r]);
            // A kind and rarity without a model file is skipped. Positions come from k and r, so
            // its place stays empty and the rest don't move up: the epic bow (k = 3, r = 2) is at
            // x = 4.8, z = 8 either way.
            if (!std::filesystem::exists(AssetCatalogue::Root() / "Models" / "Items" / (name + ".json"))) continue;
            placed.push_back(&BoardStaging::PlaceModel(
                ArenaLook::Item(name), nullptr,
                {2.0f + static_cast<float>(r) * 1.4f, 0.0f, 4.0f + static_cast<float>(5 - k) * 2.0f}, 180.0f,
                ArenaLook::LookScale));
        }
    Save(path);
    // The models go, and a frame runs, before main builds the boards with the same camera.
    for (auto* object : placed) Object::Destroy(object);
    Run(1);
}

}  // namespace

// The first plain argument is the output folder and the others name looks; options may stand
// anywhere among them. Returns 2 for wrong usage, 1 if start-up or any look failed, and 0
// otherwise.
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
    // A driver already chosen in the environment is kept. This has to come before the window is
    // opened, when SDL reads the variable.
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
    // Comes before the camera and the models are made, since the camera's size depends on the
    // window's shape.
    RenderPipeline::Attach(win.get());
    AssetCatalogue::SetRoot(std::filesystem::path(EV_SOURCE_DIR) / "Assets");
    auto loading = Conf::Init("a", std::nullopt);
    if (!loading.IsSucceeded()) {
        std::fprintf(stderr, "the tables did not load\n");
        return 1;
    }
    const std::vector<std::string> wanted(args.begin() + 1, args.end());
    int failures = 0;
    {
        // The block ends the stage first and the templates after it, both before the pipeline is
        // detached and the frame loop shut down.
        const CombatTemplates templates = CombatTemplates::Shipped();
        auto& camera = BoardCamera();
        // Drawn before the stage exists, so no board is in the item picture.
        if (items) RenderItems(camera, out + "/items.png");
        Stage stage(templates);
        // Walks the enum by number, which needs its values to run from 0 without gaps and Dungeon
        // to stay the last; a biome added after it would get no picture.
        for (int value = 0; value <= static_cast<int>(RegionBiome::Dungeon); ++value) {
            const auto biome = static_cast<RegionBiome>(value);
            const std::string name = ArenaLook::LookName(biome);
            if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), name) == wanted.end()) continue;
            // With --items and no names the sheet alone is made; with names as well, those looks
            // follow; with neither, every look is drawn.
            if (wanted.empty() && items) continue;
            try {
                stage.Build(biome, name);
                // Build leaves cell {3, 3} empty, so the knight hovers over a free place.
                Unit& knight = stage.HoldKnight(camera, {3, 3});
                Save(out + "/" + name + ".png");
                stage.Release(camera, knight);
            } catch (const std::exception& e) {
                fmt::print(stderr, "{}: {}\n", name, e.what());
                ++failures;
            }
        }
    }
    // The pipeline holds a plain pointer to the window, so it is detached while the window still
    // exists; win is destroyed when main returns.
    RenderPipeline::Attach(nullptr);
    FrameLoop::Shutdown();
    return failures == 0 ? 0 : 1;
}
