// The windows' titles, places, client sizes and control rectangles are the designed layout's
// (ui/layout.h), under the same names; here are only what the tests add: the titles of the
// windows the layout does not make, a small screen, and the boxes the tests read a
// self-sizing label in, in client pixels of the designed layout. They do not say what the
// controls do.
#pragma once

#include <string_view>

#include "desktop.h"
#include "ui/layout.h"

namespace e2e {

namespace title {
using namespace ui::layout::title;
inline constexpr std::string_view kReportQuestion = "Вопрос на засыпку";
inline constexpr std::string_view kErrorBox = "Zerniks";  // the executable's name
}  // namespace title

// A small screen, as on an old netbook or in a small virtual machine.
inline constexpr Size kSmallScreen{640, 480};

namespace main_window {
using namespace ui::layout::main_window;
inline constexpr int kClientHeight = kClientSize.height;
// The digits prompt stands this far right of the main window's frame, as wide as the digits'.
inline constexpr int kButtonBlockLeft = kDigitsFrame.width;
inline constexpr int kButtonBlockRight = kButtonBlock.left + kButtonBlock.width;  // its frame's
inline constexpr Rect kDigitsLabel{kDigitsCaption.x, kDigitsCaption.y, 90, 14};
inline constexpr Rect kTimeLabel{kTimeCaption.x, kTimeCaption.y, 60, 16};
}  // namespace main_window

namespace warning {
using namespace ui::layout::warning;
inline constexpr int kWidth = kClientSize.width;
inline constexpr int kHeight = kClientSize.height;
inline constexpr int kSuperRndLeft = kWarningLeft;  // Super RND's warning, across the screen
}  // namespace warning

namespace viewer {
using namespace ui::layout::viewer;
inline constexpr int kWidth = kClientSize.width;
inline constexpr int kHeight = kClientSize.height;
inline constexpr Rect kValueLabel{kValueCaption.x, kValueCaption.y, 150, 20};
}  // namespace viewer

namespace report {
using namespace ui::layout::report;
}  // namespace report

namespace about {
using namespace ui::layout::about;
inline constexpr Rect kNameLabel{kName.x, kName.y, 150, 25};
}  // namespace about

namespace tasks {
using namespace ui::layout::tasks;
inline constexpr Rect kFirstLabel{kFirstCaption.x, kFirstCaption.y, 300, 20};
}  // namespace tasks

}  // namespace e2e
