#include "virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>

namespace e2e {
namespace {

// Xvfb writes the display number it took to -displayfd once it accepts connections.
std::string readDisplayNumber(int fd, std::chrono::milliseconds timeout) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (text.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd p{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
    char buffer[32];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return {};
    text.append(buffer, static_cast<size_t>(n));
  }
  return text.substr(0, text.find('\n'));
}

}  // namespace

std::unique_ptr<VirtualDisplay> VirtualDisplay::start(std::string& whyNot) {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) {
    whyNot = "cannot create a pipe for Xvfb";
    return nullptr;
  }
  auto server = std::make_unique<ChildProcess>(
      std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp", "-noreset"},
      Environment{}, ready[1]);
  close(ready[1]);
  const std::string number = readDisplayNumber(ready[0], std::chrono::seconds(10));
  close(ready[0]);
  if (number.empty()) {
    const auto status = server->waitForExit(std::chrono::milliseconds(100));
    whyNot = status == 127 ? "Xvfb is not installed (scripts/install-deps installs it)"
                           : "Xvfb did not start within 10 s";
    return nullptr;
  }
  return std::make_unique<VirtualDisplay>(std::move(server), ":" + number);
}

}  // namespace e2e
