// The render layer's own shaders: toon figures with their outline, the see-through, stealth and
// dissolve looks, unlit sprites, distance-field text, particles and blob shadows.
#include "platform/render/Material.h"
#include "platform/render/Shader.h"

#include <stdexcept>

namespace platform {
namespace {

// Every mesh pass here uses this stage. Adding 0.5 before the int cast rounds a bone or slot
// stored as a float to its nearest index, which has to stay within 0 to 31, the size of u_Bones.
// The outline growth is multiplied by u_OutlinePass, so at 0 the surface keeps its own size. The
// slot replaces the bone only for the matrix: the noise offset still comes from a_Bone, so two
// parts with the same local coordinates don't dissolve in the same pattern.
const char* const kMeshVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in float a_Bone;
layout(location = 4) in float a_Outline;
// A merged draw gives each vertex the palette slot of its own piece; below 0 it follows its own bone.
layout(location = 5) in float a_Slot;
uniform mat4 u_ViewProj;
uniform mat4 u_Model;
uniform mat4 u_Bones[32];
uniform float _OutlineWidth;
uniform float u_OutlinePass;
out vec3 v_Normal;
out vec2 v_UV;
out vec3 v_WorldPos;
out vec3 v_NoisePos;
void main() {
    mat4 m = u_Model * u_Bones[a_Slot < 0.0 ? int(a_Bone + 0.5) : int(a_Slot + 0.5)];
    vec3 n = normalize(mat3(m) * a_Normal);
    vec4 world = m * vec4(a_Position, 1.0);
    // The outline is the mesh again, grown along its normals and drawn inside out.
    world.xyz += n * (_OutlineWidth * a_Outline * u_OutlinePass);
    v_Normal = n;
    v_UV = a_UV;
    v_WorldPos = world.xyz;
    // Noise in part space sticks to each part however the figure moves.
    v_NoisePos = a_Position * 9.0 + vec3(a_Bone * 7.31, a_Bone * 3.17, a_Bone * 5.53);
    gl_Position = u_ViewProj * world;
}
)";

// Shared lighting: a soft two-band split, a warm rim on the edges and a little sky fill.
const char* const kToonLighting = R"(
uniform vec3 u_LightDir;
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
uniform vec3 u_ViewDir;
uniform vec4 _ShadeColor;
uniform vec4 _RimColor;
uniform float _RimPower;
vec3 Toon(vec3 albedo, vec3 n) {
    float ndl = dot(n, u_LightDir);
    float band = smoothstep(0.0, 0.08, ndl);
    // Lit and shaded bands stay below full brightness, so that pale colours keep their hue.
    vec3 lit = albedo * u_LightColor * 0.86;
    vec3 shade = albedo * _ShadeColor.rgb * 0.82;
    vec3 c = mix(shade, lit, band);
    float sky = n.y * 0.5 + 0.5;
    c += albedo * u_Ambient * (0.25 + 0.35 * sky);
    float fres = 1.0 - max(dot(n, u_ViewDir), 0.0);
    float rim = smoothstep(0.6, 0.72, pow(fres, max(_RimPower, 0.01)) * 1.5);
    rim *= smoothstep(-0.1, 0.5, ndl);
    c = mix(c, _RimColor.rgb * (albedo * 0.5 + 0.5), rim * _RimColor.a * 0.7);
    // A small glint where the light hits square on.
    vec3 h = normalize(u_LightDir + u_ViewDir);
    float spec = smoothstep(0.97, 0.99, max(dot(n, h), 0.0));
    c += _RimColor.rgb * spec * 0.25 * _RimColor.a;
    return c;
}
)";

// ValueNoise hashes the eight corners of the unit cell round a point and blends them along a
// smooth curve, so no seams show between cells. Fbm adds a finer layer with weights that sum to 1,
// then clamps to 0.999. That upper limit matters to the dissolve: its test is n < _DissolveAmount,
// so an amount of 1 removes every fragment, and an amount of 0 removes none.
const char* const kNoise = R"(
float Hash(vec3 p) {
    p = fract(p * 0.3183099 + vec3(0.71, 0.113, 0.419));
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float ValueNoise(vec3 x) {
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y),
               f.z);
}
float Fbm(vec3 p) { return clamp(0.65 * ValueNoise(p) + 0.35 * ValueNoise(p * 2.3 + 11.0), 0.0, 0.999); }
)";

// Joins a mesh fragment shader in the order GLSL demands: the version line first, then
// declarations, then helper functions ahead of the body that calls them. A body that calls Toon or
// reads u_ViewDir needs lighting, and one that calls Fbm needs noise; otherwise it doesn't
// compile. A body must not declare again what these pieces already declare. The inputs have to
// match the outputs of kMeshVertex by name and type.
std::string Fragment(const std::string& body, bool lighting, bool noise) {
    std::string s = "#version 300 es\nprecision highp float;\n";
    s += "in vec3 v_Normal;\nin vec2 v_UV;\nin vec3 v_WorldPos;\nin vec3 v_NoisePos;\nout vec4 o_Color;\n";
    s += "uniform sampler2D _MainTex;\nuniform vec4 _BaseColor;\nuniform float u_Time;\n";
    if (lighting) s += kToonLighting;
    if (noise) s += kNoise;
    return s + body;
}

// Interpolation shortens normals between vertices, so they are made unit length again before
// lighting. Back faces turn theirs round, so a surface seen from behind is lit as if it faced the
// viewer.
const char* const kToonBody = R"(
void main() {
    vec4 tex = texture(_MainTex, v_UV);
    vec3 albedo = tex.rgb * _BaseColor.rgb;
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing) n = -n;
    o_Color = vec4(Toon(albedo, n), tex.a * _BaseColor.a);
}
)";

// A flat colour without texture or light. Its alpha follows _BaseColor, so an outline fades
// together with its figure.
const char* const kOutlineBody = R"(
uniform vec4 _OutlineColor;
void main() {
    o_Color = vec4(_OutlineColor.rgb, _OutlineColor.a * _BaseColor.a);
}
)";

const char* const kDissolveBody = R"(
uniform float _DissolveAmount;
uniform float _EdgeWidth;
uniform vec4 _EdgeColor;
void main() {
    float n = Fbm(v_NoisePos * 0.45);
    if (n < _DissolveAmount) discard;
    vec4 tex = texture(_MainTex, v_UV);
    vec3 albedo = tex.rgb * _BaseColor.rgb;
    vec3 nrm = normalize(v_Normal);
    if (!gl_FrontFacing) nrm = -nrm;
    vec3 c = Toon(albedo, nrm);
    // A burning rim just ahead of the threshold, hotter nearer to it.
    float edge = 1.0 - smoothstep(_DissolveAmount, _DissolveAmount + _EdgeWidth, n);
    edge *= step(0.001, _DissolveAmount);
    c = mix(c, _EdgeColor.rgb * 1.6, edge);
    o_Color = vec4(c, tex.a * _BaseColor.a);
}
)";

// Samples the noise at the same scale as the surface pass, so the holes in both line up; change
// the 0.45 in both or in neither. The cut runs half an edge width ahead: at amount 0.5 and width
// 0.08 the outline is gone below 0.54, while the surface stays down to 0.50.
const char* const kDissolveOutlineBody = R"(
uniform float _DissolveAmount;
uniform vec4 _OutlineColor;
uniform float _EdgeWidth;
void main() {
    float n = Fbm(v_NoisePos * 0.45);
    if (n < _DissolveAmount + _EdgeWidth * 0.5) discard;
    o_Color = vec4(_OutlineColor.rgb, _OutlineColor.a * _BaseColor.a);
}
)";

// The alpha grows from the middle of the figure to its silhouette. With the default base alpha of
// 0.55 and no band, a part facing the viewer gets 0.55 * 0.25, about 0.14, and one seen edge-on
// gets the full 0.55. The smoothstep keeps just the crests of the sine, which makes narrow bands
// with gaps between them. The final clamp is needed because the band's share is added on top.
const char* const kStealthBody = R"(
uniform vec4 _ShimmerColor;
uniform float _ShimmerSpeed;
void main() {
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing) n = -n;
    vec4 tex = texture(_MainTex, v_UV);
    vec3 albedo = tex.rgb * _BaseColor.rgb;
    float fres = 1.0 - max(dot(n, u_ViewDir), 0.0);
    // Slow bands of light wander up the figure; the body is glass, the edges glow.
    float bands = 0.5 + 0.5 * sin(v_WorldPos.y * 18.0 - u_Time * _ShimmerSpeed + v_WorldPos.x * 6.0);
    bands = smoothstep(0.75, 1.0, bands);
    vec3 c = mix(albedo * 0.7, _ShimmerColor.rgb, clamp(fres * 0.9 + bands * 0.5, 0.0, 1.0));
    float a = _BaseColor.a * (0.25 + 0.75 * pow(fres, 1.5)) + bands * 0.25 * _ShimmerColor.a;
    o_Color = vec4(c, clamp(a, 0.0, 1.0));
}
)";

// Sprite vertices carry a colour and no normal or bone, and location 1 holds the UV here where the
// mesh layout has the normal. The attribute locations therefore fit VertexLayout::Sprite and
// cannot be swapped with kMeshVertex.
const char* const kSpriteVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_UV;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_ViewProj;
uniform mat4 u_Model;
out vec2 v_UV;
out vec4 v_Color;
void main() {
    v_UV = a_UV;
    v_Color = a_Color;
    gl_Position = u_ViewProj * u_Model * vec4(a_Position, 1.0);
}
)";

// The sprite counterpart of Fragment: its inputs must match the outputs of kSpriteVertex, and the
// body may use v_UV, v_Color, _MainTex and _BaseColor without declaring them.
std::string SpriteFragment(const std::string& body) {
    return std::string("#version 300 es\nprecision highp float;\nin vec2 v_UV;\nin vec4 v_Color;\nout vec4 o_Color;\n"
                       "uniform sampler2D _MainTex;\nuniform vec4 _BaseColor;\n") +
           body;
}

// Shared by sprites and both kinds of particles, which differ in their blend properties and not in
// their shading.
const char* const kUnlitBody = R"(
void main() { o_Color = texture(_MainTex, v_UV) * v_Color * _BaseColor; }
)";

// The texture's red channel holds a distance with the glyph's edge at 0.5. The softening width
// follows fwidth, so the edge stays about as sharp on screen at any text size, and its floor of
// 0.002 keeps the two smoothstep limits apart where d is flat. An outline width of 0.12 moves the
// outer edge to 0.38. Both alphas include the vertex and base alpha, so fading text takes its
// outline along.
const char* const kTextBody = R"(
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
void main() {
    float d = texture(_MainTex, v_UV).r;
    float w = max(fwidth(d) * 0.7, 0.002);
    float fill = smoothstep(0.5 - w, 0.5 + w, d);
    float edge = 0.5 - _OutlineWidth;
    float outline = _OutlineWidth > 0.0 ? smoothstep(edge - w, edge + w, d) : 0.0;
    vec4 fillColour = v_Color * _BaseColor;
    vec3 rgb = mix(_OutlineColor.rgb, fillColour.rgb, fill);
    float a = max(fill * fillColour.a, outline * _OutlineColor.a * v_Color.a * _BaseColor.a);
    o_Color = vec4(rgb, a);
}
)";

// The UV is stretched to -1..1, so r is 0 at the centre and 1 at the middle of each side. The
// shadow is full up to 0.35, half at 0.675 and gone at 1; the corners, at about 1.41, stay clear
// and the quad never shows. The texture is not sampled.
const char* const kBlobShadowBody = R"(
void main() {
    float r = length(v_UV * 2.0 - 1.0);
    float a = 1.0 - smoothstep(0.35, 1.0, r);
    o_Color = vec4(v_Color.rgb * _BaseColor.rgb, a * v_Color.a * _BaseColor.a);
}
)";

// A float default sits in x of the four-part value, so code that changes one later must write
// defaultValue.x.
ShaderProperty F(const char* name, float value) { return {name, PropertyType::Float, glm::vec4(value, 0, 0, 0), 0}; }
ShaderProperty C(const char* name, glm::vec4 value) { return {name, PropertyType::Colour, value, 0}; }
ShaderProperty T(const char* name) { return {name, PropertyType::Texture, glm::vec4(1.0f), 0}; }

// Written as bytes over 255: 0x1B is 27, which gives about 0.106 for red.
constexpr glm::vec4 kOutline{0x1B / 255.0f, 0x17 / 255.0f, 0x30 / 255.0f, 1.0f};
constexpr glm::vec4 kShade{0.58f, 0.50f, 0.78f, 1.0f};  // shadows lean violet, as dusk does
// The alpha sets the strength of the rim and the glint in Toon: the rim covers at most 0.85 * 0.7,
// about 0.6, of the colour beneath.
constexpr glm::vec4 kEmberGold{1.0f, 0.78f, 0.42f, 0.85f};

// Properties that every pipeline surface carries: blending and the see-through switch among them.
std::vector<ShaderProperty> SurfaceProperties(bool transparent) {
    // Keep _BaseColor as the second entry, since Build changes the stealth default by index.
    // _ZWrite is 1 for transparent surfaces too, whereas the sprite properties set it to 0.
    return {T("_MainTex"),
            C("_BaseColor", glm::vec4(1.0f)),
            F("_Surface", transparent ? 1.0f : 0.0f),
            F("_Blend", 0.0f),
            F("_SrcBlend", transparent ? 5.0f : 1.0f),
            F("_DstBlend", transparent ? 10.0f : 0.0f),
            F("_ZWrite", 1.0f),
            F("_ReceiveShadows", 1.0f),
            C("_ShadeColor", kShade),
            C("_RimColor", kEmberGold),
            F("_RimPower", 2.0f),
            C("_OutlineColor", kOutline),
            F("_OutlineWidth", 0.03f)};
}

// Each shader pairs its passes with the properties a material can set, so a uniform that a body
// reads as a property needs its default here.
std::vector<std::shared_ptr<Shader>> Build() {
    std::vector<std::shared_ptr<Shader>> all;
    const std::string toonFs = Fragment(kToonBody, true, false);
    const std::string outlineFs = Fragment(kOutlineBody, false, false);

    // Two passes: the surface, then the outline, which is marked by the true flag.
    all.push_back(
        std::make_shared<Shader>("Ember/Toon", VertexLayout::Mesh,
                                 std::vector<ShaderPass>{{kMeshVertex, toonFs, false}, {kMeshVertex, outlineFs, true}},
                                 SurfaceProperties(false), RenderQueue::Geometry));

    // Starts from the toon properties and an amount of 0, so a figure given this shader is whole
    // until the amount rises.
    auto dissolveProps = SurfaceProperties(false);
    dissolveProps.push_back(F("_DissolveAmount", 0.0f));
    dissolveProps.push_back(F("_EdgeWidth", 0.08f));
    dissolveProps.push_back(C("_EdgeColor", glm::vec4(1.0f, 0.62f, 0.18f, 1.0f)));
    all.push_back(std::make_shared<Shader>(
        "Ember/Dissolve", VertexLayout::Mesh,
        std::vector<ShaderPass>{{kMeshVertex, Fragment(kDissolveBody, true, true), false},
                                {kMeshVertex, Fragment(kDissolveOutlineBody, false, true), true}},
        dissolveProps, RenderQueue::Geometry));

    // Entry 1 is _BaseColor, lowered to an alpha of 0.55.
    auto stealthProps = SurfaceProperties(true);
    stealthProps[1].defaultValue = glm::vec4(1.0f, 1.0f, 1.0f, 0.55f);
    stealthProps.push_back(C("_ShimmerColor", glm::vec4(0.70f, 0.86f, 1.0f, 1.0f)));
    stealthProps.push_back(F("_ShimmerSpeed", 3.0f));
    // The lighting piece is included for u_ViewDir, although the body never calls Toon. There is
    // no outline pass, so no grown hull shows through the glassy body.
    all.push_back(
        std::make_shared<Shader>("Ember/Stealth", VertexLayout::Mesh,
                                 std::vector<ShaderPass>{{kMeshVertex, Fragment(kStealthBody, true, false), false}},
                                 stealthProps, RenderQueue::Transparent));

    // The order counts here as well: the additive particles change _DstBlend as entry 3.
    const std::vector<ShaderProperty> spriteProps{T("_MainTex"), C("_BaseColor", glm::vec4(1.0f)), F("_SrcBlend", 5.0f),
                                                  F("_DstBlend", 10.0f), F("_ZWrite", 0.0f)};
    all.push_back(std::make_shared<Shader>("Ember/Sprite", VertexLayout::Sprite,
                                           std::vector<ShaderPass>{{kSpriteVertex, SpriteFragment(kUnlitBody), false}},
                                           spriteProps, RenderQueue::Transparent));

    // The outline width is measured in distance-field units, not in world units as it is for
    // meshes.
    auto textProps = spriteProps;
    textProps.push_back(C("_OutlineColor", kOutline));
    textProps.push_back(F("_OutlineWidth", 0.12f));
    all.push_back(std::make_shared<Shader>("Ember/Text", VertexLayout::Sprite,
                                           std::vector<ShaderPass>{{kSpriteVertex, SpriteFragment(kTextBody), false}},
                                           textProps, RenderQueue::Transparent));

    auto additive = spriteProps;
    additive[3].defaultValue.x = 1.0f;  // _DstBlend One
    all.push_back(std::make_shared<Shader>("Ember/ParticleAdditive", VertexLayout::Sprite,
                                           std::vector<ShaderPass>{{kSpriteVertex, SpriteFragment(kUnlitBody), false}},
                                           additive, RenderQueue::Transparent));
    all.push_back(std::make_shared<Shader>("Ember/ParticleAlpha", VertexLayout::Sprite,
                                           std::vector<ShaderPass>{{kSpriteVertex, SpriteFragment(kUnlitBody), false}},
                                           spriteProps, RenderQueue::Transparent));

    // Queued after ordinary geometry, so that the ground is already drawn when a shadow blends
    // over it.
    all.push_back(
        std::make_shared<Shader>("Ember/BlobShadow", VertexLayout::Sprite,
                                 std::vector<ShaderPass>{{kSpriteVertex, SpriteFragment(kBlobShadowBody), false}},
                                 spriteProps, RenderQueue::Geometry + 450));
    return all;
}

// Built on first use and only once, even with several threads calling, and independent of the
// order in which other statics are initialised.
const std::vector<std::shared_ptr<Shader>>& Library() {
    static const std::vector<std::shared_ptr<Shader>> library = Build();
    return library;
}

}  // namespace

// Compares exact names one by one and throws for an unknown one, so callers never get a null
// shader. The reference points into the static library and stays valid after the call.
const std::shared_ptr<Shader>& Shader::Find(const std::string& name) {
    for (const auto& shader : Library()) {
        if (shader->Name() == name) return shader;
    }
    throw std::out_of_range("No shader named " + name);
}

// Copies the list but not the shaders: the pointers share the same objects that Find returns.
std::vector<std::shared_ptr<Shader>> Shader::All() { return Library(); }

}  // namespace platform
