#include "virtual_display.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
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

namespace {

// i3 reads a file without the first line's version mark as an old one, and its conversion adds
// a status bar.
constexpr std::string_view kI3Config =
    "# i3 config file (v4)\n"
    "font pango:monospace 8\n"
    "bindsym Mod1+Shift+q kill\n";

// A new file holding `text`; its name, or nothing.
std::string WriteTemporaryFile(std::string_view text) {
  char name[] = "/tmp/zerniks-e2e-XXXXXX";
  const int fd = mkstemp(name);
  if (fd < 0) return {};
  const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  if (written) return name;
  unlink(name);
  return {};
}

}  // namespace

bool VirtualDisplay::startManager(WindowManager manager, std::string& whyNot) {
  if (manager == WindowManager::None) return true;
  const Environment env{"DISPLAY=" + name_};
  std::vector<std::string> command{"metacity", "--replace", "--sm-disable"};
  if (manager == WindowManager::I3) {
    managerConfig_ = WriteTemporaryFile(kI3Config);
    if (managerConfig_.empty()) {
      whyNot = "cannot write i3's configuration file";
      return false;
    }
    command = {"i3", "-c", managerConfig_};
  }
  managerProcess_ = std::make_unique<ChildProcess>(command, env);
  // A manager announces itself on the root window once it manages the screen.
  const bool running = waitUntil(
      [&] {
        const auto check = runCommand({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, env);
        return check.status == 0 && check.out.find("window id") != std::string::npos;
      },
      std::chrono::seconds(10), std::chrono::milliseconds(50));
  if (!running) {
    const auto status = managerProcess_->waitForExit(std::chrono::milliseconds(100));
    whyNot = status == 127
                 ? command.front() + " is not installed (scripts/install-deps installs it)"
                 : command.front() + " did not take over the screen within 10 s";
    return false;
  }
  manager_ = manager;
  return true;
}

// The manager goes first, while its server still stands.
VirtualDisplay::~VirtualDisplay() {
  managerProcess_.reset();
  server_.reset();
  if (!managerConfig_.empty()) unlink(managerConfig_.c_str());
}

}  // namespace e2e
