// The legacy title, WM_NAME, that managers of the ICCCM and many task bars read: every window's
// reads as its title in the encoding the ICCCM gives the property, whatever locale the program
// runs in. Read back by xprop in a UTF-8 locale, as such a manager decodes it.
#include "layout.h"
#include "program_test.h"

namespace e2e {
namespace {

struct ProgramLocale {
  const char* what;
  const char* name;
};

// What xprop prints for WM_NAME: its type and, unquoted, its text.
struct LegacyTitle {
  std::string type;
  std::string text;
  friend bool operator==(const LegacyTitle&, const LegacyTitle&) = default;
  friend std::ostream& operator<<(std::ostream& out, const LegacyTitle& title) {
    return out << title.type << " \"" << title.text << '"';
  }
};

class LegacyTitleTest : public ProgramTest, public ::testing::WithParamInterface<ProgramLocale> {
 protected:
  Environment beforeProgramStarts(const Environment& /*session*/) override {
    return {std::string("LANG=") + GetParam().name, std::string("LC_ALL=") + GetParam().name};
  }

  LegacyTitle legacyTitle(WindowId window) {
    Environment env = desktop().environment();
    env.emplace_back("LC_ALL=C.UTF-8");
    std::string out = runCommand({"xprop", "-id", std::to_string(window), "WM_NAME"}, env).out;
    // WM_NAME(COMPOUND_TEXT) = "Зерникс"
    const auto open = out.find('(');
    const auto close = out.find(") = ");
    if (open == std::string::npos || close == std::string::npos) return {"none", out};
    std::string text = out.substr(close + 4);
    if (text.ends_with('\n')) text.pop_back();
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
      text = text.substr(1, text.size() - 2);
    return {out.substr(open + 1, close - open - 1), text};
  }
};

TEST_P(LegacyTitleTest, EveryWindowsTitleReadsAsItsTitle) {
  EXPECT_EQ(legacyTitle(mainWindow()), (LegacyTitle{"COMPOUND_TEXT", std::string(title::kMain)}));

  // A dialog, read while it is open; the report it leads to is put away again.
  desktop().click(mainWindow(), main_window::kReport);
  const auto question = waitForWindow(title::kReportQuestion);
  ASSERT_TRUE(question.has_value()) << "no question \"" << title::kReportQuestion << "\"";
  EXPECT_EQ(legacyTitle(*question),
            (LegacyTitle{"COMPOUND_TEXT", std::string(title::kReportQuestion)}));
  desktop().focus(*question);
  desktop().key("Return");
  const auto report = waitForWindow(title::kReport);
  ASSERT_TRUE(report.has_value()) << "no report window after OK on the question";
  EXPECT_EQ(legacyTitle(*report), (LegacyTitle{"COMPOUND_TEXT", std::string(title::kReport)}));
  desktop().click(*report, report::kOk);
  ASSERT_TRUE(waitUntilHidden(*report)) << "the report window stays up after its OK";

  // The tasks window's title is empty by design: an empty Latin-1 text, as Qt writes it.
  const auto before = visibleWindows();
  desktop().click(mainWindow(), main_window::kTasks);
  const auto tasks = waitForNewWindow(before);
  ASSERT_TRUE(tasks.has_value()) << "Задачи showed not exactly one window";
  EXPECT_EQ(legacyTitle(*tasks), (LegacyTitle{"STRING", ""}));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LegacyTitleTest,
    ::testing::Values(
        // Qt writes the title's UTF-8 bytes here, typed STRING (Latin-1 by the ICCCM).
        ProgramLocale{"C", "C"},
        // The system has no such locale: the C library runs in C as above.
        ProgramLocale{"Unknown", "xx_XX.UTF-8"},
        // Where Qt already writes compound text; it must stay so.
        ProgramLocale{"Utf8", "C.UTF-8"}),
    [](const ::testing::TestParamInfo<ProgramLocale>& info) {
      return std::string(info.param.what);
    });

}  // namespace
}  // namespace e2e
