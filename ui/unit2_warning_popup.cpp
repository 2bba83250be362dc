#include "ui/unit2_warning_popup.h"

#include "platform/desktop/style.h"
#include "platform/widgets/wiring.h"
#include "ui/colours.h"
#include "ui/qt_layout.h"
#include "ui/utf8.h"

TForm2* Form2 = nullptr;

namespace {
namespace layout = ui::layout::warning;
}  // namespace

TForm2::TForm2(platform::TimerService& timers)
    : platform::Form(platform::Frame::None, ui::ToQString(ui::layout::title::kWarning),
                     ui::QtSize(layout::kClientSize), ui::QtPoint(layout::kPlace),
                     platform::FormRole::Secondary) {
  setObjectName(QStringLiteral("Form2"));
  Label1 = new platform::Label(
      this, "Label1", platform::AutoSize{.topLeft = ui::QtPoint(layout::kMessage)},
      QStringLiteral("Знаков сколько?"),
      {.font = platform::FontSpec{.pixelSize = 24, .bold = true}, .text = ui::kRed});
  Timer1 = new platform::Timer(timers, kShownMs, this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  platform::Wiring(timers.guard(), this).onTimer(Timer1, &TForm2::Timer1Timer);
}

// Each request's steps reach the screen together at its end, so the strip maps, or moves
// while shown, straight to its new place and width.
void TForm2::ShowDigitsPrompt(QRect mainFrame, int alignWidth) {
  const StepsTogether together(*this);
  showOrRaise();
  Label1->setText(QStringLiteral("Знаков сколько?"));
  Timer1->setEnabled(true);
  setLeft(mainFrame.left() + alignWidth);
  setTop(mainFrame.top() + mainFrame.height() - outerHeight());
}

void TForm2::ShowSuperRndWarning() {
  const StepsTogether together(*this);
  showOrRaise();
  Timer1->setEnabled(true);
  setOuterWidth(layout::kWarningWidth);
  setLeft(layout::kWarningLeft);
  Label1->setText(QStringLiteral("Сгенерированных чисел должно быть в 3 раза больше времени!"));
}

void TForm2::Timer1Timer() {
  hide();
  setOuterWidth(layout::kRestingWidth);
  setLeft(layout::kPlace.x);
  Timer1->setEnabled(false);
}
