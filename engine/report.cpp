/*
 * Stops sampling and the time follower, asks for a slot number and describes that history slot in
 * the report window. The slot supplies the value, recorded method and seconds, while the method
 * box's current text decides how the speed line reads and whether the seconds appear.
 * ComposeReport only builds the string; Report does the asking and showing.
 */
#include "engine/report.h"

#include "engine/methods.h"
#include "engine/text_conversion.h"

namespace engine {

std::string ComposeReport(const GeneratorState& state, std::int32_t number,
                          std::string_view methodText, std::string_view speedText) {
  const HistorySlot& slot = state.History[number];
  std::string text = "            ~ОТЧЕТ~       \n";
  text += "Случайное число №";
  text += IntToText(number);
  text += " = ";
  text += IntToText(slot.Value);
  text += "\nСпособ генерирования - ";
  text += slot.Method;
  text += "\nСкорость - ";
  // Null for an unlisted text, which then gets the speed text and no seconds line.
  const Method* method = FindMethod(methodText);
  if (method && method->reportedSpeed == ReportedSpeed::NoMeaning) {
    text += " не имеет значения\n";
  } else {
    text += speedText;
    text += " Случайников\n";
  }
  if (method && method->bound == BoundFrom::Seconds) {
    text += "Времени прошло ";
    text += IntToText(slot.Seconds);
    text += " секунд(ы/а)";
  }
  return text;
}

void Report(EngineContext& context) {
  MainWindowControls& window = context.window;
  GeneratorState& state = context.state;
  window.SetSampling(false);
  window.SetTimeFollower(false);
  const std::string answer =
      window.AskReportNumber("Вопрос на засыпку", "Номер числа", IntToText(state.LatestSlot));
  // An answer that is not a number throws here, so ReportNumber stays unchanged and no report is
  // shown.
  state.ReportNumber = TextToInt(answer, context.decimalSeparator);
  window.ShowReport(
      ComposeReport(state, state.ReportNumber, window.MethodText(), window.SpeedText()));
  // The question pumped events while it was open; make sure nothing was restarted meanwhile.
  window.SetSampling(false);
  window.SetTimeFollower(false);
}

}  // namespace engine
