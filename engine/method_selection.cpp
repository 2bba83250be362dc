#include "engine/method_selection.h"

#include <string>

#include "engine/methods.h"
#include "engine/text_conversion.h"
#include "engine/wrapping.h"

namespace engine {

namespace {

constexpr std::string_view kEnterPrompt = "Вводи !";
constexpr std::string_view kNotUsed = "@@__@@";
constexpr std::string_view kTooMany = "#Многовато#";
constexpr std::string_view kDigitsCaption = "Кол-во знаков";
constexpr std::string_view kKeyCaption = "Введите ключ";

// The most digits a count may ask for; the key method takes any number.
constexpr std::int32_t kDigitCap = 9;
// Multiplies the bound by ten once for every digit not yet applied. Any 32-bit value times
// 10^32 is 0 modulo 2^32, so the loop ends after at most 32 steps whatever the count.
void ApplyDigits(GeneratorState& state) {
  while (state.DigitSteps < state.DigitCount) {
    state.DrawBound = WrapMul(state.DrawBound, 10);
    state.DigitSteps = state.DigitSteps + 1;
    if (state.DrawBound == 0) state.DigitSteps = state.DigitCount;
  }
}

}  // namespace

void ChangeMethod(EngineContext& context) {
  MainWindowControls& window = context.window;
  window.SetSampling(false);
  window.SetTimeFollower(false);
  const Method* method = FindMethod(window.MethodText());
  if (!method) {  // a text of no method selects nothing
    window.SetDigitsCaption(kDigitsCaption);
    return;
  }
  switch (method->bound) {
    case BoundFrom::DigitCount:  // both fields are asked for
      window.SetSpeedText(kEnterPrompt);
      window.SetDigitsText(kEnterPrompt);
      window.SetSpeedEnabled(true);
      window.SetDigitsEnabled(true);
      window.SetDigitsCaption(kDigitsCaption);
      break;
    case BoundFrom::Key:  // the key goes into the digits field; the speed field stays as it is
      window.SetDigitsCaption(kKeyCaption);
      window.SetDigitsEnabled(true);
      context.state.DrawMode = DrawModeFor(method->bound);
      break;
    case BoundFrom::Seconds:
    case BoundFrom::MouseProduct:
    case BoundFrom::Combined:  // neither field is read
      window.SetDigitsEnabled(false);
      window.SetSpeedEnabled(false);
      window.SetSpeedText(kNotUsed);
      window.SetDigitsText(kNotUsed);
      window.SetDigitsCaption(kDigitsCaption);
      break;
  }
}

void ValidateDigits(EngineContext& context) {
  MainWindowControls& window = context.window;
  GeneratorState& state = context.state;
  if (!window.DigitsEnabled()) return;
  state.DigitCount = TextToInt(window.DigitsText(), context.decimalSeparator);
  if ((state.DigitCount >= 0 && state.DigitCount <= kDigitCap) || state.DrawMode == DrawMode::Key) {
    state.DrawBound = 1;
    state.DigitSteps = 0;
  } else {
    window.SetDigitsText(kTooMany);
  }
}

void Generate(EngineContext& context) {
  MainWindowControls& window = context.window;
  GeneratorState& state = context.state;
  if (window.SpeedEnabled()) state.Speed = TextToInt(window.SpeedText(), context.decimalSeparator);
  ApplyDigits(state);
  const Method* method = FindMethod(window.MethodText());
  if (!method) return;
  switch (method->bound) {
    case BoundFrom::DigitCount:
      window.SetSampling(true);
      if (state.DigitCount == 0) window.ShowDigitsPrompt();
      window.SetTimeFollower(false);
      state.DrawMode = DrawModeFor(method->bound);
      break;
    case BoundFrom::Seconds:
      window.SetTimeFollower(true);
      window.SetSampling(true);
      state.DrawMode = DrawModeFor(method->bound);
      break;
    case BoundFrom::MouseProduct:
    case BoundFrom::Combined:
      state.DrawMode = DrawModeFor(method->bound);
      window.SetSampling(true);
      break;
    case BoundFrom::Key:  // the method change set the mode already
      window.SetSampling(true);
      break;
  }
}

void Stop(EngineContext& context) {
  context.window.SetSampling(false);
}

void CheckTimeFollower(EngineContext& context) {
  const Method* method = FindMethod(context.window.MethodText());
  if (method && method->refreshStopsFollower == RefreshStopsFollower::Yes)
    context.window.SetTimeFollower(false);
}

}  // namespace engine
