// Bad input through every channel a person or a screen reader has, into every field and list
// of the windows: the keyboard, Ctrl+V and Shift+Insert, the context menu's Paste, a drop, and
// the accessibility bus's text set and insert (driven here through Qt's interfaces, as the
// desktop bus drives them). The middle button's paste needs an X server: tests/e2e has it.
// Each reaches a control only where typing could, under the same limits and the same error
// guard, and a bus call returns before anything it starts.

#include <unistd.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTimer>
#include <fstream>
#include <functional>

#include "platform/guard/error_box.h"
#include "tests/support/activation.h"
#include "tests/support/context_menu.h"
#include "windows_fixture.h"

namespace {

using TextInputTest = WindowsTest;

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// Answers every error box with OK as it opens, and notes whether one opened while a
// screen reader's call was still running.
class BoxAnswerer {
 public:
  BoxAnswerer() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<platform::ErrorBox*>(QApplication::activeModalWidget())) {
        if (inCall) openedInCall = true;
        box->okButton()->click();
      }
    });
    timer_.start();
  }
  bool inCall = false;
  bool openedInCall = false;

 private:
  QTimer timer_;
};

enum class Way { Keyboard, CtrlV, ShiftInsert, ContextMenu, Drop, BusSet, BusInsert };

const char* NameOf(Way way) {
  switch (way) {
    case Way::Keyboard:
      return "keyboard";
    case Way::CtrlV:
      return "Ctrl+V";
    case Way::ShiftInsert:
      return "Shift+Insert";
    case Way::ContextMenu:
      return "the context menu";
    case Way::Drop:
      return "drop";
    case Way::BusSet:
      return "bus set";
    case Way::BusInsert:
      return "bus insert";
  }
  return "";
}

bool IsBus(Way way) {
  return way == Way::BusSet || way == Way::BusInsert;
}

void Paste(QLineEdit* field, const QString& text, QKeyCombination keys) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(field, keys.key(), keys.keyboardModifiers());
}

// The text arrives over the field's whole text, except a drop (at the end of the text, where
// it is let go) and an insertion (at the start, where the reader asks).
void Deliver(Way way, QLineEdit* field, const QString& text, BoxAnswerer& answerer) {
  ASSERT_TRUE(support::Activate(field->window()));
  field->setFocus();
  field->selectAll();
  switch (way) {
    case Way::Keyboard:
      support::TypeText(field, text);
      return;
    case Way::CtrlV:
      return Paste(field, text, Qt::CTRL | Qt::Key_V);
    case Way::ShiftInsert:
      return Paste(field, text, Qt::SHIFT | Qt::Key_Insert);
    case Way::ContextMenu:
      support::PasteFromContextMenu(field, text);  // a disabled field shows no menu
      return;
    case Way::Drop: {
      QMimeData data;
      data.setText(text);
      const QPointF end(field->width() - 2, field->height() / 2.0);
      QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
      QApplication::sendEvent(field, &enter);
      QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, {});
      QApplication::sendEvent(field, &drop);
      return;
    }
    case Way::BusSet:
    case Way::BusInsert: {
      QAccessibleInterface* control = Accessible(field);
      answerer.inCall = true;
      // What the desktop bus does for SetTextContents and InsertText.
      if (way == Way::BusSet)
        control->editableTextInterface()->replaceText(0, control->textInterface()->characterCount(),
                                                      text);
      else
        control->editableTextInterface()->insertText(0, text);
      answerer.inCall = false;
      return;
    }
  }
}

enum class Takes {
  Everything,  // any text
  FiveTyped,   // the method box: at most five characters that begin no method
  Nothing,     // disabled or read-only
};

struct Field {
  const char* name;
  std::function<QLineEdit*()> field;
  Takes takes;
  bool checks = false;  // its change handler converts the text, so bad text brings a box
};

// What typing the text over the field's whole text, or at its end or start, leaves.
QString Expected(Takes takes, Way way, const QString& before, const QString& text) {
  if (takes == Takes::Nothing) return before;
  const QString whole = way == Way::Drop        ? before + text
                        : way == Way::BusInsert ? text + before
                                                : text;
  if (takes == Takes::Everything) return whole;
  // Typing at the end or start of "По установке" has no room left; over it, five fit.
  return whole.size() > text.size() ? before : text.left(platform::ComboBox::kTypedLimit);
}

TEST_F(TextInputTest, BadInputThroughEveryChannelIntoEveryFieldIsTakenAsTypingTakesIt) {
  const Field fields[] = {
      {"main Edit1 (speed)", [] { return Form1->Edit1; }, Takes::Everything},
      {"main Edit2 (digits)", [] { return Form1->Edit2; }, Takes::Everything, true},
      {"main Edit5 (Super RND)", [] { return Form1->Edit5; }, Takes::Everything},
      {"main ComboBox1 (method)", [] { return Form1->ComboBox1->lineEdit(); }, Takes::FiveTyped},
      {"viewer Edit3 (disabled)", [] { return Form3->Edit3; }, Takes::Nothing},
      {"viewer Edit1 (entry)", [] { return Form3->Edit1; }, Takes::Everything, true},
      {"viewer Edit2 (read-only)", [] { return Form3->Edit2; }, Takes::Nothing},
      {"viewer Edit4 (read-only)", [] { return Form3->Edit4; }, Takes::Nothing},
      {"viewer Edit5 (read-only)", [] { return Form3->Edit5; }, Takes::Nothing},
      {"tasks Edit1", [] { return Form6->Edit1; }, Takes::Everything},
      {"tasks ComboBox1", [] { return Form6->ComboBox1->lineEdit(); }, Takes::Everything},
      {"tasks Edit2", [] { return Form6->Edit2; }, Takes::Everything},
      {"tasks ComboBox4", [] { return Form6->ComboBox4->lineEdit(); }, Takes::Everything},
  };
  const QString text = QStringLiteral("abcdefgh");
  for (const Way way : {Way::Keyboard, Way::CtrlV, Way::ShiftInsert, Way::ContextMenu, Way::Drop,
                        Way::BusSet, Way::BusInsert}) {
    restart();
    Form3->show();
    Form6->show();
    advance(kTickMs);  // the viewer's fields filled
    for (const Field& f : fields) {
      SCOPED_TRACE(std::string(f.name) + " by " + NameOf(way));
      QLineEdit* field = f.field();
      const QString before = field->text();
      const qsizetype boxesBefore = newBoxes().size();
      BoxAnswerer answerer;
      Deliver(way, field, text, answerer);
      if (IsBus(way)) {
        EXPECT_FALSE(answerer.openedInCall) << "the reader's call waited on an error box";
        EXPECT_EQ(field->text(), before) << "edited inside the reader's call";
      }
      QCoreApplication::processEvents();
      EXPECT_EQ(field->text(), Expected(f.takes, way, before, text));
      // A key at a time, each key a change of its own.
      const qsizetype edits = way == Way::Keyboard ? text.size() : 1;
      EXPECT_EQ(newBoxes().size() - boxesBefore, f.checks ? edits : 0);
    }
  }
}

TEST_F(TextInputTest, OverTheSelectedMethodAPasteOrAReaderKeepsFiveCharacters) {
  struct Case {
    Way way;
    const char* text;
    const char* kept;
  };
  const Case cases[] = {
      {Way::CtrlV, "abcdefgh", "abcde"},
      {Way::BusSet, "abcdefghij", "abcde"},
      {Way::Keyboard, "abcdefgh", "abcde"},
      // Text that begins a method is no typed text: it is kept as long as it is.
      {Way::BusSet, "По устан", "По устан"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.way));
    pick("По установке");
    BoxAnswerer answerer;
    Deliver(c.way, Form1->ComboBox1->lineEdit(), QString::fromUtf8(c.text), answerer);
    QCoreApplication::processEvents();
    EXPECT_EQ(Form1->ComboBox1->text(), QString::fromUtf8(c.kept));
  }
}

TEST_F(TextInputTest, AHugeTextKeepsTheFieldsLengthAndBringsOneWholeMessage) {
  const QString digits(100000, u'1');
  const QString kept(32767, u'1');
  for (const Way way : {Way::CtrlV, Way::BusSet}) {
    SCOPED_TRACE(NameOf(way));
    restart();
    BoxAnswerer answerer;
    const qsizetype boxesBefore = newBoxes().size();
    Deliver(way, Form1->Edit2, digits, answerer);
    QCoreApplication::processEvents();
    EXPECT_EQ(Form1->Edit2->text(), kept);
    ASSERT_EQ(newBoxes().size() - boxesBefore, 1);
    EXPECT_EQ(newBoxes().back(),
              u'\'' + kept + QStringLiteral("' is not a valid floating point value."));
  }
}

// The message quotes the field's whole text, a NUL in it as its symbol (the field keeps the NUL).
TEST_F(TextInputTest, AMessageQuotesATextWithANulWhole) {
  Form3->show();
  const QString nul(QChar(0));
  struct Case {
    const char* what;
    std::function<QLineEdit*()> field;
    QString text;
    QString quoted;
  };
  const Case cases[] = {
      {"digits", [] { return Form1->Edit2; }, u'3' + nul + u'4', QStringLiteral("'3␀4'")},
      {"viewer's slot", [] { return Form3->Edit1; }, nul + u'5', QStringLiteral("'␀5'")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoxAnswerer answerer;
    const qsizetype boxesBefore = newBoxes().size();
    Deliver(Way::CtrlV, c.field(), c.text, answerer);
    QCoreApplication::processEvents();
    EXPECT_EQ(c.field()->text(), c.text);
    ASSERT_EQ(newBoxes().size() - boxesBefore, 1);
    EXPECT_EQ(newBoxes().back(),
              c.quoted + QStringLiteral(" is not a valid floating point value."));
  }
}

}  // namespace

// AddressSanitizer's count of the heap's live bytes; null where the program runs without it.
extern "C" __attribute__((weak)) std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

// What the process holds in memory now, in bytes. Under AddressSanitizer freed memory waits in
// its quarantine (256 MiB) before it is used again, so the resident size grows with every large
// allocation whether or not anything is kept; there the heap's live bytes are what a leak grows.
qint64 HeldBytes() {
  if (__sanitizer_get_current_allocated_bytes != nullptr)
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
  std::ifstream statm("/proc/self/statm");
  qint64 size = 0;
  qint64 resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// A megabyte of words in two alphabets, as one paste brings it: the nth differs from the others
// in one character of the part a field keeps, as a text pasted again once mended.
QString HugeText(int n) {
  static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzЗерникс ");
  static const QString first = [] {
    QRandomGenerator random(1);
    QString text(1 << 20, Qt::Uninitialized);
    for (QChar& c : text) c = letters.at(random.bounded(letters.size()));
    return text;
  }();
  QString text = first;
  text[(n * 7919) % 32767] = u'#';
  return text;
}

// Each paste of a new megabyte costs a moment's memory: the text, the field's edit, the error
// message and its box. Once every field has taken one, more of them by every road keep memory
// where it was.
TEST_F(TextInputTest, RepeatedHugePastesLeaveMemoryWhereTheFirstOnesLeftIt) {
  Form3->show();
  advance(100);
  const std::function<QLineEdit*()> fields[] = {
      [] { return Form1->Edit1; }, [] { return Form1->Edit2; },
      [] { return Form1->Edit5; }, [] { return Form1->ComboBox1->lineEdit(); },
      [] { return Form3->Edit1; },
  };
  BoxAnswerer answerer;
  int pasted = 0;
  const auto paste = [&](QLineEdit* field, Way way) {
    Deliver(way, field, HugeText(++pasted), answerer);
    QCoreApplication::processEvents();
    forgetBoxes();
  };
  for (const auto& field : fields) paste(field(), Way::CtrlV);
  const qint64 warm = HeldBytes();
  for (int round = 0; round < 2; ++round)
    for (const Way way :
         {Way::CtrlV, Way::ShiftInsert, Way::ContextMenu, Way::Drop, Way::BusSet, Way::BusInsert})
      for (const auto& field : fields) paste(field(), way);
  EXPECT_EQ(Form1->Edit2->text().size(), 32767);
  EXPECT_EQ(Form1->ComboBox1->text().size(), platform::ComboBox::kTypedLimit) << "past the limit";
  EXPECT_LE(HeldBytes() - warm, 2 << 20) << "from " << warm / 1024 << " KiB after the first pastes";
}

}  // namespace
