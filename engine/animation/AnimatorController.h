#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// An event at a time of a state: the operation name is sent to the animator's object.
struct AnimationEventDef {
  // Seconds into the state; kAtEnd means the state's length.
  float time = 0.0f;
  std::string function;
  static constexpr float kAtEnd = -1.0f;
};

struct AnimatorStateDef {
  std::string name;
  float length = 1.0f;  // seconds
  bool loop = false;
  std::vector<AnimationEventDef> events;
};

enum class AnimatorParameterKind { Trigger, Bool };

struct AnimatorParameterDef {
  std::string name;
  AnimatorParameterKind kind = AnimatorParameterKind::Bool;
  bool defaultValue = false;
};

// A condition holds when the trigger is set, or when the boolean has the wanted value.
struct AnimatorCondition {
  std::string parameter;
  AnimatorParameterKind kind = AnimatorParameterKind::Trigger;
  bool value = true;
  static AnimatorCondition Trigger(const std::string& name) { return {name, AnimatorParameterKind::Trigger, true}; }
  static AnimatorCondition Bool(const std::string& name, bool value) {
    return {name, AnimatorParameterKind::Bool, value};
  }
};

struct AnimatorTransitionDef {
  // kAnyState: from whichever state plays (never into the state that plays already).
  std::string from;
  std::string to;
  // All must hold. A transition with exit time also waits until the state has played
  // that fraction of its length.
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  static inline const std::string kAnyState = "*";
};

// The states, parameters and transitions an animator plays, built in code or read from
// JSON. Shared and read-only once given to animators.
//
// JSON form:
//   { "defaultState": "Idle",
//     "parameters": [ {"name": "isClick", "type": "bool", "default": false},
//                     {"name": "isAppear", "type": "trigger"} ],
//     "states": [ {"name": "Idle", "length": 1.0, "loop": true,
//                  "events": [ {"time": 0.5, "function": "KeyAction"},
//                              {"time": "end", "function": "WhenOpenFinish"} ]} ],
//     "transitions": [ {"from": "Idle", "to": "Appear",
//                       "conditions": [ {"trigger": "isAppear"}, {"bool": "isClick", "value": true} ],
//                       "exitTime": 1.0} ] }
// "from": "*" is any state; "time" may be "start" or "end"; "exitTime" is optional.
class AnimatorController {
 public:
  std::string defaultState;  // the first state when empty
  std::vector<AnimatorParameterDef> parameters;
  std::vector<AnimatorStateDef> states;
  std::vector<AnimatorTransitionDef> transitions;

  // Building in code.
  AnimatorStateDef& AddState(const std::string& name, float length, bool loop = false);
  void AddEvent(const std::string& state, float time, const std::string& function);
  void AddParameter(const std::string& name, AnimatorParameterKind kind, bool defaultValue = false);
  AnimatorTransitionDef& AddTransition(const std::string& from, const std::string& to,
                                       std::vector<AnimatorCondition> conditions = {});

  // Index of a state by name, or -1.
  int StateIndex(const std::string& name) const;
  const AnimatorParameterDef* Parameter(const std::string& name) const;
  // The state an animator opens with, or -1 when there are no states.
  int DefaultStateIndex() const;

  // Makes the definition safe to play: drops transitions to unknown states, declares
  // parameters that conditions name, clamps lengths and event times, sorts events.
  // Each repair writes one log line.
  void Validate();

  // Read from JSON; none (after one log line) when the data is not a controller.
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::ordered_json& data);
  // Read from a JSON asset by resource path.
  static std::shared_ptr<AnimatorController> Load(const std::string& path);
};

}  // namespace engine
