// This type is a headless sway without XWayland, run as an unprivileged user in a directory of
// its own, with the tests' virtual keyboard and pointer plugged in, and the ways a test reads
// it: the windows and their focus from `swaymsg -t get_tree`, pictures from grim, the clipboard
// from wl-paste. It runs programs there as that user with nothing of the test's environment
// (no DISPLAY), and ends everything it started when it goes. It does not know the program's
// windows.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "desktop.h"
#include "screenshot.h"

namespace e2e {

// A toplevel as sway has it; the place and size are its client area's.
struct SwayWindow {
  std::string title;
  std::string appId;
  bool focused = false;
  bool urgent = false;
  Geometry client;
};

class SwaySession {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 1024;

  // Starts sway and plugs the input in; why it could not, when it could not (then nothing
  // else may be called). swayStarted() tells a machine where sway cannot run from a session
  // that failed after it ran.
  SwaySession();
  ~SwaySession();
  SwaySession(const SwaySession&) = delete;
  SwaySession& operator=(const SwaySession&) = delete;
  const std::string& failure() const { return failure_; }
  bool swayStarted() const { return sway_ && !ipcSocket_.empty() && !sway_->waitForExit({}); }

  // Starts `argv` as the session's user; its standard error goes to a file of the session.
  // An absolute argv[0] runs from a copy in the session's directory.
  void start(const std::vector<std::string>& argv, const Environment& env = {});
  pid_t programPid() const { return program_ ? program_->pid() : -1; }
  std::optional<int> waitForExit(std::chrono::milliseconds timeout);
  // All the program wrote to its standard error so far.
  std::string programErrors() const;

  std::vector<SwayWindow> windows() const;
  // The shown toplevel titled `title`, once there is one.
  std::optional<SwayWindow> waitForWindow(const std::string& title,
                                          std::chrono::milliseconds timeout) const;
  // Asks sway to close the focused window, as its close key does.
  void closeFocusedWindow() const;

  // The input client's commands (wayland_input.cpp): "key ctrl+q", "type 3", "move X Y",
  // "click". Fails the test when the compositor does not take one.
  void input(const std::string& command);

  // The output inside `area`, in its logical pixels.
  std::optional<Screenshot> screenshot(Geometry area) const;
  // What a paste would insert, or nothing when the clipboard holds no text.
  std::optional<std::string> clipboard() const;

 private:
  // A copy of the executable at `path` in the session's directory: the build tree may stand in
  // a directory the session's user cannot enter (a clone inside a mktemp folder is 0700).
  std::string handedOver(const std::string& path) const;
  std::vector<std::string> asUser(const std::vector<std::string>& argv,
                                  const Environment& env = {}) const;
  CommandResult run(const std::vector<std::string>& argv) const;

  std::string dir_;
  uid_t uid_ = 0;
  std::string failure_;
  std::string ipcSocket_;
  std::unique_ptr<ChildProcess> sway_;
  std::unique_ptr<ChildProcess> program_;
  pid_t inputPid_ = -1;
  int inputTo_ = -1;
  int inputFrom_ = -1;
};

}  // namespace e2e
