#include "platform/app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::CommandLineRequest;

TEST(ReadCommandLine, AnswersOursStepsOverQtsAndRefusesTheRest) {
  struct Case {
    std::vector<const char*> arguments;
    CommandLineRequest request;
    const char* refused;
  };
  const Case cases[] = {
      {{}, CommandLineRequest::Run, ""},
      {{"--help"}, CommandLineRequest::Help, ""},
      {{"-h"}, CommandLineRequest::Help, ""},
      {{"--version"}, CommandLineRequest::Version, ""},
      {{"-v"}, CommandLineRequest::Version, ""},
      // Qt's options with their values, in each spelling Qt takes.
      {{"-platform", "offscreen", "-display", ":3"}, CommandLineRequest::Run, ""},
      {{"--platform", "xcb", "-style=Fusion", "-reverse"}, CommandLineRequest::Run, ""},
      {{"-testability", "-icon", "x.png", "--qdevel"}, CommandLineRequest::Run, ""},
      {{"--stylesheet=a.qss", "-qmljsdebugger=port:1234", "-style="}, CommandLineRequest::Run, ""},
      // Only -style, -stylesheet and -qmljsdebugger take a value after '='; Qt leaves the
      // others unread, and a flag takes none.
      {{"-platform=xcb"}, CommandLineRequest::Refused, "-platform=xcb"},
      {{"-reverse=1"}, CommandLineRequest::Refused, "-reverse=1"},
      // Qt 4's X11 options, which Qt 6 no longer reads.
      {{"-sync"}, CommandLineRequest::Refused, "-sync"},
      {{"-fn", "fixed"}, CommandLineRequest::Refused, "-fn"},
      // An option's value is never read as an option of ours.
      {{"-qwindowtitle", "--help"}, CommandLineRequest::Run, ""},
      // ... but ours is answered wherever it stands.
      {{"-platform", "xcb", "--version"}, CommandLineRequest::Version, ""},
      // "--" ends the options, and nothing may follow it: we take no operands.
      {{"--"}, CommandLineRequest::Run, ""},
      {{"-platform", "xcb", "--"}, CommandLineRequest::Run, ""},
      {{"--", "--help"}, CommandLineRequest::Refused, "--help"},
      {{"--", "--"}, CommandLineRequest::Refused, "--"},
      {{"--bogus"}, CommandLineRequest::Refused, "--bogus"},
      {{"-platform", "xcb", "file.txt"}, CommandLineRequest::Refused, "file.txt"},  // no operands
      {{"-"}, CommandLineRequest::Refused, "-"},
      {{"-display"}, CommandLineRequest::MissingValue, "-display"},
      {{"--style"}, CommandLineRequest::MissingValue, "--style"},
  };
  for (const Case& c : cases) {
    const auto line = platform::ReadCommandLine(c.arguments);
    std::string joined;
    for (const char* a : c.arguments) joined += std::string(a) + " ";
    EXPECT_EQ(line.request, c.request) << joined;
    EXPECT_EQ(line.refused, c.refused) << joined;
  }
}

TEST(ProgramName, IsTheBaseNameOfArgvZero) {
  EXPECT_EQ(platform::ProgramName("/usr/bin/zerniks"), "zerniks");
  EXPECT_EQ(platform::ProgramName("zerniks"), "zerniks");
  EXPECT_EQ(platform::ProgramName(nullptr), "");
}

}  // namespace
