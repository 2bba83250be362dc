#include "engine/text_conversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

namespace {

// The number is the one the 80-bit extended type holds for the text: the exact decimal value
// rounded to nearest-even at a 64-bit significand, with that type's exponent range. Only
// three questions about that rounded value decide the result, and each has an exact answer
// from the decimal digits alone, with no binary value built:
//  - Does it overflow? Exactly when the text's value reaches the midpoint between the
//    largest finite value and the next power of two (a tie rounds to that even power).
//  - Does its integer part reach 2^63? Then the result is 0.
//  - Below 2^63, is its integer part that of the text, I, or one more? Every integer
//    below 2^64 is exact, so rounding only ever moves the value up to I + 1, and does so
//    when the fraction reaches 1 - 2^-t, half an ulp below I + 1, where t = 65 - (the bit
//    length of I). The tie goes to I + 1, whose significand is the even one.
// Values below 1 round to 1 or truncate to 0; subnormal ones are far below either edge.

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The parse of one text: where its pieces lie, checked against the grammar.
struct NumberText {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  int exponent = 0;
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
// after that makes the text invalid. So a readable exponent is at most 4999.
bool ReadExponent(std::string_view digits, int& exponent) {
  exponent = 0;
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
    ++i;
    const bool exponentNegative = Sign(text, i);
    if (!ReadExponent(Digits(text, i), out.exponent)) return false;
    if (exponentNegative) out.exponent = -out.exponent;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  return i == text.size();
}

// The digits of a number from its first non-zero digit on, integer and fraction read as one
// run, followed by as many zeros as asked for.
class SignificantDigits {
 public:
  SignificantDigits(std::string_view integer, std::string_view fraction) {
    const std::size_t lead = integer.find_first_not_of('0');
    if (lead != std::string_view::npos) {
      head_ = integer.substr(lead);
      tail_ = fraction;
      pointAt_ = static_cast<std::int64_t>(integer.size() - lead);
      return;
    }
    const std::size_t fractionLead = fraction.find_first_not_of('0');
    if (fractionLead == std::string_view::npos) return;
    head_ = fraction.substr(fractionLead);
    pointAt_ = -static_cast<std::int64_t>(fractionLead);
  }

  bool Zero() const { return head_.empty(); }
  // The value is 0.d0 d1 d2 ... times 10 to this power.
  std::int64_t PointAt() const { return pointAt_; }

  int operator[](std::size_t i) const {
    if (i < head_.size()) return head_[i] - '0';
    i -= head_.size();
    return i < tail_.size() ? tail_[i] - '0' : 0;
  }

  // Whether the digits from `from` on, read as 0.ddd..., are at least 0.<bound>.
  bool AtLeast(std::size_t from, std::string_view bound) const {
    for (std::size_t i = 0; i < bound.size(); ++i) {
      const int digit = (*this)[from + i];
      const int other = bound[i] - '0';
      if (digit != other) return digit > other;
    }
    return true;
  }

 private:
  std::string_view head_;
  std::string_view tail_;
  std::int64_t pointAt_ = 0;
};

constexpr int kMostFractionDigits = 65;  // 2^-65, half an ulp below 1

// The digits of 1 - 2^-t = (10^t - 5^t) / 10^t after the point, t of them, for t up to 65.
struct RoundUpFractions {
  std::array<std::array<char, kMostFractionDigits>, kMostFractionDigits + 1> digits{};

  constexpr RoundUpFractions() {
    std::array<int, kMostFractionDigits> fivePower{};  // 5^t, least significant digit first
    fivePower[0] = 1;
    for (int t = 1; t <= kMostFractionDigits; ++t) {
      int carry = 0;
      for (int& digit : fivePower) {
        const int product = digit * 5 + carry;
        digit = product % 10;
        carry = product / 10;
      }
      int borrow = 0;
      for (int i = 0; i < t; ++i) {
        int difference = -fivePower[i] - borrow;
        borrow = difference < 0 ? 1 : 0;
        digits[t][t - 1 - i] = static_cast<char>('0' + difference + 10 * borrow);
      }
    }
  }

  std::string_view operator[](int t) const { return {digits[t].data(), std::size_t(t)}; }
};

constexpr RoundUpFractions kRoundUpFractions;

// The decimal digits of (2^65 - 1) * 2^16319, halfway between the largest finite extended
// value, (2^64 - 1) * 2^16320, and 2^16384: a value at or above it rounds to infinity.
const std::string& OverflowMidpoint() {
  static const std::string digits = [] {
    constexpr std::uint64_t kLimb = 1'000'000'000;
    std::vector<std::uint64_t> limbs{1};  // base 10^9, least significant first
    const auto multiply = [&](std::uint64_t factor) {
      std::uint64_t carry = 0;
      for (std::uint64_t& limb : limbs) {
        const std::uint64_t product = limb * factor + carry;
        limb = product % kLimb;
        carry = product / kLimb;
      }
      for (; carry != 0; carry /= kLimb) limbs.push_back(carry % kLimb);
    };
    multiply(std::uint64_t{1} << 32);
    multiply(std::uint64_t{1} << 32);
    multiply(2);
    limbs[0] -= 1;  // 2^65 ends in the digit 2, so no borrow
    for (int shift = 16319; shift > 0; shift -= 32) {
      multiply(std::uint64_t{1} << std::min(shift, 32));
    }
    std::string text = std::to_string(limbs.back());
    for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
      const std::string part = std::to_string(*limb);
      text.append(9 - part.size(), '0');
      text += part;
    }
    return text;
  }();
  return digits;
}

constexpr std::int64_t kOverflowDigits = 4933;  // the midpoint's digit count
constexpr std::uint64_t kTwoTo63 = std::uint64_t{1} << 63;

std::int32_t LowWord(std::uint64_t magnitude, bool negative) {
  const std::uint64_t bits = negative ? 0 - magnitude : magnitude;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

std::optional<std::int32_t> Convert(const NumberText& number) {
  const SignificantDigits digits(number.integerDigits, number.fractionDigits);
  if (digits.Zero()) return 0;
  const std::int64_t pointAt = digits.PointAt() + number.exponent;
  if (pointAt > kOverflowDigits) return std::nullopt;
  if (pointAt == kOverflowDigits) {
    if (digits.AtLeast(0, OverflowMidpoint())) return std::nullopt;
    return 0;
  }
  if (pointAt > 19) return 0;  // at least 10^19, above 2^63
  if (pointAt < 0) return 0;   // below 0.1
  std::uint64_t integer = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(pointAt); ++i) {
    integer = integer * 10 + static_cast<unsigned>(digits[i]);
  }
  if (integer >= kTwoTo63) return 0;
  const int roundUpDigits = 65 - static_cast<int>(std::bit_width(integer));
  if (digits.AtLeast(static_cast<std::size_t>(pointAt), kRoundUpFractions[roundUpDigits])) {
    ++integer;
  }
  if (integer >= kTwoTo63) return 0;
  return LowWord(integer, number.negative);
}

std::string ConversionMessage(std::string_view text) {
  constexpr std::string_view kTail = "' is not a valid floating point value";
  constexpr std::string_view kNulSymbol = "\u2400";  // ␀, for the NUL a C string cannot carry
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about the chain of operator+.
  std::string message;
  message.reserve(text.size() + kTail.size() + 1);
  message += '\'';
  for (std::size_t from = 0; from <= text.size();) {
    const std::size_t nul = std::min(text.find('\0', from), text.size());
    message += text.substr(from, nul - from);
    if (nul < text.size()) message += kNulSymbol;
    from = nul + 1;
  }
  message += kTail;
  return message;
}

}  // namespace

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(ConversionMessage(text)) {}

std::optional<std::int32_t> TryTextToInt(std::string_view text, std::string_view decimalSeparator) {
  NumberText number;
  if (!Scan(text, decimalSeparator, number)) return std::nullopt;
  return Convert(number);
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
