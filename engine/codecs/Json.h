#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Objects keep their members in insertion order, so a record written field by field comes
// out in declaration order (the backup payload and the error-report header rely on it).
using JsonValue = nlohmann::ordered_json;

// JSON text in and out. Nothing here throws: a parse failure gives one log line and no
// value, and a field of the wrong type reads as its default.
class Json {
 public:
  // Deeper nesting than this is refused, so hostile text cannot exhaust the stack.
  static constexpr int kMaxDepth = 256;

  static std::optional<JsonValue> Parse(std::string_view text);
  // Compact text (no spaces). Invalid UTF-8 inside strings is written as U+FFFD.
  static std::string Dump(const JsonValue& value);

  // Named members of an object; a missing member, a value that is not an object, or a
  // member of another type gives the fallback.
  static bool Has(const JsonValue& object, std::string_view name);
  static int GetInt(const JsonValue& object, std::string_view name, int fallback = 0);
  static int64_t GetInt64(const JsonValue& object, std::string_view name, int64_t fallback = 0);
  static float GetFloat(const JsonValue& object, std::string_view name, float fallback = 0.0f);
  static double GetDouble(const JsonValue& object, std::string_view name, double fallback = 0.0);
  static bool GetBool(const JsonValue& object, std::string_view name, bool fallback = false);
  static std::string GetString(const JsonValue& object, std::string_view name, std::string_view fallback = {});

  // Plain records (declared with ENGINE_JSON_RECORD), numbers, bools, text, enums, vectors
  // and maps from text, nested freely.
  template <class T>
  static JsonValue ToValue(const T& value);
  // Reads into out; false (out unchanged where the value did not fit) when the value is of
  // another kind. Record members that are missing or of another kind keep their value.
  template <class T>
  static bool Read(const JsonValue& value, T& out);
  template <class T>
  static std::string ToText(const T& value) {
    return Dump(ToValue(value));
  }
  // No record when the text is not JSON or not of the record's kind (one log line).
  template <class T>
  static std::optional<T> FromText(std::string_view text);

 private:
  static const JsonValue* Member(const JsonValue& object, std::string_view name);
  static void LogWrongKind(std::string_view what);
  static JsonValue FloatValue(float f);

  template <class T>
  struct IsVector : std::false_type {};
  template <class T, class A>
  struct IsVector<std::vector<T, A>> : std::true_type {};
  template <class T>
  struct IsTextMap : std::false_type {};
  template <class V, class C, class A>
  struct IsTextMap<std::map<std::string, V, C, A>> : std::true_type {};
};

template <class T>
JsonValue Json::ToValue(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return JsonValue(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return FloatValue(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return JsonValue(value);
  } else if constexpr (std::is_enum_v<T>) {
    return JsonValue(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return JsonValue(std::string(std::string_view(value)));
  } else if constexpr (IsVector<T>::value) {
    JsonValue a = JsonValue::array();
    for (const auto& e : value) a.push_back(ToValue(e));
    return a;
  } else if constexpr (IsTextMap<T>::value) {
    JsonValue o = JsonValue::object();
    for (const auto& [k, v] : value) o[k] = ToValue(v);
    return o;
  } else {
    JsonValue o = JsonValue::object();
    EngineJsonWrite(o, value);  // found next to the record (ENGINE_JSON_RECORD)
    return o;
  }
}

template <class T>
bool Json::Read(const JsonValue& j, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    if (j.is_number_unsigned()) {
      auto v = j.get<uint64_t>();
      if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
      out = static_cast<T>(v);
      return true;
    }
    if (!j.is_number_integer()) return false;
    auto v = j.get<int64_t>();
    if constexpr (std::is_signed_v<T>) {
      if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
          v > static_cast<int64_t>(std::numeric_limits<T>::max()))
        return false;
    } else {
      if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
    }
    out = static_cast<T>(v);
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return false;
    double d = j.get<double>();
    // Narrowing a double beyond the target's range is undefined; such a value is refused.
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(d);
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!Read(j, raw)) return false;
    out = static_cast<T>(raw);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return false;
    out = j.get_ref<const std::string&>();
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return false;
    T result;
    result.reserve(j.size());
    for (const auto& e : j) {
      typename T::value_type item{};
      Read(e, item);  // an element of another kind keeps its default, so positions hold
      result.push_back(std::move(item));
    }
    out = std::move(result);
    return true;
  } else if constexpr (IsTextMap<T>::value) {
    if (!j.is_object()) return false;
    T result;
    for (auto it = j.begin(); it != j.end(); ++it) {
      typename T::mapped_type item{};
      if (Read(it.value(), item)) result.emplace(it.key(), std::move(item));
    }
    out = std::move(result);
    return true;
  } else {
    if (!j.is_object()) return false;
    EngineJsonRead(j, out);
    return true;
  }
}

template <class T>
std::optional<T> Json::FromText(std::string_view text) {
  auto value = Parse(text);
  if (!value) return std::nullopt;
  T out{};
  if (!Read(*value, out)) {
    LogWrongKind(value->type_name());
    return std::nullopt;
  }
  return out;
}

namespace detail {
template <class T>
void JsonWriteMember(JsonValue& o, const char* name, const T& v) {
  o[name] = Json::ToValue(v);
}
template <class T>
void JsonReadMember(const JsonValue& o, const char* name, T& v) {
  auto it = o.find(name);
  if (it != o.end()) Json::Read(*it, v);
}
}  // namespace detail

}  // namespace engine

#define ENGINE_JSON_WRITE_MEMBER(m) ::engine::detail::JsonWriteMember(j, #m, v.m);
#define ENGINE_JSON_READ_MEMBER(m) ::engine::detail::JsonReadMember(j, #m, v.m);

// Declares a plain record's public members for JSON, in declaration order, in the record's
// own namespace: ENGINE_JSON_RECORD(UserData, name, level, heroes)
#define ENGINE_JSON_RECORD(Type, ...)                                                \
  inline void EngineJsonWrite(::engine::JsonValue& j, const Type& v) {               \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_WRITE_MEMBER, __VA_ARGS__)) \
  }                                                                                  \
  inline void EngineJsonRead(const ::engine::JsonValue& j, Type& v) {                \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_MEMBER, __VA_ARGS__))  \
  }
