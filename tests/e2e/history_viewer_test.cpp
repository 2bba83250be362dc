// The road of the first numbers: digit count 3, Generate, and the viewer, opened from the
// History button below the main window, steps through what was accepted and, under a window
// manager, hides on the close key. Right after start-up the draw source is
// at its seed, so with no Super RND press the first accepted numbers are fixed.
#include <array>
#include <string>

#include "layout.h"
#include "program_test.h"
#include "wait_until.h"

namespace e2e {
namespace {

// The fields are read as a screen reader reads them, by the labels beside them.
constexpr ControlPath kDigits{.window = title::kMain, .role = Role::Text, .name = "Кол-во знаков"};
constexpr ControlPath kEntryNumber{
    .window = title::kViewer, .role = Role::Text, .name = "Ноmер нужного числа"};
constexpr ControlPath kValue{
    .window = title::kViewer, .role = Role::Text, .name = "Случайное число"};

TEST_F(ProgramTest, ViewerOpensBelowTheMainWindowAndStepsThroughTheFirstNumbers) {
  ASSERT_NO_FATAL_FAILURE(openSettingsPanel());
  desktop().click(mainWindow(), main_window::kDigits);
  desktop().type("3");
  std::string digits;
  ASSERT_TRUE(waitUntil(
      [&] {
        digits = reader().text(kDigits).value_or("<not on the bus>");
        return digits == "3";
      },
      3s))
      << "the digits field holds \"" << digits << "\"";
  desktop().click(mainWindow(), main_window::kGenerate);

  // History stays disabled, and ignores the click, until the first number is accepted.
  std::optional<WindowId> viewerWindow;
  ASSERT_NO_FATAL_FAILURE(openViewer(viewerWindow));

  // The frame stands right below the main window's frame.
  const Geometry main = mainGeometry();
  EXPECT_EQ(outerGeometry(*viewerWindow).topLeft(), (Point{main.x, main.y + main.height}));
  EXPECT_EQ(clientGeometry(*viewerWindow).size(), (Size{viewer::kWidth, viewer::kHeight}));

  // Ticks 4 and 6 accept nothing, so these are slots 1 to 6.
  constexpr std::array kFirstNumbers{"549", "986", "712", "286", "800", "843"};
  for (size_t i = 0; i < kFirstNumbers.size(); ++i) {
    const std::string slot = std::to_string(i + 1);
    if (i > 0) desktop().click(*viewerWindow, viewer::kNext);
    std::string entry;
    EXPECT_TRUE(waitUntil(
        [&] {
          entry = reader().text(kEntryNumber).value_or("<not on the bus>");
          return entry == slot;
        },
        3s))
        << "entry number \"" << entry << "\", expected " << slot;
    std::string value;
    EXPECT_TRUE(waitUntil(
        [&] {
          value = reader().text(kValue).value_or("<not on the bus>");
          return value == kFirstNumbers[i];
        },
        5s))
        << "slot " << slot << " shows \"" << value << "\", expected " << kFirstNumbers[i];
  }

  if (underWindowManager()) {
    pressCloseKeyOn(*viewerWindow);
    EXPECT_TRUE(waitUntilHidden(*viewerWindow)) << "the viewer stays up after Alt+F4";
    EXPECT_FALSE(program().waitForExit(500ms).has_value()) << "Alt+F4 on the viewer ended it";
  }
}

}  // namespace
}  // namespace e2e
