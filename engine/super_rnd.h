#pragma once
// Super RND: one extra draw below the value stored in slot 3 x ElapsedSeconds.

#include "engine/engine_context.h"

namespace engine {

void SuperRnd(EngineContext& context);  // SpeedButton8Click

}  // namespace engine
