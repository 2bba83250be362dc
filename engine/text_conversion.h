#pragma once
// The one conversion between field texts and numbers, used by every field of the program.
// TextToInt reads a decimal floating-point text as the desktop's number parser does and
// truncates it to a 32-bit integer; IntToText writes plain decimal digits. The number is the
// one the 80-bit extended type holds, worked out exactly from the digits without floating
// point, so every machine gives the same result.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// what() is exactly "'<text>' is not a valid floating point value", each NUL of the text
// written as ␀ (U+2400): what() is a C string, which would end at the first NUL. Every other
// character stays as it is.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(std::string_view text);
};

// decimalSeparator is the user locale's separator in UTF-8 (usually "." or ",").
// Throws ConversionError when the text is not a number.
std::int32_t TextToInt(std::string_view text, std::string_view decimalSeparator);
// The same conversion for callers that only ask whether a text is a number: nullopt where
// TextToInt throws.
std::optional<std::int32_t> TryTextToInt(std::string_view text, std::string_view decimalSeparator);

std::string IntToText(std::int32_t value);

}  // namespace engine
