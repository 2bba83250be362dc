#pragma once
// This type words why Qt's platform could not start, from what Qt said on the way. A display
// that could not be reached is one line naming it; any other failure (a platform that does
// not exist, a plugin that does not load) is told in Qt's own words, without Qt's advice to
// reinstall the program, which would not help. It does not print or end anything.

#include <span>
#include <string>
#include <string_view>

namespace platform {

struct QtStartMessage {
  std::string category;  // Qt's logging category, "qt.qpa.xcb"; empty for none
  std::string text;
};

// held: what Qt said while its platform started, in order; fatal: the message it ended on.
// Every line begins "<program>: ".
std::string StartFailureText(std::string_view program, std::span<const QtStartMessage> held,
                             std::string_view fatal);

}  // namespace platform
