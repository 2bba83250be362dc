#include "engine/generator_state.h"

#include <utility>

#include "engine/wrapping.h"

namespace engine {

const HistorySlot& History::operator[](std::int32_t number) const {
  static const HistorySlot kEmpty;
  if (number < 0 || number > kLastSlot) return kEmpty;
  return slots_[static_cast<std::size_t>(number)];
}

void GeneratorState::AdvanceLatestSlot() {
  LatestSlot = LatestSlot == History::kLastSlot ? 1 : WrapAdd(LatestSlot, 1);
}

void GeneratorState::WriteLatestSlot(std::int32_t value, std::string method, std::int32_t seconds) {
  // LatestSlot is 1..kLastSlot here unless someone set it by hand; slot 0 and everything outside
  // the table stay untouched.
  if (LatestSlot < 1 || LatestSlot > History::kLastSlot) return;
  HistorySlot& slot = History.slots_[static_cast<std::size_t>(LatestSlot)];
  slot.Value = value;
  slot.Method = std::move(method);
  slot.Seconds = seconds;
}

void GeneratorState::RecordAcceptance(std::int32_t value, std::string method,
                                      std::int32_t seconds) {
  AdvanceLatestSlot();
  WriteLatestSlot(value, std::move(method), seconds);
}

}  // namespace engine
