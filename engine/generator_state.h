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

// Each field says what it holds and who writes it. A field added here must be named in the
// soak's draw audit too (tests/soak/draw_audit.h), which fails to build until it is.
struct GeneratorState {
  // The accepted draws; the sampling tick writes them (RecordAcceptance and its halves).
  engine::History History;  // qualified: the member shares the type's name

  // The slot of the latest accepted draw, 0 before the first; the sampling tick advances it.
  std::int32_t LatestSlot = 0;
  // How the sampling tick finds its bound; Generate sets it, the change to the key method too.
  engine::DrawMode DrawMode = engine::DrawMode::FixedOrTime;  // qualified, as History
  // The bound the tick draws below: the digits' check resets it to 1, Generate multiplies it
  // up, the time follower copies the seconds in, and the tick sets it in the other modes.
  std::int32_t DrawBound = 1;
  // The percentage a roll must stay below: Generate reads the speed field, the tick forces it.
  std::int32_t Speed = kStartSpeed;
  // The roll the next tick tests against Speed; each tick rolls it after its draw.
  std::int32_t TickRoll = 0;
  // The number last typed into the digits field, a digit count or the key; the digits' check
  // writes it.
  std::int32_t DigitCount = 0;
  // How many of DigitCount's tens Generate has multiplied into DrawBound; the digits' check
  // sets it back to 0.
  std::int32_t DigitSteps = 0;
  // The tick's latest draw, accepted or not; the sampling tick writes it.
  std::int32_t LastDraw = 0;
  // x × y of the pointer over the main window's bare client area; the mouse move writes it.
  std::int32_t MouseProduct = 0;
  // The slot number the report's question was answered with; the report writes it.
  std::int32_t ReportNumber = 0;
  // The seconds since start-up; the seconds clock counts them.
  std::int32_t ElapsedSeconds = 0;
  // The slot the viewer shows: the refresh tick reads it from the viewer's entry.
  std::int32_t ViewerNumber = 0;
  // 1 while the settings panel stands open, 0 while shut; the slide sets it where it stops.
  std::int32_t OptionsOpen = 0;
  // 1 while the viewer follows the latest slot, 0 otherwise; the viewer's follow toggle sets it.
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
