/*
 * Checks the text given for a start that failed, built from a program name, the Qt messages held
 * so far and the fatal message that ended it. One table pairs each set of messages with the exact
 * text expected, closing newline included.
 */
#include "platform/app/start_failure.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using platform::QtStartMessage;

// Shared by the first four rows. When a display can be named nothing of it survives; otherwise
// only its last line, the list of plugins, does.
constexpr const char* kQtFatal =
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\n"
    "Available platform plugins are: offscreen, xcb.\n";

TEST(StartFailureText, NamesTheDisplayOrGivesQtsReason) {
  struct Case {
    std::vector<QtStartMessage> held;
    const char* fatal;
    const char* text;
  };
  // Follows the connection failure in two rows and must not reach their text.
  const QtStartMessage xcbNotFound{"qt.qpa.plugin",
                                   "Could not load the Qt platform plugin \"xcb\" in \"\" even "
                                   "though it was found."};
  const Case cases[] = {
      // The display Qt tried, from -display or DISPLAY; nothing else Qt said.
      {{{"qt.qpa.xcb", "could not connect to display :99"}, xcbNotFound},
       kQtFatal,
       "zerniks: cannot open display :99\n"},
      {{{"qt.qpa.xcb", "could not connect to display "}, xcbNotFound},
       kQtFatal,
       "zerniks: cannot open display: DISPLAY is not set\n"},
      {{{"", "Failed to create wl_display (No such file or directory)"}},
       kQtFatal,
       "zerniks: cannot open Wayland display wayland-7\n"},
      // Any other failure in Qt's words, less its advice to reinstall.
      {{{"qt.qpa.plugin", "Could not find the Qt platform plugin \"bogus\" in \"\""}},
       kQtFatal,
       "zerniks: Could not find the Qt platform plugin \"bogus\" in \"\"\n"
       "zerniks: Available platform plugins are: offscreen, xcb.\n"},
      // A closing message of another shape is kept whole.
      {{}, "Something else went wrong.", "zerniks: Something else went wrong.\n"},
  };
  // The Wayland message carries no display name, so that row's wayland-7 can only come from here.
  setenv("WAYLAND_DISPLAY", "wayland-7", 1);
  for (const Case& c : cases) {
    EXPECT_EQ(platform::StartFailureText("zerniks", c.held, c.fatal), c.text) << c.text;
  }
  // Keeps the setting from leaking into later tests of the same process.
  unsetenv("WAYLAND_DISPLAY");
}

}  // namespace
