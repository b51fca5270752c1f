#pragma once

namespace engine {

// Something that finishes on a later frame (a scene load, a web request, a download).
// Routines can await one; it is polled once a frame, never on another thread.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool IsDone() const = 0;
  virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
};

// An operation completed by whoever made it.
class SimpleAsyncOperation : public AsyncOperation {
 public:
  bool IsDone() const override { return done; }
  float Progress() const override { return done ? 1.0f : progress; }
  bool done = false;
  float progress = 0.0f;
};

}  // namespace engine
