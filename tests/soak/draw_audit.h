#pragma once
// DrawAudit checks one step of the running program against a shadow of its draw source: the
// raw numbers taken since the step began must be exactly those the sampling tick (or a Super
// RND press) takes, and every draw, roll and acceptance must follow from them. It does not
// drive the program or read any widget.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/draw_source.h"
#include "engine/generator_state.h"

namespace soak {

// What the step could change, read just before it.
struct Before {
  engine::DrawSource source;  // a copy: the shadow the step is checked against
  engine::DrawMode DrawMode = engine::DrawMode::FixedOrTime;
  std::int32_t DrawBound = 0;
  std::int32_t Speed = 0;
  std::int32_t TickRoll = 0;
  std::int32_t LastDraw = 0;
  std::int32_t MouseProduct = 0;
  std::int32_t ElapsedSeconds = 0;
  std::int32_t LatestSlot = 0;
  std::int32_t LatestValue = 0;  // History[LatestSlot].Value
  bool followerRunning = false;  // Timer3
};

Before Capture(const engine::GeneratorState& state, const engine::DrawSource& source,
               bool followerRunning);

// The program after the step. The two texts are read only when a number was accepted.
struct After {
  const engine::GeneratorState& state;
  const engine::DrawSource& source;
  std::function<std::string()> methodText;   // the method box
  std::function<std::string()> displayText;  // the number display
};

struct Verdict {
  std::string fault;  // empty when the step is consistent
  bool accepted = false;
  std::optional<std::int32_t> firstRaw;  // the first raw number the step took, if any
};

// A step of virtual time of at most one sampling period, with no user action in it.
Verdict AuditTimeStep(const Before& before, const After& after);

// A user action, during which no time passed: it takes one raw number for a Super RND press
// below a non-zero slot value and none otherwise, and draws, rolls and accepts nothing.
Verdict AuditAction(const Before& before, const After& after, int rawsTaken);

}  // namespace soak
