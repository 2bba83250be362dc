#include "ui/unit2_warning_popup.h"

#include "platform/desktop/style.h"
#include "platform/widgets/wiring.h"
#include "ui/colours.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(platform::TimerService& timers)
    : platform::Form(platform::Frame::None, QStringLiteral("Предупреждение"), QSize(233, 52),
                     QPoint(kRestingLeft, 476), platform::FormRole::Secondary) {
  setObjectName(QStringLiteral("Form2"));
  Label1 = new platform::Label(
      this, "Label1", platform::AutoSize{.topLeft = {8, 8}}, QStringLiteral("Знаков сколько?"),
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
  setOuterWidth(kWarningWidth);
  setLeft(kWarningLeft);
  Label1->setText(QStringLiteral("Сгенерированных чисел должно быть в 3 раза больше времени!"));
}

void TForm2::Timer1Timer() {
  hide();
  setOuterWidth(kRestingWidth);
  setLeft(kRestingLeft);
  Timer1->setEnabled(false);
}
