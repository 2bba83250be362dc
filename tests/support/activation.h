#pragma once
// Makes a shown window the active one and waits until Qt says it is, so that keys sent to its
// controls reach them. It neither shows the window nor moves the focus inside it.

#include <QWidget>

namespace support {

// False when the window did not become active within a loaded machine's generous wait.
[[nodiscard]] bool Activate(QWidget* window);

}  // namespace support
