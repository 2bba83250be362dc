#pragma once
// TForm6 is the tasks window: four rows of a caption, a field and a list, and an Apply
// button. Nothing reads its fields and Apply does nothing.

#include "platform/combo_box.h"
#include "platform/controls.h"
#include "platform/error_guard.h"
#include "platform/form.h"

class TForm6 : public platform::Form {
  Q_OBJECT
 public:
  explicit TForm6(platform::ErrorGuard& guard);

  platform::Label* Label1;
  platform::Edit* Edit1;
  platform::ComboBox* ComboBox1;
  platform::Label* Label5;
  platform::Edit* Edit3;
  platform::ComboBox* ComboBox2;
  platform::Label* Label9;
  platform::Edit* Edit5;
  platform::ComboBox* ComboBox3;
  platform::Label* Label2;
  platform::Edit* Edit2;
  platform::ComboBox* ComboBox4;
  platform::SpeedButton* SpeedButton1;
};

extern TForm6* Form6;
