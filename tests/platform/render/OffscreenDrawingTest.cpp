// Draws for real through the driver's offscreen window, where one can be had; elsewhere it skips.
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/LayerMask.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Window.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform;

// Mesa's software driver keeps allocations of its own past the objects it made them for; they are
// not the program's leaks. The leak checker asks the program for this list at start.
namespace {

class OffscreenDrawing : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowSettings settings;
        settings.width = 64;
        settings.height = 64;
        settings.hidden = true;
        // One window for the process: a context closed and opened again would only test the driver.
        static Window* shared = nullptr;
        if (!shared) {
            try {
                shared = Window::Open(settings).release();
            } catch (const GraphicsError& e) {
                GTEST_SKIP() << e.what();
            }
        }
        window = shared;
    }

    // The warm-up stage: an orthographic camera at (0, 1, -6) looking at (0, 1, 0) into 64x64 pixels.
    Camera& StageCamera(std::shared_ptr<RenderTexture> target) {
        auto& object = GameObject::Create("Camera");
        object.GetTransform().SetLocalPosition({0.0f, 1.0f, -6.0f});
        auto& camera = object.AddComponent<Camera>();
        camera.orthographicSize = 2.5f;
        camera.nearClip = 0.01f;
        camera.farClip = 20.0f;
        camera.backgroundColour = glm::vec4(0.0f);
        camera.targetTexture = std::move(target);
        return camera;
    }

    Window* window = nullptr;
};

bool Near(std::uint32_t rgba, std::uint32_t expected, int tolerance) {
    for (int shift = 8; shift < 32; shift += 8) {
        const int a = static_cast<int>((rgba >> shift) & 0xFF);
        const int b = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - b) > tolerance) return false;
    }
    return true;
}

}  // namespace

TEST_F(OffscreenDrawing, EveryShaderCompilesInTheWarmUp) {
    std::size_t passes = 0;
    for (const auto& shader : Shader::All()) passes += shader->PassCount();
    EXPECT_EQ(RenderPipeline::WarmUpShaders(), static_cast<int>(passes));
    EXPECT_FALSE(window->Device()->ApiName().empty());
}

TEST_F(OffscreenDrawing, AToonCubeDrawsWithItsOutlineOnlyForCamerasOfItsLayer) {
    auto target = std::make_shared<RenderTexture>(64, 64, 16, "Stage");
    Camera& camera = StageCamera(target);
    auto& cube = GameObject::Create("Cube");
    cube.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    cube.GetTransform().SetLocalEulerAngles({20.0f, 30.0f, 0.0f});
    auto& renderer = cube.AddComponent<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>(Mesh::Cube(2.0f)));
    auto material = std::make_shared<Material>("Ember/Toon");
    material->SetColor(Material::PropertyToID("_BaseColor"), glm::vec4(0.37f, 0.80f, 0.35f, 1.0f));
    material->SetFloat(Material::PropertyToID("_OutlineWidth"), 0.12f);
    renderer.SetSharedMaterial(material);

    window->Device()->BeginFrame();
    RenderPipeline::Render(camera);
    EXPECT_EQ(window->Device()->Counting().drawCalls, 2u);  // the body and its outline
    EXPECT_EQ(window->Device()->Counting().triangles, 24u);
    Image picture = target->Read();
    ASSERT_EQ(picture.Width(), 64);
    EXPECT_EQ(picture.At(0, 0), 0u);  // cleared to transparent black
    const std::uint32_t centre = picture.At(32, 32);
    EXPECT_EQ(centre & 0xFF, 0xFFu);
    EXPECT_GT((centre >> 16) & 0xFF, (centre >> 24) & 0xFF);  // green over red: the cube's own colour
    int outline = 0;
    for (int x = 0; x < 64; ++x) outline += Near(picture.At(x, 32), 0x1B1730FFu, 12) ? 1 : 0;
    EXPECT_GE(outline, 2);  // crossing the cube meets the outline on both sides

    cube.SetLayer(LayerMask::UI3D);
    camera.cullingMask = LayerMask::Bit(LayerMask::Default);
    RenderPipeline::Render(camera);
    EXPECT_EQ(target->Read().At(32, 32), 0u);
    camera.cullingMask = LayerMask::Bit(LayerMask::UI3D);
    RenderPipeline::Render(camera);
    EXPECT_EQ(target->Read().At(32, 32), centre);
    window->Device()->EndFrame();
}

// Cubes of one material go out as one draw a pass, and blob shadows of one look as one draw, yet the
// picture is the one that drawing each on its own gives.
TEST_F(OffscreenDrawing, PiecesOfOneMaterialMergeWithoutChangingThePicture) {
    auto target = std::make_shared<RenderTexture>(64, 64, 16, "Stage");
    Camera& camera = StageCamera(target);
    auto shared = std::make_shared<Material>("Ember/Toon");
    shared->SetColor(Material::PropertyToID("_BaseColor"), glm::vec4(0.80f, 0.45f, 0.35f, 1.0f));
    const auto mesh = std::make_shared<Mesh>(Mesh::Cube(0.8f));
    std::vector<MeshRenderer*> cubes;
    for (int i = 0; i < 3; ++i) {
        auto& cube = GameObject::Create("Cube");
        cube.GetTransform().SetLocalPosition(
            {-1.2f + 1.2f * static_cast<float>(i), 1.0f + 0.3f * static_cast<float>(i), 0.0f});
        cube.GetTransform().SetLocalEulerAngles({20.0f, 30.0f * static_cast<float>(i), 0.0f});
        auto& renderer = cube.AddComponent<MeshRenderer>();
        renderer.SetMesh(mesh);
        renderer.SetSharedMaterial(shared);
        cubes.push_back(&renderer);
        auto& shadow = GameObject::Create("Shadow", cube).AddComponent<BlobShadow>();
        shadow.groundHeight = 0.2f;
    }
    auto draw = [&] {
        window->Device()->BeginFrame();
        RenderPipeline::Render(camera);
        const auto calls = window->Device()->Counting().drawCalls;
        window->Device()->EndFrame();
        return std::pair(calls, target->Read());
    };
    const auto [mergedCalls, merged] = draw();
    EXPECT_EQ(mergedCalls, 3u);  // body, outline, shadows

    for (auto* renderer : cubes) renderer->SetSharedMaterial(std::make_shared<Material>(*shared));
    const auto [apartCalls, apart] = draw();
    EXPECT_EQ(apartCalls, 7u);  // two passes a cube, shadows still together
    int differing = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) differing += Near(merged.At(x, y), apart.At(x, y), 2) ? 0 : 1;
    EXPECT_EQ(differing, 0);
    EXPECT_NE(merged.At(32, 32), 0u);
}
