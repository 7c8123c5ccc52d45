// The vindra executable as scripts and checks use it: scene list, exit status, repeatable dumps.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

struct Result {
  int status;
  std::string output;
};

Result RunVindra(const std::string& args) {
  std::string command = std::string(VINDRA_BINARY) + " " + args + " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  std::array<char, 4096> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe.get())) output.append(buffer.data(), n);
  int raw = pclose(pipe.release());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, output};
}

// The toys of the build list: every scene after the boot scene and the home menu.
std::vector<std::string> ToyScenes() {
  std::istringstream lines(RunVindra("--list-scenes").output);
  std::vector<std::string> toys;
  int number;
  std::string name;
  while (lines >> number >> name)
    if (name != "Boot" && name != "Home") toys.push_back(name);
  return toys;
}

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("vindra-cli-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Write(const std::string& name, const std::string& text) {
    fs::path p = dir / name;
    std::ofstream(p) << text;
    return p.string();
  }
  nlohmann::json RunDump(const std::string& script, const std::string& args = "") {
    const std::string dump = (dir / "dump.json").string();
    Result r = RunVindra("--headless --data-dir " + (dir / "data").string() + " --script " +
                         Write("s.vindra", script) + " --dump " + dump + " " + args);
    EXPECT_EQ(r.status, 0) << r.output;
    return nlohmann::json::parse(Read("dump.json"), nullptr, false);
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir;
};

TEST_F(CommandLineTest, ListScenesPrintsNumberAndName) {
  Result r = RunVindra("--list-scenes");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output.rfind("0 ", 0), 0u) << r.output;
}

TEST_F(CommandLineTest, BadScriptStopsWithStatusTwoNamingTheLine) {
  std::string script = Write("bad.vindra", "wait 1\nfly 0.5 0.5\n");
  Result r = RunVindra("--headless --script " + script + " --dump " + (dir / "d.json").string());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("line 2: unknown command 'fly'"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(dir / "d.json"));
}

TEST_F(CommandLineTest, UnknownSceneAndUnknownOptionsFail) {
  EXPECT_EQ(RunVindra("--headless --dump x.json --scene NoSuchToy").status, 2);
  EXPECT_EQ(RunVindra("--bogus").status, 2);
}

TEST_F(CommandLineTest, SameScriptSeedAndDataGiveTheSameDump) {
  std::string script = Write("s.vindra", "wait 0.5\ntap 0.5 0.5\ndrag 0.2 0.2 0.8 0.8 0.3\nwait 1\n");
  for (const char* name : {"a.json", "b.json"})
    ASSERT_EQ(RunVindra("--headless --seed 7 --script " + script + " --dump " + (dir / name).string()).status, 0);
  EXPECT_EQ(Read("a.json"), Read("b.json"));
  EXPECT_NE(Read("a.json").find("\"objects\""), std::string::npos);
}

TEST_F(CommandLineTest, EveryToyOpensFromItsHomeCardAndFromTheCommandLine) {
  const std::vector<std::string> toys = ToyScenes();
  ASSERT_GE(toys.size(), 5u);
  for (const std::string& toy : toys) {
    nlohmann::json fromHome = RunDump("wait 6\nclick " + toy + "\nframes 2\nclick btn_Close\nwaitscene " + toy +
                                      " 5\nwait 1\nclick btn_Home\nwaitscene Home 5\n");
    EXPECT_EQ(fromHome["scene"]["name"], "Home") << toy;
    EXPECT_TRUE(fromHome["timeouts"].empty()) << toy << ": " << fromHome["timeouts"].dump();
    nlohmann::json direct = RunDump("wait 1\n", "--scene " + toy);
    EXPECT_EQ(direct["scene"]["name"], toy);
  }
}

TEST_F(CommandLineTest, TheFrameReportTimesTheScriptsFramesAndTopsThemUpToN) {
  const std::string script = Write("w.vindra", "wait 0.5\n");
  for (auto [asked, timed] : {std::pair{10, 30}, std::pair{40, 40}}) {
    Result r = RunVindra("--frames-report " + std::to_string(asked) + " --script " + script);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("frames " + std::to_string(timed) + " after 30 warm-up frames"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("simulation  p50"), std::string::npos);
    EXPECT_NE(r.output.find(" frames made no objects: p50"), std::string::npos) << r.output;
  }
}

TEST_F(CommandLineTest, TheMonkeyPlaysAToyAndSaysItFoundNoFault) {
  Result r = RunVindra("--monkey 3 --seconds 2 --scene Sandbox");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("monkey seed 3, Sandbox:"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("no fault"), std::string::npos) << r.output;
  EXPECT_EQ(RunVindra("--monkey 3 --seconds 2 --scene Home").status, 2);  // not a toy
  EXPECT_EQ(RunVindra("--monkey 3 --seconds 0").status, 2);
  EXPECT_EQ(RunVindra("--monkey three").status, 2);
}

TEST_F(CommandLineTest, AScreenshotIsAPortraitPngOfTheScene) {
  const std::string png = (dir / "shot.png").string();
  Result r = RunVindra("--screenshot " + png + " --scene Sandbox --script " + Write("w.vindra", "wait 0.2\n"));
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string bytes = Read("shot.png");
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  auto bigEndian = [&](size_t at) {
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
           (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
  };
  EXPECT_EQ(bigEndian(16), 720u) << "width, from the header chunk";
  EXPECT_EQ(bigEndian(20), 1280u) << "height";
}

}  // namespace
