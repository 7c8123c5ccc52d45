// The monkey: every toy of the build list gets a minute of seeded random play and must come
// through without an unexpected error line, a pose that is not finite or an object count that
// keeps growing (and, in the sanitizer build, without a sanitizer report); then one journey
// through all toys. A toy that does misbehave is caught.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/AppSession.h"
#include "app/BuildList.h"
#include "app/monkey/MonkeyRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"

namespace vindra {
namespace {

constexpr uint64_t kSeed = 1;
constexpr double kSecondsEach = 60;
constexpr double kJourneySecondsEach = 5;

std::vector<std::string> ToyScenes() {
  std::vector<std::string> scenes;
  for (const ToyInfo& toy : MakeAppContent(AllToys()).toys) scenes.push_back(toy.sceneName);
  return scenes;
}

std::unique_ptr<AppSession> Session(AppContent content) {
  GlobalLog().Clear();
  CommandLine options;
  options.mode = CommandLine::Mode::Headless;
  options.seed = kSeed;
  auto session = std::make_unique<AppSession>(options, AppSession::Output::Headless, std::move(content));
  GlobalLog().SetEcho(false);
  return session;
}

class MonkeyTest : public ::testing::TestWithParam<std::string> {};

TEST_P(MonkeyTest, PlaysTheToyWithoutAFault) {
  auto session = Session(MakeAppContent(AllToys()));
  const MonkeyReport report = PlayToyAsMonkey(*session, GetParam(), kSeed, kSecondsEach);
  EXPECT_TRUE(report.faults.empty()) << DescribeFaults(report);
  EXPECT_GE(report.playedSeconds, kSecondsEach);
  EXPECT_GE(report.visits, 2);  // home and back again at least once
}

INSTANTIATE_TEST_SUITE_P(BuildList, MonkeyTest, ::testing::ValuesIn(ToyScenes()),
                         [](const auto& info) { return info.param; });

TEST(MonkeyJourney, EveryToyFromItsHomeCardAndBackHome) {
  const std::vector<std::string> scenes = ToyScenes();
  auto session = Session(MakeAppContent(AllToys()));
  const MonkeyReport report = JourneyAsMonkey(*session, scenes, kSeed, kJourneySecondsEach);
  EXPECT_TRUE(report.faults.empty()) << DescribeFaults(report);
  // A stray tap on the overlay's home button or on the banner may leave a toy early; the monkey
  // then comes back to it, so a toy may take more than one visit.
  EXPECT_EQ(report.toysVisited, scenes);
  EXPECT_GE(report.visits, static_cast<int>(scenes.size()));
  EXPECT_EQ(session->engine().scenes.ActiveScene().Name(), "Home");
}

// A toy that misbehaves in one way once it has been played for a moment.
enum class Misdeed { ErrorLine, BrokenPose, Litter };

class Misbehaving : public Component {
 public:
  Misdeed misdeed = Misdeed::ErrorLine;
  void Update() override {
    const bool afterAMoment = Time::Now() - _started > 2;
    switch (misdeed) {
      case Misdeed::ErrorLine:
        if (afterAMoment && !_logged) Debug::LogError("The lid came off");
        _logged |= afterAMoment;
        break;
      case Misdeed::BrokenPose:
        if (afterAMoment) transform().SetLocalPosition(vec3(std::nanf("")));
        break;
      case Misdeed::Litter:
        GameObject::Create("Crumb");  // faster than any pool fills
        break;
    }
  }
  void Start() override { _started = Time::Now(); }

 private:
  float _started = 0;
  bool _logged = false;
};

ToyEntry MisbehavingToy(Misdeed misdeed) {
  return {{"Misbehaving", "Misbehaving", Hex(0xdcd8ff), nullptr}, [misdeed](Scene&) {
            GameObject::Create("Camera")->AddComponent<Camera>();
            GameObject::Create("Toy")->AddComponent<Misbehaving>()->misdeed = misdeed;
          }};
}

struct MisdeedCase {
  const char* name;
  Misdeed misdeed;
  const char* fault;
};

class MonkeyCatchesTest : public ::testing::TestWithParam<MisdeedCase> {};

TEST_P(MonkeyCatchesTest, TheFirstFaultIsTheMisdeed) {
  auto session = Session(MakeAppContent({MisbehavingToy(GetParam().misdeed)}));
  const MonkeyReport report = PlayToyAsMonkey(*session, "Misbehaving", kSeed, 25);
  ASSERT_FALSE(report.faults.empty());
  EXPECT_EQ(report.faults[0].scene, "Misbehaving");
  EXPECT_THAT(report.faults[0].what, ::testing::HasSubstr(GetParam().fault)) << DescribeFaults(report);
}

INSTANTIATE_TEST_SUITE_P(Cases, MonkeyCatchesTest,
                         ::testing::Values(MisdeedCase{"ErrorLine", Misdeed::ErrorLine, "error line: The lid came off"},
                                           MisdeedCase{"BrokenPose", Misdeed::BrokenPose, "pose not finite: Toy"},
                                           MisdeedCase{"Litter", Misdeed::Litter, "object count keeps growing"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vindra
