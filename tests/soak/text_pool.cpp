/*
 * Makes the random texts a simulated user types into the program's fields. RandomText rolls once
 * from 0 to 99: a low roll gives an edge number, junk or random letters whatever the field, and a
 * higher one gives a text suited to the requested kind. The helpers above it pick from fixed lists
 * or build numbers, letters and method names. All randomness comes from the caller's generator, so
 * a fixed seed repeats the same texts, and one draw more or less shifts everything drawn after it.
 */
#include "text_pool.h"

#include <QStringList>
#include <array>
#include <climits>

#include "engine/methods.h"

namespace soak {

namespace {

// Both ends are included, and low must not exceed high.
int Uniform(std::mt19937& rng, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng);
}

// The list must not be empty, or the upper bound would fall to -1, below the lower one.
template <typename List>
QString Pick(std::mt19937& rng, const List& list) {
  return QString::fromUtf8(list[static_cast<std::size_t>(Uniform(rng, 0, int(list.size()) - 1))]);
}

// Numbers at and beyond the edges of the conversion.
constexpr std::array kEdgeNumbers{"2147483647",
                                  "2147483648",
                                  "-2147483648",
                                  "-2147483649",
                                  "4294967297",
                                  "3000000000",
                                  "99999999999999999999",
                                  "9223372036854775808",
                                  "1e9",
                                  "1e10",
                                  "1e308",
                                  "1e1000",
                                  "1e4999",
                                  "1e10000",
                                  "-1e4999",
                                  "1e500",
                                  "1e-3",
                                  "-0",
                                  "+7",
                                  "1E2",
                                  "5e",
                                  "12,9",
                                  " 12.9 ",
                                  "-3.7",
                                  ",",
                                  ".",
                                  "+",
                                  "-",
                                  "e",
                                  " ",
                                  "  3  ",
                                  "0x10",
                                  "1 000",
                                  "٣",
                                  "１２"};

// Texts that are no number at all, the program's own among them.
constexpr std::array kJunk{
    "abc", "@@__@@", "Вводи !", "#Многовато#", "~$#$#$#$~", "Привет", "ключ",  "ё", "Ж",  "По д",
    "x",   "NaN",    "inf",     "--1",         "1e+-2",     "1,2,3",  "1.2.3", "'", "%s", "\\"};

// The method box's texts, in the box's order.
const std::array<const char*, engine::kMethods.size()> kMethodTexts = [] {
  // Only the bare pointers are kept, so each text must end in a zero byte for Pick to find its
  // end.
  std::array<const char*, engine::kMethods.size()> texts{};
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = engine::kMethods[i].text.data();
  return texts;
}();

QString RandomLetters(std::mt19937& rng) {
  // The two literals join into one string. Each character in it is a single UTF-16 unit, so
  // indexing never cuts one in half.
  static const QString alphabet = QStringLiteral(
      "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
      "abcxyzXYZ0123456789 ,.-+eE!@#$%^&*()_=[]{};:'\"<>?/|~`");
  QString text;
  for (int n = Uniform(rng, 1, 12); n > 0; --n)
    text += alphabet[Uniform(rng, 0, int(alphabet.size()) - 1)];
  return text;
}

QString Number(int low, int high, std::mt19937& rng) {
  return QString::number(Uniform(rng, low, high));
}

QString MethodPrefix(std::mt19937& rng) {
  QString name = Pick(rng, kMethodTexts);
  // Keeps at least one character and at most the whole name, so the name must not be empty.
  name.truncate(Uniform(rng, 1, int(name.size())));
  // A quarter of the prefixes become lower case, a quarter upper case, and half keep their case.
  switch (Uniform(rng, 0, 3)) {
    case 0:
      return name.toLower();
    case 1:
      return name.toUpper();
    default:
      return name;
  }
}

}  // namespace

QString RandomText(std::mt19937& rng, TextKind kind) {
  // The same roll chooses again inside the switch, where it is already 18 or more. For DigitCount,
  // 18 to 74 gives one digit in 57 of 100 calls, 75 to 84 two digits in 10, and the rest 15.
  const int roll = Uniform(rng, 0, 99);
  if (roll < 8) return Pick(rng, kEdgeNumbers);
  if (roll < 14) return Pick(rng, kJunk);
  if (roll < 18) return RandomLetters(rng);
  switch (kind) {
    case TextKind::DigitCount:
      if (roll < 75) return Number(0, 9, rng);
      if (roll < 85) return Number(10, 99, rng);
      return Number(-100000, 100000, rng);  // keys
    case TextKind::Speed:
      if (roll < 80) return Number(1, 100, rng);
      if (roll < 90) return Number(101, 1000, rng);
      return Number(-100, 0, rng);
    case TextKind::SlotNumber: {
      constexpr int kLast = engine::History::kLastSlot;
      // Rolls 18 to 84 stay within the history; the other 15 take an edge value, such as one past
      // the last slot.
      if (roll < 85) return Number(0, kLast, rng);
      constexpr std::array kEdges{kLast + 1, -5, INT32_MAX, -1, 0, kLast};
      return QString::number(kEdges[static_cast<std::size_t>(Uniform(rng, 0, kEdges.size() - 1))]);
    }
    case TextKind::Method:
      if (roll < 55) return Pick(rng, kMethodTexts);
      if (roll < 85) return MethodPrefix(rng);
      return Pick(rng, std::array{"abc", "комби", "ПО ВР", "Комбинация", "По", "По ", "п"});
    case TextKind::Anything:
      return RandomLetters(rng);
  }
  // Reached only for a kind that has no case above.
  return {};
}

}  // namespace soak
