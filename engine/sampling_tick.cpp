/*
 * Draws numbers below a changing bound and records those that pass. CountSecond, FollowTime and
 * TrackMouse only leave values in the shared GeneratorState, from which SamplingTick takes its
 * bound according to DrawMode. Each tick tests a roll left by an earlier one.
 */
#include "engine/sampling_tick.h"

#include "engine/methods.h"
#include "engine/text_conversion.h"
#include "engine/wrapping.h"

namespace engine {

void CountSecond(GeneratorState& state) {
  state.ElapsedSeconds = WrapAdd(state.ElapsedSeconds, 1);
}

void FollowTime(GeneratorState& state) {
  state.DrawBound = state.ElapsedSeconds;
}

void TrackMouse(GeneratorState& state, std::int32_t x, std::int32_t y) {
  state.MouseProduct = WrapMul(x, y);
}

void SamplingTick(EngineContext& context) {
  GeneratorState& state = context.state;
  switch (state.DrawMode) {
    case DrawMode::Key:
      // A key that is not a number ends the tick here, before anything has changed.
      state.DrawBound = TextToInt(context.window.DigitsText(), context.decimalSeparator);
      break;
    case DrawMode::Mouse:
      state.DrawBound = state.MouseProduct;
      break;
    case DrawMode::Combined:
      // Product 1234, latest value 50 and 7 seconds give 123 + 50 + 7 = 180.
      state.DrawBound =
          WrapAdd(WrapAdd(state.MouseProduct / 10, state.History[state.LatestSlot].Value),
                  state.ElapsedSeconds);
      break;
    case DrawMode::FixedOrTime:  // what Generate or the time follower left
      break;
  }
  if (const Method* forcing = ForcingSpeed(state.DrawMode)) state.Speed = forcing->forcedSpeed;
  state.LastDraw = context.source.DrawBelow(state.DrawBound);
  // Both tests are strict: at bound 1000 a draw of 100 is dropped and 101 kept, and a roll of 50
  // needs Speed 51.
  if (state.TickRoll < state.Speed && state.DrawBound / 10 < state.LastDraw) {
    state.AdvanceLatestSlot();
    context.window.SetDisplay(IntToText(state.LastDraw));
    state.WriteLatestSlot(state.LastDraw, context.window.MethodText(), state.ElapsedSeconds);
    context.window.EnableHistoryButton();
  }
  // At Speed 0 or below the old roll stays and the source is not asked again.
  if (state.Speed > 0) state.TickRoll = context.source.DrawBelow(kRollRange);
}

}  // namespace engine
