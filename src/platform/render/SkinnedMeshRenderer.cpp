/*
 * Turns clips, weights and times into bone matrices and submits the mesh with them. LateUpdate
 * only records what the animator plays in pending_; BoneMatrices settles that into bones_ when
 * Submit or an anchor asks. SetModel, SetPose and ApplyPlayback write bones_ directly and drop
 * anything pending, so the latest request wins.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform {

void SkinnedMeshRenderer::SetModel(std::shared_ptr<const Model> model) {
    model_ = std::move(model);
    bones_.clear();
    // The pending entries point to clips found in the previous model, so they must not be blended
    // against this one.
    posePending_ = false;
    if (!model_) return;
    model_->ComputeMatrices(model_->RestPose(), bones_);
    if (SharedMaterials().empty()) SetSharedMaterial(model_->CreateMaterial());
}

void SkinnedMeshRenderer::SetPose(const Pose& pose) {
    posePending_ = false;
    if (model_) model_->ComputeMatrices(pose, bones_);
}

void SkinnedMeshRenderer::ApplyPlayback(std::span<const ClipPlayback> playback) {
    if (!model_ || playback.empty()) return;
    posePending_ = false;
    std::vector<Sampled> sampled;
    for (const auto& play : playback)
        sampled.push_back({play.clip ? model_->FindClip(play.clip->name) : nullptr, play.time, play.weight});
    Blend(sampled);
}

void SkinnedMeshRenderer::Blend(std::span<const Sampled> playback) const {
    const auto& bones = model_->Plan().Bones();
    const Pose rest = model_->RestPose();
    // Weighted sums: positions and scales add, rotations add on one side of the sphere and are normalised.
    std::vector<glm::vec3> position(bones.size(), glm::vec3(0.0f));
    std::vector<glm::vec3> scale(bones.size(), glm::vec3(0.0f));
    std::vector<glm::vec4> rotation(bones.size(), glm::vec4(0.0f));
    float total = 0.0f;
    Pose sampled;
    for (const auto& play : playback) {
        if (play.weight <= 0.0f) continue;
        // Each entry starts from the rest pose, so nothing carries over from the clip before, and
        // an entry without a clip adds the rest pose itself.
        sampled = rest;
        if (play.clip) play.clip->Sample(play.time, bones, sampled);
        for (std::size_t i = 0; i < bones.size(); ++i) {
            position[i] += sampled[i].position * play.weight;
            scale[i] += sampled[i].scale * play.weight;
            glm::vec4 q(sampled[i].rotation.x, sampled[i].rotation.y, sampled[i].rotation.z, sampled[i].rotation.w);
            // q and -q are the same rotation, but their sum cancels: w of 1 and -1 at weight 0.5
            // each would give 0. Flipping q to the side of the running sum prevents that. The
            // first weighted entry has nothing to compare with, as total is still 0.
            if (total > 0.0f && glm::dot(q, rotation[i]) < 0.0f) q = -q;
            rotation[i] += q * play.weight;
        }
        total += play.weight;
    }
    // With no positive weight the bones keep their previous matrices.
    if (total <= 0.0f) return;
    Pose pose = rest;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // Weights need not add up to 1. For x of 2 at weight 0.5 and 4 at weight 1.5, the sum is 7
        // and the total 2, giving 3.5.
        pose[i].position = position[i] / total;
        pose[i].scale = scale[i] / total;
        const glm::vec4 q = rotation[i];
        const float len = glm::length(q);
        // A sum too short to normalise leaves the bone at its rest rotation.
        if (len > 1e-6f) pose[i].rotation = glm::quat(q.w / len, q.x / len, q.y / len, q.z / len);
    }
    model_->ComputeMatrices(pose, bones_);
}

void SkinnedMeshRenderer::Settle() const {
    if (!posePending_ || !model_) return;
    posePending_ = false;
    Blend(pending_);
}

const std::vector<glm::mat4>& SkinnedMeshRenderer::BoneMatrices() const {
    Settle();
    return bones_;
}

std::shared_ptr<const AnimatorClip> SkinnedMeshRenderer::ClipForAnimator(const AnimationClip& clip) {
    auto out = std::make_shared<AnimatorClip>();
    out->name = clip.name;
    out->length = clip.length;
    out->loop = clip.loop;
    for (const auto& e : clip.events) out->events.push_back({e.time, e.name});
    return out;
}

void SkinnedMeshRenderer::LateUpdate() {
    if (!model_) return;
    const auto* animator = GetComponentInParent<Animator>();
    if (!animator || !animator->HasController()) return;
    const auto playback = animator->Playback();
    // With nothing playing, the last pose stays.
    if (playback.empty()) return;
    pending_.clear();
    for (const auto& play : playback)
        pending_.push_back({play.clip ? model_->FindClip(play.clip->name) : nullptr, play.time, play.weight});
    posePending_ = true;
}

glm::vec3 SkinnedMeshRenderer::AnchorWorldPosition(const std::string& anchor) const {
    if (!model_) throw std::logic_error("AnchorWorldPosition: no figure is shown");
    return GetTransform().TransformPoint(model_->AnchorPosition(anchor, BoneMatrices()));
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!model_) return {};
    // Poses swing parts about; a margin of a fifth of the figure keeps them inside.
    Bounds b = model_->RestBounds();
    // The margin goes on both sides: a figure 2 units high gets 0.4 below and 0.4 above, 2.8 in
    // all. Starting from the rest bounds avoids settling the pose just to find the bounds.
    const glm::vec3 margin = b.Size() * 0.2f;
    b.min -= margin;
    b.max += margin;
    return b.Transformed(GetTransform().LocalToWorld());
}

void SkinnedMeshRenderer::Submit(DrawList& list, const Camera&) {
    if (!model_) return;
    const glm::mat4& m = GetTransform().LocalToWorld();
    for (const auto& material : SharedMaterials()) {
        // Each non-null material adds the whole mesh once; empty slots are skipped.
        if (material) list.AddMesh(model_->GetMesh(), *material, m, BoneMatrices());
    }
}

}  // namespace platform
