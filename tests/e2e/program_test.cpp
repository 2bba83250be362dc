#include "program_test.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "layout.h"
#include "wait_until.h"

namespace e2e {
namespace {

// xdotool matches titles as extended regular expressions; a title is matched whole.
std::string exactTitleRegex(std::string_view title) {
  std::string regex = "^";
  for (const char c : title) {
    if (std::string_view(".[]{}()\\*+?|^$").find(c) != std::string_view::npos) regex += '\\';
    regex += c;
  }
  return regex + "$";
}

}  // namespace

void ProgramTest::SetUp() {
  std::string whyNot;
  display_ = VirtualDisplay::start(whyNot, screen());
  if (!display_) GTEST_SKIP() << "no X server for the real-window tests: " << whyNot;
  if (!display_->startManager(windowManager(), whyNot)) FAIL() << whyNot;
  desktop_ = std::make_unique<Desktop>(display_->name());
  bus_ = AccessibilityBus::start(display_->name(), whyNot);
  if (!bus_) FAIL() << whyNot;

  auto env = desktop_->environment();
  env.insert(env.end(), bus_->environment().begin(), bus_->environment().end());
  env.emplace_back("QT_QPA_PLATFORM=xcb");
  const Environment extra = beforeProgramStarts(env);
  if (IsSkipped()) return;
  // A failure there is fatal: the test's body would meet a program that never started.
  if (HasFailure()) FAIL() << "the test's set-up failed (above); the program was not started";
  env.insert(env.end(), extra.begin(), extra.end());
  // A sanitizer build checks the program's own leaks at exit, not those of the libraries.
  const char* lsan = std::getenv("LSAN_OPTIONS");
  env.push_back(std::string("LSAN_OPTIONS=") + (lsan ? std::string(lsan) + ":" : "") +
                "suppressions=" + ZERNIKS_LEAK_SUPPRESSIONS);
  program_ = std::make_unique<ChildProcess>(std::vector<std::string>{ZERNIKS_PROGRAM}, env);
  reader_ = std::make_unique<ScreenReader>(env, program_->pid());

  const auto found = waitForWindow(title::kMain, 15s);
  if (!found) {
    const auto status = program_->waitForExit(0ms);
    FAIL() << "no window \"" << title::kMain << "\" appeared; the program "
           << (status ? "ended with status " + std::to_string(*status) : "still runs");
  }
  main_ = *found;
}

void ProgramTest::TearDown() {
  reader_.reset();
  program_.reset();
  bus_.reset();
  desktop_.reset();
  display_.reset();
}

Geometry ProgramTest::mainGeometry() const {
  return outerGeometry(main_);
}

Geometry ProgramTest::outerGeometry(WindowId window) const {
  return desktop_->outerGeometry(window).value_or(Geometry{});
}

Geometry ProgramTest::clientGeometry(WindowId window) const {
  return desktop_->geometry(window).value_or(Geometry{});
}

Screenshot ProgramTest::screenshotOf(WindowId window) const {
  auto shot = Screenshot::take(desktop_->environment(), clientGeometry(window));
  EXPECT_TRUE(shot.has_value()) << "import took no screenshot";
  return shot.value_or(Screenshot{});
}

void UnderWindowManagerTest::SetUp() {
  if (WindowManagerFromEnvironment() == WindowManager::None)
    GTEST_SKIP() << "needs a window manager (ZERNIKS_E2E_WINDOW_MANAGER=metacity)";
  ProgramTest::SetUp();
}

void ProgramTest::restartWindowManager() {
  std::string whyNot;
  ASSERT_TRUE(display_->restartManager(whyNot)) << whyNot;
}

void ProgramTest::stopXServer() {
  display_->stopServer();
}

void ProgramTest::pressCloseKeyOn(WindowId window) {
  desktop_->activate(window);
  desktop_->key("alt+F4");
}

std::optional<WindowId> ProgramTest::waitForWindow(std::string_view title,
                                                   std::chrono::milliseconds timeout) const {
  const std::string regex = exactTitleRegex(title);
  std::optional<WindowId> found;
  waitUntil(
      [&] {
        const auto ids = desktop_->visibleWindows(regex);
        if (!ids.empty()) found = ids.front();
        return found.has_value();
      },
      timeout);
  return found;
}

bool ProgramTest::waitUntilHidden(WindowId window, std::chrono::milliseconds timeout) const {
  return waitUntil([&] { return !visibleWindows().contains(window); }, timeout);
}

std::set<WindowId> ProgramTest::visibleWindows() const {
  const auto ids = desktop_->visibleWindowsOf(program_->pid());
  return {ids.begin(), ids.end()};
}

std::optional<WindowId> ProgramTest::waitForNewWindow(const std::set<WindowId>& before,
                                                      std::chrono::milliseconds timeout) const {
  std::set<WindowId> added;
  waitUntil(
      [&] {
        added.clear();
        std::ranges::set_difference(visibleWindows(), before, std::inserter(added, added.end()));
        return !added.empty();
      },
      timeout);
  if (added.size() != 1) return std::nullopt;
  return *added.begin();
}

void ProgramTest::openSettingsPanel() {
  desktop_->click(main_, main_window::kOptions);
  ASSERT_TRUE(waitUntil([&] { return mainGeometry().width >= main_window::kOpenWidth; }, 6s))
      << "the window is still " << mainGeometry().width << " px wide";
}

void ProgramTest::openViewer(std::optional<WindowId>& viewer) {
  ASSERT_TRUE(waitUntil(
      [&] {
        desktop_->click(main_, main_window::kHistory);
        viewer = waitForWindow(title::kViewer, 200ms);
        return viewer.has_value();
      },
      8s))
      << "History never showed \"" << title::kViewer << "\"";
}

void ProgramTest::openReport(std::optional<WindowId>& question, std::optional<WindowId>& report) {
  desktop_->click(main_, main_window::kReport);
  question = waitForWindow(title::kReportQuestion);
  ASSERT_TRUE(question.has_value()) << "no question \"" << title::kReportQuestion << "\"";
  desktop_->focus(*question);
  desktop_->key("Return");
  report = waitForWindow(title::kReport);
  ASSERT_TRUE(report.has_value()) << "no report window after OK on the question";
}

}  // namespace e2e
