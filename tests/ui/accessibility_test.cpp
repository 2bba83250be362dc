// The windows as a screen reader meets them, through Qt's accessibility interfaces (which the
// offscreen platform serves as the desktop bus does).

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <functional>

#include "engine/super_rnd.h"
#include "platform/reader/in_sight.h"
#include "tests/support/activation.h"
#include "windows_fixture.h"

namespace {

using AccessibilityTest = WindowsTest;

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

QString TextOf(QAccessibleInterface* control) {
  QAccessibleTextInterface* text = control->textInterface();
  return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text>");
}

QStringList LabelsOf(QAccessibleInterface* control) {
  QStringList names;
  for (const auto& relation : control->relations(QAccessible::Label))
    names.append(relation.first->object()->objectName());
  return names;
}

// A screen reader on the bus for the test's length: the windows then tell what they would tell
// one (Qt's offscreen platform has no bus of its own).
class ReaderListening {
 public:
  ReaderListening() { Platform()->setActive(true); }
  ~ReaderListening() { Platform()->setActive(false); }
  ReaderListening(const ReaderListening&) = delete;
  ReaderListening& operator=(const ReaderListening&) = delete;

 private:
  static QPlatformAccessibility* Platform() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
  }
};

// What the window has last announced, as a reader finds it in the window's status line.
QString Announced(QWidget* window) {
  QAccessibleInterface* form = Accessible(window);
  for (int i = 0; i < form->childCount(); ++i) {
    QAccessibleInterface* child = form->child(i);
    if (child->role() == QAccessible::StatusBar && child->childCount() == 1)
      return child->child(0)->text(QAccessible::Name);
  }
  return {};
}

TEST_F(AccessibilityTest, EveryWindowAndControlHasARoleAndAName) {
  struct Case {
    QWidget* control;
    QAccessible::Role role;
    QString name;
    QStringList labels;  // objectNames of the labels that label it
  };
  const Case cases[] = {
      {Form1, QAccessible::Window, "Зерникс", {}},
      {Form2, QAccessible::Notification, "Предупреждение", {}},
      {Form3, QAccessible::Window, "Просмотр", {}},
      {Form4, QAccessible::Dialog, "Отчет", {}},
      {Form5, QAccessible::Dialog, "О Програмке моей скажу...", {}},
      {Form6, QAccessible::Window, "Задачи", {}},  // its caption is empty
      // Bevels are panels and lines, never frames (which readers take for windows).
      {Form1->Bevel1, QAccessible::Grouping, "", {}},
      {Form1->Bevel5, QAccessible::Grouping, "", {}},
      {Form5->Bevel2, QAccessible::Separator, "", {}},
      {Form1->Label2, QAccessible::StaticText, "Прогенерировано", {}},
      {Form1->Label8, QAccessible::StaticText, "Время", {"Label5"}},
      {Form1->Label9, QAccessible::StaticText, "Всего RND", {"Label6"}},
      {Form1->Edit5, QAccessible::EditableText, "Super RND", {}},
      {Form1->Edit2, QAccessible::EditableText, "Кол-во знаков", {"Label3"}},
      {Form1->Edit1, QAccessible::EditableText, "Скорость (1-100)", {"Label1"}},
      // A combo box goes by its text on this desktop; its label comes with the relation.
      {Form1->ComboBox1, QAccessible::ComboBox, "По установке", {"Label4"}},
      {Form1->ComboBox1->lineEdit(), QAccessible::EditableText, "Способ", {}},
      {Form1->SpeedButton2, QAccessible::Button, "Отчет", {}},
      {Form3->Edit3, QAccessible::EditableText, "Всего сгенерированно", {"Label2"}},
      {Form3->Edit1, QAccessible::EditableText, "Ноmер нужного числа", {"Label1"}},
      {Form3->Edit2, QAccessible::EditableText, "Случайное число", {"Label3"}},
      {Form3->Edit4, QAccessible::EditableText, "Способ", {"Label4"}},
      {Form3->Edit5, QAccessible::EditableText, "Секунд прошло", {"Label5"}},
      {Form3->Button3, QAccessible::CheckBox, "Следить за последним числом", {}},
      {Form5->Image1, QAccessible::Graphic, "Зерникс", {}},
      {Form5->Label4, QAccessible::StaticText, "Зерникс Версия  2.0 B", {}},
      {Form6->Edit1, QAccessible::EditableText, "Выключать генерирование после каждых", {"Label1"}},
      {Form6->ComboBox1, QAccessible::ComboBox, "", {"Label1"}},
      {Form6->Edit2, QAccessible::EditableText, "Включать генерирование после каждых", {"Label2"}},
      {Form6->ComboBox4, QAccessible::ComboBox, "", {"Label2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        (c.control->objectName() + " of " + c.control->window()->objectName()).toStdString());
    QAccessibleInterface* control = Accessible(c.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->role(), c.role);
    EXPECT_EQ(control->text(QAccessible::Name), c.name);
    EXPECT_EQ(LabelsOf(control), c.labels);
  }
}

TEST_F(AccessibilityTest, LabelsAndButtonsOfferWhatTheyShowAsText) {
  advance(kSecondMs + kTickMs);  // just past the first second
  ASSERT_EQ(state.ElapsedSeconds, 1);
  EXPECT_EQ(TextOf(Accessible(Form1->Label8)), "1") << "the counter's seconds";
  EXPECT_EQ(TextOf(Accessible(Form1->Label5)), "Время");
  EXPECT_EQ(TextOf(Accessible(Form1->SpeedButton6)), "Generate");
  EXPECT_TRUE(Accessible(Form1->SpeedButton6)->relations(QAccessible::Controlled).isEmpty())
      << "a button said to control its own window";
  QAccessibleInterface* follow = Accessible(Form3->Button3);
  EXPECT_EQ(TextOf(follow), "<-");
  EXPECT_TRUE(follow->state().checkable);
  EXPECT_FALSE(follow->state().checked);
  click(Form3->Button3);
  EXPECT_EQ(TextOf(follow), "#");
  EXPECT_TRUE(follow->state().checked) << "following is on";
  EXPECT_EQ(follow->text(QAccessible::Name), "Следить за последним числом");
  click(Form3->Button3);
  EXPECT_FALSE(follow->state().checked);
}

// Qt 6.4's line edit reports an empty attribute run at every offset, which Orca reads as a
// value one character short; a label's characters have places, for flat review.
TEST_F(AccessibilityTest, AFieldsTextIsOneRunAndALabelsCharactersHavePlaces) {
  for (QWidget* field :
       std::initializer_list<QWidget*>{Form1->Edit1, Form1->ComboBox1->lineEdit()}) {
    SCOPED_TRACE(field->objectName().toStdString());
    QAccessibleTextInterface* text = Accessible(field)->textInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_GT(text->characterCount(), 1);
    int start = -1;
    int end = -1;
    text->attributes(1, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, text->characterCount());
  }
  advance(kSecondMs + kTickMs);  // just past the first second
  QAccessibleTextInterface* counter = Accessible(Form1->Label8)->textInterface();
  ASSERT_EQ(counter->characterCount(), 1);
  const QRect place = counter->characterRect(0);
  EXPECT_FALSE(place.isEmpty());
  EXPECT_TRUE(
      QRect(Form1->Label8->mapToGlobal(QPoint(0, 0)), Form1->Label8->size()).contains(place))
      << "the seconds' digit stands inside its counter";
  EXPECT_EQ(counter->offsetAtPoint(place.center()), 0);
}

TEST_F(AccessibilityTest, TheSettingsPanelShowsOnlyWhileTheWindowIsOpenToIt) {
  const auto showing = [](QWidget* control) { return !Accessible(control)->state().invisible; };
  for (QWidget* control : std::initializer_list<QWidget*>{Form1->Edit2, Form1->ComboBox1,
                                                          Form1->Label3, Form1->Bevel2}) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_FALSE(showing(control)) << "beyond the right edge at start";
  }
  EXPECT_TRUE(showing(Form1->SpeedButton9));
  EXPECT_TRUE(showing(Form1->Label2));
  click(Form1->SpeedButton7);
  advance(2000);
  for (QWidget* control : std::initializer_list<QWidget*>{Form1->Edit1, Form1->Edit2,
                                                          Form1->ComboBox1, Form1->Label3}) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(showing(control)) << "in view once the panel is open";
  }
  click(Form1->SpeedButton7);
  advance(2000);
  EXPECT_FALSE(showing(Form1->Edit2)) << "out of view again once it is shut";
}

TEST_F(AccessibilityTest, APressThroughTheBusReturnsBeforeTheReportQuestionOpens) {
  QAccessibleActionInterface* press = Accessible(Form1->SpeedButton2)->actionInterface();
  ASSERT_NE(press, nullptr);
  ASSERT_TRUE(press->actionNames().contains(QAccessibleActionInterface::pressAction()));
  bool asked = false;
  const support::ModalAnswer answer = support::AnswerModal([&asked](QWidget* modal) {
    asked = true;
    auto* dialog = qobject_cast<QDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->accept();
  });
  press->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(asked) << "the question opened inside the press";
  EXPECT_FALSE(Form4->isVisible());
  QCoreApplication::processEvents();
  EXPECT_TRUE(asked) << "the press never reached the button";
  EXPECT_TRUE(Form4->isVisible()) << "the report follows the question, as after a click";
}

TEST_F(AccessibilityTest, DigitsSetThroughTheBusCountAsTyped) {
  // Every way a reader sets a field's text: the whole value, or an edit of the text.
  const std::function<void(QAccessibleInterface*)> ways[] = {
      [](QAccessibleInterface* field) { field->setText(QAccessible::Value, "3"); },
      [](QAccessibleInterface* field) { field->editableTextInterface()->insertText(0, "3"); },
  };
  for (const auto& setDigits : ways) {
    restart();
    setDigits(Accessible(Form1->Edit2));
    EXPECT_EQ(Form1->Edit2->text(), "") << "typed inside the reader's call";
    QCoreApplication::processEvents();
    ASSERT_EQ(Form1->Edit2->text(), "3");
    click(Form1->SpeedButton6);
    EXPECT_EQ(state.DrawBound, 1000);
    EXPECT_FALSE(Form2->isVisible()) << "Generate asked for the digit count";
    advance(1000);
    EXPECT_GT(state.LatestSlot, 0) << "Generate drew nothing";
    click(Form1->SpeedButton4);
  }
}

TEST_F(AccessibilityTest, AMethodSelectedThroughTheListIsChosenAsByTheMouse) {
  // As the platform tells when a screen reader comes; the list follows a reader only then.
  QAccessible::setActive(true);
  QAccessibleInterface* box = Accessible(Form1->ComboBox1);
  QAccessibleInterface* list = nullptr;
  for (int i = 0; i < box->childCount(); ++i)
    if (box->child(i)->role() == QAccessible::List) list = box->child(i);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->tableInterface(), nullptr);
  const int combined = Form1->ComboBox1->findText("Комби");
  list->tableInterface()->selectRow(combined);
  EXPECT_EQ(Form1->ComboBox1->text(), "Комби");
  EXPECT_EQ(Form1->Edit1->text(), "@@__@@") << "the method change did not run";
  EXPECT_FALSE(Form1->Edit1->isEnabled());

  // An item's own toggle action, as a reader offers it on the item.
  QAccessibleInterface* bySetting = list->child(Form1->ComboBox1->findText("По установке"));
  ASSERT_NE(bySetting->actionInterface(), nullptr);
  bySetting->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(Form1->ComboBox1->text(), "По установке");
  EXPECT_EQ(Form1->Edit1->text(), "Вводи !");
}

// The settings panel is shut at start, yet the keyboard works in it: the control with the focus
// is showing to a reader, or the reader says nothing of what the keys do there.
TEST_F(AccessibilityTest, TheControlWithTheFocusShowsThoughThePanelIsShut) {
  const ReaderListening reader;
  const auto showing = [](QWidget* control) { return !Accessible(control)->state().invisible; };
  ASSERT_TRUE(support::Activate(Form1));
  Form1->ComboBox1->setFocus();
  ASSERT_TRUE(Form1->ComboBox1->hasFocus());
  EXPECT_TRUE(showing(Form1->ComboBox1));
  EXPECT_TRUE(showing(Form1->ComboBox1->lineEdit())) << "the box's own field reads as the box";
  EXPECT_FALSE(showing(Form1->Edit2)) << "out of view, and not where the keys go";
  Form1->Edit2->setFocus();
  EXPECT_FALSE(showing(Form1->ComboBox1)) << "the focus left it";
  EXPECT_TRUE(showing(Form1->Edit2));
}

TEST_F(AccessibilityTest, OptionsTellsWhetherThePanelIsOpenAndTheSlideEndIsAnnounced) {
  const ReaderListening reader;
  QAccessibleInterface* options = Accessible(Form1->SpeedButton7);
  EXPECT_TRUE(options->state().expandable);
  EXPECT_FALSE(options->state().expanded);
  EXPECT_TRUE(options->state().collapsed);
  click(Form1->SpeedButton7);
  advance(500);
  EXPECT_FALSE(options->state().expanded) << "open only once the slide has ended";
  EXPECT_EQ(Announced(Form1), "");
  advance(1500);
  ASSERT_EQ(state.OptionsOpen, 1);
  EXPECT_TRUE(options->state().expanded);
  EXPECT_FALSE(options->state().collapsed);
  EXPECT_EQ(Announced(Form1), "Настройки открыты");
  click(Form1->SpeedButton7);
  advance(2000);
  ASSERT_EQ(state.OptionsOpen, 0);
  EXPECT_FALSE(options->state().expanded);
  EXPECT_EQ(Announced(Form1), "Настройки закрыты");
}

TEST_F(AccessibilityTest, SuperRndAnnouncesItsDrawAndLeavesAFailureToItsWarning) {
  const ReaderListening reader;
  click(Form1->SpeedButton8);
  ASSERT_EQ(Form1->Edit5->text(), "~$#$#$#$~");
  EXPECT_EQ(Announced(Form1), "") << "the warning tells of it";
  startThreeDigits();
  advance(kSecondMs);  // one second, six numbers: 549 986 712 286 800 843
  ASSERT_EQ(state.History[engine::kSuperRndFactor].Value, 712);
  click(Form1->SpeedButton8);
  ASSERT_NE(Form1->Edit5->text(), "~$#$#$#$~");
  EXPECT_EQ(Announced(Form1), "Super RND " + Form1->Edit5->text());
}

TEST_F(AccessibilityTest, ASlotNumberTypedIsAnnouncedOnceTheTypingPauses) {
  const ReaderListening reader;
  startThreeDigits();
  advance(1000);
  click(Form1->SpeedButton4);
  Form3->show();
  // Keys kWithin apart are one number; kPast later the pause after the last one has ended.
  constexpr qint64 kWithin = TForm3::kTypingPauseMs / 2;
  constexpr qint64 kPast = TForm3::kTypingPauseMs - kWithin + 100;
  retype(Form3->Edit1, "3");
  advance(kWithin);
  EXPECT_EQ(Announced(Form3), "") << "said while the user is still typing";
  advance(kPast);
  EXPECT_EQ(Announced(Form3), "Номер 3, число 712");
  // Only the whole number is said.
  retype(Form3->Edit1, "1");
  advance(kWithin);
  type(Form3->Edit1, "0");
  advance(kWithin);
  EXPECT_EQ(Announced(Form3), "Номер 3, число 712") << "a part of the number was said";
  advance(kPast);
  EXPECT_EQ(Announced(Form3), "Номер 10, число 0") << "beyond the latest: an empty slot";
}

// What a reader reads of a window's controls, hidden and shown: each control in sight is showing
// and visible once its window shows (a reader meets the controls only then), none is while the
// window is hidden, and only the button Enter presses says it is the default.
TEST_F(AccessibilityTest, EachWindowsControlsShowAsItDoesAndOnlyOKIsTheDefault) {
  const ReaderListening reader;
  struct Case {
    platform::Form* window;
    QAbstractButton* defaultButton;
  };
  const Case cases[] = {
      {Form1, nullptr},
      {Form3, nullptr},
      {Form4, Form4->SpeedButton1},
      {Form5, Form5->SpeedButton1},
      {Form6, nullptr},
  };
  const auto showingAndVisible = [](QWidget* control) {
    const QAccessible::State state = Accessible(control)->state();
    return !state.invisible && !state.offscreen;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window->objectName().toStdString());
    const QList<QWidget*> controls = c.window->findChildren<QWidget*>();
    ASSERT_FALSE(controls.isEmpty());
    c.window->hide();
    for (QWidget* control : controls)
      EXPECT_FALSE(showingAndVisible(control)) << control->objectName().toStdString();
    c.window->show();
    int inSight = 0;
    for (QWidget* control : controls) {
      SCOPED_TRACE(control->objectName().toStdString());
      if (control->window() != c.window || !platform::InSight(control)) continue;
      ++inSight;
      EXPECT_TRUE(showingAndVisible(control));
      if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        EXPECT_EQ(Accessible(button)->state().defaultButton, button == c.defaultButton);
      }
    }
    EXPECT_GE(inSight, 2);
    if (c.window != Form1) c.window->hide();
  }
}

// What the program writes into a field or a caption in answer to the user is announced once,
// as Orca speaks no text a program writes; what changes by itself with every tick is not.
TEST_F(AccessibilityTest, TextsWrittenInAnswerToTheUserAreAnnounced) {
  const ReaderListening reader;
  struct Case {
    const char* what;
    std::function<void()> act;
    QString announced;
  };
  const Case cases[] = {
      {"two digits: the field in focus answers", [] { retype(Form1->Edit2, "12"); }, "#Многовато#"},
      {"the key method: the field's new caption", [] { pick("По ключу"); }, "Введите ключ"},
      {"the combined method: both fields, by name, and not their caption again",
       [] { pick("Комби"); }, "Скорость (1-100) @@__@@. Кол-во знаков @@__@@"},
      {"the setting method after it: both fields again",
       [] {
         pick("Комби");
         pick("По установке");
       },
       "Скорость (1-100) Вводи !. Кол-во знаков Вводи !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    c.act();
    QCoreApplication::processEvents();
    EXPECT_EQ(Announced(Form1), c.announced);
  }
  restart();
  startThreeDigits();
  QCoreApplication::processEvents();
  const QString before = Announced(Form1);
  advance(3 * kSecondMs);
  ASSERT_GT(state.LatestSlot, 0);
  EXPECT_EQ(Announced(Form1), before) << "a number or a counter was announced";
}

// Nothing in the report or About takes the focus; a text holds it, so that a reader finds the
// window and reads it, and Esc and Enter still close it.
TEST_F(AccessibilityTest, TheReportAndAboutHoldTheFocusInTheirText) {
  struct Case {
    platform::Form* window;
    QWidget* holder;
    std::function<void()> show;
  };
  const Case cases[] = {
      {Form4, Form4->Label1, [] { Form4->ShowReport("~ОТЧЕТ~"); }},
      {Form5, Form5->Label4, [] { Form5->showOrRaise(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window->objectName().toStdString());
    c.show();
    ASSERT_TRUE(support::Activate(c.window));
    EXPECT_EQ(QApplication::focusWidget(), c.holder);
    EXPECT_TRUE(Accessible(c.holder)->state().focused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), c.holder) << "Tab found somewhere else to go";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(c.window->isVisible()) << "Enter no longer closes it";
  }
}

}  // namespace
