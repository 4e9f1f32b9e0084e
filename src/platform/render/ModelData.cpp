/*
 * Reads body plans and figures from JSON into plain structures, and samples clips into poses.
 * Reader does the checking, so a bad value ends in a ModelError that names the file and the place.
 * Bones are referred to by index from parsing onwards, and a parent stands before its children in
 * the list. At run time the path is RestPose, then Sample over it for a clip, then ComputeMatrices
 * to turn the pose into matrices.
 */
#include "platform/render/ModelData.h"

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

using nlohmann::json;

// Reading helpers: every failure names the file and the place in it.
struct Reader {
    // Held by reference, so the string must outlive the Reader; the parse functions keep theirs as
    // a parameter.
    const std::string& source;

    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw ModelError(source + ": " + where + ": " + what);
    }

    float Number(const json& value, const std::string& where) const {
        if (!value.is_number()) Fail(where, "expected a number");
        const double d = value.get<double>();
        // The limit of a million either way is checked on the double, before it is narrowed to
        // float.
        if (!std::isfinite(d) || std::fabs(d) > 1.0e6) Fail(where, "number out of range");
        return static_cast<float>(d);
    }

    float NumberOr(const json& object, const char* key, float fallback, const std::string& where) const {
        // The fallback stands in for a missing key alone. A key that is present with a wrong type,
        // null included, fails in Number.
        auto it = object.find(key);
        return it == object.end() ? fallback : Number(*it, where + "." + key);
    }

    int IntegerOr(const json& object, const char* key, int fallback, int lo, int hi, const std::string& where) const {
        auto it = object.find(key);
        if (it == object.end()) return fallback;
        // A value written as 3.0 is a floating-point number in JSON terms and is refused here.
        if (!it->is_number_integer()) Fail(where + "." + key, "expected a whole number");
        const auto v = it->get<long long>();
        // Both ends are allowed, and the test runs on the wide type so that the cast below cannot
        // overflow.
        if (v < lo || v > hi)
            Fail(where + "." + key, "must be from " + std::to_string(lo) + " to " + std::to_string(hi));
        return static_cast<int>(v);
    }

    std::string Text(const json& object, const char* key, const std::string& where) const {
        auto it = object.find(key);
        if (it == object.end() || !it->is_string()) Fail(where, std::string("needs a text \"") + key + "\"");
        return it->get<std::string>();
    }

    glm::vec3 Vec3(const json& value, const std::string& where) const {
        if (!value.is_array() || value.size() != 3) Fail(where, "expected [x, y, z]");
        return {Number(value[0], where), Number(value[1], where), Number(value[2], where)};
    }

    glm::vec3 Vec3Or(const json& object, const char* key, glm::vec3 fallback, const std::string& where) const {
        auto it = object.find(key);
        return it == object.end() ? fallback : Vec3(*it, where + "." + key);
    }

    // Angles are given in degrees. glm builds the rotation about x first, then y, then z.
    glm::quat Euler(const glm::vec3& degrees) const { return glm::quat(glm::radians(degrees)); }

    // Starts from base and replaces just the keys that are present, with values that stand on
    // their own and are not added to the base. A figure that changes a bone's rotation alone keeps
    // the plan's position and scale for it.
    BoneTransform Transform(const json& object, BoneTransform base, const std::string& where) const {
        base.position = Vec3Or(object, "position", base.position, where);
        if (object.contains("rotation")) base.rotation = Euler(Vec3(object["rotation"], where + ".rotation"));
        base.scale = Vec3Or(object, "scale", base.scale, where);
        return base;
    }

    const json& Object(const json& value, const std::string& where) const {
        if (!value.is_object()) Fail(where, "expected an object");
        return value;
    }

    const json& Array(const json& object, const char* key, const std::string& where, bool required) const {
        // Returned by reference when an optional list is missing, so it has to outlive the call.
        // Callers can loop over the result without testing for the key.
        static const json empty = json::array();
        auto it = object.find(key);
        if (it == object.end()) {
            if (required) Fail(where, std::string("needs a list \"") + key + "\"");
            return empty;
        }
        if (!it->is_array()) Fail(where + "." + key, "expected a list");
        return *it;
    }
};

json ReadJsonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ModelError(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return json::parse(text.str());
    } catch (const json::parse_error& e) {
        throw ModelError(path + ": not valid JSON: " + e.what());
    }
}

template <typename T>
std::vector<Key<T>> ReadKeys(const Reader& r, const json& list, const std::string& where, bool rotation, float length) {
    std::vector<Key<T>> keys;
    if (!list.is_array()) r.Fail(where, "expected a list of keys");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        const auto& k = list[i];
        if (!k.is_array() || k.size() != 4) r.Fail(at, "a key is [time, x, y, z]");
        Key<T> key;
        key.time = r.Number(k[0], at);
        // The small allowance lets a key that is meant to lie at the end pass when its time was
        // rounded up a little.
        if (key.time < 0.0f || key.time > length + 1e-4f) r.Fail(at, "key time outside the clip");
        // SampleKeys searches by time and needs sorted keys. Equal times are allowed and make the
        // value jump at that moment.
        if (!keys.empty() && key.time < keys.back().time) r.Fail(at, "keys out of time order");
        const glm::vec3 v{r.Number(k[1], at), r.Number(k[2], at), r.Number(k[3], at)};
        if constexpr (std::is_same_v<T, glm::quat>) {
            // Rotation keys are written as three angles in degrees and stored as quaternions, so
            // that sampling can turn smoothly between them.
            key.value = r.Euler(v);
        } else {
            key.value = v;
        }
        (void)rotation;
        keys.push_back(key);
    }
    return keys;
}

// Smoothstep: it starts and ends with no speed, so the motion comes to rest at each key. A quarter
// of the way in time gives 0.15625 of the way in value, and half gives half.
float Ease(float t) { return t * t * (3.0f - 2.0f * t); }

template <typename T>
T SampleKeys(const std::vector<Key<T>>& keys, float time, T fallback) {
    if (keys.empty()) return fallback;
    // Before the first key and after the last the end values hold. These two returns also
    // guarantee that the search below finds a key on both sides of the time.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than the time. With keys 0 at time 0 and 10 at time 1, time 0.25
    // falls between them, and easing gives 1.5625 where a straight line would give 2.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key<T>& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    const float f = span > 0.0f ? Ease((time - prev->time) / span) : 1.0f;
    if constexpr (std::is_same_v<T, glm::quat>) {
        // Slerp turns at an even rate for an even f and takes the shorter way round.
        return glm::slerp(prev->value, next->value, f);
    } else {
        return prev->value + (next->value - prev->value) * f;
    }
}

// The named points of a document, each on a bone of the plan.
std::vector<Anchor> ReadAnchors(const Reader& r, const json& document, const BodyPlan& plan) {
    std::vector<Anchor> read;
    const auto& anchors = r.Array(document, "anchors", "document", false);
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        const std::string at = "anchors[" + std::to_string(i) + "]";
        const auto& a = r.Object(anchors[i], at);
        Anchor anchor;
        anchor.name = r.Text(a, "name", at);
        const std::string bone = r.Text(a, "bone", at);
        // The name is resolved to an index here, so the plan's bones must have been read before
        // this is called.
        anchor.bone = plan.FindBone(bone);
        if (anchor.bone < 0) r.Fail(at, "no bone \"" + bone + "\"");
        anchor.position = r.Vec3Or(a, "position", glm::vec3(0.0f), at);
        read.push_back(anchor);
    }
    return read;
}

}  // namespace

glm::mat4 BoneTransform::Matrix() const {
    // Applied to a point, the scale comes first, then the rotation, then the move to the position.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m *= glm::mat4_cast(rotation);
    return glm::scale(m, scale);
}

glm::vec4 ParseHexColour(const std::string& text) {
    // The length is tested first, so the look at the first character is never made on an empty
    // text.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        throw std::invalid_argument("colour \"" + text + "\" is not #RRGGBB or #RRGGBBAA");
    }
    // Starting from ones leaves alpha opaque when the text has three channels.
    glm::vec4 c(1.0f);
    const std::size_t channels = (text.size() - 1) / 2;
    for (std::size_t i = 0; i < channels; ++i) {
        int value = 0;
        for (std::size_t j = 0; j < 2; ++j) {
            const char ch = text[1 + i * 2 + j];
            int digit = 0;
            if (ch >= '0' && ch <= '9') digit = ch - '0';
            else if (ch >= 'a' && ch <= 'f')
                digit = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F')
                digit = ch - 'A' + 10;
            else
                throw std::invalid_argument("colour \"" + text + "\" has a non-hex digit");
            // Two digits make one byte: "80" gives 8 * 16 + 0 = 128, which is stored as 128 / 255,
            // about 0.502.
            value = value * 16 + digit;
        }
        c[static_cast<int>(i)] = static_cast<float>(value) / 255.0f;
    }
    return c;
}

bool AnimationClip::HasTag(const std::string& tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Writes the bones that have a track and leaves the other entries of pose as they are, so a caller
// normally starts from the rest pose. bones must be the list the track indices were made for.
void AnimationClip::Sample(float time, const std::vector<Bone>& bones, Pose& pose) const {
    if (loop && length > 0.0f) {
        time = std::fmod(time, length);
        // fmod keeps the sign of the time, so a negative one is moved up into the clip: -0.25 in a
        // clip of length 1 becomes 0.75. A time equal to the length wraps to 0.
        if (time < 0.0f) time += length;
    } else {
        time = std::clamp(time, 0.0f, length);
    }
    for (const auto& track : tracks) {
        if (track.bone < 0 || static_cast<std::size_t>(track.bone) >= pose.size()) continue;
        const auto& rest = bones[static_cast<std::size_t>(track.bone)].rest;
        auto& out = pose[static_cast<std::size_t>(track.bone)];
        // Track values are offsets from the rest pose: added for position, multiplied for rotation
        // and scale. An empty channel returns the neutral value given here, which leaves the bone
        // at rest in that channel.
        out.position = rest.position + SampleKeys(track.position, time, glm::vec3(0.0f));
        out.rotation = rest.rotation * SampleKeys(track.rotation, time, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        out.scale = rest.scale * SampleKeys(track.scale, time, glm::vec3(1.0f));
    }
}

// Finds the events passed when the clip time moves from one value to the other, both counted
// without wrapping. The start is left out and the end included, so steps that follow on from each
// other do not report an event twice. The pointers lead into this clip's event list and are valid
// while that list is unchanged.
std::vector<const ClipEvent*> AnimationClip::EventsBetween(float from, float to) const {
    std::vector<const ClipEvent*> result;
    // Written as a negated test so that a NaN time also ends here with no events.
    if (!(to > from) || length <= 0.0f) return result;
    // (a, b], or [a, b] for a pass that begins after a wrap, where time 0 is reached anew.
    auto collect = [&](float a, float b, bool fromWrap) {
        for (const auto& e : events) {
            if ((e.time > a || (fromWrap && e.time == a)) && e.time <= b) result.push_back(&e);
        }
    };
    if (!loop) {
        // A from below 0 lets an event at time 0 be reported, while a from of exactly 0 counts it
        // as already passed.
        collect(std::max(from, -1.0f), std::min(to, length), false);
        return result;
    }
    // Brings the start into the clip, while the distance still to cover is kept apart in
    // remaining.
    float start = std::fmod(from, length);
    if (start < 0.0f) start += length;
    float remaining = to - from;
    bool wrapped = false;
    // A step longer than many loops still reports each event once for each pass, up to a bound.
    for (int pass = 0; remaining > 0.0f && pass < 64; ++pass) {
        // Each pass goes to the end of the clip or to the end of the step, whichever is nearer. In
        // a clip of length 1, a step from 0.9 to 1.2 reports events after 0.9 up to 1.0, then
        // wraps and reports those from 0 to 0.2 with 0 included.
        const float end = std::min(length, start + remaining);
        collect(start, end, wrapped);
        remaining -= end - start;
        start = 0.0f;
        wrapped = true;
    }
    return result;
}

BodyPlan BodyPlan::LoadFile(const std::string& path) { return Parse(ReadJsonFile(path), path); }

// Bones are read first because anchors and tracks look up their indices, and a clip's length is
// read before its tracks and events because their times are checked against it.
BodyPlan BodyPlan::Parse(const json& document, const std::string& source) {
    Reader r{source};
    r.Object(document, "document");
    BodyPlan plan;
    plan.name_ = r.Text(document, "bodyPlan", "document");

    const auto& bones = r.Array(document, "bones", "document", true);
    if (bones.empty()) r.Fail("bones", "a body plan needs at least one bone");
    if (bones.size() > static_cast<std::size_t>(kMaxBones)) {
        r.Fail("bones", "at most " + std::to_string(kMaxBones) + " bones");
    }
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const std::string at = "bones[" + std::to_string(i) + "]";
        const auto& b = r.Object(bones[i], at);
        Bone bone;
        bone.name = r.Text(b, "name", at);
        // Names must be unique, since FindBone returns the first match and a second bone of that
        // name could not be reached.
        if (plan.FindBone(bone.name) >= 0) r.Fail(at, "bone \"" + bone.name + "\" appears twice");
        if (b.contains("parent")) {
            const std::string parent = r.Text(b, "parent", at);
            // The bone itself is not in the list yet, so the search sees just the earlier ones.
            // This rules out loops and bones that are their own parent, and lets ComputeMatrices
            // work in a single pass.
            bone.parent = plan.FindBone(parent);
            if (bone.parent < 0) r.Fail(at, "parent \"" + parent + "\" is not an earlier bone");
        } else if (i != 0) {
            // The first bone cannot name a parent either, as none comes before it, so a plan has
            // exactly one root.
            r.Fail(at, "only the first bone may have no parent");
        }
        bone.rest = r.Transform(b, {}, at);
        plan.bones_.push_back(bone);
    }

    plan.anchors_ = ReadAnchors(r, document, plan);

    const auto& clips = r.Array(document, "clips", "document", false);
    for (std::size_t i = 0; i < clips.size(); ++i) {
        std::string at = "clips[" + std::to_string(i) + "]";
        const auto& c = r.Object(clips[i], at);
        AnimationClip clip;
        clip.name = r.Text(c, "name", at);
        // From here on, messages name the clip instead of its place in the list.
        at = "clip " + clip.name;
        if (plan.FindClip(clip.name)) r.Fail(at, "appears twice");
        clip.length = r.NumberOr(c, "length", 1.0f, at);
        if (!(clip.length > 0.0f)) r.Fail(at, "length must be above 0");
        if (auto it = c.find("loop"); it != c.end()) {
            if (!it->is_boolean()) r.Fail(at + ".loop", "expected true or false");
            clip.loop = it->get<bool>();
        }
        for (const auto& tag : r.Array(c, "tags", at, false)) {
            if (!tag.is_string()) r.Fail(at + ".tags", "expected texts");
            clip.tags.push_back(tag.get<std::string>());
        }
        if (auto it = c.find("tracks"); it != c.end()) {
            r.Object(*it, at + ".tracks");
            for (const auto& [boneName, t] : it->items()) {
                const std::string tat = at + " track " + boneName;
                r.Object(t, tat);
                BoneTrack track;
                track.bone = plan.FindBone(boneName);
                if (track.bone < 0) r.Fail(tat, "no bone \"" + boneName + "\"");
                for (const auto& [kind, keys] : t.items()) {
                    if (kind == "position") {
                        track.position = ReadKeys<glm::vec3>(r, keys, tat + ".position", false, clip.length);
                    } else if (kind == "rotation") {
                        track.rotation = ReadKeys<glm::quat>(r, keys, tat + ".rotation", true, clip.length);
                    } else if (kind == "scale") {
                        track.scale = ReadKeys<glm::vec3>(r, keys, tat + ".scale", false, clip.length);
                    } else {
                        // A misspelt channel is refused, as it would otherwise leave the bone
                        // still without any message.
                        r.Fail(tat, "unknown channel \"" + kind + "\"");
                    }
                }
                clip.tracks.push_back(std::move(track));
            }
        }
        for (const auto& e : r.Array(c, "events", at, false)) {
            r.Object(e, at + ".events");
            ClipEvent event{r.NumberOr(e, "time", 0.0f, at + ".events"), r.Text(e, "name", at + ".events")};
            if (event.time < 0.0f || event.time > clip.length + 1e-4f) r.Fail(at + ".events", "event outside the clip");
            clip.events.push_back(event);
        }
        // Insertion keeps events of equal time in file order (a stable sort).
        for (std::size_t k = 1; k < clip.events.size(); ++k) {
            // The strict comparison stops at an equal time, which keeps the order: times 0.5, 0.2,
            // 0.5 become 0.2, 0.5, 0.5 with the two later ones as they stood. EventsBetween then
            // returns the events of a pass in time order.
            for (std::size_t j = k; j > 0 && clip.events[j].time < clip.events[j - 1].time; --j) {
                std::swap(clip.events[j], clip.events[j - 1]);
            }
        }
        plan.clips_.push_back(std::move(clip));
    }
    return plan;
}

int BodyPlan::FindBone(const std::string& name) const {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const AnimationClip* BodyPlan::FindClip(const std::string& name) const {
    for (const auto& clip : clips_) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

// The pose has one entry per bone at the same index, which is the layout Sample and
// ComputeMatrices expect.
Pose BodyPlan::RestPose() const {
    Pose pose;
    pose.reserve(bones_.size());
    for (const auto& bone : bones_) pose.push_back(bone.rest);
    return pose;
}

void BodyPlan::ComputeMatrices(const Pose& pose, std::vector<glm::mat4>& out) const {
    out.resize(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        // A pose shorter than the bone list is filled up from the rest pose, and entries beyond
        // the list are ignored.
        const glm::mat4 local = i < pose.size() ? pose[i].Matrix() : bones_[i].rest.Matrix();
        const int parent = bones_[i].parent;
        // The parent has the lower index, so its matrix is already final here. With a root at
        // height 1 and a child 0.5 above it, both unrotated and unscaled, the child ends up at
        // 1.5.
        out[i] = parent >= 0 ? out[static_cast<std::size_t>(parent)] * local : local;
    }
}

// Reads the plan's name alone, because Parse needs the loaded plan before it can check the rest of
// the document.
std::string FigureData::PeekBodyPlan(const json& document, const std::string& source) {
    Reader r{source};
    r.Object(document, "document");
    return r.Text(document, "bodyPlan", "document");
}

FigureData FigureData::Parse(const json& document, const BodyPlan& plan, const std::string& source) {
    Reader r{source};
    r.Object(document, "document");
    FigureData figure;
    figure.name = r.Text(document, "figure", "document");
    figure.bodyPlan = r.Text(document, "bodyPlan", "document");
    // Bone indices are resolved against the plan passed in, so a document written for another plan
    // is refused before any lookup.
    if (figure.bodyPlan != plan.Name()) r.Fail("bodyPlan", "expected \"" + plan.Name() + "\"");
    figure.scale = r.NumberOr(document, "scale", 1.0f, "document");
    if (!(figure.scale > 0.0f)) r.Fail("scale", "must be above 0");

    const auto& palette = r.Array(document, "palette", "document", true);
    // The palette is read before the parts, because its size sets the highest colour a part may
    // use.
    if (palette.empty() || palette.size() > 64) r.Fail("palette", "needs 1 to 64 colours");
    for (std::size_t i = 0; i < palette.size(); ++i) {
        if (!palette[i].is_string()) r.Fail("palette[" + std::to_string(i) + "]", "expected \"#RRGGBB\"");
        try {
            // ParseHexColour knows nothing of the file; its error is caught and raised again with
            // the source and the palette entry.
            figure.palette.push_back(ParseHexColour(palette[i].get<std::string>()));
        } catch (const std::invalid_argument& e) {
            r.Fail("palette[" + std::to_string(i) + "]", e.what());
        }
    }

    if (auto it = document.find("bones"); it != document.end()) {
        r.Object(*it, "bones");
        for (const auto& [name, change] : it->items()) {
            const int bone = plan.FindBone(name);
            if (bone < 0) r.Fail("bones", "no bone \"" + name + "\" in " + plan.Name());
            // The plan's own rest transform is the base, so the stored change is the complete new
            // rest and can be assigned as it is.
            figure.boneChanges.push_back(
                {name, r.Transform(r.Object(change, "bones." + name), plan.Bones()[static_cast<std::size_t>(bone)].rest,
                                   "bones." + name)});
        }
    }

    figure.anchors = ReadAnchors(r, document, plan);

    const auto& parts = r.Array(document, "parts", "document", true);
    if (parts.empty()) r.Fail("parts", "a figure needs at least one part");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string at = "parts[" + std::to_string(i) + "]";
        const auto& p = r.Object(parts[i], at);
        PartData part;
        const std::string shape = r.Text(p, "shape", at);
        // A cone is a cylinder whose top radius is 0 unless the part states one, so the two share
        // one shape.
        if (shape == "box") part.shape = PartShape::Box;
        else if (shape == "sphere")
            part.shape = PartShape::Sphere;
        else if (shape == "cylinder" || shape == "cone")
            part.shape = PartShape::Cylinder;
        else if (shape == "capsule")
            part.shape = PartShape::Capsule;
        else if (shape == "lathe")
            part.shape = PartShape::Lathe;
        else if (shape == "extrude")
            part.shape = PartShape::Extrude;
        else
            r.Fail(at, "unknown shape \"" + shape + "\"");

        const std::string bone = r.Text(p, "bone", at);
        part.bone = plan.FindBone(bone);
        if (part.bone < 0) r.Fail(at, "no bone \"" + bone + "\"");
        part.colour = r.IntegerOr(p, "colour", 0, 0, static_cast<int>(figure.palette.size()) - 1, at);
        part.position = r.Vec3Or(p, "position", glm::vec3(0.0f), at);
        if (p.contains("rotation")) part.rotation = r.Euler(r.Vec3(p["rotation"], at + ".rotation"));
        part.scale = r.Vec3Or(p, "scale", glm::vec3(1.0f), at);
        part.size = r.Vec3Or(p, "size", glm::vec3(0.2f), at);
        // For a box this is the rounding of its edges, which is absent by default; a capsule
        // cannot do without a radius and gets 0.1.
        part.radius = r.NumberOr(p, "radius", part.shape == PartShape::Capsule ? 0.1f : 0.0f, at);
        part.radiusTop = r.NumberOr(p, "radiusTop", shape == "cone" ? 0.0f : 0.1f, at);
        part.radiusBottom = r.NumberOr(p, "radiusBottom", 0.1f, at);
        part.height = r.NumberOr(p, "height", 0.2f, at);
        part.depth = r.NumberOr(p, "depth", 0.05f, at);
        part.bevel = r.NumberOr(p, "bevel", 0.0f, at);
        // For a box, segments count the steps of the rounded edge, from 0 to 4. For the round
        // shapes they count the columns around the axis, where fewer than 3 would enclose nothing.
        const int defaultSegments = part.shape == PartShape::Box ? 1 : 12;
        part.segments = r.IntegerOr(p, "segments", defaultSegments, part.shape == PartShape::Box ? 0 : 3,
                                    part.shape == PartShape::Box ? 4 : 48, at);
        part.rings = r.IntegerOr(p, "rings", 8, 2, 32, at);
        part.outlineWeight = r.NumberOr(p, "outlined", 1.0f, at);
        if (part.outlineWeight < 0.0f || part.outlineWeight > 1.0f) r.Fail(at + ".outlined", "must be from 0 to 1");
        if (auto it = p.find("flat"); it != p.end()) {
            if (!it->is_boolean()) r.Fail(at + ".flat", "expected true or false");
            part.flat = it->get<bool>();
        }
        // Lathes and extrusions must have an outline; for the other shapes the list may be
        // missing, but its points are checked if it is there.
        for (const auto& point :
             r.Array(p, "outline", at, part.shape == PartShape::Lathe || part.shape == PartShape::Extrude)) {
            if (!point.is_array() || point.size() != 2) r.Fail(at + ".outline", "a point is [a, b]");
            part.outline.emplace_back(r.Number(point[0], at + ".outline"), r.Number(point[1], at + ".outline"));
        }

        // Checks that a size can be built from; the negated test refuses NaN along with zero and
        // negative values.
        auto positive = [&](float v, const char* what) {
            if (!(v > 0.0f)) r.Fail(at, std::string(what) + " must be above 0");
        };
        switch (part.shape) {
            case PartShape::Box:
            case PartShape::Sphere:
                positive(std::min({part.size.x, part.size.y, part.size.z}), "size");
                if (part.radius < 0.0f) r.Fail(at, "radius must not be negative");
                break;
            case PartShape::Cylinder:
                positive(part.height, "height");
                if (part.radiusTop < 0.0f || part.radiusBottom < 0.0f) r.Fail(at, "radii must not be negative");
                // One radius may be 0, which makes a pointed end, but not both.
                positive(part.radiusTop + part.radiusBottom, "a radius");
                break;
            case PartShape::Capsule:
                positive(part.radius, "radius");
                // The two half-spheres alone take up twice the radius. The defaults, height 0.2
                // and radius 0.1, just meet this and give a sphere.
                if (part.height < part.radius * 2.0f) r.Fail(at, "height must be at least twice the radius");
                break;
            case PartShape::Lathe:
                if (part.outline.size() < 2) r.Fail(at, "a lathe outline needs at least 2 points");
                for (const auto& q : part.outline) {
                    // A radius of 0 is allowed and puts the point on the axis, which is how an
                    // outline closes its ends.
                    if (q.x < 0.0f) r.Fail(at, "a lathe outline has no negative radius");
                }
                break;
            case PartShape::Extrude:
                if (part.outline.size() < 3) r.Fail(at, "an extruded outline needs at least 3 points");
                positive(part.depth, "depth");
                // The bevel is cut from both ends, so some of the side wall must remain between
                // them: a depth of 0.05 needs a bevel under 0.025. Whether the outline has an area
                // and can be cut into triangles is tested later, when the mesh is built.
                if (part.bevel < 0.0f || part.bevel * 2.0f >= part.depth)
                    r.Fail(at, "bevel must be under half the depth");
                break;
        }
        figure.parts.push_back(std::move(part));
    }
    return figure;
}

}  // namespace platform
