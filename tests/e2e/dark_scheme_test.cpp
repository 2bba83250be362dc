// Every window under a desktop's dark colour scheme (KDE's Breeze Dark, read by Qt from
// kdeglobals as on a KDE desktop): each shows its designed colours, pixel by pixel on the
// screen, while Qt's own dialogs take the scheme's and stay readable.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "layout.h"
#include "program_test.h"
#include "wait_until.h"

namespace e2e {
namespace {

constexpr Colour kSkyBlue{0xa6, 0xca, 0xf0};
constexpr Colour kFace{0xef, 0xef, 0xef};  // window and button background
constexpr Colour kWhite{0xff, 0xff, 0xff};
constexpr Colour kBlack{0x00, 0x00, 0x00};
constexpr Colour kBlue{0x00, 0x00, 0xff};
constexpr Colour kMaroon{0x80, 0x00, 0x00};
constexpr Colour kPurple{0x80, 0x00, 0x80};
constexpr Colour kGreen{0x00, 0x80, 0x00};
constexpr Colour kRed{0xff, 0x00, 0x00};
constexpr Colour kSchemeWindow{0x2a, 0x2e, 0x32};
constexpr Colour kSchemeText{0xfc, 0xfc, 0xfc};

// The colours of Breeze Dark that Qt reads.
constexpr std::string_view kBreezeDark = R"([Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252
[Colors:View]
BackgroundAlternate=35,38,41
BackgroundNormal=27,30,32
ForegroundInactive=161,169,177
ForegroundLink=29,153,243
ForegroundNormal=252,252,252
ForegroundVisited=155,89,182
[Colors:Window]
BackgroundNormal=42,46,50
ForegroundInactive=161,169,177
ForegroundNormal=252,252,252
)";

enum class Expect {
  Fills,  // every pixel of the rectangle is the colour: a background
  Shows,  // a few pixels are, give or take antialiasing: a text
};

struct Probe {
  const char* what;
  Rect where;  // in the window's client coordinates
  Colour colour;
  Expect expect;
};

bool Holds(const Screenshot& shot, const Probe& probe) {
  if (probe.expect == Expect::Fills)
    return shot.count(probe.where, probe.colour) == probe.where.width * probe.where.height;
  return shot.count(probe.where, probe.colour, 40) >= 8;
}

class DarkSchemeTest : public ProgramTest {
 protected:
  void SetUp() override {
    if (WindowManagerFromEnvironment() != WindowManager::None)
      GTEST_SKIP() << "colours do not depend on the window manager; the bare pass checks them";
    ProgramTest::SetUp();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    if (!config_.empty()) std::filesystem::remove_all(config_);
  }
  // Qt reads the scheme from kdeglobals on a KDE desktop.
  Environment beforeProgramStarts(const Environment& /*session*/) override {
    char dir[] = "/tmp/zerniks-e2e-scheme-XXXXXX";
    if (!mkdtemp(dir)) {
      ADD_FAILURE() << "cannot make a configuration folder";
      return {};
    }
    config_ = dir;
    std::ofstream(config_ / "kdeglobals") << kBreezeDark;
    return {"XDG_CONFIG_HOME=" + config_.string(), "XDG_CURRENT_DESKTOP=KDE",
            "KDE_SESSION_VERSION=5"};
  }

  // Looks until every probe holds (a window just shown may not be drawn yet), then says which
  // do not.
  void expectColours(WindowId window, std::string_view name, std::initializer_list<Probe> probes) {
    SCOPED_TRACE(std::string(name));
    Screenshot shot;
    waitUntil(
        [&] {
          shot = screenshotOf(window);
          for (const Probe& probe : probes)
            if (!Holds(shot, probe)) return false;
          return true;
        },
        2s, 100ms);
    for (const Probe& probe : probes)
      EXPECT_TRUE(Holds(shot, probe))
          << probe.what << ": not " << probe.colour << "; at its corner "
          << shot.at(probe.where.left + 1, probe.where.top + 1);
  }

 private:
  std::filesystem::path config_;
};

constexpr ControlPath kDigits{.window = title::kMain, .role = Role::Text, .name = "Кол-во знаков"};

TEST_F(DarkSchemeTest, EveryWindowShowsItsDesignedColoursAndQtsDialogsTheSchemes) {
  ASSERT_NO_FATAL_FAILURE(openSettingsPanel());
  desktop().click(mainWindow(), main_window::kGenerate);
  const auto popup = waitForWindow(title::kWarning, 1500ms);
  ASSERT_TRUE(popup.has_value()) << "no pop-up after Generate";
  expectColours(*popup, "pop-up",
                {{"background", {1, 1, 4, 4}, kFace, Expect::Fills},
                 {"red message", {8, 8, 200, 30}, kRed, Expect::Shows}});

  desktop().click(mainWindow(), main_window::kDigits);
  desktop().type("3");
  ASSERT_TRUE(waitUntil([&] { return reader().text(kDigits) == "3"; }, 3s));
  desktop().click(mainWindow(), main_window::kGenerate);
  std::optional<WindowId> viewerWindow;
  ASSERT_NO_FATAL_FAILURE(openViewer(viewerWindow));
  expectColours(*viewerWindow, "viewer",
                {{"background", {291, 100, 3, 20}, kFace, Expect::Fills},
                 {"green label", viewer::kValueLabel, kGreen, Expect::Shows},
                 {"black value", viewer::kValue, kBlack, Expect::Shows},
                 {"white field", {270, 76, 15, 14}, kWhite, Expect::Fills},
                 {"red follow button", viewer::kFollow, kRed, Expect::Shows},
                 {"light button", viewer::kFollow, kFace, Expect::Shows}});

  ASSERT_TRUE(waitUntilHidden(*popup)) << "the pop-up stays over the main window";
  expectColours(mainWindow(), "main window",
                {{"sky blue background", {199, 100, 5, 20}, kSkyBlue, Expect::Fills},
                 {"blue label", main_window::kTimeLabel, kBlue, Expect::Shows},
                 {"maroon report button", main_window::kReport, kMaroon, Expect::Shows},
                 {"light button", main_window::kReport, kFace, Expect::Shows},
                 {"white Super RND field", {150, 140, 40, 16}, kWhite, Expect::Fills},
                 {"blue panel label", main_window::kDigitsLabel, kBlue, Expect::Shows},
                 {"white speed field", {460, 84, 20, 13}, kWhite, Expect::Fills},
                 {"purple method", main_window::kMethod, kPurple, Expect::Shows}});

  // Qt's own question follows the desktop: proof that the scheme is in force, and readable.
  desktop().click(mainWindow(), main_window::kReport);
  const auto question = waitForWindow(title::kReportQuestion);
  ASSERT_TRUE(question.has_value()) << "no question \"" << title::kReportQuestion << "\"";
  const Geometry asked = clientGeometry(*question);
  expectColours(
      *question, "report question",
      {{"the scheme's background", {1, 1, 4, 4}, kSchemeWindow, Expect::Fills},
       {"the scheme's text", {0, 0, asked.width, asked.height / 2}, kSchemeText, Expect::Shows}});
  desktop().focus(*question);
  desktop().key("Return");
  const auto report = waitForWindow(title::kReport);
  ASSERT_TRUE(report.has_value()) << "no report window after OK on the question";
  expectColours(*report, "report",
                {{"background", {8, 120, 140, 30}, kFace, Expect::Fills},
                 {"black text", report::kText, kBlack, Expect::Shows}});
  desktop().click(*report, report::kOk);
  ASSERT_TRUE(waitUntilHidden(*report)) << "the report window stays up after its OK";

  desktop().click(mainWindow(), main_window::kAbout);
  const auto about = waitForWindow(title::kAbout);
  ASSERT_TRUE(about.has_value()) << "no About window";
  expectColours(*about, "About",
                {{"background", {225, 8, 4, 60}, kFace, Expect::Fills},
                 {"black name", about::kNameLabel, kBlack, Expect::Shows}});
  // It stands over the main window's Задачи button.
  desktop().click(*about, about::kOk);
  ASSERT_TRUE(waitUntilHidden(*about)) << "the About window stays up after its OK";

  const auto before = visibleWindows();
  desktop().click(mainWindow(), main_window::kTasks);
  const auto tasksWindow = waitForNewWindow(before);
  ASSERT_TRUE(tasksWindow.has_value()) << "Задачи showed not exactly one window";
  expectColours(*tasksWindow, "tasks",
                {{"background", {8, 147, 500, 4}, kFace, Expect::Fills},
                 {"black label", tasks::kFirstLabel, kBlack, Expect::Shows},
                 {"white field", {360, 12, 50, 13}, kWhite, Expect::Fills}});
}

}  // namespace
}  // namespace e2e
