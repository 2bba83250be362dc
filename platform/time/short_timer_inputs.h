#pragma once
// ShortTimerInputs counts the program's writes that change what a 1 ms timer reads: the text
// of a control made ReadBy::ShortTimer, a form's place or width. The timer service reads it
// around a pass of its short timers: only a pass that changed one of their inputs can be
// followed by a pass that differs, so only such a pass keeps the heartbeat on. A write that is
// only shown (a counter, a display) changes no input; it costs nothing here.
// Missing an input would leave the short timers asleep on a stale screen; counting a text no
// short timer reads costs one needless pass.

#include <cstdint>

namespace platform {

// Whether a 1 ms timer reads a control's text in a later pass than the one that wrote it. A
// text that short timers read only after its writer in the same pass (they run in creation
// order) needs no later pass: its readers saw the new text already.
enum class ReadBy { Handlers, ShortTimer };

class ShortTimerInputs {
 public:
  static void note() { ++count_; }
  static std::uint64_t count() { return count_; }

 private:
  static inline std::uint64_t count_ = 0;  // the one user-interface thread only
};

}  // namespace platform
