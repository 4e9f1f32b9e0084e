#pragma once
// The model data files under Assets/Models, as read from JSON.
//
// A body plan (BodyPlans/NAME.json) is a bone hierarchy shared by many figures, with its named
// anchors and the keyframed clips that every figure on the plan plays:
//   { "bodyPlan": "humanoid",
//     "bones":   [ {"name": "root"}, {"name": "body", "parent": "root", "position": [0, 0.5, 0],
//                   "rotation": [0, 0, 0], "scale": [1, 1, 1]}, ... ],     parents come first
//     "anchors": [ {"name": "weapon", "bone": "handR", "position": [0, 0, 0.1]} ],
//     "clips":   [ {"name": "Idle", "length": 1.2, "loop": true, "tags": ["Idle"],
//                   "tracks": { "body": { "rotation": [[0, 0, 0, 0], [0.6, 5, 0, 0]],
//                                         "position": [[t, x, y, z], ...], "scale": [[t, x, y, z], ...] } },
//                   "events": [ {"time": 0.4, "name": "Hit"} ] } ] }
// Keys are [time, x, y, z] in seconds, sorted by time; rotations are Euler degrees (X, then Y,
// then Z). Keys are relative to the bone's rest: positions add to it, rotations turn it further,
// scales multiply it, so that one clip fits every figure of the plan. Between keys values ease in
// and out, which gives the toy-like settle; two keys close together give a snap.
//
// A figure (Figures/NAME.json) is a set of rigid parts on the bones of one plan:
//   { "figure": "knight", "bodyPlan": "humanoid", "scale": 1.0,
//     "palette": ["#1B1730", "#FFB02E", ...],
//     "bones":   { "handR": {"position": [..], "rotation": [..], "scale": [..]} },  optional rest changes
//     "anchors": [ ... ],                 added to or replacing the plan's anchors of the same name
//     "parts":   [ {"shape": "box", "bone": "body", "colour": 1, "position": [..], "rotation": [..],
//                   "scale": [..], "size": [w, h, d], "radius": 0.08, "segments": 2}, ... ] }
// Shapes and their fields:
//   box       size [w,h,d], radius (rounded edges), segments (steps in each rounded edge, 0-4)
//   sphere    size [w,h,d] (an ellipsoid), segments (around), rings
//   cylinder  radiusTop, radiusBottom (0 makes a cone), height, segments
//   capsule   radius, height (end to end), segments, rings
//   lathe     outline [[r, y], ...] from bottom to top, turned about the Y axis; segments
//   extrude   outline [[x, y], ...] counter-clockwise in the XY plane, depth along Z, bevel
// Every part may say "flat": true for faceted shading, and "outlined": 0 to 1 for how much of the
// outline it gets (small features such as eyes read better with none). A part sits in the space of its bone, whose
// origin is the joint. Colours are indexes into the palette.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// A bad model file: the message names the file and what is wrong with it.
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kMaxBones = 32;

struct BoneTransform {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    glm::mat4 Matrix() const;
};

struct Bone {
    std::string name;
    int parent = -1;  // always a lower index
    BoneTransform rest;
};

struct Anchor {
    std::string name;
    int bone = 0;
    glm::vec3 position{0.0f};
};

template <typename T>
struct Key {
    float time = 0.0f;
    T value{};
};

struct BoneTrack {
    int bone = 0;
    std::vector<Key<glm::vec3>> position;
    std::vector<Key<glm::quat>> rotation;
    std::vector<Key<glm::vec3>> scale;
};

struct ClipEvent {
    float time = 0.0f;
    std::string name;
};

// Local transforms of every bone of a plan at one moment.
using Pose = std::vector<BoneTransform>;

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<std::string> tags;
    std::vector<BoneTrack> tracks;
    std::vector<ClipEvent> events;  // sorted by time

    bool HasTag(const std::string& tag) const;
    // Writes the clip at a time into a pose that starts as the rest pose. Looping clips wrap,
    // others hold their last frame.
    void Sample(float time, const std::vector<Bone>& bones, Pose& pose) const;
    // Events whose time lies in (from, to], following a loop round when to passes the end.
    std::vector<const ClipEvent*> EventsBetween(float from, float to) const;
};

class BodyPlan {
public:
    static BodyPlan Parse(const nlohmann::json& document, const std::string& source);
    static BodyPlan LoadFile(const std::string& path);

    const std::string& Name() const { return name_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Bone>& MutableBones() { return bones_; }
    const std::vector<Anchor>& Anchors() const { return anchors_; }
    const std::vector<AnimationClip>& Clips() const { return clips_; }
    // -1 when absent.
    int FindBone(const std::string& name) const;
    const AnimationClip* FindClip(const std::string& name) const;

    Pose RestPose() const;
    // World-of-model matrices of every bone for a pose: what the skinning uniform takes.
    void ComputeMatrices(const Pose& pose, std::vector<glm::mat4>& out) const;

private:
    std::string name_;
    std::vector<Bone> bones_;
    std::vector<Anchor> anchors_;
    std::vector<AnimationClip> clips_;
};

enum class PartShape { Box, Sphere, Cylinder, Capsule, Lathe, Extrude };

struct PartData {
    PartShape shape = PartShape::Box;
    int bone = 0;
    int colour = 0;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    glm::vec3 size{1.0f};
    float radius = 0.0f;
    float radiusTop = 0.5f;
    float radiusBottom = 0.5f;
    float height = 1.0f;
    float depth = 0.1f;
    float bevel = 0.0f;
    int segments = 12;
    int rings = 8;
    bool flat = false;
    float outlineWeight = 1.0f;  // 0 leaves small features such as eyes without an outline
    std::vector<glm::vec2> outline;
};

struct FigureData {
    std::string name;
    std::string bodyPlan;
    float scale = 1.0f;
    std::vector<glm::vec4> palette;
    struct BoneChange {
        std::string bone;
        BoneTransform rest;
    };
    std::vector<BoneChange> boneChanges;
    std::vector<Anchor> anchors;  // bones resolved against the plan
    std::vector<PartData> parts;

    // The plan is needed to resolve bone names.
    static FigureData Parse(const nlohmann::json& document, const BodyPlan& plan, const std::string& source);
    // Only the name of the plan, to find it before a full parse.
    static std::string PeekBodyPlan(const nlohmann::json& document, const std::string& source);
};

// "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument otherwise.
glm::vec4 ParseHexColour(const std::string& text);

}  // namespace platform
