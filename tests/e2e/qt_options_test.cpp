// Our list of Qt's options held against Qt itself, on a real X server so that the xcb
// platform reads its own: Qt takes each option out of argv exactly as we step over it, and
// no option-like string in Qt's libraries names an option that Qt takes and we refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/app/command_line.h"
#include "virtual_display.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;
using platform::QtOptionValue;
using Arguments = std::vector<std::string>;

// Values Qt accepts quietly. The rest get "x".
const std::map<std::string, std::string, std::less<>> kValues = {
    {"platform", "xcb"},
    {"platformpluginpath", "/nonexistent"},
    {"geometry", "10x10+0+0"},
    {"qwindowgeometry", "10x10+0+0"},
    {"icon", "/dev/null"},
    {"qwindowicon", "/dev/null"},
    {"stylesheet", "/dev/null"},
    {"style", "Fusion"},
    {"visual", "0"},
    {"qmljsdebugger", "port:0"},
};

// Qt 4's X11 options and Qt 5's Windows ones, which Qt 6.4 on Linux no longer reads.
const std::set<std::string> kRetired = {
    "sync",  "fn",     "font",    "bg",         "background", "fg",         "foreground",
    "btn",   "button", "ncols",   "cmap",       "im",         "inputstyle", "graphicssystem",
    "noxim", "xim",    "dialogs", "fontengine",
};

class QtOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string whyNot;
    display_ = VirtualDisplay::start(whyNot);
    if (!display_) GTEST_SKIP() << "no X server: " << whyNot;
  }

  std::string valueOf(std::string_view name) const {
    if (name == "display") return display_->name();
    const auto found = kValues.find(name);
    return found == kValues.end() ? "x" : found->second;
  }

  // What Qt leaves of these arguments.
  Arguments leftByQt(const Arguments& arguments) const {
    Arguments argv{ZERNIKS_QT_OPTION_PROBE};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // Generous: reading Qt's libraries under the sanitizers takes a few seconds.
    const CommandResult result = runCommand(
        argv, {"DISPLAY=" + display_->name(), "QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY="}, 20s);
    EXPECT_EQ(result.status, 0) << result.err;
    Arguments left;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) left.push_back(line);
    return left;
  }

 private:
  std::unique_ptr<VirtualDisplay> display_;
};

TEST_F(QtOptionsTest, QtTakesEachOptionAsWeStepOverIt) {
  for (const std::string dashes : {"-", "--"}) {
    Arguments arguments;
    Arguments attached, attachedLeft;
    for (const platform::QtOption& option : platform::QtOptions()) {
      const std::string spelled = dashes + std::string(option.name);
      arguments.push_back(spelled);
      if (option.value != QtOptionValue::None) arguments.push_back(valueOf(option.name));
      attached.push_back(spelled + "=" + valueOf(option.name));
      if (option.value != QtOptionValue::NextOrAttached) attachedLeft.push_back(attached.back());
    }
    EXPECT_EQ(leftByQt(arguments), Arguments{}) << "Qt left these of our options unread";
    EXPECT_EQ(leftByQt(attached), attachedLeft) << "Qt reads a value after '=' differently";
  }
}

TEST_F(QtOptionsTest, QtTakesNoOptionThatWeRefuse) {
  std::set<std::string> candidates = kRetired;
  const Arguments found = leftByQt({"--candidates"});
  candidates.insert(found.begin(), found.end());
  // The scan must see Qt's options, or it could not see a new one either.
  for (const char* known : {"platformpluginpath", "qwindowgeometry", "testability", "display",
                            "widgetcount", "stylesheet"})
    EXPECT_TRUE(candidates.contains(known)) << "the scan of Qt's libraries missed -" << known;

  Arguments arguments;
  for (const std::string& name : candidates) {
    const auto& known = platform::QtOptions();
    if (std::any_of(known.begin(), known.end(),
                    [&](const platform::QtOption& option) { return option.name == name; }))
      continue;
    arguments.push_back("-" + name);
    arguments.push_back("x");
  }
  const Arguments left = leftByQt(arguments);
  Arguments taken;
  for (const std::string& argument : arguments)
    if (argument != "x" && std::find(left.begin(), left.end(), argument) == left.end())
      taken.push_back(argument);
  EXPECT_EQ(taken, Arguments{}) << "Qt takes these, which ReadCommandLine refuses";
  EXPECT_EQ(left.size(), arguments.size()) << "Qt took some of the values too";
}

}  // namespace
}  // namespace e2e
