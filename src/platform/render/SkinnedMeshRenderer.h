#pragma once
// Draws a figure: its one mesh posed by a palette of bone matrices, in one call for the body and
// one for the outline. An Animator on the figure's object or above it poses it after every frame's
// updates: the figure blends its own clips of the names and at the times the animator plays.
// Anchors follow the pose.
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Model.h"
#include "platform/render/Renderer.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class SkinnedMeshRenderer : public Renderer {
public:
    // Shows a figure in its rest pose. Without materials of its own it gets a toon material coloured
    // from the figure's palette.
    void SetModel(std::shared_ptr<const Model> model);
    const std::shared_ptr<const Model>& GetModel() const { return model_; }

    void SetPose(const Pose& pose);
    // Poses the figure from clips with times and weights; clips the figure lacks count as its rest.
    void ApplyPlayback(std::span<const ClipPlayback> playback);
    // The state machine's view of a figure's clip: its name, length, loop and events.
    static std::shared_ptr<const AnimatorClip> ClipForAnimator(const AnimationClip& clip);
    const std::vector<glm::mat4>& BoneMatrices() const;
    // An anchor's position in the world for the current pose.
    glm::vec3 AnchorWorldPosition(const std::string& anchor) const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list, const Camera& camera) override;

protected:
    void LateUpdate() override;

private:
    // A clip of the figure's own, at a time and weight.
    struct Sampled {
        const AnimationClip* clip = nullptr;  // none: the rest pose
        float time = 0.0f;
        float weight = 0.0f;
    };
    void Blend(std::span<const Sampled> playback) const;
    // Poses the figure from what the animator played last, if nothing asked for its bones since.
    void Settle() const;

    std::shared_ptr<const Model> model_;
    // The pose is worked out when something needs the bones (drawing, an anchor), so that a figure
    // nobody draws, as with rendering off, costs no sampling.
    mutable std::vector<glm::mat4> bones_;
    mutable std::vector<Sampled> pending_;
    mutable bool posePending_ = false;
};

}  // namespace platform
