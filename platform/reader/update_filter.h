#pragma once
// Every accessibility event of the program passes the update filter on its way to the bus.
// It holds back what a reader would speak out of turn: a field's selection or caret change
// that comes with the focus before the focus itself, a focus that a window holds only for a
// moment, and a notification window as Qt shows it (announcements.cpp announces it once its
// text is written). The layer's own events go through as they stand.

#include <QAccessible>

namespace platform {

// Qt's update handler while the layer is installed.
void FilterUpdate(QAccessibleEvent* event);

// Sends an event of the layer's own through the filter, which passes it on as it stands.
void UpdateAsOwn(QAccessibleEvent* event);

}  // namespace platform
