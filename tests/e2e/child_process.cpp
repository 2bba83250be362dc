#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string_view>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Names are compared with their '=' included: without it an inherited "QT=1" would be dropped
// because of an extra "QT_X=2". An extra "DISPLAY=" leaves the variable set, but empty.
std::vector<std::string> mergedEnvironment(const Environment& extra) {
  std::vector<std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view current(*entry);
    const auto name = current.substr(0, current.find('=') + 1);
    bool replaced = false;
    for (const auto& e : extra) replaced = replaced || std::string_view(e).starts_with(name);
    if (!replaced) merged.emplace_back(current);
  }
  merged.insert(merged.end(), extra.begin(), extra.end());
  return merged;
}

// The result points into `strings`, which must outlive it unchanged. exec needs the closing null
// pointer.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (auto& s : strings) result.push_back(s.data());
  result.push_back(nullptr);
  return result;
}

int decodeStatus(int raw) {
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
  return -1;
}

// The process groups of the children that run now. A test that crashes, or is killed by
// CTest's timeout, runs no destructor: the children would stay, and CTest would wait for them
// to close its pipes until the timeout. So each child ends with the test (below), and a test
// that crashes ends their whole groups, helpers included (a bus launcher's bus), on its way out.
std::atomic<pid_t> liveGroups[64];
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGINT, SIGHUP};
// What each fatal signal did before (a sanitizer's report, or the default), done after.
struct sigaction previousActions[NSIG];

void EndLiveGroups(int signalNumber) {
  for (std::atomic<pid_t>& group : liveGroups)
    if (const pid_t pgid = group.load(); pgid > 0) kill(-pgid, SIGKILL);
  sigaction(signalNumber, &previousActions[signalNumber], nullptr);
  raise(signalNumber);
}

void KeepGroup(pid_t pgid) {
  static const bool handled = [] {
    struct sigaction action = {};
    action.sa_handler = EndLiveGroups;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_NODEFER;
    for (const int fatal : kFatalSignals) sigaction(fatal, &action, &previousActions[fatal]);
    return true;
  }();
  (void)handled;
  for (std::atomic<pid_t>& group : liveGroups) {
    pid_t empty = 0;
    if (group.compare_exchange_strong(empty, pgid)) return;
  }
}

void ForgetGroup(pid_t pgid) {
  for (std::atomic<pid_t>& group : liveGroups) {
    pid_t expected = pgid;
    if (group.compare_exchange_strong(expected, 0)) return;
  }
}

// Everything after fork() in the child must be async-signal-safe, so the strings are built
// before. The child gets its own process group so that its helpers end with it, and it is told
// to end when the test does, however the test ends.
pid_t spawn(const std::vector<std::string>& argv, const Environment& env, int fd3, int stdoutFd,
            int stderrFd) {
  auto args = argv;
  auto envStrings = mergedEnvironment(env);
  auto argp = pointers(args);
  auto envp = pointers(envStrings);
  const pid_t test = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != test) _exit(127);  // the test ended before the line above
    if (fd3 != -1) {
      if (fd3 == 3) {
        fcntl(3, F_SETFD, 0);
      } else {
        dup2(fd3, 3);
      }
    }
    if (stdoutFd != -1) dup2(stdoutFd, STDOUT_FILENO);
    if (stderrFd != -1) dup2(stderrFd, STDERR_FILENO);
    execvpe(argp[0], argp.data(), envp.data());
    _exit(127);
  }
  return pid;
}

std::optional<int> reap(pid_t pid, Clock::time_point deadline) {
  for (;;) {
    int raw = 0;
    const pid_t done = waitpid(pid, &raw, WNOHANG);
    if (done == pid) return decodeStatus(raw);
    if (done == -1) return -1;
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Environment& env,
                           int inheritedFd)
    : pid_(spawn(argv, env, inheritedFd, -1, -1)) {
  if (pid_ > 0) KeepGroup(pid_);
}

ChildProcess::~ChildProcess() {
  // With status_ set the child has been reaped and its number may belong to another process by
  // now, so nothing is signalled.
  if (pid_ <= 0 || status_) return;
  kill(-pid_, SIGTERM);
  if (!waitForExit(std::chrono::seconds(2))) {
    kill(-pid_, SIGKILL);
    waitForExit(std::chrono::seconds(2));
  }
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
  if (!status_ && pid_ > 0) {
    status_ = reap(pid_, Clock::now() + timeout);
    // Reaped, its number may go to another process.
    if (status_) ForgetGroup(pid_);
  }
  return status_;
}

std::string readLine(int fd, std::chrono::milliseconds timeout) {
  std::string text;
  const auto deadline = Clock::now() + timeout;
  while (text.find('\n') == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd p{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
    char buffer[256];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    // A line cut short by end of file counts as none; the text read so far is dropped.
    if (n <= 0) return {};
    text.append(buffer, static_cast<size_t>(n));
  }
  return text.substr(0, text.find('\n'));
}

CommandResult runCommand(const std::vector<std::string>& argv, const Environment& env,
                         std::chrono::milliseconds timeout) {
  int out[2];
  int err[2];
  if (pipe2(out, O_CLOEXEC) != 0) return {};
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]);
    close(out[1]);
    return {};
  }
  const pid_t pid = spawn(argv, env, -1, out[1], err[1]);
  close(out[1]);
  close(err[1]);

  CommandResult result;
  const auto deadline = Clock::now() + timeout;
  pollfd streams[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* texts[2] = {&result.out, &result.err};
  while (streams[0].fd >= 0 || streams[1].fd >= 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0 || poll(streams, 2, static_cast<int>(left.count())) <= 0) break;
    for (int i = 0; i < 2; ++i) {
      if (streams[i].fd < 0 || streams[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = read(streams[i].fd, buffer, sizeof buffer);
      if (n <= 0) {
        streams[i].fd = -1;  // poll skips negative descriptors
        continue;
      }
      texts[i]->append(buffer, static_cast<size_t>(n));
    }
  }
  close(out[0]);
  close(err[0]);
  if (pid <= 0) return result;
  // A command may close both streams and still run, so it gets the rest of the timeout and 200 ms
  // more: 5.2 s by default. After that its group is killed and status stays -1.
  if (auto status = reap(pid, deadline + std::chrono::milliseconds(200))) {
    result.status = *status;
  } else {
    kill(-pid, SIGKILL);
    reap(pid, Clock::now() + std::chrono::seconds(2));
  }
  return result;
}

}  // namespace e2e
