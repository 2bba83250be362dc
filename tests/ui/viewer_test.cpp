#include "windows_fixture.h"

namespace {

using ViewerTest = WindowsTest;

struct Shown {
  QString value, method, seconds;
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
  *os << "{" << s.value.toStdString() << ", " << s.method.toStdString() << ", "
      << s.seconds.toStdString() << "}";
}

Shown viewerFields() {
  return {Form3->Edit2->text(), Form3->Edit4->text(), Form3->Edit5->text()};
}

TEST_F(ViewerTest, ViewerShowsTheChosenSlot) {
  startThreeDigits();
  advance(8 * kTickMs);  // slots 1..6: 549 986 712 286 800 843
  click(Form1->SpeedButton4);
  const Shown empty{"0", "", "0"};
  const QString last = QString::number(engine::History::kLastSlot);
  const QString pastLast = QString::number(engine::History::kLastSlot + 1);
  struct Case {
    const char* what;
    QAbstractButton* step;  // pressed after typing, if any
    QString typed;
    QString prefix;  // typed at the start of the field afterwards, so no step is non-numeric
    QString entry;
    Shown shown;
  };
  const Case cases[] = {
      {"start: slot 1", nullptr, "", "", "1", {"549", "По установке", "0"}},
      {"Next from 1", Form3->SpeedButton1, "", "", "2", {"986", "По установке", "0"}},
      {"Back from 1: slot 0, always empty", Form3->SpeedButton2, "", "", "0", empty},
      {"Back below 0", Form3->SpeedButton2, "0", "", "-1", empty},
      {"Next past the last slot", Form3->SpeedButton1, last, "", pastLast, empty},
      {"typed 6", nullptr, "6", "", "6", {"843", "По установке", "0"}},
      {"typed past the last slot", nullptr, pastLast, "", pastLast, empty},
      {"typed -5", nullptr, "5", "-", "-5", empty},
      {"typed 7: not yet written", nullptr, "7", "", "7", empty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Form3->Edit1->setText("1");
    if (!c.typed.isEmpty()) retype(Form3->Edit1, c.typed);
    if (!c.prefix.isEmpty()) {
      Form3->Edit1->home(false);
      type(Form3->Edit1, c.prefix);
    }
    if (c.step) click(c.step);
    advance(kBeatMs);
    EXPECT_EQ(Form3->Edit1->text(), c.entry);
    EXPECT_EQ(viewerFields(), c.shown);
  }
  EXPECT_TRUE(newBoxes().isEmpty());
}

TEST_F(ViewerTest, FollowingShowsEachNewNumberWithStepsGreyed) {
  click(Form3->Button3);
  EXPECT_EQ(Form3->Button3->text(), "#");
  EXPECT_FALSE(Form3->SpeedButton1->isEnabled());
  EXPECT_FALSE(Form3->SpeedButton2->isEnabled());
  startThreeDigits();
  for (int tick = 0; tick < 8; ++tick) {
    advance(kTickMs);
    advance(3 * kBeatMs);
    SCOPED_TRACE(tick);
    EXPECT_EQ(Form3->Edit1->text(), QString::number(state.LatestSlot));
    EXPECT_EQ(Form3->Edit2->text(), Form1->Label2->text());
  }
  click(Form3->Button3);
  EXPECT_EQ(Form3->Button3->text(), "<-");
  EXPECT_TRUE(Form3->SpeedButton1->isEnabled());
  EXPECT_TRUE(Form3->SpeedButton2->isEnabled());
  const QString entry = Form3->Edit1->text();
  advance(1000);
  EXPECT_EQ(Form3->Edit1->text(), entry) << "no longer following";
}

TEST_F(ViewerTest, ClearedEntryCostsOneBoxAndFreezesTheViewer) {
  startThreeDigits();
  advance(3 * kTickMs);
  // The refresh goes on failing while the user reads the box, and stays quiet after it.
  const support::ModalAnswer answer = support::AnswerModal([](QWidget* modal) {
    support::TestApp().timers().advance(100);
    modal->close();
  });
  Form3->Edit1->selectAll();
  QTest::keyClick(Form3->Edit1, Qt::Key_Backspace);
  ASSERT_TRUE(answer.answered());
  EXPECT_EQ(newBoxes(), QStringList{"'' is not a valid floating point value."});

  const QString seconds = Form1->Label8->text();
  const QString latest = Form1->Label9->text();
  const Shown frozen = viewerFields();
  advance(2000);
  EXPECT_EQ(newBoxes().size(), 1);
  EXPECT_EQ(Form1->Label8->text(), seconds);
  EXPECT_EQ(Form1->Label9->text(), latest);
  EXPECT_EQ(viewerFields(), frozen);

  // Next reports the error too and leaves the field as it is.
  const support::ModalSeen next = support::AcceptErrorBox([] { click(Form3->SpeedButton1); });
  EXPECT_EQ(next.text, "'' is not a valid floating point value.");
  EXPECT_EQ(Form3->Edit1->text(), "");

  type(Form3->Edit1, "3");
  advance(kBeatMs);
  EXPECT_EQ(viewerFields(), (Shown{"712", "По установке", "0"}));
  EXPECT_NE(Form1->Label8->text(), seconds);
  EXPECT_EQ(newBoxes().size(), 2);
}

}  // namespace
