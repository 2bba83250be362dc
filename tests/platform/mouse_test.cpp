#include <gtest/gtest.h>

#include <QTest>
#include <optional>

#include "platform/widgets/combo_box.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

namespace {

using namespace platform;

// A form laid out like the main window's corner: a frame with a label in it, labels, speed
// buttons and fields outside it, each enabled and disabled.
class MouseReports : public testing::Test {
 protected:
  MouseReports() {
    new Bevel(&form, "Frame", QRect(10, 100, 150, 90), BevelShape::Raised);
    new Label(&form, "InFrame", FixedSize{{20, 110, 40, 20}}, "549");
    new Label(&form, "Label", FixedSize{{10, 10, 40, 20}}, "Время");
    new Label(&form, "OffLabel", FixedSize{{60, 10, 40, 20}}, "Всего");
    new SpeedButton(&form, "Button", QRect(110, 10, 70, 25), "Stop");
    new SpeedButton(&form, "OffButton", QRect(190, 10, 70, 25), "Хронология");
    new Edit(&form, "Edit", QRect(200, 60, 80, 21));
    new Edit(&form, "OffEdit", QRect(200, 90, 80, 21));
    new ComboBox(&form, "OffCombo", QRect(200, 120, 80, 21), {"a", "b"}, ItemOrder::Sorted);
    new Bevel(&form, "OffFrame", QRect(200, 150, 80, 40), BevelShape::Lowered);
    for (const char* name : {"OffLabel", "OffButton", "OffEdit", "OffCombo", "OffFrame"})
      form.findChild<QWidget*>(name)->setEnabled(false);
    QObject::connect(&form, &Form::mouseMoved, &form,
                     [this](int x, int y) { reported = QPoint(x, y); });
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
  }
  std::optional<QPoint> moveTo(QPoint at) {
    reported.reset();
    QTest::mouseMove(form.windowHandle(), at);
    return reported;
  }

  Form form{Frame::None, "F", QSize(300, 200), QPoint(50, 50), FormRole::Secondary};
  std::optional<QPoint> reported;
};

TEST_F(MouseReports, OverTheBareAreaAndDisabledLabelsFramesAndSpeedButtonsOnly) {
  struct Case {
    const char* where;
    QPoint at;
    bool reports;
  };
  const Case cases[] = {
      {"bare area", {290, 50}, true},
      {"bare area near the origin", {3, 2}, true},
      {"enabled label", {20, 15}, false},
      {"disabled label", {70, 15}, true},
      {"enabled speed button", {120, 20}, false},
      {"disabled speed button", {200, 20}, true},
      {"enabled field", {210, 70}, false},
      {"disabled field", {210, 100}, false},
      {"disabled combo box", {210, 130}, false},
      {"inside a frame, on no control", {140, 180}, false},
      {"label inside a frame", {30, 115}, false},
      {"disabled frame", {210, 180}, true},
  };
  for (const Case& c : cases) {
    moveTo(QPoint(290, 195));  // a bare point between cases, so each move is a real move
    const std::optional<QPoint> got = moveTo(c.at);
    EXPECT_EQ(got.has_value(), c.reports) << c.where;
    // Reported in the form's client coordinates, not the child's.
    if (c.reports && got) {
      EXPECT_EQ(*got, c.at) << c.where;
    }
  }
}

TEST_F(MouseReports, APressOnTheBareAreaKeepsThePointerUntilRelease) {
  QWindow* window = form.windowHandle();
  QTest::mousePress(window, Qt::LeftButton, {}, QPoint(290, 50));
  const QPoint held[] = {{20, 15}, {-30, 40}, {100, -5}, {350, 260}, {210, 70}};
  for (const QPoint at : held) {
    const std::optional<QPoint> got = moveTo(at);
    EXPECT_EQ(got.value_or(QPoint(-9999, -9999)), at) << at.x() << "," << at.y();
  }
  QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(-30, 40));
  EXPECT_FALSE(moveTo(QPoint(20, 15)).has_value());  // over the enabled label again
}

TEST_F(MouseReports, OtherButtonsKeepNothing) {
  QWindow* window = form.windowHandle();
  for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    SCOPED_TRACE(button == Qt::RightButton ? "right button" : "middle button");
    QTest::mousePress(window, button, {}, QPoint(290, 50));
    EXPECT_FALSE(moveTo(QPoint(-30, 40)).has_value());  // outside the window
    EXPECT_FALSE(moveTo(QPoint(350, 260)).has_value());
    EXPECT_FALSE(moveTo(QPoint(20, 15)).has_value());  // over the enabled label
    EXPECT_EQ(moveTo(QPoint(280, 60)), QPoint(280, 60));
    EXPECT_EQ(moveTo(QPoint(70, 15)), QPoint(70, 15));  // over the disabled label
    // A left press while that button is held, but over the enabled label, keeps nothing either.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(20, 15));
    EXPECT_FALSE(moveTo(QPoint(-30, 40)).has_value());
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(-30, 40));
    QTest::mouseRelease(window, button, {}, QPoint(-30, 40));
  }
  // The left button still does, also pressed over a disabled label, which passes the press on.
  QTest::mousePress(window, Qt::LeftButton, {}, QPoint(70, 15));
  EXPECT_EQ(moveTo(QPoint(-30, 40)), QPoint(-30, 40));
  QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(-30, 40));
}

TEST_F(MouseReports, EnablingAControlStopsItPassingMovesOn) {
  QWidget* button = form.findChild<QWidget*>("OffButton");
  ASSERT_TRUE(moveTo(QPoint(200, 20)).has_value());
  button->setEnabled(true);
  EXPECT_FALSE(moveTo(QPoint(205, 20)).has_value());
  button->setEnabled(false);
  EXPECT_TRUE(moveTo(QPoint(200, 20)).has_value());
}

}  // namespace
