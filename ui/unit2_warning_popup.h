#pragma once
// TForm2 is the frameless warning pop-up: one line of large red text that hides itself
// kShownMs after it was asked for. It decides nothing; the generator asks for its two messages.

#include <QRect>

#include "platform/time/timer.h"
#include "platform/time/timer_service.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

class TForm2 : public platform::Form {
  Q_OBJECT
 public:
  explicit TForm2(platform::TimerService& timers);

  platform::Label* Label1;  // the message, red bold 24 px
  platform::Timer* Timer1;  // hides the pop-up kShownMs after it was asked for
  static constexpr int kShownMs = 1800;
  // Where the strip stands, at rest and for Super RND's warning: ui::layout::warning.

  // Generate with no digit count: placed over the main window (mainFrame, its outer
  // geometry), alignWidth from its left edge, bottoms aligned.
  void ShowDigitsPrompt(QRect mainFrame, int alignWidth);
  // Super RND drew 0: widened across the screen.
  void ShowSuperRndWarning();
  void Timer1Timer();
};

extern TForm2* Form2;
