#pragma once
// DrawSource is the program's one pseudo-random source: a 64-bit linear congruential
// state that yields non-negative 31-bit numbers and draws below a bound.
// It never reads a clock; every run that starts from the same seed draws the same sequence.

#include <cstdint>

namespace engine {

class DrawSource {
 public:
  // The state that seeding with 1 gives; the program seeds with 1 at start-up.
  static constexpr std::uint64_t kInitialState = 22695478;

  // Low word = seed advanced once by x * 22695477 + 1 (mod 2^32), high word = 0.
  static DrawSource SeededWith(std::uint32_t seed);

  DrawSource() = default;

  // Advances the state and returns its upper 32 bits with the top bit cleared.
  std::int32_t NextRaw();
  // 0 without advancing for a bound of 0; otherwise NextRaw() % bound, truncated toward
  // zero, so never negative, also for a negative bound.
  std::int32_t DrawBelow(std::int32_t bound);

  std::uint64_t state() const { return state_; }

 private:
  explicit DrawSource(std::uint64_t state) : state_(state) {}
  std::uint64_t state_ = kInitialState;
};

}  // namespace engine
