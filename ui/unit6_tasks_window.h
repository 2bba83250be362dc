#pragma once
// TForm6 is the tasks window: four rows of a caption, a field and a list, and an Apply
// button. Nothing reads its fields and Apply does nothing.

#include "platform/guard/error_guard.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

class TForm6 : public platform::Form {
  Q_OBJECT
 public:
  explicit TForm6(platform::ErrorGuard& guard);

  platform::Label* Label1;  // "Выключать генерирование после каждых"
  platform::Edit* Edit1;    // its count
  platform::ComboBox* ComboBox1;  // its unit: Секунд, Чисел, Отчетов
  platform::Label* Label5;        // "Показывать отчет после каждых"
  platform::Edit* Edit3;          // its count
  platform::ComboBox* ComboBox2;  // its unit: Секунд, Чисел
  platform::Label* Label9;        // "Генерировать Super RND после каждых"
  platform::Edit* Edit5;          // its count
  platform::ComboBox* ComboBox3;  // its unit: Секунд, Чисел, Отчетов
  platform::Label* Label2;  // "Включать генерирование после каждых"
  platform::Edit* Edit2;    // its count
  platform::ComboBox* ComboBox4;        // its unit: Секунд, Отчетов
  platform::SpeedButton* SpeedButton1;  // Apply, which does nothing
};

extern TForm6* Form6;
