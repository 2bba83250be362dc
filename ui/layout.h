#pragma once
// The windows' designed layout, the one place it is written: each window's title, its place
// (the frame's top-left on the screen) and client size, and each control's rectangle (or, for
// a label that sizes itself, its top-left) in client pixels. The windows are built from it, and
// the end-to-end tests (tests/e2e/layout.h), the scripts (scripts/lib/x-session, and the
// strips' checks in tests/xwayland and tests/mutter, which read this file as text) and
// bench/window read it too. It holds plain numbers and no Qt; what the controls do is the
// windows' own.
//
// The scripts read a constant as the numbers after its name, so a place, size or rectangle
// that a script names is written out in numbers, not computed from another.

#include <string_view>

namespace ui::layout {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The titles the window system shows; the tasks window has none.
namespace title {
inline constexpr std::string_view kMain = "Зерникс";
inline constexpr std::string_view kWarning = "Предупреждение";
inline constexpr std::string_view kViewer = "Просмотр";
inline constexpr std::string_view kReport = "Отчет";
inline constexpr std::string_view kAbout = "О Програмке моей скажу...";
}  // namespace title

// TForm1. The client area is as wide as the open panel; shut, the window shows its left part.
namespace main_window {
inline constexpr Point kPlace{382, 318};
inline constexpr Size kClientSize{544, 168};

inline constexpr Rect kDisplayFrame{8, 8, 185, 57};      // Bevel1
inline constexpr Point kDisplay{16, 13};                 // Label2
inline constexpr Point kTimeCaption{8, 72};              // Label5
inline constexpr Point kTime{88, 72};                    // Label8
inline constexpr Point kSlotCaption{8, 96};              // Label6
inline constexpr Point kSlot{88, 96};                    // Label9
inline constexpr Rect kSuperRnd{3, 136, 81, 25};         // SpeedButton8
inline constexpr Rect kSuperRndField{88, 136, 113, 25};  // Edit5

inline constexpr Rect kButtonBlock{206, 8, 163, 121};  // Bevel6
inline constexpr Rect kGenerate{216, 16, 70, 25};      // SpeedButton6
inline constexpr Rect kStop{288, 16, 70, 25};          // SpeedButton4
inline constexpr Rect kReport{216, 43, 70, 25};        // SpeedButton2
inline constexpr Rect kHistory{288, 43, 70, 25};       // SpeedButton3
inline constexpr Rect kExit{216, 69, 70, 25};          // SpeedButton1
inline constexpr Rect kAbout{288, 69, 70, 25};         // SpeedButton5
inline constexpr Rect kOptions{216, 96, 70, 25};       // SpeedButton7
inline constexpr Rect kTasks{288, 96, 70, 25};         // SpeedButton9

// The settings panel, beyond the shut window's right edge.
inline constexpr Rect kPanel{384, 8, 153, 153};         // Bevel5
inline constexpr Point kDigitsCaption{400, 17};         // Label3
inline constexpr Rect kDigitsFrame{392, 16, 137, 42};   // Bevel2: its width places the prompt
inline constexpr Rect kDigits{408, 32, 81, 21};         // Edit2
inline constexpr Point kSpeedCaption{400, 65};          // Label1
inline constexpr Rect kSpeedFrame{392, 64, 137, 42};    // Bevel3
inline constexpr Rect kSpeed{408, 80, 81, 21};          // Edit1
inline constexpr Point kMethodCaption{416, 113};        // Label4
inline constexpr Rect kMethodFrame{392, 112, 137, 42};  // Bevel4
inline constexpr Rect kMethod{408, 128, 105, 21};       // ComboBox1

// The panel's slide, in outer widths: each event of the slide's timer moves the width by
// kSlideSteps steps of kSlideStepPx, one after the other. Shut, the window is kClosedWidth
// wide; the opening slide stops at the first width of kOpenWidthTest or more, which the steps
// from kClosedWidth pass over when the distance is odd, so the panel opens to kOpenWidth, one
// wider, as the original's did.
inline constexpr int kSlideStepPx = 1;
inline constexpr int kSlideSteps = 2;
inline constexpr int kClosedWidth = 391;
inline constexpr int kOpenWidthTest = 554;
inline constexpr int kOpenWidth = 555;
inline constexpr int kSlideStride = kSlideSteps * kSlideStepPx;
static_assert(kOpenWidth == kClosedWidth + (kOpenWidthTest - kClosedWidth + kSlideStride - 1) /
                                               kSlideStride * kSlideStride,
              "kOpenWidth is not where the slide's steps from kClosedWidth stop");
}  // namespace main_window

// TForm2, the frameless warning strip. It rests at kPlace (as designed, and again each time it
// hides) kRestingWidth wide; Super RND's warning stretches it across the screen. The digits
// prompt takes its place from the main window.
namespace warning {
inline constexpr Point kPlace{491, 476};
inline constexpr Size kClientSize{233, 52};
inline constexpr int kRestingWidth = 241;
inline constexpr int kWarningLeft = 166;
inline constexpr int kWarningWidth = 833;
inline constexpr Point kMessage{8, 8};  // Label1
}  // namespace warning

// TForm3, the history viewer. It opens below the main window; at start-up it stands to its left.
namespace viewer {
inline constexpr Point kPlace{474, 507};
inline constexpr Size kClientSize{295, 232};
inline constexpr Point kCountCaption{8, 8};        // Label2
inline constexpr Rect kCount{208, 8, 81, 24};      // Edit3
inline constexpr Point kEntryCaption{8, 40};       // Label1
inline constexpr Rect kEntry{208, 40, 81, 24};     // Edit1
inline constexpr Point kValueCaption{8, 72};       // Label3
inline constexpr Rect kValue{208, 72, 81, 24};     // Edit2
inline constexpr Point kMethodCaption{8, 104};     // Label4
inline constexpr Rect kMethod{176, 104, 113, 24};  // Edit4
inline constexpr Point kSecondsCaption{8, 136};    // Label5
inline constexpr Rect kSeconds{208, 136, 81, 24};  // Edit5
inline constexpr Rect kBack{8, 168, 137, 25};      // SpeedButton2
inline constexpr Rect kNext{152, 168, 137, 25};    // SpeedButton1
inline constexpr Rect kFollow{8, 200, 137, 25};    // Button3
}  // namespace viewer

// TForm4, the report window.
namespace report {
inline constexpr Point kPlace{493, 297};
inline constexpr Size kClientSize{319, 158};
inline constexpr Rect kText{8, 8, 305, 105};   // Label1
inline constexpr Rect kOk{160, 120, 153, 33};  // SpeedButton1
}  // namespace report

// TForm5, the About window.
namespace about {
inline constexpr Point kPlace{602, 401};
inline constexpr Size kClientSize{231, 165};
inline constexpr Rect kPictureFrame{8, 8, 49, 49};  // Bevel3
inline constexpr Rect kPicture{16, 16, 33, 33};     // Image1
inline constexpr Point kName{64, 8};                // Label3
inline constexpr Rect kVersion{64, 40, 153, 25};    // Label4
inline constexpr Rect kUpperLine{6, 73, 217, 2};    // Bevel2
inline constexpr Point kAuthor{8, 80};              // Label1
inline constexpr Point kMade{8, 96};                // Label2
inline constexpr Rect kLowerLine{8, 120, 217, 2};   // Bevel1
inline constexpr Rect kOk{8, 128, 217, 33};         // SpeedButton1
}  // namespace about

// TForm6, the tasks window: four rows of a caption, a field and a list, kRowStep apart.
namespace tasks {
inline constexpr Point kPlace{450, 154};
inline constexpr Size kClientSize{525, 152};
inline constexpr Point kFirstCaption{8, 8};         // Label1
inline constexpr Rect kFirstField{352, 8, 65, 21};  // Edit1
inline constexpr Rect kFirstList{424, 8, 97, 21};   // ComboBox1
inline constexpr int kRowStep = 24;
inline constexpr Rect kApply{8, 112, 513, 33};  // SpeedButton1
}  // namespace tasks

}  // namespace ui::layout
