#pragma once
// MainWindowControls is what the generator handlers read and write on the main window:
// the method box, the two fields and their caption, the displays, the History button, the
// two timers they switch, the warning pop-up and the report. The main window implements it
// by forwarding to its controls; engine tests implement it with a plain struct.

#include <string>
#include <string_view>

namespace engine {

class MainWindowControls {
 public:
  virtual ~MainWindowControls() = default;

  virtual std::string MethodText() const = 0;  // ComboBox1

  virtual std::string SpeedText() const = 0;  // Edit1
  virtual void SetSpeedText(std::string_view text) = 0;
  virtual bool SpeedEnabled() const = 0;
  virtual void SetSpeedEnabled(bool enabled) = 0;

  // Edit2. Program writes never run the digits validation.
  virtual std::string DigitsText() const = 0;
  virtual void SetDigitsText(std::string_view text) = 0;
  virtual bool DigitsEnabled() const = 0;
  virtual void SetDigitsEnabled(bool enabled) = 0;
  virtual void SetDigitsCaption(std::string_view text) = 0;  // Label3

  virtual void SetDisplay(std::string_view text) = 0;       // Label2
  virtual void SetSuperRndText(std::string_view text) = 0;  // Edit5
  virtual void EnableHistoryButton() = 0;                   // SpeedButton3

  // Enabling a running timer leaves its countdown untouched.
  virtual void SetSampling(bool running) = 0;      // Timer1
  virtual void SetTimeFollower(bool running) = 0;  // Timer3

  virtual void ShowDigitsPrompt() = 0;     // warning pop-up, "Знаков сколько?"
  virtual void ShowSuperRndWarning() = 0;  // warning pop-up, the Super RND text

  // The modal question; OK gives the edited text, Cancel or closing gives defaultText.
  virtual std::string AskReportNumber(std::string_view caption, std::string_view prompt,
                                      std::string_view defaultText) = 0;
  // Replaces the report window's text and shows (or raises) the window.
  virtual void ShowReport(std::string_view text) = 0;
};

}  // namespace engine
