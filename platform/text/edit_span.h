#pragma once
// Where an edit from one text to the next took characters out and put others in: at the
// selection (or the cursor) it started from, where the two texts bear that out, as for a key, a
// paste or a reader's edit; otherwise (a drop elsewhere, an undo) where the two texts differ.
// It does not tell which edit it was.

#include <QStringView>

#include "platform/text/common_ends.h"

namespace platform {

struct EditSpan {
  qsizetype from = 0;      // where the edit took out and put in, in QString units
  qsizetype removed = 0;   // the characters it took out there
  qsizetype inserted = 0;  // the characters it put in there
};

inline EditSpan EditSpanOf(QStringView before, qsizetype selectedFrom, qsizetype selectedLength,
                           QStringView after) {
  const QStringView head = before.left(selectedFrom);
  const QStringView tail = before.mid(selectedFrom + selectedLength);
  if (after.size() >= head.size() + tail.size() && after.startsWith(head) && after.endsWith(tail))
    return {.from = head.size(),
            .removed = before.size() - head.size() - tail.size(),
            .inserted = after.size() - head.size() - tail.size()};
  const CommonEnds ends = CommonEndsOf(before, after);
  return {.from = ends.start,
          .removed = before.size() - ends.start - ends.end,
          .inserted = after.size() - ends.start - ends.end};
}

}  // namespace platform
