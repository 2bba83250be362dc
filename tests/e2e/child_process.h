// This type runs one program as a child process and ends it, with its whole process group,
// when it goes out of scope. It does not capture output; runCommand does that for short
// commands that must finish on their own.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// "NAME=value" entries that are added to, or replace, the test's own environment.
using Environment = std::vector<std::string>;

class ChildProcess {
 public:
  // inheritedFd, when not -1, is handed to the child as its file descriptor 3.
  ChildProcess(const std::vector<std::string>& argv, const Environment& env, int inheritedFd = -1);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }

  // The exit status once the child has ended (128 + signal number for a killed child), or
  // nothing if it still runs when the timeout passes.
  std::optional<int> waitForExit(std::chrono::milliseconds timeout);

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

struct CommandResult {
  int status = -1;  // -1 when the command had to be killed
  std::string out;
  std::string err;
};

// Runs a command to its end and returns its standard output and error; kills it after the
// timeout.
// The first line that a child writes to the pipe `fd` (without its line feed), or nothing
// if none comes before the timeout.
std::string readLine(int fd, std::chrono::milliseconds timeout);

CommandResult runCommand(const std::vector<std::string>& argv, const Environment& env,
                         std::chrono::milliseconds timeout = std::chrono::seconds(5));

}  // namespace e2e
