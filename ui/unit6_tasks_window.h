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

  // Four rows, each a caption, a field for its count and a list of its units.
  // "Выключать генерирование после каждых": Секунд, Чисел, Отчетов
  platform::Label* Label1;
  platform::Edit* Edit1;
  platform::ComboBox* ComboBox1;
  // "Показывать отчет после каждых": Секунд, Чисел
  platform::Label* Label5;
  platform::Edit* Edit3;
  platform::ComboBox* ComboBox2;
  // "Генерировать Super RND после каждых": Секунд, Чисел, Отчетов
  platform::Label* Label9;
  platform::Edit* Edit5;
  platform::ComboBox* ComboBox3;
  // "Включать генерирование после каждых": Секунд, Отчетов
  platform::Label* Label2;
  platform::Edit* Edit2;
  platform::ComboBox* ComboBox4;

  platform::SpeedButton* SpeedButton1;  // Apply, which does nothing
};

extern TForm6* Form6;
