// A fresh engine per test, quiet log, fixed 60 Hz frames.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace vindra::test {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalLog().Clear();
    EngineConfig config;
    config.echoLog = false;
    config.dataDir = DataDir();
    engine = std::make_unique<Engine>(config);
  }
  void TearDown() override { engine.reset(); }
  // Override to give the engine a preference directory.
  virtual std::string DataDir() const { return {}; }
  void Frames(int n) { engine->Run(n); }
  bool Logged(std::string_view text) const { return GlobalLog().Contains(text); }

  std::unique_ptr<Engine> engine;
};

}  // namespace vindra::test
