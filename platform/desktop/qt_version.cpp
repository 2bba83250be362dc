#include "platform/desktop/qt_version.h"

#include <QLibraryInfo>
#include <QVersionNumber>

namespace platform {

bool QtBefore(int major, int minor) {
  return QLibraryInfo::version() < QVersionNumber(major, minor);
}

}  // namespace platform
