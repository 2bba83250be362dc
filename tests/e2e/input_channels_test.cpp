// Text from the channels that only a real desktop has: the middle button's paste of the primary
// selection, Ctrl+V from another program's clipboard, and a screen reader's text set and insert
// on the accessibility bus. Each reaches a field only where typing could, under the same limits,
// and a reader's call returns while the error box it brought up waits for OK.
#include <optional>
#include <string>

#include "layout.h"
#include "program_test.h"
#include "wait_until.h"

namespace e2e {
namespace {

ControlPath MainControl(Role role, std::string_view name) {
  return {.window = title::kMain, .role = role, .name = name};
}

const ControlPath kDigits = MainControl(Role::Text, "Кол-во знаков");
const ControlPath kSpeed = MainControl(Role::Text, "Скорость (1-100)");
const ControlPath kMethod = MainControl(Role::Text, "Способ");  // the method box's own field

class InputChannelsTest : public ProgramTest {
 protected:
  // Another program owns the selection, as a terminal or an editor would, until it ends.
  std::unique_ptr<ChildProcess> own(const char* selection, const std::string& text) {
    const std::string file = ::testing::TempDir() + "zerniks-selection.txt";
    runCommand({"sh", "-c", "printf %s \"$1\" >\"$2\"", "sh", text, file}, {});
    auto owner = std::make_unique<ChildProcess>(
        std::vector<std::string>{"xclip", "-quiet", "-selection", selection, "-i", file},
        desktop().environment());
    EXPECT_TRUE(waitUntil(
        [&] {
          return runCommand({"xclip", "-o", "-selection", selection}, desktop().environment())
                     .out == text;
        },
        5s))
        << "xclip holds no " << selection << " selection";
    return owner;
  }

  // The error boxes that came up, each answered with OK, until none has come for a while.
  int answerErrorBoxes() {
    int boxes = 0;
    while (const auto box = waitForWindow(title::kErrorBox, boxes == 0 ? 3s : 500ms)) {
      ++boxes;
      desktop().focus(*box);
      desktop().key("Return");
      EXPECT_TRUE(waitUntilHidden(*box)) << "OK did not close the error box";
    }
    return boxes;
  }

  std::string textOf(ControlPath control) { return reader().text(control).value_or("<none>"); }
};

TEST_F(InputChannelsTest, EveryChannelReachesAFieldOnlyAsTypingDoes) {
  openSettingsPanel();

  // A reader's text set and insert into the digit count, which checks what it is given.
  const auto set = reader().edit(kDigits, ScreenReader::Edit::Set, "abc");
  ASSERT_TRUE(set.has_value()) << "the text set failed, or held the reader past its timeout";
  EXPECT_LT(*set, 1000ms) << "the call waited on the error box";
  EXPECT_EQ(answerErrorBoxes(), 1);
  EXPECT_EQ(textOf(kDigits), "abc");
  const auto insert = reader().edit(kDigits, ScreenReader::Edit::InsertAtStart, "x");
  ASSERT_TRUE(insert.has_value()) << "the insert failed";
  EXPECT_LT(*insert, 1000ms) << "the call waited on the error box";
  EXPECT_EQ(answerErrorBoxes(), 1);
  EXPECT_EQ(textOf(kDigits), "xabc");

  // Ctrl+V over the selected method, then the middle button at its end: five characters that
  // begin no method, as typing leaves, and no room for more.
  {
    const auto clipboard = own("clipboard", "abcdefgh");
    desktop().click(mainWindow(), main_window::kMethod);
    desktop().key("ctrl+a");
    desktop().key("ctrl+v");
    EXPECT_TRUE(waitUntil([&] { return textOf(kMethod) == "abcde"; }, 3s)) << textOf(kMethod);
  }
  {
    const auto primary = own("primary", "ijk");
    desktop().click(mainWindow(), main_window::kMethod, 2);
  }
  {
    // The same click where there is room: it pastes.
    const auto primary = own("primary", "xyz");
    desktop().click(mainWindow(), main_window::kDigits, 2);
    EXPECT_TRUE(waitUntil([&] { return textOf(kDigits).find("xyz") != std::string::npos; }, 3s))
        << textOf(kDigits);
    EXPECT_EQ(answerErrorBoxes(), 1);
  }
  EXPECT_EQ(textOf(kMethod), "abcde") << "past the typed limit";

  // "Комби" disables the speed field: nothing reaches it.
  ASSERT_TRUE(reader().selectRow(MainControl(Role::ComboBox, "abcde"), 0));
  ASSERT_TRUE(waitUntil([&] { return textOf(kSpeed) == "@@__@@"; }, 3s)) << textOf(kSpeed);
  EXPECT_TRUE(reader().edit(kSpeed, ScreenReader::Edit::Set, "JUNK").has_value());
  EXPECT_TRUE(reader().edit(kSpeed, ScreenReader::Edit::InsertAtStart, "JUNK").has_value());
  {
    const auto primary = own("primary", "JUNK");
    desktop().click(mainWindow(), main_window::kSpeed, 2);
  }
  EXPECT_FALSE(waitUntil([&] { return textOf(kSpeed) != "@@__@@"; }, 1s))
      << "the disabled field took " << textOf(kSpeed);
  EXPECT_EQ(answerErrorBoxes(), 0);
}

// A right-click on the text of a field, of the method box and of a tasks list brings up the
// field's menu, as Qt delivers the click to the widget under the pointer; Esc takes it away.
TEST_F(InputChannelsTest, ARightClickBringsUpTheMenuOfEveryField) {
  openSettingsPanel();
  const auto before = visibleWindows();
  desktop().click(mainWindow(), main_window::kTasks);
  const auto tasksWindow = waitForNewWindow(before);
  ASSERT_TRUE(tasksWindow.has_value()) << "Задачи showed not exactly one window";
  const struct {
    const char* what;
    WindowId window;
    Rect control;
  } places[] = {
      {"the digits field", mainWindow(), main_window::kDigits},
      {"the method box", mainWindow(), main_window::kMethod},
      {"the tasks window's first list", *tasksWindow, tasks::kFirstList},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.what);
    const auto shown = visibleWindows();
    desktop().click(place.window, place.control, 3);
    const auto menu = waitForNewWindow(shown, 3s);
    ASSERT_TRUE(menu.has_value()) << "no menu came up";
    desktop().key("Escape");
    EXPECT_TRUE(waitUntilHidden(*menu)) << "Esc left the menu up";
  }
}

}  // namespace
}  // namespace e2e
