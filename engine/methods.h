#pragma once
// The five methods of the method box as one table: each one's text, how the sampling tick
// finds its bound, which speed its ticks test, and what the report and the refresh make of
// it. Method selection, the sampling tick and the report read the table; it holds no handler.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/generator_state.h"
#include "engine/sampling_tick.h"

namespace engine {

// How the sampling tick finds its bound under a method.
enum class BoundFrom {
  DigitCount,    // 10^digits, multiplied up by Generate
  Seconds,       // ElapsedSeconds, copied in by the time follower
  MouseProduct,  // x × y of the pointer over the main window
  Combined,      // MouseProduct / 10 + the latest value + ElapsedSeconds
  Key,           // the key typed in the digits field, read on every tick
};

// Which speed a method's ticks test the roll against.
enum class SpeedFrom {
  Field,    // the speed field, read by Generate while the field is enabled
  InForce,  // the Speed already in force: the method disables the field
  Forced,   // the method's own, set on every tick
};

// What the report's speed line says while the method box shows the method.
enum class ReportedSpeed {
  FieldText,  // the speed field's text, whatever it holds
  NoMeaning,  // " не имеет значения"
};

// Whether the refresh tick stops the time follower while the box shows the method.
enum class RefreshStopsFollower { No, Yes };

struct Method {
  std::string_view text;
  BoundFrom bound;
  SpeedFrom speed;
  std::int32_t forcedSpeed;  // with SpeedFrom::Forced; 0 otherwise
  ReportedSpeed reportedSpeed;
  RefreshStopsFollower refreshStopsFollower;
};

inline constexpr std::string_view kMethodBySetting = "По установке";
inline constexpr std::string_view kMethodByTime = "По времени";
inline constexpr std::string_view kMethodByMouse = "По движениям";
inline constexpr std::string_view kMethodCombined = "Комби";
inline constexpr std::string_view kMethodByKey = "По ключу";

// The rows' order means nothing: the method box sorts its items, and everything else finds a
// row by its text. They stand in the order the box shows them, to be read more easily.
//
// Two quirks of the original stand in the table as they were: the combined method's report
// gives the speed field's text although its ticks force their own speed, and the refresh
// stops a stray time follower only under the mouse and setting methods.
inline constexpr std::array<Method, 5> kMethods = {{
    {kMethodCombined, BoundFrom::Combined, SpeedFrom::Forced, 50, ReportedSpeed::FieldText,
     RefreshStopsFollower::No},
    {kMethodByTime, BoundFrom::Seconds, SpeedFrom::InForce, 0, ReportedSpeed::NoMeaning,
     RefreshStopsFollower::No},
    // Every roll passes: a tick keeps whatever draw is above a tenth of the bound.
    {kMethodByMouse, BoundFrom::MouseProduct, SpeedFrom::Forced, kRollRange,
     ReportedSpeed::NoMeaning, RefreshStopsFollower::Yes},
    {kMethodByKey, BoundFrom::Key, SpeedFrom::Field, 0, ReportedSpeed::FieldText,
     RefreshStopsFollower::No},
    {kMethodBySetting, BoundFrom::DigitCount, SpeedFrom::Field, 0, ReportedSpeed::FieldText,
     RefreshStopsFollower::Yes},
}};

// The method whose text is exactly `text`, or none: case and every character count.
constexpr const Method* FindMethod(std::string_view text) {
  for (const Method& method : kMethods)
    if (method.text == text) return &method;
  return nullptr;
}

// The DrawMode the sampling tick needs for a bound: Generate sets it, or for the key the
// method change. The fixed bound and the seconds share mode 0, as in the original.
constexpr DrawMode DrawModeFor(BoundFrom bound) {
  switch (bound) {
    case BoundFrom::MouseProduct:
      return DrawMode::Mouse;
    case BoundFrom::Combined:
      return DrawMode::Combined;
    case BoundFrom::Key:
      return DrawMode::Key;
    case BoundFrom::DigitCount:
    case BoundFrom::Seconds:
      break;
  }
  return DrawMode::FixedOrTime;
}

// The method of `mode` that forces its own speed on every tick, if there is one.
constexpr const Method* ForcingSpeed(DrawMode mode) {
  for (const Method& method : kMethods)
    if (method.speed == SpeedFrom::Forced && DrawModeFor(method.bound) == mode) return &method;
  return nullptr;
}

// The sampling tick knows the method only by its DrawMode, so methods that share a mode must
// share whether, and at what speed, their ticks force it.
constexpr bool ModesAgreeOnForcedSpeeds() {
  for (const Method& one : kMethods) {
    for (const Method& other : kMethods) {
      const bool forces = one.speed == SpeedFrom::Forced;
      if (DrawModeFor(one.bound) == DrawModeFor(other.bound) &&
          (forces != (other.speed == SpeedFrom::Forced) ||
           (forces && one.forcedSpeed != other.forcedSpeed)))
        return false;
    }
  }
  return true;
}
static_assert(ModesAgreeOnForcedSpeeds(), "two methods of one DrawMode force different speeds");

}  // namespace engine
