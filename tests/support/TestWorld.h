#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/storage/Settings.h"

// A fresh engine, a fresh settings store in memory and fixed dice for each test.
class TestWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Settings::UseMemory();
    engine::Random::Seed(12345);
    engine_ = std::make_unique<engine::Engine>();
  }
  void TearDown() override {
    engine_.reset();
    engine::Log::SetEcho(true);
  }
  engine::Engine& World() { return *engine_; }
  void Frames(int n) { engine_->StepFrames(n); }
  void Frame(double dt = engine::Engine::kFrameSeconds) { engine_->Step(dt); }

  std::unique_ptr<engine::Engine> engine_;
};
