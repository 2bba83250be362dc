#pragma once
// TForm4 is the report window: one fixed label that shows the report it is given and an OK
// button that hides the window. It composes nothing itself.

#include "platform/guard/error_guard.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

class TForm4 : public platform::Form {
  Q_OBJECT
 public:
  explicit TForm4(platform::ErrorGuard& guard);

  platform::Label* Label1;              // the report text, cut where it does not fit
  platform::SpeedButton* SpeedButton1;  // OK: hides the window (Esc, Enter)

  // Replaces the text and shows (or raises) the window.
  void ShowReport(const QString& text);

  void SpeedButton1Click();
};

extern TForm4* Form4;
