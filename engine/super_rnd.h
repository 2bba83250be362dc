#pragma once
// Super RND: one extra draw below the value stored in slot kSuperRndFactor x ElapsedSeconds.

#include <cstdint>

#include "engine/engine_context.h"

namespace engine {

// The slot looked up is this many times the seconds since start-up.
inline constexpr std::int32_t kSuperRndFactor = 3;

void SuperRnd(EngineContext& context);  // SpeedButton8Click

}  // namespace engine
