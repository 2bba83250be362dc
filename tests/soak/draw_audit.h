#pragma once
// DrawAudit checks one step of the running program against a shadow of its draw source: the
// raw numbers taken since the step began must be exactly those the sampling tick (or a Super
// RND press) takes, and every draw, roll and acceptance must follow from them. It does not
// drive the program or read any widget.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "engine/draw_source.h"
#include "engine/generator_state.h"

namespace soak {

// Every field of GeneratorState, by what a step of time (no user action in it) may do to it.
// A field added to the state and not named here fails the build (the static_assert below), so
// the audit never passes over a new field unawares.
struct StateFields {
  using State = engine::GeneratorState;
  // Followed through the draws against the shadow source; Before holds each as it was.
  static constexpr auto kDrawn =
      std::tuple{&State::History, &State::LatestSlot, &State::DrawMode, &State::DrawBound,
                 &State::Speed,   &State::TickRoll,   &State::LastDraw, &State::ElapsedSeconds};
  // Written by user actions only: a step of time leaves them as they were.
  static constexpr std::array kSteady = {&State::DigitCount, &State::DigitSteps,
                                         &State::MouseProduct, &State::ReportNumber,
                                         &State::FollowLatest};
  // Written by the windows' own timers, which the draws do not explain: the refresh copies the
  // viewer's entry into ViewerNumber, the slide sets OptionsOpen where it stops.
  static constexpr auto kWindows = std::tuple{&State::ViewerNumber, &State::OptionsOpen};
};

namespace detail {
// Stands for any field in an aggregate initialisation that is never evaluated.
struct AnyField {
  template <typename Field>
  operator Field() const;  // NOLINT(google-explicit-constructor): converts to every field
};
// The number of fields of an aggregate: the most initialisers it takes.
template <typename Aggregate, typename... Fields>
constexpr std::size_t FieldCount() {
  if constexpr (requires { Aggregate{Fields{}..., AnyField{}}; })
    return FieldCount<Aggregate, Fields..., AnyField>();
  else
    return sizeof...(Fields);
}
}  // namespace detail

static_assert(std::tuple_size_v<decltype(StateFields::kDrawn)> + StateFields::kSteady.size() +
                      std::tuple_size_v<decltype(StateFields::kWindows)> ==
                  detail::FieldCount<engine::GeneratorState>(),
              "GeneratorState has a field that StateFields does not name: say there what a "
              "step of time may do to it");

// What the step could change, read just before it.
struct Before {
  engine::DrawSource source;  // a copy: the shadow the step is checked against
  engine::DrawMode DrawMode = engine::DrawMode::FixedOrTime;
  std::int32_t DrawBound = 0;
  std::int32_t Speed = 0;
  std::int32_t TickRoll = 0;
  std::int32_t LastDraw = 0;
  std::int32_t ElapsedSeconds = 0;
  std::int32_t LatestSlot = 0;
  std::int32_t LatestValue = 0;                                    // History[LatestSlot].Value
  bool followerRunning = false;                                    // Timer3
  std::array<std::int32_t, StateFields::kSteady.size()> steady{};  // in StateFields' order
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
