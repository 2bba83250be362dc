#include <QAbstractItemView>
#include <QApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyleHints>
#include <memory>
#include <vector>

#include "tests/support/activation.h"
#include "windows_fixture.h"

namespace {

using StartTest = WindowsTest;

TEST_F(StartTest, StartsNarrowWithTheSpeedFieldFocusedAndSelected) {
  EXPECT_EQ(Form1->outerWidth(), ui::layout::main_window::kClosedWidth);
  EXPECT_EQ(Form1->focusWidget(), Form1->Edit1);
  EXPECT_EQ(Form1->Edit1->selectedText(), "50");
  EXPECT_FALSE(Form1->SpeedButton3->isEnabled());
  EXPECT_EQ(Form1->ComboBox1->text(), "По установке");
  EXPECT_EQ(Form3->left(), Form1->left() - Form3->outerWidth());
  for (platform::Form* hidden : std::vector<platform::Form*>{Form2, Form3, Form4, Form5, Form6})
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
}

// A drop-down list is built when it first opens, not at start-up: the method box shows its
// start item, and the tasks window's lists have no item chosen.
TEST_F(StartTest, BoxesStartWithTheirDesignedTextAndNoListBuilt) {
  EXPECT_EQ(Form1->ComboBox1->text(), QStringLiteral("По установке"));
  EXPECT_EQ(Form1->ComboBox1->findChild<QAbstractItemView*>(), nullptr);
  for (platform::ComboBox* list :
       {Form6->ComboBox1, Form6->ComboBox2, Form6->ComboBox3, Form6->ComboBox4}) {
    SCOPED_TRACE(list->objectName().toStdString());
    EXPECT_EQ(list->text(), QString());
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(list->findChild<QAbstractItemView*>(), nullptr);
  }
}

TEST_F(StartTest, CountersAndViewerFilledByTheFirstRefresh) {
  EXPECT_EQ(Form1->Label8->text(), "Label8");
  EXPECT_EQ(Form1->Label9->text(), "Label8");
  advance(0);  // the loop's first pass, before any time goes by
  EXPECT_EQ(Form1->Label8->text(), "0");
  EXPECT_EQ(Form1->Label9->text(), "0");
  // Slot 1, still empty.
  EXPECT_EQ(Form3->Edit3->text(), "0");
  EXPECT_EQ(Form3->Edit2->text(), "0");
  EXPECT_EQ(Form3->Edit4->text(), "");
  EXPECT_EQ(Form3->Edit5->text(), "0");
  advance(2000);
  EXPECT_EQ(Form1->Label8->text(), "2");
}

TEST_F(StartTest, TabWalksEachWindowInItsFocusOrder) {
  struct Case {
    platform::Form* form;
    std::vector<QWidget*> order;
  };
  const Case cases[] = {
      {Form1, {Form1->Edit1, Form1->Edit2, Form1->ComboBox1, Form1->Edit5}},
      {Form3, {Form3->Edit1, Form3->Edit2, Form3->Button3, Form3->Edit4, Form3->Edit5}},
      {Form6,
       {Form6->Edit1, Form6->Edit3, Form6->Edit5, Form6->ComboBox1, Form6->ComboBox2,
        Form6->ComboBox3, Form6->Edit2, Form6->ComboBox4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form->objectName().toStdString());
    c.form->show();
    ASSERT_TRUE(support::Activate(c.form));
    c.order.front()->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 0; i < c.order.size(); ++i) {
      QWidget* focused = QApplication::focusWidget();
      // An editable list takes the focus in its line edit.
      const bool inside =
          focused == c.order[i] || (focused && focused->parentWidget() == c.order[i]);
      EXPECT_TRUE(inside) << "step " << i << ": "
                          << (focused ? focused->objectName().toStdString() : "nothing");
      QTest::keyClick(focused ? focused : c.form, Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), c.order.front()) << "wraps around";
  }
}

// Moves the pointer over `widget` at `at` in its own coordinates, as the window system would.
void moveOver(QWidget* widget, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

TEST_F(StartTest, MouseProductCountsOnlyTheBareAreaAndDisabledControls) {
  struct Case {
    const char* what;
    QWidget* widget;
    QPoint at;
    std::int32_t product;  // 0: unchanged from the start value
  };
  const Case cases[] = {
      {"bare background", Form1, {150, 80}, 150 * 80},
      {"bare background below the display", Form1, {40, 124}, 40 * 124},
      {"label", Form1->Label5, {3, 3}, 0},
      {"display frame, outside the number", Form1->Bevel1, {150, 40}, 0},
      {"number display", Form1->Label2, {2, 2}, 0},
      {"button block frame", Form1->Bevel6, {5, 115}, 0},
      {"speed button", Form1->SpeedButton6, {10, 10}, 0},
      {"field", Form1->Edit5, {10, 10}, 0},
      {"disabled History button", Form1->SpeedButton3, {10, 10}, (288 + 10) * (43 + 10)},
  };
  for (const Case& c : cases) {
    state.MouseProduct = 0;
    moveOver(c.widget, c.at);
    EXPECT_EQ(state.MouseProduct, c.product) << c.what;
  }
}

// The watch over the cursor's blink sets the application's flash time, and each change of it
// reaches every field at once, a field half destroyed too (Qt 6.8 crashed at exit there). The
// speed field has the focus out of sight at start, so its cursor stands still until the end.
TEST_F(StartTest, TheWindowsGoWithoutChangingTheApplicationsSettings) {
  QStyleHints* hints = QGuiApplication::styleHints();
  windows.reset();
  const int flashTime = hints->cursorFlashTime();
  restart();
  ASSERT_TRUE(support::Activate(Form1));
  ASSERT_EQ(QApplication::focusWidget(), Form1->Edit1);
  ASSERT_EQ(hints->cursorFlashTime(), 0) << "the speed field's cursor blinks out of sight";

  const auto everyWindowStands = [] { return Form1 && Form2 && Form3 && Form4 && Form5 && Form6; };
  int flashTimeSetAsTheyGo = 0;
  const QObject listener;
  QObject::connect(hints, &QStyleHints::cursorFlashTimeChanged, &listener, [&] {
    if (!everyWindowStands()) ++flashTimeSetAsTheyGo;
  });
  std::vector<std::unique_ptr<QSignalSpy>> otherHints;
  const QMetaObject* meta = hints->metaObject();
  for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
    const QMetaMethod method = meta->method(i);
    if (method.methodType() == QMetaMethod::Signal &&
        method != QMetaMethod::fromSignal(&QStyleHints::cursorFlashTimeChanged))
      otherHints.push_back(std::make_unique<QSignalSpy>(hints, method));
  }
  windows.reset();

  EXPECT_EQ(flashTimeSetAsTheyGo, 0);
  EXPECT_EQ(hints->cursorFlashTime(), flashTime) << "the watch gives back the time it found";
  for (const auto& spy : otherHints) EXPECT_EQ(spy->count(), 0) << spy->signal().toStdString();
}

}  // namespace
