// Зерникс on sway without XWayland, on Qt's wayland platform, driven by a virtual keyboard and
// pointer as a person would: the compositor's view of the windows, its focus and urgent flags,
// its pictures and its clipboard are what the tests judge by. Sway places the windows itself
// here, so the tests read places from it and never assert designed screen coordinates.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "layout.h"
#include "sway_session.h"
#include "wait_until.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kTasksTitle = "";  // the tasks window has no caption
constexpr Colour kWarningRed{0xff, 0x00, 0x00};

// The sanitizers' settings of a sanitizer build's run, which the session's user does not
// inherit; the program's own leaks are checked at exit, not those of the libraries.
Environment SanitizerEnvironment() {
  Environment env;
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
    if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
  const char* lsan = std::getenv("LSAN_OPTIONS");
  env.push_back(std::string("LSAN_OPTIONS=") + (lsan ? std::string(lsan) + ":" : "") +
                "suppressions=" + ZERNIKS_LEAK_SUPPRESSIONS);
  return env;
}

class SwayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = std::make_unique<SwaySession>();
    if (!session_->failure().empty()) {
      if (!session_->swayStarted()) GTEST_SKIP() << session_->failure();
      FAIL() << session_->failure();
    }
    session_->start({ZERNIKS_PROGRAM}, SanitizerEnvironment());
    const auto main = session_->waitForWindow(std::string(title::kMain), 10s);
    ASSERT_TRUE(main) << "no main window; the program said: " << session_->programErrors();
    main_ = *main;
    ASSERT_TRUE(main_.focused);
  }

  void TearDown() override {
    if (!session_ || !session_->failure().empty()) return;
    // Ctrl+Q ends the program from the main window, and a program that ends well says nothing.
    if (!session_->waitForExit(0ms)) {
      ASSERT_TRUE(waitUntil([&] { return mainWindow().focused; }, 5s));
      session_->input("key ctrl+q");
    }
    const auto status = session_->waitForExit(10s);
    std::string shown;
    for (const SwayWindow& w : session_->windows())
      shown += "\"" + w.title + "\"" + (w.focused ? " focused; " : "; ");
    EXPECT_EQ(status, std::optional<int>(0)) << "windows: " << shown;
    EXPECT_EQ(session_->programErrors(), "");
  }

  SwayWindow mainWindow() const {
    return session_->waitForWindow(std::string(title::kMain), 5s).value_or(SwayWindow{});
  }
  std::optional<SwayWindow> window(std::string_view title) const {
    for (const SwayWindow& window : session_->windows())
      if (window.title == title) return window;
    return std::nullopt;
  }
  // A click at a point of the main window's client area.
  void clickMain(Rect control) {
    session_->input("move " + std::to_string(main_.client.x + control.left + control.width / 2) +
                    " " + std::to_string(main_.client.y + control.top + control.height / 2));
    session_->input("click");
  }
  void openSettingsPanel() {
    session_->input("key ctrl+o");
    ASSERT_TRUE(waitUntil([&] { return mainWindow().client.width >= 550; }, 10s));
  }
  // The strip's red text in its place: over the main window's bottom edge, from the button
  // block's left, as it is designed to stand beside the main window.
  int warningRedPixels() const {
    return redPixels({main_.client.x + main_window::kButtonBlockLeft,
                      main_.client.y + main_window::kClientHeight - warning::kHeight,
                      warning::kWidth, warning::kHeight});
  }
  int redPixels(const Geometry& area) const {
    const auto shot = session_->screenshot(area);
    return shot ? shot->count({0, 0, area.width, area.height}, kWarningRed, 60) : -1;
  }

  std::unique_ptr<SwaySession> session_;
  SwayWindow main_;
};

// Sway draws the windows' frames, so the program leaves them to it: its client area is the
// designed one (a frame of Qt's own would be inside it), and OpenGL, which Qt starts only to
// draw frames, is never loaded (Mesa's driver and its LLVM cost most of the start-up).
TEST_F(SwayTest, LeavesTheFramesToSwayAndLoadsNoOpenGl) {
  EXPECT_EQ(main_.client.width, main_window::kClosedWidth);
  EXPECT_EQ(main_.client.height, main_window::kClientHeight);
  std::ifstream maps("/proc/" + std::to_string(session_->programPid()) + "/maps");
  ASSERT_TRUE(maps);
  std::string line;
  while (std::getline(maps, line))
    for (std::string_view library : {"libEGL_mesa", "_dri.so", "libLLVM"})
      EXPECT_EQ(line.find(library), std::string::npos) << line;
}

// The digits prompt shows while the focus stays in the digits field: the digit typed while it
// shows lands there, and the next F5 generates. A strip that took the focus ate that key, and
// F5 brought the prompt back instead of a number.
TEST_F(SwayTest, WarningStripLeavesTheKeyboardInTheField) {
  openSettingsPanel();
  main_ = mainWindow();
  clickMain(main_window::kDigits);
  session_->input("key F5");
  ASSERT_TRUE(waitUntil([&] { return warningRedPixels() > 50; }, 5s))
      << "no digits prompt beside the main window";
  EXPECT_TRUE(mainWindow().focused);
  EXPECT_EQ(session_->windows().size(), 1u) << "the strip is a window of its own";
  std::this_thread::sleep_for(300ms);
  session_->input("type 3");
  EXPECT_TRUE(mainWindow().focused);
  // It hides itself after its 1.8 s.
  ASSERT_TRUE(waitUntil([&] { return warningRedPixels() == 0; }, 5s));
  session_->input("key F5");
  // Ctrl+C copies the number shown once the sampling has accepted one: three digits.
  std::optional<std::string> copied;
  ASSERT_TRUE(waitUntil(
      [&] {
        session_->input("key ctrl+c");
        copied = session_->clipboard();
        return copied && copied->size() == 3;
      },
      10s, 200ms))
      << "copied: " << copied.value_or("(nothing)");
  EXPECT_GE(std::stoi(*copied), 100);
}

// Super RND's warning while the digits prompt still shows: the shown strip goes to the
// warning's place, which begins left of the main window (Qt 6.4 leaves a shown popup where it
// was mapped).
TEST_F(SwayTest, TheShownStripMovesToSuperRndsWarning) {
  session_->input("key F5");
  ASSERT_TRUE(waitUntil([&] { return warningRedPixels() > 50; }, 5s))
      << "no digits prompt beside the main window";
  session_->input("key ctrl+s");
  const int leftOfMain = main_window::kPlace.x - warning::kSuperRndLeft;
  const Geometry warningLeftOfMain{main_.client.x - leftOfMain,
                                   main_.client.y + main_window::kClientHeight - warning::kHeight,
                                   leftOfMain, warning::kHeight};
  // Both hide 1.8 s after the prompt was asked for.
  EXPECT_TRUE(waitUntil([&] { return redPixels(warningLeftOfMain) > 50; }, 1500ms))
      << "the strip stayed where the prompt stood";
}

// Each opening of the report: its question, then the report, each focused in turn; the main
// window never asks to be activated meanwhile, so sway never flags it urgent nor hands it the
// focus, and Esc closes the report, whereupon sway gives the focus back to the main window.
TEST_F(SwayTest, ReportOpensFocusedWithoutFlaggingTheMainWindow) {
  for (int opening = 0; opening < 4; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening + 1));
    session_->input("key ctrl+r");
    const auto question = session_->waitForWindow(std::string(title::kReportQuestion), 5s);
    ASSERT_TRUE(question);
    ASSERT_TRUE(waitUntil(
        [&] { return window(title::kReportQuestion).value_or(SwayWindow{}).focused; }, 5s));
    session_->input("key Return");
    ASSERT_TRUE(session_->waitForWindow(std::string(title::kReport), 5s));
    // An activation asked for the main window would come within a frame or two.
    EXPECT_TRUE(holdsThroughout(
        [&] {
          const auto report = window(title::kReport);
          const auto main = window(title::kMain);
          return report && report->focused && main && !main->urgent && !main->focused;
        },
        700ms))
        << "the report lost the focus, or the main window was flagged";
    session_->input("key Escape");
    ASSERT_TRUE(waitUntil([&] { return !window(title::kReport); }, 5s));
    ASSERT_TRUE(waitUntil([&] { return mainWindow().focused; }, 5s));
    EXPECT_FALSE(mainWindow().urgent);
  }
}

// The tasks window has an empty title in the compositor too; the compositor's close only hides
// it, and the program goes on.
TEST_F(SwayTest, TasksWindowIsUntitledAndTheCompositorsCloseHidesIt) {
  session_->input("key ctrl+t");
  std::optional<SwayWindow> tasks;
  ASSERT_TRUE(waitUntil(
      [&] {
        for (const SwayWindow& w : session_->windows())
          if (w.title != title::kMain) tasks = w;
        return tasks.has_value() && tasks->focused;
      },
      5s));
  EXPECT_EQ(tasks->title, kTasksTitle);
  EXPECT_EQ(tasks->appId, "zerniks");
  session_->closeFocusedWindow();
  ASSERT_TRUE(waitUntil([&] { return session_->windows().size() == 1; }, 5s));
  EXPECT_FALSE(session_->waitForExit(500ms)) << "the compositor's close ended the program";
  ASSERT_TRUE(waitUntil([&] { return mainWindow().focused; }, 5s));
  // Shown again, it is the same untitled window.
  session_->input("key ctrl+t");
  ASSERT_TRUE(waitUntil([&] { return session_->windows().size() == 2; }, 5s));
  for (const SwayWindow& w : session_->windows()) {
    if (w.title != title::kMain) {
      EXPECT_EQ(w.title, kTasksTitle);
    }
  }
  session_->input("key Escape");
  ASSERT_TRUE(waitUntil([&] { return session_->windows().size() == 1; }, 5s));
}

}  // namespace
}  // namespace e2e
