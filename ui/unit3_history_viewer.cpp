#include "ui/unit3_history_viewer.h"

#include <QKeyEvent>

#include "engine/text_conversion.h"
#include "engine/wrapping.h"
#include "platform/desktop/style.h"
#include "platform/reader/accessibility.h"
#include "platform/widgets/shortcuts.h"
#include "platform/widgets/wiring.h"
#include "ui/colours.h"
#include "ui/number_text.h"
#include "ui/qt_layout.h"
#include "ui/utf8.h"

TForm3* Form3 = nullptr;

namespace {
namespace layout = ui::layout::viewer;
using ui::QtPoint;
using ui::QtRect;
}  // namespace

TForm3::TForm3(platform::TimerService& timers, platform::ErrorGuard& guard,
               engine::GeneratorState& state, std::string_view decimalSeparator, int mainLeft)
    : platform::Form(platform::Frame::ToolWindowWithClose,
                     ui::ToQString(ui::layout::title::kViewer), ui::QtSize(layout::kClientSize),
                     QtPoint(layout::kPlace), platform::FormRole::Secondary),
      state_(state),
      decimalSeparator_(decimalSeparator) {
  using platform::Edit;
  using platform::Label;
  setObjectName(QStringLiteral("Form3"));

  const auto label = [this](const char* name, ui::layout::Point at, const QString& text) {
    return new Label(
        this, name, platform::AutoSize{.topLeft = QtPoint(at)}, text,
        {.font = platform::FontSpec{.pixelSize = 16, .bold = true}, .text = ui::kGreen});
  };
  const auto field = [this](const char* name, ui::layout::Rect geometry, const QString& text = {},
                            platform::ReadBy readBy = platform::ReadBy::Handlers) {
    return new Edit(this, name, QtRect(geometry), text,
                    {.font = platform::FontSpec{.pixelSize = 13, .bold = true}, .text = ui::kBlack},
                    readBy);
  };
  Label2 = label("Label2", layout::kCountCaption, QStringLiteral("Всего сгенерированно"));
  // The main window's refresh writes the count, and this window's follower reads it later in
  // the same pass (this window is made after the main one): a new count needs no pass of its own.
  Edit3 = field("Edit3", layout::kCount);
  Edit3->setEnabled(false);
  // The third letter of "Ноmер" is a Latin m, as in the original.
  Label1 = label("Label1", layout::kEntryCaption, QStringLiteral("Ноmер нужного числа"));
  // The follower writes the entry, and the main window's refresh, earlier in each pass, reads it.
  Edit1 = field("Edit1", layout::kEntry, QStringLiteral("1"), platform::ReadBy::ShortTimer);
  Label3 = label("Label3", layout::kValueCaption, QStringLiteral("Случайное число"));
  Edit2 = field("Edit2", layout::kValue);
  Edit2->setReadOnly(true);
  Label4 = label("Label4", layout::kMethodCaption, QStringLiteral("Способ"));
  Edit4 = field("Edit4", layout::kMethod);
  Edit4->setReadOnly(true);
  Label5 = label("Label5", layout::kSecondsCaption, QStringLiteral("Секунд прошло"));
  Edit5 = field("Edit5", layout::kSeconds);
  Edit5->setReadOnly(true);
  SpeedButton2 = new platform::SpeedButton(this, "SpeedButton2", QtRect(layout::kBack), "<< Back");
  SpeedButton1 = new platform::SpeedButton(this, "SpeedButton1", QtRect(layout::kNext), "Next >>");
  Button3 = new platform::PushButton(
      this, "Button3", QtRect(layout::kFollow), "<-",
      {.font = platform::FontSpec{.pixelSize = 16, .bold = true}, .text = ui::kRed});

  platform::LabelControl(Label2, Edit3);
  platform::LabelControl(Label1, Edit1);
  platform::LabelControl(Label3, Edit2);
  platform::LabelControl(Label4, Edit4);
  platform::LabelControl(Label5, Edit5);
  // Its caption, "<-" or "#", tells the state but not what the button does; a reader hears
  // the state as on or off.
  Button3->setAccessibleName(QStringLiteral("Следить за последним числом"));
  platform::SetToggleState(Button3, false);

  QWidget::setTabOrder(Edit1, Edit2);
  QWidget::setTabOrder(Edit2, Button3);
  QWidget::setTabOrder(Button3, Edit4);
  QWidget::setTabOrder(Edit4, Edit5);

  Timer1 = new platform::Timer(timers, kFollowerTickMs, this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  typingPause_ = new platform::Timer(timers, kTypingPauseMs, this);

  platform::Wiring wiring(guard, this);
  wiring.onTimer(Timer1, &TForm3::Timer1Timer);
  // Every change of the slot number is checked, also the ones Next, Back and following write.
  wiring.on(Edit1, &platform::Edit::changed, &TForm3::Edit1Change);
  // A slot number the user types is said once the typing pauses, as a step is, not at every key.
  wiring.on(Edit1, &platform::Edit::edited, &TForm3::slotTyped);
  wiring.onTimer(typingPause_, &TForm3::typingPaused);
  // Alt with an arrow steps as a browser's Forward and Back do; Up and Down in the entry
  // field step as in a spin box. Neither is a key the fields type.
  wiring.onClick(SpeedButton1, &TForm3::SpeedButton1Click, {Qt::ALT | Qt::Key_Right});
  wiring.onClick(SpeedButton2, &TForm3::SpeedButton2Click, {Qt::ALT | Qt::Key_Left});
  wiring.onClick(Button3, &TForm3::Button3Click);
  SpeedButton1->setAccessibleDescription(
      platform::KeysDescription({Qt::ALT | Qt::Key_Right, Qt::Key_Up}));
  SpeedButton2->setAccessibleDescription(
      platform::KeysDescription({Qt::ALT | Qt::Key_Left, Qt::Key_Down}));
  Edit1->installEventFilter(this);
  wiring.onKeys({Qt::Key_Escape}, [this] { close(); });

  wiring.runNow([this, mainLeft] { FormCreate(mainLeft); });
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1 && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
      (key->key() == Qt::Key_Up ? SpeedButton1 : SpeedButton2)->click();
      return true;
    }
  }
  return platform::Form::eventFilter(watched, event);
}

void TForm3::FormCreate(int mainLeft) {
  setLeft(mainLeft - outerWidth());
}

std::int32_t TForm3::EntryNumber() const {
  return engine::TextToInt(ui::ToUtf8(Edit1->text()), decimalSeparator_);
}

// The place is set before the showing, so that the window maps there: a compositor draws the
// first frame wherever the window is mapped, and a move after it flashes.
void TForm3::ShowBelow(QRect mainFrame) {
  setLeft(mainFrame.left());
  setTop(mainFrame.top() + mainFrame.height());
  showOrRaise();
}

void TForm3::ShowSlot(const engine::HistorySlot& slot, std::int32_t latestSlot) {
  Edit4->setText(ui::ToQString(slot.Method));
  Edit5->setText(ui::NumberText(slot.Seconds));
  Edit3->setText(ui::NumberText(latestSlot));
  Edit2->setText(ui::NumberText(slot.Value));
  if (stepToAnnounce_) {
    stepToAnnounce_ = false;
    // A reader is not told of text the program writes into a field; a step is said whole.
    platform::Announce(this,
                       QStringLiteral("Номер %1, число %2").arg(Edit1->text(), Edit2->text()));
  }
}

void TForm3::slotTyped() {
  stepToAnnounce_ = false;
  typingPause_->setEnabled(false);  // a new key starts the wait again
  typingPause_->setEnabled(true);
}

void TForm3::typingPaused() {
  typingPause_->setEnabled(false);
  stepToAnnounce_ = true;  // once the refresh has shown the slot
}

void TForm3::Edit1Change() {
  EntryNumber();
}

// Next and Back have no bounds; stepping past the 32-bit range wraps.
void TForm3::SpeedButton1Click() {
  Edit1->setText(ui::NumberText(engine::WrapAdd(EntryNumber(), 1)));
  stepToAnnounce_ = true;  // once the refresh has shown the slot
}

void TForm3::SpeedButton2Click() {
  Edit1->setText(ui::NumberText(engine::WrapAdd(EntryNumber(), -1)));
  stepToAnnounce_ = true;
}

void TForm3::Button3Click() {
  const bool follow = state_.FollowLatest == 0;
  Timer1->setEnabled(follow);
  Button3->setText(follow ? QStringLiteral("#") : QStringLiteral("<-"));
  state_.FollowLatest = follow ? 1 : 0;
  SpeedButton1->setEnabled(!follow);
  SpeedButton2->setEnabled(!follow);
  platform::SetToggleState(Button3, follow);
}

void TForm3::Timer1Timer() {
  const std::int32_t latest = engine::TextToInt(ui::ToUtf8(Edit3->text()), decimalSeparator_);
  Edit1->setText(ui::NumberText(latest));
}
