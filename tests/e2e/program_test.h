// This fixture gives each test a fresh Зерникс on its own Xvfb display, under the window
// manager that ZERNIKS_E2E_WINDOW_MANAGER names or none, with its own accessibility bus, and
// ends them all after the test. It
// skips the test when no X server can be started; it does not skip for anything else, so a
// missing window, tool or manager fails.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "accessibility_bus.h"
#include "child_process.h"
#include "desktop.h"
#include "screen_reader.h"
#include "screenshot.h"
#include "virtual_display.h"

namespace e2e {

using namespace std::chrono_literals;

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs once the display, its manager and the accessibility bus stand (`session` reaches
  // them), before the program starts; what it returns is added to the program's environment.
  // It may skip or fail the test.
  virtual Environment beforeProgramStarts(const Environment& /*session*/) { return {}; }

  // The manager the test runs under: the one ZERNIKS_E2E_WINDOW_MANAGER names, or none.
  virtual WindowManager windowManager() const { return WindowManagerFromEnvironment(); }
  // The X screen's size, "1280x1024" unless a fixture asks for another.
  virtual std::string screen() const { return {}; }

  Desktop& desktop() { return *desktop_; }
  ChildProcess& program() { return *program_; }
  // Reads the program's windows through the accessibility bus.
  const ScreenReader& reader() const { return *reader_; }
  WindowId mainWindow() const { return main_; }
  // The main window's frame (its client area without a window manager).
  Geometry mainGeometry() const;
  Geometry outerGeometry(WindowId window) const;
  Geometry clientGeometry(WindowId window) const;
  bool underWindowManager() const { return display_->manager() != WindowManager::None; }
  // What the screen shows inside the window's client area, windows above it included.
  Screenshot screenshotOf(WindowId window) const;

  // The close key as a person presses it: on the active window, which the manager closes.
  void pressCloseKeyOn(WindowId window);
  // A new window manager takes over from the running one, as after `metacity --replace`.
  void restartWindowManager();
  // The X server goes away under the running program.
  void stopXServer();

  // The mapped window with exactly this title, once it is there.
  std::optional<WindowId> waitForWindow(std::string_view title,
                                        std::chrono::milliseconds timeout = 5s) const;
  bool waitUntilHidden(WindowId window, std::chrono::milliseconds timeout = 5s) const;
  std::set<WindowId> visibleWindows() const;
  // The one window of the program that is shown now and was not among those, once it is.
  std::optional<WindowId> waitForNewWindow(const std::set<WindowId>& before,
                                           std::chrono::milliseconds timeout = 5s) const;

  // Options, then wait until the slide has ended with the panel in view.
  void openSettingsPanel();
  // History, pressed until the first number makes it work (it ignores presses while
  // disabled); the viewer window it shows.
  void openViewer(std::optional<WindowId>& viewer);
  // Report, then OK on the question it asks; the question and the report window it shows.
  void openReport(std::optional<WindowId>& question, std::optional<WindowId>& report);

 private:
  std::unique_ptr<VirtualDisplay> display_;
  std::unique_ptr<Desktop> desktop_;
  std::unique_ptr<AccessibilityBus> bus_;
  std::unique_ptr<ChildProcess> program_;
  std::unique_ptr<ScreenReader> reader_;
  WindowId main_ = 0;
};

// For what only a window manager can show: skipped on a bare X server.
class UnderWindowManagerTest : public ProgramTest {
 protected:
  void SetUp() override;
};

}  // namespace e2e
