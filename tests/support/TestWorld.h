#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/storage/Settings.h"

// A fresh engine, a fresh settings store in memory, an empty data folder of its own (files the
// game keeps beside the store never reach the user's folder) and fixed dice for each test.
class TestWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDataPath_ = engine::Application::PersistentDataPath();
    dataDir_ = std::filesystem::temp_directory_path() /
               ("td_data_" + std::to_string(::getpid()) + "_" + std::to_string(dataCounter_++));
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    engine::Application::SetPersistentDataPath(dataDir_.string());
    engine::Log::SetEcho(false);
    engine::Settings::UseMemory();
    engine::Random::Seed(12345);
    engine_ = std::make_unique<engine::Engine>();
  }
  void TearDown() override {
    engine_.reset();
    engine::Log::SetEcho(true);
    engine::Application::SetPersistentDataPath(oldDataPath_);
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
  engine::Engine& World() { return *engine_; }
  void Frames(int n) { engine_->StepFrames(n); }
  void Frame(double dt = engine::Engine::kFrameSeconds) { engine_->Step(dt); }

  std::unique_ptr<engine::Engine> engine_;
  std::filesystem::path dataDir_;
  std::string oldDataPath_;
  static inline int dataCounter_ = 0;
};
