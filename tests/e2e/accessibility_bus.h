// This type starts a private session D-Bus and on it the accessibility bus (at-spi2-core's
// launcher) for one X display, and stops both, with everything they started, when it goes
// out of scope. A program started with its environment shows its windows to screen readers.
#pragma once

#include <memory>
#include <string>

#include "child_process.h"

namespace e2e {

class AccessibilityBus {
 public:
  // Nothing when the buses could not be started; why is in the message.
  static std::unique_ptr<AccessibilityBus> start(const std::string& display, std::string& whyNot);

  // The session bus's address, and Qt told to serve the accessibility bus whether or not a
  // screen reader announced itself.
  const Environment& environment() const { return env_; }

  AccessibilityBus(std::unique_ptr<ChildProcess> sessionBus, Environment env)
      : sessionBus_(std::move(sessionBus)), env_(std::move(env)) {}
  ~AccessibilityBus();
  AccessibilityBus(const AccessibilityBus&) = delete;
  AccessibilityBus& operator=(const AccessibilityBus&) = delete;

 private:
  std::unique_ptr<ChildProcess> sessionBus_;
  std::unique_ptr<ChildProcess> launcher_;
  Environment env_;
};

}  // namespace e2e
