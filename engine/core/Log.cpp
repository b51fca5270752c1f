/*
 * Routes log lines to two outlets. The platform calls go through Emit, which echoes to stderr and
 * then calls the listeners; Debug bypasses it and appends to the capture string, if one is set.
 * The switches and the listener list are shared by the whole program.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {

struct Entry {
  int id;
  Log::Listener fn;
};
// Built at first use, so a static initialiser elsewhere can already add a listener.
std::vector<Entry>& Listeners() {
  static std::vector<Entry> l;
  return l;
}
int nextId = 1;
bool enabled = true;
bool echo = true;
std::string* debugCapture = nullptr;

void Emit(std::string_view message, LogKind kind) {
  if (!enabled) return;
  if (echo && kind != LogKind::Info) {
    const char* tag = kind == LogKind::Warning ? "warning" : (kind == LogKind::Error ? "error" : "exception");
    // A string_view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
  }
  // A listener may remove itself while being called, so walk a copy.
  std::vector<Entry> copy = Listeners();
  std::string text(message);
  // With the copy, a listener removed by an earlier one still gets this line, and one added now
  // waits for the next.
  for (auto& e : copy) e.fn(text, std::string(), kind);
}

}  // namespace

void Log::Debug(std::string_view message) {
  if (debugCapture) {
    debugCapture->append(message);
    debugCapture->push_back('\n');
  }
}
void Log::Info(std::string_view message) { Emit(message, LogKind::Info); }
void Log::Warning(std::string_view message) { Emit(message, LogKind::Warning); }
void Log::Error(std::string_view message) { Emit(message, LogKind::Error); }
void Log::Exception(std::string_view message) { Emit(message, LogKind::Exception); }

int Log::AddListener(Listener listener) {
  Listeners().push_back({nextId, std::move(listener)});
  return nextId++;
}

void Log::RemoveListener(int id) {
  auto& l = Listeners();
  for (size_t i = 0; i < l.size(); ++i) {
    if (l[i].id == id) {
      l.erase(l.begin() + static_cast<long>(i));
      return;
    }
  }
}

void Log::SetEnabled(bool e) { enabled = e; }
bool Log::IsEnabled() { return enabled; }
void Log::SetEcho(bool e) { echo = e; }
void Log::CaptureDebug(std::string* into) { debugCapture = into; }

}  // namespace engine
