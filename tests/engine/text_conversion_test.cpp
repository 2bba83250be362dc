#include "engine/text_conversion.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string_view>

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
      {"123456789012345678", ".", -1506741426},   // 18 digits, the exact path
      {"12345678901234567.89", ".", 1567312775},  // 19 digits with a fraction, the long path
  };
  CheckConversions(std::begin(cases), std::end(cases));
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
