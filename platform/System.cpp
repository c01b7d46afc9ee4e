// POSIX process services.
#include "platform/System.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace plat {
namespace {

// How long a termination signal waits for the orderly quit to begin before the process ends:
// a little under 2 s, so that with the time the system takes to end it the game is gone
// within 2 s of the signal.
constexpr long kTerminationBoundMs = 1900;

// Starts (or, at 0, stops) the bound's one-shot timer: alarm()'s timer, which alarm() itself
// sets only in whole seconds. One system call, and so fit for the signal handler.
void SetTerminationTimer(long ms) {
  struct itimerval timer{};
  timer.it_value.tv_sec = ms / 1000;
  timer.it_value.tv_usec = ms % 1000 * 1000;
  ::setitimer(ITIMER_REAL, &timer, nullptr);
}

volatile sig_atomic_t g_terminationPending = 0;  // a signal the event queue has not yet told
volatile sig_atomic_t g_terminationSignal = 0;   // the first one, re-raised by the bound
volatile sig_atomic_t g_terminationStoodDown = 0;

void OnTerminationSignal(int sig) {
  g_terminationPending = 1;
  if (g_terminationSignal != 0) return;  // a second signal never moves the bound later
  g_terminationSignal = sig;
  if (!g_terminationStoodDown) SetTerminationTimer(kTerminationBoundMs);
}

// The bound ran out with the game still busy: it ends as the signal's default would have ended
// it. No exit(): the handlers and destructors it runs belong to the work that held the game.
void OnTerminationBound(int) {
  if (g_terminationStoodDown) return;
  const int sig = g_terminationSignal != 0 ? g_terminationSignal : SIGTERM;
  struct sigaction dfl{};
  dfl.sa_handler = SIG_DFL;
  ::sigemptyset(&dfl.sa_mask);
  ::sigaction(sig, &dfl, nullptr);
  sigset_t unblock;
  ::sigemptyset(&unblock);
  ::sigaddset(&unblock, sig);
  ::sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  ::raise(sig);
  ::_exit(128 + sig);  // only when the signal could not end the process
}

std::function<void(const std::string&)>& ShellHandler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

// Double fork: the launcher is adopted by init, so no zombie is left and nothing waits on it.
void LaunchXdgOpen(const std::string& target) {
  const pid_t child = ::fork();
  if (child < 0) return;
  if (child == 0) {
    if (::fork() == 0) {
      ::setsid();
      std::freopen("/dev/null", "r", stdin);
      std::freopen("/dev/null", "w", stdout);
      std::freopen("/dev/null", "w", stderr);
      char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(target.c_str()),
                            nullptr};
      ::execvp("xdg-open", argv);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
}

// Windows-1252 code points for bytes 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr unsigned short kHighTable[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

void AppendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

void DebugOutput(const std::string& text) {
  // A debugger shows every message on a line of its own; on the console a message without
  // its line end would run into whatever is written next.
  std::fputs(text.c_str(), stderr);
  if (text.empty() || text.back() != '\n') std::fputc('\n', stderr);
  std::fflush(stderr);
}

void ShellOpen(const std::string& target) {
  if (target.empty()) return;
  if (ShellHandler()) {
    ShellHandler()(target);
    return;
  }
  LaunchXdgOpen(target);
}

void SetShellOpenHandler(std::function<void(const std::string&)> handler) {
  ShellHandler() = std::move(handler);
}

uint64_t SystemRandom64() {
  uint64_t value = 0;
  if (::getrandom(&value, sizeof value, 0) == static_cast<ssize_t>(sizeof value)) return value;
  // A kernel without the call: the device it has long had.
  const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    const ssize_t got = ::read(fd, &value, sizeof value);
    ::close(fd);
    if (got == static_cast<ssize_t>(sizeof value)) return value;
  }
  // Neither: the wall clock's nanoseconds and the process id still differ between players.
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  value = static_cast<uint64_t>(now.tv_sec) * 1000000007ull + static_cast<uint64_t>(now.tv_nsec);
  return value ^ (static_cast<uint64_t>(::getpid()) << 40);
}

std::string Cp1252ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (unsigned char c : text) {
    unsigned cp = c;
    if (c >= 0x80 && c < 0xA0) cp = kHighTable[c - 0x80] ? kHighTable[c - 0x80] : 0xFFFD;
    AppendUtf8(out, cp);
  }
  return out;
}

void ArmTerminationBound() {
  g_terminationPending = 0;
  g_terminationSignal = 0;
  g_terminationStoodDown = 0;
  struct sigaction action{};
  ::sigemptyset(&action.sa_mask);
  ::sigaddset(&action.sa_mask, SIGTERM);  // one handler at a time sees the first signal
  ::sigaddset(&action.sa_mask, SIGINT);
  ::sigaddset(&action.sa_mask, SIGALRM);
  action.sa_flags = SA_RESTART;
  action.sa_handler = OnTerminationBound;
  ::sigaction(SIGALRM, &action, nullptr);
  action.sa_handler = OnTerminationSignal;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGINT, &action, nullptr);
}

void StandDownTerminationBound() {
  g_terminationStoodDown = 1;
  if (g_terminationSignal != 0) SetTerminationTimer(0);
}

bool TakeTerminationRequest() {
  if (!g_terminationPending) return false;
  g_terminationPending = 0;
  return true;
}

}  // namespace plat
