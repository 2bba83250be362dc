#pragma once
// ShownChanges counts the program's writes that change what its windows show: a control's
// text, a form's place or width. The timer service reads it around a pass of its short timers
// to learn whether the pass changed anything, and so whether the next pass could differ.
// Counting a write that changes nothing costs one needless pass; missing one would leave the
// short timers asleep on a stale screen, so every setter of the platform's controls counts.

#include <cstdint>

namespace platform {

class ShownChanges {
 public:
  static void note() { ++count_; }
  static std::uint64_t count() { return count_; }

 private:
  static inline std::uint64_t count_ = 0;  // the one user-interface thread only
};

}  // namespace platform
