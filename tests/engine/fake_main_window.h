#pragma once
// FakeMainWindow stands in for the main window in engine tests: plain fields that the
// handlers read and write, and a log of every write in the order it happened.
// It does not run change handlers; tests call ValidateDigits themselves where a user types.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/main_window_controls.h"

namespace engine::testing {

struct FakeMainWindow : MainWindowControls {
  // The main window as it stands at start-up.
  std::string methodText = "По установке";
  std::string speedText = "50";
  bool speedEnabled = true;
  std::string digitsText;
  bool digitsEnabled = true;
  std::string digitsCaption = "Кол-во знаков";
  std::string display;
  std::string superRndText;
  bool historyEnabled = false;
  bool sampling = false;
  bool timeFollower = false;

  // The report question: nullopt answers Cancel.
  std::optional<std::string> reportAnswer;
  std::string askedCaption, askedPrompt, askedDefault;
  std::string reportText;

  // One entry per write, e.g. "speed=Вводи !", "digits enabled", "sampling off".
  std::vector<std::string> log;

  std::string MethodText() const override { return methodText; }

  std::string SpeedText() const override { return speedText; }
  void SetSpeedText(std::string_view text) override {
    speedText = text;
    log.push_back("speed=" + speedText);
  }
  bool SpeedEnabled() const override { return speedEnabled; }
  void SetSpeedEnabled(bool enabled) override {
    speedEnabled = enabled;
    log.push_back(enabled ? "speed enabled" : "speed disabled");
  }

  std::string DigitsText() const override { return digitsText; }
  void SetDigitsText(std::string_view text) override {
    digitsText = text;
    log.push_back("digits=" + digitsText);
  }
  bool DigitsEnabled() const override { return digitsEnabled; }
  void SetDigitsEnabled(bool enabled) override {
    digitsEnabled = enabled;
    log.push_back(enabled ? "digits enabled" : "digits disabled");
  }
  void SetDigitsCaption(std::string_view text) override {
    digitsCaption = text;
    log.push_back("caption=" + digitsCaption);
  }

  void SetDisplay(std::string_view text) override {
    display = text;
    log.push_back("display=" + display);
  }
  void SetSuperRndText(std::string_view text) override {
    superRndText = text;
    log.push_back("super=" + superRndText);
  }
  void EnableHistoryButton() override {
    historyEnabled = true;
    log.push_back("history enabled");
  }

  void SetSampling(bool running) override {
    sampling = running;
    log.push_back(running ? "sampling on" : "sampling off");
  }
  void SetTimeFollower(bool running) override {
    timeFollower = running;
    log.push_back(running ? "follower on" : "follower off");
  }

  void ShowDigitsPrompt() override { log.push_back("digits prompt"); }
  void ShowSuperRndWarning() override { log.push_back("super warning"); }

  std::string AskReportNumber(std::string_view caption, std::string_view prompt,
                              std::string_view defaultText) override {
    askedCaption = caption;
    askedPrompt = prompt;
    askedDefault = defaultText;
    log.push_back("ask");
    return reportAnswer.value_or(std::string(defaultText));
  }
  void ShowReport(std::string_view text) override {
    reportText = text;
    log.push_back("report shown");
  }
};

}  // namespace engine::testing
