#pragma once
// The two conversions between the engine's UTF-8 texts and Qt's strings. Nothing else.

#include <QString>
#include <string>
#include <string_view>

namespace ui {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text) {
  return text.toStdString();
}

}  // namespace ui
