// This fixture gives each test a fresh Зерникс on its own Xvfb display and ends both after
// the test. It skips the test when no X server can be started; it does not skip for anything
// else, so a missing window or tool fails.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "child_process.h"
#include "desktop.h"
#include "virtual_display.h"

namespace e2e {

using namespace std::chrono_literals;

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Desktop& desktop() { return *desktop_; }
  ChildProcess& program() { return *program_; }
  WindowId mainWindow() const { return main_; }
  Geometry mainGeometry() const;

  // The mapped window with exactly this title, once it is there.
  std::optional<WindowId> waitForWindow(std::string_view title,
                                        std::chrono::milliseconds timeout = 5s) const;
  bool waitUntilHidden(WindowId window, std::chrono::milliseconds timeout = 5s) const;
  std::set<WindowId> visibleWindows() const;

  // Options, then wait until the slide has ended with the panel in view.
  void openSettingsPanel();

 private:
  std::unique_ptr<VirtualDisplay> display_;
  std::unique_ptr<Desktop> desktop_;
  std::unique_ptr<ChildProcess> program_;
  WindowId main_ = 0;
};

}  // namespace e2e
