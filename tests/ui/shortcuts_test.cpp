// Every keyboard shortcut, pressed where a user would press it: each clicks its button, so
// the button's own handler runs through the same guard, or does what its window's close does.
#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <functional>

#include "tests/support/activation.h"
#include "windows_fixture.h"

namespace {

class ShortcutsTest : public WindowsTest {
 protected:
  // Presses the keys in `focus` (or in its window when it takes no focus) with its window
  // active, as the keyboard delivers them.
  static void press(QWidget* focus, QKeyCombination keys) {
    QWidget* window = focus->window();
    window->show();
    EXPECT_TRUE(support::Activate(window));
    if (focus != window) focus->setFocus();
    QTest::keyClick(focus, keys.key(), keys.keyboardModifiers());
  }
};

TEST_F(ShortcutsTest, EachClicksItsButton) {
  struct Row {
    const char* what;
    QKeyCombination keys;
    std::function<QWidget*()> focus;
    std::function<QAbstractButton*()> button;
    std::function<void()> before = [] {};
  };
  const auto edit1 = [] { return Form1->Edit1; };  // where the focus starts, out of view
  const auto edit5 = [] { return Form1->Edit5; };
  const auto method = [] { return Form1->ComboBox1->lineEdit(); };
  const Row rows[] = {
      {"Generate", Qt::Key_F5, edit1, [] { return Form1->SpeedButton6; }},
      {"Generate, Enter in a field", Qt::Key_Return, edit5, [] { return Form1->SpeedButton6; }},
      {"Generate, Enter in the method box", Qt::Key_Return, method,
       [] { return Form1->SpeedButton6; }},
      {"Stop", Qt::SHIFT | Qt::Key_F5, edit1, [] { return Form1->SpeedButton4; }},
      {"Stop, Esc", Qt::Key_Escape, edit5, [] { return Form1->SpeedButton4; }},
      {"Отчет", Qt::CTRL | Qt::Key_R, edit1, [] { return Form1->SpeedButton2; }},
      {"Хронология", Qt::CTRL | Qt::Key_H, edit1, [] { return Form1->SpeedButton3; },
       [] { Form1->EnableHistoryButton(); }},
      {"Exit", Qt::CTRL | Qt::Key_Q, edit1, [] { return Form1->SpeedButton1; }},
      {"About", Qt::Key_F1, edit5, [] { return Form1->SpeedButton5; }},
      {"Options", Qt::CTRL | Qt::Key_O, edit1, [] { return Form1->SpeedButton7; }},
      {"Задачи", Qt::CTRL | Qt::Key_T, edit1, [] { return Form1->SpeedButton9; }},
      {"Super RND", Qt::CTRL | Qt::Key_S, method, [] { return Form1->SpeedButton8; }},
      {"viewer Next", Qt::ALT | Qt::Key_Right, [] { return Form3->Edit1; },
       [] { return Form3->SpeedButton1; }},
      {"viewer Back", Qt::ALT | Qt::Key_Left, [] { return Form3->Button3; },
       [] { return Form3->SpeedButton2; }},
      {"viewer Next, Up in the entry field", Qt::Key_Up, [] { return Form3->Edit1; },
       [] { return Form3->SpeedButton1; }},
      {"viewer Back, Down in the entry field", Qt::Key_Down, [] { return Form3->Edit1; },
       [] { return Form3->SpeedButton2; }},
      {"report OK, Esc", Qt::Key_Escape, [] { return Form4; }, [] { return Form4->SpeedButton1; }},
      {"report OK, Enter", Qt::Key_Return, [] { return Form4; },
       [] { return Form4->SpeedButton1; }},
      {"About OK, Esc", Qt::Key_Escape, [] { return Form5; }, [] { return Form5->SpeedButton1; }},
      {"About OK, Enter", Qt::Key_Return, [] { return Form5; }, [] { return Form5->SpeedButton1; }},
      // Exit from every window, and the keys that bring up a window from another one.
      {"Exit from the viewer", Qt::CTRL | Qt::Key_Q, [] { return Form3->Edit1; },
       [] { return Form1->SpeedButton1; }},
      {"Exit from the report", Qt::CTRL | Qt::Key_Q, [] { return Form4; },
       [] { return Form1->SpeedButton1; }},
      {"Exit from About", Qt::CTRL | Qt::Key_Q, [] { return Form5; },
       [] { return Form1->SpeedButton1; }},
      {"Exit from the tasks window, in a field", Qt::CTRL | Qt::Key_Q, [] { return Form6->Edit1; },
       [] { return Form1->SpeedButton1; }},
      {"Отчет from the viewer", Qt::CTRL | Qt::Key_R, [] { return Form3->Edit1; },
       [] { return Form1->SpeedButton2; }},
      {"Хронология from the report", Qt::CTRL | Qt::Key_H, [] { return Form4; },
       [] { return Form1->SpeedButton3; }, [] { Form1->EnableHistoryButton(); }},
      {"About from the tasks window", Qt::Key_F1, [] { return Form6->Edit1; },
       [] { return Form1->SpeedButton5; }},
      {"Задачи from About", Qt::CTRL | Qt::Key_T, [] { return Form5; },
       [] { return Form1->SpeedButton9; }},
  };
  for (const Row& row : rows) {
    restart();
    row.before();
    QSignalSpy clicked(row.button(), &QAbstractButton::clicked);
    // The report asks its question in a modal dialog; answer it.
    support::CancelInputDialog([&] { press(row.focus(), row.keys); });
    EXPECT_EQ(clicked.count(), 1) << row.what;
    for (QWidget* window :
         {static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form3), static_cast<QWidget*>(Form4),
          static_cast<QWidget*>(Form5), static_cast<QWidget*>(Form6)})
      window->hide();
  }
}

TEST_F(ShortcutsTest, EachButtonTellsItsKeysToAScreenReader) {
  struct Row {
    QWidget* button;
    const char* description;
  };
  const Row rows[] = {
      {Form1->SpeedButton6, "Клавиши F5, Enter"},
      {Form1->Label2, "Клавиша F2"},  // the number display: a screen reader says its number
      {Form1->SpeedButton4, "Клавиши Shift+F5, Esc"},
      {Form1->SpeedButton2, "Клавиша Ctrl+R"},
      {Form1->SpeedButton3, "Клавиша Ctrl+H"},
      {Form1->SpeedButton1, "Клавиша Ctrl+Q"},
      {Form1->SpeedButton5, "Клавиша F1"},
      {Form1->SpeedButton7, "Клавиша Ctrl+O"},
      {Form1->SpeedButton9, "Клавиша Ctrl+T"},
      {Form1->SpeedButton8, "Клавиша Ctrl+S"},
      {Form3->SpeedButton1, "Клавиши Alt+Right, Up"},
      {Form3->SpeedButton2, "Клавиши Alt+Left, Down"},
      {Form4->SpeedButton1, "Клавиши Esc, Return, Enter"},
      {Form5->SpeedButton1, "Клавиши Esc, Return, Enter"},
  };
  for (const Row& row : rows) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(row.button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Description), QString::fromUtf8(row.description))
        << row.button->window()->objectName().toStdString() << "."
        << row.button->objectName().toStdString();
  }
}

TEST_F(ShortcutsTest, DisabledButtonsTakeNoKeys) {
  // Хронология is disabled until the first number; Next and Back while the viewer follows.
  QSignalSpy history(Form1->SpeedButton3, &QAbstractButton::clicked);
  press(Form1->Edit1, Qt::CTRL | Qt::Key_H);
  EXPECT_EQ(history.count(), 0);
  EXPECT_FALSE(Form3->isVisible());

  Form3->show();
  click(Form3->Button3);
  QSignalSpy next(Form3->SpeedButton1, &QAbstractButton::clicked);
  press(Form3->Edit1, Qt::ALT | Qt::Key_Right);
  press(Form3->Edit1, Qt::Key_Up);
  EXPECT_EQ(next.count(), 0);
  Form3->Button3->click();
  Form3->hide();
}

TEST_F(ShortcutsTest, EscHidesTheViewerAndTheTasksWindowAsTheirCloseDoes) {
  for (platform::Form* window :
       {static_cast<platform::Form*>(Form3), static_cast<platform::Form*>(Form6)}) {
    press(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    EXPECT_TRUE(Form1->isVisible());
  }
}

TEST_F(ShortcutsTest, AKeyRunsItsHandlerThroughTheErrorRule) {
  Form3->show();
  // The field's own check shows its box first.
  ASSERT_TRUE(support::AcceptErrorBox([] { Form3->Edit1->setText("abc"); }).shown);
  const auto seen = support::AcceptErrorBox([] { press(Form3->Edit1, Qt::ALT | Qt::Key_Right); });
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(seen.text, QStringLiteral("'abc' is not a valid floating point value."));
  EXPECT_EQ(Form3->Edit1->text(), QStringLiteral("abc"));
  Form3->hide();
}

TEST_F(ShortcutsTest, CtrlCCopiesTheShownNumberUnlessASelectionIsInView) {
  Form1->SetDisplay("549");
  QClipboard* clipboard = QGuiApplication::clipboard();

  // At start the focus is in the speed field with its "50" selected, but out of view.
  clipboard->setText("before");
  ASSERT_TRUE(Form1->Edit1->hasSelectedText());
  press(Form1->Edit1, Qt::CTRL | Qt::Key_C);
  EXPECT_EQ(clipboard->text(), QStringLiteral("549"));

  // A selection the user sees is the field's to copy.
  Form1->Edit5->setText("77");
  Form1->Edit5->setFocus();
  Form1->Edit5->selectAll();
  press(Form1->Edit5, Qt::CTRL | Qt::Key_C);
  EXPECT_EQ(clipboard->text(), QStringLiteral("77"));

  // ... and so is the speed field's, once the settings panel is open.
  Form1->setOuterWidth(ui::layout::main_window::kOpenWidth);
  Form1->Edit1->setFocus();
  Form1->Edit1->selectAll();
  press(Form1->Edit1, Qt::CTRL | Qt::Key_C);
  EXPECT_EQ(clipboard->text(), QStringLiteral("50"));

  // A field with nothing selected leaves it to the window.
  Form1->Edit1->deselect();
  press(Form1->Edit1, Qt::CTRL | Qt::Key_C);
  EXPECT_EQ(clipboard->text(), QStringLiteral("549"));
}

TEST_F(ShortcutsTest, TheDisplaysMenuCopiesTheShownNumber) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText("before");
  Form1->SetDisplay("986");
  QStringList items;
  support::AnswerPopup([&](QWidget* popup) {
    for (QAction* action : popup->actions()) items << action->text();
    popup->actions().front()->trigger();
    popup->close();
  });
  emit Form1->Label2->customContextMenuRequested({2, 2});
  EXPECT_EQ(items.size(), 1);
  EXPECT_EQ(clipboard->text(), QStringLiteral("986"));
}

}  // namespace
