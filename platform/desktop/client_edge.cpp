#include "platform/desktop/client_edge.h"

#include <QRegion>
#include <algorithm>

namespace platform {

namespace {

// The left and right borders of the original's fixed-size tool-window frame together.
constexpr int kOriginalSideBorders = 7;

}  // namespace

int UncoveredBorderWidth(QMargins frame) {
  return std::max(0, kOriginalSideBorders - frame.left() - frame.right());
}

void CutControlsAt(QWidget& form, int visibleWidth) {
  for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isWindow()) continue;
    const QRect place = control->geometry();
    QRegion mask;  // none: the control shows whole
    if (place.x() + place.width() > visibleWidth) {
      const int inSight = visibleWidth - place.x();
      // Qt takes an empty mask for none, so a control wholly beyond the edge gets one that
      // lies outside it.
      mask = inSight > 0 ? QRegion(0, 0, inSight, place.height()) : QRegion(-1, -1, 1, 1);
    }
    if (control->mask() != mask) {
      if (mask.isEmpty())
        control->clearMask();
      else
        control->setMask(mask);
    }
  }
}

}  // namespace platform
