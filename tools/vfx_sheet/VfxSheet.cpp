// Renders contact sheets of combat presentation with no display: a figure playing each of its clips
// through the unit animator, each element's skill effects (wind-up, projectile, hit, beam, area, loop)
// between two figures on the board, and the unit events and effect loops. Writes PNG files.
//   vfx_sheet [OUTPUT_DIR] [--models DIR] [--figure NAME]
#include "game/combat/passives/UnitPassives.h"
#include "game/combat/run/Combat.h"
#include "game/combat/units/TagDurationList.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitAnimator.h"
#include "game/combat/units/UnitMaterialHandler.h"
#include "game/combat/units/UnitSource.h"
#include "game/combat/vfx/UnitVFXPrefabs.h"
#include "game/combat/vfx/VFXPresets.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/BoardLook.h"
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
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace platform;
using namespace Game;
using namespace Game::VFX;

namespace {

// All the frame counts below are in steps of 1/30 of a second, so Run(30) is one second of play. A
// change here shifts the moment at which each picture is taken.
constexpr double Frame = 1.0 / 30.0;

// The forest board in board units (a corner one unit from a cell's centre), its tops where figures stand.
std::shared_ptr<Mesh> BuildBoard(const BoardLook& look) {
    MeshBuilder builder;
    // The division makes the size a third larger than TileSize: 0.75 would become 1.
    const float size = BoardStaging::TileSize / 0.75f;
    for (int c = 0; c < BoardStaging::Columns; ++c)
        for (int r = 0; r < BoardStaging::Rows; ++r) {
            // The role depends on the row alone, so a whole row shares it, while the shade also
            // changes with the column.
            const auto role = BoardStaging::RoleOf(r);
            // The 0.07 here is the same number as the shadow's ground height and the lift at the
            // end of Spawn. The three have to change together, or the figures sink into the tiles
            // or float above them.
            BoardStaging::AddTile(builder, Hexagonal::ConvertToLocalPosition({c, r}), size, 0.07f,
                                  BoardStaging::TileUv(look, role, BoardStaging::ShadeOf(c, r, look)),
                                  BoardStaging::RimUv(look));
        }
    BoardStaging::AddLand(builder, BoardStaging::LandUv(look));
    // The vertices and indices are moved out of the builder, which is not used again after this.
    return std::make_shared<Mesh>(std::move(builder.Vertices()), std::move(builder.Indices()), "Board");
}

// Plain pointers to the parts of one spawned figure. The scene owns the objects, so the pointers
// are of use only until the figure is destroyed, and Run tests for that before it follows them.
struct Figure {
    Unit* unit = nullptr;
    SkinnedMeshRenderer* renderer = nullptr;
    UnitAnimator* animator = nullptr;
    GameObject* body = nullptr;
    GameObject* hand = nullptr;
};

TagDurationList TimingsFor(const std::string& modelsDir, const Model& model) {
    std::ifstream file(modelsDir + "/UnitAnimations.json");
    if (file) {
        const auto document = nlohmann::json::parse(file);
        // A plan that the file does not list is treated like a missing file and falls through to
        // the clips below.
        if (document.at("plans").contains(model.Plan().Name()))
            return TagDurationList::FromPlansFile(document, model.Plan().Name());
    }
    // Without the timing file, the clips themselves: their length and their "Hit" event.
    TagDurationList list;
    for (const auto& clip : model.Plan().Clips()) {
        // A clip with no "Hit" event keeps a hit time of 0, and if it has several, the last one
        // counts. A clip of 1.2 seconds with its hit at 0.5 is listed with 1.2 and 0.5.
        float hit = 0.0f;
        for (const auto& event : clip.events)
            if (event.name == "Hit") hit = event.time;
        list.items.push_back({clip.name, clip.length, hit, 0.05f, 0.0f});
    }
    return list;
}

// Goes up with every spawn and is never set back, so no two figures of a run share an index, even
// when the earlier one is gone.
int nextIndex = 1;

// Puts a combat unit together by hand: the model, the animator with its timings, a shadow, two
// anchor objects and last the Unit itself. The passive is optional. The returned pointers are not
// followed by Run until the caller puts the figure in the list of everyone.
Figure Spawn(const std::shared_ptr<const Model>& model, const TagDurationList& timings, CellPosition cell,
             UnitTeam team, std::shared_ptr<AbstractUnitPassive> passive = nullptr) {
    auto& object = GameObject::Create(model->Name());
    Figure f;
    f.renderer = &object.AddComponent<SkinnedMeshRenderer>();
    f.renderer->SetModel(model);
    auto& engine = object.AddComponent<Animator>();
    engine.SetController(UnitAnimator::BuildController(model->Plan()));
    f.animator = &object.AddComponent<UnitAnimator>();
    f.animator->animator = Handle<Animator>(engine);
    f.animator->tagDurations = timings;
    auto& shadow = GameObject::Create("Shadow", object).AddComponent<BlobShadow>();
    shadow.radius = {0.5f, 0.42f};
    shadow.groundHeight = 0.07f;
    // The two anchors are plain children, made before the unit is initialised. They don't follow
    // the model by themselves: Run moves them onto the posed body and weapon hand before each
    // frame.
    f.body = &GameObject::Create("Body", object);
    f.hand = &GameObject::Create("WeaponHand", object);
    f.unit = &object.AddComponent<Unit>();
    UnitSource source;
    source.ObjectIndex = nextIndex++;
    source.Position = cell;
    source.Passive1 = std::move(passive);
    // Fixed numbers in place of table values, so any model can be shown without the game's tables:
    // 1000 health, 100 for both kinds of damage, no defence, speed 100 and one star.
    source.Data = std::make_shared<UnitData>(model->Name(), team, 1000, 100, 100, 0, 100, 1, 0.0f, 0.0f,
                                             std::vector<EffectPtr>{}, std::vector<EffectPtr>{},
                                             std::vector<VOSpellHitType>{}, std::vector<VOSpellHitType>{});
    f.unit->Init(source, team == UnitTeam::TeamEnemy, false, false);
    f.unit->SetPlacementMode(false);
    // The lift is added to the position instead of replacing it, because Init has already put the
    // unit on its cell.
    object.GetTransform().SetLocalPosition(object.GetTransform().LocalPosition() + glm::vec3(0, 0.07f, 0));
    return f;
}

// Points at Figure variables that live in main's blocks, so it has to be filled again whenever the
// figures change, and before the next Run.
std::vector<Figure*> everyone;

// Runs frames, keeping each figure's body and weapon-hand anchors on its posed model.
void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
        for (auto* f : everyone) {
            // A destroyed figure may stay in the list for a while, and it is passed over here so
            // that its model is no longer asked for anchors.
            if (f->unit == nullptr || f->unit->IsDestroyed()) continue;
            // The anchors are moved before the frame is run, so an effect started in that frame
            // sees the pose left by the frame before it.
            f->body->GetTransform().SetPosition(f->renderer->AnchorWorldPosition("body"));
            f->hand->GetTransform().SetPosition(f->renderer->AnchorWorldPosition("projectile"));
        }
        FrameLoop::RunFrame(Frame);
    }
}

// A grid of screenshots, written as one picture.
class Sheet {
public:
    // The picture is made at full size at once, so 5 columns and 9 rows of 320 pixels give 1600 by
    // 2880.
    Sheet(int columns, int rows, int cell) : cell_(cell), image_(columns * cell, rows * cell) {}
    // Copies the middle square of the current screen into one place of the grid. A screen of 640
    // by 480 with a cell of 480 is cut by 80 pixels on the left and right. The screen has to be at
    // least one cell wide and high, and the column and row have to lie inside the grid.
    void Put(int column, int row) {
        const Image shot = RenderPipeline::Screenshot();
        const int ox = (shot.Width() - cell_) / 2;
        const int oy = (shot.Height() - cell_) / 2;
        for (int y = 0; y < cell_; ++y)
            for (int x = 0; x < cell_; ++x) image_.Set(column * cell_ + x, row * cell_ + y, shot.At(ox + x, oy + y));
    }
    void Save(const std::string& path) {
        image_.SavePng(path);
        fmt::print("wrote {} ({}x{})\n", path, image_.Width(), image_.Height());
    }

private:
    int cell_;
    Image image_;
};

// Looks down at the focus at 45 degrees from 20 units away, about 14.1 up and 14.1 back. The view
// is orthographic, so the distance doesn't change how large things look. It only has to stay
// within the far clip of 60, and the size sets the scale.
void Aim(Camera& camera, glm::vec3 focus, float size) {
    camera.orthographicSize = size;
    const glm::quat pitch(glm::radians(glm::vec3(45.0f, 0.0f, 0.0f)));
    camera.GetTransform().SetLocalRotation(pitch);
    camera.GetTransform().SetLocalPosition(focus - (pitch * glm::vec3(0, 0, 1)) * 20.0f);
}

// Starts a sequence on the root's object and returns at once. Forget means that nobody waits for
// its end, so it moves on only while Run is called. The target may be null for effects that need
// just one figure.
void PlayOn(const VFXSequenceTemplate& sequence, PositionObject& root, PositionObject* target, float rate = 1.0f) {
    sequence.Instantiate(&root.GetGameObject())
        .PlaySequence(VFXSequenceProperties::Create(root, target, rate))
        .Forget();
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "vfx_sheet_out";
    std::string models = std::string(EV_SOURCE_DIR) + "/Assets/Models";
    std::string figureName = "knight";
    // An option takes the argument after it as its value. Any other argument is the output folder,
    // and the last one given wins.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--models" && i + 1 < argc) models = argv[++i];
        else if (arg == "--figure" && i + 1 < argc)
            figureName = argv[++i];
        else
            out = arg;
    }
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::filesystem::create_directories(out);
    WindowSettings settings;
    settings.hidden = true;
    settings.width = 320;
    settings.height = 320;
    // Declared outside the try block, so that the window lives until the end of main. If it can't
    // be opened, the error is printed and the tool ends with status 1.
    std::unique_ptr<Window> window;
    try {
        window = Window::Open(settings);
    } catch (const GraphicsError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    RenderPipeline::Attach(window.get());
    RenderPipeline::WarmUpShaders();
    // The cell is the shorter side in real pixels, which can differ from the window's size on a
    // dense display, so each cell is square and never larger than the screenshot.
    const int cell = std::min(window->DrawableSize().x, window->DrawableSize().y);

    auto& root = GameObject::Create("Combat");
    auto& combat = root.AddComponent<Combat>();
    // Combat is started with placement off, so that units behave as in a running fight and not as
    // pieces being set out.
    combat.StartGameplayLoop();
    combat.SetPlacementMode(false);
    auto& registry = root.AddComponent<UnitVFXPrefabs>();
    registry.UseDefaults();

    auto& cameraObject = GameObject::Create("Main Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.isMain = true;
    camera.orthographic = true;
    camera.farClip = 60.0f;
    camera.backgroundColour = ParseHexColour("#2E2750");

    // One look gives both the mesh's texture coordinates and the palette texture. They have to
    // come from the same file, or the tiles would take wrong colours.
    const auto look = BoardLook::LoadFile(models + "/Biomes/forest.json");
    auto& board = GameObject::Create("Board");
    auto& boardRenderer = board.AddComponent<MeshRenderer>();
    boardRenderer.SetMesh(BuildBoard(look));
    auto boardMaterial = std::make_shared<Material>("Ember/Toon", "Board");
    boardMaterial->SetTexture(Material::PropertyToID("_MainTex"),
                              BoardStaging::PaletteTexture(BoardStaging::Palette(look), "BoardPalette"));
    boardMaterial->SetFloat(Material::PropertyToID("_OutlineWidth"), 0.02f);
    boardRenderer.SetSharedMaterial(boardMaterial);

    ModelLibrary library(models);
    // One shared model serves every figure below, so all three sheets show the same character.
    const auto model = library.Figure(figureName);
    const auto timings = TimingsFor(models, *model);

    // 1. The figure playing each clip, five moments each, through the unit animator's tick timing.
    {
        Figure solo = Spawn(model, timings, {3, 5}, UnitTeam::TeamEnemy);  // facing the camera
        everyone = {&solo};
        Aim(camera, solo.unit->GetTransform().Position() + glm::vec3(0, 0.6f, 0), 1.3f);
        const std::vector<std::string> clips{"Idle",      "Motion",  "Attack1", "Attack2",  "Hit",
                                             "Interrupt", "Victory", "Death",   "Resurrect"};
        Sheet sheet(5, static_cast<int>(clips.size()), cell);
        for (std::size_t row = 0; row < clips.size(); ++row) {
            const auto& clip = clips[row];
            // A clip that is missing from the timings is taken to last one second.
            const float length = timings.TryGet(clip).first ? timings.TryGet(clip).second : 1.0f;
            // Motion is driven by a speed and not played as a clip, and Idle needs no start at
            // all. The others are played once and not waited for, since the frames are run below.
            if (clip == "Motion") solo.animator->SetMotionSpeed(1.0f);
            else if (clip != "Idle")
                solo.animator->PlayAnimationTicksUnscaled(Animator::StringToHash(clip), clip).Forget();
            // A clip of 1.05 seconds gives 31 frames and so a step of 6, and its pictures are
            // taken after frames 2, 8, 14, 20 and 26. The minimum of 5 keeps the step at one frame
            // or more, even for a very short clip.
            const int frames = std::max(5, static_cast<int>(length / Frame));
            for (int column = 0; column < 5; ++column) {
                Run(column == 0 ? 2 : frames / 5);
                sheet.Put(column, static_cast<int>(row));
            }
            // Stops the movement and gives the figure one second to come to rest, so that one row
            // doesn't start in the middle of the last.
            solo.animator->SetMotionSpeed(0.0f);
            Run(30);
        }
        sheet.Save(out + "/clips_" + figureName + ".png");
        Object::Destroy(solo.unit->GetGameObject());
        // One more frame finishes the removal while the figure variable, which the list still
        // points at, is in scope.
        Run(1);
    }

    // 2. Every element's skill effects between a caster and a target two cells away.
    {
        Figure caster = Spawn(model, timings, {3, 4}, UnitTeam::TeamPlayer);
        Figure target = Spawn(model, timings, {3, 6}, UnitTeam::TeamEnemy);
        everyone = {&caster, &target};
        // The caster near the bottom of the picture, the target near the top.
        const glm::vec3 from = caster.unit->GetTransform().Position();
        const glm::vec3 to = target.unit->GetTransform().Position();
        // Aims 0.72 of the way from the caster to the target and half a unit up, which leaves both
        // in view with the target nearer the middle.
        Aim(camera, from + (to - from) * 0.72f + glm::vec3(0.0f, 0.5f, 0.0f), 1.9f);
        const auto& elements = VFXPresets::Elements();
        Sheet sheet(6, static_cast<int>(elements.size()), cell);
        for (std::size_t row = 0; row < elements.size(); ++row) {
            const auto& vfx = VFXPresets::ForElement(elements[row]);
            const int r = static_cast<int>(row);
            // Wind-up with the swing.
            caster.animator->PlayAnimationTicksUnscaled(Animator::StringToHash("Attack1"), "Attack1").Forget();
            PlayOn(vfx.caster, *caster.unit, nullptr);
            Run(9);
            sheet.Put(0, r);
            Run(30);
            // A projectile in flight.
            PlayOn(vfx.projectile, *caster.unit, target.unit);
            // Seven frames, a little under a quarter of a second, catch the projectile on its way.
            // A longer run could show it after it has landed.
            Run(7);
            sheet.Put(1, r);
            Run(30);
            // The hit lands with a burst.
            target.animator->PlayAnimationTicksUnscaled(Animator::StringToHash("Hit"), "Hit").Forget();
            PlayOn(vfx.hit, *target.unit, nullptr);
            Run(4);
            sheet.Put(2, r);
            Run(30);
            // A chain's beam.
            PlayOn(vfx.chain, *caster.unit, target.unit);
            Run(5);
            sheet.Put(3, r);
            Run(30);
            // An area: the highlight and the hit on the target's cell.
            PlayOn(vfx.areaHighlight, *target.unit, nullptr);
            // The highlight gets a head start of 3 frames, so the picture shows it 7 frames in and
            // the hit 4 frames in.
            Run(3);
            PlayOn(vfx.areaHit, *target.unit, nullptr);
            Run(4);
            sheet.Put(4, r);
            Run(30);
            // The lingering effect on the target.
            auto& linger = vfx.linger.Instantiate(&target.unit->GetGameObject());
            linger.PlaySequence(VFXSequenceProperties::Create(*target.unit, 1.0f)).Forget();
            Run(30);
            sheet.Put(5, r);
            linger.StopSequence();
            Run(45);
            fmt::print("{}: done\n", VFXPresets::ElementName(elements[row]));
        }
        sheet.Save(out + "/elements.png");
        Object::Destroy(caster.unit->GetGameObject());
        Object::Destroy(target.unit->GetGameObject());
        Run(1);
    }

    // 3. Unit events and effect loops, each on a fresh figure.
    {
        // One picture of the last sheet: its name, what sets it off and how many frames later it
        // is taken. Short bursts use 5 frames and the loops use 30, by which time they have built
        // up.
        struct Moment {
            std::string name;
            std::function<void(Figure&)> start;
            int frames;
        };
        // Makes a starter for the effect of the given kind. The kind is kept as a pointer, which
        // is sound for the string literals passed below, since they last for the whole run.
        auto loop = [&registry](const char* kind) {
            return [&registry, kind](Figure& f) {
                registry.GetVFXInstance(kind, &f.unit->GetGameObject())
                    ->PlaySequence(VFXSequenceProperties::Create(*f.unit, 1.0f))
                    .Forget();
            };
        };
        const std::vector<Moment> moments{
            {"spawn",
             [&registry](Figure& f) {
                 registry.GetSpawnVFXInstance(&f.unit->GetGameObject())
                     ->PlaySequence(VFXSequenceProperties::Create(*f.unit, 1.0f))
                     .Forget();
             },
             5},
            {"upgrade", [](Figure& f) { f.unit->PlayUpgrade(); }, 14},
            {"resurrect", [](Figure& f) { f.unit->PlayResurrect().Forget(); }, 22},
            {"death", [](Figure& f) { f.unit->PlayDeath().Forget(); }, 30},
            {"holy",
             [&registry](Figure& f) {
                 registry.GetHolyStackDetonateVFXInstance(&f.unit->GetGameObject())
                     ->PlaySequence(VFXSequenceProperties::Create(*f.unit, 1.0f))
                     .Forget();
             },
             5},
            {"shatter",
             [&registry](Figure& f) {
                 registry.GetShieldShatterVFXInstance(&f.unit->GetGameObject())
                     ->PlaySequence(VFXSequenceProperties::Create(*f.unit, 1.0f))
                     .Forget();
             },
             5},
            {"stun", loop("stun"), 30},
            {"stealth",
             [loop](Figure& f) {
                 // Stealth has two parts, the figure's material and the loop around it, and both
                 // are started for the same picture.
                 f.unit->MaterialHandler()->SetStealth(true);
                 loop("stealth")(f);
             },
             30},
            {"shield", loop("inc_shield"), 30},
            {"buff", loop("inc_all_damage"), 30},
            {"debuff", loop("dec_all_damage"), 30},
            {"heal", loop("heal_over_time"), 30},
        };
        // The twelve moments fill the 6 by 2 grid exactly, so one more would need another row.
        Sheet sheet(6, 2, cell);
        for (std::size_t i = 0; i < moments.size(); ++i) {
            // Only the stealth moment gets a passive. It is picked by the entry's name, so
            // renaming that entry would drop it without any error.
            auto passive = moments[i].name == "stealth"
                               ? std::make_shared<ApplyEffectPassive>("pa_stealth", "stealth 2")
                               : nullptr;
            Figure f = Spawn(model, timings, {3, 5}, UnitTeam::TeamEnemy, passive);
            everyone = {&f};
            Aim(camera, f.unit->GetTransform().Position() + glm::vec3(0, 0.6f, 0), 1.4f);
            // Two frames pose the model and put the anchors in place before the effect starts from
            // them.
            Run(2);
            moments[i].start(f);
            Run(moments[i].frames);
            // Fills the grid row by row: number 7, counted from zero, goes to column 1 of row 1.
            sheet.Put(static_cast<int>(i % 6), static_cast<int>(i / 6));
            fmt::print("{}: done\n", moments[i].name);
            Object::Destroy(f.unit->GetGameObject());
            // The figure variable ends with this pass of the loop, so the list is emptied before
            // the frames that finish its removal.
            everyone.clear();
            Run(2);
        }
        sheet.Save(out + "/unit_events.png");
    }
    // The window is closed only when main returns, so the pipeline lets go of it and the frame
    // loop is shut down while it still exists.
    RenderPipeline::Attach(nullptr);
    FrameLoop::Shutdown();
    return 0;
}
