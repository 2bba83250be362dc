#pragma once
// Random texts of the kinds a user types into the program's fields: mostly sensible numbers
// for the field at hand, mixed with junk, Cyrillic, huge and negative numbers, exponents,
// separators and method names. It types nothing itself.

#include <QString>
#include <random>

namespace soak {

enum class TextKind {
  DigitCount,  // the digits-or-key field: small counts, keys, junk
  Speed,       // the speed field: percentages and worse
  SlotNumber,  // the viewer's entry field and the report question
  Method,      // the method box: names, prefixes in any case, junk
  Anything,    // fields nobody reads
};

QString RandomText(std::mt19937& rng, TextKind kind);

}  // namespace soak
