#pragma once
// The seconds clock, the time follower, mouse tracking and the sampling tick: the four
// periodic or pointer-driven handlers that feed and run the generator.

#include <cstdint>

#include "engine/engine_context.h"

namespace engine {

// How often the main window runs each of them, in milliseconds. 1 ms means as often as the
// platform's timer service delivers; nothing depends on the exact rate.
inline constexpr int kSamplingTickMs = 100;   // Timer1
inline constexpr int kTimeFollowerMs = 1;     // Timer3
inline constexpr int kSecondsClockMs = 1000;  // Timer4: one second of ElapsedSeconds

// The acceptance roll is a percentage: a tick keeps its draw when the last roll is below
// Speed, so a Speed of kRollRange or more always passes.
inline constexpr std::int32_t kRollRange = 100;

void CountSecond(GeneratorState& state);                                 // Timer4Timer
void FollowTime(GeneratorState& state);                                  // Timer3Timer
void TrackMouse(GeneratorState& state, std::int32_t x, std::int32_t y);  // FormMouseMove
void SamplingTick(EngineContext& context);                               // Timer1Timer

}  // namespace engine
