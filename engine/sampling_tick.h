#pragma once
// The seconds clock, the time follower, mouse tracking and the sampling tick: the four
// periodic or pointer-driven handlers that feed and run the generator.

#include <cstdint>

#include "engine/engine_context.h"

namespace engine {

void CountSecond(GeneratorState& state);                                 // Timer4Timer
void FollowTime(GeneratorState& state);                                  // Timer3Timer
void TrackMouse(GeneratorState& state, std::int32_t x, std::int32_t y);  // FormMouseMove
void SamplingTick(EngineContext& context);                               // Timer1Timer

}  // namespace engine
