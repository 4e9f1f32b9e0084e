#pragma once
// Plays an AnimatorController on an object: keeps its parameters, the current state and the cross-fade
// into the next, moves them on every frame (on the scaled or the unscaled clock) or only when told to
// (Advance, for animation timed in game ticks), raises the clips' events and the states' entry and exit,
// and writes what the clips animate: bound float properties (a widget's scale and alpha) directly, and
// for figures a list of clips with their times and weights (Playback) that the figure samples.
//
// Names (states, tags, parameters) are used through their hashes, StringToHash; the string forms are
// shortcuts for the same.

#include "platform/animation/AnimatorController.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

enum class AnimatorUpdateMode : std::uint8_t {
    Normal,        // scaled frame time
    UnscaledTime,  // real frame time, whatever the time scale
    Manual,        // only through Advance
};

struct AnimatorStateInfo {
    int nameHash = 0;  // 0: no state
    int tagHash = 0;
    // Seconds into the state over the clip's length; it keeps growing past 1 (a loop's count is its whole
    // part, a clip that does not loop holds its last frame).
    float normalizedTime = 0.0f;
    // The clip's length at speed 1.
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

// One clip the figure should show this frame: the time to sample it at (wrapped for a loop, held at the
// end otherwise) and its share of the pose. The weights add up to 1.
struct ClipPlayback {
    const AnimatorClip* clip = nullptr;
    float time = 0.0f;
    float weight = 0.0f;
};

class Animator : public Component {
public:
    static int StringToHash(std::string_view name);

    Animator();
    ~Animator() override;

    // Starts over in the controller's default state with default parameters. Throws std::invalid_argument
    // when a transition, speed parameter or condition names a state or parameter that does not exist.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    bool HasController() const { return _controller != nullptr; }
    bool HasState(int nameHash) const { return FindState(nameHash) >= 0; }

    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    // Switches to the state at once, without a cross-fade, at a normalized time.
    void Play(int stateHash, float normalizedTime = 0.0f);
    void Play(std::string_view state, float normalizedTime = 0.0f) { Play(StringToHash(state), normalizedTime); }
    // Cross-fades to the state, over a fraction of the current state's length or over seconds.
    void CrossFade(int stateHash, float normalizedDuration, float normalizedOffset = 0.0f);
    void CrossFadeInFixedTime(int stateHash, float seconds, float normalizedOffset = 0.0f);
    void CrossFadeInFixedTime(std::string_view state, float seconds, float normalizedOffset = 0.0f) {
        CrossFadeInFixedTime(StringToHash(state), seconds, normalizedOffset);
    }

    AnimatorStateInfo CurrentStateInfo() const;
    // The state being faded into; nameHash 0 when there is no cross-fade.
    AnimatorStateInfo NextStateInfo() const;
    bool IsInTransition() const { return _inTransition; }
    // How far the cross-fade is, 0 to 1 (0 without one).
    float TransitionProgress() const;
    std::span<const ClipPlayback> Playback() const { return _playback; }

    // Multiplies every state's speed.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode);
    // Whether being disabled keeps the state and parameters; by default a disabled animator starts over.
    void SetKeepStateOnDisable(bool keep) { _keepStateOnDisable = keep; }

    // Moves the animator on by these seconds (times its speed); in manual mode this is the only way.
    void Advance(float deltaTime);

    // Writes a float property that the clips animate. A clip without a track for it holds the value the
    // property had when it was bound; while no playing clip animates it, it is left alone. With an owner,
    // the binding stops when the owner is destroyed.
    void BindProperty(std::string property, std::function<float()> getter, std::function<void(float)> setter,
                      const Object* owner = nullptr);

    // Raised when a state is entered (a cross-fade into it begins) and left (a cross-fade out of it ends).
    Event<const AnimatorStateInfo&>& StateEntered() { return _stateEntered; }
    Event<const AnimatorStateInfo&>& StateExited() { return _stateExited; }
    // Raised when a playing clip passes one of its events, once each time round a loop.
    Event<const AnimatorClipEvent&>& ClipEventRaised() { return _clipEvent; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct RuntimeCondition {
        ConditionMode mode;
        int parameter;
        float threshold;
    };
    struct RuntimeTransition {
        int destination;
        std::vector<RuntimeCondition> conditions;
        const AnimatorTransition* source;
    };
    struct RuntimeState {
        int nameHash;
        int tagHash;
        int speedParameter;  // -1: none
        std::vector<RuntimeTransition> transitions;
        const AnimatorState* source;
    };
    struct Playing {
        int state = -1;
        float time = 0.0f;
        float previousTime = 0.0f;
        bool fresh = true;  // events at time 0 still to come
    };
    struct Notice {
        enum class Kind : std::uint8_t { Enter, Exit, ClipEvent } kind;
        AnimatorStateInfo info;
        AnimatorClipEvent event;
    };
    struct Binding {
        std::string property;
        std::function<void(float)> setter;
        float defaultValue;
        std::weak_ptr<Object> owner;
        bool hasOwner;
    };

    void Reset();
    std::string Where() const;
    int FindState(int nameHash) const;
    int FindParameter(int id) const;
    int RequireParameter(int id);
    float StateLength(int state) const;
    float StateSpeed(int state) const;
    AnimatorStateInfo InfoOf(const Playing& playing) const;
    void Step(const Playing& playing, float dt, Playing& out);
    void CollectEvents(const Playing& playing);
    bool TryStartTransition();
    bool ConditionsHold(const RuntimeTransition& transition) const;
    bool ExitTimeReached(const RuntimeTransition& transition) const;
    void StartTransition(int destination, float seconds, float normalizedOffset);
    void FinishTransition();
    void Switch(int state, float normalizedTime);
    void UpdateOutputs();
    void Flush();

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<RuntimeState> _states;
    std::unordered_map<int, int> _parameterIndex;
    std::vector<AnimatorParameterType> _parameterTypes;
    std::vector<float> _parameters;
    Playing _current;
    Playing _next;
    bool _inTransition = false;
    float _transitionElapsed = 0.0f;
    float _transitionDuration = 0.0f;
    float _speed = 1.0f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    bool _keepStateOnDisable = false;
    bool _updating = false;
    std::vector<ClipPlayback> _playback;
    std::vector<Binding> _bindings;
    std::vector<Notice> _notices;
    Event<const AnimatorStateInfo&> _stateEntered;
    Event<const AnimatorStateInfo&> _stateExited;
    Event<const AnimatorClipEvent&> _clipEvent;
};

}  // namespace platform
