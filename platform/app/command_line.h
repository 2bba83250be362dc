#pragma once
// This type reads the program's command line before Qt starts, so that --help and --version
// answer without a display. It does not act on Qt's own options: it knows them, as Qt 6.4
// takes them out of argv, only to step over them (Qt reads them later); everything else is
// refused. It prints nothing.

#include <span>
#include <string>
#include <string_view>

namespace platform {

enum class CommandLineRequest {
  Run,           // no option of ours: start the windows
  Help,          // --help or -h
  Version,       // --version or -v
  Refused,       // an option or argument that neither we nor Qt know
  MissingValue,  // one of Qt's options that takes a value, last on the line
};

struct CommandLine {
  CommandLineRequest request = CommandLineRequest::Run;
  std::string refused;  // the argument refused, for the error line
};

// How one of Qt's options takes its value. Qt takes every option with one dash or two.
enum class QtOptionValue {
  None,            // a flag: -reverse
  Next,            // the next argument: -platform xcb
  NextOrAttached,  // the next argument or after '=': -style Fusion, -style=Fusion
};

struct QtOption {
  std::string_view name;  // without the dash
  QtOptionValue value;
};

// Every option that Qt 6.4 takes out of argv: QCoreApplication's, QGuiApplication's,
// QApplication's and the xcb platform's. -geometry, -title and -icon are xcb's spellings of
// -qwindowgeometry, -qwindowtitle and -qwindowicon.
std::span<const QtOption> QtOptions();

// arguments: argv without the program name. "--" ends the options; as the program takes no
// operands, nothing may follow it.
CommandLine ReadCommandLine(std::span<const char* const> arguments);

// The base name of argv[0], for messages that begin "zerniks: ".
std::string ProgramName(const char* argv0);

}  // namespace platform
