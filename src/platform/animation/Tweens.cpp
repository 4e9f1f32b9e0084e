/*
 * Creates tweens, enters them in one engine list and steps that list once a frame. Each factory
 * builds a tween and registers it; the transform ones also set the target, which lets Kill and
 * IsTweening find the tween and ends it with the object. The engine's hook is held while the list
 * has entries, and Step skips and then drops tweens that are killed or have been adopted by a
 * sequence. A new tween plays from the next step unless paused, so settings and sequence building
 * belong right after creation.
 */
#include "platform/animation/Tweens.h"

#include "platform/core/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Transform.h"

namespace platform {

// Holds the top-level tweens and advances them once a frame.
class TweenEngine {
public:
    static TweenEngine& Instance() {
        // Never destroyed: tweens may still be held when the process exits.
        static auto& engine = *new TweenEngine();
        return engine;
    }

    void Add(const std::shared_ptr<Tween>& tween) {
        // A tween entered twice would advance two times per frame.
        if (std::find(_tweens.begin(), _tweens.end(), tween) != _tweens.end()) return;
        if (_tweens.empty()) _hook = FrameLoop::AddHook(FramePhase::AfterUpdate, [this] { Step(); });
        _tweens.push_back(tween);
    }

    void Step() {
        // Callbacks may add tweens and so reallocate _tweens; the copy keeps the loop valid and
        // each tween alive. A tween added meanwhile takes its first step next time.
        auto snapshot = _tweens;
        for (const auto& tween : snapshot) {
            // Checked here for each tween, because one stepped earlier in this loop may have
            // killed it or put it in a sequence.
            if (!tween->_active || tween->_parent) continue;
            if (!tween->LinksAlive()) {
                // Comes before Advance, so the setter is not called once a linked object is gone;
                // OnKill still runs and awaiters are cancelled.
                tween->KillNow(false);
                continue;
            }
            const float dt = tween->_clock == TimeKind::Scaled ? Time::DeltaTime() : Time::UnscaledDeltaTime();
            try {
                tween->Advance(dt);
            } catch (const std::exception& e) {
                Log::Error("Tween failed and was killed: {}", e.what());
                tween->KillNow(false);
            }
        }
        // Paused and completed tweens that are still active stay listed, ready to be played again.
        std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return !t->_active || t->_parent; });
        if (_tweens.empty()) _hook.Reset();
    }

    // Returns a copy, so callers can kill tweens while looping over it. The filter matters because
    // killed tweens can stay in the list until the next step.
    std::vector<std::shared_ptr<Tween>> Alive() const {
        std::vector<std::shared_ptr<Tween>> alive;
        for (const auto& tween : _tweens)
            if (tween->_active && !tween->_parent) alive.push_back(tween);
        return alive;
    }

private:
    std::vector<std::shared_ptr<Tween>> _tweens;
    Subscription _hook;
};

namespace {

template <typename T>
std::shared_ptr<T> Register(std::shared_ptr<T> tween) {
    TweenEngine::Instance().Add(tween);
    return tween;
}

// Transform helpers read and write through a weak reference, so a tween outliving its transform by a
// frame never dereferences it.
template <typename Get, typename Set>
auto OnTransform(Transform& transform, Get get, Set set) {
    std::weak_ptr<Object> weak = transform.weak_from_this();
    Transform* raw = &transform;
    auto alive = [weak] {
        auto locked = weak.lock();
        return locked && !locked->IsDestroyed();
    };
    using Value = std::decay_t<decltype(get(*raw))>;
    // A dead transform reads as a default Value and ignores writes; raw is only followed after the
    // check.
    auto getter = [alive, raw, get] { return alive() ? Value(get(*raw)) : Value(); };
    auto setter = [alive, raw, set](const auto& value) {
        if (alive()) set(*raw, value);
    };
    return std::pair{getter, setter};
}

}  // namespace

// Sets no target: until the caller does, Kill and IsTweening cannot find this tween by object. The
// same holds for the other To overloads and the fades.
std::shared_ptr<FloatTweener> Tweens::To(std::function<float()> getter, std::function<void(const float&)> setter,
                                         float end, float duration) {
    return Register(std::make_shared<FloatTweener>(std::move(getter), std::move(setter), end, duration));
}

std::shared_ptr<Vec2Tweener> Tweens::To(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
                                        glm::vec2 end, float duration) {
    return Register(std::make_shared<Vec2Tweener>(std::move(getter), std::move(setter), end, duration));
}

std::shared_ptr<Vec3Tweener> Tweens::To(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                                        glm::vec3 end, float duration) {
    return Register(std::make_shared<Vec3Tweener>(std::move(getter), std::move(setter), end, duration));
}

std::shared_ptr<ColourTweener> Tweens::To(std::function<glm::vec4()> getter,
                                          std::function<void(const glm::vec4&)> setter, glm::vec4 end, float duration) {
    return Register(std::make_shared<ColourTweener>(std::move(getter), std::move(setter), end, duration));
}

std::shared_ptr<FloatTweener> Tweens::Fade(std::function<float()> getAlpha, std::function<void(const float&)> setAlpha,
                                           float end, float duration) {
    return To(std::move(getAlpha), std::move(setAlpha), end, duration);
}

std::shared_ptr<FloatTweener> Tweens::FadeColour(std::function<glm::vec4()> getColour,
                                                 std::function<void(const glm::vec4&)> setColour, float endAlpha,
                                                 float duration) {
    auto getter = [getColour] { return getColour().a; };
    auto setter = [getColour, setColour](const float& alpha) {
        // Reads the colour afresh on each write, so changes made to red, green and blue during the
        // fade survive.
        glm::vec4 colour = getColour();
        colour.a = alpha;
        setColour(colour);
    };
    return To(std::move(getter), std::move(setter), endAlpha, duration);
}

std::shared_ptr<Vec3Tweener> Tweens::Move(Transform& transform, glm::vec3 end, float duration) {
    auto [getter, setter] = OnTransform(
        transform, [](Transform& t) { return t.Position(); },
        [](Transform& t, const glm::vec3& v) { t.SetPosition(v); });
    auto tween = Register(std::make_shared<Vec3Tweener>(getter, setter, end, duration));
    tween->SetTarget(transform);
    return tween;
}

std::shared_ptr<Vec3Tweener> Tweens::LocalMove(Transform& transform, glm::vec3 end, float duration) {
    auto [getter, setter] = OnTransform(
        transform, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); });
    auto tween = Register(std::make_shared<Vec3Tweener>(getter, setter, end, duration));
    tween->SetTarget(transform);
    return tween;
}

std::shared_ptr<Vec3Tweener> Tweens::Scale(Transform& transform, glm::vec3 end, float duration) {
    auto [getter, setter] = OnTransform(
        transform, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); });
    auto tween = Register(std::make_shared<Vec3Tweener>(getter, setter, end, duration));
    tween->SetTarget(transform);
    return tween;
}

std::shared_ptr<Vec3Tweener> Tweens::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, glm::vec3(end), duration);
}

// The angles name the final local orientation: from no rotation, 270 degrees about one axis turns
// 90 the other way.
std::shared_ptr<RotationTweener> Tweens::Rotate(Transform& transform, glm::vec3 eulerDegrees, float duration) {
    auto [getter, setter] = OnTransform(
        transform, [](Transform& t) { return t.LocalRotation(); },
        [](Transform& t, const glm::quat& q) { t.SetLocalRotation(q); });
    auto tween =
        Register(std::make_shared<RotationTweener>(getter, setter, eulerDegrees, RotationTweener::Mode::To, duration));
    tween->SetTarget(transform);
    return tween;
}

// The angles are a turn on top of the starting rotation, so 270 degrees about one axis turns the
// full 270.
std::shared_ptr<RotationTweener> Tweens::RotateBy(Transform& transform, glm::vec3 eulerDegrees, float duration) {
    auto [getter, setter] = OnTransform(
        transform, [](Transform& t) { return t.LocalRotation(); },
        [](Transform& t, const glm::quat& q) { t.SetLocalRotation(q); });
    auto tween =
        Register(std::make_shared<RotationTweener>(getter, setter, eulerDegrees, RotationTweener::Mode::By, duration));
    tween->SetTarget(transform);
    return tween;
}

// The points are in the space of Position and need not include the current one, which PathTweener
// puts in front.
std::shared_ptr<PathTweener> Tweens::Path(Transform& transform, std::vector<glm::vec3> points, float duration,
                                          PathType type) {
    auto [getter, setter] = OnTransform(
        transform, [](Transform& t) { return t.Position(); },
        [](Transform& t, const glm::vec3& v) { t.SetPosition(v); });
    auto tween = Register(std::make_shared<PathTweener>(getter, setter, std::move(points), type, duration));
    tween->SetTarget(transform);
    return tween;
}

std::shared_ptr<PathTweener> Tweens::LocalPath(Transform& transform, std::vector<glm::vec3> points, float duration,
                                               PathType type) {
    auto [getter, setter] = OnTransform(
        transform, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); });
    auto tween = Register(std::make_shared<PathTweener>(getter, setter, std::move(points), type, duration));
    tween->SetTarget(transform);
    return tween;
}

// An empty sequence left playing until the next step would finish at length zero and refuse
// further items, so fill or pause it first.
std::shared_ptr<Sequence> Tweens::CreateSequence() { return Register(std::make_shared<Sequence>()); }

int Tweens::Kill(const Object& target, bool complete) {
    int killed = 0;
    for (const auto& tween : TweenEngine::Instance().Alive()) {
        // Nested tweens are not in the Alive list, so one inside a sequence is not matched; the
        // sequence is matched only by its own target.
        if (tween->Target() != &target) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

void Tweens::KillAll(bool complete) {
    // Tweens started by a callback during the loop are not in the copy and survive.
    for (const auto& tween : TweenEngine::Instance().Alive()) tween->Kill(complete);
}

// A paused tween on the object does not count here, though ActiveCount includes it.
bool Tweens::IsTweening(const Object& target) {
    for (const auto& tween : TweenEngine::Instance().Alive())
        if (tween->Target() == &target && tween->IsPlaying()) return true;
    return false;
}

std::size_t Tweens::ActiveCount() { return TweenEngine::Instance().Alive().size(); }

void Tweens::Play(const std::shared_ptr<Tween>& tween) {
    // Enters an unlisted tween, such as one built without a factory. _playing is not touched, so a
    // paused tween stays paused.
    if (tween && tween->IsActive() && !tween->IsNested()) TweenEngine::Instance().Add(tween);
}

}  // namespace platform
