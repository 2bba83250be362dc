// Forms under a frame that becomes known only once the window is shown, as a window manager
// frames it. The offscreen platform with its default settings does the same with a 2 px frame,
// so this binary runs on it, unlike the other Qt tests which switch the frame off.

#include <gtest/gtest.h>

#include <QTest>

#include "platform/application.h"
#include "platform/form.h"
#include "tests/support/qt_printers.h"

namespace {

using platform::Form;
using platform::Frame;

TEST(FramedForm, OuterWidthAskedBeforeTheFirstShowHoldsWithTheFrame) {
  Form main(Frame::ToolWindow, "Зерникс", QSize(544, 168), QPoint(382, 318), true);
  main.setOuterWidth(391);
  main.showOrRaise();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  ASSERT_GT(main.outerWidth(), main.width()) << "the platform gave the window no frame";
  EXPECT_EQ(main.outerWidth(), 391);
  EXPECT_EQ(main.left(), 382);
  EXPECT_EQ(main.top(), 318);

  // The slide's steps and its end stay exact once the frame is known.
  for (int step = 0; step < 82; ++step) main.setOuterWidth(main.outerWidth() + 2);
  EXPECT_EQ(main.outerWidth(), 555);
  main.setOuterWidth(391);
  EXPECT_EQ(main.outerWidth(), 391);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  platform::Application app(argc, argv, platform::TimerService::Clock::Virtual);
  return RUN_ALL_TESTS();
}
