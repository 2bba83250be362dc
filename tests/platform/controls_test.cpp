#include "platform/widgets/controls.h"
#include "platform/widgets/combo_box.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/context_menu.h"
#include "tests/support/qt_printers.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QFontDatabase>
#include <QSignalSpy>
#include <QTest>

#include "platform/desktop/style.h"

namespace {

using namespace platform;

TEST(Controls, TakeTheirGivenNameAndGeometry) {
  QWidget form;
  const QRect box(8, 16, 70, 25);
  const std::vector<std::pair<QWidget*, QRect>> controls = {
      {new Label(&form, "Label1", FixedSize{box}, "x"), box},
      {new Bevel(&form, "Bevel1", box, BevelShape::Raised), box},
      {new SpeedButton(&form, "SpeedButton1", box, "Stop"), box},
      {new PushButton(&form, "Button1", box, "OK"), box},
      {new Edit(&form, "Edit1", box), box},
      {new ComboBox(&form, "ComboBox1", box, {"b", "a"}, ItemOrder::Sorted), box},
      {new Picture(&form, "Image1", box, QPixmap(10, 10)), box},
  };
  for (const auto& [control, geometry] : controls) {
    EXPECT_EQ(form.findChild<QWidget*>(control->objectName()), control);
    EXPECT_EQ(control->geometry(), geometry) << control->objectName().toStdString();
  }
  EXPECT_FALSE(form.findChild<QWidget*>("Label1")->objectName().isEmpty());
}

TEST(Controls, SpeedButtonsTakeNoFocus) {
  QWidget form;
  SpeedButton button(&form, "SpeedButton1", QRect(0, 0, 70, 25), "Generate");
  EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(button.text(), QStringLiteral("Generate"));
}

TEST(Controls, BevelsLieUnderControlsCreatedBeforeThem) {
  QWidget form;
  Label label(&form, "Label2", AutoSize{{16, 13}}, "549");
  Bevel frame(&form, "Bevel1", QRect(8, 8, 185, 57), BevelShape::Raised);
  EXPECT_EQ(form.childAt(20, 15), &label);
  EXPECT_EQ(form.childAt(100, 50), &frame);
}

TEST(Label, AutoSizeFollowsTheTextAndFixedSizeClipsWithoutWrapping) {
  QWidget form;
  Label autoLabel(&form, "Label2", AutoSize{{16, 13}}, "",
                  {.font = FontSpec{.pixelSize = 37, .bold = true}, .text = Qt::gray});
  autoLabel.setText("1");
  const int narrow = autoLabel.width();
  autoLabel.setText("123456789");
  EXPECT_GT(autoLabel.width(), narrow);
  EXPECT_EQ(autoLabel.pos(), QPoint(16, 13));
  autoLabel.setText("1");
  EXPECT_EQ(autoLabel.width(), narrow);

  Label fixed(&form, "Label1", FixedSize{{8, 8, 30, 15}}, "a long text that does not fit");
  EXPECT_EQ(fixed.size(), QSize(30, 15));
  EXPECT_FALSE(fixed.wordWrap());
  EXPECT_EQ(fixed.textFormat(), Qt::PlainText);
}

TEST(Label, SameTextWritesNothing) {
  QWidget form;
  Label label(&form, "Label8", AutoSize{{88, 72}}, "7");
  label.resize(300, 20);  // a write would shrink it back to the text
  label.setText("7");
  EXPECT_EQ(label.width(), 300);
  label.setText("8");
  EXPECT_LT(label.width(), 300);
}

TEST(Edit, ChangedForEveryChangeEditedOnlyForTheUsers) {
  QWidget form;
  Edit edit(&form, "Edit2", QRect(0, 0, 81, 21));
  QSignalSpy changed(&edit, &Edit::changed);
  QSignalSpy edited(&edit, &Edit::edited);

  edit.setText("Вводи !");
  edit.setText("Вводи !");  // the same text again: nothing
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(edited.count(), 0);

  edit.selectAll();
  QTest::keyClick(&edit, Qt::Key_3, Qt::NoModifier);
  EXPECT_EQ(edit.text(), QStringLiteral("3"));
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(changed.count(), 3);
  EXPECT_EQ(edited.count(), 2);

  QTest::keyClick(&edit, Qt::Key_Backspace);  // nothing left to delete
  EXPECT_EQ(changed.count(), 3);
  EXPECT_EQ(edited.count(), 2);

  // A screen reader sets the text through the accessibility interface, which writes it as
  // a program would; it is still the user's edit.
  QAccessible::queryAccessibleInterface(&edit)->setText(QAccessible::Value, "12");
  EXPECT_EQ(edit.text(), QStringLiteral("12"));
  EXPECT_EQ(changed.count(), 4);
  EXPECT_EQ(edited.count(), 3);
}

TEST(Edit, RemembersEditsForUndoOnlyUpToWhatItHolds) {
  QWidget form;
  Edit edit(&form, "Edit2", QRect(0, 0, 81, 21));
  QSignalSpy changed(&edit, &Edit::changed);
  QTest::keyClicks(&edit, "12");
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), QString()) << "typing stays undoable";

  // Pastes of a full field over a full field: each takes out and puts in 32767 characters.
  const QString first(edit.maxLength(), u'x');
  const QString second(edit.maxLength(), u'y');
  for (const QString& pasted : {first, second}) {
    edit.selectAll();
    edit.insert(pasted);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(edit.text(), second);
  EXPECT_FALSE(edit.isUndoAvailable()) << "the pastes would stay in memory for good";
  EXPECT_EQ(edit.cursorPosition(), edit.maxLength()) << "forgetting moved the cursor";
  EXPECT_EQ(changed.count(), 5) << "forgetting is no change";

  QTest::keyClick(&edit, Qt::Key_Backspace);
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), second) << "what it types next is undoable again";
}

// Qt remembers every character an edit takes out and puts in, however alike the two texts are:
// the bound counts them so, whatever made the edit (here Qt's own insert, as a drop makes it).
TEST(Edit, TheUndoBoundCountsWhatQtRemembers) {
  struct Case {
    const char* what;
    QString text;
    int selectFrom, selectLength;  // no selection: the cursor at selectFrom
    QString inserted;
    bool undoable;
  };
  const QString half(20000, u'x');
  const Case cases[] = {
      {"over a selection it resembles: both counted", half, 0, 20000, QString(19999, u'x') + u'y',
       false},
      {"the same letters at the cursor: what it puts in", QString(10000, u'x'), 10000, 0, half,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget form;
    Edit edit(&form, "Edit2", QRect(0, 0, 81, 21), c.text);
    edit.setCursorPosition(c.selectFrom);
    if (c.selectLength > 0) edit.setSelection(c.selectFrom, c.selectLength);
    edit.insert(c.inserted);
    QCoreApplication::processEvents();
    EXPECT_EQ(edit.isUndoAvailable(), c.undoable);
  }
}

TEST(Edit, APastePastTheUndoBoundLandsAsQtsWouldWithoutItsHistory) {
  struct Case {
    const char* what;
    QString text;
    int selectFrom, selectLength;  // no selection: the cursor at selectFrom
    QString pasted;
    bool undoable;
  };
  const QString full(32767, u'x');
  // A megabyte that differs from the full field in one character of the part it keeps.
  const QString alike = QString(32766, u'x') + u'y' + QString((1 << 20) - 32767, u'x');
  const Case cases[] = {
      {"a short paste at the cursor: Qt's, undoable", "12", 1, 0, "abc", true},
      {"a long paste into a short text: Qt's, undoable", "12", 2, 0, QString(30000, u'y'), true},
      {"longer than the room of a short text: cut", "12", 2, 0, QString(40000, u'y'), false},
      {"a full field pasted over", full, 0, 32767, QString(1 << 20, u'y'), false},
      {"a full field pasted over by a text it resembles", full, 0, 32767, alike, false},
      {"over most of a text, cut to its room", "abc", 1, 2, QString(40000, u'z'), false},
  };
  enum class Road { Keys, ContextMenu };
  for (const Road road : {Road::Keys, Road::ContextMenu})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (road == Road::Keys ? " by Ctrl+V" : " by the menu"));
      QWidget form;
      Edit edit(&form, "Edit2", QRect(0, 0, 81, 21), c.text);
      QLineEdit qts(&form);  // Qt's own line edit, for what the paste should leave
      qts.setText(c.text);
      for (QLineEdit* field : {static_cast<QLineEdit*>(&edit), &qts}) {
        field->setCursorPosition(c.selectFrom);
        if (c.selectLength > 0) field->setSelection(c.selectFrom, c.selectLength);
      }
      QSignalSpy edited(&edit, &Edit::edited);
      for (QLineEdit* field : {static_cast<QLineEdit*>(&edit), &qts}) {
        if (road == Road::Keys) {
          QGuiApplication::clipboard()->setText(c.pasted);
          QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
          EXPECT_TRUE(support::PasteFromContextMenu(field, c.pasted)) << "no menu with a Paste";
        }
      }
      QCoreApplication::processEvents();
      EXPECT_EQ(edit.text(), qts.text());
      EXPECT_EQ(edit.cursorPosition(), qts.cursorPosition());
      EXPECT_EQ(edited.count(), 1);
      EXPECT_EQ(edit.isUndoAvailable(), c.undoable);
      if (c.undoable) {
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit.text(), c.text);
      }
    }
}

TEST(Edit, AHugePasteIntoAFullFieldChangesNothingAndUndoStays) {
  QWidget form;
  Edit edit(&form, "Edit2", QRect(0, 0, 81, 21), QString(32766, u'x'));
  edit.end(false);
  QTest::keyClick(&edit, Qt::Key_Y);  // the field full, and something to undo
  QSignalSpy edited(&edit, &Edit::edited);
  edit.setCursorPosition(5);
  QGuiApplication::clipboard()->setText(QString(1 << 20, u'z'));
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(edited.count(), 0);
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), QString(32766, u'x'));
}

TEST(Style, LookSetsFontAndTextColourButKeepsTheDisabledGrey) {
  QWidget form;
  Label label(&form, "Label1", AutoSize{{0, 0}}, "x");
  const QColor disabledBefore = label.palette().color(QPalette::Disabled, QPalette::WindowText);
  SetLook(&label,
          {.font = FontSpec{.pixelSize = 24, .bold = true, .underline = true}, .text = Qt::red});
  EXPECT_EQ(label.font().pixelSize(), 24);
  EXPECT_TRUE(label.font().bold());
  EXPECT_TRUE(label.font().underline());
  // Palatino Linotype is asked for first, any serif last; the font carries the first of them
  // that is installed, alone, so no size or weight goes through fontconfig's substitution.
  const QStringList wanted = PalatinoFamilies();
  EXPECT_EQ(wanted.first(), QStringLiteral("Palatino Linotype"));
  EXPECT_EQ(wanted.last(), QStringLiteral("serif"));
  const auto installed = std::find_if(wanted.begin(), wanted.end(), [](const QString& family) {
    return QFontDatabase::hasFamily(family);
  });
  ASSERT_NE(installed, wanted.end());
  EXPECT_EQ(label.font().families(), QStringList{*installed});
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    EXPECT_EQ(label.palette().color(QPalette::Active, role), QColor(Qt::red));
  EXPECT_EQ(label.palette().color(QPalette::Disabled, QPalette::WindowText), disabledBefore);

  SetBackground(&form, QColor(0xA6, 0xCA, 0xF0));
  EXPECT_TRUE(form.autoFillBackground());
  EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0xA6, 0xCA, 0xF0));
}

TEST(Style, LookWithTheInheritedFontLeavesTheComboBoxListUnbuilt) {
  QWidget form;
  form.setFont(PalatinoFont({11}));
  ComboBox box(&form, "ComboBox1", QRect(0, 0, 105, 21), {"b", "a"}, ItemOrder::Sorted);
  SetLook(&box, {.font = FontSpec{.pixelSize = 11}, .text = Qt::magenta});
  EXPECT_EQ(box.font(), PalatinoFont({11}));
  EXPECT_EQ(box.palette().color(QPalette::Active, QPalette::Text), QColor(Qt::magenta));
  // A font change would have made Qt build the drop-down list and its popup already.
  EXPECT_EQ(box.findChild<QAbstractItemView*>(), nullptr);
  SetLook(&box, {.font = FontSpec{.pixelSize = 16, .bold = true}, .text = Qt::magenta});
  EXPECT_EQ(box.font(), PalatinoFont({16, true}));
}

TEST(Picture, ScalesWithItsProportionsKept) {
  QWidget form;
  QPixmap wide(200, 100);
  wide.fill(Qt::green);
  Picture picture(&form, "Image1", QRect(0, 0, 120, 120), wide);
  const QSize shown = picture.pixmap().deviceIndependentSize().toSize();
  EXPECT_EQ(shown, QSize(120, 60));
  EXPECT_EQ(picture.alignment(), Qt::AlignCenter);
}

}  // namespace
