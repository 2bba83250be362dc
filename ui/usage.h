#pragma once
// What `zerniks --help` and `zerniks --version` print, the line for a refused argument, and
// the line for an answer that could not be written.

#include <string>
#include <string_view>

namespace ui {

std::string UsageText(std::string_view program);
std::string VersionText(std::string_view program);
std::string RefusedText(std::string_view program, std::string_view argument);
std::string MissingValueText(std::string_view program, std::string_view option);
std::string WriteErrorText(std::string_view program, int error);

}  // namespace ui
