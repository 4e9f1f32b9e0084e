// Renders the example figure on the board of bevelled hex tiles, in the forest's look, under the board camera, with a
// burst of sparks, and its material looks side by side; writes the frames as PNG files.
//   render_demo [OUTPUT_DIR] [--size WxH] [--window]
#include "platform/render/BlobShadow.h"
#include "platform/render/BoardLook.h"
#include "platform/render/BoardStaging.h"
#include "platform/render/Camera.h"
#include "platform/render/LayerMask.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Window.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace platform;

namespace {

int Id(const char* name) { return Material::PropertyToID(name); }

// The sparks shrink to 0.3 of their size, and their last colour key has zero alpha, so they fade
// out instead of vanishing at the end of their life.
std::shared_ptr<ParticleEffect> SparkBurst() {
    ParticleSettings s;
    s.duration = 0.6f;
    s.bursts = {{0.0f, 40, 1, 0.1f}};
    s.lifetime = {0.35f, 0.8f};
    s.speed = {2.5f, 5.0f};
    s.size = {0.08f, 0.16f};
    s.gravity = {0.0f, -6.0f, 0.0f};
    s.drag = 1.5f;
    s.shape = EmitterShape::Sphere;
    s.shapeRadius = 0.05f;
    s.look = ParticleLook::Stretched;
    s.stretch = 0.06f;
    s.startColour = ParseHexColour("#FFD27A");
    s.colourOverLife.keys = {
        {0.0f, {1.0f, 1.0f, 0.9f, 1.0f}}, {0.5f, {1.0f, 0.7f, 0.3f, 1.0f}}, {1.0f, {1.0f, 0.3f, 0.1f, 0.0f}}};
    s.sizeOverLife.keys = {{0.0f, 1.0f}, {1.0f, 0.3f}};
    return std::make_shared<ParticleEffect>("SparkBurst", s);
}

// The soft counterpart to the sparks, played at the same point: fewer, slower and larger particles
// that grow from 0.5 to 1.4 of their size while they fade.
std::shared_ptr<ParticleEffect> GlowPuff() {
    ParticleSettings s;
    s.duration = 0.6f;
    s.bursts = {{0.0f, 12, 1, 0.1f}};
    s.lifetime = {0.4f, 0.7f};
    s.speed = {0.3f, 1.0f};
    s.size = {0.35f, 0.6f};
    s.shape = EmitterShape::Sphere;
    s.shapeRadius = 0.08f;
    s.startColour = ParseHexColour("#FFB02E");
    s.colourOverLife.keys = {{0.0f, {1.0f, 0.9f, 0.6f, 0.9f}}, {1.0f, {1.0f, 0.4f, 0.2f, 0.0f}}};
    s.sizeOverLife.keys = {{0.0f, 0.5f}, {1.0f, 1.4f}};
    s.seed = 7;
    return std::make_shared<ParticleEffect>("GlowPuff", s);
}

// A rounded panel with a light top edge and a darker lip below, as the UI's panels are drawn.
std::shared_ptr<Texture> PanelTexture() {
    // DemoOverlay cuts its slice as 48 by 48 pixels with 16-pixel borders, so a change of size or
    // corner radius has to be matched there.
    constexpr int size = 48;
    Image image(size, size);
    const glm::vec4 top = ParseHexColour("#5A4E8C");
    const glm::vec4 bottom = ParseHexColour("#2E2750");
    const glm::vec4 outline = ParseHexColour("#1B1730");
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance outside a rounded square of radius 12, in pixels.
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The inner square reaches 12 pixels from the centre, and clamping at zero leaves only
            // the part beyond it. The corner pixel at (0.5, 0.5) gives q = (11.5, 11.5), a length
            // of 16.3 and so d = 4.3, outside; the middle of an edge gives 11.5 - 12 = -0.5, just
            // inside.
            const glm::vec2 q = glm::max(glm::abs(p - glm::vec2(size / 2.0f)) - glm::vec2(size / 2.0f - 12.0f), 0.0f);
            const float d = glm::length(q) - 12.0f;
            glm::vec4 c = glm::mix(top, bottom, static_cast<float>(y) / size);
            if (y < 6) c = glm::mix(c, glm::vec4(1.0f), 0.25f);  // light top edge (row 0 is the top)
            if (y > size - 10) c = glm::mix(c, outline, 0.45f);  // darker lip
            // Comes after the gradient, highlight and lip so that the three-pixel outline covers
            // them. Pixels outside the shape get its colour too, so filtering at the rim mixes in
            // no other colour.
            if (d > -3.0f) c = outline;
            // Alpha falls from 1 to 0 between d = -0.5 and d = 0.5, a ramp one pixel wide that
            // smooths the rounded corners.
            c.a = glm::clamp(0.5f - d, 0.0f, 1.0f);
            // Adding a half makes the casts below round to the nearest value; a full channel
            // becomes 255.5 and still truncates to 255, so it cannot spill into its neighbour in
            // the packed RGBA word.
            const glm::vec4 b = c * 255.0f + 0.5f;
            image.Set(x, y,
                      (static_cast<std::uint32_t>(b.r) << 24) | (static_cast<std::uint32_t>(b.g) << 16) |
                          (static_cast<std::uint32_t>(b.b) << 8) | static_cast<std::uint32_t>(b.a));
        }
    }
    return std::make_shared<Texture>(image, "Panel");
}

// A distance field of a five-pointed star, as a glyph atlas would hold one, for the text shader.
std::shared_ptr<Texture> StarField() {
    constexpr int size = 64;
    std::vector<std::uint8_t> bytes(size * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Maps texel centres to -1..1 with y flipped, so row 0 holds the largest y.
            const glm::vec2 p =
                (glm::vec2(static_cast<float>(x), static_cast<float>(size - 1 - y)) + 0.5f) / float(size) * 2.0f - 1.0f;
            const float a = std::atan2(p.y, p.x);
            const float r = glm::length(p);
            // Folds the angle into one of five 72-degree sectors and takes the cosine of its
            // offset from the sector's middle: 1 at a tip, about 0.81 in a notch. The 2.5 pi added
            // keeps fmod's input positive and puts a tip straight up: pi/2 + 2.5 pi = 3 pi, which
            // leaves 0.2 pi, the middle of a sector.
            const float k = std::cos(std::fmod(a + 3.14159265f * 2.5f, 3.14159265f * 0.4f) - 3.14159265f * 0.2f);
            // Turns that cosine into the outline's radius: 0.72 at a tip and about 0.42 in a
            // notch.
            const float edge = 0.42f + 0.3f * (k - 0.81f) / 0.19f;
            // Measured along the ray from the centre. The outline lands on 0.5 (byte 127), and the
            // ramp saturates 0.25 units away on either side, which is 8 of the 64 texels.
            const float d = (edge - r) * 2.0f;  // positive inside
            bytes[static_cast<std::size_t>(y) * size + static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>(glm::clamp(0.5f + d, 0.0f, 1.0f) * 255.0f);
        }
    }
    return Texture::FromAlpha(size, size, bytes.data(), "Star");
}

// Screen-space pictures drawn by an overlay camera: a nine-slice panel, a radial fill, a clipped strip
// and an outlined distance-field shape.
class DemoOverlay : public Renderer {
public:
    std::shared_ptr<Texture> panel = PanelTexture();
    std::shared_ptr<Texture> star = StarField();
    // Held as a member because Submit hands the batch a pointer to it, so it has to outlive that
    // call.
    Material text{"Ember/Text", "Text"};

    Bounds WorldBounds() const override { return {}; }
    // Rebuilds the whole batch on each call; without the Clear, the sprites of earlier calls would
    // pile up. Coordinates are screen pixels only because main sets up the overlay camera that
    // way.
    void Submit(DrawList& list, const Camera&) override {
        batch.Clear();
        // Borders of 16 pixels hold the 12-pixel corners, the light top edge and the lip, leaving
        // 16 pixels in the middle to stretch.
        const Sprite slice = Sprite::FromPixels(panel, "panel", 0, 0, 48, 48, {16, 16, 16, 16});
        batch.DrawSliced(slice, Rect::FromSize({30, 30}, {480, 150}), glm::vec4(1.0f));
        const Sprite whole = Sprite::Whole(panel);
        batch.DrawFilled(whole, Rect::FromSize({60, 60}, {90, 90}), {FillMethod::Radial360, 0.7f, 2, true},
                         ParseHexColour("#FFB02E"));
        // Strips start every 40 pixels from x = 170 and are 36 wide. The first (170 to 206) is cut
        // at 190, the next three fit in width, and the last two start at 330 and 370, outside the
        // clip. All run from y = 50 to 160 and lose 10 pixels at each end.
        const Rect clip{{190, 60}, {330, 150}};
        for (int i = 0; i < 6; ++i) {
            batch.DrawSliced(slice, Rect::FromSize({170.0f + 40.0f * static_cast<float>(i), 50.0f}, {36, 110}),
                             ParseHexColour(i % 2 ? "#5FCB5A" : "#3FA7F5"), 0.5f, nullptr, &clip);
        }
        text.SetColor(Material::PropertyToID("_OutlineColor"), ParseHexColour("#1B1730"));
        text.SetFloat(Material::PropertyToID("_OutlineWidth"), 0.18f);
        const Sprite glyph = Sprite::Whole(star);
        batch.DrawSimple(glyph, Rect::FromSize({370, 45}, {120, 120}), ParseHexColour("#FFC94D"), &text);
        // The identity matrix leaves the pixel coordinates as they are.
        list.AddSprites(batch, glm::mat4(1.0f), RenderQueue::Overlay);
    }

private:
    SpriteBatch batch;
};

// Bright along the middle and soft at both sides, so a strip drawn with it reads as a beam of light.
std::shared_ptr<Texture> BeamTexture() {
    Image image(8, 32);
    for (int y = 0; y < 32; ++y) {
        // Distance from the strip's middle line, from nearly 0 at the two centre rows to nearly 1
        // at the outer ones.
        const float v = std::fabs((static_cast<float>(y) + 0.5f) / 32.0f * 2.0f - 1.0f);
        const float a = glm::clamp(1.0f - v, 0.0f, 1.0f);
        // The pale core reaches zero at v = 0.4. At its limit of 255 it adds 63 to green (192 + 63
        // = 255) and 85 to blue (144 + 85 = 229), so neither channel overflows its byte.
        const auto core = static_cast<std::uint32_t>(glm::clamp(1.0f - v * 2.5f, 0.0f, 1.0f) * 255.0f);
        for (int x = 0; x < 8; ++x) {
            image.Set(x, y,
                      (0xFFu << 24) | ((0xC0u + core / 4) << 16) | ((0x90u + core / 3) << 8) |
                          static_cast<std::uint32_t>(a * a * 255.0f));
        }
    }
    // The columns are all alike, so the texture can repeat along the beam without a visible seam.
    return std::make_shared<Texture>(image, "Beam", TextureFilter::Linear, TextureWrap::Repeat);
}

// Sets no emitter shape or speed: the beam lies between the two points given to SetBeamEnds, which
// main calls before Play.
std::shared_ptr<ParticleEffect> ChainBeam() {
    ParticleSettings s;
    s.duration = 1.0f;
    s.bursts = {{0.0f, 2, 1, 0.1f}};
    s.lifetime = {0.8f, 0.8f};
    s.size = {0.35f, 0.5f};
    s.look = ParticleLook::Beam;
    s.beamJitter = 0.12f;
    s.beamSegments = 16;
    s.beamScroll = 2.0f;
    s.startColour = ParseHexColour("#4FB3FF");
    s.texture = BeamTexture();
    return std::make_shared<ParticleEffect>("ChainBeam", s);
}

// Plain pointers that own nothing; neither may be used after the object is passed to
// Object::Destroy.
struct Figure {
    GameObject* object = nullptr;
    SkinnedMeshRenderer* renderer = nullptr;
};

// Puts a figure in the scene with its blob shadow as a child object, so moving, hiding or
// destroying the figure takes the shadow along.
Figure SpawnFigure(const std::shared_ptr<const Model>& model, glm::vec3 at, float yaw) {
    auto& object = GameObject::Create("Figure");
    object.GetTransform().SetLocalPosition(at);
    object.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
    renderer.SetModel(model);
    auto& shadowObject = GameObject::Create("Shadow", object);
    auto& shadow = shadowObject.AddComponent<BlobShadow>();
    shadow.radius = {0.42f, 0.36f};
    // A height taken once at spawn; a figure later moved up or down needs it set again.
    shadow.groundHeight = at.y;
    return {&object, &renderer};
}

// Starts from the rest pose each time, so nothing of the previous clip carries over. A clip name
// the model lacks leaves the figure in its rest pose.
void PoseFigure(const Figure& f, const char* clip, float time) {
    const auto& model = *f.renderer->GetModel();
    auto pose = model.RestPose();
    if (const auto* c = model.FindClip(clip)) c->Sample(time, model.Plan().Bones(), pose);
    f.renderer->SetPose(pose);
}

// Captures what was drawn last, so a frame has to run between changing the scene and calling this.
// The folder must already exist; main creates it.
void Save(const std::string& dir, const std::string& name) {
    const Image shot = RenderPipeline::Screenshot();
    const std::string path = dir + "/" + name;
    shot.SavePng(path);
    fmt::print("wrote {} ({}x{})\n", path, shot.Width(), shot.Height());
}

}  // namespace

// Builds one scene and then changes it from picture to picture, so the order of the sections
// matters: each starts with the camera, figures and effects as the one before left them.
int main(int argc, char** argv) {
    std::string out = "render_demo_out";
    WindowSettings settings;
    settings.hidden = true;
    bool window = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            // Stepping i here consumes the size, which would otherwise be taken for the output
            // folder on the next turn.
            std::sscanf(argv[++i], "%dx%d", &settings.width, &settings.height);
        } else if (arg == "--window") {
            window = true;
            settings.hidden = false;
        } else {
            out = arg;
        }
    }
    // Lets the demo run without a display. It has to come before the window opens, since SDL reads
    // the variable when it starts its video system, and a driver already chosen in the environment
    // is kept.
    if (!window && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::filesystem::create_directories(out);

    // Declared before the materials, textures and models below, so it is destroyed after them and
    // the device outlives what was made with it.
    std::unique_ptr<Window> win;
    try {
        win = Window::Open(settings);
    } catch (const GraphicsError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    RenderPipeline::Attach(win.get());
    fmt::print("{} with {} samples; {} programs warmed\n", win->Device()->ApiName(), win->Device()->Samples(),
               RenderPipeline::WarmUpShaders());

    ModelLibrary library(std::string(EV_SOURCE_DIR) + "/Assets/Models");
    const auto knight = library.Figure("knight");
    fmt::print("knight: {} triangles, {} bones\n", knight->GetMesh().TriangleCount(), knight->Plan().Bones().size());

    // The board camera: orthographic, pitched down 45 degrees.
    auto& cameraObject = GameObject::Create("Main Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.isMain = true;
    camera.orthographic = true;
    camera.orthographicSize = 7.6f;
    camera.backgroundColour = ParseHexColour("#2E2750");
    const glm::vec3 focus{3.375f, 0.0f, 7.4f};
    const glm::quat pitch(glm::radians(glm::vec3(45.0f, 0.0f, 0.0f)));
    cameraObject.GetTransform().SetLocalRotation(pitch);
    // Steps 20 units back against the view direction. At 45 degrees that is 14.14 up and 14.14
    // towards smaller z, so with the extra 0.6 the camera stands at about (3.375, 14.74, -6.74).
    // In an orthographic view the distance does not change the size of things; it only has to stay
    // within the clip range.
    cameraObject.GetTransform().SetLocalPosition(focus - (pitch * glm::vec3(0, 0, 1)) * 20.0f + glm::vec3(0, 0.6f, 0));
    camera.farClip = 60.0f;

    // The overlay camera draws the UI layer alone, so leaving it out here keeps the overlay from
    // being drawn a second time in the board's space.
    camera.cullingMask = LayerMask::Everything & ~LayerMask::Bit(LayerMask::UI);

    // An overlay camera in screen pixels, drawing the UI layer over the board.
    auto& overlayCameraObject = GameObject::Create("Overlay Camera");
    auto& overlayCamera = overlayCameraObject.AddComponent<Camera>();
    overlayCamera.depth = 10.0f;
    // Clearing only depth keeps the board's picture underneath while nothing in it can hide the
    // overlay.
    overlayCamera.clearFlags = CameraClear::DepthOnly;
    overlayCamera.cullingMask = LayerMask::Bit(LayerMask::UI);
    // Half the height in pixels makes one world unit one pixel. At 540x960 the size is 480 and the
    // camera sits at (270, 480), so the view spans 0 to 540 and 0 to 960.
    overlayCamera.orthographicSize = static_cast<float>(win->DrawableSize().y) * 0.5f;
    overlayCameraObject.GetTransform().SetLocalPosition(
        {static_cast<float>(win->DrawableSize().x) * 0.5f, static_cast<float>(win->DrawableSize().y) * 0.5f, -10.0f});
    auto& overlay = GameObject::Create("Overlay");
    overlay.SetLayer(LayerMask::UI);
    overlay.AddComponent<DemoOverlay>();

    const auto forest = BoardLook::LoadFile(std::string(EV_SOURCE_DIR) + "/Assets/Models/Biomes/forest.json");
    auto& board = GameObject::Create("Board");
    auto& boardRenderer = board.AddComponent<MeshRenderer>();
    boardRenderer.SetMesh(BoardStaging::BuildBoard(forest));
    auto tileMaterial = std::make_shared<Material>("Ember/Toon", "Tiles");
    // Mesh and palette come from the same forest look; changing the look for one alone would put
    // the wrong colours on the tiles.
    tileMaterial->SetTexture(Id("_MainTex"),
                             BoardStaging::PaletteTexture(BoardStaging::Palette(forest), "TilePalette"));
    tileMaterial->SetFloat(Id("_OutlineWidth"), 0.02f);
    boardRenderer.SetSharedMaterial(tileMaterial);

    const float tileTop = BoardStaging::TileTop;
    auto hero = SpawnFigure(knight, {2.25f, tileTop, 6.5f}, 165.0f);
    auto foe = SpawnFigure(knight, {3.375f, tileTop, 8.44f}, 195.0f);

    auto& sparksObject = GameObject::Create("Sparks");
    auto& sparks = sparksObject.AddComponent<ParticleSystem>();
    sparks.SetEffect(SparkBurst());
    auto& puffObject = GameObject::Create("Puff");
    auto& puff = puffObject.AddComponent<ParticleSystem>();
    puff.SetEffect(GlowPuff());

    // Idle frame.
    PoseFigure(hero, "Idle", 0.4f);
    // A different time in the same clip, so that the two figures do not stand in identical poses.
    PoseFigure(foe, "Idle", 1.1f);
    FrameLoop::RunFrame(1.0 / 60.0);
    Save(out, "board_idle.png");

    // The swing lands: sparks fly from the sword's tip.
    PoseFigure(hero, "Attack1", 0.42f);
    const glm::vec3 hit = hero.renderer->AnchorWorldPosition("weapon");
    sparksObject.GetTransform().SetLocalPosition(hit);
    puffObject.GetTransform().SetLocalPosition(hit);
    sparks.Play();
    puff.Play();
    // A chain of light from the foe's hand to the hero.
    auto& beamObject = GameObject::Create("Beam");
    auto& beam = beamObject.AddComponent<ParticleSystem>();
    beam.SetEffect(ChainBeam());
    beam.SetBeamEnds(foe.renderer->AnchorWorldPosition("projectile"), hero.renderer->AnchorWorldPosition("body"));
    beam.Play();
    // Six frames are 0.1 seconds, less than the shortest lifetime of the three effects (0.35), so
    // the burst has spread but no particle has expired when the picture is taken.
    for (int i = 0; i < 6; ++i) FrameLoop::RunFrame(1.0 / 60.0);
    fmt::print("sparks alive: {}, beams: {}\n", sparks.ParticleCount(), beam.ParticleCount());
    Save(out, "board_attack.png");

    // The looks a figure can switch to, side by side and close: own, see-through, stealth, dissolving.
    sparks.Stop(true);
    puff.Stop(true);
    beam.Stop(true);
    // A copy, because the hero's own material is shared and also serves as the first, unchanged
    // look.
    auto transparent = std::make_shared<Material>(*hero.renderer->SharedMaterial());
    transparent->SetFloat(Id("_Surface"), 1.0f);
    transparent->SetFloat(Id("_SrcBlend"), 5.0f);
    transparent->SetFloat(Id("_DstBlend"), 10.0f);
    // Without depth writes the see-through figure does not hide what is drawn behind it later.
    transparent->SetFloat(Id("_ZWrite"), 0.0f);
    auto colour = transparent->GetColor(Id("_BaseColor"));
    colour.a = 0.35f;
    transparent->SetColor(Id("_BaseColor"), colour);
    transparent->SetRenderQueue(RenderQueue::Transparent);
    auto stealth = knight->CreateMaterial("Ember/Stealth");
    auto dissolve = knight->CreateMaterial("Ember/Dissolve");
    dissolve->SetFloat(Id("_DissolveAmount"), 0.45f);
    const glm::vec3 row{2.25f, tileTop, 6.5f};
    const std::shared_ptr<Material> looks[4] = {hero.renderer->SharedMaterial(), transparent, stealth, dissolve};
    std::vector<Figure> lineup;
    for (int i = 0; i < 4; ++i) {
        // Two by two: the bit i % 2 picks the side and i / 2 the row, so 0 and 1 stand at the back
        // and 2 and 3 stand 2.6 units nearer the camera.
        const glm::vec3 offset{(i % 2) ? 0.55f : -0.55f, 0.0f, (i / 2) ? -2.6f : 0.0f};
        lineup.push_back(SpawnFigure(knight, row + offset, 180.0f));
        lineup.back().renderer->SetSharedMaterial(looks[i]);
        PoseFigure(lineup.back(), "Idle", 0.3f * static_cast<float>(i));
    }
    // The hero stands exactly at row, between the first two of the line-up, so both figures are
    // hidden for this picture.
    hero.object->SetActive(false);
    foe.object->SetActive(false);
    // Only rotation and position are kept for later; the orthographic size is set anew before the
    // next picture.
    const auto boardRotation = cameraObject.GetTransform().LocalRotation();
    const auto boardPosition = cameraObject.GetTransform().LocalPosition();
    camera.orthographicSize = 2.1f;
    cameraObject.GetTransform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(35.0f, 0.0f, 0.0f))));
    // Uses Forward, so the new rotation has to be set first.
    cameraObject.GetTransform().SetLocalPosition(row + glm::vec3(0, 0.75f, -0.65f) -
                                                 cameraObject.GetTransform().Forward() * 20.0f);
    FrameLoop::RunFrame(1.0 / 60.0);
    Save(out, "figure_looks.png");
    for (auto& f : lineup) Object::Destroy(f.object);
    hero.object->SetActive(true);
    foe.object->SetActive(true);
    cameraObject.GetTransform().SetLocalRotation(boardRotation);
    cameraObject.GetTransform().SetLocalPosition(boardPosition);

    // Barracks size: one figure filling the view.
    Object::Destroy(foe.object);
    FrameLoop::RunFrame(1.0 / 60.0);
    camera.orthographicSize = 1.15f;
    cameraObject.GetTransform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(12.0f, 0.0f, 0.0f))));
    // Aims 0.85 above the hero's feet; with a size of 1.15 the view is 2.3 units high around that
    // point.
    const glm::vec3 head = hero.object->GetTransform().Position() + glm::vec3(0, 0.85f, 0);
    cameraObject.GetTransform().SetLocalPosition(head - cameraObject.GetTransform().Forward() * 20.0f);
    PoseFigure(hero, "Idle", 0.8f);
    FrameLoop::RunFrame(1.0 / 60.0);
    Save(out, "knight_large.png");

    // The attack frame by frame, each into a render texture, laid side by side in one picture.
    {
        const float times[6] = {0.0f, 0.15f, 0.3f, 0.42f, 0.55f, 0.75f};
        constexpr int cellW = 180;
        constexpr int cellH = 240;
        Image sheet(cellW * 3, cellH * 2);
        auto cell = std::make_shared<RenderTexture>(cellW, cellH, 16, "Frame");
        // From here the camera draws into the cell instead of the window. It keeps the place and
        // angle of the previous picture, with a slightly wider view to leave room for the swing.
        camera.targetTexture = cell;
        camera.orthographicSize = 1.25f;
        hero.object->GetTransform().SetLocalEulerAngles({0.0f, 215.0f, 0.0f});
        for (int i = 0; i < 6; ++i) {
            PoseFigure(hero, "Attack1", times[i]);
            // FrameLoop is not used here, so the device's frame is opened and closed by hand
            // around the one camera. The overlay camera is not rendered, which keeps the panel out
            // of the sheet.
            win->Device()->BeginFrame();
            RenderPipeline::Render(camera);
            win->Device()->EndFrame();
            const Image frame = cell->Read();
            for (int y = 0; y < cellH; ++y) {
                // Three cells to a row: frame 4 goes to column 1, row 1, so its top left corner
                // lands at (180, 240).
                for (int x = 0; x < cellW; ++x) sheet.Set((i % 3) * cellW + x, (i / 3) * cellH + y, frame.At(x, y));
            }
        }
        // Gives the camera back to the window and drops its hold on the cell.
        camera.targetTexture = nullptr;
        const std::string path = out + "/knight_attack_frames.png";
        sheet.SavePng(path);
        fmt::print("wrote {}\n", path);
    }

    const auto& stats = win->Device()->LastFrame();
    // A negative GPU time means that none was measured, so words are printed in place of a number.
    fmt::print("last frame: {} draw calls, {} triangles, {:.2f} ms CPU, GPU {}\n", stats.drawCalls, stats.triangles,
               stats.cpuFrameMs, stats.gpuFrameMs >= 0.0 ? fmt::format("{:.2f} ms", stats.gpuFrameMs) : "not timed");
    // Detached while the window still exists; win itself is only released when main returns.
    RenderPipeline::Attach(nullptr);
    FrameLoop::Shutdown();
    return 0;
}
