#pragma once
// GeneratorState is the one process-wide record of generator variables and the history of
// accepted draws. It holds data and the rules that keep it consistent; it does no drawing.

#include <array>
#include <cstdint>
#include <string>

namespace engine {

struct HistorySlot {
  std::int32_t Value = 0;
  std::string Method;  // the method box's text when the value was accepted
  std::int32_t Seconds = 0;
};

// Slots 0..kLastSlot; slot 0 is never written. A number outside the table reads as an empty
// slot and touches nothing.
class History {
 public:
  static constexpr std::int32_t kLastSlot = 1000;  // the slot count: numbers 1..kLastSlot

  const HistorySlot& operator[](std::int32_t number) const;

 private:
  friend struct GeneratorState;
  std::array<HistorySlot, kLastSlot + 1> slots_{};
};

// How the sampling tick finds its bound; the values are the original's 0..3.
enum class DrawMode : std::int32_t {
  FixedOrTime = 0,  // the bound Generate left, or the seconds the time follower copies
  Mouse = 1,        // the mouse product
  Combined = 2,     // mouse product / 10 + latest value + seconds
  Key = 3,          // the key in the digits field, read every tick
};

// Speed before any Generate, and the speed field's text at start-up.
inline constexpr std::int32_t kStartSpeed = 50;

struct GeneratorState {
  engine::History History;  // qualified: the member shares the type's name

  std::int32_t LatestSlot = 0;
  engine::DrawMode DrawMode = engine::DrawMode::FixedOrTime;  // qualified, as History
  std::int32_t DrawBound = 1;
  std::int32_t Speed = kStartSpeed;
  std::int32_t TickRoll = 0;
  std::int32_t DigitCount = 0;
  std::int32_t DigitSteps = 0;
  std::int32_t LastDraw = 0;
  std::int32_t MouseProduct = 0;
  std::int32_t ReportNumber = 0;
  std::int32_t ElapsedSeconds = 0;
  std::int32_t ViewerNumber = 0;
  std::int32_t OptionsOpen = 0;
  std::int32_t FollowLatest = 0;

  // The only way into the history: LatestSlot advances (kLastSlot wraps to 1), then the new
  // slot gets the three columns.
  void RecordAcceptance(std::int32_t value, std::string method, std::int32_t seconds);
  // RecordAcceptance in its two halves, for the sampling tick, which shows the number on
  // the display between them.
  void AdvanceLatestSlot();
  void WriteLatestSlot(std::int32_t value, std::string method, std::int32_t seconds);
};

}  // namespace engine
