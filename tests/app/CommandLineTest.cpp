// The vindra executable as scripts and checks use it: scene list, exit status, repeatable dumps.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Runs the built executable as a child process and checks its exit status, its printed text and
// the files it leaves. RunVindra passes a command to the shell and returns a Result, whose status
// is -1 when the process did not exit normally. The fixture gives each test a directory that is
// removed afterwards; Write, Read and RunDump work in it and reuse fixed file names, so a later
// run in the same test replaces an earlier script or dump. A table of bad inputs drives one
// parameterised test.
struct Result {
  int status;
  std::string output;
};

// `environment` is put before the command, as in "TMPDIR=/x".
Result RunVindra(const std::string& args, const std::string& environment = "") {
  // The shell applies the environment assignment and joins stderr to stdout, so error messages can
  // be searched for in `output`.
  std::string command = environment + " " + std::string(VINDRA_BINARY) + " " + args + " 2>&1";
  // Closes the pipe if collecting the output throws; on the normal path release() below gives it
  // up, so that it is closed once and its status can be read.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  std::array<char, 4096> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe.get())) output.append(buffer.data(), n);
  int raw = pclose(pipe.release());
  // Tests expect 0 or 2, so -1 for an abnormal end cannot pass for either.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, output};
}

// The toys of the build list: every scene after the boot scene and the home menu.
std::vector<std::string> ToyScenes() {
  // Each line is read as a number and a name, so "2 Sandbox" yields Sandbox; reading stops at the
  // first text that does not fit.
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
    // The process id keeps test processes that run at the same time out of each other's
    // directories.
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
    // The last argument turns exceptions off: a missing or malformed dump gives a discarded value,
    // which the caller's checks then fail on, instead of a throw.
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
  // Searching backwards from position 0 can match only there, so this tests that the output starts
  // with scene 0.
  EXPECT_EQ(r.output.rfind("0 ", 0), 0u) << r.output;
}

// Bad input at the edges of a run: each gets a clear message and status 2, never a crash, a hang
// or a dump. `script` is the script's text (written to s.vindra), or a path when it starts with '@'.
struct EdgeCase {
  // A label for failure messages; `message` below is the text the output must contain.
  const char* what;
  std::string script;
  std::string args;  // {dir} is the test's directory
  const char* message;
};

// Joining the fixture with the parameter interface gives each row of the table a fresh directory.
class CommandLineEdgeTest : public CommandLineTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(CommandLineEdgeTest, StopsWithAClearMessageAndStatusTwo) {
  const EdgeCase& c = GetParam();
  auto inDir = [&](std::string text) {
    // Replaces the five characters of "{dir}" until none is left, which ends because the
    // directory's own path does not contain that text.
    for (size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir.string());
    return text;
  };
  // An '@' row writes no file, so "@{dir}/none.vindra" is really missing and "@{dir}" passes the
  // directory itself as the script.
  const std::string script = c.script.rfind('@', 0) == 0 ? inDir(c.script.substr(1)) : Write("s.vindra", c.script);
  const std::string dump = (dir / "d.json").string();
  std::string args = inDir(c.args);
  // A row that tests --dump keeps its own path; the others get a default one, so that the absence
  // of a dump below means something.
  if (args.find("--dump") == std::string::npos) args += " --dump " + dump;
  Result r = RunVindra("--headless --data-dir " + (dir / "data").string() + " --script " + script + " " + args);
  EXPECT_EQ(r.status, 2) << c.what << "\n" << r.output;
  EXPECT_NE(r.output.find(c.message), std::string::npos) << c.what << "\n" << r.output.substr(0, 2000);
  // Guards against echoing the whole input: the megabyte row alone holds 1,048,576 digits.
  EXPECT_LT(r.output.size(), 4000u) << c.what << ": the message is no longer short";
  EXPECT_FALSE(fs::exists(dump)) << c.what;
  EXPECT_FALSE(fs::exists(dump + ".partial")) << c.what;
}

// The binary row states its length, 14, because its zero bytes would otherwise end the string
// early, and "\x7f" stands apart from "ELF" because E would be read as another hex digit. The rows
// with 1e308 and 1e30 reach different checks: the first is refused as a number, the second is read
// and then stopped by a limit.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineEdgeTest,
    ::testing::Values(
        EdgeCase{"missing script", "@{dir}/none.vindra", "", "cannot read script"},
        EdgeCase{"script that is a directory", "@{dir}", "", "Is a directory"},
        EdgeCase{"binary garbage", std::string("\x7f" "ELF\x02\x01\0\0\xff\xfe\x1b[2J", 14), "",
                 "line 1: unknown command \"\\x7fELF\\x02\\x01\\x00"},
        EdgeCase{"a line of a megabyte", "wait 0\ntap " + std::string(1 << 20, '7') + " 0.5\n", "",
                 "line 2: \"7777"},
        EdgeCase{"bad command", "wait 1\nfly 0.5 0.5\n", "", "line 2: unknown command \"fly\""},
        EdgeCase{"wait -1", "wait -1\n", "", "must not be negative"},
        EdgeCase{"tap nan 0.5", "tap nan 0.5\n", "", "\"nan\" is not a number"},
        EdgeCase{"wait 1e308", "wait 1e308\n", "", "\"1e308\" is not a number"},
        EdgeCase{"frames 1e10", "frames 1e10\n", "", "more than a day of frames"},
        EdgeCase{"wait 1e30", "wait 1e30\n", "", "more than a day of seconds"},
        EdgeCase{"timescale 1e30", "timescale 1e30\nwait 1\n", "", "the time scale goes up to 100"},
        EdgeCase{"unknown scene", "wait 0\n", "--scene NoSuchToy", "no scene 'NoSuchToy'"},
        EdgeCase{"dump in a missing directory", "wait 0\n", "--dump {dir}/missing/d.json", "no directory"},
        EdgeCase{"unknown option", "wait 0\n", "--bogus", "unknown option '--bogus'"},
        EdgeCase{"a frame report of two billion frames", "wait 0\n", "--frames-report 2000000000",
                 "from 1 to 100000"},
        EdgeCase{"picture in a missing directory", "wait 0\n", "--screenshot {dir}/missing/p.png", "no directory"}));

TEST_F(CommandLineTest, FingersFarOffTheScreenLeaveEveryPoseANumber) {
  // JSON has no NaN or infinity, so a pose that went bad either spoils the parse, caught by the
  // check for "objects", or shows up as a value that is not a number.
  nlohmann::json dump = RunDump("drag -1e30 0.5 1e30 0.5 0.5\ntouch 1 began 1e30 -1e30\nwait 0.5\n", "--scene ShatterSplit");
  ASSERT_TRUE(dump.contains("objects"));
  for (const nlohmann::json& object : dump["objects"])
    for (const char* key : {"position", "rotation", "scale"})
      for (const nlohmann::json& v : object[key]) ASSERT_TRUE(v.is_number()) << object["path"] << " " << key;
}

// Temporary data directories: none for a run with --data-dir, none left by a run that ended, and
// those of killed runs swept at the next start while a live run's stays.
TEST_F(CommandLineTest, TemporaryDataDirectoriesAreMadeOnlyWhenNeededAndAbandonedOnesSwept) {
  const fs::path tmp = dir / "tmp";
  pid_t gone = fork();
  if (gone == 0) _exit(0);
  // Until it is waited for, an ended child still holds its process id; afterwards the id belongs
  // to no running process, as that of a killed run would.
  waitpid(gone, nullptr, 0);
  const fs::path abandoned = tmp / ("vindra-run-" + std::to_string(gone) + "-abc123");
  // Carries this test's own process id, which is alive throughout, so both runs must leave it
  // alone.
  const fs::path live = tmp / ("vindra-run-" + std::to_string(::getpid()) + "-abc123");
  fs::create_directories(abandoned);
  fs::create_directories(live);
  const std::string script = Write("s.vindra", "wait 0.1\n");
  // The first run must sweep the abandoned directory and make none; the second makes its own and
  // must remove it. Either way only `live` remains.
  for (const std::string& data : {" --data-dir " + (dir / "data").string(), std::string()}) {
    ASSERT_EQ(RunVindra("--headless --script " + script + data, "TMPDIR=" + tmp.string()).status, 0);
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(tmp)) left.push_back(entry.path());
    EXPECT_EQ(left, std::vector<fs::path>{live}) << data;
  }
}

TEST_F(CommandLineTest, ADataPathThatIsAFileStillRunsAndSaysSoOnce) {
  const std::string file = Write("not-a-directory", "x");
  // Two settings are switched in separate frames, so a warning repeated for each failed save would
  // appear twice.
  const std::string script = Write("s.vindra", "click btn_Sound\nframes 1\nclick btn_Vibration\nframes 1\n");
  Result r = RunVindra("--headless --scene Game_63 --data-dir " + file + " --script " + script);
  EXPECT_EQ(r.status, 0) << r.output;
  size_t first = r.output.find("Could not save preferences");
  EXPECT_NE(first, std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("Could not save preferences", first + 1), std::string::npos) << r.output;
}

TEST_F(CommandLineTest, SameScriptSeedAndDataGiveTheSameDump) {
  std::string script = Write("s.vindra", "wait 0.5\ntap 0.5 0.5\ndrag 0.2 0.2 0.8 0.8 0.3\nwait 1\n");
  // Without --data-dir each run gets temporary data of its own, so nothing saved by the first can
  // change the second.
  for (const char* name : {"a.json", "b.json"})
    ASSERT_EQ(RunVindra("--headless --seed 7 --script " + script + " --dump " + (dir / name).string()).status, 0);
  EXPECT_EQ(Read("a.json"), Read("b.json"));
  // Two missing or empty dumps would also compare equal; this rules that out.
  EXPECT_NE(Read("a.json").find("\"objects\""), std::string::npos);
}

TEST_F(CommandLineTest, EveryToyOpensFromItsHomeCardAndFromTheCommandLine) {
  const std::vector<std::string> toys = ToyScenes();
  // An empty list would let the loop below pass without opening a toy.
  ASSERT_GE(toys.size(), 5u);
  for (const std::string& toy : toys) {
    nlohmann::json fromHome = RunDump("wait 6\nclick " + toy + "\nframes 2\nclick btn_Close\nwaitscene " + toy +
                                      " 5\nwait 1\nclick btn_Home\nwaitscene Home 5\n");
    EXPECT_EQ(fromHome["scene"]["name"], "Home") << toy;
    // A toy that never opened would also leave the run in Home, so the final scene proves little
    // alone; the empty list shows that no wait for a scene ran out.
    EXPECT_TRUE(fromHome["timeouts"].empty()) << toy << ": " << fromHome["timeouts"].dump();
    nlohmann::json direct = RunDump("wait 1\n", "--scene " + toy);
    EXPECT_EQ(direct["scene"]["name"], toy);
  }
}

// The home menu by name or number is the booted menu: the in-toy overlay stays away.
TEST_F(CommandLineTest, TheHomeMenuOpensWithoutTheToyOverlay) {
  for (const char* home : {"Home", "1"}) {
    nlohmann::json dump = RunDump("wait 1\n", std::string("--scene ") + home);
    EXPECT_EQ(dump["scene"]["name"], "Home") << home;
    for (const nlohmann::json& object : dump["objects"])
      if (object["path"] == "BootMgr/ViewCanvas/PlayView") {
        EXPECT_FALSE(object["active"]) << home;
      }
  }
}

TEST_F(CommandLineTest, TheFrameReportTimesTheScriptsFramesAndTopsThemUpToN) {
  const std::string script = Write("w.vindra", "wait 0.5\n");
  // Half a second of script makes 30 frames, at 60 a second. Asking for 10 still times all 30,
  // while asking for 40 adds 10 more; the 30 warm-up frames are counted apart.
  for (auto [asked, timed] : {std::pair{10, 30}, std::pair{40, 40}}) {
    Result r = RunVindra("--frames-report " + std::to_string(asked) + " --script " + script);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("frames " + std::to_string(timed) + " after 30 warm-up frames"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("simulation  p50"), std::string::npos);
    EXPECT_NE(r.output.find(" frames made no objects: p50"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("frame       p50"), std::string::npos);
  }
}

TEST_F(CommandLineTest, TheMonkeyPlaysAToyAndSaysItFoundNoFault) {
  Result r = RunVindra("--monkey 3 --seconds 2 --scene Sandbox");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("monkey seed 3, Sandbox:"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("no fault"), std::string::npos) << r.output;
  EXPECT_EQ(RunVindra("--monkey 3 --seconds 2 --scene Home").status, 2);  // not a toy
  // Zero seconds and, below, a seed that is not a number are refused with the same status 2 as
  // other bad input.
  EXPECT_EQ(RunVindra("--monkey 3 --seconds 0").status, 2);
  EXPECT_EQ(RunVindra("--monkey three").status, 2);
}

// The scripts that play each scene for the frame figures name a scene of the build list and run
// through, ending in it.
TEST_F(CommandLineTest, EveryFrameFigureScriptPlaysItsScene) {
  const char* source = std::getenv("VINDRA_SOURCE_DIR");
  // Stops here when the variable is unset, since building a path from a null pointer is undefined.
  ASSERT_TRUE(source);
  size_t scripts = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(source) / "bench" / "scripts")) {
    if (entry.path().extension() != ".vindra") continue;
    ++scripts;
    // The file name picks the scene: Sandbox.vindra is played in Sandbox, so renaming a script
    // changes what it tests.
    const std::string scene = entry.path().stem().string();
    // Read joins the name to the test's directory, but joining an absolute path yields that path
    // itself, so this relies on VINDRA_SOURCE_DIR being absolute.
    nlohmann::json dump = RunDump(Read(entry.path().string()), "--scene " + scene);
    EXPECT_EQ(dump["scene"]["name"], scene) << entry.path();
    EXPECT_TRUE(dump["timeouts"].empty()) << entry.path();
  }
  // Keeps an empty script directory from passing unnoticed.
  EXPECT_GE(scripts, 2u);
}

TEST_F(CommandLineTest, AScreenshotIsAPortraitPngOfTheScene) {
  const std::string png = (dir / "shot.png").string();
  Result r = RunVindra("--screenshot " + png + " --scene Sandbox --script " + Write("w.vindra", "wait 0.2\n"));
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string bytes = Read("shot.png");
  // The height field ends at byte 23, so this keeps the reads below within the text.
  ASSERT_GT(bytes.size(), 24u);
  // A PNG starts with the byte 0x89, and its name follows in bytes 1 to 3.
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  auto bigEndian = [&](size_t at) {
    // The cast to uint8_t comes first because char may be signed, and a byte such as 0xD0 would
    // then widen with its upper bits set. A width of 720 is stored as 00 00 02 D0: 2 × 256 + 208.
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
           (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
  };
  // The 8-byte signature, then the header chunk's 4-byte length and 4-byte type, put the width at
  // 16 and the height at 20.
  EXPECT_EQ(bigEndian(16), 720u) << "width, from the header chunk";
  EXPECT_EQ(bigEndian(20), 1280u) << "height";
}

}  // namespace
