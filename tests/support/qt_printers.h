#pragma once
// Lets GoogleTest print Qt strings as readable UTF-8 in failure messages. It does not
// change how any value compares.

#include <QPoint>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(QPoint point, std::ostream* out) {
  *out << '(' << point.x() << ", " << point.y() << ')';
}
