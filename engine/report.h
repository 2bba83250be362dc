#pragma once
// The report: asks for a slot number and describes that slot in the report window.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine_context.h"

namespace engine {

// The report text for slot `number`; the speed and seconds lines follow the method box's
// and the speed field's texts as given, not the method recorded in the slot.
std::string ComposeReport(const GeneratorState& state, std::int32_t number,
                          std::string_view methodText, std::string_view speedText);

void Report(EngineContext& context);  // SpeedButton2Click

}  // namespace engine
