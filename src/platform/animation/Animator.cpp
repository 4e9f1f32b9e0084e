/*
 * Plays a controller's states, fades between them and writes the blended curve values to bound
 * properties. SetController turns names into indices, and playback then works on those. A frame
 * driver calls Advance, which moves time on, gathers clip events, ends or starts a transition and
 * updates the outputs. Enter, exit and clip-event notices are queued meanwhile and raised by Flush
 * once the step is done, so handlers find a settled state and may call Play or CrossFade
 * themselves.
 */
#include "platform/animation/Animator.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

#include <cmath>
#include <stdexcept>

namespace platform {

// ---- controller data --------------------------------------------------------------------------------

float PropertyTrack::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // Times outside the keys hold the first or last value, so the search below deals only with
    // times between them.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Relies on keys sorted by time: the first key not earlier than the given time closes the
        // segment.
        if (time > keys[i].time) continue;
        const AnimationKey& a = keys[i - 1];
        const AnimationKey& b = keys[i];
        const float span = b.time - a.time;
        const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
        // The earlier key's ease shapes the segment. Keys of 10 at time 0 and 20 at time 2, read
        // at 0.5, give t = 0.25 and, with a linear ease, 12.5.
        return a.value + (b.value - a.value) * platform::Evaluate(a.ease, t);
    }
    return keys.back().value;
}

const PropertyTrack* AnimatorClip::FindTrack(const std::string& property) const {
    for (const auto& track : tracks)
        if (track.property == property) return &track;
    return nullptr;
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimatorClip> clip,
                                            std::string tag) {
    states.push_back(AnimatorState{std::move(name), std::move(tag), std::move(clip), 1.0f, {}, {}});
    return states.back();
}

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    parameters.push_back(AnimatorParameter{std::move(name), type, defaultValue});
}

AnimatorState* AnimatorController::FindState(const std::string& name) {
    for (auto& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

// ---- the frame driver -------------------------------------------------------------------------------

namespace {

// Steps the enabled animators from one shared frame hook, which exists only while the list has
// entries. The pointers are not owned, so an animator must be removed before it is destroyed.
class AnimatorDriver {
public:
    static AnimatorDriver& Instance() {
        // Never destroyed: animators may be released after static destruction began.
        static auto& driver = *new AnimatorDriver();
        return driver;
    }
    void Add(Animator* animator) {
        // A second entry would advance the animator twice in a frame.
        if (std::find(_animators.begin(), _animators.end(), animator) != _animators.end()) return;
        if (_animators.empty()) _hook = FrameLoop::AddHook(FramePhase::AfterUpdate, [this] { Step(); });
        _animators.push_back(animator);
    }
    void Remove(Animator* animator) {
        std::erase(_animators, animator);
        if (_animators.empty()) _hook.Reset();
    }

private:
    void Step() {
        // Handlers raised by Advance can enable or disable animators and so change the live list
        // during the loop. One added meanwhile is first stepped in the next frame.
        auto snapshot = _animators;
        for (Animator* animator : snapshot) {
            // One that an earlier one's event disabled this frame is skipped.
            if (std::find(_animators.begin(), _animators.end(), animator) == _animators.end()) continue;
            const auto mode = animator->UpdateMode();
            if (mode == AnimatorUpdateMode::Manual) continue;
            const float dt = mode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
            // A failure is logged and the remaining animators still advance.
            try {
                animator->Advance(dt);
            } catch (const std::exception& e) {
                Log::Error(
                    "Animator on {} failed: {}",
                    (animator->HasGameObject() ? animator->GetGameObject().DisplayText() : std::string("(no object)")),
                    e.what());
            }
        }
    }

    std::vector<Animator*> _animators;
    Subscription _hook;
};

bool IsTrue(float value) { return value != 0.0f; }

}  // namespace

// ---- animator ---------------------------------------------------------------------------------------

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and machines, so hashes may be kept as constants.
    std::uint32_t hash = 2166136261u;
    // Bytes are taken as unsigned, so names beyond ASCII hash alike whether plain char is signed
    // or not.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    // A hash can come out negative; only 0 is treated as no state.
    return static_cast<int>(hash);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // The info given when nothing plays has hash 0 and matches no name.
    return nameHash != 0 && nameHash == Animator::StringToHash(name);
}
bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return nameHash != 0 && tagHash == Animator::StringToHash(tag);
}

Animator::Animator() = default;

std::string Animator::Where() const {
    return HasGameObject() ? GetGameObject().DisplayText() : std::string("(no object)");
}
Animator::~Animator() { AnimatorDriver::Instance().Remove(this); }

void Animator::OnEnable() { AnimatorDriver::Instance().Add(this); }

void Animator::OnDisable() {
    AnimatorDriver::Instance().Remove(this);
    // Notices not yet raised are dropped. Reset then queues a new Enter for the default state,
    // which waits for the next Flush.
    if (!_keepStateOnDisable) {
        _notices.clear();
        Reset();
    }
}

void Animator::OnDestroy() { AnimatorDriver::Instance().Remove(this); }

void Animator::SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

// Everything is built in locals and assigned at the end, so a controller that names an unknown
// state or parameter throws and leaves the present one untouched. Null clears the animator.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    std::vector<RuntimeState> states;
    std::unordered_map<int, int> parameterIndex;
    std::vector<AnimatorParameterType> types;
    if (controller) {
        for (const auto& parameter : controller->parameters) {
            // If two names share a hash, emplace keeps the first index. The type is still added,
            // so indices stay in step with the controller's parameters.
            parameterIndex.emplace(StringToHash(parameter.name), static_cast<int>(types.size()));
            types.push_back(parameter.type);
        }
        // An index into the controller's states is also valid for the compiled list, since both
        // have the same order. A transition can thus name a state that is compiled later.
        auto stateIndex = [&](const std::string& name) {
            for (std::size_t i = 0; i < controller->states.size(); ++i)
                if (controller->states[i].name == name) return static_cast<int>(i);
            throw std::invalid_argument("Animator controller: no state named \"" + name + "\"");
        };
        auto parameter = [&](const std::string& name) {
            auto it = parameterIndex.find(StringToHash(name));
            if (it == parameterIndex.end())
                throw std::invalid_argument("Animator controller: no parameter named \"" + name + "\"");
            return it->second;
        };
        auto compile = [&](const AnimatorTransition& transition) {
            // Keeps a pointer into the controller, which stays valid because _controller shares
            // ownership of it.
            RuntimeTransition runtime{stateIndex(transition.destination), {}, &transition};
            for (const auto& condition : transition.conditions)
                runtime.conditions.push_back({condition.mode, parameter(condition.parameter), condition.threshold});
            return runtime;
        };
        for (const auto& state : controller->states) {
            // Tag hash 0 means no tag, and speed parameter -1 means that the state's own speed is
            // used alone.
            RuntimeState runtime{StringToHash(state.name),
                                 state.tag.empty() ? 0 : StringToHash(state.tag),
                                 state.speedParameter.empty() ? -1 : parameter(state.speedParameter),
                                 {},
                                 &state};
            for (const auto& transition : state.transitions) runtime.transitions.push_back(compile(transition));
            states.push_back(std::move(runtime));
        }
        // Transitions from any state are kept after the states, on a state of their own that is never played.
        RuntimeState any{0, 0, -1, {}, nullptr};
        for (const auto& transition : controller->anyStateTransitions) any.transitions.push_back(compile(transition));
        states.push_back(std::move(any));
        // Called only for its throw: an unknown default state is refused here, before Reset has to
        // find it.
        if (!controller->defaultState.empty()) (void)stateIndex(controller->defaultState);
    }
    _controller = std::move(controller);
    _states = std::move(states);
    _parameterIndex = std::move(parameterIndex);
    _parameterTypes = std::move(types);
    // Notices of the old controller must not reach handlers after the change; Reset then queues
    // the Enter for the new start state.
    _notices.clear();
    Reset();
}

// Returns to the default state at time 0, or to the first state when no default is named.
// Parameters get their defaults, except that triggers start unset. Without a controller or states
// nothing is entered.
void Animator::Reset() {
    _inTransition = false;
    _transitionElapsed = 0.0f;
    _transitionDuration = 0.0f;
    _next = {};
    _current = {};
    _playback.clear();
    _parameters.clear();
    if (!_controller) return;
    for (const auto& parameter : _controller->parameters)
        _parameters.push_back(parameter.type == AnimatorParameterType::Trigger ? 0.0f : parameter.defaultValue);
    if (_controller->states.empty()) return;
    int start = 0;
    if (!_controller->defaultState.empty()) start = FindState(StringToHash(_controller->defaultState));
    _current = Playing{start, 0.0f, 0.0f, true};
    // Only queued: Reset does not flush, so handlers hear of it at the next Advance or the next
    // direct Play or cross-fade.
    _notices.push_back({Notice::Kind::Enter, InfoOf(_current), {}});
    UpdateOutputs();
}

int Animator::FindState(int nameHash) const {
    if (nameHash == 0) return -1;
    // The last entry holds the any-state transitions and must not be found. Comparing i + 1 also
    // avoids size() - 1 wrapping round when the list is empty.
    for (std::size_t i = 0; i + 1 < _states.size(); ++i)
        if (_states[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

int Animator::FindParameter(int id) const {
    auto it = _parameterIndex.find(id);
    return it == _parameterIndex.end() ? -1 : it->second;
}

// Used by the setters, which warn about an unknown hash and change nothing. The getters call
// FindParameter and quietly give 0 or false.
int Animator::RequireParameter(int id) {
    const int index = FindParameter(id);
    if (index < 0) Log::Warning("Animator on {}: no parameter with hash {}", Where(), id);
    return index;
}

// Parameters of every type are stored as floats. A trigger stays at 1 until a transition that
// tests it starts, or until ResetTrigger or Reset clears it.
void Animator::SetTrigger(int id) {
    if (const int i = RequireParameter(id); i >= 0) _parameters[static_cast<std::size_t>(i)] = 1.0f;
}
void Animator::ResetTrigger(int id) {
    if (const int i = RequireParameter(id); i >= 0) _parameters[static_cast<std::size_t>(i)] = 0.0f;
}
void Animator::SetFloat(int id, float value) {
    if (const int i = RequireParameter(id); i >= 0) _parameters[static_cast<std::size_t>(i)] = value;
}
float Animator::GetFloat(int id) const {
    const int i = FindParameter(id);
    return i < 0 ? 0.0f : _parameters[static_cast<std::size_t>(i)];
}
void Animator::SetBool(int id, bool value) {
    if (const int i = RequireParameter(id); i >= 0) _parameters[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(int id) const { return IsTrue(GetFloat(id)); }

// Greater than zero in every case, because callers divide by it: a state without a clip, or with a
// clip of no length, counts as one second long.
float Animator::StateLength(int state) const {
    const auto* source = _states[static_cast<std::size_t>(state)].source;
    return source->clip && source->clip->length > 0.0f ? source->clip->length : 1.0f;
}

// The optional parameter multiplies the state's speed: speed 2 with a parameter of 0.5 plays at 1.
// The animator's own _speed is applied separately in Advance.
float Animator::StateSpeed(int state) const {
    const auto& runtime = _states[static_cast<std::size_t>(state)];
    float speed = runtime.source->speed;
    if (runtime.speedParameter >= 0) speed *= _parameters[static_cast<std::size_t>(runtime.speedParameter)];
    return speed;
}

AnimatorStateInfo Animator::InfoOf(const Playing& playing) const {
    if (playing.state < 0) return {};
    const auto& runtime = _states[static_cast<std::size_t>(playing.state)];
    const float length = StateLength(playing.state);
    AnimatorStateInfo info;
    info.nameHash = runtime.nameHash;
    info.tagHash = runtime.tagHash;
    // Not wrapped for loops: 3 seconds into a 2-second clip give 1.5, where the whole part counts
    // finished rounds.
    info.normalizedTime = playing.time / length;
    info.length = length;
    info.speed = StateSpeed(playing.state);
    info.loop = runtime.source->clip && runtime.source->clip->loop;
    return info;
}

AnimatorStateInfo Animator::CurrentStateInfo() const { return InfoOf(_current); }
AnimatorStateInfo Animator::NextStateInfo() const { return _inTransition ? InfoOf(_next) : AnimatorStateInfo{}; }

float Animator::TransitionProgress() const {
    if (!_inTransition || _transitionDuration <= 0.0f) return 0.0f;
    return std::min(1.0f, _transitionElapsed / _transitionDuration);
}

// Cuts to the state at once, even during a transition or when that state is already playing. An
// unknown hash changes nothing.
void Animator::Play(int stateHash, float normalizedTime) {
    const int state = FindState(stateHash);
    if (state < 0) {
        Log::Warning("Animator on {}: no state with hash {} to play", Where(), stateHash);
        return;
    }
    Switch(state, normalizedTime);
    UpdateOutputs();
    // A bound setter can get here while Advance is running. Raising notices then would run
    // handlers in the middle of the step, so they are left to the Flush at its end.
    if (!_updating) Flush();
}

void Animator::CrossFade(int stateHash, float normalizedDuration, float normalizedOffset) {
    if (_current.state < 0) return Play(stateHash, normalizedOffset);
    const float seconds = std::max(0.0f, normalizedDuration) * StateLength(_current.state);
    CrossFadeInFixedTime(stateHash, seconds, normalizedOffset);
}

void Animator::CrossFadeInFixedTime(int stateHash, float seconds, float normalizedOffset) {
    const int state = FindState(stateHash);
    if (state < 0) {
        Log::Warning("Animator on {}: no state with hash {} to cross-fade to", Where(), stateHash);
        return;
    }
    // A cross-fade during another lands the first one at once and fades from there.
    if (_inTransition) FinishTransition();
    StartTransition(state, seconds, normalizedOffset);
    UpdateOutputs();
    if (!_updating) Flush();
}

// During a transition both states have already had their Enter, so both get an Exit here before
// the new state's Enter.
void Animator::Switch(int state, float normalizedTime) {
    if (_inTransition) _notices.push_back({Notice::Kind::Exit, InfoOf(_next), {}});
    if (_current.state >= 0) _notices.push_back({Notice::Kind::Exit, InfoOf(_current), {}});
    _inTransition = false;
    _next = {};
    const float time = normalizedTime * StateLength(state);
    // Both times start equal, so the part before the offset does not count as played. The fresh
    // flag lets the first step include events exactly at the offset.
    _current = Playing{state, time, time, true};
    _notices.push_back({Notice::Kind::Enter, InfoOf(_current), {}});
}

// Without a current state or a positive duration this is a plain switch. Otherwise both states
// play side by side: the destination gets its Enter now, and the source gets its Exit only in
// FinishTransition.
void Animator::StartTransition(int destination, float seconds, float normalizedOffset) {
    if (_current.state < 0 || seconds <= 0.0f) {
        Switch(destination, normalizedOffset);
        return;
    }
    const float time = normalizedOffset * StateLength(destination);
    _next = Playing{destination, time, time, true};
    _inTransition = true;
    _transitionElapsed = 0.0f;
    _transitionDuration = seconds;
    _notices.push_back({Notice::Kind::Enter, InfoOf(_next), {}});
}

void Animator::FinishTransition() {
    _notices.push_back({Notice::Kind::Exit, InfoOf(_current), {}});
    // The destination keeps the time it has run during the fade and does not restart. Its Enter
    // went out when the fade began, so only the Exit is queued here.
    _current = _next;
    _next = {};
    _inTransition = false;
    _transitionElapsed = 0.0f;
    _transitionDuration = 0.0f;
}

// Advance passes the same object as input and output, so previousTime must be stored before time
// is overwritten; the other order would make both equal and lose the step's events.
void Animator::Step(const Playing& playing, float dt, Playing& out) {
    out = playing;
    out.previousTime = playing.time;
    out.time = playing.time + dt * StateSpeed(playing.state);
}

// Queues the events that lie after previousTime and up to time inclusive, so one that falls on the
// border between two steps fires once.
void Animator::CollectEvents(const Playing& playing) {
    const auto* clip = _states[static_cast<std::size_t>(playing.state)].source->clip.get();
    if (!clip || clip->events.empty()) return;
    const float from = playing.previousTime;
    const float to = playing.time;
    // Standing still or running backwards fires nothing, except that a fresh state with a zero
    // step still checks its starting point.
    if (!(to > from) && !(playing.fresh && to >= from)) return;
    // Events exactly at the start fire when the state begins.
    const float after = playing.fresh ? from - 1e-6f : from;
    const float length = StateLength(playing.state);
    for (const auto& event : clip->events) {
        if (!clip->loop) {
            if (event.time > after && event.time <= to) _notices.push_back({Notice::Kind::ClipEvent, {}, event});
            continue;
        }
        // Once each time round: every k with after < k * length + time <= to.
        auto k = static_cast<long long>(std::floor((after - event.time) / length)) + 1;
        // With length 2, an event at 0.5, after = 1.9 and to = 4.6, k starts at 1 and gives 2.5
        // and 4.5; the next, 6.5, ends the loop. The guard limits one step to 64 rounds.
        for (int guard = 0; guard < 64; ++guard, ++k) {
            const float at = static_cast<float>(k) * length + event.time;
            if (at > to) break;
            // Rounding in the division can make k start one round early; this keeps such an event
            // from firing again.
            if (at > after) _notices.push_back({Notice::Kind::ClipEvent, {}, event});
        }
    }
}

// Every condition must hold, and an empty list holds. Greater and Less are strict, so a value
// equal to the threshold passes neither.
bool Animator::ConditionsHold(const RuntimeTransition& transition) const {
    for (const auto& condition : transition.conditions) {
        const float value = _parameters[static_cast<std::size_t>(condition.parameter)];
        switch (condition.mode) {
            case ConditionMode::If:
                if (!IsTrue(value)) return false;
                break;
            case ConditionMode::IfNot:
                if (IsTrue(value)) return false;
                break;
            case ConditionMode::Greater:
                if (!(value > condition.threshold)) return false;
                break;
            case ConditionMode::Less:
                if (!(value < condition.threshold)) return false;
                break;
        }
    }
    return true;
}

// Works on the stretch covered by the last step, in units of the state's length, so Step must have
// run on _current first.
bool Animator::ExitTimeReached(const RuntimeTransition& transition) const {
    const float exitTime = transition.source->exitTime;
    const float length = StateLength(_current.state);
    const float from = _current.previousTime / length;
    const float to = _current.time / length;
    // From 1 on, the time counts from the start of the state and stays reached: 2.5 is passed
    // after two and a half rounds, and a condition may still come true later.
    if (exitTime >= 1.0f) return to >= exitTime;
    // Below 1 the exit comes round in every loop.
    const float crossing = std::floor(from) + exitTime;
    // Checks this round and the next: a step from 0.9 to 1.3 with exit time 0.2 misses 0.2 but
    // passes 1.2. It is true only in the step that passes the point, so the conditions must hold
    // in that same step.
    return (from < crossing && crossing <= to) || (from < crossing + 1.0f && crossing + 1.0f <= to);
}

// Starts the first transition that qualifies, trying those from any state before the current
// state's own, each in the controller's order. One call starts at most one, and none while a fade
// is running.
bool Animator::TryStartTransition() {
    if (_current.state < 0 || _inTransition) return false;
    auto consider = [&](const RuntimeTransition& transition, bool fromAnyState) {
        const auto& source = *transition.source;
        if (!source.hasExitTime && transition.conditions.empty()) return false;  // would fire for ever
        // Without this, an any-state transition whose condition stays true would keep restarting
        // its own destination.
        if (fromAnyState && transition.destination == _current.state && !source.canTransitionToSelf) return false;
        if (source.hasExitTime && !ExitTimeReached(transition)) return false;
        // Triggers are cleared only after the last test has passed, so a refused transition leaves
        // them set for another one.
        if (!ConditionsHold(transition)) return false;
        // The triggers that let it through are used up.
        for (const auto& condition : transition.conditions)
            if (_parameterTypes[static_cast<std::size_t>(condition.parameter)] == AnimatorParameterType::Trigger)
                _parameters[static_cast<std::size_t>(condition.parameter)] = 0.0f;
        // A relative duration is a share of the state being left: 0.25 of a 2-second state is 0.5
        // seconds.
        const float seconds = source.fixedDuration ? source.duration : source.duration * StateLength(_current.state);
        StartTransition(transition.destination, seconds, source.offset);
        return true;
    };
    for (const auto& transition : _states.back().transitions)
        if (consider(transition, true)) return true;
    for (const auto& transition : _states[static_cast<std::size_t>(_current.state)].transitions)
        if (consider(transition, false)) return true;
    return false;
}

// The order matters: events are gathered for the stretch just played, a finished fade is closed
// before a new transition is sought, so one can follow the other in the same step, and the outputs
// show the result.
void Animator::Advance(float deltaTime) {
    if (!_controller || _current.state < 0) {
        Flush();
        return;
    }
    _updating = true;
    try {
        const float dt = deltaTime * _speed;
        Step(_current, dt, _current);
        CollectEvents(_current);
        // Cleared only after CollectEvents, which needs the flag to include events at the very
        // start.
        _current.fresh = false;
        if (_inTransition) {
            Step(_next, dt, _next);
            CollectEvents(_next);
            _next.fresh = false;
            // The fade runs on the animator's time and ignores the speeds of the two states: with
            // _speed 2 a one-second fade ends after half a second.
            _transitionElapsed += dt;
            if (_transitionElapsed >= _transitionDuration) FinishTransition();
        }
        TryStartTransition();
        UpdateOutputs();
    } catch (...) {
        // If this stayed set, later calls to Play and CrossFade would no longer raise their
        // notices themselves.
        _updating = false;
        throw;
    }
    _updating = false;
    Flush();
}

// Rebuilds the list of playing clips with their weights, then gives each bound property the
// weighted mean over that list.
void Animator::UpdateOutputs() {
    _playback.clear();
    auto add = [&](const Playing& playing, float weight) {
        if (playing.state < 0 || weight <= 0.0f) return;
        const auto* clip = _states[static_cast<std::size_t>(playing.state)].source->clip.get();
        if (!clip) return;
        const float length = StateLength(playing.state);
        float time = std::max(0.0f, playing.time);
        // A looping clip wraps and any other holds its end: at 5 seconds a 2-second clip is read
        // at 1 or at 2.
        time = clip->loop ? std::fmod(time, length) : std::min(time, length);
        _playback.push_back(ClipPlayback{clip, time, weight});
    };
    const float progress = TransitionProgress();
    add(_current, _inTransition ? 1.0f - progress : 1.0f);
    if (_inTransition) add(_next, progress);

    for (const auto& binding : _bindings) {
        if (binding.hasOwner) {
            auto owner = binding.owner.lock();
            // The setter may reach into its owner, so it is not called once the owner is gone. The
            // binding itself stays in the list.
            if (!owner || owner->IsDestroyed()) continue;
        }
        bool animated = false;
        float value = 0.0f;
        float weights = 0.0f;
        for (const auto& playback : _playback) {
            const PropertyTrack* track = playback.clip->FindTrack(binding.property);
            animated = animated || track != nullptr;
            // A clip without this track counts with the value read at binding. With default 1, a
            // source without the track at weight 0.75 and a destination at 5 with weight 0.25, the
            // result is 0.75 + 1.25 = 2.
            value += playback.weight * (track ? track->Evaluate(playback.time) : binding.defaultValue);
            weights += playback.weight;
        }
        // A property that no playing clip animates keeps its present value and is not pushed back
        // to the default.
        if (!animated || weights <= 0.0f) continue;
        // The weights add up to less than 1 when one of the two states has no clip; dividing keeps
        // the remaining clip's value at full size.
        binding.setter(value / weights);
    }
}

void Animator::BindProperty(std::string property, std::function<float()> getter, std::function<void(float)> setter,
                            const Object* owner) {
    // The getter is read once, here, and gives the default for blending. The last field tells a
    // binding without an owner from one whose owner has died, since both have nothing to lock.
    // Without an owner the setter must stay callable as long as the animator can update.
    Binding binding{std::move(property), std::move(setter), getter ? getter() : 0.0f, {}, owner != nullptr};
    if (owner) binding.owner = const_cast<Object*>(owner)->weak_from_this();
    _bindings.push_back(std::move(binding));
}

// Raises notices in the order they were queued and repeats until none are left, since handlers can
// queue more. A handler that calls Play outside a step flushes from within, so its new notices go
// out before the rest of this batch.
void Animator::Flush() {
    while (!_notices.empty()) {
        auto notices = std::move(_notices);
        // A moved-from container has unspecified contents, so it is emptied explicitly before
        // handlers add to it.
        _notices.clear();
        for (const auto& notice : notices) {
            // A handler that throws a standard exception is logged, and the notices after it still
            // go out.
            try {
                switch (notice.kind) {
                    case Notice::Kind::Enter: _stateEntered.Raise(notice.info); break;
                    case Notice::Kind::Exit: _stateExited.Raise(notice.info); break;
                    case Notice::Kind::ClipEvent: _clipEvent.Raise(notice.event); break;
                }
            } catch (const std::exception& e) {
                Log::Error("Animator on {}: a handler failed: {}", Where(), e.what());
            }
        }
    }
}

}  // namespace platform
