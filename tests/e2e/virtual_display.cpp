#include "virtual_display.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string_view>

#include "wait_until.h"

namespace e2e {

WindowManager WindowManagerFromEnvironment() {
  const char* name = std::getenv("ZERNIKS_E2E_WINDOW_MANAGER");
  return name && std::string_view(name) == "metacity" ? WindowManager::Metacity
                                                      : WindowManager::None;
}

std::unique_ptr<VirtualDisplay> VirtualDisplay::start(std::string& whyNot) {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) {
    whyNot = "cannot create a pipe for Xvfb";
    return nullptr;
  }
  // The same server as scripts/screenshots and bench/measure; bash execs Xvfb in its place.
  auto server = std::make_unique<ChildProcess>(std::vector<std::string>{"bash", ZERNIKS_XVFB, "3"},
                                               Environment{}, ready[1]);
  close(ready[1]);
  // Xvfb writes the display number it took to -displayfd once it accepts connections.
  const std::string number = readLine(ready[0], std::chrono::seconds(10));
  close(ready[0]);
  if (number.empty()) {
    const auto status = server->waitForExit(std::chrono::milliseconds(100));
    whyNot = status == 127 ? "Xvfb is not installed (scripts/install-deps installs it)"
                           : "Xvfb did not start within 10 s";
    return nullptr;
  }
  return std::make_unique<VirtualDisplay>(std::move(server), ":" + number);
}

bool VirtualDisplay::startManager(WindowManager manager, std::string& whyNot) {
  if (manager == WindowManager::None) return true;
  const Environment env{"DISPLAY=" + name_};
  managerProcess_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"metacity", "--replace", "--sm-disable"}, env);
  // A manager announces itself on the root window once it manages the screen.
  const bool running = waitUntil(
      [&] {
        const auto check = runCommand({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, env);
        return check.status == 0 && check.out.find("window id") != std::string::npos;
      },
      std::chrono::seconds(10), std::chrono::milliseconds(50));
  if (!running) {
    const auto status = managerProcess_->waitForExit(std::chrono::milliseconds(100));
    whyNot = status == 127 ? "metacity is not installed (scripts/install-deps installs it)"
                           : "metacity did not take over the screen within 10 s";
    return false;
  }
  manager_ = manager;
  return true;
}

// The manager goes first, while its server still stands.
VirtualDisplay::~VirtualDisplay() {
  managerProcess_.reset();
  server_.reset();
}

}  // namespace e2e
