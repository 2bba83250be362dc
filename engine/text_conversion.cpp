#include "engine/text_conversion.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Up to this many significant digits a decimal text with no exponent truncates to its integer
// part exactly: its distance to the next integer is far above the rounding of extended
// precision, and the integer part stays below 2^63.
constexpr int kExactDigits = 18;

// The parse of one text: where its pieces lie, checked against the grammar.
struct NumberText {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  bool hasExponent = false;
  bool exponentNegative = false;
  std::string_view exponentDigits;
};

// The run of digits from `at` on; `at` moves past it.
std::string_view Digits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return text.substr(start, at - start);
}

// An optional sign at `at`; true for '-'.
bool Sign(std::string_view text, std::size_t& at) {
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) return text[at++] == '-';
  return false;
}

// The exponent digits are read only while the exponent so far is below 500; one more digit
// after that makes the text invalid.
bool ExponentReadable(std::string_view digits) {
  int exponent = 0;
  for (const char c : digits) {
    if (exponent >= 500) return false;
    exponent = exponent * 10 + (c - '0');
  }
  return true;
}

// Returns false when the text is not a number. The grammar: spaces, sign, digits, separator
// and digits, E or e with sign and digits, spaces; a digit or the separator must stand
// before the exponent.
bool Scan(std::string_view text, std::string_view separator, NumberText& out) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  out.negative = Sign(text, i);
  out.integerDigits = Digits(text, i);
  const bool hasSeparator = !separator.empty() && text.substr(i).starts_with(separator);
  if (hasSeparator) {
    i += separator.size();
    out.fractionDigits = Digits(text, i);
  }
  if (out.integerDigits.empty() && !hasSeparator) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    out.hasExponent = true;
    ++i;
    out.exponentNegative = Sign(text, i);
    out.exponentDigits = Digits(text, i);
    if (!ExponentReadable(out.exponentDigits)) return false;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  return i == text.size();
}

std::int32_t LowWord(std::uint64_t magnitude, bool negative) {
  const std::uint64_t bits = negative ? 0 - magnitude : magnitude;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

// The common case, integers and short decimals, without the library parser.
bool TryExact(const NumberText& number, std::int32_t& result) {
  if (number.hasExponent && !number.exponentDigits.empty()) return false;
  std::uint64_t integer = 0;
  int significant = 0;
  for (const char c : number.integerDigits) {
    if (significant == 0 && c == '0') continue;
    if (++significant > kExactDigits) return false;
    integer = integer * 10 + static_cast<unsigned>(c - '0');
  }
  for (const char c : number.fractionDigits) {
    if (significant == 0 && c == '0') continue;
    if (++significant > kExactDigits) return false;
  }
  result = LowWord(integer, number.negative);
  return true;
}

locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

// Everything else goes through the C library in the "C" locale, with the separator replaced
// by a point; the library rounds correctly to extended precision.
bool ConvertInExtended(const NumberText& number, std::int32_t& result) {
  std::string text;
  text.reserve(number.integerDigits.size() + number.fractionDigits.size() +
               number.exponentDigits.size() + 8);
  if (number.negative) text += '-';
  text += '0';
  text += number.integerDigits;
  text += '.';
  text += number.fractionDigits;
  if (!number.exponentDigits.empty()) {
    text += number.exponentNegative ? "e-" : "e";
    text += number.exponentDigits;
  }
  const long double value = strtold_l(text.c_str(), nullptr, CLocale());
  if (std::isinf(value)) return false;
  constexpr long double kTwoTo63 = 9223372036854775808.0L;
  if (!(std::fabs(value) < kTwoTo63)) {
    result = 0;
    return true;
  }
  result = static_cast<std::int32_t>(
      static_cast<std::uint32_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))));
  return true;
}

}  // namespace

namespace {

std::string ConversionMessage(std::string_view text) {
  constexpr std::string_view kTail = "' is not a valid floating point value";
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about the chain of operator+.
  std::string message;
  message.reserve(text.size() + kTail.size() + 1);
  message += '\'';
  message += text;
  message += kTail;
  return message;
}

}  // namespace

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(ConversionMessage(text)) {}

std::optional<std::int32_t> TryTextToInt(std::string_view text, std::string_view decimalSeparator) {
  NumberText number;
  if (!Scan(text, decimalSeparator, number)) return std::nullopt;
  std::int32_t result = 0;
  if (TryExact(number, result) || ConvertInExtended(number, result)) return result;
  return std::nullopt;
}

std::int32_t TextToInt(std::string_view text, std::string_view decimalSeparator) {
  if (const auto value = TryTextToInt(text, decimalSeparator)) return *value;
  throw ConversionError(text);
}

std::string IntToText(std::int32_t value) {
  std::array<char, 12> buffer{};
  char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  return std::string(buffer.data(), end);
}

}  // namespace engine
