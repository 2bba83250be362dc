#include "engine/super_rnd.h"

#include "engine/text_conversion.h"
#include "engine/wrapping.h"

namespace engine {

void SuperRnd(EngineContext& context) {
  const GeneratorState& state = context.state;
  // Beyond History::kLastSlot / kSuperRndFactor seconds the slot number leaves the table and
  // reads as empty, so the draw gives 0.
  const std::int32_t number = WrapMul(state.ElapsedSeconds, kSuperRndFactor);
  const std::int32_t drawn = context.source.DrawBelow(state.History[number].Value);
  context.window.SetSuperRndText(IntToText(drawn));
  if (drawn == 0) {
    context.window.SetSuperRndText("~$#$#$#$~");
    context.window.ShowSuperRndWarning();
  }
}

}  // namespace engine
