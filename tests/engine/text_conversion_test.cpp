#include "engine/text_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "extended_overflow_midpoint.h"

namespace engine {
namespace {

constexpr std::optional<std::int32_t> kInvalid;

struct ConversionCase {
  std::string_view text;
  std::string_view separator;
  std::optional<std::int32_t> expected;  // kInvalid: the conversion error
};

void CheckConversions(const ConversionCase* begin, const ConversionCase* end) {
  for (const ConversionCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(::testing::Message()
                 << "text '" << c->text << "', separator '" << c->separator << "'");
    EXPECT_EQ(TryTextToInt(c->text, c->separator), c->expected);
    if (c->expected) {
      EXPECT_EQ(TextToInt(c->text, c->separator), *c->expected);
    } else {
      EXPECT_THROW(TextToInt(c->text, c->separator), ConversionError);
    }
  }
}

TEST(TextToIntTest, TheDocumentedTable) {
  const ConversionCase cases[] = {
      {"  12,9  ", ",", 12},             // spaces around, comma separator
      {"-3.7", ".", -3},                 // truncation toward zero, not down
      {"1e3", ".", 1000},                // exponent
      {"5e", ".", 5},                    // exponent letter without digits
      {",", ",", 0},                     // lone separator reads as 0
      {"1e4999", ".", kInvalid},         // beyond extended range
      {"1e10000", ".", kInvalid},        // exponent digit after reaching 500
      {"1e1000", ".", 0},                // finite, but beyond 2^63
      {"", ".", kInvalid},               // empty
      {"abc", ".", kInvalid},            // letters
      {"@@__@@", ".", kInvalid},         // the disabled fields' text
      {"4294967297", ".", 1},            // low 32 bits
      {"3000000000", ".", -1294967296},  // low 32 bits read as signed
  };
  CheckConversions(std::begin(cases), std::end(cases));
}

TEST(TextToIntTest, GrammarCorners) {
  const ConversionCase cases[] = {
      {"12,9", ".", kInvalid},                    // the other separator is junk
      {"12.9", ",", kInvalid},                    // likewise the other way round
      {"1٫5", "٫", 1},                            // a separator of more than one byte
      {"+7", ".", 7},                             // explicit plus
      {"-", ".", kInvalid},                       // sign alone
      {"+", ".", kInvalid},                       // likewise
      {" ", ".", kInvalid},                       // spaces alone
      {"e5", ".", kInvalid},                      // nothing before the exponent
      {"-e5", ".", kInvalid},                     // sign, then straight to the exponent
      {".e5", ".", 0},                            // the separator is enough before the exponent
      {"-.", ".", 0},                             // negative lone separator
      {"-.5", ".", 0},                            // fraction only, truncates to 0
      {"5.", ".", 5},                             // separator without fraction digits
      {"..5", ".", kInvalid},                     // two separators
      {"1.2.3", ".", kInvalid},                   // likewise, apart
      {"\t7", ".", kInvalid},                     // only the space character counts as blank
      {"7\n", ".", kInvalid},                     // likewise at the end
      {"7 8", ".", kInvalid},                     // blank inside the number
      {"- 7", ".", kInvalid},                     // blank between sign and digits
      {"1E3", ".", 1000},                         // capital E
      {"1e+3", ".", 1000},                        // signed exponent
      {"1e-3", ".", 0},                           // negative exponent
      {"2.5e1", ".", 25},                         // fraction moved up by the exponent
      {"1e+", ".", 1},                            // exponent sign without digits
      {"1e-", ".", 1},                            // likewise negative
      {"1e3e3", ".", kInvalid},                   // a second exponent
      {"1e3.5", ".", kInvalid},                   // fraction in the exponent
      {"1e5000", ".", kInvalid},                  // 500 reached, one more digit
      {"1e0500", ".", 0},                         // leading zero: 500 is reached by the last digit
      {"1e05000", ".", kInvalid},                 // and one more after that is too many
      {"1e4932", ".", 0},                         // just inside extended range
      {"1e4933", ".", kInvalid},                  // just beyond it
      {"0.001e4935", ".", 0},                     // mantissa scales the range check
      {"0e5000", ".", kInvalid},                  // the 500 rule holds whatever the value
      {"1e-5000", ".", kInvalid},                 // and for negative exponents
      {"0e4999", ".", 0},                         // zero is never out of range
      {"1e-4999", ".", 0},                        // underflow is not an error
      {"00000000000000000000000042", ".", 42},    // long run of leading zeros
      {"2147483647", ".", INT32_MAX},             // largest int32
      {"2147483648", ".", INT32_MIN},             // one more wraps
      {"-2147483648", ".", INT32_MIN},            // smallest int32
      {"-2147483649", ".", INT32_MAX},            // one less wraps
      {"4294967295.9", ".", -1},                  // truncated before the low word is taken
      {"9223372036854775807", ".", -1},           // 2^63 - 1 is exact in extended
      {"-9223372036854775807", ".", 1},           // and its negation
      {"9223372036854775808", ".", 0},            // 2^63 gives 0
      {"-9223372036854775808", ".", 0},           // so does -2^63
      {"9.3e18", ".", 0},                         // above 2^63 by exponent
      {"4294967296e-1", ".", 429496729},          // exponent shrinking to an exact value
      {"0.9999999999999999", ".", 0},             // 16 nines stay below 1
      {"0.99999999999999999999999", ".", 1},      // 1 - 1e-23 rounds to 1 in extended
      {"5.99999999999999999999999", ".", 6},      // likewise above an integer
      {"-5.99999999999999999999999", ".", -6},    // and below a negative one
      {"123456789012345678", ".", -1506741426},   // 18 digits
      {"12345678901234567.89", ".", 1567312775},  // 19 digits with a fraction
  };
  CheckConversions(std::begin(cases), std::end(cases));
}

TEST(TextToIntTest, LongTextsRoundAsTheExtendedType) {
  // The digits of 1 - 2^-65 and 1 - 2^-64: half an ulp below 1 and below 2 in the 80-bit
  // extended type, where a tie rounds up to the even neighbour.
  constexpr std::string_view kHalfUlpBelowOne =
      "99999999999999999997289494568786238914981367997825145721435546875";
  constexpr std::string_view kHalfUlpBelowTwo =
      "9999999999999999999457898913757247782996273599565029144287109375";
  struct LongCase {
    std::string text;
    std::string_view separator;
    std::optional<std::int32_t> expected;
  };
  // Every expected value is the exact value of the text rounded to a 64-bit significand
  // with Python's fractions, then truncated; each agrees with x86-64's long double.
  const std::vector<LongCase> cases = {
      {"4611686018427387907.25", ".", 3},  // 2^62 + 3 + 1/4: a tie, to the even 2^62 + 3
      {"4611686018427387907.75", ".", 4},  // 2^62 + 3 + 3/4: a tie, to the even 2^62 + 4
      {"4611686018427387907.74999999999999999999999999", ".",
       3},  // just below that tie: 2^62 + 3.5
      {"4611686018427387907.75000000000000000000000001", ".", 4},  // just above it
      {"2305843009213693955.875", ".", 4},  // 2^61 + 3 + 7/8: a tie, up to 2^61 + 4
      {"2305843009213693955.87499999999999999999", ".", 3},       // just below it
      {"23058430092136939558749999999999999999999e-22", ".", 3},  // the same with an exponent
      {"1." + std::string(kHalfUlpBelowTwo), ".", 2},             // 2 - 2^-64: a tie, up to 2
      {"1." + std::string(kHalfUlpBelowTwo.substr(0, 63)) + "4" + std::string(40, '9'), ".",
       1},                                               // just below it
      {"0." + std::string(kHalfUlpBelowOne), ".", 1},    // 1 - 2^-65: a tie, up to 1
      {"-0." + std::string(kHalfUlpBelowOne), ".", -1},  // the same, negative
      {"0." + std::string(kHalfUlpBelowOne.substr(0, 64)) + "4" + std::string(60, '9'), ".",
       0},                                                        // just below it
      {"0,9999999999999999999728949456878623891", ",", 0},        // below the tie within 38 digits
      {"0,9999999999999999999728949456878623892", ",", 1},        // above it
      {"9223372036854775807.5", ".", -1},                         // 2^63 - 1/2 is exact
      {"9223372036854775807.75", ".", 0},                         // 2^63 - 1/4: a tie, up to 2^63
      {"-9223372036854775807.75", ".", 0},                        // likewise negative
      {"9223372036854775807.7499999999999999999999", ".", -1},    // just below: 2^63 - 1/2
      {"-9223372036854775807.7499999999999999999999", ".", 1},    // likewise negative
      {"0.922337203685477580774999e19", ".", -1},                 // written with an exponent
      {"922337203685477580775e-2", ".", 0},                       // and 2^63 - 1/4 likewise
      {"18446744073709551615", ".", 0},                           // 2^64 - 1
      {"18446744073709551616.5", ".", 0},                         // above 2^64
      {"9223372036854775807.999999999999999999999e-19", ".", 0},  // a long text near 1
      {"0.9999999999999999999", ".", 0},                          // 19 nines
      {"0.99999999999999999999", ".", 1},                         // 20 nines
      {"-0.99999999999999999999", ".", -1},                       // 20 nines, negative
      {"41.99999999999999999", ".", 41},                          // 17 nines after 41
      {"41.999999999999999999", ".", 42},                         // 18 nines after 41
      {"1234567.9999999999999", ".", 1234567},          // 13 nines after a 7-digit integer
      {"1234567.99999999999999", ".", 1234568},         // 14 nines
      {"4294967295.9999999999999999999", ".", 0},       // 19 nines after 2^32 - 1
      {"1234567890123456789.93", ".", 2112454933},      // 19 integer digits, below 1 - 2^-4
      {"1234567890123456789.94", ".", 2112454934},      // and above it
      {"-1234567890123456789,9375", ",", -2112454934},  // and the tie
      {"3.6451995318824746025e-4951", ".", 0},          // the smallest subnormal
      {"-1e-4960", ".", 0},                             // below half of it
      {"1.18973149535723176502e4932", ".", 0},          // the largest finite value
      {"1.189731495357231765053e4932", ".", 0},         // above it, below the midpoint to 2^16384
      {"1.189731495357231765054e4932", ".", kInvalid},  // above the midpoint
      {std::string(kOverflowMidpoint), ".", kInvalid},  // the midpoint itself: a tie, to 2^16384
      {"-" + std::string(kOverflowMidpoint), ".", kInvalid},           // likewise negative
      {std::string(kOverflowMidpoint.substr(0, 4932)) + "7", ".", 0},  // one below the midpoint
      {std::string(kOverflowMidpoint.substr(0, 4932)) + "7." + std::string(5000, '9'), ".",
       0},  // a hair below it
      {"0." + std::string(kOverflowMidpoint) + "e4933", ".",
       kInvalid},                               // the midpoint through the exponent
      {"0." + std::string(5000, '9'), ".", 1},  // 5000 nines
      {"0." + std::string(kHalfUlpBelowOne) + std::string(4930, '0'), ".",
       1},  // the tie with 4930 zeros after it
      {"0." + std::string(kHalfUlpBelowOne) + std::string(4930, '0') + "1", ".",
       1},  // a last non-zero digit after those zeros
      {"0." + std::string(kHalfUlpBelowOne.substr(0, 64)) + "4" + std::string(4930, '9'), ".",
       0},                                                         // below the tie by 10^-5000
      {"1" + std::string(4999, '0') + "e-4990", ".", 1000000000},  // 10^9 in 5000 digits
      {"0," + std::string(4990, '0') + "123e4999", ",",
       123000000},  // leading zeros and a large exponent
      {"4294967301" + std::string(4990, '7') + "e-4990", ".", 5},  // a long tail after 2^32 + 5
      {std::string(4933, '1'), ".", 0},         // 4933 digits, below the midpoint
      {std::string(4934, '1'), ".", kInvalid},  // 4934 digits, beyond it
      {std::string(5000, '0') + "7", ".", 7},   // 5000 leading zeros
  };
  for (const LongCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "text '" << c.text.substr(0, 80) << "' (" << c.text.size() << " characters)");
    const ConversionCase conversion{c.text, c.separator, c.expected};
    CheckConversions(&conversion, &conversion + 1);
  }
}

TEST(TextToIntTest, ErrorMessageNamesTheText) {
  const std::string_view texts[] = {"abc", "", " 1 2", "Вводи !"};
  for (const std::string_view text : texts) {
    try {
      TextToInt(text, ".");
      ADD_FAILURE() << "no error for '" << text << "'";
    } catch (const ConversionError& error) {
      EXPECT_EQ(std::string(error.what()),
                "'" + std::string(text) + "' is not a valid floating point value");
    }
  }
  EXPECT_STREQ(ConversionError("abc").what(), "'abc' is not a valid floating point value");
}

TEST(TextToIntTest, ErrorMessageShowsANulAsItsSymbolAndKeepsWhatFollows) {
  // '~' stands for a NUL in the texts.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"3~4", "'3␀4'"},                    // the rest after it kept
      {"~5", "'␀5'"},                      // at the start
      {"7~~", "'7␀␀'"},                    // at the end, two of them
      {"\x01\t\n\x7f", "'\x01\t\n\x7f'"},  // other control characters as they are
  };
  for (const auto& [written, quoted] : cases) {
    std::string text(written);
    std::replace(text.begin(), text.end(), '~', '\0');
    EXPECT_EQ(std::string(ConversionError(text).what()),
              std::string(quoted) + " is not a valid floating point value");
  }
}

TEST(IntToTextTest, PlainDecimal) {
  const std::pair<std::int32_t, std::string_view> cases[] = {
      {0, "0"},                    // zero has one digit
      {7, "7"},                    // no padding
      {-7, "-7"},                  // hyphen-minus
      {1000, "1000"},              // no grouping
      {INT32_MAX, "2147483647"},   // largest
      {INT32_MIN, "-2147483648"},  // smallest, whose magnitude does not fit
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(IntToText(value), text);
}

}  // namespace
}  // namespace engine
