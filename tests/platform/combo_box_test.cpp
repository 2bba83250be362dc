#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "platform/widgets/combo_box.h"
#include "platform/widgets/controls.h"
#include "tests/support/activation.h"
#include "tests/support/context_menu.h"
#include "tests/support/modal.h"
#include "tests/support/qt_printers.h"
#include "tests/support/typing.h"

namespace {

using platform::ComboBox;
using platform::ItemOrder;

const QStringList kMethods = {"По установке", "Комби", "По ключу", "По времени", "По движениям"};

class MethodBox : public testing::Test {
 protected:
  // Qt completes inline only in a field that has the focus, as the user's would.
  MethodBox() {
    box.setText("");
    form.show();
    EXPECT_TRUE(support::Activate(&form));
    box.setFocus();
    EXPECT_TRUE(box.hasFocus());
    seen.clear();
  }
  QWidget form;
  ComboBox box{&form,
               "ComboBox1",
               QRect(408, 128, 105, 21),
               kMethods,
               ItemOrder::Sorted,
               {},
               platform::UnknownText::Limited};
  QStringList seen;
  QMetaObject::Connection recorder =
      QObject::connect(&box, &ComboBox::changed, &form, [this] { seen << box.text(); });
};

TEST_F(MethodBox, KeepsItsItemsSorted) {
  QStringList items;
  for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
  EXPECT_EQ(items,
            (QStringList{"Комби", "По времени", "По движениям", "По ключу", "По установке"}));
}

TEST_F(MethodBox, TypingCompletesInlineAndReportsOnceWithTheCompletedText) {
  struct Case {
    const char* typed;
    const char* text;
    QStringList changes;  // the text at each `changed`
  };
  const Case cases[] = {
      // "П" already completes to the first item; "о" and " " keep it, so only "д" changes it.
      {"По д", "По движениям", {"По времени", "По движениям"}},
      // Case-blind matching, typed part kept as typed: no method name is matched.
      {"по д", "по движениям", {"по времени", "по движениям"}},
      {"к", "комби", {"комби"}},
      {"По к", "По ключу", {"По времени", "По ключу"}},
      // Text that begins no item stays as typed.
      {"abc", "abc", {"a", "ab", "abc"}},
      // ... but at most five characters of it; the sixth is refused and changes nothing.
      {"abcdef", "abcde", {"a", "ab", "abc", "abcd", "abcde"}},
      // Counted in characters: Cyrillic letters are two bytes each in UTF-8.
      {"жжжжжж", "жжжжж", {"ж", "жж", "жжж", "жжжж", "жжжжж"}},
      // A completed item may be longer than five characters.
      {"По у", "По установке", {"По времени", "По установке"}},
  };
  for (const Case& c : cases) {
    box.setText("");
    seen.clear();
    support::TypeText(&box, QString::fromUtf8(c.typed));
    EXPECT_EQ(box.text(), QString::fromUtf8(c.text)) << c.typed;
    EXPECT_EQ(seen, c.changes) << c.typed;
  }
}

TEST_F(MethodBox, PastingObeysTheTypingRules) {
  struct Case {
    const char* before;
    const char* pasted;
    const char* text;
    QStringList changes;
  };
  const Case cases[] = {
      {"", "abcdefgh", "abcde", {"abcde"}},  // cut to five characters, one change
      {"abcde", "x", "abcde", {}},           // at the limit already: refused
      // Text that begins an item may be longer (a paste is not completed, as in Qt).
      {"", "По устан", "По устан", {"По устан"}},
      // Begins no item, so it is cut as any longer insertion is.
      {"", "По установке и ещё", "По ус", {"По ус"}},
  };
  // The menu as a right-click opens it, on the line edit under the pointer, and as the Menu
  // key opens it, on the box that has the focus.
  const std::pair<QWidget*, QContextMenuEvent::Reason> menus[] = {
      {box.lineEdit(), QContextMenuEvent::Mouse}, {&box, QContextMenuEvent::Keyboard}};
  for (const auto& [target, reason] : menus) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.pasted
                                      << (reason == QContextMenuEvent::Mouse ? " by a right-click"
                                                                             : " by the Menu key"));
      box.setText(QString::fromUtf8(c.before));
      box.lineEdit()->end(false);
      seen.clear();
      EXPECT_TRUE(support::PasteFromContextMenu(target, QString::fromUtf8(c.pasted), reason))
          << "no menu with a Paste came up";
      EXPECT_EQ(box.text(), QString::fromUtf8(c.text));
      EXPECT_EQ(seen, c.changes);
    }
  }
}

TEST_F(MethodBox, AListWithoutTheLimitTakesAnyText) {
  ComboBox tasks(&form, "ComboBox2", QRect(8, 8, 97, 21), {"Секунд", "Чисел"}, ItemOrder::AsGiven);
  tasks.setText("");
  tasks.setFocus();
  support::TypeText(&tasks, "abcdefgh");
  EXPECT_EQ(tasks.text(), QStringLiteral("abcdefgh"));
  EXPECT_TRUE(support::PasteFromContextMenu(tasks.lineEdit(), "ijklmn"));
  EXPECT_EQ(tasks.text(), QStringLiteral("abcdefghijklmn"));
}

TEST_F(MethodBox, TheCompletionIsSelectedSoTypingOnReplacesIt) {
  support::TypeText(&box, "По д");
  EXPECT_EQ(box.lineEdit()->selectedText(), QStringLiteral("вижениям"));
  seen.clear();
  QTest::keyClick(&box, Qt::Key_Backspace);  // drops the completion
  EXPECT_EQ(box.text(), QStringLiteral("По д"));
  EXPECT_EQ(seen, QStringList{"По д"});
}

TEST_F(MethodBox, EnterAndLeavingKeepTheTypedCaseAndAddNoItem) {
  support::TypeText(&box, "по д");
  seen.clear();
  QTest::keyClick(&box, Qt::Key_Return);
  emit box.lineEdit()->editingFinished();  // as leaving the field does
  EXPECT_EQ(box.text(), QStringLiteral("по движениям"));
  EXPECT_EQ(box.count(), 5);
  EXPECT_TRUE(seen.isEmpty());
}

TEST_F(MethodBox, ProgramWritesReportOnceAndTheSameTextNotAtAll) {
  box.setText("По установке");
  box.setText("По установке");
  EXPECT_EQ(seen, QStringList{"По установке"});
}

TEST_F(MethodBox, AnEditThatThrowsLeavesLaterEditsReporting) {
  EXPECT_THROW(box.editAsTyped([] { throw std::runtime_error("edit failed"); }),
               std::runtime_error);
  support::TypeText(box.lineEdit(), "a");
  EXPECT_EQ(seen, QStringList{"a"});
}

// The start item is the chosen one for whatever asks first, though the list is built only when
// something does.
TEST_F(MethodBox, TheStartItemIsChosenForWhateverAsksFirst) {
  struct Case {
    const char* what;
    std::function<void(ComboBox&)> ask;
    const char* text;
    const char* listOpensOn;
  };
  const auto wheelUp = [](ComboBox& box) {
    const QPointF at(5, 5);
    QWheelEvent wheel(at, box.mapToGlobal(at), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&box, &wheel);
  };
  const Case cases[] = {
      {"Up steps to the item before it", [](ComboBox& box) { QTest::keyClick(&box, Qt::Key_Up); },
       "По ключу", "По ключу"},
      {"the wheel steps too", wheelUp, "По ключу", "По ключу"},
      {"opening the list", [](ComboBox&) {}, "По установке", "По установке"},
      {"typing over it first",
       [](ComboBox& box) {
         box.lineEdit()->selectAll();
         support::TypeText(box.lineEdit(), "x");
       },
       "x", "По установке"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ComboBox started(&form, "ComboBox1", QRect(408, 128, 105, 21), kMethods, ItemOrder::Sorted, {},
                     platform::UnknownText::Limited);
    started.startWith(QStringLiteral("По установке"));
    EXPECT_EQ(started.text(), QStringLiteral("По установке"));
    EXPECT_EQ(started.findChild<QAbstractItemView*>(), nullptr);
    c.ask(started);
    EXPECT_EQ(started.text(), QString::fromUtf8(c.text));
    started.showPopup();
    EXPECT_EQ(started.view()->currentIndex().data().toString(), QString::fromUtf8(c.listOpensOn));
    started.hidePopup();
  }
}

TEST_F(MethodBox, ChoosingFromTheListReportsOnce) {
  box.setText("По установке");
  seen.clear();
  box.showPopup();
  QAbstractItemView* list = box.view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  const QRect item = list->visualRect(box.model()->index(0, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
  EXPECT_EQ(box.text(), QStringLiteral("Комби"));
  EXPECT_EQ(seen, QStringList{"Комби"});
}

}  // namespace
