// These constants are the window titles, the windows' designed places (the frame's top-left on
// the screen) and client sizes, and the control rectangles the tests click and read, in client
// pixels of the designed layout. They do not say what the controls do.
#pragma once

#include <string_view>

#include "desktop.h"

namespace e2e {

namespace title {
inline constexpr std::string_view kMain = "Зерникс";
inline constexpr std::string_view kWarning = "Предупреждение";
inline constexpr std::string_view kViewer = "Просмотр";
inline constexpr std::string_view kReportQuestion = "Вопрос на засыпку";
inline constexpr std::string_view kReport = "Отчет";
inline constexpr std::string_view kAbout = "О Програмке моей скажу...";
inline constexpr std::string_view kErrorBox = "Zerniks";  // the executable's name
}  // namespace title

// A small screen, as on an old netbook or in a small virtual machine.
inline constexpr Size kSmallScreen{640, 480};

namespace main_window {
inline constexpr Point kPlace{382, 318};
inline constexpr int kClientHeight = 168;
inline constexpr int kClosedWidth = 391;  // outer widths
inline constexpr int kOpenWidth = 555;
inline constexpr int kButtonBlockLeft = 137;  // where the digits prompt stands

inline constexpr Rect kGenerate{216, 16, 70, 25};
inline constexpr Rect kReport{216, 43, 70, 25};
inline constexpr Rect kHistory{288, 43, 70, 25};
inline constexpr Rect kExit{216, 69, 70, 25};
inline constexpr Rect kAbout{288, 69, 70, 25};
inline constexpr Rect kOptions{216, 96, 70, 25};
inline constexpr Rect kTasks{288, 96, 70, 25};
inline constexpr Rect kDigits{408, 32, 81, 21};
inline constexpr Rect kSpeed{408, 80, 81, 21};
inline constexpr Rect kDigitsLabel{400, 17, 90, 14};
inline constexpr Rect kMethod{408, 128, 105, 21};
inline constexpr Rect kTimeLabel{8, 72, 60, 16};
inline constexpr int kButtonBlockRight = 369;  // the block's frame ends here
inline constexpr Rect kPanel{384, 8, 153, 153};
}  // namespace main_window

namespace warning {
inline constexpr int kWidth = 233;
inline constexpr int kHeight = 52;
inline constexpr int kSuperRndLeft = 166;  // Super RND's warning, across the screen
}  // namespace warning

namespace viewer {
inline constexpr int kWidth = 295;
inline constexpr int kHeight = 232;
inline constexpr Rect kNext{152, 168, 137, 25};
inline constexpr Rect kFollow{8, 200, 137, 25};
inline constexpr Rect kValueLabel{8, 72, 150, 20};
inline constexpr Rect kValue{208, 72, 81, 24};
}  // namespace viewer

namespace report {
inline constexpr Point kPlace{493, 297};
inline constexpr Size kClientSize{319, 158};
inline constexpr Rect kOk{160, 120, 153, 33};
inline constexpr Rect kText{8, 8, 305, 105};
}  // namespace report

namespace about {
inline constexpr Point kPlace{602, 401};
inline constexpr Size kClientSize{231, 165};
inline constexpr Rect kOk{8, 128, 217, 33};
inline constexpr Rect kName{64, 8, 150, 25};
}  // namespace about

namespace tasks {
inline constexpr Point kPlace{450, 154};
inline constexpr Size kClientSize{525, 152};
inline constexpr Rect kFirstLabel{8, 8, 300, 20};
inline constexpr Rect kFirstField{352, 8, 65, 21};
inline constexpr Rect kFirstList{424, 8, 97, 21};
}  // namespace tasks

}  // namespace e2e
