#include "tests/support/activation.h"

#include <QTest>

namespace support {

bool Activate(QWidget* window) {
  // Neither the offscreen platform nor a bare X server activates a window by itself; asking
  // is what QApplication::setActiveWindow did before Qt 6.5 deprecated it.
  window->activateWindow();
  return QTest::qWaitForWindowActive(window, 20000);
}

}  // namespace support
