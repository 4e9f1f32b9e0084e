#pragma once
// The description of an animation state machine, shared by every Animator that plays it: parameters,
// states (each playing one clip, with a tag such as "Attack1" or "Show"), and transitions between them
// on triggers, bool and float conditions or at an exit time, each with its cross-fade.
//
// A clip here says how long it is, whether it loops, which events it raises at which times (the hit of
// an attack) and, for widgets, the float properties it animates (scale, alpha). A figure's bones are not
// described here: the figure samples its own keyframed clip of the same name at the times the Animator
// reports (Animator::Playback), so the bones and the state machine stay in step.

#include "platform/animation/Ease.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct AnimationKey {
    float time = 0.0f;
    float value = 0.0f;
    // How the value travels from this key to the next.
    Ease ease = Ease::Linear;
};

// One float property over the clip's time, such as "scale" or "alpha".
struct PropertyTrack {
    std::string property;
    std::vector<AnimationKey> keys;  // sorted by time

    // Holds the first key's value before it and the last one's after it.
    float Evaluate(float time) const;
};

struct AnimatorClipEvent {
    float time = 0.0f;
    std::string name;
};

struct AnimatorClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimatorClipEvent> events;
    std::vector<PropertyTrack> tracks;

    const PropertyTrack* FindTrack(const std::string& property) const;
};

enum class AnimatorParameterType : std::uint8_t { Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.0f;  // for a bool, non-zero is true
};

enum class ConditionMode : std::uint8_t {
    If,       // a trigger is set, or a bool is true
    IfNot,    // a bool is false
    Greater,  // a float is above the threshold
    Less,     // a float is below the threshold
};

struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    // With an exit time the transition waits for the state's normalized time to reach it (below 1: in
    // every loop; 1 or more: once); its conditions must hold then too.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // The cross-fade: seconds when fixed, else a fraction of the source state's length.
    float duration = 0.1f;
    bool fixedDuration = true;
    // Normalized time at which the destination starts.
    float offset = 0.0f;
    // For transitions from any state: whether it may restart the state it is already in.
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    std::shared_ptr<const AnimatorClip> clip;  // none: a state of length 1 that animates nothing
    float speed = 1.0f;
    // A float parameter the speed is multiplied by ("MotionSpeed" for walking), or empty.
    std::string speedParameter;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    // Checked before the current state's own transitions.
    std::vector<AnimatorTransition> anyStateTransitions;
    // Empty: the first state.
    std::string defaultState;

    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimatorClip> clip, std::string tag = {});
    void AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    // Null when there is no state of that name.
    AnimatorState* FindState(const std::string& name);
};

}  // namespace platform
