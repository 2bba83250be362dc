#pragma once
// The one Application of a Qt test binary, created by qt_test_main.cpp on virtual time.
// It does not reset anything between tests: a test that enables timers disables them.

#include "platform/app/application.h"

namespace support {

inline platform::Application& TestApp() {
  return *static_cast<platform::Application*>(qApp);
}

}  // namespace support
