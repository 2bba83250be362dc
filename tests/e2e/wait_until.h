// These functions poll a condition with short sleeps: until it holds, or for as long as it
// keeps holding. They do not wait longer than asked, so a missing window fails a test
// instead of hanging it, and a condition that breaks fails at once.
#pragma once

#include <chrono>
#include <thread>

namespace e2e {

template <class Condition>
bool waitUntil(Condition holds, std::chrono::milliseconds timeout,
               std::chrono::milliseconds step = std::chrono::milliseconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (holds()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(step);
  }
}

// True when the condition holds at every poll until `span` has passed.
template <class Condition>
bool holdsThroughout(Condition holds, std::chrono::milliseconds span,
                     std::chrono::milliseconds step = std::chrono::milliseconds(20)) {
  return !waitUntil([&] { return !holds(); }, span, step);
}

}  // namespace e2e
