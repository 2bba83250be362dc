#pragma once
// How two texts, before and after an edit, agree at their start and, after that, at their end:
// what lies between is what the edit changed. It does not tell which edit it was.

#include <QStringView>
#include <algorithm>

namespace platform {

struct CommonEnds {
  qsizetype start = 0;  // characters the two share from the start
  qsizetype end = 0;    // characters they share from the end, not counting those at the start
};

inline CommonEnds CommonEndsOf(QStringView before, QStringView after) {
  const qsizetype shorter = std::min(before.size(), after.size());
  CommonEnds ends;
  while (ends.start < shorter && before[ends.start] == after[ends.start]) ++ends.start;
  while (ends.end < shorter - ends.start &&
         before[before.size() - 1 - ends.end] == after[after.size() - 1 - ends.end])
    ++ends.end;
  return ends;
}

}  // namespace platform
