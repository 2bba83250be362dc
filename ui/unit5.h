#pragma once
// TForm5 is the About window: the program's picture, name, version and two credit lines.
// It has no behaviour beyond hiding itself.

#include "platform/controls.h"
#include "platform/error_guard.h"
#include "platform/form.h"

class TForm5 : public platform::Form {
  Q_OBJECT
 public:
  explicit TForm5(platform::ErrorGuard& guard);

  platform::Bevel* Bevel3;
  platform::Picture* Image1;
  platform::Label* Label3;
  platform::Label* Label4;
  platform::Bevel* Bevel2;
  platform::Label* Label1;
  platform::Label* Label2;
  platform::Bevel* Bevel1;
  platform::SpeedButton* SpeedButton1;

  void SpeedButton1Click();
};

extern TForm5* Form5;
