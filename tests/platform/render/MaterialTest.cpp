/*
 * Checks how a material takes its properties, defaults and blend state from its shader, how copies
 * part from their source, and what the render classes still answer when no device is drawing.
 * Property names are turned into integer ids first, and those ids then serve every material,
 * whatever its shader.
 */
#include "platform/render/Material.h"

#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderTexture.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Material, PropertiesComeFromItsShaderWithTheirDefaults) {
    const int baseColor = Material::PropertyToID("_BaseColor");
    const int dissolve = Material::PropertyToID("_DissolveAmount");
    EXPECT_EQ(Material::PropertyToID("_BaseColor"), baseColor);
    EXPECT_EQ(Material::PropertyName(baseColor), "_BaseColor");

    Material toon("Ember/Toon");
    EXPECT_TRUE(toon.HasColor(baseColor));
    // A property has one type: a colour does not answer as a float, even though the id is known.
    EXPECT_FALSE(toon.HasFloat(baseColor));
    EXPECT_FALSE(toon.HasProperty(dissolve));
    EXPECT_EQ(toon.GetColor(baseColor), glm::vec4(1.0f));
    EXPECT_FALSE(toon.IsTransparent());
    EXPECT_EQ(toon.SrcBlend(), BlendFactor::One);
    EXPECT_TRUE(toon.ZWrite());

    Material burn("Ember/Dissolve");
    EXPECT_TRUE(burn.HasFloat(dissolve));
    EXPECT_FLOAT_EQ(burn.GetFloat(dissolve), 0.0f);
    EXPECT_TRUE(burn.HasTexture(Material::PropertyToID("_MainTex")));
    // An unknown shader name throws at construction, so a material is not left without a shader.
    EXPECT_THROW(Material("Other/Shader"), std::out_of_range);
    EXPECT_TRUE(Shader::Find("Ember/Stealth")->Name().starts_with(Shader::BuiltinPrefix));
}

TEST(Material, CopiesAreIndependentAndBlendingFollowsTheProperties) {
    Material base("Ember/Toon", "knight");
    base.SetTexture(Material::PropertyToID("_MainTex"), std::make_shared<Texture>(Image(4, 1), "palette"));
    Material ghost(base);
    // Blend factors are stored as plain floats and read back as factors: 5 gives SrcAlpha and 10
    // gives OneMinusSrcAlpha.
    ghost.SetFloat(Material::PropertyToID("_SrcBlend"), 5.0f);
    ghost.SetFloat(Material::PropertyToID("_DstBlend"), 10.0f);
    ghost.SetFloat(Material::PropertyToID("_ZWrite"), 0.0f);
    ghost.SetRenderQueue(RenderQueue::Transparent);
    ghost.EnableKeyword("_ALPHABLEND_ON");
    EXPECT_EQ(ghost.SrcBlend(), BlendFactor::SrcAlpha);
    EXPECT_EQ(ghost.DstBlend(), BlendFactor::OneMinusSrcAlpha);
    EXPECT_FALSE(ghost.ZWrite());
    EXPECT_TRUE(ghost.IsTransparent());
    EXPECT_TRUE(ghost.IsKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_FALSE(base.IsKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_EQ(base.SrcBlend(), BlendFactor::One);
    // The copy has its own values and keywords but points to the same texture object, so pixels
    // are not duplicated.
    EXPECT_EQ(ghost.GetTexture(Material::PropertyToID("_MainTex")),
              base.GetTexture(Material::PropertyToID("_MainTex")));
    // A blend value outside the factors falls back instead of becoming an unknown factor.
    ghost.SetFloat(Material::PropertyToID("_SrcBlend"), 1e9f);
    EXPECT_EQ(ghost.SrcBlend(), BlendFactor::One);

    // Switching the shader keeps what both shaders have.
    const int colour = Material::PropertyToID("_BaseColor");
    // Half differs from the Toon default of 1, so a reset to that default during the switch would
    // show.
    base.SetColor(colour, glm::vec4(0.5f));
    base.SetShader(Shader::Find("Ember/Dissolve"));
    EXPECT_EQ(base.GetColor(colour), glm::vec4(0.5f));
    EXPECT_TRUE(base.HasFloat(Material::PropertyToID("_DissolveAmount")));
}

TEST(RenderingOff, DrawingIsANoOpAndStatisticsSaySo) {
    // The zero counts and empty images below hold only without a device, so the test stops here if
    // one is drawing.
    ASSERT_TRUE(GraphicsDevice::RenderingOff());
    EXPECT_EQ(RenderPipeline::WarmUpShaders(), 0);
    EXPECT_EQ(RenderPipeline::LastFrame().apiName, "none");
    EXPECT_EQ(RenderPipeline::LastFrame().drawCalls, 0u);
    EXPECT_TRUE(RenderPipeline::Screenshot().Empty());
    // GPU objects still keep what layout and hit tests need.
    RenderTexture target(64, 32, 16, "preview");
    EXPECT_EQ(target.ColourTexture()->Width(), 64);
    EXPECT_TRUE(target.Read().Empty());
    const Mesh cube = Mesh::Cube(2.0f);
    EXPECT_FALSE(cube.Bind());
    // Six faces of two triangles, counted from the mesh data although Bind has just refused.
    EXPECT_EQ(cube.TriangleCount(), 12u);
    EXPECT_FLOAT_EQ(cube.LocalBounds().Size().x, 2.0f);
}
