/*
 * Keeps the playback state of a tween and turns a position in its rounds into calls of the derived
 * class's ApplyRoundTime. A top-level tween is stepped through Advance, which spends the delay,
 * moves _position, renders, runs callbacks and ends in Finish. A nested one is placed by its
 * sequence through RenderNested, which runs none of the callbacks. Both go through Render, where
 * rounds, yoyo and easing are worked out. A callback may kill the tween, so Advance and Finish
 * check _active again before going on.
 */
#include "platform/animation/Tween.h"

#include "platform/core/Log.h"

#include <cmath>
#include <limits>

namespace platform {

Tween::Tween(float duration) : _duration(std::max(0.0f, duration)) {}

Tween::~Tween() {
    // A tween dropped without ending (its sequence was dropped) releases whoever awaited it.
    if (_completion && !_completion->IsCompleted()) _completion->TrySetCanceled();
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // A negative count means endless, and 0 becomes 1, so a finite tween has at least one round.
    _loops = loops < 0 ? Infinite : std::max(1, loops);
    _loopType = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetUpdate(TimeKind clock) {
    _clock = clock;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    // The const_cast serves to get a weak_ptr<Object>; weak_from_this on a const object yields a
    // weak_ptr<const Object>.
    _target = const_cast<Object&>(target).weak_from_this();
    _targetRaw = &target;
    _hasTarget = true;
    return *this;
}

Tween& Tween::SetLink(const Object& owner) {
    _links.push_back(const_cast<Object&>(owner).weak_from_this());
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    _onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    _onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    _onKill = std::move(callback);
    return *this;
}
Tween& Tween::OnRewind(std::function<void()> callback) {
    _onRewind = std::move(callback);
    return *this;
}

const Object* Tween::Target() const { return _hasTarget && LinksAlive() ? _targetRaw : nullptr; }

bool Tween::LinksAlive() const {
    auto alive = [](const std::weak_ptr<Object>& weak) {
        auto locked = weak.lock();
        // An object can be marked destroyed while some shared_ptr still holds it, so a successful
        // lock alone is not enough.
        return locked && !locked->IsDestroyed();
    };
    if (_hasTarget && !alive(_target)) return false;
    for (const auto& link : _links)
        if (!alive(link)) return false;
    return true;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return _duration;
    if (_loops == Infinite) return std::numeric_limits<float>::infinity();
    return _duration * static_cast<float>(_loops);
}

float Tween::SpanInSequence() const {
    // An endless tween inside a sequence plays one round.
    const float rounds = _loops == Infinite ? 1.0f : static_cast<float>(_loops);
    // With a delay of 0.2, a duration of 0.5 and two loops this is 1.2; the delay is counted once.
    return _delay + _duration * rounds;
}

void Tween::Play() {
    if (!_active || _parent) return;
    _playing = true;
}

void Tween::Pause() {
    if (!_active || _parent) return;
    _playing = false;
}

void Tween::PlayForward() {
    if (!_active || _parent) return;
    _backwards = false;
    _playing = true;
}

void Tween::PlayBackwards() {
    if (!_active || _parent) return;
    _backwards = true;
    _playing = true;
}

void Tween::Rewind() {
    if (!_active || _parent) return;
    GoToStart();
    RunCallback(_onRewind, "rewind");
}

void Tween::Restart() {
    if (!_active || _parent) return;
    GoToStart();
    _playing = true;
}

void Tween::GoToStart() {
    _playing = false;
    _backwards = false;
    _complete = false;
    _delayElapsed = 0.0f;
    // A tween that never started has written nothing, so there is nothing to put back. _started
    // stays set, so OnStart does not run again after a rewind.
    if (_started && LinksAlive()) Render(0.0f);
    _position = 0.0f;
}

void Tween::Complete() {
    if (!_active || _parent || _complete) return;
    if (!LinksAlive()) {
        KillNow(false);
        return;
    }
    const float end = _loops == Infinite ? _duration : Duration();
    _started = true;
    _backwards = false;
    _delayElapsed = _delay;
    _position = end;
    Render(end);
    Finish();
}

void Tween::Kill(bool complete) {
    if (!_active || _parent) return;
    KillNow(complete);
}

void Tween::KillNow(bool complete) {
    if (!_active) return;
    if (complete && !_complete) {
        // Finish resolves the awaitable in here, so the cancel below only reaches tweens that end
        // without completing.
        Complete();
        if (!_active) return;  // completing killed it already
    }
    _active = false;
    _playing = false;
    if (_completion && !_completion->IsCompleted()) _completion->TrySetCanceled();
    RunCallback(_onKill, "kill");
}

Task<void> Tween::WaitForCompletion() {
    if (!_active) {
        if (_complete) return Task<void>::CompletedTask();
        return FromCanceled();
    }
    // A reusable tween that completed and was played again waits for its next end.
    if (!_completion || (_completion->IsCompleted() && !_complete)) _completion.emplace();
    return _completion->GetTask();
}

void Tween::RunCallback(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error("Tween {} callback failed: {}", what, e.what());
    }
}

void Tween::Advance(float dt) {
    if (!_active || !_playing) return;
    if (!_backwards && _delayElapsed < _delay) {
        _delayElapsed += dt;
        if (_delayElapsed < _delay) return;
        // Time beyond the delay goes into the first round: with 0.01 of the delay left and a frame
        // of 0.03, the tween moves 0.02.
        dt = _delayElapsed - _delay;
        _delayElapsed = _delay;
    }
    if (!_started) {
        _started = true;
        RunCallback(_onStart, "start");
        if (!_active) return;
    }
    // Infinity for an endless tween, so the snap to the end below never applies to it.
    const float total = Duration();
    if (_backwards) {
        _position = std::max(0.0f, _position - dt);
    } else {
        _position += dt;
        // Frame times summed in floats fall a hair short of the end; that hair is not worth a frame.
        if (_position > total - 1e-5f) _position = total;
    }
    _complete = false;
    Render(_position);
    if (!_active) return;
    RunCallback(_onUpdate, "update");
    if (!_active) return;
    if (!_backwards && _loops != Infinite && _position >= total) {
        Finish();
    } else if (_backwards && _position <= 0.0f) {
        // Reaching the start backwards pauses the tween but neither completes nor auto-kills it,
        // so it can be played forward again.
        _playing = false;
        RunCallback(_onRewind, "rewind");
    }
}

void Tween::Finish() {
    // Set before OnComplete so that the callback already sees the tween as complete. Awaiters are
    // resolved after it, and OnKill comes last.
    _complete = true;
    _playing = false;
    RunCallback(_onComplete, "complete");
    if (_completion && !_completion->IsCompleted()) _completion->TrySetResult();
    if (_autoKill && _active) {
        _active = false;
        RunCallback(_onKill, "kill");
    }
}

void Tween::Render(float position) {
    const float d = _duration;
    float roundTime = 0.0f;
    long long round = 0;
    if (d <= 0.0f) {
        // A zero-length tween is at its end as soon as it plays.
        roundTime = 0.0f;
        // Picks the last round, so a zero-length yoyo tween with two loops ends reversed, at
        // fraction 0, on its start value.
        round = _loops == Infinite ? 0 : _loops - 1;
    } else if (_loops != Infinite && position >= Duration()) {
        round = _loops - 1;
        roundTime = d;
    } else {
        // With d 0.5, position 1.2 is round 2 at time 0.2. Position 1.0 of a three-loop tween is
        // first round 2 at time 0, then becomes round 1 at time 0.5 below.
        round = static_cast<long long>(std::floor(position / d));
        roundTime = position - static_cast<float>(round) * d;
        // Exactly on a boundary the round that just ended shows its end; the next one starts after it.
        if ((roundTime <= 0.0f && round > 0) || (_loops != Infinite && round >= _loops)) {
            round = std::min<long long>(round - 1, _loops == Infinite ? round - 1 : _loops - 1);
            roundTime = d;
        }
    }
    bool reversed = _loopType == LoopType::Yoyo && round % 2 == 1;
    // With d 0.5, time 0.1 becomes 0.4. The ease sees the mirrored time, so the way back retraces
    // the same curve.
    if (reversed) roundTime = d - roundTime;
    float fraction = d <= 0.0f ? (reversed ? 0.0f : 1.0f) : roundTime / d;
    ApplyRoundTime(roundTime, Evaluate(_ease, fraction));
}

void Tween::RenderNested(float time) {
    float position = time - _delay;
    if (position < 0.0f) {
        // Before its place on the timeline: untouched until it has been reached once.
        if (!_started) return;
        // Stepping back past a tween already reached shows its start, not the last value drawn.
        position = 0.0f;
    }
    _started = true;
    const float rounds = _loops == Infinite ? 1.0f : static_cast<float>(_loops);
    position = std::min(position, _duration * rounds);
    _position = position;
    if (_loops == Infinite) {
        // Posing as a single round makes Render take its end-of-tween branch when position equals
        // the duration.
        const int saved = _loops;
        _loops = 1;
        Render(position);
        _loops = saved;
    } else {
        Render(position);
    }
}

}  // namespace platform
