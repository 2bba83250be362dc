#include "platform/widgets/cursor_blink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleHints>
#include <QTest>
#include <optional>

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"
#include "tests/support/activation.h"

namespace {

using platform::Form;

// The main window's case: the focused field lies beyond the shut panel's edge, and the slide
// brings it into sight.
TEST(CursorBlink, StandsStillOnlyWhileTheFocusedFieldIsOutOfSight) {
  QStyleHints* hints = QGuiApplication::styleHints();
  const int flashTime = hints->cursorFlashTime();
  ASSERT_GT(flashTime, 0);
  std::optional<platform::BlinkOnlyInSight> watch(std::in_place);
  Form form(platform::Frame::ToolWindow, "F", QSize(544, 168), QPoint(0, 0),
            platform::FormRole::Main);
  auto* hidden = new platform::Edit(&form, "Edit1", {408, 80, 81, 21});
  auto* shown = new platform::Edit(&form, "Edit5", {88, 136, 113, 25});
  form.setOuterWidth(391);
  form.show();
  ASSERT_TRUE(support::Activate(&form));

  hidden->setFocus();
  EXPECT_EQ(hints->cursorFlashTime(), 0) << "out of sight";
  shown->setFocus();
  EXPECT_EQ(hints->cursorFlashTime(), flashTime) << "in sight";
  hidden->setFocus();
  // The window manager (here the platform) confirms each resize a little later.
  form.setOuterWidth(555);  // the slide's end
  EXPECT_TRUE(QTest::qWaitFor([&] { return hints->cursorFlashTime() == flashTime; }))
      << "slid into sight";
  form.setOuterWidth(391);
  EXPECT_TRUE(QTest::qWaitFor([&] { return hints->cursorFlashTime() == 0; }))
      << "slid out of sight again";
  watch.reset();
  EXPECT_EQ(hints->cursorFlashTime(), flashTime) << "given back as the watch ends";
}

}  // namespace
