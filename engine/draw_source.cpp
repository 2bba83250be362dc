#include "engine/draw_source.h"

namespace engine {

namespace {
constexpr std::uint32_t kSeedMultiplier = 22695477;
constexpr std::uint64_t kStateMultiplier = 0x0000015A00004E35;
}  // namespace

DrawSource DrawSource::SeededWith(std::uint32_t seed) {
  return DrawSource(static_cast<std::uint32_t>(seed * kSeedMultiplier + 1));
}

std::int32_t DrawSource::NextRaw() {
  state_ = state_ * kStateMultiplier + 1;
  return static_cast<std::int32_t>((state_ >> 32) & 0x7FFFFFFF);
}

std::int32_t DrawSource::DrawBelow(std::int32_t bound) {
  if (bound == 0) return 0;
  // The dividend is never negative, so even INT32_MIN as divisor cannot overflow.
  return NextRaw() % bound;
}

}  // namespace engine
