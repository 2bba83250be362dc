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

std::unique_ptr<VirtualDisplay> VirtualDisplay::start(std::string& whyNot,
                                                      const std::string& screen) {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) {
    whyNot = "cannot create a pipe for Xvfb";
    return nullptr;
  }
  // The same server as scripts/screenshots and bench/measure; bash execs Xvfb in its place.
  std::vector<std::string> argv{"bash", ZERNIKS_XVFB, "3"};
  if (!screen.empty()) argv.push_back(screen);
  auto server = std::make_unique<ChildProcess>(argv, Environment{}, ready[1]);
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

// The window a manager announces itself by on the root window once it manages the screen
// ("window id # 0x..."), or nothing while none does.
std::string ManagerCheckWindow(const Environment& env) {
  const auto check = runCommand({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, env);
  const auto id = check.out.find("window id");
  return check.status == 0 && id != std::string::npos ? check.out.substr(id) : std::string();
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
  const std::string before = ManagerCheckWindow(env);
  auto process = std::make_unique<ChildProcess>(command, env);
  // A running manager leaves once the new one has taken the screen from it (--replace).
  const bool running = waitUntil(
      [&] {
        const std::string now = ManagerCheckWindow(env);
        return !now.empty() && now != before;
      },
      std::chrono::seconds(10), std::chrono::milliseconds(50));
  if (!running) {
    const auto status = process->waitForExit(std::chrono::milliseconds(100));
    whyNot = status == 127
                 ? command.front() + " is not installed (scripts/install-deps installs it)"
                 : command.front() + " did not take over the screen within 10 s";
    return false;
  }
  managerProcess_ = std::move(process);
  manager_ = manager;
  return true;
}

bool VirtualDisplay::restartManager(std::string& whyNot) {
  if (manager_ != WindowManager::Metacity) {
    whyNot = "only metacity is restarted here";
    return false;
  }
  return startManager(manager_, whyNot);
}

void VirtualDisplay::stopServer() {
  server_.reset();
}

// The manager goes first, while its server still stands.
VirtualDisplay::~VirtualDisplay() {
  managerProcess_.reset();
  server_.reset();
  if (!managerConfig_.empty()) unlink(managerConfig_.c_str());
}

}  // namespace e2e
