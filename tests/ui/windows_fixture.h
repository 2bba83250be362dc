#pragma once
// A fresh set of the six windows per test, on the test binary's virtual clock, with a draw
// source seeded as the program seeds it. Helpers act as the user would: clicks, typing,
// picking from the method box. Each test file names it after its window or concern
// (ViewerTest, PopupTest, ...), so that ctest -R picks a window's tests.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <optional>

#include "engine/draw_source.h"
#include "engine/generator_state.h"
#include "engine/sampling_tick.h"
#include "tests/support/activation.h"
#include "tests/support/modal.h"
#include "tests/support/qt_printers.h"
#include "tests/support/shown_boxes.h"
#include "tests/support/test_app.h"
#include "tests/support/typing.h"
#include "ui/layout.h"
#include "ui/unit1_main_window.h"
#include "ui/unit2_warning_popup.h"
#include "ui/unit3_history_viewer.h"
#include "ui/unit4_report_window.h"
#include "ui/unit5_about_window.h"
#include "ui/unit6_tasks_window.h"
#include "ui/windows.h"

class WindowsTest : public ::testing::Test {
 public:
  // The designed intervals, as the program names them, and the timer service's beat, on
  // which the 1 ms timers run while something changes.
  static constexpr qint64 kTickMs = engine::kSamplingTickMs;
  static constexpr qint64 kSecondMs = engine::kSecondsClockMs;
  static constexpr qint64 kBeatMs = platform::TimerService::kResolutionMs;

 protected:
  WindowsTest() { restart(); }

  // Throws the windows away and starts over as the program does, for tables of cases.
  void restart() {
    windows.reset();
    state = engine::GeneratorState{};
    source = engine::DrawSource::SeededWith(1);
    windows.emplace(support::TestApp().timers(), guard(), state, source, ".");
    Form1->show();
  }

  static platform::ErrorGuard& guard() { return support::TestApp().guard(); }
  static void advance(qint64 ms) { support::TestApp().timers().advance(ms); }

  static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  static void type(QLineEdit* field, const QString& text) { support::TypeText(field, text); }
  // Typing over a field's whole text, as after tabbing into it (a window takes keys only while
  // it shows).
  static void retype(QLineEdit* field, const QString& text) {
    field->window()->show();
    EXPECT_TRUE(support::Activate(field->window()));
    field->setFocus();
    field->selectAll();
    support::TypeText(field, text);
  }
  // Typing over the method box's whole text, one keystroke at a time. Qt completes inline
  // only in a field that has the focus.
  static void typeMethod(const QString& text) {
    EXPECT_TRUE(support::Activate(Form1));
    Form1->ComboBox1->setFocus();
    Form1->ComboBox1->lineEdit()->selectAll();
    support::TypeText(Form1->ComboBox1, text);
  }
  // Choosing an item from the method box's list.
  static void pick(const QString& method) {
    Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText(method));
  }

  // Error boxes shown since the test began.
  const QStringList& newBoxes() const { return boxes_.texts(); }
  void forgetBoxes() { boxes_.forget(); }

  // The road of one number: 3 digits at speed 50, Generate.
  void startThreeDigits() {
    type(Form1->Edit2, "3");
    click(Form1->SpeedButton6);
  }

  engine::DrawSource source = engine::DrawSource::SeededWith(1);
  engine::GeneratorState state;
  std::optional<ui::Windows> windows;

 private:
  support::ShownBoxes boxes_{guard()};
};
