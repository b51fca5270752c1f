/*
 * Builds controller definitions, in code or from JSON, and repairs them so that Animator can play
 * them without checking each value again. Parse only copies the data into the definition and
 * throws on a wrong shape, while Validate settles the links between the parts, such as transitions
 * to states and event times to lengths. FromJson runs the two in that order, and SetController
 * validates definitions built in code. States and parameters are found by a linear search on the
 * name, so the first of two equal names wins.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {

AnimatorStateDef& AnimatorController::AddState(const std::string& name, float length, bool loop) {
  states.push_back({name, length, loop, {}});
  // The reference points into the vector, so it holds only until the next state is added.
  return states.back();
}

void AnimatorController::AddEvent(const std::string& state, float time, const std::string& function) {
  int i = StateIndex(state);
  if (i < 0) {
    Log::Warning("Animation event \"" + function + "\" names no state \"" + state + "\"");
    return;
  }
  // Stored as given: the time is neither clamped nor sorted, and kAtEnd not resolved, until
  // Validate runs.
  states[i].events.push_back({time, function});
}

void AnimatorController::AddParameter(const std::string& name, AnimatorParameterKind kind, bool defaultValue) {
  parameters.push_back({name, kind, defaultValue});
}

AnimatorTransitionDef& AnimatorController::AddTransition(const std::string& from, const std::string& to,
                                                         std::vector<AnimatorCondition> conditions) {
  AnimatorTransitionDef t;
  t.from = from;
  t.to = to;
  t.conditions = std::move(conditions);
  transitions.push_back(std::move(t));
  // Lets the caller set an exit time, before another transition is added and may move this one.
  // The order of adding is also the order in which Animator tries them.
  return transitions.back();
}

int AnimatorController::StateIndex(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Looks at the name alone, so that Validate can notice a use with the other kind. The pointer is
// good until parameters grows.
const AnimatorParameterDef* AnimatorController::Parameter(const std::string& name) const {
  for (const auto& p : parameters) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

int AnimatorController::DefaultStateIndex() const {
  if (states.empty()) return -1;
  int i = defaultState.empty() ? 0 : StateIndex(defaultState);
  // A default that names no state falls back to the first, so -1 comes back only for an empty
  // list.
  return i < 0 ? 0 : i;
}

// The steps build on each other: the length is repaired first, then looping is judged by it, then
// event times are fitted to it. A second run on a repaired definition changes nothing, so one
// controller can be given to several animators.
void AnimatorController::Validate() {
  if (!defaultState.empty() && StateIndex(defaultState) < 0) {
    Log::Warning("Animator default state \"" + defaultState + "\" does not exist; the first state opens");
    defaultState.clear();
  }
  for (AnimatorStateDef& s : states) {
    if (!std::isfinite(s.length) || s.length < 0.0f) {
      Log::Warning("Animator state \"" + s.name + "\" has a bad length; it lasts 0 s");
      s.length = 0.0f;
    }
    // Animator divides by the length of a looping state, so a zero must not get through with loop
    // set.
    if (s.loop && s.length <= 0.0f) {
      Log::Warning("Animator state \"" + s.name + "\" loops with no length; it plays once");
      s.loop = false;
    }
    for (AnimationEventDef& e : s.events) {
      // Tested before the range check, which would take the -1 for a negative time and move the
      // event to the start. In a 2 s state kAtEnd becomes 2.0, while 2.5 is clamped to 2.0 and
      // -0.5 to 0.
      if (e.time == AnimationEventDef::kAtEnd) {
        e.time = s.length;
      } else if (!std::isfinite(e.time) || e.time < 0.0f || e.time > s.length) {
        Log::Warning("Animation event \"" + e.function + "\" lies outside state \"" + s.name + "\"; moved inside");
        e.time = std::isfinite(e.time) ? std::clamp(e.time, 0.0f, s.length) : 0.0f;
      }
    }
    // Animator fires events in stored order, so they must run by time; the stable sort keeps the
    // given order for events at the same moment.
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const AnimationEventDef& a, const AnimationEventDef& b) { return a.time < b.time; });
  }
  // Runs before the parameter pass, so a dropped transition declares no parameters. kAnyState is
  // accepted only as a source.
  std::erase_if(transitions, [this](const AnimatorTransitionDef& t) {
    bool fromOk = t.from == AnimatorTransitionDef::kAnyState || StateIndex(t.from) >= 0;
    if (fromOk && StateIndex(t.to) >= 0) return false;
    Log::Warning("Animator transition \"" + t.from + "\" -> \"" + t.to + "\" names a missing state; dropped");
    return true;
  });
  for (AnimatorTransitionDef& t : transitions) {
    // An exit time of 0 is reached at once. Values above 1 stay, as 2.5 on a looping state means
    // two and a half passes.
    if (!std::isfinite(t.exitTime) || t.exitTime < 0.0f) t.exitTime = 0.0f;
    for (const AnimatorCondition& c : t.conditions) {
      const AnimatorParameterDef* p = Parameter(c.parameter);
      if (!p) {
        // Added at once, so a later condition on the same name finds it and does not declare it
        // twice.
        parameters.push_back({c.parameter, c.kind, false});
      } else if (p->kind != c.kind) {
        Log::Warning("Animator parameter \"" + c.parameter + "\" is used both as a trigger and as a bool");
      }
    }
  }
}

namespace {

using Json = nlohmann::ordered_json;

// A number is taken as it is, so -1 means the same as "end". Any other string or type returns
// false, which Parse turns into an exception.
bool ReadEventTime(const Json& j, float& time) {
  if (j.is_number()) {
    time = j.get<float>();
    return true;
  }
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (s == "start") time = 0.0f;
    if (s == "end") time = AnimationEventDef::kAtEnd;
    return s == "start" || s == "end";
  }
  return false;
}

// Throws on data of the wrong shape; FromJson turns that into one log line.
std::shared_ptr<AnimatorController> Parse(const Json& data) {
  auto c = std::make_shared<AnimatorController>();
  c->defaultState = data.value("defaultState", std::string());
  if (data.contains("parameters")) {
    for (const Json& p : data.at("parameters")) {
      std::string type = p.value("type", std::string("bool"));
      if (type != "bool" && type != "trigger") throw std::runtime_error("parameter type \"" + type + "\"");
      c->AddParameter(p.at("name").get<std::string>(),
                      type == "trigger" ? AnimatorParameterKind::Trigger : AnimatorParameterKind::Bool,
                      p.value("default", false));
    }
  }
  // The only required top-level key: at() throws when it is missing, while the others are
  // optional.
  for (const Json& s : data.at("states")) {
    AnimatorStateDef& state =
        c->AddState(s.at("name").get<std::string>(), s.value("length", 1.0f), s.value("loop", false));
    if (!s.contains("events")) continue;
    for (const Json& e : s.at("events")) {
      AnimationEventDef ev;
      if (!ReadEventTime(e.at("time"), ev.time)) throw std::runtime_error("event time in state \"" + state.name + "\"");
      ev.function = e.at("function").get<std::string>();
      // The reference to the state stays valid here because no state is added until its events are
      // read.
      state.events.push_back(ev);
    }
  }
  if (data.contains("transitions")) {
    for (const Json& t : data.at("transitions")) {
      std::vector<AnimatorCondition> conditions;
      if (t.contains("conditions")) {
        for (const Json& k : t.at("conditions")) {
          if (k.contains("trigger")) {
            conditions.push_back(AnimatorCondition::Trigger(k.at("trigger").get<std::string>()));
          } else {
            // Without a "trigger" key the condition must have "bool", or at() throws; a missing
            // "value" means true.
            conditions.push_back(AnimatorCondition::Bool(k.at("bool").get<std::string>(), k.value("value", true)));
          }
        }
      }
      AnimatorTransitionDef& def =
          c->AddTransition(t.at("from").get<std::string>(), t.at("to").get<std::string>(), std::move(conditions));
      if (t.contains("exitTime")) {
        // The key's presence alone turns the exit time on; without it the transition can be taken
        // as soon as its conditions hold.
        def.hasExitTime = true;
        def.exitTime = t.at("exitTime").get<float>();
      }
    }
  }
  return c;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::ordered_json& data) {
  try {
    if (!data.is_object()) throw std::runtime_error("not an object");
    auto c = Parse(data);
    c->Validate();
    // Reached only when parsing went through. The JSON library's exceptions derive from
    // std::exception, so they end in the handler below and a half-built controller is never
    // returned.
    return c;
  } catch (const std::exception& e) {
    Log::Warning(std::string("Animator controller data is not valid: ") + e.what());
    return nullptr;
  }
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
  auto data = Assets::LoadJson(path);
  // LoadJson has already logged the reason.
  if (!data) return nullptr;
  return FromJson(*data);
}

}  // namespace engine
