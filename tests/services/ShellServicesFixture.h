// A test scene with the shell's object as the boot scene carries it: data, settings, advertising,
// analytics and the sound-effect player, over a fresh data directory, with recording audio and
// haptics.
#pragma once

#include <algorithm>
#include <filesystem>

#include "data/DataAPIController.h"
#include "data/DataBaseModel.h"
#include "data/GameSettingMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Objects.h"
#include "engine/haptics/Haptics.h"
#include "platform/AppSettings.h"
#include "services/AdsControl.h"
#include "services/AnalyticsMgr.h"
#include "services/SoundBase.h"
#include "support/EngineFixture.h"

namespace vindra::test {

// Sets up an engine with the shell's components on one persistent object and gives tests direct
// pointers to them. SetUp empties the data directory, starts the engine, installs the settings,
// adds audio and haptics, builds the object and then loads the data. Advertising and analytics are
// left unstarted, so that tests can change their configuration first.
class ShellServicesFixture : public EngineFixture {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Names of parameterised tests contain slashes, as in Cases/FanOutTest, which would otherwise
    // be read as nested directories.
    std::replace(name.begin(), name.end(), '/', '_');
    // The process id keeps test processes that run at the same time out of each other's files.
    dir = std::filesystem::temp_directory_path() / ("vindra-services-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    EngineFixture::SetUp();
    AppSettings::Install(*engine, Settings());
    audio = &engine->AddSystem<AudioSystem>(std::make_unique<RecordingAudioBackend>());
    haptics = &engine->AddSystem<HapticSystem>();
    BuildShellObject();
    // The settings are initialised in the callback of InitData, since they depend on the loaded
    // data.
    data->InitData([this] { settings->Initilize(); });
  }
  void TearDown() override {
    // The engine goes down first, so its files are no longer in use when the directory is removed.
    EngineFixture::TearDown();
    std::filesystem::remove_all(dir);
  }
  std::string DataDir() const override { return dir.string(); }
  virtual AppSettings Settings() const { return AppSettings::Load(dir); }

  void BuildShellObject() {
    GameObject* shell = GameObject::Create("Shell");
    model = shell->AddComponent<DataBaseModel>();
    data = shell->AddComponent<DataAPIController>();
    data->model = model;
    settings = shell->AddComponent<GameSettingMgr>();
    ads = shell->AddComponent<AdsControl>();
    analytics = shell->AddComponent<AnalyticsMgr>();
    sound = shell->AddComponent<SoundBase>();
    sound->m_audioSource = shell->AddComponent<AudioSource>();
    DontDestroyOnLoad(shell);
  }

  std::filesystem::path dir;
  AudioSystem* audio = nullptr;
  HapticSystem* haptics = nullptr;
  DataBaseModel* model = nullptr;
  DataAPIController* data = nullptr;
  GameSettingMgr* settings = nullptr;
  AdsControl* ads = nullptr;
  AnalyticsMgr* analytics = nullptr;
  SoundBase* sound = nullptr;
};

}  // namespace vindra::test
