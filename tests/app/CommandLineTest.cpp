// The vindra executable as scripts and checks use it: scene list, exit status, repeatable dumps.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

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

}  // namespace
