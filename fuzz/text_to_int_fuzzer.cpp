// Feeds arbitrary texts to TextToInt and checks it against a second, independent reading of
// the number grammar: a regular expression for the shape, the exponent rule and the range
// rule written out separately. Also checks that every int32 survives IntToText and back.
// On x86-64, where long double is the 80-bit extended type itself, every text of the right
// shape must also give what the C library's correctly rounded strtold_l gives there.

#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "engine/text_conversion.h"

namespace {

// Longer texts are only checked for crashes: libstdc++'s regex recurses per character.
constexpr std::size_t kLongestCompared = 512;

const std::regex& Shape(bool comma) {
  // spaces, sign, then digits with an optional separator and fraction, or a separator and
  // fraction alone; then E with sign and digits; then spaces.
  static const std::regex point(
      R"(^ *([+-]?)([0-9]+(\.[0-9]*)?|\.[0-9]*)([Ee]([+-]?)([0-9]*))? *$)");
  static const std::regex decimalComma(
      R"(^ *([+-]?)([0-9]+(,[0-9]*)?|,[0-9]*)([Ee]([+-]?)([0-9]*))? *$)");
  return comma ? decimalComma : point;
}

// The exponent is read digit by digit only while below 500. Without leading zeros that means:
// three digits of 500 or more may not be followed by a fourth, and five digits never fit.
bool ExponentReadable(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return true;
  const std::string_view significant = digits.substr(first);
  if (significant.size() >= 5) return false;
  if (significant.size() == 4) return significant.substr(0, 3) < "500";
  return true;
}

// nullopt where the magnitude is too close to the largest extended value to call here.
std::optional<bool> WithinExtendedRange(std::string_view mantissa, std::string_view exponent,
                                        bool exponentNegative) {
  std::string digits;
  int pointAt = -1;
  for (const char c : mantissa) {
    if (c >= '0' && c <= '9') {
      digits += c;
    } else {
      pointAt = static_cast<int>(digits.size());
    }
  }
  if (pointAt < 0) pointAt = static_cast<int>(digits.size());
  const std::size_t lead = digits.find_first_not_of('0');
  if (lead == std::string::npos) return true;                    // zero is never out of range
  long decimalExponent = pointAt - static_cast<long>(lead) - 1;  // of the leading digit
  const long written =
      exponent.empty() ? 0 : std::strtol(std::string(exponent).c_str(), nullptr, 10);
  decimalExponent += exponentNegative ? -written : written;
  if (decimalExponent != 4932) return decimalExponent < 4932;
  // The largest extended value is 1.18973149535723176502e4932.
  const std::string leading = digits.substr(lead, 17);
  if (leading == std::string("11897314953572317").substr(0, leading.size())) return std::nullopt;
  return leading < "11897314953572317";
}

// The pieces of a text of the right shape whose exponent is readable.
struct NumberParts {
  std::string sign;
  std::string mantissa;  // digits with the separator, if any
  std::string exponentSign;
  std::string exponent;  // digits only
};

std::optional<NumberParts> Parts(const std::string& text, bool comma) {
  std::smatch parts;
  if (!std::regex_match(text, parts, Shape(comma))) return std::nullopt;
  NumberParts number{parts[1].str(), parts[2].str(), parts[5].str(), parts[6].str()};
  if (!ExponentReadable(number.exponent)) return std::nullopt;
  return number;
}

// What the grammar says about a text; nullopt where the harness cannot decide.
std::optional<bool> Acceptable(const std::optional<NumberParts>& number) {
  if (!number) return false;
  return WithinExtendedRange(number->mantissa, number->exponent, number->exponentSign == "-");
}

#if defined(__x86_64__)
// The conversion through the hardware's extended type: the text handed to strtold_l in the
// "C" locale with a point for the separator, then the range rule, the truncation to 64 bits
// (0 from 2^63 on) and the low 32 bits.
std::optional<std::int32_t> ThroughLongDouble(const NumberParts& number) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  std::string text = number.sign + "0";
  for (const char c : number.mantissa) text += (c == ',' ? '.' : c);
  if (!number.exponent.empty()) text += "e" + number.exponentSign + number.exponent;
  const long double value = strtold_l(text.c_str(), nullptr, cLocale);
  if (std::isinf(value)) return std::nullopt;
  if (!(std::fabs(value) < 9223372036854775808.0L)) return 0;
  const auto truncated = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(truncated));
}
#endif

[[noreturn]] void Fail() {
  std::abort();
}

void CheckRoundTrip(const std::uint8_t* data, std::size_t size) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
  const auto n = static_cast<std::int32_t>(bits);
  const std::string text = engine::IntToText(n);
  if (engine::TextToInt(text, ".") != n || engine::TextToInt(text, ",") != n) Fail();
}

void CheckText(const std::string& text, bool comma) {
  const std::string_view separator = comma ? "," : ".";
  const std::optional<std::int32_t> value = engine::TryTextToInt(text, separator);
  try {
    const std::int32_t thrown = engine::TextToInt(text, separator);
    if (!value || *value != thrown) Fail();
  } catch (const engine::ConversionError& error) {
    if (value) Fail();
    // what() is a C string, so a NUL of the text stands in it as the symbol ␀ and nothing
    // after it is lost.
    std::string quoted;
    for (const char c : text)
      quoted += c == '\0' ? std::string_view("\u2400") : std::string_view(&c, 1);
    const std::string message = "'" + quoted + "' is not a valid floating point value";
    if (error.what() != message) Fail();
  }
  if (text.size() > kLongestCompared) return;
  const std::optional<NumberParts> number = Parts(text, comma);
  const std::optional<bool> acceptable = Acceptable(number);
  if (acceptable && *acceptable != value.has_value()) Fail();
#if defined(__x86_64__)
  if (number && ThroughLongDouble(*number) != value) Fail();
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckRoundTrip(data, size);
  if (size == 0) return 0;
  const bool comma = (data[0] & 1) != 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  CheckText(text, comma);
  CheckText(text, !comma);
  return 0;
}
