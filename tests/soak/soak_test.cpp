// A monkey run over the real six windows on virtual time: at least 100 000 random user actions
// over at least 24 virtual hours, every action and every 16 ms of time checked against a
// shadow of the draw source. At the end it prints what it did and the memory it held.

#include <gtest/gtest.h>

#include <malloc.h>
#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <array>
#include <climits>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "draw_audit.h"
#include "engine/text_conversion.h"
#include "engine/wrapping.h"
#include "modal_responder.h"
#include "platform/guard/error_box.h"
#include "tests/support/shown_boxes.h"
#include "tests/support/test_app.h"
#include "tests/support/typing.h"
#include "text_pool.h"
#include "ui/unit1_main_window.h"
#include "ui/unit2_warning_popup.h"
#include "ui/unit3_history_viewer.h"
#include "ui/unit4_report_window.h"
#include "ui/unit5_about_window.h"
#include "ui/unit6_tasks_window.h"
#include "ui/windows.h"

namespace {

constexpr std::uint32_t kSeed = 0x5EED2024;
constexpr long kMinActions = 100'000;
constexpr qint64 kHourMs = 3'600'000;
constexpr qint64 kMinVirtualMs = 24 * kHourMs;
constexpr qint64 kStepMs = platform::TimerService::kResolutionMs;
// Caches of fonts, glyphs and pixmaps and the sanitizer's quarantine (kept small for this test) may
// grow a little; a leak per tick or per action would grow far beyond this.
constexpr long kGrowthAllowanceKiB = 16 * 1024;

const QString kWarning =
    QStringLiteral("Сгенерированных чисел должно быть в 3 раза больше времени!");
const QString kMasked = QStringLiteral("~$#$#$#$~");

// Under the address sanitizer the allocator reports the bytes in use itself; elsewhere glibc
// does. Either way freed memory still held in caches or quarantine does not count.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

long HeapInUseKiB() {
  if (__sanitizer_get_current_allocated_bytes)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
  return static_cast<long>(mallinfo2().uordblks / 1024);
}

bool UnderSanitizer() {
  return __sanitizer_get_current_allocated_bytes != nullptr;
}

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

platform::TimerService& Timers() {
  return support::TestApp().timers();
}
platform::ErrorGuard& Guard() {
  return support::TestApp().guard();
}

int CountErrorBoxes() {
  int open = 0;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<platform::ErrorBox*>(widget) && widget->isVisible()) ++open;
  return open;
}

// What every window shows, as one hash: each control's text, enabled state and geometry,
// each window's place and size, and the open error box or question.
std::uint64_t HashOfWhatIsShown() {
  QString shown;
  const auto add = [&shown](const QWidget* widget) {
    const QRect g = widget->geometry();
    shown += widget->objectName() + u'|' + QString::number(widget->isVisible()) +
             QString::number(widget->isEnabled()) + u'|' + QString::number(g.x()) + u',' +
             QString::number(g.y()) + u',' + QString::number(g.width()) + u',' +
             QString::number(g.height()) + u'|';
    if (const auto* label = qobject_cast<const QLabel*>(widget)) shown += label->text();
    if (const auto* field = qobject_cast<const QLineEdit*>(widget)) shown += field->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) shown += button->text();
    if (const auto* box = qobject_cast<const QComboBox*>(widget)) shown += box->currentText();
    shown += u'\n';
  };
  for (const platform::Form* form :
       std::initializer_list<const platform::Form*>{Form1, Form2, Form3, Form4, Form5, Form6}) {
    add(form);
    shown += QString::number(form->left()) + u',' + QString::number(form->top()) + u',' +
             QString::number(form->outerWidth()) + u'\n';
    for (const QWidget* child : form->findChildren<QWidget*>()) add(child);
  }
  if (const QWidget* modal = QApplication::activeModalWidget()) {
    add(modal);
    if (const auto* box = qobject_cast<const platform::ErrorBox*>(modal)) shown += box->message();
  }
  return qHash(shown);
}

// The run of one day: how long, and where to write down what it showed.
struct Day {
  struct Sight {
    std::uint64_t shown;
    long action;
    qint64 atMs;
  };
  long minActions = kMinActions;
  qint64 minVirtualMs = kMinVirtualMs;
  // Filled with what is shown at each 100 ms of the day and after each action, if set.
  std::vector<Sight>* sights = nullptr;
  bool checkMemory = true;  // over the hours after the first
};

class Soak {
 public:
  explicit Soak(Day day = {}) : day_(day), responder_([this](QWidget* modal) { answer(modal); }) {
    // Days written down to be compared start on the same phase of the 16 ms beat.
    if (day_.sights) Timers().advance(kStepMs - Timers().now() % kStepMs);
    startMs_ = Timers().now();
    buildChoices();
    start();
  }
  ~Soak() { windows_.reset(); }

  void run();
  const std::string& fault() const { return fault_; }

 private:
  enum class Doing { Nothing, TimeStep, Action };

  // The program as it starts: fresh state, the seeded source, the six windows.
  void start();
  void recapture() { before_ = soak::Capture(state_, source_, Form1->Timer3->isEnabled()); }
  soak::After after() {
    return {state_, source_, [] { return Form1->ComboBox1->text().toStdString(); },
            [] { return Form1->Label2->text().toStdString(); }};
  }
  void record(const soak::Verdict& verdict);
  void check(bool ok, const std::string& what);
  void fail(const std::string& what) { check(false, what); }
  bool failed() const { return !fault_.empty(); }
  void checkCommon();
  qint64 elapsed() const { return Timers().now() - startMs_; }

  void step(qint64 ms);
  void wait(qint64 ms);
  template <typename Action>
  soak::Verdict act(const char* name, Action&& action, int rawsTaken = 0);
  void auditSoFar();

  void answer(QWidget* modal);
  void answerErrorBox(platform::ErrorBox* box);
  void answerQuestion(QInputDialog* question);
  void maybeRead();

  int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  bool chance(int percent) { return uniform(0, 99) < percent; }
  // The actions a user may take, each with how often it is picked.
  void buildChoices();
  void randomAction();
  void waitBetweenActions();

  void click(const char* name, QAbstractButton* button);
  void exitAndRestart();
  void superRnd();
  void report();
  void typeInto(const char* name, QLineEdit* field, soak::TextKind kind);
  void chooseItem(const char* name, QComboBox* box);
  void stepItemByKey(const char* name, QComboBox* box);
  void moveMouse();
  void drag();
  void closeWindow();
  std::optional<QPoint> barePoint();

  void see() {
    if (day_.sights) day_.sights->push_back({HashOfWhatIsShown(), actions_, elapsed()});
  }

  Day day_;
  std::mt19937 rng_{kSeed};
  engine::GeneratorState state_;
  engine::DrawSource source_;
  std::string separator_ = ".";
  std::optional<ui::Windows> windows_;
  soak::ModalResponder responder_;
  std::vector<std::function<void()>> actionsToPick_;
  std::discrete_distribution<std::size_t> pick_;

  soak::Before before_;
  Doing doing_ = Doing::Nothing;
  int pendingRaws_ = 0;
  int modalDepth_ = 0;
  // What the report under way must show: the slot number, or nothing for a box.
  std::optional<std::optional<std::int32_t>> reportExpect_;

  support::ShownBoxes boxesShown_{Guard()};
  qint64 startMs_ = 0;
  std::string fault_;
  std::string lastAction_ = "start";
  long actions_ = 0;
  long errorBoxes_ = 0;
  long accepted_ = 0;
  long questions_ = 0;
  long restarts_ = 0;
  long wraps_ = 0;
  long rssFirstHourKiB_ = -1;
  long heapFirstHourKiB_ = -1;
};

void Soak::start() {
  windows_.reset();
  state_ = engine::GeneratorState{};
  source_ = engine::DrawSource::SeededWith(1);
  // The user's decimal separator differs between desktops; both must hold up.
  separator_ = chance(50) ? "." : ",";
  windows_.emplace(Timers(), Guard(), state_, source_, separator_);
  Form1->show();
  check(QTest::qWaitForWindowExposed(Form1), "the main window never came up");
  recapture();
}

void Soak::record(const soak::Verdict& verdict) {
  if (!verdict.fault.empty()) fail(verdict.fault);
  if (verdict.accepted) ++accepted_;
}

void Soak::check(bool ok, const std::string& what) {
  if (ok || failed()) return;
  std::ostringstream out;
  out << what << "\n  after action " << actions_ << " (" << lastAction_ << ") at " << elapsed()
      << " virtual ms, in a dialog " << modalDepth_ << " deep";
  fault_ = out.str();
}

void Soak::checkCommon() {
  check(support::TestApp().lastNetCatches() == 0, "an exception escaped a handler");
  check(state_.LatestSlot >= 0 && state_.LatestSlot <= engine::History::kLastSlot,
        "LatestSlot left 0..kLastSlot");
  if (modalDepth_ > 0) {
    check(CountErrorBoxes() <= 1, "more than one error box open");
  } else {
    check(!Guard().boxOpen() && QApplication::activeModalWidget() == nullptr,
          "a dialog outlived its answer");
  }
}

void Soak::step(qint64 ms) {
  constexpr qint64 kSightMs = 100;
  if (day_.sights && ms > kSightMs - elapsed() % kSightMs) {
    const qint64 first = kSightMs - elapsed() % kSightMs;
    step(first);
    ms -= first;
  }
  const Doing outer = doing_;
  doing_ = Doing::TimeStep;
  recapture();
  Timers().advance(ms);
  const soak::Verdict verdict = soak::AuditTimeStep(before_, after());
  record(verdict);
  if (verdict.accepted && before_.LatestSlot == engine::History::kLastSlot) ++wraps_;
  checkCommon();
  doing_ = outer;
  recapture();
  if (elapsed() % kSightMs == 0) see();
}

void Soak::wait(qint64 ms) {
  // The first piece puts the steps at a random phase of the timers' 16 ms beat.
  qint64 piece = ms % kStepMs;
  for (qint64 left = ms; left > 0 && !failed(); left -= piece, piece = kStepMs)
    step(piece == 0 ? kStepMs : piece);
}

template <typename Action>
soak::Verdict Soak::act(const char* name, Action&& action, int rawsTaken) {
  lastAction_ = name;
  ++actions_;
  doing_ = Doing::Action;
  pendingRaws_ = rawsTaken;
  recapture();
  action();
  soak::Verdict verdict = soak::AuditAction(before_, after(), pendingRaws_);
  record(verdict);
  doing_ = Doing::Nothing;
  checkCommon();
  check(boxesShown_.count() == errorBoxes_,
        "the error guard showed a box that never reached the screen");
  recapture();
  see();
  return verdict;
}

// A dialog interrupts a step or an action: what happened up to it is checked now, the rest
// after it from there.
void Soak::auditSoFar() {
  if (doing_ == Doing::TimeStep) record(soak::AuditTimeStep(before_, after()));
  if (doing_ == Doing::Action) {
    record(soak::AuditAction(before_, after(), pendingRaws_));
    pendingRaws_ = 0;
  }
  recapture();
}

void Soak::answer(QWidget* modal) {
  auditSoFar();
  const Doing outer = doing_;
  ++modalDepth_;
  if (auto* box = qobject_cast<platform::ErrorBox*>(modal)) {
    answerErrorBox(box);
  } else if (auto* question = qobject_cast<QInputDialog*>(modal)) {
    answerQuestion(question);
  } else {
    fail(std::string("an unexpected dialog: ") + modal->metaObject()->className());
    modal->close();
  }
  --modalDepth_;
  doing_ = outer;
  recapture();
}

// Half the time the user reads for a while, and the timers go on meanwhile.
void Soak::maybeRead() {
  if (chance(50)) wait(uniform(1, 1500));
}

void Soak::answerErrorBox(platform::ErrorBox* box) {
  ++errorBoxes_;
  check(CountErrorBoxes() == 1, "more than one error box open");
  static const QRegularExpression kConversion(
      QStringLiteral("\\A'.*' is not a valid floating point value\\.\\z"),
      QRegularExpression::DotMatchesEverythingOption);
  check(kConversion.match(box->message()).hasMatch(),
        "an unexpected error message: " + box->message().toStdString());
  check(box->windowTitle() == Guard().title(), "the error box has another caption");
  const auto* icon = box->findChild<QLabel*>(QStringLiteral("ErrorBoxIcon"));
  check(icon && !icon->pixmap().isNull(), "the error box has no error icon");
  check(box->findChildren<QAbstractButton*>().size() == 1, "the error box has buttons besides OK");
  maybeRead();
  box->okButton()->click();
}

void Soak::answerQuestion(QInputDialog* question) {
  ++questions_;
  check(question->windowTitle() == QStringLiteral("Вопрос на засыпку"), "question caption");
  check(question->labelText() == QStringLiteral("Номер числа"), "question prompt");
  check(question->textValue().toStdString() == engine::IntToText(state_.LatestSlot),
        "the question does not propose the latest slot");
  check(!Form1->Timer1->isEnabled() && !Form1->Timer3->isEnabled(),
        "sampling runs while the question is open");
  maybeRead();
  if (chance(20)) {
    reportExpect_ = std::optional<std::int32_t>(state_.LatestSlot);
    question->reject();
    return;
  }
  QString text;
  const int kind = uniform(0, 99);
  if (kind < 55)
    text = QString::number(uniform(0, std::max(1, state_.LatestSlot)));
  else if (kind < 75)
    text = QString::number(std::array{engine::History::kLastSlot + 1, -5, INT32_MAX, 0,
                                      engine::History::kLastSlot}[uniform(0, 4)]);
  else
    text =
        soak::RandomText(rng_, kind < 90 ? soak::TextKind::SlotNumber : soak::TextKind::Anything);
  reportExpect_ = engine::TryTextToInt(text.toStdString(), separator_);
  if (auto* field = question->findChild<QLineEdit*>()) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
      QTest::keyClick(field, Qt::Key_Backspace);
    else
      support::TypeText(field, text);
    check(field->text() == text, "the question's field did not take the typed answer " +
                                     text.toStdString() + ", it holds " +
                                     field->text().toStdString());
  }
  question->accept();
}

void Soak::click(const char* name, QAbstractButton* button) {
  act(name, [button] { QTest::mouseClick(button, Qt::LeftButton); });
}

void Soak::exitAndRestart() {
  act("Exit", [] { QTest::mouseClick(Form1->SpeedButton1, Qt::LeftButton); });
  check(!Form1->isVisible(), "Exit left the main window up");
  ++restarts_;
  start();
}

void Soak::superRnd() {
  const std::int32_t slot = engine::WrapMul(state_.ElapsedSeconds, 3);
  const std::int32_t below = state_.History[slot].Value;
  const soak::Verdict verdict = act(
      "Super RND", [] { QTest::mouseClick(Form1->SpeedButton8, Qt::LeftButton); },
      below != 0 ? 1 : 0);
  const std::int32_t drawn = below != 0 && verdict.firstRaw ? *verdict.firstRaw % below : 0;
  if (drawn != 0) {
    check(Form1->Edit5->text().toStdString() == engine::IntToText(drawn),
          "Super RND shows another number than it drew");
  } else {
    check(Form1->Edit5->text() == kMasked, "Super RND drew 0 and did not say so");
    check(Form2->isVisible() && Form2->Label1->text() == kWarning, "no Super RND warning");
  }
}

void Soak::report() {
  reportExpect_.reset();
  const long boxesBefore = errorBoxes_;
  act("Отчет", [] { QTest::mouseClick(Form1->SpeedButton2, Qt::LeftButton); });
  check(!Form1->Timer1->isEnabled() && !Form1->Timer3->isEnabled(), "the report left sampling on");
  if (!reportExpect_) return fail("the report asked no question");
  if (!*reportExpect_) {
    check(errorBoxes_ == boxesBefore + 1, "a junk answer raised no error box");
    return;
  }
  const std::int32_t number = **reportExpect_;
  const std::string line = "\nСлучайное число №" + engine::IntToText(number) + " = " +
                           engine::IntToText(state_.History[number].Value) + "\n";
  check(Form4->isVisible(), "the report window did not come up");
  check(Form4->Label1->text().toStdString().find(line) != std::string::npos,
        "the report does not describe slot " + engine::IntToText(number));
}

void Soak::typeInto(const char* name, QLineEdit* field, soak::TextKind kind) {
  if (!field->isEnabled() || field->isReadOnly()) return;
  const QString text = soak::RandomText(rng_, kind);
  const int how = uniform(0, 99);
  act(name, [&] {
    if (how < 50) {  // replace
      QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      support::TypeText(field, text);
    } else if (how < 70) {  // append
      QTest::keyClick(field, Qt::Key_End);
      support::TypeText(field, text);
    } else if (how < 80) {  // insert somewhere
      QTest::keyClick(field, Qt::Key_Home);
      for (int n = uniform(0, 3); n > 0; --n) QTest::keyClick(field, Qt::Key_Right);
      support::TypeText(field, text.left(3));
    } else if (how < 90) {  // clear
      QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(field, Qt::Key_Backspace);
    } else {  // rub out the end
      QTest::keyClick(field, Qt::Key_End);
      for (int n = uniform(1, 4); n > 0; --n) QTest::keyClick(field, Qt::Key_Backspace);
    }
  });
}

// Choosing from the drop-down list.
void Soak::chooseItem(const char* name, QComboBox* box) {
  const int item = uniform(0, box->count() - 1);
  act(name, [box, item] { box->setCurrentIndex(item); });
}

void Soak::stepItemByKey(const char* name, QComboBox* box) {
  const Qt::Key key = chance(50) ? Qt::Key_Down : Qt::Key_Up;
  act(name, [box, key] { QTest::keyClick(box, key); });
}

void Soak::moveMouse() {
  const int moves = uniform(1, 8);
  act("mouse moves", [&] {
    for (int n = 0; n < moves; ++n) {
      const QPoint at(uniform(0, Form1->width() - 1), uniform(0, Form1->height() - 1));
      QTest::mouseMove(Form1->windowHandle(), at);
    }
  });
}

std::optional<QPoint> Soak::barePoint() {
  for (int tries = 0; tries < 40; ++tries) {
    const QPoint at(uniform(0, Form1->width() - 1), uniform(0, Form1->height() - 1));
    if (!Form1->childAt(at)) return at;
  }
  return std::nullopt;
}

// A press on the bare area holds the pointer: the drag goes far outside the window, with
// time passing, so the mouse and combined methods draw below odd and negative products.
void Soak::drag() {
  const std::optional<QPoint> from = barePoint();
  if (!from) return;
  const int moves = uniform(0, 6);
  act("drag", [&] {
    QWindow* window = Form1->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, *from);
    QPoint at = *from;
    for (int n = 0; n < moves && !failed(); ++n) {
      at = chance(50) ? QPoint(uniform(-30000, 30000), uniform(-30000, 30000))
                      : QPoint(uniform(-200, 800), uniform(-200, 400));
      QTest::mouseMove(window, at);
      wait(uniform(0, 400));
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
  });
}

void Soak::closeWindow() {
  platform::Form* const windows[] = {Form2, Form3, Form4, Form5, Form6};
  platform::Form* window = windows[uniform(0, 4)];
  if (!window->isVisible()) return;
  act("close a window", [window] { window->close(); });
  check(!window->isVisible(), "closing a secondary window did not hide it");
}

void Soak::buildChoices() {
  struct Choice {
    double weight;
    std::function<void()> run;
  };
  using soak::TextKind;
  std::vector<Choice> c;
  c.push_back({80, [this] { click("Generate", Form1->SpeedButton6); }});
  c.push_back({25, [this] { click("Stop", Form1->SpeedButton4); }});
  c.push_back({12, [this] { report(); }});
  c.push_back({10, [this] { click("Хронология", Form1->SpeedButton3); }});
  // Rare, so that most lives are long enough to wrap the history many times.
  c.push_back({0.05, [this] { exitAndRestart(); }});
  c.push_back({6, [this] { click("About", Form1->SpeedButton5); }});
  c.push_back({25, [this] { click("Options", Form1->SpeedButton7); }});
  c.push_back({6, [this] { click("Задачи", Form1->SpeedButton9); }});
  c.push_back({25, [this] { superRnd(); }});
  c.push_back({6, [this] {
                 if (Form4->isVisible()) click("report OK", Form4->SpeedButton1);
               }});
  c.push_back({6, [this] {
                 if (Form5->isVisible()) click("About OK", Form5->SpeedButton1);
               }});
  c.push_back({15, [this] {
                 if (Form3->isVisible()) click("Next >>", Form3->SpeedButton1);
               }});
  c.push_back({15, [this] {
                 if (Form3->isVisible()) click("<< Back", Form3->SpeedButton2);
               }});
  c.push_back({8, [this] {
                 if (Form3->isVisible()) click("follow", Form3->Button3);
               }});
  c.push_back({4, [this] {
                 if (Form6->isVisible()) click("Apply", Form6->SpeedButton1);
               }});
  c.push_back({10, [this] { closeWindow(); }});
  c.push_back({60, [this] { typeInto("type digits", Form1->Edit2, TextKind::DigitCount); }});
  c.push_back({35, [this] { typeInto("type speed", Form1->Edit1, TextKind::Speed); }});
  c.push_back({8, [this] { typeInto("type Super RND field", Form1->Edit5, TextKind::Anything); }});
  c.push_back({20, [this] {
                 if (Form3->isVisible())
                   typeInto("type slot number", Form3->Edit1, TextKind::SlotNumber);
               }});
  c.push_back(
      {30, [this] { typeInto("type method", Form1->ComboBox1->lineEdit(), TextKind::Method); }});
  c.push_back({40, [this] { chooseItem("choose method", Form1->ComboBox1); }});
  c.push_back({8, [this] { stepItemByKey("method by arrow key", Form1->ComboBox1); }});
  c.push_back({8, [this] {
                 if (!Form6->isVisible()) return;
                 QLineEdit* fields[] = {Form6->Edit1, Form6->Edit2, Form6->Edit3, Form6->Edit5};
                 typeInto("type task field", fields[uniform(0, 3)], TextKind::Anything);
               }});
  c.push_back({8, [this] {
                 if (!Form6->isVisible()) return;
                 QComboBox* const lists[] = {Form6->ComboBox1, Form6->ComboBox2, Form6->ComboBox3,
                                             Form6->ComboBox4};
                 QComboBox* list = lists[uniform(0, 3)];
                 if (chance(50))
                   chooseItem("choose task item", list);
                 else
                   typeInto("type task list", list->lineEdit(), TextKind::Anything);
               }});
  c.push_back({50, [this] { moveMouse(); }});
  c.push_back({15, [this] { drag(); }});
  std::vector<double> weights;
  for (const Choice& choice : c) weights.push_back(choice.weight);
  pick_ = std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
  for (Choice& choice : c) actionsToPick_.push_back(std::move(choice.run));
}

void Soak::randomAction() {
  actionsToPick_[pick_(rng_)]();
}

// Mostly quick successions, sometimes a pause, now and then a long wait: about a second on
// average, so the actions spread over more than a day.
void Soak::waitBetweenActions() {
  const int kind = uniform(0, 99);
  if (kind < 70)
    wait(uniform(0, 200));
  else if (kind < 97)
    wait(uniform(200, 2000));
  else
    wait(uniform(2000, 24000));
}

void Soak::run() {
  while (!failed() && (actions_ < day_.minActions || elapsed() < day_.minVirtualMs)) {
    randomAction();
    // A failing timer costs one box until it once runs cleanly, and only user actions can
    // make the sampling tick, the refresh or the viewer's follower fail anew.
    const long boxesBefore = errorBoxes_;
    waitBetweenActions();
    check(errorBoxes_ - boxesBefore <= 3, "the timers raised a storm of error boxes");
    if (rssFirstHourKiB_ < 0 && elapsed() >= kHourMs) {
      rssFirstHourKiB_ = ResidentKiB();
      heapFirstHourKiB_ = HeapInUseKiB();
    }
  }
  const long rssEndKiB = ResidentKiB();
  const long heapEndKiB = HeapInUseKiB();
  std::cout << "actions: " << actions_ << "\nvirtual hours: " << double(elapsed()) / kHourMs
            << "\nerror boxes shown: " << errorBoxes_ << "\nreport questions: " << questions_
            << "\nrestarts after Exit: " << restarts_ << "\naccepted numbers: " << accepted_
            << "\nhistory wraps: " << wraps_
            << "\nVmRSS after the first virtual hour: " << rssFirstHourKiB_
            << " KiB\nVmRSS at the end: " << rssEndKiB
            << " KiB\nheap in use after the first virtual hour: " << heapFirstHourKiB_
            << " KiB\nheap in use at the end: " << heapEndKiB << " KiB" << std::endl;
  if (failed()) return;
  check(accepted_ > 0, "nothing was ever accepted");
  if (!day_.checkMemory) return;
  check(heapFirstHourKiB_ > 0 && heapEndKiB - heapFirstHourKiB_ <= kGrowthAllowanceKiB,
        "the heap grew by " + std::to_string(heapEndKiB - heapFirstHourKiB_) + " KiB");
  // The sanitizer's allocator keeps freed memory in per-size caches that it rarely returns,
  // so there only the heap in use says whether something leaks.
  if (!UnderSanitizer())
    check(rssFirstHourKiB_ > 0 && rssEndKiB - rssFirstHourKiB_ <= kGrowthAllowanceKiB,
          "resident memory grew by " + std::to_string(rssEndKiB - rssFirstHourKiB_) + " KiB");
}

TEST(Soak, RandomUseForADayKeepsEveryInvariant) {
  Soak soak;
  soak.run();
  EXPECT_TRUE(soak.fault().empty()) << soak.fault();
}

// The short timers sleep while nothing changes; polling them every 16 ms instead must show
// exactly the same, at every 100 ms and after every action of a few hours of random use.
TEST(Soak, TheQuietHeartbeatShowsWhatPollingShows) {
  using Heartbeat = platform::TimerService::Heartbeat;
  std::vector<Day::Sight> polled;
  std::vector<Day::Sight> quiet;
  for (const auto& [heartbeat, sights] :
       {std::pair{Heartbeat::Steady, &polled}, std::pair{Heartbeat::OnChange, &quiet}}) {
    Timers().setHeartbeat(heartbeat);
    // Shorter under the sanitizer, whose run is there for memory errors, not for more of the day.
    Soak soak({.minActions = UnderSanitizer() ? 3'000 : 8'000,
               .minVirtualMs = UnderSanitizer() ? kHourMs : 2 * kHourMs,
               .sights = sights,
               .checkMemory = false});
    soak.run();
    Timers().setHeartbeat(Heartbeat::OnChange);
    ASSERT_TRUE(soak.fault().empty()) << soak.fault();
  }
  ASSERT_FALSE(quiet.empty());
  const std::size_t common = std::min(polled.size(), quiet.size());
  for (std::size_t i = 0; i < common; ++i) {
    ASSERT_EQ(polled[i].shown, quiet[i].shown)
        << "sight " << i << ": after action " << quiet[i].action << " at " << quiet[i].atMs
        << " virtual ms";
  }
  EXPECT_EQ(polled.size(), quiet.size());
}

}  // namespace
