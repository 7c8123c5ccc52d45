// A test scene holding the shell's data managers on one object kept across scene changes, as the
// boot scene has them, over a fresh data directory.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>

#include "data/DataAPIController.h"
#include "data/DataBaseModel.h"
#include "data/GameSettingMgr.h"
#include "data/RemoteController.h"
#include "engine/core/Objects.h"
#include "support/EngineFixture.h"

namespace vindra::test {

class ShellDataFixture : public EngineFixture {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests have slashes
    dir = std::filesystem::temp_directory_path() / ("vindra-data-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    EngineFixture::SetUp();
    BuildShellObject();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    std::filesystem::remove_all(dir);
  }
  std::string DataDir() const override { return dir.string(); }

  void BuildShellObject() {
    GameObject* shell = GameObject::Create("Shell");
    model = shell->AddComponent<DataBaseModel>();
    data = shell->AddComponent<DataAPIController>();
    data->model = model;
    settings = shell->AddComponent<GameSettingMgr>();
    remote = shell->AddComponent<RemoteController>();
    DontDestroyOnLoad(shell);
  }
  // The start-up chain's first two steps.
  void Boot() {
    data->InitData([this] { settings->Initilize(); });
  }
  // A new process over the same data directory.
  void Relaunch() {
    engine.reset();
    EngineFixture::SetUp();
    BuildShellObject();
    Boot();
  }
  std::string StoredDocument() const { return engine->prefs.GetString("DataPlayer"); }
  // Steps frames until `done` or `maxFrames`.
  void FramesUntil(const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
  }

  std::filesystem::path dir;
  DataBaseModel* model = nullptr;
  DataAPIController* data = nullptr;
  GameSettingMgr* settings = nullptr;
  RemoteController* remote = nullptr;
};

}  // namespace vindra::test
