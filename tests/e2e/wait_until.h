// This function polls a condition with short sleeps until it holds or a deadline passes.
// It does not wait longer than asked, so a missing window fails a test instead of hanging it.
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

}  // namespace e2e
