// The program's command line, run as a user would from a terminal: what it prints, where,
// and with what exit status. Only the last rows need a display, and they bring none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_process.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Still running when the run was cut short: the windows came up.
constexpr int kKeptRunning = -1;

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
      {{"--version"}, noDisplay, 0, "zerniks " ZERNIKS_VERSION "\n", ""},
      // Qt's options stand beside ours.
      {{"-platform", "offscreen", "--version"}, {}, 0, "zerniks " ZERNIKS_VERSION "\n", ""},
      {{"--bogus"}, noDisplay, 2, "", "zerniks: unknown argument '--bogus' (try --help)\n"},
      {{"notes.txt"}, noDisplay, 2, "", "zerniks: unknown argument 'notes.txt' (try --help)\n"},
      {{"-display"}, noDisplay, 2, "", "zerniks: option '-display' needs a value (try --help)\n"},
      // No display: one line and status 1, not Qt's abort.
      {{}, noDisplay, 1, "", "zerniks: cannot open display\n"},
      // -display goes to Qt, which finds no server there.
      {{"-platform", "xcb", "-display", ":9999"}, {}, 1, "", "zerniks: cannot open display\n"},
      // -platform goes to Qt too: the windows open offscreen and the program runs on.
      {{"-platform", "offscreen"}, {"QT_QPA_PLATFORM="}, kKeptRunning, "", ""},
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

}  // namespace
}  // namespace e2e
