#include "engine/sampling_tick.h"

#include "engine/text_conversion.h"
#include "engine/wrapping.h"

namespace engine {

namespace {

// The acceptance roll is a percentage: a draw is kept when the last roll is below Speed.
constexpr std::int32_t kRollRange = 100;

}  // namespace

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
  // A key that is not a number ends the tick here, before anything has changed.
  if (state.DrawMode == DrawMode::Key) {
    state.DrawBound = TextToInt(context.window.DigitsText(), context.decimalSeparator);
  }
  if (state.DrawMode == DrawMode::Mouse) {
    state.DrawBound = state.MouseProduct;
    state.Speed = kMouseSpeed;
  }
  if (state.DrawMode == DrawMode::Combined) {
    state.DrawBound =
        WrapAdd(WrapAdd(state.MouseProduct / 10, state.History[state.LatestSlot].Value),
                state.ElapsedSeconds);
    state.Speed = kCombinedSpeed;
  }
  state.LastDraw = context.source.DrawBelow(state.DrawBound);
  if (state.TickRoll < state.Speed && state.DrawBound / 10 < state.LastDraw) {
    state.AdvanceLatestSlot();
    context.window.SetDisplay(IntToText(state.LastDraw));
    state.WriteLatestSlot(state.LastDraw, context.window.MethodText(), state.ElapsedSeconds);
    context.window.EnableHistoryButton();
  }
  if (state.Speed > 0) state.TickRoll = context.source.DrawBelow(kRollRange);
}

}  // namespace engine
