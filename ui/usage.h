#pragma once
// What `zerniks --help` and `zerniks --version` print, and the line for a refused argument.

#include <string>
#include <string_view>

namespace ui {

std::string UsageText(std::string_view program);
std::string VersionText(std::string_view program);
std::string RefusedText(std::string_view program, std::string_view argument);
std::string MissingValueText(std::string_view program, std::string_view option);

}  // namespace ui
