#include "platform/app/command_line.h"

#include <algorithm>
#include <array>
#include <optional>

namespace platform {

namespace {

// As Qt 6.4 reads them (a test holds this list against Qt itself). Qt 4's X11 options (-fn,
// -bg, -sync, -ncols and their kin) are gone from Qt 6: it leaves them in argv unread, so we
// refuse them rather than let them pass for doing something.
constexpr auto kQtOptions = std::to_array<QtOption>({
    // QCoreApplication
    {"qmljsdebugger", QtOptionValue::NextOrAttached},
    // QGuiApplication
    {"platform", QtOptionValue::Next},
    {"platformpluginpath", QtOptionValue::Next},
    {"platformtheme", QtOptionValue::Next},
    {"plugin", QtOptionValue::Next},
    {"qwindowgeometry", QtOptionValue::Next},
    {"geometry", QtOptionValue::Next},
    {"qwindowtitle", QtOptionValue::Next},
    {"title", QtOptionValue::Next},
    {"qwindowicon", QtOptionValue::Next},
    {"icon", QtOptionValue::Next},
    {"session", QtOptionValue::Next},
    {"reverse", QtOptionValue::None},
    {"testability", QtOptionValue::None},
    // QApplication; -qdebug and -qdevel are obsolete, and Qt still swallows them.
    {"style", QtOptionValue::NextOrAttached},
    {"stylesheet", QtOptionValue::NextOrAttached},
    {"widgetcount", QtOptionValue::None},
    {"qdebug", QtOptionValue::None},
    {"qdevel", QtOptionValue::None},
    // the xcb platform
    {"display", QtOptionValue::Next},
    {"name", QtOptionValue::Next},
    {"visual", QtOptionValue::Next},
    {"nograb", QtOptionValue::None},
    {"dograb", QtOptionValue::None},
});

std::optional<QtOptionValue> QtOptionNamed(std::string_view name) {
  const auto* found = std::find_if(kQtOptions.begin(), kQtOptions.end(),
                                   [name](const QtOption& option) { return option.name == name; });
  if (found == kQtOptions.end()) return std::nullopt;
  return found->value;
}

// Steps over the Qt option at arguments[i] and its value, leaving i on the last argument it
// takes; or tells why it cannot (not Qt's, or its value missing).
std::optional<CommandLineRequest> StepOverQtOption(std::span<const char* const> arguments,
                                                   std::size_t& i) {
  std::string_view name = arguments[i];
  name.remove_prefix(name.starts_with("--") ? 2 : 1);
  const auto equals = name.find('=');
  const std::optional<QtOptionValue> value = QtOptionNamed(name.substr(0, equals));
  if (!value) return CommandLineRequest::Refused;
  if (equals != std::string_view::npos) {
    // Qt leaves "-platform=xcb" and "-reverse=1" in argv unread.
    if (*value == QtOptionValue::NextOrAttached) return std::nullopt;
    return CommandLineRequest::Refused;
  }
  if (*value == QtOptionValue::None) return std::nullopt;
  if (i + 1 == arguments.size()) return CommandLineRequest::MissingValue;
  ++i;  // the value, whatever it looks like: Qt takes it as the value too
  return std::nullopt;
}

}  // namespace

std::span<const QtOption> QtOptions() {
  return kQtOptions;
}

CommandLine ReadCommandLine(std::span<const char* const> arguments) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // We take no operands, so whatever follows "--" is refused, options included.
    if (optionsEnded || !argument.starts_with('-') || argument == "-")
      return {CommandLineRequest::Refused, std::string(argument)};
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (argument == "--help" || argument == "-h") return {CommandLineRequest::Help, {}};
    if (argument == "--version" || argument == "-v") return {CommandLineRequest::Version, {}};
    if (const auto refusal = StepOverQtOption(arguments, i))
      return {*refusal, std::string(argument)};
  }
  return {};
}

std::string ProgramName(const char* argv0) {
  const std::string_view path = argv0 ? argv0 : "";
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace platform
