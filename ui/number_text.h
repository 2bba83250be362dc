#pragma once
// The text every window shows for a whole number: the engine's IntToText, as a Qt string.

#include <QString>
#include <cstdint>

#include "engine/text_conversion.h"
#include "ui/utf8.h"

namespace ui {

inline QString NumberText(std::int32_t value) {
  return ToQString(engine::IntToText(value));
}

}  // namespace ui
