#pragma once
// What the compositor offers, asked on a queue of the program's own so that Qt's event thread
// and the program's windows see nothing of it.

#include <QStringList>

namespace platform::wayland {

// The interface names of the compositor's globals (one round trip), or none where Qt does not
// run on its wayland platform. Call once the application object stands.
QStringList CompositorGlobals();

}  // namespace platform::wayland
