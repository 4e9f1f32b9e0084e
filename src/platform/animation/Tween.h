#pragma once
// A tween changes a value over time: a position, a scale, an alpha, a material's float. The engine
// advances every playing tween once per frame, after the updates, on the scaled clock (stops when the
// game is paused) or the unscaled one (dialogs, hints). A tween may wait before it starts, repeat (from
// the start, or back and forth), ease its progress, and be killed with or without jumping to its end.
// A tween tied to a target or an owner object is killed, without completing, as soon as that object is
// destroyed, so no tween ever touches a destroyed object. Await a tween through WaitForCompletion.
//
// Tweens are shared: the engine holds the playing ones, callers may keep a pointer as long as they like
// (a killed tween just stops being active). Settings are chained: Tweens::Scale(t, 1.2f, 0.2f)
// ->SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo).

#include "platform/animation/Ease.h"
#include "platform/core/Object.h"
#include "platform/core/Task.h"
#include "platform/core/Time.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>

namespace platform {

enum class LoopType : std::uint8_t {
    Restart,  // every round runs from the start to the end
    Yoyo,     // odd rounds run backwards, so two rounds go there and back
};

class Sequence;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    // Repeat for ever.
    static constexpr int Infinite = -1;

    explicit Tween(float duration);
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings. They belong before the tween starts; a tween inside a sequence is driven by it and uses
    // only its ease, loops, delay and target.
    Tween& SetEase(Ease ease);
    // loops: how many rounds (1 by default); Infinite repeats until killed.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    Tween& SetUpdate(TimeKind clock);
    // A tween that is not auto-killed stays alive after its end, paused, to be played again.
    Tween& SetAutoKill(bool autoKill);
    // The object this tween changes: Tweens::Kill(target) finds it, and its destruction kills it.
    Tween& SetTarget(const Object& target);
    // An object whose destruction kills this tween, besides its target.
    Tween& SetLink(const Object& owner);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    // Called when the tween reaches its start playing backwards, or is rewound.
    Tween& OnRewind(std::function<void()> callback);

    // Control. All of these do nothing on a tween inside a sequence or on a killed tween.
    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    // Back to the start, paused. The delay will be waited for again.
    void Rewind();
    // Back to the start and playing.
    void Restart();
    // Jumps to the end and completes; an endless tween jumps to the end of its first round.
    void Complete();
    // Stops the tween for good. With complete it first jumps to its end and completes; otherwise its
    // awaitable is cancelled.
    void Kill(bool complete = false);

    // Completes when the tween ends (its last round is done, or it is killed with complete); is cancelled
    // when it is killed without completing. An endless tween completes only through Kill(true).
    Task<void> WaitForCompletion();

    bool IsActive() const { return _active; }
    bool IsPlaying() const { return _active && _playing; }
    bool IsComplete() const { return _complete; }
    bool IsBackwards() const { return _backwards; }
    bool IsNested() const { return _parent != nullptr; }
    // One round's length; with loops, all rounds (infinity for an endless tween). Without the delay.
    float Duration(bool includeLoops = true) const;
    // Time played into the rounds, without the delay.
    float Elapsed() const { return _position; }
    int Loops() const { return _loops; }
    LoopType GetLoopType() const { return _loopType; }
    float GetDelay() const { return _delay; }
    Ease GetEase() const { return _ease; }
    TimeKind Clock() const { return _clock; }
    const Object* Target() const;
    // False once the target or an owner is destroyed.
    bool LinksAlive() const;

protected:
    // Writes the value for a time within one round (0 to the round's length, already turned around for a
    // backwards yoyo round); eased is the eased fraction of the round.
    virtual void ApplyRoundTime(float roundTime, float eased) = 0;
    // Forgets captured start values, so that the next apply reads them again.
    virtual void ResetCapture() {}

    float RoundDuration() const { return _duration; }
    void SetRoundDuration(float duration) { _duration = duration; }

private:
    friend class Sequence;
    friend class TweenEngine;

    // The frame step of a top-level tween.
    void Advance(float dt);
    // Shows the tween at a time into its rounds.
    void Render(float position);
    // Driven by a sequence: time since the tween's place in it, delay included.
    void RenderNested(float time);
    float SpanInSequence() const;
    void Finish();
    void GoToStart();
    void KillNow(bool complete);
    void RunCallback(const std::function<void()>& callback, const char* what);

    float _duration;
    float _delay = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    TimeKind _clock = TimeKind::Scaled;
    bool _autoKill = true;

    bool _active = true;
    bool _playing = true;
    bool _backwards = false;
    bool _started = false;
    bool _complete = false;
    float _delayElapsed = 0.0f;
    float _position = 0.0f;

    std::weak_ptr<Object> _target;
    bool _hasTarget = false;
    const Object* _targetRaw = nullptr;
    std::vector<std::weak_ptr<Object>> _links;
    Sequence* _parent = nullptr;

    std::function<void()> _onStart, _onUpdate, _onComplete, _onKill, _onRewind;
    std::optional<TaskCompletionSource<void>> _completion;
};

namespace detail {
// Lands exactly on the end value at the end, which a + (b - a) * t does not always do in floats.
inline float Mix(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
template <glm::length_t N>
glm::vec<N, float> Mix(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}
}  // namespace detail

// Tweens a value of type T (float, glm::vec2, glm::vec3, glm::vec4 for colours) through a getter and a
// setter. The start value is read when the tween first applies, after its delay, so a tween appended
// to a sequence starts where the one before it left the value.
template <typename T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _endOrBy(end) {}

    // The end value is an offset from the start value.
    Tweener& SetRelative(bool relative = true) {
        _relative = relative;
        return *this;
    }
    // Starts from this value instead of the current one.
    Tweener& From(T start) {
        _from = start;
        return *this;
    }

protected:
    void ApplyRoundTime(float, float eased) override {
        if (!_captured) {
            _start = _from ? *_from : _getter();
            _end = _relative ? _start + _endOrBy : _endOrBy;
            _captured = true;
        }
        _setter(detail::Mix(_start, _end, eased));
    }
    void ResetCapture() override { _captured = false; }

private:
    Getter _getter;
    Setter _setter;
    T _endOrBy;
    std::optional<T> _from;
    T _start{};
    T _end{};
    bool _relative = false;
    bool _captured = false;
};

using FloatTweener = Tweener<float>;
using Vec2Tweener = Tweener<glm::vec2>;
using Vec3Tweener = Tweener<glm::vec3>;
using ColourTweener = Tweener<glm::vec4>;

}  // namespace platform
