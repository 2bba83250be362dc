// The program's command line, run as a user would from a terminal: what it prints, where,
// and with what exit status. Only the last rows need a display, and they bring their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_process.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Still running when the run was cut short: the windows came up.
constexpr int kKeptRunning = -1;

constexpr const char* kVersionStart =
    "zerniks " ZERNIKS_VERSION "\nCopyright (C) 2026 Zerniks team\nLicence GPL-3.0-or-later: ";

TEST(CommandLine, PrintsAnswersAndRefusesWithTheirStatus) {
  struct Case {
    std::vector<std::string> arguments;
    Environment environment;
    int status;
    std::string out;  // the start of standard output
    std::string err;  // all of standard error
  };
  const Environment noDisplay = {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=xcb"};
  const Case cases[] = {
      {{"--help"}, noDisplay, 0, "Usage: zerniks [OPTION]...\n", ""},
      {{"-h"}, noDisplay, 0, "Usage: zerniks [OPTION]...\n", ""},
      // The GNU form: name and version, then the copyright, the licence and no warranty.
      {{"--version"}, noDisplay, 0, kVersionStart, ""},
      // Qt's options stand beside ours.
      {{"-platform", "offscreen", "--version"}, {}, 0, kVersionStart, ""},
      {{"--bogus"}, noDisplay, 2, "", "zerniks: unknown argument '--bogus' (try --help)\n"},
      {{"notes.txt"}, noDisplay, 2, "", "zerniks: unknown argument 'notes.txt' (try --help)\n"},
      {{"-display"}, noDisplay, 2, "", "zerniks: option '-display' needs a value (try --help)\n"},
      // Qt reads no value after '=' for -platform, so neither do we.
      {{"-platform=offscreen"},
       noDisplay,
       2,
       "",
       "zerniks: unknown argument '-platform=offscreen' (try --help)\n"},
      // "--" ends the options, and we take no operands.
      {{"--", "notes.txt"},
       noDisplay,
       2,
       "",
       "zerniks: unknown argument 'notes.txt' (try --help)\n"},
      // No display: one line naming the display tried, and status 1, not Qt's abort.
      {{}, noDisplay, 1, "", "zerniks: cannot open display: DISPLAY is not set\n"},
      {{"--"}, noDisplay, 1, "", "zerniks: cannot open display: DISPLAY is not set\n"},
      {{},
       {"DISPLAY=:9998", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=xcb"},
       1,
       "",
       "zerniks: cannot open display :9998\n"},
      // -display goes to Qt, which finds no server there.
      {{"-platform", "xcb", "-display", ":9999"},
       {},
       1,
       "",
       "zerniks: cannot open display :9999\n"},
      // -platform goes to Qt too: the windows open offscreen and the program runs on, with
      // the options that the hand-kept list once lacked.
      {{"-platform", "offscreen", "-testability", "-icon", "x.png", "-style=Fusion", "--"},
       {"QT_QPA_PLATFORM="},
       kKeptRunning,
       "",
       ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv{ZERNIKS_PROGRAM};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    std::string joined;
    for (const auto& a : c.arguments) joined += a + " ";
    const CommandResult result = runCommand(argv, c.environment, 3s);
    EXPECT_EQ(result.status, c.status) << joined;
    EXPECT_TRUE(result.out.starts_with(c.out)) << joined << "\n" << result.out;
    if (c.status != kKeptRunning) {
      EXPECT_EQ(result.err, c.err) << joined;
    }
  }
}

TEST(CommandLine, AnUnknownPlatformGetsQtsReasonNotItsAbort) {
  const CommandResult result =
      runCommand({ZERNIKS_PROGRAM, "-platform", "bogus"}, {"QT_QPA_PLATFORM="}, 3s);
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(
      result.err.starts_with("zerniks: Could not find the Qt platform plugin \"bogus\" in \"\"\n"
                             "zerniks: Available platform plugins are: "))
      << result.err;
  EXPECT_EQ(result.err.find("cannot open display"), std::string::npos) << result.err;
  EXPECT_EQ(result.err.find("Reinstalling"), std::string::npos) << result.err;
}

TEST(CommandLine, AnAnswerThatCannotBeWrittenFails) {
  for (const std::string option : {"--help", "--version"}) {
    const CommandResult result = runCommand(
        {"sh", "-c", std::string(ZERNIKS_PROGRAM) + " " + option + " >/dev/full"}, {}, 3s);
    EXPECT_EQ(result.status, 1) << option;
    EXPECT_EQ(result.err, "zerniks: write error: No space left on device\n") << option;
  }
}

}  // namespace
}  // namespace e2e
