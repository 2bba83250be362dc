#pragma once
// TForm1 is the main window: number display, counters, Super RND, the button block and the
// settings panel that slides into view. It owns the generator's timers and forwards the
// generator handlers to engine/; it holds no generator rule of its own.

#include <string>

#include "engine/engine_context.h"
#include "engine/main_window_controls.h"
#include "platform/combo_box.h"
#include "platform/controls.h"
#include "platform/error_guard.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "platform/timer_service.h"

class TForm1 : public platform::Form, public engine::MainWindowControls {
  Q_OBJECT
 public:
  TForm1(platform::TimerService& timers, platform::ErrorGuard& guard, engine::GeneratorState& state,
         engine::DrawSource& source, std::string_view decimalSeparator);

  platform::Bevel* Bevel1;
  platform::Label* Label2;
  platform::Label* Label5;
  platform::Label* Label8;
  platform::Label* Label6;
  platform::Label* Label9;
  platform::SpeedButton* SpeedButton8;
  platform::Edit* Edit5;
  platform::Bevel* Bevel6;
  platform::SpeedButton* SpeedButton6;
  platform::SpeedButton* SpeedButton4;
  platform::SpeedButton* SpeedButton2;
  platform::SpeedButton* SpeedButton3;
  platform::SpeedButton* SpeedButton1;
  platform::SpeedButton* SpeedButton5;
  platform::SpeedButton* SpeedButton7;
  platform::SpeedButton* SpeedButton9;
  platform::Bevel* Bevel5;
  platform::Label* Label3;
  platform::Bevel* Bevel2;
  platform::Edit* Edit2;
  platform::Label* Label1;
  platform::Bevel* Bevel3;
  platform::Edit* Edit1;
  platform::Label* Label4;
  platform::Bevel* Bevel4;
  platform::ComboBox* ComboBox1;

  platform::Timer* Timer1;
  platform::Timer* Timer2;
  platform::Timer* Timer3;
  platform::Timer* Timer4;
  platform::Timer* vit;
  platform::Timer* vt;

  void FormCreate();
  void FormMouseMove(int x, int y);
  void ComboBox1Change();
  void Edit2Change();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton6Click();
  void SpeedButton7Click();
  void SpeedButton8Click();
  void SpeedButton9Click();
  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();
  void Timer4Timer();
  void vitTimer();
  void vtTimer();

  // The refresh tick's counters: "Время" and "Всего RND".
  void ShowCounters(std::int32_t elapsedSeconds, std::int32_t latestSlot);

  std::string MethodText() const override;
  std::string SpeedText() const override;
  void SetSpeedText(std::string_view text) override;
  bool SpeedEnabled() const override;
  void SetSpeedEnabled(bool enabled) override;
  std::string DigitsText() const override;
  void SetDigitsText(std::string_view text) override;
  bool DigitsEnabled() const override;
  void SetDigitsEnabled(bool enabled) override;
  void SetDigitsCaption(std::string_view text) override;
  void SetDisplay(std::string_view text) override;
  void SetSuperRndText(std::string_view text) override;
  void EnableHistoryButton() override;
  void SetSampling(bool running) override;
  void SetTimeFollower(bool running) override;
  void ShowDigitsPrompt() override;
  void ShowSuperRndWarning() override;
  std::string AskReportNumber(std::string_view caption, std::string_view prompt,
                              std::string_view defaultText) override;
  void ShowReport(std::string_view text) override;

 private:
  void buildControls();
  void buildTimers(platform::TimerService& timers);
  // Every handler, with the keys for every button and for copying the shown number (none
  // that a field types); last, FormCreate.
  void wire(platform::ErrorGuard& guard);
  // The number in the display goes to the clipboard (Ctrl+C, the display's menu).
  void copyShownNumber();
  // A screen reader speaks the number in the display (F2).
  void sayShownNumber();
  void showDisplayMenu(QWidget* control, QPoint at);
  // Whether the field in focus has text selected that the user can see; then Ctrl+C is its.
  bool fieldSelectionInView() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  engine::GeneratorState& state_;
  engine::EngineContext context_;
};

extern TForm1* Form1;
