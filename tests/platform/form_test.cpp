#include "platform/widgets/form.h"

#include <gtest/gtest.h>

#include "tests/support/qt_printers.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

namespace {

using platform::Form;
using platform::FormRole;
using platform::Frame;

TEST(Form, FramesByKind) {
  struct Case {
    Frame frame;
    FormRole role;
    bool tool;  // no task-bar entry of its own
    bool closeButton;
    bool frameless;  // also never takes the focus, and stays above the other windows
  };
  const Case cases[] = {
      {Frame::ToolWindow, FormRole::Main, false, false, false},              // the main window
      {Frame::ToolWindowWithClose, FormRole::Secondary, true, true, false},  // the viewer
      {Frame::ToolWindow, FormRole::Secondary, true, false, false},
      {Frame::None, FormRole::Secondary, true, false, true},  // the pop-up
  };
  // The offscreen platform activates every window it shows, so whether the pop-up takes the
  // focus is checked under a window manager (tests/e2e), here only what it asks for.
  for (const Case& c : cases) {
    Form form(c.frame, "F", QSize(100, 50), QPoint(0, 0), c.role);
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_EQ((flags & Qt::WindowType_Mask) == Qt::Tool, c.tool);
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.closeButton);
    EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), c.frameless);
    EXPECT_EQ(flags.testFlag(Qt::WindowDoesNotAcceptFocus), c.frameless);
    EXPECT_EQ(form.testAttribute(Qt::WA_ShowWithoutActivating), c.frameless);
    EXPECT_EQ(flags.testFlag(Qt::WindowStaysOnTopHint), c.frameless);
    EXPECT_EQ(form.minimumHeight(), form.maximumHeight());  // fixed height
    // and a fixed width, but for the strip's, which the program changes while it is shown
    EXPECT_EQ(form.minimumWidth() == form.maximumWidth(), !c.frameless);
    EXPECT_EQ(form.width(), 100);
  }
}

TEST(Form, OuterGeometryInScreenPixels) {
  Form main(Frame::ToolWindow, "Зерникс", QSize(544, 168), QPoint(382, 318), FormRole::Main);
  Form viewer(Frame::ToolWindowWithClose, "Viewer", QSize(200, 100), QPoint(10, 20),
              FormRole::Secondary);
  main.setOuterWidth(391);
  main.showOrRaise();
  viewer.showOrRaise();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
  EXPECT_EQ(main.outerWidth(), 391);
  EXPECT_EQ(main.outerHeight(), 168);
  EXPECT_EQ(main.left(), 382);
  EXPECT_EQ(main.top(), 318);

  main.setOuterWidth(main.outerWidth() + 2);  // one slide step
  EXPECT_EQ(main.outerWidth(), 393);
  EXPECT_EQ(main.width(), 393);
  EXPECT_EQ(main.height(), 168);

  viewer.setLeft(main.left());
  viewer.setTop(main.top() + main.outerHeight());
  EXPECT_EQ(viewer.left(), 382);
  EXPECT_EQ(viewer.top(), 318 + 168);
}

TEST(Form, ClosingASecondaryFormOnlyHidesIt) {
  Form viewer(Frame::ToolWindowWithClose, "Viewer", QSize(200, 100), QPoint(10, 20),
              FormRole::Secondary);
  viewer.showOrRaise();
  const bool wasShown = viewer.isVisible();
  EXPECT_TRUE(viewer.close());
  EXPECT_TRUE(wasShown);
  EXPECT_TRUE(viewer.isHidden());
  viewer.showOrRaise();  // the same object comes back
  EXPECT_TRUE(viewer.isVisible());
}

TEST(Form, ClosingTheMainFormEndsTheEventLoop) {
  Form main(Frame::ToolWindow, "Зерникс", QSize(100, 50), QPoint(0, 0), FormRole::Main);
  main.showOrRaise();
  QTimer closing;
  closing.setSingleShot(true);
  QObject::connect(&closing, &QTimer::timeout, &main, [&] { main.close(); });
  closing.start(0);
  QTimer hang;  // fails the test instead of hanging it
  hang.setSingleShot(true);
  QObject::connect(&hang, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
  hang.start(10000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(main.isHidden());
}

}  // namespace
