#include "engine/codecs/Json.h"

#include <charconv>
#include <cmath>

#include "engine/codecs/JsonNesting.h"
#include "engine/core/Log.h"

namespace engine {

// The parser itself keeps its own stack, but writing and freeing a value recurse, so the
// nesting is checked before parsing.
bool JsonNestedWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

std::optional<JsonValue> Json::Parse(std::string_view text) {
  // The parser takes a NUL for the end of the text and would drop whatever follows it; a
  // raw NUL is never valid JSON (inside a string it must be escaped).
  if (text.find('\0') != std::string_view::npos) {
    Log::Error("JSON: a NUL byte in the text");
    return std::nullopt;
  }
  if (!JsonNestedWithin(text, kMaxDepth)) {
    Log::Error("JSON: nested deeper than " + std::to_string(kMaxDepth) + " levels");
    return std::nullopt;
  }
  try {
    return JsonValue::parse(text.begin(), text.end());
  } catch (const std::exception& e) {
    Log::Error(std::string("JSON: ") + e.what());
    return std::nullopt;
  }
}

std::string Json::Dump(const JsonValue& value) {
  return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

const JsonValue* Json::Member(const JsonValue& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

bool Json::Has(const JsonValue& object, std::string_view name) { return Member(object, name) != nullptr; }

int Json::GetInt(const JsonValue& object, std::string_view name, int fallback) {
  const JsonValue* m = Member(object, name);
  int v = fallback;
  return m && Read(*m, v) ? v : fallback;
}

int64_t Json::GetInt64(const JsonValue& object, std::string_view name, int64_t fallback) {
  const JsonValue* m = Member(object, name);
  int64_t v = fallback;
  return m && Read(*m, v) ? v : fallback;
}

float Json::GetFloat(const JsonValue& object, std::string_view name, float fallback) {
  const JsonValue* m = Member(object, name);
  float v = fallback;
  return m && Read(*m, v) ? v : fallback;
}

double Json::GetDouble(const JsonValue& object, std::string_view name, double fallback) {
  const JsonValue* m = Member(object, name);
  double v = fallback;
  return m && Read(*m, v) ? v : fallback;
}

bool Json::GetBool(const JsonValue& object, std::string_view name, bool fallback) {
  const JsonValue* m = Member(object, name);
  bool v = fallback;
  return m && Read(*m, v) ? v : fallback;
}

std::string Json::GetString(const JsonValue& object, std::string_view name, std::string_view fallback) {
  const JsonValue* m = Member(object, name);
  if (m && m->is_string()) return m->get<std::string>();
  return std::string(fallback);
}

void Json::LogWrongKind(std::string_view what) {
  Log::Error("JSON: expected another kind of value, found " + std::string(what));
}

// A float widened to double prints as 0.10000000149011612; going through its shortest
// decimal text keeps the written value as short as the float itself.
JsonValue Json::FloatValue(float f) {
  if (!std::isfinite(f)) return JsonValue(nullptr);
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  double d = f;
  std::from_chars(buf, r.ptr, d);
  return JsonValue(d);
}

}  // namespace engine
