// Fatal-signal handlers that leave a report file.
#include "platform/CrashReporter.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/core/Engine.h"

namespace vindra {

namespace {

// Start fills globals with what the fatal-signal handler will need, the finished report path and
// the earlier handlers, so that at crash time the handler only has to open, write and close a
// file. It then puts the earlier handler back and raises the signal again, so whatever would have
// followed the crash still does. The dependency check and the status names share none of this
// state.
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
char g_reportPath[4096];
// Indexed by signal number, so every entry of kSignals must be below 32.
struct sigaction g_previous[32];
bool g_started = false;

const char* SignalName(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV (invalid memory access)";
    case SIGABRT: return "SIGABRT (abort)";
    case SIGBUS: return "SIGBUS (bus error)";
    case SIGFPE: return "SIGFPE (arithmetic error)";
    case SIGILL: return "SIGILL (illegal instruction)";
  }
  return "fatal signal";
}

// Only async-signal-safe calls here.
void OnFatalSignal(int sig) {
  int fd = ::open(g_reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    const char* head = "Vindra 3D crashed: ";
    const char* name = SignalName(sig);
    (void)!::write(fd, head, std::strlen(head));
    (void)!::write(fd, name, std::strlen(name));
    (void)!::write(fd, "\n", 1);
    ::close(fd);
  }
  // Hand the signal on to whoever handled it before (a sanitizer, or the default action).
  ::sigaction(sig, &g_previous[sig], nullptr);
  ::raise(sig);
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

void CrashReporter::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  Engine::Get().jobs.Run<DependencyStatus>([] { return DependencyStatus::Available; }, std::move(done));
}

void CrashReporter::Start(const std::string& dataDir) {
  if (g_started) return;
  g_started = true;
  // Formatted now because snprintf may not be called in a signal handler. The number is the time
  // of Start, not of the crash: "/data" at 1700000000 gives "/data/crash-1700000000.txt".
  std::snprintf(g_reportPath, sizeof g_reportPath, "%s/crash-%lld.txt", dataDir.c_str(),
                static_cast<long long>(std::time(nullptr)));
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  // The action falls back to the default on entry, so the same fault inside OnFatalSignal ends the
  // process instead of re-entering it.
  action.sa_flags = SA_RESETHAND;
  for (int sig : kSignals) ::sigaction(sig, &action, &g_previous[sig]);
}

bool CrashReporter::Started() { return g_started; }

}  // namespace vindra
