// Forms under a frame that becomes known only once the window is shown, as a window manager
// frames it. The offscreen platform with its default settings does the same with a 2 px frame,
// so this binary runs on it, unlike the other Qt tests which switch the frame off.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWindow>

#include "platform/application.h"
#include "platform/form.h"
#include "tests/support/qt_printers.h"

namespace {

using platform::Form;
using platform::FormRole;
using platform::Frame;

TEST(FramedForm, OuterWidthAskedBeforeTheFirstShowHoldsWithTheFrame) {
  Form main(Frame::ToolWindow, "Зерникс", QSize(544, 168), QPoint(382, 318), FormRole::Main);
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

// The viewer's case: the place is asked before the frame is known, and the frame then stands
// where it was asked, with the client area inside it.
TEST(FramedForm, PlaceAskedBeforeTheFrameIsKnownIsTheFramesOnceItAppears) {
  Form main(Frame::ToolWindow, "Зерникс", QSize(544, 168), QPoint(382, 318), FormRole::Main);
  main.setOuterWidth(391);
  main.showOrRaise();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  Form viewer(Frame::ToolWindowWithClose, "Просмотр", QSize(295, 232), QPoint(474, 507),
              FormRole::Secondary);
  viewer.setLeft(main.left() - viewer.outerWidth());  // as at creation, with no frame yet
  EXPECT_EQ(viewer.left(), 382 - 295) << "a place not yet made good reads as asked";
  viewer.setLeft(main.left());
  viewer.setTop(main.top() + main.outerHeight());
  viewer.showOrRaise();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
  QCoreApplication::processEvents();

  const QMargins frame = viewer.windowHandle()->frameMargins();
  ASSERT_FALSE(frame.isNull()) << "the platform gave the window no frame";
  EXPECT_EQ(viewer.left(), 382);
  EXPECT_EQ(viewer.top(), 318 + main.outerHeight());
  EXPECT_EQ(viewer.geometry().topLeft(),
            QPoint(382 + frame.left(), 318 + main.outerHeight() + frame.top()));
  EXPECT_EQ(viewer.outerHeight(), 232 + frame.top() + frame.bottom());
}

// Once the frame is known the asked place is done with: where the window manager or the user
// then puts the window is where it reads, and the next asked place is the frame's at once.
TEST(FramedForm, OnceTheFrameIsKnownThePlaceIsWhereTheWindowStands) {
  Form about(Frame::ToolWindow, "О Програмке моей скажу...", QSize(231, 165), QPoint(602, 401),
             FormRole::Secondary);
  about.showOrRaise();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  QCoreApplication::processEvents();
  EXPECT_EQ(about.left(), 602);
  EXPECT_EQ(about.top(), 401);

  about.windowHandle()->setFramePosition(QPoint(100, 120));  // moved by the user
  ASSERT_TRUE(QTest::qWaitFor([&] { return about.left() == 100; }, 2000));
  EXPECT_EQ(about.top(), 120);

  about.setTop(300);
  EXPECT_EQ(about.top(), 300);
  EXPECT_EQ(about.windowHandle()->framePosition(), QPoint(100, 300));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  platform::Application app(argc, argv, platform::TimerService::Clock::Virtual);
  return RUN_ALL_TESTS();
}
