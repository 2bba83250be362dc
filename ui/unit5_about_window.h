#pragma once
// TForm5 is the About window: the program's picture, name, version and two credit lines.
// It has no behaviour beyond hiding itself.

#include "platform/guard/error_guard.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

class TForm5 : public platform::Form {
  Q_OBJECT
 public:
  explicit TForm5(platform::ErrorGuard& guard);

  platform::Bevel* Bevel3;              // frame around the picture
  platform::Picture* Image1;            // the program's picture
  platform::Label* Label3;              // "Зерникс"
  platform::Label* Label4;              // the version, "Версия  2.0 B"
  platform::Bevel* Bevel2;              // separator
  platform::Label* Label1;              // author credit
  platform::Label* Label2;              // maker credit
  platform::Bevel* Bevel1;              // separator
  platform::SpeedButton* SpeedButton1;  // OK: hides the window (Esc, Enter)

  void SpeedButton1Click();
};

extern TForm5* Form5;
