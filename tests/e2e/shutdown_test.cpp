// The ways the program ends, each on a bare X server and again under metacity: Exit, Ctrl+Q (in
// the main window and in the report) and the manager's close key on the main window end it with
// status 0; SIGTERM ends it at once by
// the signal, as it sets no handler; an X server that goes away ends it with Qt's status 1. A
// crash would end it with 128 + the signal instead, and a sanitizer's report with the status
// the asan preset gives the sanitizers, so these also run in the sanitizer build of each
// release (label "shutdown").
#include <signal.h>

#include <optional>

#include "layout.h"
#include "program_test.h"

namespace e2e {
namespace {

class ShutdownTest;

struct Road {
  const char* name;
  void (ShutdownTest::*take)();
  int status;
  bool needsManager = false;
  // Names the road where ctest and GoogleTest show the parameter.
  friend void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }
};

class ShutdownTest : public ProgramTest, public ::testing::WithParamInterface<Road> {
 public:
  void clickExit() { desktop().click(mainWindow(), main_window::kExit); }
  void pressCtrlQ() {
    desktop().focus(mainWindow());
    desktop().key("ctrl+q");
  }
  void pressCtrlQInTheReport() {
    std::optional<WindowId> question;
    std::optional<WindowId> report;
    openReport(question, report);
    if (!report) return;  // openReport has said why
    desktop().focus(*report);
    desktop().key("ctrl+q");
  }
  void pressCloseKey() { pressCloseKeyOn(mainWindow()); }
  void sendSigterm() { kill(program().pid(), SIGTERM); }
  void stopServer() { stopXServer(); }

 protected:
  void SetUp() override {
    // On a bare server nothing closes a window on a key.
    if (GetParam().needsManager && WindowManagerFromEnvironment() == WindowManager::None)
      GTEST_SKIP() << "needs a window manager (ZERNIKS_E2E_WINDOW_MANAGER=metacity)";
    ProgramTest::SetUp();
  }
};

// Each is the first thing done after the window shows, while the speed field has the focus
// out of sight: Qt 6.8 crashed in the windows' teardown then (the cursor's blink watch gave
// the application its flash time back as the focused field went). GNOME's managers refuse
// the close key to a window that does not announce it may be closed.
const Road kRoads[] = {
    {"Exit", &ShutdownTest::clickExit, 0},
    {"CtrlQ", &ShutdownTest::pressCtrlQ, 0},
    {"CtrlQInTheReport", &ShutdownTest::pressCtrlQInTheReport, 0},
    {"CloseKey", &ShutdownTest::pressCloseKey, 0, true},
    {"Sigterm", &ShutdownTest::sendSigterm, 128 + SIGTERM},
    {"XServerGone", &ShutdownTest::stopServer, 1},
};

TEST_P(ShutdownTest, EndsTheProgramWithItsStatus) {
  (this->*GetParam().take)();
  const auto status = program().waitForExit(10s);
  ASSERT_TRUE(status.has_value()) << "the program still runs 10 s later";
  EXPECT_EQ(*status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Roads, ShutdownTest, ::testing::ValuesIn(kRoads),
                         [](const auto& road) { return std::string(road.param.name); });

}  // namespace
}  // namespace e2e
