/*
 * Reads the arguments from left to right and stops at the first that decides the outcome: a help
 * or version request, a refusal or a missing value. Qt's own options are only stepped over,
 * together with their values, so nothing here acts on them.
 */
#include "platform/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace platform {

namespace {

// Qt's own options (QGuiApplication, QApplication and the xcb platform), without the dash.
// Qt accepts each with one dash or two, and the valued ones also as -name=value.
constexpr std::array kQtOptionsWithValue = {
    std::string_view("platform"),
    std::string_view("platformpluginpath"),
    std::string_view("platformtheme"),
    std::string_view("plugin"),
    std::string_view("qwindowgeometry"),
    std::string_view("qwindowicon"),
    std::string_view("qwindowtitle"),
    std::string_view("session"),
    std::string_view("display"),
    std::string_view("geometry"),
    std::string_view("name"),
    std::string_view("title"),
    std::string_view("style"),
    std::string_view("stylesheet"),
    std::string_view("visual"),
    std::string_view("qmljsdebugger"),
    std::string_view("dialogs"),
    std::string_view("fontengine"),
};
// Flags take no value, so the argument after one is read on its own.
constexpr std::array kQtFlags = {
    std::string_view("reverse"), std::string_view("widgetcount"), std::string_view("sync"),
    std::string_view("nograb"),  std::string_view("dograb"),
};

// The size is a template parameter because the two lists differ in length.
template <std::size_t N>
bool isOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

CommandLine ReadCommandLine(std::span<const char* const> arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Order matters: "--help --bogus" asks for help, while "--bogus --help" is refused before help
    // is seen.
    if (argument == "--help" || argument == "-h") return {CommandLineRequest::Help, {}};
    if (argument == "--version" || argument == "-v") return {CommandLineRequest::Version, {}};

    std::string_view name = argument;
    if (name.starts_with("--"))
      name.remove_prefix(2);
    else if (name.starts_with('-'))
      name.remove_prefix(1);
    else
      return {CommandLineRequest::Refused, std::string(argument)};  // we take no arguments
    const auto equals = name.find('=');
    const bool valueAttached = equals != std::string_view::npos;
    // "--style=Fusion" leaves "style"; without '=' the position is npos and the whole name stays.
    name = name.substr(0, equals);

    // "-reverse=1" fails this test and the next, and so ends up refused.
    if (isOneOf(name, kQtFlags) && !valueAttached) continue;
    if (isOneOf(name, kQtOptionsWithValue)) {
      if (valueAttached) continue;
      if (i + 1 == arguments.size())
        return {CommandLineRequest::MissingValue, std::string(argument)};
      // The value is skipped unread, so in "-platform --help" the second argument is no help
      // request.
      ++i;  // the value
      continue;
    }
    // A bare "-" or "--" also ends here, its name being empty.
    return {CommandLineRequest::Refused, std::string(argument)};
  }
  return {};
}

std::string ProgramName(const char* argv0) {
  const std::string_view path = argv0 ? argv0 : "";
  // "/usr/bin/zerniks" gives "zerniks"; a null argv0 gives an empty name.
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace platform
