#include "platform/command_line.h"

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
      // An option's value is never read as an option of ours.
      {{"-qwindowtitle", "--help"}, CommandLineRequest::Run, ""},
      // ... but ours is answered wherever it stands.
      {{"-platform", "xcb", "--version"}, CommandLineRequest::Version, ""},
      {{"--bogus"}, CommandLineRequest::Refused, "--bogus"},
      {{"-platform", "xcb", "file.txt"}, CommandLineRequest::Refused, "file.txt"},  // no operands
      {{"-reverse=1"}, CommandLineRequest::Refused, "-reverse=1"},  // a flag takes no value
      {{"-"}, CommandLineRequest::Refused, "-"},
      {{"-display"}, CommandLineRequest::MissingValue, "-display"},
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
