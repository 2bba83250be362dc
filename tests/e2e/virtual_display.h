// This type starts a private Xvfb server on a free display, and on it a window manager when
// asked, and stops both when it goes out of scope. Without a window manager windows stand
// where they ask to stand, unframed; under one they get frames, and the close key and focus
// go through the manager.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "child_process.h"

namespace e2e {

enum class WindowManager {
  None,
  Metacity,  // GNOME's family: honours _MOTIF_WM_HINTS, draws a frame with a title bar
  I3,        // tiling; floats fixed-size windows, and has no _NET_WM_STATE_ABOVE
};

// The manager named by ZERNIKS_E2E_WINDOW_MANAGER ("metacity"), or none.
WindowManager WindowManagerFromEnvironment();

class VirtualDisplay {
 public:
  // Nothing when no X server could be started here; why is in the message. The screen is
  // 1280 x 1024 unless asked otherwise ("640x480").
  static std::unique_ptr<VirtualDisplay> start(std::string& whyNot, const std::string& screen = {});
  // Starts the manager and waits until it has taken over the screen; false and why if not.
  bool startManager(WindowManager manager, std::string& whyNot);
  // Starts a new metacity in place of the running one (--replace), as a user restarts it,
  // and waits until the new one has taken over.
  bool restartManager(std::string& whyNot);

  // Ends the X server at once, as when it crashes: every client loses its connection, the
  // manager's too.
  void stopServer();

  // ":N", for DISPLAY.
  const std::string& name() const { return name_; }
  WindowManager manager() const { return manager_; }

  VirtualDisplay(std::unique_ptr<ChildProcess> server, std::string name)
      : server_(std::move(server)), name_(std::move(name)) {}
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

 private:
  std::unique_ptr<ChildProcess> server_;
  std::unique_ptr<ChildProcess> managerProcess_;
  std::string name_;
  std::string managerConfig_;  // a file of ours, removed with the display
  WindowManager manager_ = WindowManager::None;
};

}  // namespace e2e
