// Test helper: runs http_fixture_server.py on a free 127.0.0.1 port with canned routes (HTTPS with
// a self-signed certificate made in a temporary directory when asked) and stops it at the end.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace vindra::test {

// Owns a child process and a temporary directory for as long as the object lives. The constructor
// writes the routes file, makes a certificate if asked, and starts the script, whose first output
// on stdout is the port it listens on. Start blocks until that number arrives, so Url() is usable
// as soon as the constructor returns. The destructor stops the child before it deletes the
// directory, and copying is disabled because two owners would do both twice.
class LocalHttpServer {
 public:
  // `routes`: {"/path": {"status", "body", "type", "delay", "repeat", "no_length"}}.
  LocalHttpServer(const nlohmann::json& routes, bool tls = false) {
    // The counter keeps apart several servers in one process, which share the process id.
    _dir = std::filesystem::temp_directory_path() / ("vindra-http-" + std::to_string(::getpid()) + "-" +
                                                     std::to_string(s_count++));
    std::filesystem::create_directories(_dir);
    std::ofstream(_dir / "routes.json") << routes.dump();
    // `exec` replaces the shell with Python, so `_pid` is the server itself and the destructor's
    // SIGTERM reaches it.
    std::string command = "exec python3 '" + ScriptPath() + "' --routes '" + (_dir / "routes.json").string() +
                          "' --posts '" + PostsFile().string() + "'";
    if (tls) {
      // Has to come before Start, as the command names the files made here.
      MakeCertificate();
      command += " --cert '" + (_dir / "cert.pem").string() + "' --key '" + (_dir / "key.pem").string() + "'";
    }
    Start(command);
  }
  ~LocalHttpServer() {
    // `_pid` is -1 until a fork succeeds, and kill(-1) would signal every process the user may
    // signal.
    if (_pid > 0) {
      ::kill(_pid, SIGTERM);
      ::waitpid(_pid, nullptr, 0);
    }
    std::filesystem::remove_all(_dir);
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  int Port() const { return _port; }
  std::string Url(const std::string& path, bool tls = false) const {
    return std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port) + path;
  }
  // POST bodies received so far, one a line.
  std::filesystem::path PostsFile() const { return _dir / "posts.txt"; }

 private:
  static std::string ScriptPath() {
    if (const char* source = std::getenv("VINDRA_SOURCE_DIR"))
      return std::string(source) + "/tests/platform/http_fixture_server.py";
    return (std::filesystem::path(__FILE__).parent_path() / "http_fixture_server.py").string();
  }

  // The ASSERT macros return from the function they stand in, which a constructor does not allow,
  // hence the separate void methods.
  void MakeCertificate() {
    std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
                          "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                          (_dir / "key.pem").string() + "' -out '" + (_dir / "cert.pem").string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << "openssl could not make a test certificate";
  }

  void Start(const std::string& command) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    _pid = ::fork();
    if (_pid == 0) {
      ::dup2(fds[1], STDOUT_FILENO);
      ::close(fds[0]);
      ::close(fds[1]);
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    FILE* out = ::fdopen(fds[0], "r");
    // "%d" reads on until a character that is not a digit, so the script must end the number with
    // one and flush it. The parent has closed its write end, so a child that exits without
    // printing gives end of file and a failed assertion, not an endless wait.
    ASSERT_EQ(std::fscanf(out, "%d", &_port), 1) << "the test HTTP server did not start";
    std::fclose(out);
  }

  static inline int s_count = 0;
  std::filesystem::path _dir;
  pid_t _pid = -1;
  int _port = 0;
};

}  // namespace vindra::test
