// The windows as a screen reader meets them, through Qt's accessibility interfaces (which the
// offscreen platform serves as the desktop bus does).

#include <QAccessible>
#include <QComboBox>
#include <QDialog>

#include "windows_fixture.h"

namespace {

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

TEST_F(WindowsTest, EveryWindowAndControlHasARoleAndAName) {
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

TEST_F(WindowsTest, LabelsAndButtonsOfferWhatTheyShowAsText) {
  advance(1100);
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
TEST_F(WindowsTest, AFieldsTextIsOneRunAndALabelsCharactersHavePlaces) {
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
  advance(1100);
  QAccessibleTextInterface* counter = Accessible(Form1->Label8)->textInterface();
  ASSERT_EQ(counter->characterCount(), 1);
  const QRect place = counter->characterRect(0);
  EXPECT_FALSE(place.isEmpty());
  EXPECT_TRUE(
      QRect(Form1->Label8->mapToGlobal(QPoint(0, 0)), Form1->Label8->size()).contains(place))
      << "the seconds' digit stands inside its counter";
  EXPECT_EQ(counter->offsetAtPoint(place.center()), 0);
}

TEST_F(WindowsTest, TheSettingsPanelShowsOnlyWhileTheWindowIsOpenToIt) {
  const auto showing = [](QWidget* control) { return !Accessible(control)->state().invisible; };
  for (QWidget* control : std::initializer_list<QWidget*>{
           Form1->Edit1, Form1->Edit2, Form1->ComboBox1, Form1->Label3, Form1->Bevel2}) {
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

TEST_F(WindowsTest, APressThroughTheBusReturnsBeforeTheReportQuestionOpens) {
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

TEST_F(WindowsTest, DigitsSetThroughTheBusCountAsTyped) {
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

TEST_F(WindowsTest, AMethodSelectedThroughTheListIsChosenAsByTheMouse) {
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

}  // namespace
