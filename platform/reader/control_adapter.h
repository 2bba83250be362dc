#pragma once
// The interface a widget of the program's windows shows on the bus: it stands in front of the
// one Qt made for the widget and hands everything on to it, except the role, name, state,
// relations, press, shown text and text edits that accessibility.h describes. The factory
// (install.cpp) makes one for each such widget; Qt's cache owns it.

#include <QAccessibleInterface>
#include <QWidget>

namespace platform {

QAccessibleInterface* NewAccessibleControl(QWidget* widget, QAccessibleInterface* qtInterface);

}  // namespace platform
