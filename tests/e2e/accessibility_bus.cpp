#include "accessibility_bus.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>

#include "wait_until.h"

namespace e2e {
namespace {

constexpr const char* kLauncher = "/usr/libexec/at-spi-bus-launcher";

}  // namespace

std::unique_ptr<AccessibilityBus> AccessibilityBus::start(const std::string& display,
                                                          std::string& whyNot) {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) {
    whyNot = "cannot create a pipe for dbus-daemon";
    return nullptr;
  }
  auto sessionBus = std::make_unique<ChildProcess>(
      std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--print-address=3"},
      Environment{}, ready[1]);
  close(ready[1]);
  const std::string address = readLine(ready[0], std::chrono::seconds(10));
  close(ready[0]);
  if (address.empty()) {
    whyNot = sessionBus->waitForExit(std::chrono::milliseconds(100)) == 127
                 ? "dbus-daemon is not installed (scripts/install-deps installs it)"
                 : "dbus-daemon did not start within 10 s";
    return nullptr;
  }
  Environment env{"DBUS_SESSION_BUS_ADDRESS=" + address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"};
  auto bus = std::make_unique<AccessibilityBus>(std::move(sessionBus), env);

  // Started here rather than by the session bus on the first request, so that it ends with
  // the test, and so that the program finds it already standing.
  env.push_back("DISPLAY=" + display);
  bus->launcher_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{kLauncher, "--launch-immediately"}, env);
  // Asked without starting it: a call to the bus itself would have the session bus start a
  // second launcher of its own.
  const bool standing = waitUntil(
      [&] {
        return runCommand({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                           "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                           "string:org.a11y.Bus"},
                          env)
                   .out.find("boolean true") != std::string::npos;
      },
      std::chrono::seconds(10), std::chrono::milliseconds(50));
  if (!standing) {
    whyNot =
        bus->launcher_->waitForExit(std::chrono::milliseconds(100)) == 127
            ? std::string(kLauncher) + " is missing (scripts/install-deps installs at-spi2-core)"
            : "the accessibility bus did not come up within 10 s";
    return nullptr;
  }
  return bus;
}

// The launcher goes first, with the bus it runs and the registry on that bus.
AccessibilityBus::~AccessibilityBus() {
  launcher_.reset();
  sessionBus_.reset();
}

}  // namespace e2e
