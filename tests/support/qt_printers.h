#pragma once
// Lets GoogleTest print Qt strings as readable UTF-8 in failure messages. It does not
// change how any value compares.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
