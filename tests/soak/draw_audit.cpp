#include "draw_audit.h"

#include <array>
#include <sstream>
#include <vector>

#include "engine/methods.h"
#include "engine/text_conversion.h"
#include "engine/wrapping.h"

namespace soak {

namespace {

constexpr int kMaxRaws = 3;

struct Raws {
  int count = -1;  // -1: the state is not reached within kMaxRaws steps
  std::array<std::int32_t, kMaxRaws> values{};
};

Raws RawsBetween(engine::DrawSource from, std::uint64_t to) {
  Raws raws;
  for (int k = 0; k <= kMaxRaws; ++k) {
    if (from.state() == to) {
      raws.count = k;
      return raws;
    }
    if (k < kMaxRaws) raws.values[static_cast<std::size_t>(k)] = from.NextRaw();
  }
  return raws;
}

std::int32_t NextSlot(std::int32_t slot) {
  return slot == engine::History::kLastSlot ? 1 : slot + 1;
}

bool OneOf(std::int32_t value, const std::vector<std::int32_t>& allowed) {
  for (const std::int32_t a : allowed)
    if (a == value) return true;
  return false;
}

// The bounds the tick may have drawn below. The time follower runs on its own beat, so in
// the time method the bound is the seconds of this or of the previous second, or, before
// the follower's first beat, what Generate left.
std::vector<std::int32_t> BoundsInForce(const Before& b, const engine::GeneratorState& s) {
  switch (b.DrawMode) {
    case engine::DrawMode::Mouse:
      return {s.MouseProduct};
    case engine::DrawMode::Combined: {
      const std::int32_t base = engine::WrapAdd(s.MouseProduct / 10, b.LatestValue);
      return {engine::WrapAdd(base, b.ElapsedSeconds), engine::WrapAdd(base, s.ElapsedSeconds)};
    }
    case engine::DrawMode::Key:
      return {s.DrawBound};
    case engine::DrawMode::FixedOrTime:
      break;
  }
  if (b.followerRunning)
    return {b.DrawBound, s.ElapsedSeconds, engine::WrapAdd(s.ElapsedSeconds, -1)};
  return {b.DrawBound};
}

// What DrawBound may hold after the step when the tick drew below `bound`.
std::vector<std::int32_t> BoundsAfter(const Before& b, const engine::GeneratorState& s,
                                      std::int32_t bound) {
  if (b.DrawMode == engine::DrawMode::FixedOrTime && b.followerRunning)
    return {bound, s.ElapsedSeconds, engine::WrapAdd(s.ElapsedSeconds, -1)};
  return {bound};
}

std::string Describe(const Before& b, const engine::GeneratorState& s, const Raws& raws) {
  std::ostringstream out;
  out << "mode " << static_cast<int>(b.DrawMode) << ", bound " << b.DrawBound << " -> "
      << s.DrawBound << ", speed " << b.Speed << " -> " << s.Speed << ", roll " << b.TickRoll
      << " -> " << s.TickRoll << ", last draw " << b.LastDraw << " -> " << s.LastDraw
      << ", latest slot " << b.LatestSlot << " -> " << s.LatestSlot << ", seconds "
      << b.ElapsedSeconds << " -> " << s.ElapsedSeconds << ", mouse " << s.MouseProduct
      << ", follower " << b.followerRunning << ", raws taken " << raws.count;
  for (int k = 0; k < raws.count; ++k) out << (k ? ", " : " (") << raws.values[k];
  if (raws.count > 0) out << ")";
  return out.str();
}

// Checks a tick that drew below `bound` with `speed` and took `raws`. Empty when it fits.
std::string CheckTick(const Before& b, const After& after, const Raws& raws, std::int32_t bound,
                      std::int32_t speed, bool& accepted) {
  const engine::GeneratorState& s = after.state;
  const int needed = (bound != 0 ? 1 : 0) + (speed > 0 ? 1 : 0);
  if (needed != raws.count) return "raw count does not fit bound " + std::to_string(bound);
  const std::int32_t draw = bound != 0 ? raws.values[0] % bound : 0;
  const std::int32_t roll =
      speed > 0 ? raws.values[static_cast<std::size_t>(raws.count - 1)] % engine::kRollRange
                : b.TickRoll;
  if (s.LastDraw != draw) return "LastDraw is not the draw below " + std::to_string(bound);
  if (s.TickRoll != roll) return "TickRoll is not the roll that followed the draw";
  if (!OneOf(s.DrawBound, BoundsAfter(b, s, bound))) return "DrawBound moved unexplained";
  accepted = b.TickRoll < speed && bound / 10 < draw;
  if (!accepted) {
    if (s.LatestSlot != b.LatestSlot) return "a rejected draw advanced LatestSlot";
    return {};
  }
  const std::int64_t magnitude = bound < 0 ? -static_cast<std::int64_t>(bound) : bound;
  if (draw < 0 || draw >= magnitude || draw <= bound / 10)
    return "accepted value outside the bound " + std::to_string(bound);
  if (s.LatestSlot != NextSlot(b.LatestSlot)) return "an acceptance did not advance LatestSlot";
  const engine::HistorySlot& slot = s.History[s.LatestSlot];
  if (slot.Value != draw) return "the new slot does not hold LastDraw";
  if (slot.Seconds != b.ElapsedSeconds && slot.Seconds != s.ElapsedSeconds)
    return "the new slot's seconds are not the elapsed seconds";
  if (slot.Method != after.methodText()) return "the new slot's method is not the method box's";
  if (after.displayText() != engine::IntToText(draw)) return "the display does not show it";
  return {};
}

}  // namespace

Before Capture(const engine::GeneratorState& state, const engine::DrawSource& source,
               bool followerRunning) {
  Before b;
  b.source = source;
  b.DrawMode = state.DrawMode;
  b.DrawBound = state.DrawBound;
  b.Speed = state.Speed;
  b.TickRoll = state.TickRoll;
  b.LastDraw = state.LastDraw;
  b.ElapsedSeconds = state.ElapsedSeconds;
  b.LatestSlot = state.LatestSlot;
  b.LatestValue = state.History[state.LatestSlot].Value;
  b.followerRunning = followerRunning;
  for (std::size_t k = 0; k < StateFields::kSteady.size(); ++k)
    b.steady[k] = state.*StateFields::kSteady[k];
  return b;
}

Verdict AuditTimeStep(const Before& b, const After& after) {
  const engine::GeneratorState& s = after.state;
  const Raws raws = RawsBetween(b.source, after.source.state());
  Verdict verdict;
  if (raws.count > 0) verdict.firstRaw = raws.values[0];
  const auto fail = [&](const std::string& what) {
    verdict.fault = what + " [" + Describe(b, s, raws) + "]";
    return verdict;
  };
  if (s.DrawMode != b.DrawMode) return fail("DrawMode changed without a user action");
  if (s.LatestSlot < 0 || s.LatestSlot > engine::History::kLastSlot)
    return fail("LatestSlot left 0..kLastSlot");
  if (s.ElapsedSeconds != b.ElapsedSeconds && s.ElapsedSeconds != b.ElapsedSeconds + 1)
    return fail("the seconds clock jumped");
  for (std::size_t k = 0; k < StateFields::kSteady.size(); ++k)
    if (s.*StateFields::kSteady[k] != b.steady[k])
      return fail("a field that only the user's actions write changed in a step of time (" +
                  std::to_string(k) + " of StateFields::kSteady)");
  const std::vector<std::int32_t> bounds = BoundsInForce(b, s);

  if (raws.count == 0) {
    // No tick, or one that drew below 0 with no roll: such a tick takes nothing and leaves
    // LastDraw 0.
    const bool silentTick = s.LastDraw == 0 && s.Speed <= 0 && OneOf(0, bounds);
    if (s.LatestSlot != b.LatestSlot) return fail("accepted without drawing");
    if (s.TickRoll != b.TickRoll) return fail("TickRoll changed without drawing");
    if (s.LastDraw != b.LastDraw && !silentTick) return fail("LastDraw changed without drawing");
    if (s.Speed != b.Speed) return fail("Speed changed without a tick");
    std::vector<std::int32_t> resting = BoundsAfter(b, s, b.DrawBound);
    if (b.DrawMode == engine::DrawMode::Key && silentTick) resting.push_back(0);
    if (!OneOf(s.DrawBound, resting)) return fail("DrawBound changed without a tick");
    return verdict;
  }
  if (raws.count < 0 || raws.count > 2) return fail("the draw source moved beyond one tick");

  std::int32_t speed = b.Speed;
  if (const engine::Method* forcing = engine::ForcingSpeed(b.DrawMode))
    speed = forcing->forcedSpeed;
  if (s.Speed != speed) return fail("Speed is not the one the method uses");
  std::string why;
  for (const std::int32_t bound : bounds) {
    bool accepted = false;
    const std::string misfit = CheckTick(b, after, raws, bound, speed, accepted);
    if (misfit.empty()) {
      verdict.accepted = accepted;
      return verdict;
    }
    why += (why.empty() ? "" : "; ") + misfit;
  }
  return fail(why);
}

Verdict AuditAction(const Before& b, const After& after, int rawsTaken) {
  const engine::GeneratorState& s = after.state;
  const Raws raws = RawsBetween(b.source, after.source.state());
  Verdict verdict;
  if (raws.count > 0) verdict.firstRaw = raws.values[0];
  const auto fail = [&](const std::string& what) {
    verdict.fault = what + " [" + Describe(b, s, raws) + "]";
    return verdict;
  };
  if (raws.count != rawsTaken)
    return fail("the action took " + std::to_string(raws.count) + " raw numbers, not " +
                std::to_string(rawsTaken));
  if (s.LatestSlot != b.LatestSlot) return fail("an action accepted a number");
  if (s.LastDraw != b.LastDraw) return fail("an action changed LastDraw");
  if (s.TickRoll != b.TickRoll) return fail("an action changed TickRoll");
  if (s.ElapsedSeconds != b.ElapsedSeconds) return fail("seconds passed during an action");
  return verdict;
}

}  // namespace soak
