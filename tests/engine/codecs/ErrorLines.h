#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

// Collects the error lines logged while it lives, and keeps them off the console.
class ErrorLines {
 public:
  ErrorLines() {
    engine::Log::SetEcho(false);
    id_ = engine::Log::AddListener([this](const std::string& m, const std::string&, engine::LogKind k) {
      if (k == engine::LogKind::Error || k == engine::LogKind::Exception) lines.push_back(m);
    });
  }
  ~ErrorLines() {
    engine::Log::RemoveListener(id_);
    engine::Log::SetEcho(true);
  }
  ErrorLines(const ErrorLines&) = delete;
  ErrorLines& operator=(const ErrorLines&) = delete;
  std::vector<std::string> lines;

 private:
  int id_ = 0;
};
