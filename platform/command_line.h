#pragma once
// Reads the program's command line before Qt starts, so that --help and --version answer
// without a display. It knows Qt's own options only to step over them (Qt itself takes
// them later); everything else is refused. It prints nothing.

#include <span>
#include <string>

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

// arguments: argv without the program name.
CommandLine ReadCommandLine(std::span<const char* const> arguments);

// The base name of argv[0], for messages that begin "zerniks: ".
std::string ProgramName(const char* argv0);

}  // namespace platform
