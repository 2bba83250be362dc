/*
 * Builds the command-line texts and prints none of them, so the caller chooses the stream. Each
 * function copies its views into a new string, which stays valid after the arguments are gone.
 * Each text ends with its own newline, so the caller need not add one.
 */
#include "ui/usage.h"

#include <cstring>

namespace ui {

std::string UsageText(std::string_view program) {
  std::string text = "Usage: ";
  text += program;
  // Raw literal: its line breaks and indentation are printed exactly as they stand here.
  text += R"( [OPTION]...
Draw random whole numbers on a timer (Зерникс).

  -h, --help     print this help and exit
  -v, --version  print the version and the licence, and exit
  --             end the options

Qt's own options, such as -platform NAME or -display HOST:N, are accepted too.
The keys are listed in the manual page, zerniks(1).
)";
  return text;
}

std::string VersionText(std::string_view program) {
  std::string text(program);
  // The literals are joined at compile time, so ZERNIKS_VERSION must be a macro for a string
  // literal.
  text += " " ZERNIKS_VERSION "\n";
  text += R"(Copyright (C) 2026 Zerniks team
Licence GPL-3.0-or-later: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl.html>
You may change this program and pass it on under the terms of that licence.
It comes with NO WARRANTY, as far as the law allows.
)";
  return text;
}

std::string WriteErrorText(std::string_view program, int error) {
  std::string text(program);
  text += ": write error: ";
  // Takes an errno value; the text is copied at once because a later strerror call may overwrite
  // it.
  text += std::strerror(error);
  text += "\n";
  return text;
}

std::string RefusedText(std::string_view program, std::string_view argument) {
  std::string text(program);
  text += ": unknown argument '";
  text += argument;
  text += "' (try --help)\n";
  return text;
}

std::string MissingValueText(std::string_view program, std::string_view option) {
  std::string text(program);
  text += ": option '";
  text += option;
  text += "' needs a value (try --help)\n";
  return text;
}

}  // namespace ui
