#pragma once
// EngineContext bundles what every generator handler works on: the process-wide state, the
// draw source, the main window's controls and the user's decimal separator. It owns nothing.

#include <string_view>

#include "engine/draw_source.h"
#include "engine/generator_state.h"
#include "engine/main_window_controls.h"

namespace engine {

struct EngineContext {
  GeneratorState& state;
  DrawSource& source;
  MainWindowControls& window;
  std::string_view decimalSeparator;
};

}  // namespace engine
