#pragma once
// The handlers behind the method box, the digits-or-key field, Generate and Stop. Together
// they decide DrawMode, DrawBound, Speed and which of the sampling tick and the time
// follower run.

#include "engine/engine_context.h"

namespace engine {

void ChangeMethod(EngineContext& context);    // ComboBox1Change
void ValidateDigits(EngineContext& context);  // Edit2Change
void Generate(EngineContext& context);        // SpeedButton6Click
void Stop(EngineContext& context);            // SpeedButton4Click
// The refresh tick's first step: under the methods whose row says so the time follower stops,
// whatever started it.
void CheckTimeFollower(EngineContext& context);  // Timer2Timer

}  // namespace engine
