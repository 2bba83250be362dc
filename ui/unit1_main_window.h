#pragma once
// TForm1 is the main window: number display, counters, Super RND, the button block and the
// settings panel that slides into view. It owns the generator's timers and forwards the
// generator handlers to engine/; it holds no generator rule of its own.

#include <string>

#include "engine/engine_context.h"
#include "engine/main_window_controls.h"
#include "platform/guard/error_guard.h"
#include "platform/time/timer.h"
#include "platform/time/timer_service.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

class TForm1 : public platform::Form, public engine::MainWindowControls {
  Q_OBJECT
 public:
  TForm1(platform::TimerService& timers, platform::ErrorGuard& guard, engine::GeneratorState& state,
         engine::DrawSource& source, std::string_view decimalSeparator);

  platform::Bevel* Bevel1;  // frame of the number display; hint "Прогенерировано"
  platform::Label* Label2;  // number display: the last accepted number (F2 says it)
  platform::Label* Label5;  // "Время"
  platform::Label* Label8;  // seconds since start-up, kept by the refresh tick
  platform::Label* Label6;  // "Всего RND"
  platform::Label* Label9;  // the latest slot number, kept by the refresh tick

  platform::SpeedButton* SpeedButton8;  // Super RND (Ctrl+S)
  platform::Edit* Edit5;                // the Super RND draw
  platform::Bevel* Bevel6;              // frame of the button block
  platform::SpeedButton* SpeedButton6;  // Generate (F5, Enter)
  platform::SpeedButton* SpeedButton4;  // Stop (Shift+F5, Esc)
  platform::SpeedButton* SpeedButton2;  // Отчет: the report (Ctrl+R)
  platform::SpeedButton* SpeedButton3;  // Хронология: the viewer (Ctrl+H); off until a number
  platform::SpeedButton* SpeedButton1;  // Exit (Ctrl+Q)
  platform::SpeedButton* SpeedButton5;  // About (F1)
  platform::SpeedButton* SpeedButton7;  // Options: slides the settings panel open or shut (Ctrl+O)
  platform::SpeedButton* SpeedButton9;  // Задачи: the tasks window (Ctrl+T)
  platform::Bevel* Bevel5;              // frame of the settings panel, out of view while shut

  // The settings panel. Label3 captions Edit2: "Кол-во знаков", or "Введите ключ".
  platform::Label* Label3;        // caption of Edit2
  platform::Bevel* Bevel2;        // frame of the digits field; its width places the digits prompt
  platform::Edit* Edit2;          // digit count, or the key
  platform::Label* Label1;        // "Скорость (1-100)"
  platform::Bevel* Bevel3;        // frame of the speed field
  platform::Edit* Edit1;          // speed: the acceptance percentage
  platform::Label* Label4;        // "Способ"
  platform::Bevel* Bevel4;        // frame of the method box
  platform::ComboBox* ComboBox1;  // method box: the five methods

  // Their intervals: engine::kSamplingTickMs, ui::kRefreshTickMs, engine::kTimeFollowerMs,
  // engine::kSecondsClockMs and kSlideTickMs.
  platform::Timer* Timer1;  // sampling tick
  platform::Timer* Timer2;  // refresh tick, always running
  platform::Timer* Timer3;  // time follower
  platform::Timer* Timer4;  // seconds clock, always running
  platform::Timer* vit;     // slide open
  platform::Timer* vt;      // slide shut

  // The settings panel's slide, whose widths and steps are the layout's
  // (ui::layout::main_window).
  static constexpr int kSlideTickMs = 1;  // vit and vt: as often as the platform delivers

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

  // Exit, Отчет, Хронология, About and Задачи work from `window` (another of the program's
  // windows) on the keys they have here.
  void ShareKeysWith(QWidget* window);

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
  // The settings panel has come to rest open or shut: Options tells it, and a reader hears it.
  void tellPanelState();
  // Whether the field in focus has text selected that the user can see; then Ctrl+C is its.
  bool fieldSelectionInView() const;
  // Writes a text the user's action brings into a field or caption, and has a reader hear it.
  template <typename Control>
  void writeHeard(Control* control, const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  engine::GeneratorState& state_;
  engine::EngineContext context_;
  // Super RND's draw gave nothing and its warning came up (set by ShowSuperRndWarning).
  bool superRndWarned_ = false;
};

extern TForm1* Form1;
