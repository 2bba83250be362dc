#include "ui/unit1_main_window.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <initializer_list>

#include "engine/method_selection.h"
#include "engine/methods.h"
#include "engine/report.h"
#include "engine/sampling_tick.h"
#include "engine/super_rnd.h"
#include "engine/text_conversion.h"
#include "platform/desktop/style.h"
#include "platform/reader/accessibility.h"
#include "platform/reader/in_sight.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/shortcuts.h"
#include "platform/widgets/wiring.h"
#include "ui/colours.h"
#include "ui/number_text.h"
#include "ui/qt_layout.h"
#include "ui/refresh_tick.h"
#include "ui/unit2_warning_popup.h"
#include "ui/unit3_history_viewer.h"
#include "ui/unit4_report_window.h"
#include "ui/unit5_about_window.h"
#include "ui/unit6_tasks_window.h"
#include "ui/utf8.h"

TForm1* Form1 = nullptr;

namespace {

namespace layout = ui::layout::main_window;
using ui::QtPoint;
using ui::QtRect;

// The keys of the buttons that work in every window of the program, as they do in every desktop
// program: Exit, and the buttons that bring up another window. The others act on this window's
// fields or panel, or would take a key the other windows use (Esc closes them, Enter is their OK).
const QKeySequence kExitKey(Qt::CTRL | Qt::Key_Q);
const QKeySequence kReportKey(Qt::CTRL | Qt::Key_R);
const QKeySequence kHistoryKey(Qt::CTRL | Qt::Key_H);
const QKeySequence kAboutKey(Qt::Key_F1);
const QKeySequence kTasksKey(Qt::CTRL | Qt::Key_T);

}  // namespace

TForm1::TForm1(platform::TimerService& timers, platform::ErrorGuard& guard,
               engine::GeneratorState& state, engine::DrawSource& source,
               std::string_view decimalSeparator)
    : platform::Form(platform::Frame::ToolWindow, ui::ToQString(ui::layout::title::kMain),
                     ui::QtSize(layout::kClientSize), QtPoint(layout::kPlace),
                     platform::FormRole::Main),
      state_(state),
      context_{state, source, *this, decimalSeparator} {
  setObjectName(QStringLiteral("Form1"));
  // Where the designed place runs off a small screen, the window moves inside it once, as it
  // will be when slid open: the settings panel can be reached, and nothing moves as it slides.
  keepRoomForOuterWidth(layout::kOpenWidth);
  platform::SetBackground(this, ui::kSkyBlue);
  platform::SetLook(this, {.text = ui::kBlue});
  buildControls();
  buildTimers(timers);
  wire(guard);
  // The speed field is first in the focus order, its text selected so typing replaces it.
  Edit1->setFocus(Qt::OtherFocusReason);
  Edit1->selectAll();
}

void TForm1::buildControls() {
  using platform::AutoSize;
  using platform::Bevel;
  using platform::BevelShape;
  using platform::Edit;
  using platform::FontSpec;
  using platform::Label;
  using platform::SpeedButton;

  Bevel1 = new Bevel(this, "Bevel1", QtRect(layout::kDisplayFrame), BevelShape::Raised);
  Bevel1->setToolTip(QStringLiteral("Прогенерировано"));
  Label2 = new Label(this, "Label2", AutoSize{.topLeft = QtPoint(layout::kDisplay)}, QString(),
                     {.font = FontSpec{.pixelSize = 37, .bold = true}, .text = ui::kGrey});
  Label5 = new Label(this, "Label5", AutoSize{.topLeft = QtPoint(layout::kTimeCaption)},
                     QStringLiteral("Время"));
  Label8 = new Label(this, "Label8", AutoSize{.topLeft = QtPoint(layout::kTime)},
                     QStringLiteral("Label8"));
  Label6 = new Label(this, "Label6", AutoSize{.topLeft = QtPoint(layout::kSlotCaption)},
                     QStringLiteral("Всего RND"));
  // Label9 starts with "Label8" as in the original; the first refresh overwrites it.
  Label9 = new Label(this, "Label9", AutoSize{.topLeft = QtPoint(layout::kSlot)},
                     QStringLiteral("Label8"));
  SpeedButton8 = new SpeedButton(this, "SpeedButton8", QtRect(layout::kSuperRnd), "Super RND");
  Edit5 = new Edit(this, "Edit5", QtRect(layout::kSuperRndField), QString(),
                   {.font = FontSpec{.pixelSize = 16, .bold = true}, .text = ui::kTeal});

  Bevel6 = new Bevel(this, "Bevel6", QtRect(layout::kButtonBlock), BevelShape::Raised);
  SpeedButton6 = new SpeedButton(this, "SpeedButton6", QtRect(layout::kGenerate), "Generate");
  SpeedButton4 = new SpeedButton(this, "SpeedButton4", QtRect(layout::kStop), "Stop");
  SpeedButton2 = new SpeedButton(
      this, "SpeedButton2", QtRect(layout::kReport), QStringLiteral("Отчет"),
      {.font = FontSpec{.pixelSize = 11, .bold = true, .underline = true}, .text = ui::kMaroon});
  SpeedButton3 =
      new SpeedButton(this, "SpeedButton3", QtRect(layout::kHistory), QStringLiteral("Хронология"));
  SpeedButton3->setEnabled(false);
  SpeedButton1 = new SpeedButton(this, "SpeedButton1", QtRect(layout::kExit), "Exit");
  SpeedButton5 = new SpeedButton(this, "SpeedButton5", QtRect(layout::kAbout), "About");
  SpeedButton7 = new SpeedButton(this, "SpeedButton7", QtRect(layout::kOptions), "Options");
  SpeedButton9 =
      new SpeedButton(this, "SpeedButton9", QtRect(layout::kTasks), QStringLiteral("Задачи"));

  Bevel5 = new Bevel(this, "Bevel5", QtRect(layout::kPanel), BevelShape::Raised);
  Label3 = new Label(this, "Label3", AutoSize{.topLeft = QtPoint(layout::kDigitsCaption)},
                     QStringLiteral("Кол-во знаков"));
  Bevel2 = new Bevel(this, "Bevel2", QtRect(layout::kDigitsFrame), BevelShape::Lowered);
  Edit2 = new Edit(this, "Edit2", QtRect(layout::kDigits));
  Label1 = new Label(this, "Label1", AutoSize{.topLeft = QtPoint(layout::kSpeedCaption)},
                     QStringLiteral("Скорость (1-100)"));
  Bevel3 = new Bevel(this, "Bevel3", QtRect(layout::kSpeedFrame), BevelShape::Lowered);
  Edit1 = new Edit(this, "Edit1", QtRect(layout::kSpeed));
  Label4 = new Label(this, "Label4", AutoSize{.topLeft = QtPoint(layout::kMethodCaption)},
                     QStringLiteral("Способ"));
  Bevel4 = new Bevel(this, "Bevel4", QtRect(layout::kMethodFrame), BevelShape::Lowered);
  QStringList methods;
  for (const engine::Method& method : engine::kMethods) methods.append(ui::ToQString(method.text));
  ComboBox1 = new platform::ComboBox(this, "ComboBox1", QtRect(layout::kMethod), methods,
                                     platform::ItemOrder::Sorted, {.text = ui::kPurple},
                                     platform::UnknownText::Limited, platform::ReadBy::ShortTimer);
  ComboBox1->startWith(ui::ToQString(engine::kMethodBySetting));

  // Frames lie beneath every other control, stacked among themselves in creation order, so
  // the labels inside them stay visible and the number display keeps the pointer to itself.
  for (Bevel* bevel : {Bevel4, Bevel3, Bevel2, Bevel5, Bevel6, Bevel1}) bevel->lower();

  QWidget::setTabOrder(Edit1, Edit2);
  QWidget::setTabOrder(Edit2, ComboBox1);
  QWidget::setTabOrder(ComboBox1, Edit5);

  // For the accessibility bus: the number display is named by its frame's hint, the Super
  // RND field by its button, the counters and the settings by the labels beside them.
  Label2->setAccessibleName(Bevel1->toolTip());
  Edit5->setAccessibleName(SpeedButton8->text());
  platform::LabelControl(Label5, Label8);
  platform::LabelControl(Label6, Label9);
  platform::LabelControl(Label3, Edit2);
  platform::LabelControl(Label1, Edit1);
  platform::LabelControl(Label4, ComboBox1);
  // Options opens and shuts the settings panel: a reader can ask it which the panel is.
  platform::SetExpandState(SpeedButton7, platform::Expanded::Shut);
}

void TForm1::buildTimers(platform::TimerService& timers) {
  Timer1 = new platform::Timer(timers, engine::kSamplingTickMs, this);
  Timer2 = new platform::Timer(timers, ui::kRefreshTickMs, this);
  Timer3 = new platform::Timer(timers, engine::kTimeFollowerMs, this);
  Timer4 = new platform::Timer(timers, engine::kSecondsClockMs, this);
  vit = new platform::Timer(timers, kSlideTickMs, this);
  vt = new platform::Timer(timers, kSlideTickMs, this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer3->setObjectName(QStringLiteral("Timer3"));
  Timer4->setObjectName(QStringLiteral("Timer4"));
  vit->setObjectName(QStringLiteral("vit"));
  vt->setObjectName(QStringLiteral("vt"));
  Timer2->setEnabled(true);
  Timer4->setEnabled(true);
}

void TForm1::wire(platform::ErrorGuard& guard) {
  platform::Wiring wiring(guard, this);
  // Function keys and Ctrl with a letter: no field of this window takes them as input. Enter
  // generates too, but only where the control in focus leaves it (keyPressEvent).
  wiring.onClick(SpeedButton1, &TForm1::SpeedButton1Click, {kExitKey});
  wiring.onClick(SpeedButton2, &TForm1::SpeedButton2Click, {kReportKey});
  wiring.onClick(SpeedButton3, &TForm1::SpeedButton3Click, {kHistoryKey});
  wiring.onClick(SpeedButton4, &TForm1::SpeedButton4Click,
                 {Qt::SHIFT | Qt::Key_F5, Qt::Key_Escape});
  wiring.onClick(SpeedButton5, &TForm1::SpeedButton5Click, {kAboutKey});
  wiring.onClick(SpeedButton6, &TForm1::SpeedButton6Click, {Qt::Key_F5});
  SpeedButton6->setAccessibleDescription(platform::KeysDescription({Qt::Key_F5, Qt::Key_Enter}));
  wiring.onClick(SpeedButton7, &TForm1::SpeedButton7Click, {Qt::CTRL | Qt::Key_O});
  wiring.onClick(SpeedButton8, &TForm1::SpeedButton8Click, {Qt::CTRL | Qt::Key_S});
  wiring.onClick(SpeedButton9, &TForm1::SpeedButton9Click, {kTasksKey});
  wiring.on(ComboBox1, &platform::ComboBox::changed, &TForm1::ComboBox1Change);
  // Only the user's edits validate the digits; the program's own writes must not.
  wiring.on(Edit2, &platform::Edit::edited, &TForm1::Edit2Change);
  wiring.on(this, &platform::Form::mouseMoved, &TForm1::FormMouseMove);

  wiring.onTimer(Timer1, &TForm1::Timer1Timer);
  wiring.onTimer(Timer2, &TForm1::Timer2Timer);
  wiring.onTimer(Timer3, &TForm1::Timer3Timer);
  wiring.onTimer(Timer4, &TForm1::Timer4Timer);
  wiring.onTimer(vit, &TForm1::vitTimer);
  wiring.onTimer(vt, &TForm1::vtTimer);

  wiring.onKeys({Qt::CTRL | Qt::Key_C}, &TForm1::copyShownNumber);
  // A screen reader's user hears the number without leaving the field they type in. New
  // numbers are never spoken by themselves: ten a second would drown everything else.
  wiring.onKeys({Qt::Key_F2}, &TForm1::sayShownNumber);
  Label2->setAccessibleDescription(platform::KeysDescription({Qt::Key_F2}));
  // A field keeps Ctrl+C for itself; it gives it up here unless the user sees a selection in it.
  for (QWidget* field : std::initializer_list<QWidget*>{Edit1, Edit2, Edit5, ComboBox1->lineEdit()})
    field->installEventFilter(this);
  for (QWidget* display : std::initializer_list<QWidget*>{Label2, Bevel1}) {
    display->setContextMenuPolicy(Qt::CustomContextMenu);
    wiring.on(display, &QWidget::customContextMenuRequested,
              [this, display](QPoint at) { showDisplayMenu(display, at); });
  }
  wiring.runNow(&TForm1::FormCreate);
}

void TForm1::ShareKeysWith(QWidget* window) {
  // The same road as here: the button's click, through its handler's guard. Exit closes this
  // window, which ends the program whichever window had the key.
  platform::ClickOnKeysIn(window, SpeedButton1, {kExitKey});
  platform::ClickOnKeysIn(window, SpeedButton2, {kReportKey});
  platform::ClickOnKeysIn(window, SpeedButton3, {kHistoryKey});
  platform::ClickOnKeysIn(window, SpeedButton5, {kAboutKey});
  platform::ClickOnKeysIn(window, SpeedButton9, {kTasksKey});
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_C) && !fieldSelectionInView()) {
      event->ignore();  // not the field's, so the window's Ctrl+C runs
      return true;
    }
  }
  return platform::Form::eventFilter(watched, event);
}

bool TForm1::fieldSelectionInView() const {
  const auto* field = qobject_cast<const QLineEdit*>(focusWidget());
  return field && field->hasSelectedText() && platform::InSight(field);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;  // keypad
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (!event->isAutoRepeat()) SpeedButton6->click();
    return;
  }
  platform::Form::keyPressEvent(event);
}

void TForm1::copyShownNumber() {
  if (!Label2->text().isEmpty()) QGuiApplication::clipboard()->setText(Label2->text());
}

void TForm1::sayShownNumber() {
  platform::Announce(this, Label2->accessibleName() + u' ' + Label2->text());
}

void TForm1::showDisplayMenu(QWidget* control, QPoint at) {
  QMenu menu(this);
  // Qt's own words, so the item reads as the fields' Copy does, in the user's language.
  QAction* copy =
      menu.addAction(QCoreApplication::translate("QLineEdit", "&Copy") + u'\t' +
                     QKeySequence(Qt::CTRL | Qt::Key_C).toString(QKeySequence::NativeText));
  copy->setEnabled(!Label2->text().isEmpty());
  // The menu runs inside this handler, which came through the guard, so the copy does too.
  connect(copy, &QAction::triggered, this, [this] { copyShownNumber(); });
  menu.exec(control->mapToGlobal(at));
}

void TForm1::FormCreate() {
  Edit1->setText(ui::NumberText(engine::kStartSpeed));
  setOuterWidth(layout::kClosedWidth);
}

void TForm1::FormMouseMove(int x, int y) {
  engine::TrackMouse(state_, x, y);
}
void TForm1::ComboBox1Change() {
  engine::ChangeMethod(context_);
}
void TForm1::Edit2Change() {
  engine::ValidateDigits(context_);
}
void TForm1::SpeedButton1Click() {
  close();
}
void TForm1::SpeedButton2Click() {
  engine::Report(context_);
}

void TForm1::SpeedButton3Click() {
  Form3->ShowBelow(outerGeometry());
}

void TForm1::SpeedButton4Click() {
  engine::Stop(context_);
}
void TForm1::SpeedButton5Click() {
  Form5->showOrRaise();
}
void TForm1::SpeedButton6Click() {
  engine::Generate(context_);
}

void TForm1::SpeedButton7Click() {
  // A press during a slide asks the running timer to start again, which leaves it running.
  if (state_.OptionsOpen == 0) {
    vit->setEnabled(true);
  } else {
    vt->setEnabled(true);
    vit->setEnabled(false);
  }
}

void TForm1::SpeedButton8Click() {
  superRndWarned_ = false;
  engine::SuperRnd(context_);
  // A reader hears the draw as F2 gives the number; a failed draw is told by its warning.
  if (!superRndWarned_) platform::Announce(this, Edit5->accessibleName() + u' ' + Edit5->text());
}
void TForm1::SpeedButton9Click() {
  Form6->showOrRaise();
}
void TForm1::Timer1Timer() {
  engine::SamplingTick(context_);
}

void TForm1::Timer2Timer() {
  ui::RefreshTick(context_, *this, *Form3);
}

void TForm1::ShowCounters(std::int32_t elapsedSeconds, std::int32_t latestSlot) {
  Label8->setText(ui::NumberText(elapsedSeconds));
  Label9->setText(ui::NumberText(latestSlot));
}

void TForm1::tellPanelState() {
  const bool open = state_.OptionsOpen != 0;
  platform::SetExpandState(SpeedButton7,
                           open ? platform::Expanded::Open : platform::Expanded::Shut);
  platform::Announce(
      this, open ? QStringLiteral("Настройки открыты") : QStringLiteral("Настройки закрыты"));
}

void TForm1::Timer3Timer() {
  engine::FollowTime(state_);
}
void TForm1::Timer4Timer() {
  engine::CountSecond(state_);
}

void TForm1::vitTimer() {
  if (outerWidth() >= layout::kOpenWidthTest) {
    vit->setEnabled(false);
    state_.OptionsOpen = 1;
    tellPanelState();
  } else {
    // Steps of 1 px one after the other, as the original took them, not one longer step.
    for (int step = 0; step < layout::kSlideSteps; ++step)
      setOuterWidth(outerWidth() + layout::kSlideStepPx);
  }
}

void TForm1::vtTimer() {
  if (outerWidth() <= layout::kClosedWidth) {
    vt->setEnabled(false);
    state_.OptionsOpen = 0;
    tellPanelState();
  } else {
    // As on the way out.
    for (int step = 0; step < layout::kSlideSteps; ++step)
      setOuterWidth(outerWidth() - layout::kSlideStepPx);
  }
}

// The method change and the digits' check write these in answer to the user; a reader does not
// speak a text a program writes, so it is announced ("#Многовато#", "Вводи !", "Введите ключ").
template <typename Control>
void TForm1::writeHeard(Control* control, const QString& text) {
  if (control->text() == text) return;
  control->setText(text);
  platform::AnnounceWritten(control);
}

std::string TForm1::MethodText() const {
  return ui::ToUtf8(ComboBox1->text());
}
std::string TForm1::SpeedText() const {
  return ui::ToUtf8(Edit1->text());
}
void TForm1::SetSpeedText(std::string_view text) {
  writeHeard(Edit1, ui::ToQString(text));
}
bool TForm1::SpeedEnabled() const {
  return Edit1->isEnabled();
}
void TForm1::SetSpeedEnabled(bool enabled) {
  Edit1->setEnabled(enabled);
}
std::string TForm1::DigitsText() const {
  return ui::ToUtf8(Edit2->text());
}
void TForm1::SetDigitsText(std::string_view text) {
  writeHeard(Edit2, ui::ToQString(text));
}
bool TForm1::DigitsEnabled() const {
  return Edit2->isEnabled();
}
void TForm1::SetDigitsEnabled(bool enabled) {
  Edit2->setEnabled(enabled);
}
void TForm1::SetDigitsCaption(std::string_view text) {
  writeHeard(Label3, ui::ToQString(text));
}
void TForm1::SetDisplay(std::string_view text) {
  Label2->setText(ui::ToQString(text));
}
void TForm1::SetSuperRndText(std::string_view text) {
  Edit5->setText(ui::ToQString(text));
}
void TForm1::EnableHistoryButton() {
  SpeedButton3->setEnabled(true);
}
void TForm1::SetSampling(bool running) {
  Timer1->setEnabled(running);
}
void TForm1::SetTimeFollower(bool running) {
  Timer3->setEnabled(running);
}
void TForm1::ShowDigitsPrompt() {
  Form2->ShowDigitsPrompt(outerGeometry(), Bevel2->width());
}
void TForm1::ShowSuperRndWarning() {
  superRndWarned_ = true;
  Form2->ShowSuperRndWarning();
}

std::string TForm1::AskReportNumber(std::string_view caption, std::string_view prompt,
                                    std::string_view defaultText) {
  return ui::ToUtf8(platform::AskText(this, ui::ToQString(caption), ui::ToQString(prompt),
                                      ui::ToQString(defaultText)));
}

void TForm1::ShowReport(std::string_view text) {
  Form4->ShowReport(ui::ToQString(text));
}
