// This type starts a private Xvfb server on a free display and stops it when it goes out of
// scope. It does not start a window manager: windows stand where they ask to stand, unframed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "child_process.h"

namespace e2e {

class VirtualDisplay {
 public:
  // Nothing when no X server could be started here; why is in the message.
  static std::unique_ptr<VirtualDisplay> start(std::string& whyNot);

  // ":N", for DISPLAY.
  const std::string& name() const { return name_; }

  VirtualDisplay(std::unique_ptr<ChildProcess> server, std::string name)
      : server_(std::move(server)), name_(std::move(name)) {}

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string name_;
};

}  // namespace e2e
