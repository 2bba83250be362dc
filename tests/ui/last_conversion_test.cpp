/*
 * Checks that ui::LastConversion keeps a single converted entry: asking again for the same text
 * returns it without a conversion, new text replaces it, and a conversion that throws leaves it in
 * place.
 */
#include "ui/last_conversion.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(LastConversion, ConvertsOnlyANewKeyAndNeverRemembersAFailure) {
  ui::LastConversion<std::string, int> number;
  int conversions = 0;
  const auto parse = [&conversions](const std::string& text) {
    ++conversions;
    if (text.empty()) throw std::invalid_argument("not a number");
    return std::stoi(text);
  };
  struct Step {
    const char* what;
    std::string text;
    int expected;  // -1: the conversion throws
    int conversionsAfter;
  };
  // The steps share one object and one counter, so their order matters: "1" costs a fifth
  // conversion at the end because 42 had taken its place.
  const Step steps[] = {
      {"first text converts", "1", 1, 1},
      {"same text again: remembered", "1", 1, 1},
      {"new text converts", "42", 42, 2},
      {"failing text throws", "", -1, 3},
      {"and throws again, not the last good number", "", -1, 4},
      {"the last good entry survived the failures", "42", 42, 4},
      {"an older text converts again", "1", 1, 5},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.expected < 0)
      EXPECT_THROW(number.get(step.text, parse), std::invalid_argument);
    else
      EXPECT_EQ(number.get(step.text, parse), step.expected);
    EXPECT_EQ(conversions, step.conversionsAfter);
  }
}

}  // namespace
