/*
 * Checks that the knight's bones follow clip playback, whether an Animator drives them frame by
 * frame or the test hands playback straight to the renderer. Clips are converted for the animator,
 * the renderer turns them into bone matrices, and most checks hold these against matrices that
 * Sampled computes from the same model without a renderer.
 */
#include "platform/animation/Animator.h"
#include "platform/render/Model.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class FigureAnimation : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        knight = library.Figure("knight");
    }
    ModelLibrary library{std::string(EV_SOURCE_DIR) + "/Assets/Models"};
    std::shared_ptr<const Model> knight;
};

// Sampling starts from the rest pose because clip keys are added to it. The clip must exist, as
// the result of FindClip is used unchecked.
glm::mat4 Sampled(const Model& model, const char* clip, float time, int bone) {
    Pose pose = model.RestPose();
    model.FindClip(clip)->Sample(time, model.Plan().Bones(), pose);
    std::vector<glm::mat4> m;
    model.ComputeMatrices(pose, m);
    return m[static_cast<std::size_t>(bone)];
}

// Takes the largest distance between matching columns, so one number covers turn, scale and shift:
// a pure move of 0.1 gives 0.1.
float Difference(const glm::mat4& a, const glm::mat4& b) {
    float d = 0.0f;
    for (int c = 0; c < 4; ++c) d = std::max(d, glm::length(a[c] - b[c]));
    return d;
}

}  // namespace

TEST_F(FigureAnimation, TheAnimatorPosesTheFigureWithItsOwnClips) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", SkinnedMeshRenderer::ClipForAnimator(*knight->FindClip("Idle")), "Idle");
    auto& unit = GameObject::Create("Unit");
    auto& animator = unit.AddComponent<Animator>();
    animator.SetController(controller);
    auto& body = GameObject::Create("Model", unit);
    auto& figure = body.AddComponent<SkinnedMeshRenderer>();
    figure.SetModel(knight);
    const int arm = knight->Plan().FindBone("armR");
    RunFrames(30, 1.0 / 60.0);  // half a second into the loop
    // Reading the time back keeps the reference pose in step with the animator; 0.02 allows one
    // frame of 1/60 s either way.
    const float t = animator.Playback()[0].time;
    EXPECT_NEAR(t, 0.5f, 0.02f);
    EXPECT_LT(Difference(figure.BoneMatrices()[static_cast<std::size_t>(arm)], Sampled(*knight, "Idle", t, arm)),
              1e-4f);
    // Shows that Idle moves this arm, so the match above cannot come from a pose stuck at time 0.
    EXPECT_GT(Difference(figure.BoneMatrices()[static_cast<std::size_t>(arm)], Sampled(*knight, "Idle", 0.0f, arm)),
              1e-3f);
}

TEST_F(FigureAnimation, CrossFadesBlendTwoClipsByWeight) {
    auto& object = GameObject::Create("Model");
    auto& figure = object.AddComponent<SkinnedMeshRenderer>();
    figure.SetModel(knight);
    const auto idle = SkinnedMeshRenderer::ClipForAnimator(*knight->FindClip("Idle"));
    const auto attack = SkinnedMeshRenderer::ClipForAnimator(*knight->FindClip("Attack1"));
    EXPECT_EQ(attack->events.size(), 1u);
    EXPECT_FALSE(attack->loop);
    const int hand = knight->Plan().FindBone("handR");
    const ClipPlayback onlyAttack[] = {{attack.get(), 0.3f, 1.0f}};
    figure.ApplyPlayback(onlyAttack);
    const glm::vec3 raised(figure.BoneMatrices()[static_cast<std::size_t>(hand)][3]);
    const ClipPlayback half[] = {{idle.get(), 0.0f, 0.5f}, {attack.get(), 0.3f, 0.5f}};
    figure.ApplyPlayback(half);
    const glm::vec3 between(figure.BoneMatrices()[static_cast<std::size_t>(hand)][3]);
    const glm::vec3 resting(Sampled(*knight, "Idle", 0.0f, hand)[3]);
    // Half way between the two poses, the hand is above the idle hand and below the raised one.
    EXPECT_GT(between.y, resting.y + 0.1f);
    // Both margins can hold only if the raised hand is more than 0.2 above the idle one.
    EXPECT_LT(between.y, raised.y - 0.1f);
    // A clip the figure does not have leaves it at rest.
    AnimatorClip unknown;
    unknown.name = "Juggle";
    const ClipPlayback none[] = {{&unknown, 0.2f, 1.0f}};
    figure.ApplyPlayback(none);
    // The figure still held the half blend, so matching the rest matrices also shows that the last
    // pose is not kept.
    std::vector<glm::mat4> rest;
    knight->ComputeMatrices(knight->RestPose(), rest);
    EXPECT_LT(Difference(figure.BoneMatrices()[static_cast<std::size_t>(hand)], rest[static_cast<std::size_t>(hand)]),
              1e-5f);
}
