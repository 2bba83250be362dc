// Forms under a frame that becomes known only once the window is shown, as a window manager
// frames it. The offscreen platform does the same with a 2 px frame unless told otherwise, so
// this binary runs on it with frames, unlike the other Qt tests which switch the frame off.
// Its screens: the tests' usual 1280 x 1024, and a small 640 x 480 one to the right of it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>
#include <QTest>
#include <QWindow>

#include "platform/app/application.h"
#include "platform/widgets/form.h"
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
  EXPECT_EQ(viewer.left(), 382 - 295) << "a place not yet applied reads as asked";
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

// The small screen's area, and the designed main window's place on it: (382, 318) from its
// top-left runs off it to the right and below.
const QRect kSmallScreen(1280, 0, 640, 480);
const QPoint kMainOnSmallScreen = kSmallScreen.topLeft() + QPoint(382, 318);

// Moved just inside, with room for the width it slides open to: the slide moves nothing, and
// the widened window ends at the screen's edge.
TEST(FramedForm, PlaceRunningOffTheScreenMovesInsideWithRoomForTheWidestWidth) {
  Form main(Frame::ToolWindow, "Зерникс", QSize(544, 168), kMainOnSmallScreen, FormRole::Main);
  main.keepRoomForOuterWidth(555);
  main.setOuterWidth(391);
  main.showOrRaise();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  QCoreApplication::processEvents();
  ASSERT_GT(main.outerHeight(), main.height()) << "the platform gave the window no frame";
  EXPECT_EQ(main.left(), kSmallScreen.right() + 1 - 555);
  EXPECT_EQ(main.top(), kSmallScreen.bottom() + 1 - main.outerHeight());
  EXPECT_EQ(main.windowHandle()->framePosition(), QPoint(main.left(), main.top()));

  const QPoint before(main.left(), main.top());
  for (int step = 0; step < 82; ++step) main.setOuterWidth(main.outerWidth() + 2);
  EXPECT_EQ(main.outerWidth(), 555);
  EXPECT_EQ(QPoint(main.left(), main.top()), before);
  EXPECT_EQ(main.left() + main.outerWidth(), kSmallScreen.right() + 1);

  // A window placed later against it, below it, stands inside the screen too.
  Form viewer(Frame::ToolWindowWithClose, "Просмотр", QSize(295, 232), kMainOnSmallScreen,
              FormRole::Secondary);
  viewer.showOrRaise();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
  viewer.setLeft(main.left());
  viewer.setTop(main.top() + main.outerHeight());
  QCoreApplication::processEvents();
  EXPECT_EQ(viewer.left(), main.left());
  EXPECT_EQ(viewer.top(), kSmallScreen.bottom() + 1 - viewer.outerHeight());
}

// Hidden, the window is the manager's to move (it releases a hidden window, placing it after
// its own rule) and Qt's to make anew (on close): shown again, its frame is where it stood,
// there where the user had put it.
TEST(FramedForm, HiddenWindowComesBackWhereItsFrameStood) {
  Form about(Frame::ToolWindow, "О Програмке моей скажу...", QSize(231, 165), QPoint(602, 401),
             FormRole::Secondary);
  about.showOrRaise();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  QCoreApplication::processEvents();
  about.windowHandle()->setFramePosition(QPoint(100, 120));  // moved by the user
  ASSERT_TRUE(QTest::qWaitFor([&] { return about.left() == 100; }, 2000));

  about.hide();
  // As a manager lets the hidden window go, Qt's view of its place becomes the manager's idea
  // of it, which the next manager may read otherwise: here a title bar lower.
  about.QWidget::move(QPoint(100, 155));
  EXPECT_EQ(QPoint(about.left(), about.top()), QPoint(100, 120)) << "hidden, it reads its place";
  about.showOrRaise();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  QCoreApplication::processEvents();
  EXPECT_EQ(about.windowHandle()->framePosition(), QPoint(100, 120));

  about.close();
  about.showOrRaise();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  QCoreApplication::processEvents();
  EXPECT_EQ(about.windowHandle()->framePosition(), QPoint(100, 120));
  EXPECT_EQ(QPoint(about.left(), about.top()), QPoint(100, 120));
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryFile config(QDir::tempPath() + QStringLiteral("/qt-offscreen-XXXXXX.json"));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && config.open()) {
    config.write(R"({"windowFrameMargins": true,
                     "screens": [{"name": "Large", "x": 0, "y": 0, "width": 1280, "height": 1024,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                                 {"name": "Small", "x": 1280, "y": 0, "width": 640, "height": 480,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
  }
  testing::InitGoogleTest(&argc, argv);
  platform::Application app(argc, argv, platform::TimerService::Clock::Virtual);
  return RUN_ALL_TESTS();
}
